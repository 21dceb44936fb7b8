#!/usr/bin/env bash
# tests/web/run.sh: builds the browser page (scripts/web) and tests it in
# headless Chromium on 127.0.0.1 through Playwright (playwright-core, pinned
# in tests/web/package-lock.json, installed here with npm ci; it drives the
# chromium scripts/web installs and downloads no browser): the page's own
# checks (page_checks.mjs: the start menu, the whole smoothie and cola
# chains, the gallery after a reload, input, the resource packages on
# request, failing and on a throttled link, installing, offline, a second
# build, no WebGL, a failed fetch), then, with LS_WEB=all, every driver
# script of tests/scripts/cases as the desktop plays it (check_page.mjs).
# Results and screenshots: build/web-test/. scripts/test runs this when
# LS_WEB is 1 or all.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web
(cd tests/web && npm ci --no-audit --no-fund --silent)
out=build/web-test
rm -rf "$out"
mkdir -p "$out"
status=0
echo "== web page"
timeout 900 node tests/web/page_checks.mjs build/web "$out/page" || status=1
if [ "${LS_WEB:-1}" = all ]; then
  echo "== web driver scripts"
  timeout 1800 node tests/web/check_page.mjs build/web "$out/cases" tests/scripts/cases/*.txt tests/scripts/demo.txt ||
    status=1
fi
exit $status
