#!/usr/bin/env python3
"""Makes the text keys (Keys.h) and the text accessors of Texts (TextsAccessors.inc and
TextsAccessors.cpp) from the key column of the localization table.

The table is read exactly as the game reads it: comma-separated, double-quoted cells that
may span lines, an empty line is a row without cells, a byte-order mark chooses the
encoding. Rows that the game skips (no key, a key seen before, more cells than the header)
are skipped here too, with a warning. A key that cannot be a C++ name is warned about and
gets no constant or accessor; the game can still find its text by key.

Files are only rewritten when their content changes, so a change of texts alone does not
rebuild the code that names keys. A missing table gives empty Keys and Texts.
"""

import argparse
import os
import re
import sys

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not
not_eq nullptr operator or or_eq private protected public register reinterpret_cast requires
return short signed sizeof static static_assert static_cast struct switch template this
thread_local throw true try typedef typeid typename union unsigned using virtual void volatile
wchar_t while xor xor_eq
""".split())

# Names that Keys and Texts already use for themselves.
RESERVED_KEYS = {"All"}
RESERVED_ACCESSORS = {
    "IngameHints", "LoadingHints", "Rebuild_DontCall", "GetTextByKey", "ContainsLanguage",
    "GetAvailableLanguages", "AccessorInfo", "Accessors", "FormatText", "TextArray", "Texts",
}
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def warn(where, message):
    print(f"warning: {where}: {message}", file=sys.stderr)


def decode(data):
    boms = [
        (b"\xef\xbb\xbf", "utf-8"),
        (b"\xff\xfe\x00\x00", "utf-32-le"),
        (b"\x00\x00\xfe\xff", "utf-32-be"),
        (b"\xff\xfe", "utf-16-le"),
        (b"\xfe\xff", "utf-16-be"),
    ]
    for bom, encoding in boms:
        if data.startswith(bom):
            return data[len(bom):].decode(encoding, errors="replace")
    return data.decode("utf-8", errors="replace")


def split_lines(text):
    lines = []
    pos = 0
    n = len(text)
    while pos < n:
        end = pos
        while end < n and text[end] not in "\r\n":
            end += 1
        lines.append(text[pos:end])
        if end < n and text[end] == "\r" and end + 1 < n and text[end + 1] == "\n":
            end += 1
        pos = end + 1
    return lines


def read_rows(text, delimiter=",", quote='"'):
    """The rows of a CSV text, read as the game's CSV reader reads them."""
    lines = split_lines(text)
    state = {"line": 0}

    def next_line():
        if state["line"] >= len(lines):
            return None
        state["line"] += 1
        return lines[state["line"] - 1]

    rows = []
    while True:
        line = next_line()
        if line is None:
            return rows
        if line == "":
            rows.append([])
            continue
        cells = []
        pos = 0
        while True:
            if pos < len(line) and line[pos] == quote:
                pos += 1
                cell = []
                ended = False
                while True:
                    while pos == len(line):
                        line = next_line()
                        pos = 0
                        if line is None:
                            ended = True
                            break
                        cell.append("\n")
                    if ended:
                        break
                    if line[pos] == quote:
                        if pos + 1 < len(line) and line[pos + 1] == quote:
                            pos += 1
                        else:
                            break
                    cell.append(line[pos])
                    pos += 1
                if not ended:
                    pos += 1
                    end = line.find(delimiter, pos)
                    end = len(line) if end < 0 else end
                    cell.append(line[pos:end])
                    pos = end
                cells.append("".join(cell))
                if ended:
                    break
            else:
                end = line.find(delimiter, pos)
                end = len(line) if end < 0 else end
                cells.append(line[pos:end])
                pos = end
            if pos == len(line):
                break
            pos += 1
        rows.append(cells)


def table_keys(path):
    """The keys of the table in row order, as the game loads them."""
    if not os.path.exists(path):
        print(f"note: {path} does not exist; Keys and Texts are empty", file=sys.stderr)
        return []
    with open(path, "rb") as f:
        rows = read_rows(decode(f.read()))
    if not rows:
        warn(path, "the table has no header row")
        return []
    header_cells = len(rows[0])
    keys = []
    seen = set()
    for i, row in enumerate(rows[1:], start=1):
        where = f"{path} row {i}"
        if len(row) == 0:
            warn(where, "empty line, skipped")
            continue
        if len(row) < 2 or row[1] == "":
            warn(where, "no key, skipped")
            continue
        key = row[1]
        if len(row) > header_cells:
            warn(where, f'key "{key}" has {len(row)} cells, more than the header\'s {header_cells}; skipped')
            continue
        if key in seen:
            warn(where, f'key "{key}" stands in an earlier row; skipped')
            continue
        seen.add(key)
        keys.append(key)
    return keys


def read_format_accessors(path):
    accessors = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) != 2 or parts[1] not in ("1", "2"):
                sys.exit(f"{path}:{number}: expected an accessor name and 1 or 2")
            accessors[parts[0]] = int(parts[1])
    return accessors


