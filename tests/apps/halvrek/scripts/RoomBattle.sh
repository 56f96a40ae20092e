#!/bin/sh
# Two headless clients against one `halvrek server`: each plays its two introductory battles (against the
# computer, as every new player does), then both press the battle button together and matchmaking puts
# them into one room. "play": they play that battle to its end, reaching the same result and the same
# verified checksum. "rejoin": one client is killed in the middle of the battle and started again on its
# data folder: it rejoins the room, resumes the battle and ends it on the same checksum as the other.
# Usage: RoomBattle.sh <halvrek> <content folder> <play|rejoin>
prog=$1
content=$2
mode=$3
dir=$(mktemp -d)
server=""
pids=""
cleanup() {
    for p in $pids $server; do kill -KILL "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
bad=0
fail() { echo "FAIL: $*"; bad=1; }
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

"$prog" server --data "$dir/server/server.db" --settings "$dir/settings" >"$dir/server.out" 2>"$dir/server.err" &
server=$!
await "$dir/server.out" '^data:' 30 || { fail "the server did not start"; cat "$dir/server.err"; exit 1; }
web=$(sed -n 's/^web api: //p' "$dir/server.out")
hub=$(sed -n 's/^hub: //p' "$dir/server.out")
rooms=$(sed -n 's/^rooms: //p' "$dir/server.out")

# client <name> <run> <script>: runs player <name> on its own data folder in the background; its output in
# <name>-<run>.out and .err, its pid in $last
client() {
    "$prog" client --headless --verbose --data "$dir/$1" --server "$web" --hub "$hub" --rooms "$rooms" \
        --ca "$dir/server/tls/ca.pem" --screenshots "$dir/shots-$1" --script "$3" >"$dir/$1-$2.out" 2>"$dir/$1-$2.err" &
    last=$!
    pids="$pids $last"
}
# finish <name> <run> <pid>: waits for the client (its steps are bounded) and shows what it printed
finish() {
    wait "$3"
    code=$?
    echo "--- $1 ($2)"
    grep -E '^(screen|result|battle checksum|model|pressed|played|shown)' "$dir/$1-$2.out"
    [ $code -eq 0 ] || { fail "$1 ($2) exit $code"; tail -n 30 "$dir/$1-$2.err"; }
}
same_end() {  # the two runs print one battle checksum each, the same
    a=$(grep '^battle checksum: ' "$dir/$1.out")
    b=$(grep '^battle checksum: ' "$dir/$2.out")
    echo "$1: $a"
    echo "$2: $b"
    [ -n "$a" ] && [ "$a" = "$b" ] || fail "$1 and $2 did not end the battle on the same checksum"
    # the room filled: one of them marked the game as started and saved its way back into the room
    cat "$dir/$1.err" "$dir/$2.err" | grep -q 'Save reconnect data, is valid: True' || fail "$1 and $2 did not meet in a room"
}

# The two introductory battles against the computer.
cat >"$dir/intro" <<'STEPS'
wait start 30
wait lobby 60
press-if AcceptButton 5
press _playButton
wait battle 60
wait results 300
press LobbyButton
wait lobby 60
press _playButton
wait battle 60
wait results 300
press LobbyButton
wait lobby 60
model
quit
STEPS
client a intro "$dir/intro"; pa=$last
client b intro "$dir/intro"; pb=$last
finish a intro $pa
finish b intro $pb

# Both press the battle button at once: one room, one battle, a card played by each. A client searching
# alone takes a computer opponent after some seconds of its own clock, so each waits in the lobby for the
# other's (the file "go", written once both are there).
cat >"$dir/room" <<STEPS
wait lobby 60
wait-file $dir/go 120
sleep 1
press _playButton
wait battle 60
play 0 480 300 60
wait results 400
screenshot results
press LobbyButton
wait lobby 60
quit
STEPS
# go: once both named runs have reached the lobby, the file both wait for
go() {
    if await "$dir/$1.out" '^screen: lobby' 120 && await "$dir/$2.out" '^screen: lobby' 120; then
        touch "$dir/go"
    else
        fail "$1 and $2 did not both reach the lobby"
    fi
}
if [ "$mode" = play ]; then
    client a room "$dir/room"; pa=$last
    client b room "$dir/room"; pb=$last
    go a-room b-room
    finish a room $pa
    finish b room $pb
    same_end a-room b-room
    ra=$(sed -n 's/^result: //p' "$dir/a-room.out")
    rb=$(sed -n 's/^result: //p' "$dir/b-room.out")
    echo "results: $ra / $rb"
    case "$ra/$rb" in Victory/Defeat | Defeat/Victory | Draw/Draw) ;; *) fail "the results do not match: $ra / $rb" ;; esac
else
    # Player b's program is killed in the middle of the battle; started again it rejoins the room.
    client a room "$dir/room"; pa=$last
    printf 'wait lobby 60\nwait-file %s 120\nsleep 1\npress _playButton\nwait battle 60\nplay 0 480 300 60\nsleep 600\nquit\n' "$dir/go" >"$dir/killed"
    client b killed "$dir/killed"; pb=$last
    go a-room b-killed
    if await "$dir/b-killed.out" '^played card 0 ' 120; then
        sleep 3
        kill -KILL $pb
        wait $pb 2>/dev/null
        echo "b killed in the battle"
        printf 'wait lobby 90\nwait battle 60\nwait results 400\npress LobbyButton\nwait lobby 60\nquit\n' >"$dir/rejoin"
        client b rejoin "$dir/rejoin"; pb=$last
        finish b rejoin $pb
        if ! grep -q 'returned in game' "$dir/b-rejoin.err"; then
            fail "b did not return to its room"
            # what each of b's runs knew of its room, to tell a lost record from a refused return
            grep -hiE 'reconnect|restore|rejoin|room' "$dir/b-killed.err" "$dir/b-rejoin.err" | tail -n 30
        fi
    else
        fail "b did not get into the battle"
        kill -KILL $pb
    fi
    finish a room $pa
    same_end a-room b-rejoin
fi

kill -TERM "$server"
wait "$server"
server=""
if [ $bad -eq 0 ]; then echo "verdict ok"; else echo "verdict bad"; fi
