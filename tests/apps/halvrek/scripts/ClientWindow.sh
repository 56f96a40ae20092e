#!/bin/sh
# The window's own path, under SDL's dummy video and audio drivers (no display needed): a new player with
# the built-in settings accepts the terms and passes the guided battle by the mouse events the script
# pushes through SDL's event queue, goes from the lobby into a battle and plays a card there; then the
# window is closed, which ends the program with exit 0.
prog=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/script" <<'STEPS'
wait lobby 60
if dialog AcceptButton 5
  press AcceptButton
end
if battle 15
  tutorial 400
  wait lobby 60
end
press _playButton
wait battle 120
play 0 480 300 60
sleep 2
screenshot window-battle
close
STEPS
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 600 "$prog" client --window --script "$dir/script" --data "$dir/data" \
    --screenshots "$dir/shots" >"$dir/out" 2>"$dir/err"
code=$?
cat "$dir/out"
bad=0
fail() { echo "FAIL: $*"; bad=1; }
[ $code -eq 0 ] || { fail "exit $code"; tail -n 30 "$dir/err"; }
last=0
for pattern in "^screen: lobby" "^pressed AcceptButton" "^screen: battle" "^tutorial: tap welcome" "^tutorial: stroke" \
    "^tutorial: the results are up" "^screen: lobby" "^pressed _playButton" "^screen: battle" "^played card 0 " \
    "^screenshot: .*/window-battle[.]png \([1-9]" "^quit"; do
    line=$(awk -v from="$last" -v p="$pattern" 'NR > from && $0 ~ p { print NR; exit }' "$dir/out")
    if [ -z "$line" ]; then fail "'$pattern' not reached in order"; break; fi
    last=$line
done
grep -q "Force restart" "$dir/err" && fail "the window's start forced a restart"
if [ $bad -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
