#!/usr/bin/env python3
"""Fails when the folders under src/ include each other in a cycle.

Every quoted include of a file under src/ that names a file under src/ is an edge from the
including file's folder to the included file's folder. A folder is one with a CMakeLists.txt
of its own (a library): a sub-folder without one counts as its parent's, as its files are
built into the parent's library (src/board/ContentAnimation is src/board; src/board/rules,
a library of its own, is a folder apart). A cycle is a group of two or more
folders each of which reaches every other through such edges; each is reported with one
include for every step of one loop through it.

The knots the game still has are listed in a file (--known): one line a knot, its folders
apart by spaces. A knot that is listed passes while it holds no folder the line does not
name; a new knot, or a listed one that has taken in another folder, fails. A listed knot that
is gone or smaller is reported, so that its line can be shortened or removed.

Usage: check_folder_cycles.py [--root DIR] [--known FILE]; exit status 1 and the cycles found.
"""

import argparse
import collections
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def source_files(root):
    for folder, dirs, files in os.walk(os.path.join(root, "src")):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for file in sorted(files):
            if file.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, file), root)


def resolve(root, including, name):
    """The included file under src/ as a path relative to the root, or None."""
    for candidate in (os.path.join(os.path.dirname(including), name), os.path.join("src", name)):
        candidate = os.path.normpath(candidate)
        if candidate.startswith("src" + os.sep) and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def library_folder(root, path):
    """The folder of a file: its nearest folder under src/ with a CMakeLists.txt, else its own."""
    folder = os.path.dirname(path)
    while folder.count(os.sep) > 1 and not os.path.isfile(os.path.join(root, folder, "CMakeLists.txt")):
        folder = os.path.dirname(folder)
    return folder


def include_graph(root):
    """folder -> {folder it includes: the first (file, line, name) that does}."""
    edges = collections.defaultdict(dict)
    for path in source_files(root):
        folder = library_folder(root, path)
        edges.setdefault(folder, {})
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, path, match.group(1))
                if target is None:
                    continue
                other = library_folder(root, target)
                if other != folder:
                    edges[folder].setdefault(other, (path, number, match.group(1)))
    return edges


def knots(edges):
    """The strongly connected groups of two or more folders (Tarjan), each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(start):
        # An iterative depth-first walk: (folder, iterator over its targets).
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            folder, targets = work[-1]
            advanced = False
            for other in targets:
                if other not in index:
                    index[other] = low[other] = counter[0]
                    counter[0] += 1
                    stack.append(other)
                    on_stack.add(other)
                    work.append((other, iter(sorted(edges.get(other, {})))))
                    advanced = True
                    break
                if other in on_stack:
                    low[folder] = min(low[folder], index[other])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[folder])
            if low[folder] == index[folder]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == folder:
                        break
                if len(group) > 1:
                    found.append(sorted(group))

    for folder in sorted(edges):
        if folder not in index:
            visit(folder)
    return sorted(found)


def loop_through(edges, group):
    """One loop from the group's first folder back to it, inside the group (breadth first)."""
    members = set(group)
    start = group[0]
    came_from = {start: None}
    queue = collections.deque([start])
    while queue:
        folder = queue.popleft()
        for other in sorted(edges.get(folder, {})):
            if other not in members:
                continue
            if other == start:
                path = [folder]
                while came_from[path[-1]] is not None:
                    path.append(came_from[path[-1]])
                path.reverse()
                return path + [start]
            if other not in came_from:
                came_from[other] = folder
                queue.append(other)
    return [start]


def read_known(path):
    known = []
    if not path:
        return known
    with open(path, encoding="utf-8") as listed:
        for line in listed:
            line = line.split("#", 1)[0].split()
            if line:
                known.append(set(line))
    return known


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--root", default=default_root, help="the repository (default: this one)")
    parser.add_argument("--known", help="the knots still standing, one a line")
    args = parser.parse_args()
    edges = include_graph(args.root)
    known = read_known(args.known)
    failed = []
    for group in knots(edges):
        if any(set(group) <= listed for listed in known):
            continue
        failed.append(group)
        print(f"a cycle between {len(group)} folders: {' '.join(group)}")
        loop = loop_through(edges, group)
        for here, there in zip(loop, loop[1:]):
            path, number, name = edges[here][there]
            print(f'  {here} -> {there}: {path}:{number}: #include "{name}"')
    found = [set(group) for group in knots(edges)]
    for listed in known:
        if not any(listed == group for group in found):
            smaller = [group for group in found if group < listed]
            now = " ".join(sorted(smaller[0])) if smaller else "none"
            print(f"note: the listed knot {' '.join(sorted(listed))} is now: {now}")
    if failed:
        print(f"{len(failed)} cycle(s) between the folders of src/ (a folder includes only folders "
              "that do not include it back)")
        return 1
    print(f"No new cycle between the {len(edges)} folders of src/"
          + (f" ({len(known)} knot(s) listed still to untie)." if known else "."))
    return 0


if __name__ == "__main__":
    sys.exit(main())
