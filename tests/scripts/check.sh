#!/usr/bin/env bash
# check.sh GAME SCRIPT: plays a driver script headless in a fresh writable
# folder and checks its output. Directives in the script's comments:
#   #args: ...        extra arguments for the game (e.g. --size 1080x1920)
#   #pictures: 2 3 4  saved pictures N.png to put in the writable folder first
#   #picture-from: F  the packaged picture they are copies of (default: a
#                     full-screen background)
#   #> LINE           the output must hold this line
#   #!> LINE          the output must not hold this line
#   #~> REGEX         the output must hold a whole line matching this
#                     extended regular expression (for figures that vary)
#   #exit: N          the exit code expected (default 0)
set -uo pipefail
game="$1"
script="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/writable"

directive() { sed -n "s/^#$1 //p" "$script"; }
args=$(directive "args:")
# The software rasteriser's fill is most of a case's time, and coordinates
# are window points whatever the pixels: a case that sets no --size plays in
# a 320x480 window (one pixel a point). One that depends on the default window says
# `#args: --size 640x960`.
case " $args " in
  *" --size "*) ;;
  *) args="--size 320x480 $args" ;;
esac
expected_exit=$(directive "exit:")
expected_exit="${expected_exit:-0}"
resources="$(dirname "$game")/resources"
source_picture=$(directive "picture-from:")
for n in $(directive "pictures:"); do
  cp "$resources/${source_picture:-sy_kjbg.png}" "$work/writable/$n.png"
done

# A tree's cases log the resources each scene used (LS_FILE_LOG_DIR): the
# browser's packages are checked against them (tools/packages/assign.py).
if [ -n "${LS_FILE_LOG_DIR:-}" ]; then
  mkdir -p "$LS_FILE_LOG_DIR"
  export LS_FILE_LOG="$LS_FILE_LOG_DIR/$(basename "$script" .txt).log"
  rm -f "$LS_FILE_LOG"
fi

cd "$work"
# Album copies and default folders stay inside the scratch folder.
export XDG_PICTURES_DIR="$work/pictures" XDG_DATA_HOME="$work/data"
# shellcheck disable=SC2086
"$game" --headless --writable "$work/writable" $args --script "$script" >out.txt 2>err.txt
code=$?
status=0
if [ "$code" != "$expected_exit" ]; then
  echo "exit code $code, expected $expected_exit"
  status=1
fi
while IFS= read -r line; do
  grep -qxF -- "$line" out.txt || { echo "missing output line: $line"; status=1; }
done < <(directive ">")
while IFS= read -r line; do
  grep -qxF -- "$line" out.txt && { echo "unexpected output line: $line"; status=1; }
done < <(directive "!>")
while IFS= read -r pattern; do
  grep -qxE -- "$pattern" out.txt || { echo "no output line matches: $pattern"; status=1; }
done < <(directive "~>")
if [ $status -ne 0 ]; then
  echo "--- stdout"; cat out.txt; echo "--- stderr"; cat err.txt
fi
exit $status
