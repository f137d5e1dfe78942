#!/bin/sh
# With no window system to reach, the program says so in one line on
# standard error and exits with status 2 instead of aborting; arguments or
# a file it would refuse anyway are said instead, as the thing to mend.
# Usage: no_display_test.sh PROGRAM
program=$1
status=0
check() {  # check LABEL EXPECTED-START [VAR=VALUE...] [-- ARGUMENT...]
    label=$1
    expected=$2
    shift 2
    environment=""
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do environment="$environment $1"; shift; done
    [ $# -gt 0 ] && shift
    # shellcheck disable=SC2086
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES $environment "$program" "$@" 2>&1 >/dev/null)
    code=$?
    lines=$(printf '%s\n' "$err" | wc -l)
    if [ "$code" -ne 2 ] || [ "$lines" -ne 1 ] || [ "${err#"$expected"}" = "$err" ]; then
        echo "FAIL $label: exit $code, $lines line(s):"
        printf '%s\n' "$err"
        status=1
    else
        echo "ok   $label: $err"
    fi
}
no_display='parubo: cannot open a window: '
check "no display set" "$no_display" LANG=C.UTF-8
check "display that does not answer" "$no_display" LANG=C.UTF-8 DISPLAY=:987
check "an unknown calendar" 'parubo: unknown calendar: nosuch' LANG=C.UTF-8 -- --calendar nosuch
check "in Japanese" 'parubo: nosuch というカレンダーはありません' LANG=ja_JP.UTF-8 -- --calendar=nosuch
check "a file that cannot be opened" 'parubo: --closed /nonexistent/closed.txt: 開けません: ファイルがありません' \
    LANG=ja_JP.UTF-8 -- --closed /nonexistent/closed.txt
check "Qt's own options are not refused" "$no_display" LANG=C.UTF-8 -- -style fusion -reverse --calendar bank
exit $status
