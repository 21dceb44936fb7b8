#!/usr/bin/env bash
# context_loss.sh GAME SHOT_DIFF CASES: each case script is played
# twice at 320x480, once as written and once without its `context lose`
# lines and its `background` ... `foreground` spells (the waits between
# them included: no time passes in the background); both must succeed, and every shot and every saved picture of the
# two runs must match (shot_diff, at most 1/255 a channel). Then every
# registered scene is opened with --scene and the context lost in the middle of a
# finger's stroke over it (a stamp dragged, jam rubbed, a pour, a line
# drawn, whatever the scene makes of it), the shots compared the same way.
set -uo pipefail
game="$1"
diff="$2"
cases="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
resources="$(dirname "$game")/resources"
export XDG_PICTURES_DIR="$work/pictures" XDG_DATA_HOME="$work/data"
status=0

# play NAME SCRIPT ARGS...: runs the script in $work/NAME.
play() {
  local name="$1" script="$2"
  shift 2
  mkdir -p "$work/$name/writable"
  for n in $pictures; do cp "$resources/sy_kjbg.png" "$work/$name/writable/$n.png"; done
  (cd "$work/$name" && "$game" --headless --size 320x480 --writable "$work/$name/writable" "$@" \
    --script "$script" >out.txt 2>err.txt)
  local code=$?
  if [ "$code" != 0 ]; then
    echo "$name: exit $code: $(tail -n 3 "$work/$name/err.txt")"
    status=1
    return 1
  fi
}

# compare CASE: every picture of the plain run against the one with losses.
compare() {
  local name="$1" count=0
  for plain in "$work/$name.plain"/*.png "$work/$name.plain"/writable/*.png; do
    [ -e "$plain" ] || continue
    local lost="${plain/$name.plain/$name.lost}"
    count=$((count + 1))
    if [ ! -e "$lost" ]; then
      echo "$name: ${plain#"$work/$name.plain/"} missing after the loss"
      status=1
    elif ! "$diff" "$plain" "$lost" 1 2>"$work/diff.txt"; then
      echo "$name: ${plain#"$work/$name.plain/"} differs after the loss: $(cat "$work/diff.txt")"
      status=1
    fi
  done
  [ "$count" -gt 0 ] || { echo "$name: no pictures to compare"; status=1; }
}

for script in "$cases"/*.txt; do
  name="$(basename "$script" .txt)"
  # shellcheck disable=SC2086
  args=$(sed -n 's/^#args: //p' "$script")
  pictures=$(sed -n 's/^#pictures: //p' "$script")
  sed -e '/^background$/,/^foreground$/d' -e '/^context lose$/d' "$script" >"$work/$name.txt"
  # shellcheck disable=SC2086
  play "$name.plain" "$work/$name.txt" $args && play "$name.lost" "$script" $args && compare "$name"
done

pictures=""
stroke() {
  cat <<STROKE
wait 0.6
down 160 260
move 150 250
move 120 230
$1
move 100 200
move 90 190
shot mid_stroke.png
up 90 190
wait 0.2
shot after.png
STROKE
}
stroke "" >"$work/stroke.txt"
stroke "context lose" >"$work/stroke_lost.txt"
# The game names its scenes when asked for one it does not have.
scenes=$("$game" --headless --scene '?' --script /dev/null 2>&1 | sed -n 's/.*; scenes: //p')
[ -n "$scenes" ] || { echo "the game named no scenes"; exit 1; }
for scene in $scenes; do
  play "$scene.plain" "$work/stroke.txt" --scene "$scene" && play "$scene.lost" "$work/stroke_lost.txt" --scene "$scene" &&
    compare "$scene"
done
[ "$status" = 0 ] && echo "every picture matched after the loss"
exit $status
