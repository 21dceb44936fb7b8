#!/usr/bin/env python3
"""page_checks.py PAGE_FOLDER OUT_FOLDER: what only the browser page does,
in headless Chromium against the page served on 127.0.0.1:
  - the start menu's script, its log and its screenshot (a drawn menu, not
    a blank or a cover);
  - the longest chain's script (the smoothie) as the desktop plays it;
  - the whole cola chain's script, which saves a picture; the page loaded
    again in the same browser context shows it in the start menu's gallery
    (the writable folder lives in IndexedDB);
  - without WebGL the page says so in words, and a scripted run exits 3;
  - a resource package that cannot be fetched gives a message and a retry,
    and no game; the retry, once the file is there, starts the game;
  - the time from the page's start to the start menu's first frame.
Every wait is bounded. Exits 0 when all hold."""
import os
import shutil
import struct
import sys
import time
import urllib.parse
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402
import check_page  # noqa: E402

CASES = os.path.join(HERE, "cases")
# The longest chain the game has (eight scenes), played from the start menu.
LONGEST_CHAIN = os.path.join(HERE, "..", "scripts", "cases", "smoothie_chain_whole.txt")


def png_pixels(path):
    """(width, height, rows of RGB tuples) of an 8-bit, non-interlaced PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0 and colour in (2, 6), "unexpected PNG kind"
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i : i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, rows


def drawn_colours(path):
    """How many distinct colours a 16 x 16 grid of samples finds."""
    width, height, rows = png_pixels(path)
    return len({rows[(j * height) // 16][(i * width) // 16] for i in range(16) for j in range(16)})


class Checks:
    def __init__(self, page_folder, out_folder):
        self.page_folder = page_folder
        self.out = out_folder
        self.faults = []
        self.passed = 0

    def expect(self, ok, what):
        if ok:
            self.passed += 1
            print("ok   " + what)
        else:
            self.faults.append(what)
            print("FAIL " + what)

    def script(self, browser, server, name, page=None, path=None, **options):
        """Plays tests/web/cases/NAME.txt (or the script at path); (faults, log lines)."""
        path = path or os.path.join(CASES, name + ".txt")
        query = urllib.parse.urlencode([("script", "cases/" + name + ".txt")] + list(options.items()))
        code, lines, seconds, title = check_page.play(
            browser, server.url + "index.html?" + query, os.path.join(self.out, name), 240, page=page
        )
        faults = check_page.check(path, code, lines, title)
        for f in faults:
            print("  " + f)
        print("     (%s: %.1f s)" % (name, seconds))
        return faults, lines

    def run(self):
        scripts = [os.path.join(CASES, f) for f in sorted(os.listdir(CASES))] + [LONGEST_CHAIN]
        site = check_page.scratch_site(self.page_folder, scripts)
        server = check_page.Server(site)
        try:
            with cdp.Browser() as browser:
                self.start_menu(browser, server)
                self.first_frame(browser, server)
                self.gallery_survives_reload(browser, server)
                self.played_input(browser, server)
                self.bad_addresses(browser, server)
            self.failed_fetch(site)
            self.without_webgl(server)
        finally:
            server.stop()
            shutil.rmtree(site, ignore_errors=True)
        print("web page: %d passed, %d failed" % (self.passed, len(self.faults)))
        return 1 if self.faults else 0

    def start_menu(self, browser, server):
        faults, _ = self.script(browser, server, "start_menu")
        self.expect(not faults, "the start menu's script passes in the page")
        colours = drawn_colours(os.path.join(self.out, "start_menu.png"))
        self.expect(colours >= 20, "the start menu's screenshot is drawn (%d colours sampled)" % colours)

    def first_frame(self, browser, server):
        """The page played as it is, on a phone's and a tall phone's window."""
        for width, height in ((640, 960), (1080, 1920)):
            page = browser.open_page(width, height)
            try:
                page.navigate(server.url + "index.html")
                ms = page.wait_for("window.Module && Module.gameRunning && Module.firstFrameMs", timeout=60)
                self.expect(ms is not None, "the page starts the game at %dx%d" % (width, height))
                if ms is None:
                    continue
                print("     figure: %.0f ms from the page's start to the start menu's first frame" % ms)
                time.sleep(4.5)  # the opening, then the menu
                shot = os.path.join(self.out, "page_%dx%d.png" % (width, height))
                page.screenshot(shot)
                colours = drawn_colours(shot)
                self.expect(colours >= 20, "the played page shows the menu at %dx%d (%d colours)" % (width, height, colours))
            finally:
                page.close()

    def played_input(self, browser, server):
        """A mouse click and a touch are fingers, Escape the back key."""
        page = browser.open_page(640, 960)

        def console():
            lines = []
            for e in browser.events:
                if e.get("sessionId") == page.session and e.get("method") == "Runtime.consoleAPICalled":
                    lines += [str(a.get("value")) for a in e["params"]["args"]]
            return lines

        def settle(marker, count, seconds=5):
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline and console().count(marker) < count:
                page.evaluate("1")  # lets the browser's messages in
                time.sleep(0.1)
            return console().count(marker) >= count

        scene_start = "~~~~~~~~~~~~~~~1"
        try:
            page.navigate(server.url + "index.html")
            page.wait_for("window.Module && Module.gameRunning", timeout=60)
            time.sleep(4.5)  # the opening
            settle(scene_start, 1)
            for kind in ("mousePressed", "mouseReleased"):
                page.send("Input.dispatchMouseEvent",
                          {"type": kind, "x": 148, "y": 290, "button": "left", "clickCount": 1})
            self.expect(settle(scene_start, 2), "a mouse click on the cola button opens the glass choice")
            time.sleep(1)
            for kind in ("touchStart", "touchEnd"):
                points = [{"x": 116, "y": 902}] if kind == "touchStart" else []
                page.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
            self.expect(settle(scene_start, 3), "a touch on the back button goes back to the start menu")
            time.sleep(1)
            for kind in ("rawKeyDown", "keyUp"):
                page.send("Input.dispatchKeyEvent",
                          {"type": kind, "key": "Escape", "code": "Escape", "windowsVirtualKeyCode": 27})
            asked = settle("bridge showExitConfirmDlg", 1)
            shown = page.wait_for("!document.getElementById('leave').hidden", timeout=5)
            self.expect(asked and bool(shown), "Escape is the back key: the start menu asks whether to leave")
            page.evaluate("document.getElementById('leave-stay').click()")
            stays = page.evaluate("document.getElementById('leave').hidden && Module.gameRunning")
            self.expect(bool(stays), "Stay keeps the game")
        finally:
            page.close()

    def bad_addresses(self, browser, server):
        """An address the desktop's command line would refuse exits 2, and a
        script name that is not a plain file of the folder is never fetched."""
        cases = [
            ("script=../index.html", "bad script name ../index.html (a file of this folder)"),
            ("script=http://127.0.0.1:1/x.txt", "bad script name http://127.0.0.1:1/x.txt (a file of this folder)"),
            ("script=cases/missing.txt", "cannot read script cases/missing.txt"),
            ("script=cases/start_menu.txt&size=12x34000", "bad --size 12x34000 (expected WxH, e.g. 1080x1920)"),
            ("script=cases/start_menu.txt&scene=NoSuchScene", None),
        ]
        for query, said in cases:
            page = browser.open_page(640, 960)
            try:
                page.navigate(server.url + "index.html?" + query)
                title = page.wait_for("document.title.startsWith('driver') && document.title", timeout=60)
                log = page.evaluate("document.getElementById('driver-log').textContent") or ""
            finally:
                page.close()
            ok = title == "driver exit 2" and (said is None or said in log.splitlines())
            self.expect(ok, "?%s exits 2 saying why (%r, %r)" % (query, title, log.strip()[:80]))

    def gallery_survives_reload(self, browser, server):
        faults, _ = self.script(browser, server, "smoothie_chain_whole", path=LONGEST_CHAIN)
        self.expect(not faults, "the longest chain, the smoothie, plays in the page as on the desktop")
        page = browser.open_page(640, 960)
        try:
            faults, _ = self.script(browser, server, "cola_whole_chain", page=page)
            self.expect(not faults, "the whole cola chain plays in the page and saves a picture")
            faults, _ = self.script(browser, server, "gallery_after_reload", page=page)
            self.expect(not faults, "after a reload the start menu's gallery shows the saved picture")
        finally:
            page.close()

    def failed_fetch(self, site):
        # A site of its own whose resource package is missing at first.
        broken = check_page.scratch_site(self.page_folder, [])
        os.remove(os.path.join(broken, "littlesips.data"))
        server = check_page.Server(broken)
        try:
            with cdp.Browser() as browser:
                page = browser.open_page(640, 960)
                page.navigate(server.url + "index.html")
                shown = page.wait_for(
                    "!document.getElementById('retry').hidden && document.getElementById('message').textContent",
                    timeout=60,
                )
                self.expect(shown and "could not be loaded" in shown, "a failed fetch says so: %r" % shown)
                time.sleep(1)
                running = page.evaluate("!!(window.Module && Module.gameRunning)")
                self.expect(not running, "no game starts without its resources")
                os.symlink(os.path.abspath(os.path.join(self.page_folder, "littlesips.data")),
                           os.path.join(broken, "littlesips.data"))
                page.evaluate("document.getElementById('retry').click()")
                started = page.wait_for("window.Module && Module.gameRunning", timeout=60)
                self.expect(bool(started), "the retry starts the game once the package is there")
                page.close()
        finally:
            server.stop()
            shutil.rmtree(broken, ignore_errors=True)

    def without_webgl(self, server):
        with cdp.Browser(extra_flags=["--disable-webgl", "--disable-3d-apis"]) as browser:
            page = browser.open_page(640, 960)
            page.navigate(server.url + "index.html")
            text = page.wait_for(
                "document.getElementById('message').textContent.includes('WebGL') && "
                "document.getElementById('message').textContent",
                timeout=30,
            )
            self.expect(bool(text), "without WebGL the page says so: %r" % text)
            page.screenshot(os.path.join(self.out, "no_webgl.png"))
            page.navigate(server.url + "index.html?script=cases/start_menu.txt")
            title = page.wait_for("document.title.startsWith('driver') && document.title", timeout=30)
            self.expect(title == "driver exit 3", "without WebGL a scripted run exits 3 (%r)" % title)
            page.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    os.makedirs(sys.argv[2], exist_ok=True)
    return Checks(sys.argv[1], sys.argv[2]).run()


if __name__ == "__main__":
    sys.exit(main())
