#!/usr/bin/env python3
"""Fails when the code places an event or a game hook in a way HACKING.md does not describe.

An event stands on the object that raises it, as a public member; a static event is a static
function returning the process-wide event (`static Marvolt::Event<...>& Name();`). So src/
holds no static data member of an event type (`static inline Marvolt::Event<...> Name;`) and
no static function slot that start-up fills (`static inline std::function<...> Name;`): what
a lower layer asks of the game is the one interface foundation/GameAnswers.

Usage: check_events.py [--root DIR]; exit status 1 and one line per misplaced member.
"""

import argparse
import os
import re
import sys

SCANNED = ("src",)
ENDINGS = (".h", ".hpp", ".cpp")

# A static data member (or a namespace-scope static) of an event or function type: a name
# after the type, then `;`, `=` or `{`, and no `(` (a static function returning the event).
# Inside a function body of a .cpp (an accessor's own event) it is no member and passes.
STATIC_EVENT = re.compile(r"^\s*static\s+(?:inline\s+)?(?:const\s+)?(?:Marvolt::)?Event<[^;()]*>\s+\w+\s*[;={]")
STATIC_SLOT = re.compile(r"^\s*static\s+(?:inline\s+)?(?:const\s+)?std::function<[^;]*>\s+\w+\s*[;={]")


def misplaced(root):
    found = []
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(ENDINGS):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as file:
                    depth = 0  # brace depth: a function's own statics are not members
                    for number, line in enumerate(file, 1):
                        code = line.split("//", 1)[0]
                        member = rel.endswith((".h", ".hpp")) or depth == 0
                        if member and STATIC_EVENT.match(code):
                            found.append(f"{rel}:{number}: a static event member: make it a static "
                                         "function returning the event (see HACKING.md, Events)")
                        elif member and STATIC_SLOT.match(code):
                            found.append(f"{rel}:{number}: a static function slot: ask the game through "
                                         "foundation/GameAnswers or raise an event")
                        depth += code.count("{") - code.count("}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    found = misplaced(args.root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
