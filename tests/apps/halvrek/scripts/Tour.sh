#!/bin/sh
# The tour (apps/halvrek/tour.txt, then tour-shop.txt on the same data folder): a new player's battle and
# every screen and popup the lobby, the battle and the results open, each screenshot checked. The local
# server runs a settings copy with the guided first-battle tutorial off, which a script does not play.
# Passes when every screen of the list was reached with its picture, and the findings are the known ones
# (the third argument; their issue column aside). Known findings the tour no longer sees are listed, not
# failed: a tour's timing may show a popup a moment later.
prog=$1
content=$2
known=$3
source=$(dirname "$0")/../../../../apps/halvrek
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
bad=0
fail() { echo "FAIL: $*"; bad=1; }
cp -r "$content/settings" "$dir/settings"
sed -i 's/""IsEnabled"": true/""IsEnabled"": false/' "$dir/settings/Tutorial.csv"
grep -q '""IsEnabled"": false' "$dir/settings/Tutorial.csv" || fail "the tutorial setting was not found"
: >"$dir/out"
for part in tour tour-shop; do
    timeout 600 "$prog" client --headless --data "$dir/data" --screenshots "$dir/shots" --settings "$dir/settings" \
        --script "$source/$part.txt" >>"$dir/out" 2>"$dir/err-$part"
    code=$?
    echo "$part: exit $code"
    # 3: the session ran to its end and its pictures have findings.
    if [ $code -ne 0 ] && [ $code -ne 3 ]; then fail "$part exit $code"; tail -n 20 "$dir/err-$part"; fi
done
grep -v '^finding: ' "$dir/out"
for shot in lobby matchmaking battle-start battle battle-order battle-fight results lobby-after-battle lobby-after-reward trophy-road collection \
    emoji leaderboard friends friend-requests daily-login battle-history battle-variants war-pass player-level options lobby-again profile shop; do
    grep -Eq "^screenshot: [^ ]*/$shot\.png \([1-9][0-9]* graphics, [1-9][0-9]* texts\)" "$dir/out" || fail "$shot not reached or drawn empty"
    [ "$(head -c 4 "$dir/shots/$shot.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e47" ] || fail "$shot.png is not a PNG"
done
# The findings against the known ones, by screen, object path and kind.
sed -n 's/^finding: \([^|]*\) | \([^|]*\) | \([^|]*\) | .*/\1 | \2 | \3/p' "$dir/out" | sort -u >"$dir/seen"
sed -e 's/#.*//' "$known" | sed -n 's/^ *\([^|]*[^ |]\) *| *\([^|]*[^ |]\) *| *\([^|]*[^ |]\) *| *[^|]*$/\1 | \2 | \3/p' | sort -u >"$dir/known"
comm -23 "$dir/seen" "$dir/known" >"$dir/new"
sed 's/ | .*//' "$dir/seen" | sort -u >"$dir/screens"
comm -13 "$dir/seen" "$dir/known" | while read -r line; do
    screen=${line%% | *}
    if grep -qx "$screen" "$dir/screens" || grep -Eq "^screenshot: [^ ]*/$screen\.png" "$dir/out"; then echo "known, not seen: $line"; fi
done
echo "findings: $(wc -l <"$dir/seen"), not known: $(wc -l <"$dir/new")"
while read -r line; do
    grep -F "finding: $line | " "$dir/out" | head -n 1 | sed 's/^finding: /new finding: /'
done <"$dir/new"
[ -s "$dir/new" ] && fail "findings not in $known"
if [ $bad -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
