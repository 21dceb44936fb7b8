#!/usr/bin/env bash
# full_disk.sh GAME RESOURCES: the writable folder fills up while the game
# runs (no file may grow past 1 KB). The screenshot and each album save
# fail with one line naming the file; the game carries on; the old
# screenshot, the settings and the picture number stay as they were, and
# nothing half-written is left.
set -uo pipefail
game="$(realpath "$1")"
resources="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
w="$work/writable"
mkdir -p "$w"
cp "$resources/sy_kjbg.png" "$w/screen.png"
printf 'littlesips-settings 1\nCAKE_PICTURE=2\nend 1\n' >"$w/settings.txt"
cp "$w/screen.png" "$work/screen.before"
cp "$w/settings.txt" "$work/settings.before"
cat >"$work/play.txt" <<'SCRIPT'
wait 2.5
tap ui_button_xc.png
wait 1
tap ui_button_xc.png
wait 1
scene
expect scene UnionDisplayScene
SCRIPT
cd "$work"
# A file-size limit stands for the full disk: the game itself must not die
# of SIGXFSZ, its writes fail with EFBIG.
( ulimit -f 1; export XDG_PICTURES_DIR="$work/pictures"
  exec "$game" --headless --writable "$w" --scene UnionDisplayScene --script "$work/play.txt" ) \
  2> >(cat >err.txt) | cat >out.txt
code=${PIPESTATUS[0]}
sleep 0.2
status=0
fail() { echo "$1"; status=1; }
[ "$code" = 0 ] || fail "exit code $code"
grep -qxF "scene UnionDisplayScene" out.txt || fail "the display did not carry on"
[ "$(grep -cxF "could not save $w/2.png: File too large" err.txt)" = 2 ] || fail "each album save must say it failed, once"
grep -qxF "bridge: screenshot to $w/screen.png failed" err.txt || fail "the failed screenshot is not named"
cmp -s "$w/screen.png" "$work/screen.before" || fail "the old screenshot was lost"
cmp -s "$w/settings.txt" "$work/settings.before" || fail "the settings changed"
[ ! -e "$w/2.png" ] || fail "a picture was left"
leftovers=$(ls -A "$w" | grep -vxE 'screen.png|settings.txt')
[ -z "$leftovers" ] || fail "left behind: $leftovers"
grep -q "bridge saveToAlbumWithFile" out.txt && fail "the shell was asked to save a picture that is not there"
[ $status -ne 0 ] && { echo "--- stdout"; tail -20 out.txt; echo "--- stderr"; cat err.txt; }
exit $status
