#!/usr/bin/env python3
"""Checks that every source of a module includes only headers of itself or
of the modules it depends on (directly or through them).

layers.txt, written by the build, has one line a module:
  module NAME|DIR DIR...|EXCLUDED DIR...|DEP DEP...
A header belongs to the module whose folder holds it most closely. Headers
of folders that belong to no module (system headers, tests) are not checked.
Prints one line per wrong-way include and exits 1 when there is any."""
import os
import re
import sys

root, layers = sys.argv[1], sys.argv[2]
modules = {}
for line in open(layers):
    line = line.strip()
    if not line.startswith("module "):
        continue
    name, dirs, excluded, deps = line[len("module "):].split("|")
    modules[name] = (dirs.split(), excluded.split(), deps.split())

# Folder -> module, the longest folder first; an excluded folder belongs to
# whichever module names it.
owners = []
for name, (dirs, _, _) in modules.items():
    for d in dirs:
        owners.append((d.rstrip("/") + "/", name))
owners.sort(key=lambda o: -len(o[0]))


def owner(path):
    for prefix, name in owners:
        if path.startswith(prefix):
            return name
    return None


def reachable(name, seen=None):
    seen = set() if seen is None else seen
    if name in seen:
        return seen
    seen.add(name)
    for dep in modules.get(name, ((), (), ()))[2]:
        if dep in ("engine", "game"):  # the engine or the game as a whole
            for m in modules:
                if m.startswith(dep + "_") and m != "game_fixtures":
                    reachable(m, seen)
        else:
            reachable(dep, seen)
    return seen


include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
faults = []
for name, (dirs, excluded, _) in sorted(modules.items()):
    allowed = reachable(name)
    for d in dirs:
        for base, _, files in os.walk(os.path.join(root, d)):
            rel_base = os.path.relpath(base, root)
            for f in files:
                if not f.endswith((".cpp", ".h", ".c")):
                    continue
                rel = os.path.join(rel_base, f)
                if owner(rel) != name:
                    continue  # a folder of its own module inside this one
                for n, text in enumerate(open(os.path.join(base, f), errors="replace"), 1):
                    m = include.match(text)
                    if not m:
                        continue
                    target = owner(m.group(1))
                    if target and target not in allowed:
                        faults.append(f"{rel}:{n}: {name} includes {m.group(1)} of {target}, which it does not depend on")
for fault in faults:
    print(fault)
print(f"{len(modules)} modules checked, {len(faults)} wrong-way includes")
sys.exit(1 if faults else 0)
