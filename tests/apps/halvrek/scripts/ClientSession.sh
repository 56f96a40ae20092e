#!/bin/sh
# halvrek client --headless from a clean data folder: the local server in the same process (its own
# settings tables with the guided first-battle tutorial off, which a script does not play), the guest
# sign-in, the terms accepted, and the program's own default session: the lobby, a battle against the
# computer from the battle button, cards played, the results screen and back to the lobby. Then a second
# run on the same data folder reaches the lobby again without the terms, and a third quits with a battle
# screen up.
prog=$1
content=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
bad=0
fail() { echo "FAIL: $*"; bad=1; }
cp -r "$content/settings" "$dir/settings"
sed -i 's/""IsEnabled"": true/""IsEnabled"": false/' "$dir/settings/Tutorial.csv"
grep -q '""IsEnabled"": false' "$dir/settings/Tutorial.csv" || fail "the tutorial setting was not found"

png() {  # the PNG signature, 0x89 'P' 'N' 'G'
    [ "$(head -c 4 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e47" ]
}
drawn() {  # the picture was written with graphics and texts drawn
    grep -Eq "screenshot: [^ ]*/$1\.png \([1-9][0-9]* graphics, [1-9][0-9]* texts\)" "$dir/out" || fail "$1.png has nothing drawn"
    png "$dir/shots/$1.png" || fail "$1.png is not a PNG"
}
in_order() {  # the lines matching each pattern come in this order
    last=0
    for pattern in "$@"; do
        line=$(awk -v from="$last" -v p="$pattern" 'NR > from && $0 ~ p { print NR; exit }' "$dir/out")
        if [ -z "$line" ]; then fail "'$pattern' not reached in order"; return; fi
        last=$line
    done
}

# The default session, as the program plays it without a script.
{
    echo "mode: the default session"
    timeout 600 "$prog" client --headless --verbose --data "$dir/data" --screenshots "$dir/shots" --settings "$dir/settings" >"$dir/out" 2>"$dir/err"
    code=$?
    cat "$dir/out"
    [ $code -eq 0 ] || { fail "exit $code"; tail -n 40 "$dir/err"; }
    in_order "^screen: start" "^screen: lobby" "^pressed AcceptButton" "^screenshot: .*/lobby[.]png" "^pressed _playButton" \
        "^screen: battle" "^played card 0 " "^screenshot: .*/battle[.]png" "^screen: results" "^result: [A-Z]" \
        "^screenshot: .*/results[.]png" "^pressed LobbyButton" "^screen: lobby"
    grep -q "^result: (no headline)" "$dir/out" && fail "the results screen has no headline"
    grep -q "did not load" "$dir/err" && fail "a battle template did not load: $(grep -m1 'did not load' "$dir/err")"
    png "$dir/shots/start.png" || fail "start.png is not a PNG"
    drawn lobby
    drawn battle
    drawn results
}

# The same data folder again: the stored player is signed in and the terms are not asked again.
printf 'wait lobby 60\npress-if AcceptButton 3\nsleep 1\nscreenshot lobby-again\nquit\n' >"$dir/script2"
timeout 120 "$prog" client --headless --data "$dir/data" --screenshots "$dir/shots" --settings "$dir/settings" --script "$dir/script2" >"$dir/out" 2>"$dir/err"
code=$?
echo "second run:"
cat "$dir/out"
[ $code -eq 0 ] || { fail "second run exit $code"; tail -n 20 "$dir/err"; }
in_order "^screen: lobby" "^no AcceptButton to press"
drawn lobby-again

# Quitting with a battle screen up ends cleanly too (the battle's views hold services to the end).
printf 'wait lobby 60\npress _playButton\nwait battle 120\nsleep 2\nquit\n' >"$dir/script3"
timeout 240 "$prog" client --headless --data "$dir/data" --screenshots "$dir/shots" --settings "$dir/settings" --script "$dir/script3" >"$dir/out" 2>"$dir/err"
code=$?
echo "third run:"
cat "$dir/out"
[ $code -eq 0 ] || { fail "quitting in battle: exit $code"; tail -n 20 "$dir/err"; }
in_order "^screen: lobby" "^pressed _playButton" "^screen: battle"
if [ $bad -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
