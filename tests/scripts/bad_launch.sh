#!/usr/bin/env bash
# bad_launch.sh GAME: launches the game with bad options, scripts and
# folders. Each must stop at once with exit code 2, say what was wrong in
# one line that names it (escaped and cut to a readable length), and write
# nothing into the writable folder.
set -uo pipefail
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir writable scripts
printf 'wait 0.1\n' > ok.txt
: > a-file
mkfifo fifo
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' '#' > big.txt
printf 'wait 0.1\n\x01\xff\xfezap 1 2\n' > binary.txt
printf 'wait 0.1\ntap \xff\xfe.png\n' > binary-target.txt
long=$(head -c 100000 /dev/zero | tr '\0' 'x')
status=0

# expect CODE 'PATTERN' ARGS...: the first line of stderr matches PATTERN
# (grep -E); when the run is not an option error, stderr is that one line.
expect() {
  local code="$1" pattern="$2"
  shift 2
  rm -rf writable && mkdir writable
  timeout 20 "$game" --headless --writable "$work/writable" "$@" >out.txt 2>err.txt
  local got=$?
  local first
  first=$(head -n 1 err.txt)
  local lines
  lines=$(wc -l < err.txt)
  local problem=""
  [ "$got" = "$code" ] || problem="exit code $got, expected $code"
  [ -z "$problem" ] && ! grep -qE -- "$pattern" <<<"$first" && problem="first line does not match $pattern"
  local own="${first%%; scenes:*}" # the list of scenes grows with the game
  [ -z "$problem" ] && [ "${#own}" -gt 300 ] && problem="line of ${#own} characters"
  [ -z "$problem" ] && LC_ALL=C grep -qP '[^\x09\x20-\x7e]' err.txt && problem="raw bytes in the message"
  local want=1
  [ "$code" = 0 ] && want=0
  [ -z "$problem" ] && ! grep -q '^usage:' err.txt && [ "$lines" -ne $want ] && problem="$lines lines on stderr"
  [ -z "$problem" ] && [ -n "$(ls -A writable 2>/dev/null)" ] && problem="wrote $(ls -A writable)"
  if [ -n "$problem" ]; then
    echo "FAIL [$(printf '%s ' "$@" | cut -c1-150)]: $problem"
    sed 's/^/  stderr: /' err.txt | head -5 | cut -c1-200
    status=1
  fi
}

# Scripts that are not short regular files.
expect 2 '^script /dev/zero is not a regular file$' --script /dev/zero
expect 2 '^script .*/scripts is a folder, not a file$' --script "$work/scripts"
expect 2 '^script .*/fifo is not a regular file$' --script "$work/fifo"
expect 2 '^script .*/big.txt is larger than 1 MB$' --script "$work/big.txt"
expect 2 '^cannot read script .*/missing.txt: No such file' --script "$work/missing.txt"
# Binary bytes and huge values come back escaped and cut.
expect 2 ':2: unknown command \\x01\\xFF\\xFEzap$' --script "$work/binary.txt"
expect 1 '^script line 2: no visible node shows \\xFF\\xFE.png$' --script "$work/binary-target.txt"
expect 2 '^no scene x{100,}\.\.\. \(100000 bytes\); scenes:' --scene "$long" --script ok.txt
expect 2 '^bad --lang \\xFF \(en or jp\)$' --lang $'\xff' --script ok.txt
expect 2 '^unknown argument --x{100,}\.\.\. \(100002 bytes\)$' "--$long"
# An empty value of any option.
for option in --script --scene --resources --writable --lang --size --setting; do
  expect 2 "^$option needs a value, not an empty one$" "$option" "" --script ok.txt
done
# Shared-state values outside what the game offers name the range.
expect 2 '^bad --state colaGlassIndex=999999 \(colaGlassIndex takes 1 to 12, or 0 \(none chosen yet\)\)$' \
  --state colaGlassIndex=999999 --scene UnionDisplayScene --script ok.txt
expect 2 '^bad --state drinkKind=-1 \(drinkKind takes 800000 to 800003, or 0 \(none chosen yet\)\)$' \
  --state drinkKind=-1 --scene UnionDisplayScene --script ok.txt
# Folders that will not do; the settings given are not written either.
expect 2 '^resources folder /nonexistent/res is missing$' --resources /nonexistent/res --setting CAKE_PICTURE=3 --script ok.txt
expect 2 '^resources folder .*/a-file is not a folder$' --resources "$work/a-file" --script ok.txt
for bad in "$work/a-file" /dev/null; do
  expect 2 "^writable folder $bad is not a folder$" --writable "$bad" --setting CAKE_PICTURE=3 --script ok.txt
done
expect 2 '^writable folder .*/a-file/sub cannot be created: ' --writable "$work/a-file/sub" --script ok.txt
[ -s a-file ] && { echo "FAIL: a-file was written"; status=1; }

# A good launch for contrast: exit 0, nothing on stderr.
expect 0 '^$' --script ok.txt
# --stats draws over a window: headless, the run plays on and names the
# script's own command instead.
timeout 20 "$game" --headless --writable "$work/writable" --stats --script ok.txt >out.txt 2>err.txt
got=$?
if [ "$got" != 0 ] || [ "$(cat err.txt)" != '--stats draws over the window; in a headless run put `stats` in the script' ]; then
  echo "FAIL [--stats]: exit code $got, stderr: $(head -c 200 err.txt)"
  status=1
fi
exit $status
