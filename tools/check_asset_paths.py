#!/usr/bin/env python3
"""Fails when the code names an asset that is not shipped under assets/.

Scans src/ and app/ for the places that load an asset by a fixed name, written as a string
literal or as a constant holding one (`AssetName`, `Settings::fileAssetPath`):

- `Resources::LoadJson/LoadText/LoadBytes/Exists/FindFile(name)` and `Font::LoadAsset(name)`:
  a file assets/<name> with one of the extensions the resources know;
- `Resources::List(folder)`: a folder assets/<folder>;
- `skeletonDataAsset = name`: assets/Animations/Skeletons/<name>.json; an animation's
  `clip = name`: assets/Animations/Clips/<name>.json;
- a sprite renderer's `sprite = name`, `Sprites::Get(name)`, and a call of a helper whose
  parameter named `sprite` it hands on (`Sprite(go, "tile_1", layer, order)`): a picture
  assets/Sprites/<name>.png, an entry of assets/Sprites/sprites.json, or a sprite the code
  defines itself (`Sprites::Define({"name", ...})`).

A name built at run time ("Sounds/" + name) is the caller's to check and is not read here.
The few assets the code reads only when present are listed in OPTIONAL, each with why.

Usage: check_asset_paths.py [--root DIR] [--list]; exit status 1 and one line per missing
asset. --list prints every name found and where it resolved.
"""

import argparse
import json
import os
import re
import sys

SCANNED = ("src", "app")
SUFFIXES = (".h", ".cpp")
# The extensions engine::Resources tries, in its order.
EXTENSIONS = ("", ".json", ".csv", ".txt", ".bytes", ".png", ".wav", ".ogg")

# What names an asset, and what kind of asset the name is.
FILE, FOLDER, SKELETON, CLIP, SPRITE = "file", "folder", "skeleton", "clip", "sprite"
USES = [
    (re.compile(r"\bResources::(?:LoadJson|LoadText|LoadBytes|Exists|FindFile)\s*\("), FILE),
    (re.compile(r"\bFont::LoadAsset\s*\("), FILE),
    (re.compile(r"\bResources::List\s*\("), FOLDER),
    (re.compile(r"\bskeletonDataAsset\s*=(?!=)"), SKELETON),
    (re.compile(r"(?:->|\.)clip\s*=(?!=)"), CLIP),
    (re.compile(r"(?:->|\.)sprite\s*=(?!=)"), SPRITE),
    (re.compile(r"\bSprites::Get\s*\("), SPRITE),
]
# Assets the game reads when they are there and does well without.
OPTIONAL = {
    "Sprites/sprites": "a table of sprites drawn by code (shapes and colours); pictures ship as PNGs",
}
LITERAL = re.compile(r'\s*"((?:[^"\\]|\\.)*)"')
NAME = re.compile(r"\s*((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*)")
DEFINED_SPRITE = re.compile(r'\bSprites::Define\s*\(\s*\{\s*(?:"((?:[^"\\]|\\.)*)"|((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*))')


# A function definition whose parameter list names a sprite parameter.
SPRITE_HELPER = re.compile(r"\b([A-Z]\w*)\s*\(([^()]*\bconst\s+(?:char\s*\*|std::string\s*&)\s*sprite\b[^()]*)\)\s*\{")


def arguments(text, start):
    """The top-level arguments of the call whose opening parenthesis is at start."""
    depth, current, args, i, quoted = 0, "", [], start, False
    while i < len(text):
        c = text[i]
        if quoted:
            current += c
            if c == "\\":
                current += text[i + 1]
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
            current += c
        elif c in "([{":
            depth += 1
            if depth > 1:
                current += c
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(current.strip())
                return args
            current += c
        elif c == "," and depth == 1:
            args.append(current.strip())
            current = ""
        else:
            current += c
        i += 1
    return args


def constant_definitions(text, name):
    return re.findall(r"\b" + re.escape(name) + r'\s*=\s*"((?:[^"\\]|\\.)*)"\s*;', text)


