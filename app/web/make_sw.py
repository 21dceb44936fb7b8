#!/usr/bin/env python3
"""make_sw.py FOLDER BODY: writes FOLDER/sw.js, the page's service worker:
the build's file list with each file's SHA-256 and the build's id (a hash of
the list), then BODY (app/web/sw.js). Any change to a file of the page gives
a new sw.js, which is how the browser learns of a new build."""
import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder, body = sys.argv[1], sys.argv[2]
    files = {}
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
        for name in sorted(filenames):
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, folder).replace(os.sep, "/")
            if name.startswith(".") or rel == "sw.js":
                continue
            with open(path, "rb") as f:
                files[rel] = hashlib.sha256(f.read()).hexdigest()
    listing = json.dumps(files, sort_keys=True, indent=1)
    build = hashlib.sha256(listing.encode()).hexdigest()[:16]
    with open(body) as f:
        text = f.read()
    out = os.path.join(folder, "sw.js")
    with open(out + ".tmp", "w") as f:
        f.write("// Made by app/web/make_sw.py.\n")
        f.write("const BUILD = %s;\n" % json.dumps(build))
        f.write("const FILES = %s;\n\n" % listing)
        f.write(text)
    os.replace(out + ".tmp", out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
