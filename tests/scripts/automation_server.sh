#!/usr/bin/env bash
# The automation server over its socket, without a display: zol /SERVE
# listens in a private folder, zol /SEND talks to it, a second server and a
# client without a server fail as they should, QUIT ends the server.
set -u
build=$(realpath "$2")
zol=$build/zol
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM= DISPLAY= WAYLAND_DISPLAY=
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
socket=$XDG_RUNTIME_DIR/zol/ZOL
fail() { echo "FAIL: $*"; exit 1; }
send() { timeout 60 "$zol" /SEND "$@"; }

printf 'D = 0.1\nQ = 2*D\n' > "$work/pipe.txt"
printf 'D = 0.1\nV = Q/D\n' > "$work/free.txt"

out=$(send SOLVE 2>&1); rc=$?
[ $rc = 2 ] || fail "send without a server exited $rc"
[ "$out" = "No ZOL serves $socket." ] || fail "no-server message: $out"

# A stale socket file is replaced.
mkdir -m 700 "$XDG_RUNTIME_DIR/zol"
python3 -c "import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])" "$socket"

"$zol" /SERVE 2>"$work/serve.err" &
server=$!
# A loaded machine may take long to start the server.  Any answer will do:
# SOLVE of the empty model is an error, and only "no server" exits 2.
for _ in $(seq 600); do
  send SOLVE >/dev/null 2>&1
  [ $? != 2 ] && break
  sleep 0.1
done
[ "$(stat -c %a "$XDG_RUNTIME_DIR/zol")" = 700 ] || fail "folder mode"
[ "$(stat -c %a "$socket")" = 600 ] || fail "socket mode $(stat -c %a "$socket")"

timeout 120 "$zol" /SERVE 2>/dev/null; rc=$?
[ $rc = 1 ] || fail "second server exited $rc"

[ "$(send "RUN $work/pipe.txt")" = CalcsDone ] || fail "RUN"
grep -q '^Q=0.2' "$work/pipe.txt.TXT" || fail "RUN wrote $(cat "$work/pipe.txt.TXT")"
for request in "[OPEN $work/free.txt]" "[Q = 0.02]" SOLVE "[SAVESOL $work/sol.txt]"; do
  reply=$(send "$request"); rc=$?
  [ "$reply" = CalcsDone ] && [ $rc = 0 ] || fail "$request: $reply ($rc)"
done
grep -q '^Q=0.02' "$work/sol.txt" || fail "sol.txt: $(cat "$work/sol.txt")"
grep -q '^V=0.2' "$work/sol.txt" || fail "sol.txt: $(cat "$work/sol.txt")"

reply=$(send FOO); rc=$?
[ $rc = 1 ] && [ "$reply" = "$(printf 'Error\tUnrecognized command: FOO.')" ] || fail "FOO: $reply"

send QUIT; rc=$?
[ $rc = 0 ] || fail "QUIT sent with $rc"
for _ in $(seq 600); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
kill -0 "$server" 2>/dev/null && fail "the server still runs 60 s after QUIT"
wait "$server"; rc=$?
server=
[ $rc = 0 ] || fail "server exited $rc: $(cat "$work/serve.err")"
[ -e "$socket" ] && fail "the socket file stayed"

# SIGTERM ends the server as QUIT does.
"$zol" /SERVE 2>"$work/serve.err" &
server=$!
for _ in $(seq 600); do [ -S "$socket" ] && break; sleep 0.1; done
kill -TERM "$server"
wait "$server"; rc=$?
server=
[ $rc = 0 ] || fail "server ended by SIGTERM exited $rc"
[ -e "$socket" ] && fail "the socket file stayed after SIGTERM"
exit 0
