#!/usr/bin/env bash
# broken_resources_sample.sh GAME RESOURCES [STRIDE] [JOBS]: every STRIDE-th
# file of the resource folder (sorted; default 64), and a few every scene
# reads, is in turn deleted, cut to half its size and given sixteen flipped
# bytes; each time the game starts on the start menu, opens every drink's
# first scene and goes back, for about twenty seconds. It must never crash
# or trip a sanitizer, and it names each broken file at most once.
set -uo pipefail
game="$(realpath "$1")"
source_resources="$(realpath "$2")"
stride="${3:-64}"
jobs="${4:-4}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The start menu, then each drink's first scene and its back button.
{
  echo "wait 3.5"
  for drink in "74 336" "160 336" "246 336" "74 221" "160 221" "246 221"; do
    echo "tap $drink"
    echo "wait 1.5"
    echo "tap 50 29"
    echo "wait 0.2"
    echo "tap 60 29"
    echo "wait 1"
  done
} >"$work/play.txt"

(cd "$source_resources" && find . -type f | sed 's|^\./||' | sort) >"$work/all.txt"
{
  awk -v s="$stride" '(NR - 1) % s == 0' "$work/all.txt"
  printf '%s\n' en.txt fonts/fontmap.txt fonts/Andika-Bold.ttf game.mp3 sub_button.wav sy_kjbg.png pop.plist
} | sort -u | while read -r f; do [ -f "$source_resources/$f" ] && echo "$f"; done >"$work/sample.txt"

# One case: FILE DAMAGE. The resource folder is a tree of links to the
# real files, with the one file replaced by its damaged copy.
one_case() {
  local file="$1" damage="$2" id
  id=$(echo "$file $damage" | md5sum | cut -c1-12)
  local dir="$work/$id"
  mkdir -p "$dir/writable"
  cp -rs "$source_resources/." "$dir/res"
  rm "$dir/res/$file"
  case "$damage" in
    delete) ;;
    truncate) head -c $(($(stat -c %s "$source_resources/$file") / 2)) "$source_resources/$file" >"$dir/res/$file" ;;
    flip) python3 - "$source_resources/$file" "$dir/res/$file" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
for k in range(1, 17):
    if data:
        data[len(data) * k // 17] ^= 0xFF
open(sys.argv[2], 'wb').write(data)
PY
    ;;
  esac
  (cd "$dir" && XDG_PICTURES_DIR="$dir/pictures" XDG_DATA_HOME="$dir/data" timeout 300 "$game" --headless \
    --size 160x240 --resources "$dir/res" --writable "$dir/writable" --script "$work/play.txt" >out.txt 2>err.txt)
  local code=$?
  local problem=""
  [ $code -eq 0 ] || problem="exit code $code"
  grep -qE 'AddressSanitizer|LeakSanitizer|runtime error:' "$dir/err.txt" && problem="sanitizer report"
  local repeated
  repeated=$(grep -v 'is not registered$' "$dir/err.txt" | sort | uniq -d | head -3)
  [ -z "$problem" ] && [ -n "$repeated" ] && problem="named more than once: $repeated"
  grep -q 'two scenes built in one frame' "$dir/err.txt" && problem="two scenes built in one frame"
  if [ -n "$problem" ]; then
    echo "FAIL $file $damage: $problem"
    grep -v 'is not registered$' "$dir/err.txt" | head -20 | sed 's/^/  /'
  else
    echo "ok $file $damage"
    rm -rf "$dir"
  fi
}
export -f one_case
export game source_resources work
while read -r f; do
  for damage in delete truncate flip; do echo "$f $damage"; done
done <"$work/sample.txt" | xargs -P "$jobs" -L 1 bash -c 'one_case "$0" "$1"' >"$work/results.txt"

cases=$(wc -l <"$work/results.txt")
failed=$(grep -c '^FAIL' "$work/results.txt")
grep -v '^ok ' "$work/results.txt"
echo "$cases cases over $(wc -l <"$work/sample.txt") files, $failed failed"
[ "$failed" -eq 0 ]
