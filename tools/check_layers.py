#!/usr/bin/env python3
"""Fails when a C++ file includes a header of a layer above its own.

The layers and their folders are in cmake/layers.txt. A file may include the headers of its
own layer and of every layer beneath it. tests/<path> and bench/<path> belong to the layer of
src/<path>: a test may include what the code it tests may include. An entry with a `*` is a
pattern of file names (`tests/**/*Screenshot.cpp`: `**/` any folders, `*` any part of a name):
the files it matches are of its layer, whatever their folder. Every quoted include is
checked; one that names no file of the tree and no folder of a layer (a header made at build
time is placed by its folder under src/) is reported too.

Usage: check_layers.py [--root DIR]; exit status 1 and one line per upward include.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
SCANNED = ("src", "tests", "app", "bench")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LAYER_LINE = re.compile(r"^([a-z]+) *:([a-z ]*):(.*)$")


class Layers:
    def __init__(self, table_path):
        self.order = []  # lowest first
        self.stands_on = {}
        self.folders = {}  # folder -> layer
        self.patterns = {}  # pattern of file names -> (its regular expression, layer)
        with open(table_path, encoding="utf-8") as table:
            for number, line in enumerate(table, 1):
                if not re.match(r"^[a-z]", line):
                    continue
                match = LAYER_LINE.match(line.rstrip("\n"))
                if not match:
                    raise SystemExit(f"{table_path}:{number}: not a layer line: {line.strip()}")
                name, on, folders = match.group(1), match.group(2).split(), match.group(3).split()
                for below in on:
                    if below not in self.stands_on:
                        raise SystemExit(f"{table_path}:{number}: {name} stands on {below}, "
                                         "which is not listed above it")
                self.order.append(name)
                self.stands_on[name] = on
                for folder in folders:
                    if "*" in folder:
                        self.patterns[folder] = (pattern_expression(folder), name)
                    else:
                        self.folders[folder.rstrip("/")] = name
        self.beneath = {name: self._beneath(name) for name in self.order}

    def _beneath(self, name):
        found, todo = set(), list(self.stands_on[name])
        while todo:
            layer = todo.pop()
            if layer not in found:
                found.add(layer)
                todo.extend(self.stands_on[layer])
        return found

    def may_include(self, layer, other):
        return other == layer or other in self.beneath[layer]

    def of_folder_path(self, path):
        """The layer of a path by the longest listed folder that holds it, or None."""
        best = None
        for folder, layer in self.folders.items():
            if path == folder or path.startswith(folder + "/"):
                if best is None or len(folder) > len(best[0]):
                    best = (folder, layer)
        return best[1] if best else None

    def of(self, path):
        """The layer of a file of the tree (a path relative to the root), or None."""
        for expression, layer in self.patterns.values():
            if expression.fullmatch(path):
                return layer
        layer = self.of_folder_path(path)
        if layer is not None:
            return layer
        top, _, rest = path.partition("/")
        if top in ("tests", "bench") and rest:
            return self.of_folder_path("src/" + rest)
        return None


def pattern_expression(pattern):
    """The regular expression of a table's pattern: `**/` any folders, `*` any part of a name."""
    parts = re.split(r"(\*\*/|\*)", pattern)
    table = {"**/": "(?:[^/]+/)*", "*": "[^/]*"}
    return re.compile("".join(table.get(part, re.escape(part)) for part in parts))


def resolve(root, including, name):
    """The included file as a path relative to the root, or a guess by its folder."""
    candidates = [os.path.join(os.path.dirname(including), name), os.path.join("src", name),
                  os.path.join("tests", name)]
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate, True
    # A header made at build time (build/generated/localization/Keys.h) by its folder.
    return os.path.normpath(os.path.join("src", name)), False


def source_files(root):
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for file in sorted(files):
                if file.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, file), root)


def check(root, layers):
    problems = [f"cmake/layers.txt: {folder} ({layer}) is not in the tree"
                for folder, layer in layers.folders.items() if not os.path.exists(os.path.join(root, folder))]
    files = list(source_files(root))
    problems += [f"cmake/layers.txt: {pattern} ({layer}) matches no file of the tree"
                 for pattern, (expression, layer) in layers.patterns.items()
                 if not any(expression.fullmatch(path) for path in files)]
    for path in files:
        layer = layers.of(path)
        if layer is None:
            problems.append(f"{path}: in no layer: list its folder in cmake/layers.txt")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                target, exists = resolve(root, path, name)
                other = layers.of(target)
                if other is None:
                    what = "names a header in no layer" if exists else "names no header of the tree"
                    problems.append(f'{path}:{number}: #include "{name}" {what}')
                elif not layers.may_include(layer, other):
                    problems.append(f'{path}:{number}: #include "{name}": layer {layer} includes '
                                    f"a header of layer {other} above it")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--root", default=default_root, help="the repository (default: this one)")
    args = parser.parse_args()
    layers = Layers(os.path.join(args.root, "cmake", "layers.txt"))
    problems = check(args.root, layers)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers of cmake/layers.txt "
              "(a file includes only its own layer and those beneath it)")
        return 1
    print(f"Every include of {', '.join(SCANNED)} stays in its layer or goes to one beneath it "
          f"({len(layers.order)} layers).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
