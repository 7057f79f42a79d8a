#!/usr/bin/env python3
"""Writes assets/Tournament/OpponentNames.json: the invented first names (220) and surnames
(150) that the simulated league's named opponents are called by. The names are put together
from syllables with a fixed seed, so a run writes the same file again."""

import json
import pathlib
import random

FIRST_STARTS = ["Al", "Bri", "Ca", "Do", "El", "Fe", "Ga", "Hal", "Ir", "Jo", "Ka", "Li", "Ma",
                "Ne", "Or", "Pe", "Qui", "Ro", "Sa", "Te", "Ul", "Va", "Wi", "Xa", "Yo", "Za"]
FIRST_MIDDLES = ["", "", "la", "ri", "no", "ve", "de", "si", "ma", "lo"]
FIRST_ENDS = ["n", "a", "o", "el", "is", "an", "ey", "ia", "on", "us", "ette", "ric"]
SUR_STARTS = ["Ash", "Birch", "Cold", "Dun", "Elm", "Fair", "Gran", "Holt", "Iron", "Kest",
              "Lark", "Moss", "North", "Oak", "Pike", "Quill", "Rook", "Stone", "Thorn",
              "Vale", "West", "Yew"]
SUR_ENDS = ["by", "ford", "wick", "ley", "ton", "mere", "well", "brook", "field", "more",
            "dale", "worth", "ridge", "hurst"]


def names(count, make, rng):
    found = []
    seen = set()
    while len(found) < count:
        name = make(rng)
        if name not in seen:
            seen.add(name)
            found.append(name)
    return found


def main():
    rng = random.Random(4127)
    first = names(220, lambda r: r.choice(FIRST_STARTS) + r.choice(FIRST_MIDDLES) + r.choice(FIRST_ENDS), rng)
    last = names(150, lambda r: r.choice(SUR_STARTS) + r.choice(SUR_ENDS), rng)
    out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Tournament" / "OpponentNames.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps({"FirstNames": first, "Surnames": last}, indent=1) + "\n")
    print(f"wrote {out}: {len(first)} first names, {len(last)} surnames")


if __name__ == "__main__":
    main()
