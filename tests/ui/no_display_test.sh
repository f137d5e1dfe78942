#!/bin/sh
# With no window system to reach, the program says so in one line on
# standard error and exits with status 2 instead of aborting.
# Usage: no_display_test.sh PROGRAM
program=$1
status=0
check() {
    label=$1
    shift
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    code=$?
    lines=$(printf '%s\n' "$err" | wc -l)
    if [ "$code" -ne 2 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q '^parubo: cannot open a window: '; then
        echo "FAIL $label: exit $code, $lines line(s):"
        printf '%s\n' "$err"
        status=1
    else
        echo "ok   $label: $err"
    fi
}
check "no display set"
check "display that does not answer" DISPLAY=:987
exit $status