class Code:
    def __init__(self, root):
        self.root = root
        self.files = {}
        for top in SCANNED:
            for folder, _, names in os.walk(os.path.join(root, top)):
                for name in sorted(names):
                    if name.endswith(SUFFIXES):
                        path = os.path.join(folder, name)
                        with open(path, encoding="utf-8", errors="replace") as file:
                            self.files[os.path.relpath(path, root)] = file.read()

    def constant(self, where, qualified):
        """The text of a constant named at a use, or None when it is not one fixed text."""
        parts = qualified.split("::")
        name, owner = parts[-1], parts[-2] if len(parts) > 1 else None
        if owner:
            declares = re.compile(r"\b(?:class|struct|namespace)\s+" + re.escape(owner) + r"\b")
            candidates = [path for path, text in self.files.items() if declares.search(text)]
        else:
            stem = os.path.splitext(where)[0]
            candidates = [where] + [stem + suffix for suffix in SUFFIXES if stem + suffix != where]
        values = set()
        for path in candidates:
            values.update(constant_definitions(self.files.get(path, ""), name))
        return values.pop() if len(values) == 1 else None

    def uses(self):
        """(file, line, kind, name) for every asset named by a fixed text."""
        for path, text in self.files.items():
            for pattern, kind in USES:
                for match in pattern.finditer(text):
                    rest = text[match.end():]
                    line = text.count("\n", 0, match.start()) + 1
                    literal = LITERAL.match(rest)
                    if literal:
                        after = rest[literal.end():].lstrip()
                        if after[:1] in (")", ";", ","):
                            yield path, line, kind, literal.group(1)
                        continue
                    named = NAME.match(rest)
                    if named and rest[named.end():].lstrip()[:1] in (")", ";", ","):
                        value = self.constant(path, named.group(1))
                        if value is not None:
                            yield path, line, kind, value

    def helper_uses(self):
        """(file, line, name) for every sprite handed to a helper that takes one."""
        for path, text in self.files.items():
            for helper in SPRITE_HELPER.finditer(text):
                params = [p.strip() for p in helper.group(2).split(",")]
                index = next(i for i, p in enumerate(params) if re.search(r"\bsprite$", p))
                call = re.compile(r"\b" + re.escape(helper.group(1)) + r"\s*\(")
                for use in call.finditer(text):
                    if use.start() == helper.start():
                        continue
                    args = arguments(text, use.end() - 1)
                    if index < len(args):
                        literal = re.fullmatch(r'"((?:[^"\\]|\\.)*)"', args[index])
                        if literal:
                            yield path, text.count("\n", 0, use.start()) + 1, SPRITE, literal.group(1)

    def defined_sprites(self):
        names = set()
        for path, text in self.files.items():
            for literal, constant in DEFINED_SPRITE.findall(text):
                value = literal if not constant else self.constant(path, constant)
                if value:
                    names.add(value)
        return names


def sprite_table(assets):
    try:
        with open(os.path.join(assets, "Sprites", "sprites.json"), encoding="utf-8") as file:
            table = json.load(file)
        return set(table) if isinstance(table, dict) else set()
    except (OSError, ValueError):
        return set()


def resolve(assets, kind, name, sprites):
    """The shipped file or folder the name reaches, or None."""
    def file_of(path):
        for extension in EXTENSIONS:
            full = os.path.join(assets, path + extension)
            if os.path.isfile(full):
                return os.path.relpath(full, os.path.dirname(assets))
        return None

    if kind == FILE:
        return file_of(name)
    if kind == FOLDER:
        return "assets/" + name if os.path.isdir(os.path.join(assets, name)) else None
    if kind == SKELETON:
        return file_of("Animations/Skeletons/" + name)
    if kind == CLIP:
        return file_of("Animations/Clips/" + name)
    if os.path.isfile(os.path.join(assets, "Sprites", name + ".png")):
        return "assets/Sprites/" + name + ".png"
    if name in sprites:
        return "a sprite defined by name"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    code = Code(args.root)
    assets = os.path.join(args.root, "assets")
    sprites = code.defined_sprites() | sprite_table(assets)
    missing = 0
    found = 0
    for path, line, kind, name in sorted(set(code.uses()) | set(code.helper_uses())):
        found += 1
        where = resolve(assets, kind, name, sprites)
        if where is None and name in OPTIONAL:
            where = "optional: " + OPTIONAL[name]
        if args.list:
            print(f"{path}:{line}: {kind} \"{name}\" -> {where or 'MISSING'}")
        if where is None:
            missing += 1
            print(f"{path}:{line}: the {kind} \"{name}\" is not shipped under assets/")
    if found == 0:
        print("no asset named in the code: the scan is broken")
        return 1
    if missing == 0 and not args.list:
        print(f"every one of the {found} assets named in the code is shipped")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
