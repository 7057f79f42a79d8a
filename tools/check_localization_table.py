#!/usr/bin/env python3
"""Checks the localization table assets/Localization/Localization.csv.

Usage:
    tools/check_localization_table.py [TABLE] [--keys FILE] [--quiet]

TABLE defaults to assets/Localization/Localization.csv next to this script's
parent folder.  With --keys, FILE lists the expected keys in their expected
order, one per line; a line may add the number of arguments the key's
accessor passes ("currency_coin 1"), which the placeholders must then match.

Errors (exit status 1):
  - a byte-order mark, text that is not UTF-8, an empty line;
  - a header other than "Comment,Key,English,Russian";
  - a row without exactly 4 cells, an empty or malformed key, a duplicate key;
  - an empty English or Russian text;
  - placeholders that differ between English and Russian, that are not
    {0}..{n-1} without gaps, or that differ from the expected argument count;
  - a brace outside a placeholder;
  - an inline picture tag naming an unknown picture;
  - with --keys: a missing, extra or misplaced key.
Warnings (reported, exit status unchanged):
  - a "<" that is not one of the text component's tags;
  - a Russian text without Cyrillic letters (names may be intended);
  - leading or trailing spaces, very long texts.
"""

import argparse
import csv
import io
import os
import re
import sys

HEADER = ["Comment", "Key", "English", "Russian"]
KEY_RE = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
PLACEHOLDER_RE = re.compile(r"\{(\d+)\}")
# Tag heads the text component understands (exact, case-sensitive).
TAG_HEADS = (
    "<b>", "</b>", "<i>", "</i>", "<s=", "</s>", "<size=", "</size>",
    "<c=", "</c>", "<f=", "<font=", "</f>", "</font>", "<q=", "<quad=",
    "<e=", "<e2=", "</e>", "</e2>", "<a=", "</a>", "<drawOrder=",
    "</drawOrder>", "<br>",
)
KNOWN_PICTURES = {"coin", "cam", "crystal", "destroy", "undo", "shuffle"}
LONG_TEXT = 220


def read_rows_game_dialect(text):
    """Reads rows the way the game's CSV reader does (comma, double quote,
    doubled quotes, quoted cells over several lines, an empty line is a row
    without cells).  Returns a list of (line number, cells)."""
    lines = re.split(r"\r\n|\r|\n", text)
    if lines and lines[-1] == "":
        lines.pop()  # the line end of the last line
    rows = []
    i = 0
    while i < len(lines):
        start = i + 1
        line = lines[i]
        i += 1
        if line == "":
            rows.append((start, []))
            continue
        cells = []
        pos = 0
        while True:
            cell = []
            if pos < len(line) and line[pos] == '"':
                pos += 1
                while True:
                    while pos >= len(line):
                        if i >= len(lines):
                            line = None
                            break
                        line = lines[i]
                        i += 1
                        pos = 0
                        cell.append("\n")
                    if line is None:
                        break
                    ch = line[pos]
                    if ch == '"':
                        if pos + 1 < len(line) and line[pos + 1] == '"':
                            cell.append('"')
                            pos += 2
                            continue
                        pos += 1
                        break
                    cell.append(ch)
                    pos += 1
                if line is None:
                    cells.append("".join(cell))
                    break
            end = line.find(",", pos)
            if end < 0:
                end = len(line)
            cell.append(line[pos:end])
            pos = end
            cells.append("".join(cell))
            if pos >= len(line):
                break
            pos += 1  # the comma
        rows.append((start, cells))
    return rows


def load_expected(path):
    expected = []
    for n, raw in enumerate(open(path, encoding="utf-8"), 1):
        raw = raw.strip()
        if not raw or raw.startswith("#"):
            continue
        parts = raw.split()
        count = int(parts[1]) if len(parts) > 1 else None
        expected.append((parts[0], count))
    return expected


