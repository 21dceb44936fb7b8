#!/usr/bin/env bash
# tests/web/run.sh: builds the browser page (scripts/web) and tests it in
# headless Chromium on 127.0.0.1: the page's own checks (page_checks.py: the
# start menu, the whole smoothie and cola chains, the gallery after a reload, no WebGL, a
# failed fetch), then, with LS_WEB=all, every driver script of
# tests/scripts/cases as the desktop plays it (check_page.py). Results and
# screenshots: build/web-test/. scripts/test runs this when LS_WEB is 1 or all.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web
out=build/web-test
rm -rf "$out"
mkdir -p "$out"
status=0
echo "== web page"
timeout 900 python3 tests/web/page_checks.py build/web "$out/page" || status=1
if [ "${LS_WEB:-1}" = all ]; then
  echo "== web driver scripts"
  timeout 1800 python3 tests/web/check_page.py build/web "$out/cases" tests/scripts/cases/*.txt tests/scripts/demo.txt ||
    status=1
fi
exit $status
