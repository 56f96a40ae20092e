#!/bin/sh
# Every command of the program answers --help with its usage and exit 0, and refuses an option it does not
# have with exit 2, naming the option and showing its usage.
prog=$1
bad=0
for command in client server battle gallery settings content; do
    out=$("$prog" $command --help 2>&1)
    code=$?
    if [ $code -ne 0 ] || ! printf '%s\n' "$out" | grep -q "^Usage: halvrek $command "; then
        echo "FAIL $command --help: exit $code"; printf '%s\n' "$out" | head -3; bad=1
    else
        echo "ok $command --help: $(printf '%s\n' "$out" | grep -m1 '^Usage:')"
    fi
    out=$("$prog" $command --no-such-option 2>&1)
    code=$?
    if [ $code -ne 2 ] || ! printf '%s\n' "$out" | grep -q -- "--no-such-option" || ! printf '%s\n' "$out" | grep -q "^Usage: halvrek $command "; then
        echo "FAIL $command --no-such-option: exit $code"; printf '%s\n' "$out" | head -3; bad=1
    else
        echo "ok $command refuses: $(printf '%s\n' "$out" | head -1)"
    fi
done
"$prog" --help | grep -q "halvrek <command> --help" || { echo "FAIL the program's help names no command help"; bad=1; }
if [ $bad -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