def check_tags(text, where, errors, warnings):
    for m in re.finditer(r"<", text):
        close = text.find(">", m.start())
        if close < 0:
            warnings.append("%s: '<' without '>'" % where)
            continue
        eq = text.find("=", m.start(), close)
        head = text[m.start():eq + 1] if eq >= 0 else text[m.start():close + 1]
        if head not in TAG_HEADS:
            warnings.append("%s: '%s' is not a text tag" % (where, head))
            continue
        if head in ("<q=", "<quad="):
            value = text[eq + 1:close]
            if value not in KNOWN_PICTURES:
                errors.append("%s: unknown picture '%s'" % (where, value))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_table = os.path.join(os.path.dirname(here), "assets", "Localization", "Localization.csv")
    ap = argparse.ArgumentParser(description="Check the localization table.")
    ap.add_argument("table", nargs="?", default=default_table)
    ap.add_argument("--keys", help="expected keys in order, one per line, optionally with an argument count")
    ap.add_argument("--quiet", action="store_true", help="do not print warnings")
    opts = ap.parse_args()

    errors, warnings = [], []
    data = open(opts.table, "rb").read()
    if data.startswith(b"\xef\xbb\xbf"):
        errors.append("the file starts with a byte-order mark")
        data = data[3:]
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as exc:
        print("ERROR: not UTF-8: %s" % exc)
        return 1

    rows = read_rows_game_dialect(text)
    # The same text read by Python's csv module must give the same cells.
    py_rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if [cells for _, cells in rows] != py_rows:
        errors.append("the game's CSV dialect and Python's csv module read the table differently")

    if not rows:
        errors.append("the table is empty")
        rows = [(1, HEADER)]
    if rows[0][1] != HEADER:
        errors.append("header is %r, expected %r" % (rows[0][1], HEADER))

    seen = {}
    table_keys = []
    for line, cells in rows[1:]:
        where = "line %d" % line
        if not cells:
            errors.append("%s: empty line" % where)
            continue
        if len(cells) != 4:
            errors.append("%s: %d cells instead of 4" % (where, len(cells)))
            continue
        _, key, en, ru = cells
        where = "line %d (%s)" % (line, key)
        if not KEY_RE.match(key):
            errors.append("%s: malformed key" % where)
        if key in seen:
            errors.append("%s: duplicate key, first on line %d" % (where, seen[key][0]))
            continue
        seen[key] = (line, [])
        table_keys.append(key)
        places = {}
        for lang, t in (("English", en), ("Russian", ru)):
            if t == "":
                errors.append("%s: empty %s text" % (where, lang))
                continue
            if t != t.strip():
                warnings.append("%s: %s text has leading or trailing spaces" % (where, lang))
            if len(t) > LONG_TEXT:
                warnings.append("%s: %s text is %d characters long" % (where, lang, len(t)))
            nums = sorted({int(n) for n in PLACEHOLDER_RE.findall(t)})
            places[lang] = nums
            if nums != list(range(len(nums))):
                errors.append("%s: %s placeholders %s are not {0}..{n-1}" % (where, lang, nums))
            rest = PLACEHOLDER_RE.sub("", t)
            if "{" in rest or "}" in rest:
                errors.append("%s: %s text has a brace outside a placeholder" % (where, lang))
            check_tags(t, "%s %s" % (where, lang), errors, warnings)
        if len(places) == 2 and places["English"] != places["Russian"]:
            errors.append("%s: placeholders differ: English %s, Russian %s"
                          % (where, places["English"], places["Russian"]))
        if ru and not re.search("[\u0400-\u04FF]", ru):
            warnings.append("%s: Russian text has no Cyrillic letters: %r" % (where, ru))
        seen[key] = (line, places.get("English", []))

    if opts.keys:
        expected = load_expected(opts.keys)
        names = [k for k, _ in expected]
        missing = [k for k in names if k not in seen]
        extra = [k for k in table_keys if k not in set(names)]
        for k in missing:
            errors.append("missing key %s" % k)
        for k in extra:
            errors.append("key %s is not expected" % k)
        if not missing and not extra and names != table_keys:
            for pos, (a, b) in enumerate(zip(names, table_keys)):
                if a != b:
                    errors.append("row %d holds %s, expected %s (order differs)" % (pos + 1, b, a))
                    break
        for k, count in expected:
            if count is None or k not in seen:
                continue
            got = len(seen[k][1])
            if got != count:
                errors.append("key %s: %d placeholders, its accessor passes %d arguments" % (k, got, count))

    if not opts.quiet:
        for w in warnings:
            print("warning: " + w)
    for e in errors:
        print("ERROR: " + e)
    print("%d keys, %d errors, %d warnings" % (len(table_keys), len(errors), len(warnings)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
