#!/usr/bin/env python3
"""pour_figures.py PAGE_FOLDER GAME [SIZE]: the pouring scene's `stats` over
one pour, in the page (headless Chromium on 127.0.0.1) and in the desktop
program headless, one after the other in one run, printed side by side.
The desktop runs with one rendering thread, as the benchmarks do."""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402
import check_page  # noqa: E402

SCRIPT = os.path.join(HERE, "figures", "pour_stats.txt")


def pour_line(lines):
    stats = [line for line in lines if line.startswith("stats ")]
    return stats[-1] if stats else "(no stats line)"


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    page_folder, game = sys.argv[1], sys.argv[2]
    size = sys.argv[3] if len(sys.argv) > 3 else "1080x1920"
    launch = ["--scene", "CA_BeverageSelectScene", "--size", size]

    env = dict(os.environ, LP_NUM_THREADS="0", MESA_GLES_VERSION_OVERRIDE="2.0", SDL_AUDIODRIVER="dummy")
    desktop = subprocess.run([game, "--headless", *launch, "--script", SCRIPT], env=env, capture_output=True,
                             text=True, timeout=300)

    site = check_page.scratch_site(page_folder, [SCRIPT])
    server = check_page.Server(site)
    out = os.path.join(site, "pour")
    try:
        with cdp.Browser() as browser:
            query = "script=cases/pour_stats.txt&scene=CA_BeverageSelectScene&size=" + size
            code, lines, _, title = check_page.play(browser, server.url + "index.html?" + query, out, 240)
    finally:
        server.stop()
        shutil.rmtree(site, ignore_errors=True)

    print("desktop %s (exit %d)" % (pour_line(desktop.stdout.splitlines()), desktop.returncode))
    print("page    %s (%s)" % (pour_line(lines), title))
    return 0 if desktop.returncode == 0 and code == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
