#!/bin/bash
# Checks one manual page: groff formats it with no warning (a Japanese line
# groff cannot break, an unknown request or character), and no roff comment
# starts inside a line.  A \" after text on a line, such as a quoted
# argument written "\"projected\"", makes roff drop the rest of the line
# without a warning, so a sentence silently goes missing from the page.
set -u
groff=$1 page=$2
status=0
warnings=$(LC_ALL=C.UTF-8 "$groff" -man -Tutf8 -k -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  status=1
fi
# A comment is only allowed as a whole line: .\" or '\" at its start.
inline=$(grep -n '\\"' "$page" | grep -v -E "^[0-9]+:[.'][[:space:]]*\\\\\"")
if [ -n "$inline" ]; then
  echo "$page: a roff comment starts inside a line (write \\(dq for a double quote):"
  echo "$inline"
  status=1
fi
exit $status
