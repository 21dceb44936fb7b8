#!/usr/bin/env python3
"""make_packages.py RESOURCES ASSIGNMENT FOLDER: splits the resource folder
into the page's packages. ASSIGNMENT (app/web/packages.txt) has lines

    file PACKAGE NAME        NAME (relative to RESOURCES) goes in PACKAGE;
                             a name may be in several packages
    scene SCENE PACKAGE...   what SCENE needs besides core

and `#` comments. Every file no `file` line names goes in core, so a new
picture always works. Writes FOLDER/packages/NAME-HASH8.pack (the package's
files one after another; HASH8 from its SHA-256, so no cache ever mixes two
builds' packages) and FOLDER/packages.json with each package's address,
size and files ([name, offset, length]) and each scene's packages. The home
screen's icons (RESOURCES/web) and dot files stay out. An unknown package,
a `file` line naming no file, or a malformed line stops the build."""
import hashlib
import json
import os
import sys

PACKAGES = ("core", "cola", "coffee", "icepop", "smoothie", "juice", "icecream", "finish")


class AssignmentError(Exception):
    pass


def resource_files(root):
    names = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root)
        dirnames[:] = sorted(d for d in dirnames if not d.startswith(".") and not (rel_dir == "." and d == "web"))
        for name in filenames:
            if name.startswith("."):
                continue
            names.append(os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"))
    return sorted(names)


def read_assignment(path, existing):
    """{package: set(names)} for the named files, and {scene: [packages]}."""
    named = {p: set() for p in PACKAGES}
    scenes = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            where = "%s:%d" % (path, number)

            def known(package):
                if package not in named:
                    raise AssignmentError("%s: unknown package %r (one of %s)" % (where, package, ", ".join(PACKAGES)))
                return package

            if words[0] == "file" and len(words) == 3:
                package, name = known(words[1]), words[2]
                if name not in existing:
                    raise AssignmentError("%s: no resource file %r" % (where, name))
                named[package].add(name)
            elif words[0] == "scene" and len(words) >= 2:
                needs = [known(p) for p in words[2:]]
                # Core is always here before the start.
                scenes.setdefault(words[1], [])
                for p in needs:
                    if p != "core" and p not in scenes[words[1]]:
                        scenes[words[1]].append(p)
            else:
                raise AssignmentError("%s: expected `file PACKAGE NAME` or `scene SCENE PACKAGE...`, got %r" % (where, raw.strip()))
    return named, scenes


def write_atomically(path, data):
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def make(resources, assignment, folder):
    existing = resource_files(resources)
    named, scenes = read_assignment(assignment, set(existing))
    anywhere = set().union(*named.values())
    named["core"].update(n for n in existing if n not in anywhere)
    out_dir = os.path.join(folder, "packages")
    os.makedirs(out_dir, exist_ok=True)
    listing = {}
    for package in PACKAGES:
        if not named[package]:
            continue
        files = []
        body = bytearray()
        for name in sorted(named[package]):
            with open(os.path.join(resources, name), "rb") as f:
                data = f.read()
            files.append([name, len(body), len(data)])
            body += data
        url = "packages/%s-%s.pack" % (package, hashlib.sha256(body).hexdigest()[:8])
        write_atomically(os.path.join(folder, url), bytes(body))
        listing[package] = {"url": url, "bytes": len(body), "files": files}
    # A package with no files is always here.
    scenes = {s: [p for p in needs if p in listing] for s, needs in scenes.items()}
    # What an older build left would otherwise be listed as part of this one.
    kept = {os.path.basename(p["url"]) for p in listing.values()}
    for name in os.listdir(out_dir):
        if name not in kept:
            os.remove(os.path.join(out_dir, name))
    stale = os.path.join(folder, "littlesips.data")  # the one package earlier builds preloaded
    if os.path.exists(stale):
        os.remove(stale)
    text = json.dumps({"packages": listing, "scenes": dict(sorted(scenes.items()))}, separators=(",", ":"), sort_keys=True)
    write_atomically(os.path.join(folder, "packages.json"), (text + "\n").encode())
    return listing


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        make(*sys.argv[1:])
    except (AssignmentError, OSError) as e:
        print("make_packages.py: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
