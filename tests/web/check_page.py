#!/usr/bin/env python3
"""check_page.py PAGE_FOLDER OUT_FOLDER SCRIPT...: plays driver scripts in
the browser build of the game as tests/scripts/check.sh plays them on the
desktop, and checks the same directives (#args:, #>, #~>, #!>, #exit:).

It serves a scratch folder on 127.0.0.1 (the page's files, with the scripts
under cases/), opens each script as index.html?script=cases/NAME.txt with
its launch options in headless Chromium, each in a browser context of its
own (a fresh IndexedDB), and waits, bounded, for the title "driver exit N".
The log of <pre id="driver-log"> and a screenshot of the page go to
OUT_FOLDER/NAME.log and NAME.png. A script whose launch options the page
cannot take (#pictures:, --writable, ...) is skipped and said so.
Exits 0 when every script that ran passed."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE_OPTIONS = {"--size": "size", "--scene": "scene", "--state": "state", "--setting": "setting", "--lang": "lang"}


def directives(text, name):
    return [line[len(name) + 2 :] for line in text.splitlines() if line.startswith("#" + name + " ")]


def page_query(script, text):
    """The page's address for a script, or None with the reason it cannot run there."""
    if directives(text, "pictures:"):
        return None, "needs saved pictures put in the writable folder first"
    args = " ".join(directives(text, "args:")).split()
    query = [("script", "cases/" + os.path.basename(script))]
    i = 0
    while i < len(args):
        key = PAGE_OPTIONS.get(args[i])
        if key is None or i + 1 >= len(args):
            return None, "the page has no launch option " + args[i]
        query.append((key, args[i + 1]))
        i += 2
    return urllib.parse.urlencode(query), None


def window_size(query):
    size = dict(urllib.parse.parse_qsl(query)).get("size", "640x960")
    m = re.fullmatch(r"(\d+)x(\d+)", size)
    return (int(m.group(1)), int(m.group(2))) if m else (640, 960)


class Server:
    """serve.py on a free loopback port, stopped on exit."""

    def __init__(self, folder):
        self.port_file = os.path.join(folder, ".port")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "serve.py"), "--port", "0", "--port-file", self.port_file, folder]
        )
        deadline = time.monotonic() + 20
        while not os.path.exists(self.port_file):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.stop()
                raise RuntimeError("the page server did not start")
            time.sleep(0.05)
        self.url = "http://127.0.0.1:%s/" % open(self.port_file).read().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def scratch_site(page_folder, scripts):
    """The page's files (linked) and the scripts (copied) in one folder."""
    site = tempfile.mkdtemp(prefix="ls-web-site-")
    for name in os.listdir(page_folder):
        os.symlink(os.path.abspath(os.path.join(page_folder, name)), os.path.join(site, name))
    os.mkdir(os.path.join(site, "cases"))
    for script in scripts:
        shutil.copy(script, os.path.join(site, "cases", os.path.basename(script)))
    return site


def play(browser, url, out_base, timeout, page=None):
    """Runs one scripted page, in a new tab unless given one (which stays
    open); (exit code or None, log lines, seconds, title)."""
    own = page is None
    if own:
        width, height = window_size(url.split("?", 1)[1])
        page = browser.open_page(width, height)
    start = time.monotonic()
    try:
        page.navigate(url)
        title = page.wait_for(
            "document.title.startsWith('driver ') ? document.title : ''", timeout=timeout, interval=0.2
        )
        seconds = time.monotonic() - start
        log = page.evaluate("document.getElementById('driver-log').textContent") or ""
        with open(out_base + ".log", "w") as f:
            f.write(log)
        page.screenshot(out_base + ".png")
    finally:
        if own:
            page.close()
    m = re.fullmatch(r"driver exit (\d+)", title or "")
    return (int(m.group(1)) if m else None), log.splitlines(), seconds, title


def check(script, code, lines, title):
    text = open(script).read()
    faults = []
    expected = int((directives(text, "exit:") or ["0"])[0])
    if code is None:
        faults.append("no exit code (title %r)" % title if title else "the script did not end in time")
    elif code != expected:
        faults.append("exit code %d, expected %d" % (code, expected))
    for want in directives(text, ">"):
        if want not in lines:
            faults.append("missing output line: " + want)
    for pattern in directives(text, "~>"):
        if not any(re.fullmatch(pattern, line) for line in lines):
            faults.append("no output line matches: " + pattern)
    for unwanted in directives(text, "!>"):
        if unwanted in lines:
            faults.append("unexpected output line: " + unwanted)
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page_folder")
    parser.add_argument("out_folder")
    parser.add_argument("scripts", nargs="+")
    parser.add_argument("--timeout", type=float, default=240, help="seconds a script may take")
    args = parser.parse_args()
    os.makedirs(args.out_folder, exist_ok=True)

    site = scratch_site(args.page_folder, args.scripts)
    server = Server(site)
    passed = failed = skipped = 0
    try:
        with cdp.Browser() as browser:
            for script in args.scripts:
                name = os.path.splitext(os.path.basename(script))[0]
                query, why_not = page_query(script, open(script).read())
                if query is None:
                    print("skip %s: %s" % (name, why_not))
                    skipped += 1
                    continue
                code, lines, seconds, title = play(
                    browser, server.url + "index.html?" + query, os.path.join(args.out_folder, name), args.timeout
                )
                faults = check(script, code, lines, title)
                if faults:
                    failed += 1
                    print("FAIL %s (%.1f s)" % (name, seconds))
                    for f in faults:
                        print("  " + f)
                    print("  --- log (%s)" % os.path.join(args.out_folder, name + ".log"))
                    for line in lines[-30:]:
                        print("  " + line)
                else:
                    passed += 1
                    print("ok   %s (%.1f s)" % (name, seconds))
    finally:
        server.stop()
        shutil.rmtree(site, ignore_errors=True)
    print("web: %d passed, %d failed, %d skipped" % (passed, failed, skipped))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
