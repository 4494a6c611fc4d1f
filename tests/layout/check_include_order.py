#!/usr/bin/env python3
"""Holds the library's folder order: every quoted include of src/ and platform/ must name a file
that exists, and no include may run up the order below (a folder reaches only itself and the
folders beneath it).

    check_include_order.py ROOT [--generated DIR ...]

ROOT is the repository (or a tree laid out like it); a --generated folder holds headers made at
build time (the JNI header of the renderer's native methods). Prints each fault and exits 1 when
there is one.
"""
import argparse
import os
import re
import sys

# Top to bottom. A folder's files may include files of their own folder and of any folder further
# down the list; the games' folders are one level, and none of them reaches another game.
ORDER = [
    ["src/entry"],
    ["src/app"],
    ["src/games"],
    ["src/games/*"],
    ["src/screens"],
    ["src/host"],
    ["platform/engine"],
    ["platform/scene"],
    ["platform/render", "platform/audio"],
    ["platform/resources", "platform/jni"],
    ["platform/base"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def unit_of(path):
    """The folder of the order that `path` (relative to ROOT) belongs to, with its level."""
    folder = os.path.dirname(path)
    best = None
    for level, units in enumerate(ORDER):
        for unit in units:
            if unit.endswith("/*"):
                parent = unit[:-2]
                if folder.startswith(parent + "/"):
                    name = parent + "/" + folder[len(parent) + 1 :].split("/")[0]
                    candidate = (len(parent) + 1, name, level)
                else:
                    continue
            elif folder == unit or folder.startswith(unit + "/"):
                candidate = (len(unit), unit, level)
            else:
                continue
            if best is None or candidate[0] > best[0]:
                best = candidate
    return None if best is None else (best[1], best[2])


def resolve(root, including, name, generated):
    """The file an include names, relative to ROOT, or None; headers made at build time resolve
    to the empty string."""
    for base in (os.path.join(root, "src"), root, os.path.dirname(os.path.join(root, including))):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, root)
    for folder in generated:
        if os.path.isfile(os.path.join(folder, name)):
            return ""
    return None


def faults(root, generated):
    found = []
    for top in ("src", "platform"):
        for folder, folders, files in os.walk(os.path.join(root, top)):
            folders.sort()
            for file in sorted(files):
                if not file.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, file), root)
                own = unit_of(path)
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = resolve(root, path, match.group(1), generated)
                        if target is None:
                            found.append(f"{path}:{number}: \"{match.group(1)}\" names no file")
                            continue
                        if target == "" or own is None:
                            continue
                        theirs = unit_of(target)
                        if theirs is None or theirs[0] == own[0]:
                            continue
                        if theirs[1] <= own[1]:
                            found.append(
                                f"{path}:{number}: {own[0]} includes {target}, which is in "
                                f"{theirs[0]}, at or above it in the folder order"
                            )
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root")
    parser.add_argument("--generated", action="append", default=[])
    args = parser.parse_args()
    found = faults(args.root, args.generated)
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} include(s) break the folder order", file=sys.stderr)
        return 1
    print("every include resolves and runs down the folder order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