def accessor_name(key):
    return key[0].upper() + key[1:]


def usable(path, key, accessors_taken):
    name = accessor_name(key)
    if not IDENTIFIER.match(key) or "__" in key or key in CPP_KEYWORDS:
        warn(path, f'key "{key}" cannot be a C++ name; it has no accessor')
        return False
    if key in RESERVED_KEYS or name in RESERVED_ACCESSORS:
        warn(path, f'key "{key}" would take a name that Keys or Texts uses itself; it has no accessor')
        return False
    if name in accessors_taken:
        warn(path, f'key "{key}" gives the accessor {name}, which key "{accessors_taken[name]}" already has; '
                   "it has no accessor")
        return False
    return True


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except FileNotFoundError:
        pass
    temp = path + ".tmp"
    with open(temp, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)
    os.replace(temp, path)


HEADER_NOTE = "// Made from the key column of the localization table when the game is built; do not edit.\n"


def generate(keys, kinds):
    keys_h = [
        "#pragma once\n",
        "// One constant per text key of the localization table, named as the key and holding it.\n",
        HEADER_NOTE,
        "\n#include <array>\n#include <string_view>\n\nnamespace Marvolt::Localization {\n\nstruct Keys {\n",
    ]
    for key in keys:
        keys_h.append(f'    static constexpr const char* {key} = "{key}";\n')
    keys_h.append(f"\n    static constexpr std::array<std::string_view, {len(keys)}> All = {{\n")
    for key in keys:
        keys_h.append(f'        "{key}",\n')
    keys_h.append("    };\n};\n\n} // namespace Marvolt::Localization\n")

    inc = [HEADER_NOTE, "// Declarations of the accessors, inside class Texts.\n\npublic:\n"]
    cpp = [HEADER_NOTE, '\n#include "localization/Texts.h"\n\nnamespace Marvolt::Localization {\n\n']
    table = []
    for key in keys:
        name = accessor_name(key)
        count = kinds.get(name, 0)
        if count == 0:
            inc.append(f"    static const std::string& {name}();\n")
            cpp.append(f"const std::string& Texts::{name}() {{ return GetTextByKey(Keys::{key}); }}\n")
            table.append(f'    {{"{key}", "{name}", 0, &Texts::{name}, nullptr, nullptr}},\n')
        elif count == 1:
            inc.append(f"    static std::string {name}(const FormatArg& param_0);\n")
            cpp.append(f"std::string Texts::{name}(const FormatArg& param_0) {{\n"
                       f"    return FormatText(Keys::{key}, {{param_0}});\n}}\n")
            table.append(f'    {{"{key}", "{name}", 1, nullptr, &Texts::{name}, nullptr}},\n')
        else:
            inc.append(f"    static std::string {name}(const FormatArg& param_0, const FormatArg& param_1);\n")
            cpp.append(f"std::string Texts::{name}(const FormatArg& param_0, const FormatArg& param_1) {{\n"
                       f"    return FormatText(Keys::{key}, {{param_0, param_1}});\n}}\n")
            table.append(f'    {{"{key}", "{name}", 2, nullptr, nullptr, &Texts::{name}}},\n')
    if table:
        cpp.append("\nnamespace {\nconstexpr Texts::AccessorInfo accessors[] = {\n")
        cpp.extend(table)
        cpp.append("};\n} // namespace\n\n")
        cpp.append("std::span<const Texts::AccessorInfo> Texts::Accessors() { return accessors; }\n")
    else:
        cpp.append("std::span<const Texts::AccessorInfo> Texts::Accessors() { return {}; }\n")
    cpp.append("\n} // namespace Marvolt::Localization\n")
    return "".join(keys_h), "".join(inc), "".join(cpp)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", required=True, help="the localization table (CSV)")
    parser.add_argument("--format-accessors", required=True, help="the list of accessors that take arguments")
    parser.add_argument("--out", required=True, help="folder for Keys.h, TextsAccessors.inc and TextsAccessors.cpp")
    parser.add_argument("--stamp", help="file touched after every run")
    args = parser.parse_args()

    kinds = read_format_accessors(args.format_accessors)
    taken = {}
    keys = []
    for key in table_keys(args.table):
        if usable(args.table, key, taken):
            taken[accessor_name(key)] = key
            keys.append(key)
    for name in sorted(set(kinds) - set(taken)) if os.path.exists(args.table) else []:
        warn(args.table, f"the format accessor {name} has no key in the table")

    keys_h, inc, cpp = generate(keys, kinds)
    os.makedirs(args.out, exist_ok=True)
    write_if_changed(os.path.join(args.out, "Keys.h"), keys_h)
    write_if_changed(os.path.join(args.out, "TextsAccessors.inc"), inc)
    write_if_changed(os.path.join(args.out, "TextsAccessors.cpp"), cpp)
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write(f"{len(keys)} keys\n")


if __name__ == "__main__":
    main()
