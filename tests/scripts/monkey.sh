#!/usr/bin/env bash
# monkey.sh GAME [EVENTS] [SEEDS...]: a short monkey over a few seeds (in
# parallel). Each run must end with exit 0 and its summary line, say
# nothing on stderr but the names of broken files and missing chain steps,
# give the same output again for the same seed (checked for the first),
# and together the runs must reach every registered scene.
set -uo pipefail
game="$(realpath "$1")"
events="${2:-3000}"
shift 2 2>/dev/null
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_PICTURES_DIR="$work/pictures" XDG_DATA_HOME="$work/data"

play() { # seed tag
  mkdir -p "w$2"
  "$game" --headless --size 160x240 --writable "$work/w$2" --monkey "$events" --seed "$1" >"out$2.txt" 2>"err$2.txt"
  echo $? >"code$2.txt"
}
for seed in "${seeds[@]}"; do play "$seed" "$seed" & done
play "${seeds[0]}" again &
wait

status=0
for seed in "${seeds[@]}"; do
  code=$(cat "code$seed.txt")
  [ "$code" = 0 ] || { echo "seed $seed: exit code $code"; tail -20 "err$seed.txt"; status=1; }
  # Sounds still playing are stopped as the program ends, after the summary.
  grep -v '^audio stop id=' "out$seed.txt" | tail -n 1 | grep -qE "^monkey events=$events scenes=[0-9]+$" ||
    { echo "seed $seed: no summary line"; tail -3 "out$seed.txt"; status=1; }
  odd=$(grep -vE '^(scene [A-Za-z_]+ is not registered|(picture|sound|font|frame list|language file) .*)$' "err$seed.txt")
  [ -z "$odd" ] || { echo "seed $seed: on stderr:"; echo "$odd" | head -20; status=1; }
  grep '^monkey stuck' "out$seed.txt" | sed "s/^/seed $seed: /"
done
# The writable folder's path is the only difference allowed.
same() { sed "s|$work/w[a-z0-9]*/|W/|g" "$1"; }
cmp -s <(same "out${seeds[0]}.txt") <(same outagain.txt) || { echo "seed ${seeds[0]} played differently the second time"; status=1; }

"$game" --headless --scene "-" 2>&1 | sed -n 's/.*; scenes: //p' | tr ' ' '\n' | sort -u >registered.txt
cat out*.txt | sed -n 's/^monkey scene //p' | sort -u >seen.txt
missed=$(comm -23 registered.txt seen.txt | tr '\n' ' ')
[ -z "$missed" ] || { echo "never reached: $missed"; status=1; }
echo "$(wc -l <seen.txt) scenes seen, $(wc -l <registered.txt) registered"
exit $status
