#!/usr/bin/env bash
# broken_resources.sh GAME RESOURCES: plays the start menu and the cola
# glass choice on a copy of the resources in which pictures are missing,
# cut short or not pictures at all, the frame lists, the font map, the
# particle and language files are garbage and a sound is empty. The game
# must come through it without crashing (run it in the sanitizer build).
set -uo pipefail
game="$1"
source_resources="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
res="$work/resources"
cp -r "$source_resources/." "$res"

rm -f "$res/sy_logo.png" "$res/slx_bz.png" "$res/sl_bz_bz_3.png"
head -c 100 "$res/sy_kjbg.png" > "$work/cut" && mv "$work/cut" "$res/sy_kjbg.png"
echo "not a picture" > "$res/sy_ic6.png"
head -c 2000 "$res/ui_bgh.jpg" > "$work/cut" && mv "$work/cut" "$res/ui_bgh.jpg"
for plist in "$res"/DrawResources/ui/*.plist "$res"/pop.plist; do
  [ -f "$plist" ] && printf '<plist><dict><key>frames</key><dict><key>x' > "$plist"
done
printf '"pour_the_beverage" = "\xff\xfe' > "$res/en.txt"
printf 'Aria=../../etc/passwd\n*=nothing.ttf\n' > "$res/fonts/fontmap.txt"
: > "$res/sub_button.wav"
head -c 333 "$res/game.mp3" > "$work/cut" && mv "$work/cut" "$res/game.mp3"
mkdir -p "$work/writable"
printf 'littlesips-settings 1\nCAKE_PICTURE=3\n' > "$work/writable/settings.txt"  # cut short: reads as empty
echo "garbage" > "$work/writable/2.png"

cat > "$work/play.txt" <<'SCRIPT'
wait 3.5
tap 60 300
wait 1.0
tap 160 384
wait 0.5
tap 80 300
wait 0.5
key back
shot broken.png
SCRIPT
printf 'wait 2.5\nshot hint.png\n' > "$work/hint.txt"
cd "$work"
"$game" --headless --resources "$res" --writable "$work/writable" --script "$work/play.txt" >out.txt 2>err.txt
code=$?
if [ $code -ne 0 ]; then
  echo "exit code $code"
  tail -40 err.txt
  exit 1
fi
[ -s broken.png ] || { echo "no screenshot"; exit 1; }
# A scene with a hint bubble reads the language file and the fonts.
"$game" --headless --resources "$res" --writable "$work/writable" --scene CF_GrindingCoffeeBeans \
  --script "$work/hint.txt" >out2.txt 2>>err.txt || { echo "the hint scene failed"; tail -40 err.txt; exit 1; }

# Each broken file that was used is named once, with what is wrong with it.
status=0
for line in "picture sy_logo.png: missing" "picture sy_ic6.png: not a PNG or JPEG picture" \
            "picture sy_kjbg.png: damaged or oversized PNG data" "sound sub_button.wav: empty file" \
            "sound game.mp3: damaged MP3 data at byte 0 of 333, not played" \
            "language file en.txt: its entries are not UTF-8 text; the keys are shown" \
            "font fonts/../../etc/passwd: outside the game's folders" "font fonts/nothing.ttf: missing"; do
  count=$(grep -cxF -- "$line" err.txt)
  # Two runs: once in each at most.
  [ "$count" -ge 1 ] && [ "$count" -le 2 ] || { echo "named $count times: $line"; status=1; }
done
repeated=$(sort err.txt | uniq -c | awk '$1 > 2')
[ -n "$repeated" ] && { echo "repeated lines:"; echo "$repeated"; status=1; }
grep -q 'libmpg123\|warning:' err.txt && { echo "decoder warnings:"; grep 'libmpg123\|warning:' err.txt | head -3; status=1; }
[ $status -ne 0 ] && { echo "--- stderr"; cat err.txt; }
exit $status
