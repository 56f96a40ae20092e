#!/bin/sh
# Starts `halvrek server` on ephemeral ports with a fresh database, waits for its addresses, then
# stops it with SIGTERM and reports its exit code.
prog=$1
dir=$(mktemp -d)
"$prog" server --data "$dir/server.db" >"$dir/out" 2>"$dir/err" &
pid=$!
i=0
while [ $i -lt 150 ] && ! grep -q '^data:' "$dir/out"; do sleep 0.1; i=$((i + 1)); done
cat "$dir/out"
test -s "$dir/tls/ca.pem" && echo "ca written"
kill -TERM $pid
wait $pid
echo "exit $?"
rm -rf "$dir"
