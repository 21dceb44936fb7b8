#!/usr/bin/env python3
"""Which resource files the browser page fetches in which package.

The page fetches `core` before the start menu, each drink's package when
its button is tapped, and `finish` (decoration, display and studio files
shared by several drinks) ahead in idle time. What a scene needs is learnt
from resource use logs: driver scripts played with LS_FILE_LOG, one log a
run, each line "SCENE<tab>NAME" ("-" for a name resolved on a worker, which
counts for the scene before it).

  assign.py make  --uses DIR --resources DIR --chains Chains.cpp --scenes "A B ..." > app/web/packages.txt
  assign.py check --uses DIR --resources DIR --packages app/web/packages.txt

`make` writes the assignment: a file the start menu or the launch uses, or
every drink's making scenes, is in core; a file a drink's making scenes use is in that drink's package
(in each such drink's, if several share it); a file only the decoration,
display or studio scenes use is in finish, and so is one they use for a
drink whose making scenes do not. A file no log names goes where the files
of its series (the same name with other numbers, or its thumbnail or full
picture) went, else to core, which every scene has.

`check` replays the logs against a written assignment and lists each file a
scene used that none of the packages it waits for holds, and each scene
with no line: either would be a missing picture on a phone.
"""

import argparse
import collections
import os
import re
import sys

DRINKS = {
    "cola": "cola",
    "coffee": "coffee",
    "ice pop": "icepop",
    "smoothie": "smoothie",
    "fruit juice": "juice",
    "ice cream": "icecream",
}
PACKAGES = ["core"] + list(DRINKS.values()) + ["finish"]
START = "StartScene"
# Scenes that need core only: the start menu, and the one shown while a
# package is coming.
CORE_SCENES = (START, "PackageWaitScene")


def read_chains(path):
    """{scene: (drink package, stage)} from the chain table; stage is
    "making" before a chain's decoration scene, "finish" from it on. A scene
    in several chains (the shared display) has drink None."""
    text = open(path, encoding="utf-8").read()
    table = {}
    for drink, body in re.findall(r'\{"([a-z ]+)",\s*\{([^}]*)\}', text):
        if drink not in DRINKS:
            sys.exit(f"assign.py: unknown drink {drink!r} in {path}")
        stage = "making"
        for scene in re.findall(r'"(\w+)"', body):
            if "Ornament" in scene:
                stage = "finish"
            if scene in table:
                table[scene] = (None, "finish")
            else:
                table[scene] = (DRINKS[drink], stage)
    if not table:
        sys.exit(f"assign.py: no chains found in {path}")
    return table


def resource_files(root):
    files = set()
    for folder, _, names in os.walk(root):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), root)
            if not rel.startswith("web/") and not name.startswith("."):
                files.add(rel)
    return files


def read_uses(folder):
    """[(scene, name, drink in play)] over every log; the drink in play is the
    drink of the last scene in the run that belongs to one drink."""
    logs = sorted(f for f in os.listdir(folder) if f.endswith(".log")) if os.path.isdir(folder) else []
    runs = []
    for log in logs:
        scene = ""
        lines = []
        for line in open(os.path.join(folder, log), encoding="utf-8", errors="replace"):
            label, _, name = line.rstrip("\n").partition("\t")
            if not name:
                continue
            if label != "-":
                scene = label
            lines.append((scene, os.path.normpath(name)))
        runs.append(lines)
    return runs


def classify(runs, chains):
    """{name: set of (stage, drink)}: stage "core", "making" or "finish"."""
    uses = collections.defaultdict(set)
    for lines in runs:
        drink = None
        for scene, name in lines:
            if scene == "" or scene in CORE_SCENES:
                uses[name].add(("core", None))
                continue
            own, stage = chains.get(scene, (None, "finish"))
            if own:
                drink = own
            uses[name].add((stage, own or drink))
    return uses


def series_keys(name):
    """From the closest kin to the loosest: the same name with other numbers,
    its thumbnail or full picture, then every file of the same machine or
    family (the first word of the name)."""
    base = re.sub(r"\d+", "#", name)
    keys = [base]
    for a, b in (("zl_", "sl_"), ("sl_", "zl_")):
        if a in base:
            keys.append(base.replace(a, b, 1))
    if "_" in name:
        keys.append(name.split("_", 1)[0] + "_*")
    return keys


