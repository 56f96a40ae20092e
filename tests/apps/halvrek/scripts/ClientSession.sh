#!/bin/sh
# halvrek client --headless from a clean data folder with the built-in settings, as a new user runs it: the
# local server in the same process, the guest sign-in, the terms accepted, the guided first battle played
# through the window's input path to its results, the lobby, a battle against the computer from the battle
# button with cards played, its results and back to the lobby. Then the default session again on the same
# data folder: a returning player goes straight to the lobby and its battle. Then the same session with the
# tutorial switched off in the server's settings, a run that quits with a battle screen up, and a run that
# starts over as a new player.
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

# The default session, as the program plays it without a script; $1 the data folder, the rest more arguments.
session() {
    data=$1
    shift
    timeout 600 "$prog" client --headless --verbose --data "$data" --screenshots "$dir/shots" "$@" >"$dir/out" 2>"$dir/err"
    code=$?
    cat "$dir/out"
    [ $code -eq 0 ] || { fail "exit $code"; tail -n 40 "$dir/err"; }
    grep -q "^result: (no headline)" "$dir/out" && fail "a results screen has no headline"
    grep -q "did not load" "$dir/err" && fail "a battle template did not load: $(grep -m1 'did not load' "$dir/err")"
}
# What every run reaches after the lobby: the battle from the battle button, its results, the lobby again.
battle_after_lobby() {
    in_order "^screenshot: .*/lobby[.]png" "^pressed _playButton" "^screen: battle" "^played card 0 " "^screenshot: .*/battle[.]png" \
        "^screen: results" "^result: [A-Z]" "^screenshot: .*/results[.]png" "^pressed LobbyButton" "^screen: lobby"
    drawn lobby
    drawn battle
    drawn results
}

echo "new player, built-in settings:"
session "$dir/data"
in_order "^screen: start" "^screenshot: .*/start[.]png" "^screen: lobby" "^screenshot: .*/terms[.]png" "^pressed AcceptButton" \
    "^screen: battle" "^screenshot: .*/tutorial[.]png" "^tutorial: tap welcome" "^tutorial: stroke" "^screen: results" \
    "^result: [A-Z]" "^tutorial: the results are up" "^screenshot: .*/tutorial-results[.]png" "^screen: lobby"
battle_after_lobby
drawn start
drawn terms
drawn tutorial
drawn tutorial-results
grep -q "^log: .*Force restart" "$dir/err" && fail "the start forced a restart"

echo "the same player again:"
rm -rf "$dir/shots"
session "$dir/data"
in_order "^screen: lobby" "^no AcceptButton within" "^no battle screen within"
grep -q "^tutorial:" "$dir/out" && fail "a returning player met the tutorial again"
battle_after_lobby

echo "a new player, the tutorial switched off:"
rm -rf "$dir/shots"
session "$dir/data-off" --settings "$dir/settings"
in_order "^screen: lobby" "^pressed AcceptButton" "^no battle screen within"
battle_after_lobby

# Quitting with a battle screen up ends cleanly too (the battle's views hold services to the end).
printf 'wait lobby 60\npress _playButton\nwait battle 120\nsleep 2\nquit\n' >"$dir/script3"
timeout 240 "$prog" client --headless --data "$dir/data" --screenshots "$dir/shots" --script "$dir/script3" >"$dir/out" 2>"$dir/err"
code=$?
echo "third run:"
cat "$dir/out"
[ $code -eq 0 ] || { fail "quitting in battle: exit $code"; tail -n 20 "$dir/err"; }
in_order "^screen: lobby" "^pressed _playButton" "^screen: battle"
# Starting over: a new guest with an empty preferences store meets the terms again; the old store is kept.
printf 'wait lobby 60\nif dialog AcceptButton 5\n  press AcceptButton\nend\nquit\n' >"$dir/script-new"
timeout 240 "$prog" client --headless --new-player --data "$dir/data" --screenshots "$dir/shots" --script "$dir/script-new" >"$dir/out" 2>"$dir/err"
code=$?
echo "new player on the same data folder:"
cat "$dir/out"
[ $code -eq 0 ] || { fail "--new-player: exit $code"; tail -n 20 "$dir/err"; }
in_order "^new player: the preferences store was kept as .*player[.]prefs[.]previous-1" "^screen: lobby" "^pressed AcceptButton"
[ -f "$dir/data/player.prefs.previous-1" ] || fail "the old preferences store was not kept"

if [ $bad -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
