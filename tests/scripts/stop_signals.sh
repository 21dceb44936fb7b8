#!/usr/bin/env bash
# stop_signals.sh GAME: SIGTERM and SIGINT stop the game, headless
# (a monkey, a script saving picture after picture) and in a window, with
# the exit code a shell gives a death by that signal and one line saying
# so. A stop that comes during a save finishes it or leaves it undone: no
# temporary file, whole settings, whole pictures. (It stops in a fraction of
# a second; the 10 s allowed here only tell a stop from a hang.)
set -uo pipefail
shopt -s nullglob
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# The window is SDL's offscreen one: there may be no display.
export XDG_PICTURES_DIR="$work/pictures" XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=offscreen
status=0
fail() { echo "FAIL $1"; status=1; }

{
  echo "wait 2"
  for _ in $(seq 400); do printf 'tap ui_button_xc.png\nwait 0.1\n'; done
} >saving.txt

# stop NAME SIGNAL AFTER DELAY COMMAND...: runs the game, signals it DELAY
# seconds after the file AFTER appears (- for its start), and checks how it
# ended.
stop() {
  local name="$1" signal="$2" after="$3" delay="$4"
  shift 4
  "$@" >out.txt 2>err.txt &
  local pid=$!
  local waited=0
  while [ "$after" != - ] && [ ! -e "$after" ] && kill -0 "$pid" 2>/dev/null && [ $waited -lt 600 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep "$delay"
  kill -s "$signal" "$pid" 2>/dev/null || { fail "$name: ended before the signal"; wait "$pid"; return; }
  waited=0
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$name: still running 10 s after SIG$signal"
    kill -KILL "$pid"
    wait "$pid"
    return
  fi
  wait "$pid"
  local code=$? want
  want=$((128 + $(kill -l "$signal")))
  [ "$code" = "$want" ] || fail "$name: exit code $code, expected $want"
  grep -qxF "stopped by SIG$signal" err.txt || { fail "$name: no line says why it stopped"; cat err.txt; }
}

# The writable folder after a stop: nothing half-written, nothing left over.
whole() {
  local name="$1" w="$2"
  for f in "$w"/*; do
    case "$(basename "$f")" in
    settings.txt)
      head -n 1 "$f" | grep -qxF 'littlesips-settings 1' && tail -n 1 "$f" | grep -qxE 'end [0-9]+' ||
        fail "$name: settings.txt is not whole" ;;
    screen.png | [0-9]*.png)
      [ "$(tail -c 8 "$f" | od -An -tx1 | tr -d ' \n')" = "49454e44ae426082" ] || fail "$name: $(basename "$f") is not whole" ;;
    *) fail "$name: left behind: $(basename "$f")" ;;
    esac
  done
}

stop "monkey" TERM - 3 "$game" --headless --writable "$work/m" --monkey 20000 --seed 101
grep -qx 'monkey stopped after [0-9]* events' out.txt || fail "monkey: no line says how far it got"
whole monkey "$work/m"

saved=0
for delay in 0 0.4 0.9; do
  for signal in TERM INT; do
    w="$work/save-$signal-$delay"
    stop "saving, SIG$signal $delay s into it" "$signal" "$w/0.png" "$delay" \
      "$game" --headless --writable "$w" --scene UnionDisplayScene --script saving.txt
    whole "saving, SIG$signal $delay s into it" "$w"
    saved=$((saved + $(find "$w" -name '[0-9]*.png' | wc -l)))
  done
done
[ "$saved" -gt 0 ] || fail "the signals came before any picture was saved"
echo "$saved pictures saved before the signals"

# SDL unloads the window's GL library as it quits, so LeakSanitizer finds
# that library's allocations in an unknown module, past any suppression by
# name, after every window run, stopped by a signal or not. Leaks are
# checked in the headless runs above.
window=(env "ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0" "$game")
stop "window" TERM - 3 "${window[@]}" --writable "$work/window"
stop "window" INT - 3 "${window[@]}" --writable "$work/window"
exit $status
