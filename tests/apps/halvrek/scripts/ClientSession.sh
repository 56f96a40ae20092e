#!/bin/sh
# halvrek client --headless plays its default session from a clean data folder: the local server in the
# same process, the guest sign-in, the start screen and the lobby, each pictured as a PNG; it ends with 0.
prog=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
timeout 180 "$prog" client --headless --data "$dir/data" --screenshots "$dir/shots" --frames 20000 >"$dir/out" 2>"$dir/err"
code=$?
cat "$dir/out"
echo "exit $code"
if [ $code -ne 0 ]; then echo "stderr:"; tail -n 40 "$dir/err"; fi
if [ $code -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
for shot in start lobby; do
    # The PNG signature: 0x89 'P' 'N' 'G'.
    if [ "$(head -c 4 "$dir/shots/$shot.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e47" ]; then echo "png $shot"; fi
done