def make(args):
    chains = read_chains(args.chains)
    files = resource_files(args.resources)
    uses = classify(read_uses(args.uses), chains)
    if not uses:
        sys.exit(f"assign.py: no resource use logs in {args.uses}")
    where = {}
    for name, seen in uses.items():
        if name not in files:
            continue
        if any(stage == "core" for stage, _ in seen):
            where[name] = {"core"}
            continue
        making = {d for stage, d in seen if stage == "making"}
        finishing = {d for stage, d in seen if stage == "finish"}
        # A run that opened a shared scene directly played no drink: its
        # uses count only for a file nothing else used.
        if finishing != {None}:
            finishing.discard(None)
        where[name] = set(making) | ({"finish"} if finishing - making else set())
        # Whatever drink is tapped needs it: it comes before the first frame.
        if making >= set(DRINKS.values()):
            where[name] = {"core"}
    series = collections.defaultdict(set)
    for name, packages in where.items():
        for key in series_keys(name):
            series[key] |= packages
    for name in sorted(files - set(where)):
        for key in series_keys(name):
            if series.get(key):
                # Kin in core: core, which every scene has.
                where[name] = {"core"} if "core" in series[key] else set(series[key])
                break

    # The scenes the game opens, and any other a log names (a fixture's host).
    scenes = set(args.scenes.split()) | {scene for lines in read_uses(args.uses) for scene, _ in lines if scene}
    out = [
        "# Which resource files the browser page fetches in which package, and what",
        "# each scene waits for besides core. Written by tools/packages/assign.py",
        "# (scripts/packages) from the driver scripts' resource use logs; a file with",
        "# no line is in core.",
    ]
    for scene in sorted(scenes):
        if scene in CORE_SCENES:
            continue
        drink, stage = chains.get(scene, (None, "finish"))
        needs = [p for p in (drink, "finish" if stage == "finish" else None) if p]
        out.append(f"scene {scene} {' '.join(needs)}")
    for name in sorted(where):
        for package in sorted(where[name], key=PACKAGES.index):
            if package != "core":
                out.append(f"file {package} {name}")
    print("\n".join(out))
    sizes = collections.Counter()
    for name, packages in where.items():
        for p in packages:
            sizes[p] += os.path.getsize(os.path.join(args.resources, name))
    unseen = files - set(where)
    sizes["core"] += sum(os.path.getsize(os.path.join(args.resources, n)) for n in unseen)
    for p in PACKAGES:
        print(f"{p}: {sizes[p] / 1e6:.2f} MB", file=sys.stderr)
    print(f"{len(unseen)} files in no log and no series go to core", file=sys.stderr)


def read_packages(path):
    scenes, files = {}, collections.defaultdict(set)
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        kind, rest = words[0], words[1:]
        if kind == "scene" and rest:
            scenes[rest[0]] = set(rest[1:])
        elif kind == "file" and len(rest) == 2:
            files[rest[1]].add(rest[0])
        else:
            sys.exit(f"{path}:{n}: expected `scene NAME PACKAGE...` or `file PACKAGE NAME`")
        for p in rest[1:] if kind == "scene" else rest[:1]:
            if p not in PACKAGES:
                sys.exit(f"{path}:{n}: unknown package {p}")
    return scenes, files


def check(args):
    scenes, files = read_packages(args.packages)
    present = resource_files(args.resources)
    problems = [f"{name}: listed in {', '.join(sorted(p))} but not a resource" for name, p in files.items()
                if name not in present]
    runs = read_uses(args.uses)
    if not runs:
        print(f"assign.py: no resource use logs in {args.uses}: nothing to check")
        return 0
    drinks = set(DRINKS.values())
    for lines in runs:
        have = set()
        for scene, name in lines:
            inside = files.get(name, {"core"})
            if scene == "" or scene in CORE_SCENES:
                if name in present and "core" not in inside:
                    problems.append(f"{scene or 'the launch'} uses {name}, which is in {', '.join(sorted(inside))} only")
                continue
            if scene not in scenes:
                problems.append(f"scene {scene} has no line")
                scenes[scene] = set()
                continue
            needs = scenes[scene]
            # A scene's drink package stays for the rest of the chain.
            if needs & drinks:
                have = needs & drinks
            # A run that opened a shared scene directly has no drink in play:
            # any drink's package may hold what it shows.
            allowed = {"core"} | needs | ((have or drinks) if "finish" in needs else set())
            if name in present and not inside & allowed:
                problems.append(f"{scene} uses {name}, which is in {', '.join(sorted(inside))} only")
    for p in sorted(set(problems)):
        print(p)
    print(f"{len(runs)} logs checked, {len(set(problems))} problems")
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("mode", choices=["make", "check"])
    parser.add_argument("--uses", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--chains")
    parser.add_argument("--scenes", default="")
    parser.add_argument("--packages")
    args = parser.parse_args()
    if args.mode == "make":
        if not args.chains:
            parser.error("make needs --chains")
        make(args)
        return 0
    if not args.packages:
        parser.error("check needs --packages")
    return check(args)


if __name__ == "__main__":
    sys.exit(main())
