#!/bin/sh
# halvrek client refuses what it cannot play with a clear message and a non-zero exit, never a hang:
# bad arguments, a server that is not there, a server whose certificate the given CA did not sign, a
# damaged data folder (a damaged preferences store is set aside and the program goes on). Each run is
# bounded by timeout(1); a run that had to be killed fails the test.
prog=$1
dir=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$dir"' EXIT
fails=0
# expect <name> <exit code> <text on stderr> -- <client arguments>
expect() {
    name=$1 code=$2 text=$3
    shift 4
    timeout 60 "$prog" client "$@" >"$dir/out" 2>"$dir/err"
    got=$?
    if [ "$got" -ne "$code" ] || ! grep -q -- "$text" "$dir/err"; then
        echo "FAIL $name: exit $got (want $code), stderr:"; cat "$dir/err"; fails=$((fails + 1))
    else
        echo "ok $name: $(grep -m1 -- "$text" "$dir/err")"
    fi
}
# A CA of its own, which signed no server.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=stranger -days 1 \
    -keyout "$dir/stranger.key" -out "$dir/stranger.pem" 2>/dev/null || { echo "openssl failed"; exit 1; }
echo "not a certificate" >"$dir/junk.pem"
printf "wait start\nfly away\n" >"$dir/script.txt"

expect bad-frames 2 "--frames: Value many" -- --frames many --data "$dir/d1"
expect unknown-flag 2 "not expected: --fly" -- --fly --data "$dir/d1"
expect server-alone 2 "needs --hub, --rooms and --ca" -- --server https://127.0.0.1:9/ --data "$dir/d1"
expect bad-address 2 "ending in '/'" -- --server ftp://x --hub 127.0.0.1:9 --rooms 127.0.0.1:9 --ca "$dir/stranger.pem" --data "$dir/d1"
expect bad-script 2 "script.txt:2: unknown step 'fly'" -- --headless --script "$dir/script.txt" --data "$dir/d1"
expect junk-ca 1 "holds no certificate" -- --server https://127.0.0.1:9/ --hub 127.0.0.1:9 --rooms 127.0.0.1:9 --ca "$dir/junk.pem" --data "$dir/d1"
# Nothing listens on port 9 of the loopback address.
expect unreachable 1 "cannot be reached or is not trusted" -- --headless --server https://127.0.0.1:9/ --hub 127.0.0.1:9 \
    --rooms 127.0.0.1:9 --ca "$dir/stranger.pem" --data "$dir/d1"
# A running server, trusted through a CA that did not sign it.
"$prog" server --data "$dir/s/server.db" >"$dir/server.out" 2>/dev/null &
server=$!
i=0
while [ $i -lt 150 ] && ! grep -q '^data:' "$dir/server.out"; do sleep 0.1; i=$((i + 1)); done
web=$(sed -n 's/^web api: \([^ ]*\).*/\1/p' "$dir/server.out")
hub=$(sed -n 's/^hub: \([^ ]*\).*/\1/p' "$dir/server.out")
rooms=$(sed -n 's/^rooms: \([^ ]*\).*/\1/p' "$dir/server.out")
expect untrusted 1 "its certificate is not signed by the authority in" -- --headless --server "$web" --hub "$hub" --rooms "$rooms" --ca "$dir/stranger.pem" --data "$dir/d1"
# A data folder that is a file, and one whose database is not a database.
echo x >"$dir/afile"
expect data-is-file 1 "is not a folder" -- --headless --data "$dir/afile"
mkdir -p "$dir/d2" && head -c 8192 /dev/urandom >"$dir/d2/server.db"
expect damaged-data 1 "the local server did not start" -- --headless --data "$dir/d2"
# A damaged preferences store is no reason to stop: it is set aside under a new name (nothing is lost)
# and the player starts signed out, which the message says.
mkdir -p "$dir/d3" && head -c 4096 /dev/urandom >"$dir/d3/player.prefs"
printf 'wait lobby 60\nquit\n' >"$dir/lobby.txt"
expect damaged-prefs 0 "player.prefs is damaged" -- --headless --script "$dir/lobby.txt" --data "$dir/d3"
[ -f "$dir/d3/player.prefs.damaged-1" ] || { echo "FAIL damaged-prefs: the damaged store was not kept"; fails=$((fails + 1)); }
# A step that cannot complete ends the session with exit 1 and names the step, whatever kind it is.
printf 'wait start 30\nwait dialog NoSuchPanel 1\nquit\n' >"$dir/no-dialog.txt"
printf 'wait start 30\npress NoSuchButton\nquit\n' >"$dir/no-button.txt"
printf 'wait start 30\nwait-file %s 1\nquit\n' "$dir/never" >"$dir/no-file.txt"
printf 'wait start 30\nwait results 1\nquit\n' >"$dir/no-results.txt"
printf 'wait start 30\nsleep 30\nquit\n' >"$dir/too-long.txt"
expect step-no-dialog 1 "step 2: no NoSuchPanel showed within 1 s" -- --headless --script "$dir/no-dialog.txt" --data "$dir/d4"
expect step-no-button 1 "step 2: no active button 'NoSuchButton'" -- --headless --script "$dir/no-button.txt" --data "$dir/d4"
expect step-no-file 1 "step 2: no file" -- --headless --script "$dir/no-file.txt" --data "$dir/d4"
expect step-no-results 1 "step 2: the results screen was not reached within 1 s" -- --headless --script "$dir/no-results.txt" --data "$dir/d4"
expect frame-limit 1 "the frame limit of 200 was reached at step 2" -- --headless --frames 200 --script "$dir/too-long.txt" --data "$dir/d4"
echo "failures: $fails"
[ $fails -eq 0 ]
