#!/bin/sh
# A `halvrek server` goes away under a headless client in the lobby and comes back on the same ports
# and data: the client shows the connection-error dialog, restarts softly and reaches the lobby again
# with the same player, and the transaction it made just before the server went is on the server
# afterwards (a later run on the same data folder finds it there with nothing left to send).
# Usage: ServerRestart.sh <halvrek> <content folder> [KILL|TERM]
prog=$1
content=$2
how=${3:-KILL}
dir=$(mktemp -d)
server=""
client=""
cleanup() {
    [ -n "$client" ] && kill -KILL "$client" 2>/dev/null
    [ -n "$server" ] && kill -KILL "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
bad=0
fail() { echo "FAIL: $*"; bad=1; }
# a model line's player state: trophies, currencies and battles (the hash covers the load time as well)
state() { echo "$1" | sed 's/^model: [^ ]* //; s/ unsent [0-9]*$//'; }
# until the file has a line matching the pattern ($4 such lines, default 1), at most $3 seconds
await() {
    i=0
    while [ $i -lt $(($3 * 10)) ]; do
        n=$(grep -Ec "$2" "$1" 2>/dev/null)
        [ "${n:-0}" -ge "${4:-1}" ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
cp -r "$content/settings" "$dir/settings"
sed -i 's/""IsEnabled"": true/""IsEnabled"": false/' "$dir/settings/Tutorial.csv"

start_server() {  # $1: the run's name; the rest: port options
    run=$1
    shift
    "$prog" server --data "$dir/server/server.db" --settings "$dir/settings" "$@" >"$dir/$run.out" 2>"$dir/$run.err" &
    server=$!
    await "$dir/$run.out" '^data:' 30 || { fail "the server ($run) did not start"; cat "$dir/$run.err"; exit 1; }
}
start_server server1
web=$(sed -n 's/^web api: //p' "$dir/server1.out")
hub=$(sed -n 's/^hub: //p' "$dir/server1.out")
rooms=$(sed -n 's/^rooms: //p' "$dir/server1.out")
ca="$dir/server/tls/ca.pem"
echo "server: $web hub $hub rooms $rooms"

# The lobby, a transaction (the daily login reward), the model as it stands; then the server goes: the
# dialog, its button once the server is back, the start screen and the lobby again. The dialog follows six
# reconnect tries 3 s apart in the client's time, a fixed 1/60 s a frame off screen: on a loaded machine its
# frames come slower than that, so the bounds in real seconds leave room for it.
cat >"$dir/script" <<'STEPS'
wait start 30
wait lobby 60
press-if AcceptButton 5
sleep 2
model
press DailyLoginButton
press _claimButton
model
wait dialog ModalPanel 150
screenshot connection-error
sleep 3
press RightButton
wait start 30
wait lobby 90
wait-sent 90
model
quit
STEPS
"$prog" client --headless --verbose --data "$dir/data" --server "$web" --hub "$hub" --rooms "$rooms" --ca "$ca" \
    --screenshots "$dir/shots" --script "$dir/script" >"$dir/client.out" 2>"$dir/client.err" &
client=$!

# The server goes the moment the client holds its transaction, and comes back once the dialog shows.
if await "$dir/client.out" '^model: ' 120 2; then
    kill -"$how" "$server"
    wait "$server" 2>/dev/null
    server=""
    echo "server stopped ($how)"
    if await "$dir/client.out" '^shown: ModalPanel' 150; then
        port=${web##*:}
        start_server server2 --web-port "${port%/}" --hub-port "${hub##*:}" --room-port "${rooms##*:}"
        [ "$(sed -n 's/^web api: //p' "$dir/server2.out")" = "$web" ] || fail "the server came back on another address"
        echo "server back"
    else
        fail "no dialog showed while the server was away"
    fi
else
    fail "the client did not reach the lobby with its model"
fi
# the client ends by itself (its waits are bounded); the shell's own bound is the test's time-out
wait "$client"
code=$?
client=""
cat "$dir/client.out"
[ $code -eq 0 ] || { fail "client exit $code"; tail -n 40 "$dir/client.err"; }
grep -q '^shown: ModalPanel .*: No connection | ' "$dir/client.out" || fail "the dialog did not show the lost-connection texts"

# The model before the server went (after the transaction) and after the restart.
first=$(grep '^model: ' "$dir/client.out" | sed -n 1p)
before=$(grep '^model: ' "$dir/client.out" | sed -n 2p)
after=$(grep '^model: ' "$dir/client.out" | sed -n 3p)
echo "before: $before"
echo "after:  $after"
[ -n "$before" ] && [ "$before" != "model: none" ] || fail "no model before the server went"
[ "$(state "$first")" != "$(state "$before")" ] || fail "the daily reward changed nothing"
[ "$(state "$before")" = "$(state "$after")" ] || fail "the player's state changed across the restart"
case "$after" in *" unsent 0") ;; *) fail "transactions are still unsent after the restart" ;; esac

# A new run on the same data folder: nothing was left to replay (unsent 0 above), so the model it shows is
# the server's.
printf 'wait lobby 60\nmodel\nquit\n' >"$dir/script2"
timeout 120 "$prog" client --headless --verbose --data "$dir/data" --server "$web" --hub "$hub" --rooms "$rooms" --ca "$ca" \
    --script "$dir/script2" >"$dir/client2.out" 2>"$dir/client2.err"
code=$?
cat "$dir/client2.out"
[ $code -eq 0 ] || { fail "second client exit $code"; tail -n 20 "$dir/client2.err"; }
again=$(grep '^model: ' "$dir/client2.out" | head -n 1)
[ "$(state "$again")" = "$(state "$before")" ] || fail "the server's model is not the one the client had: $again"

kill -TERM "$server"
wait "$server"
echo "server exit $?"
server=""
if [ $bad -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
