#!/usr/bin/env bash
# damaged_settings.sh GAME RESOURCES: five pictures 0-4.png are saved and the
# settings file is damaged, wrong or behind them. An album save must write
# 5.png and leave 0-4.png as they were, the start menu's strip must show
# 5, 4 and 3, and a file that does not parse must be kept aside whole, with
# one line saying so, before new settings are written.
set -uo pipefail
game="$(realpath "$1")"
resources="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_PICTURES_DIR="$work/pictures" XDG_DATA_HOME="$work/data"
picture="$resources/sy_kjbg.png"
cat >save.txt <<'SCRIPT'
wait 2
tap ui_button_xc.png
wait 0.5
tap ui_button_home.png
wait 1.5
expect scene StartScene
wait 3.5
expect visible 5.png
expect visible 4.png
expect visible 3.png
expect hidden 2.png
SCRIPT

# NAME|HOW the settings are set up|WHAT is expected of them afterwards
cases=(
  "garbage-line|text:littlesips-settings 1\nCAKE_PICTURE=5\ngarbage line\nend 2\n|kept"
  "not-a-number|text:littlesips-settings 1\nCAKE_PICTURE=zzz\nend 1\n|kept"
  "random-bytes|bytes|kept"
  "negative|text:littlesips-settings 1\nCAKE_PICTURE=-7\nend 1\n|rewritten"
  "behind|text:littlesips-settings 1\nCAKE_PICTURE=2\nend 1\n|rewritten"
  "folder|folder|folder"
)

run() {
  local name="$1" how="$2"
  local w="$work/$name/writable"
  mkdir -p "$w"
  for n in 0 1 2 3 4; do cp "$picture" "$w/$n.png"; done
  case "$how" in
  text:*) printf "${how#text:}" >"$w/settings.txt" ;;
  bytes) tail -c +200 "$picture" | head -c 600 >"$w/settings.txt" ;;
  folder) mkdir "$w/settings.txt" ;;
  esac
  [ -f "$w/settings.txt" ] && cp "$w/settings.txt" "$work/$name/settings.before"
  "$game" --headless --writable "$w" --scene UnionDisplayScene --script "$work/save.txt" \
    >"$work/$name/out.txt" 2>"$work/$name/err.txt"
  echo $? >"$work/$name/code"
}

for c in "${cases[@]}"; do
  IFS='|' read -r name how after <<<"$c"
  run "$name" "$how" &
done
wait

status=0
for c in "${cases[@]}"; do
  IFS='|' read -r name how after <<<"$c"
  d="$work/$name"
  w="$d/writable"
  problems=()
  [ "$(cat "$d/code")" = 0 ] || problems+=("exit code $(cat "$d/code")")
  [ "$(grep -c '^bridge saveToAlbumWithFile ' "$d/out.txt")" = 1 ] &&
    grep -qxF "bridge saveToAlbumWithFile $w/5.png" "$d/out.txt" || problems+=("the album save was not 5.png")
  for n in 0 1 2 3 4; do cmp -s "$w/$n.png" "$picture" || problems+=("$n.png was replaced"); done
  [ -s "$w/5.png" ] && ! cmp -s "$w/5.png" "$picture" || problems+=("5.png was not saved")
  kept="$w/settings.txt.damaged"
  line="settings file $w/settings.txt does not parse: kept as $kept, the settings start from their defaults"
  case "$after" in
  kept)
    cmp -s "$kept" "$d/settings.before" || problems+=("the damaged file was not kept whole")
    [ "$(grep -cxF "$line" "$d/err.txt")" = 1 ] || problems+=("no one line says the file was kept aside")
    ;;
  *)
    [ ! -e "$kept" ] || problems+=("a file that parses was kept aside")
    ;;
  esac
  case "$after" in
  folder) [ -d "$w/settings.txt" ] || problems+=("the folder named settings.txt is gone") ;;
  *) [ "$(cat "$w/settings.txt" 2>/dev/null)" = $'littlesips-settings 1\nCAKE_PICTURE=6\nend 1' ] ||
    problems+=("the settings do not count the sixth picture") ;;
  esac
  if [ ${#problems[@]} -gt 0 ]; then
    status=1
    printf "FAIL %s: %s\n" "$name" "$(IFS=';'; echo "${problems[*]}")"
    sed 's/^/  stderr: /' "$d/err.txt" | head -5
  fi
done
exit $status
