#!/usr/bin/env python3
"""Draws the heroes' board pictures (PNG at 100 pixels per world unit, the size of a board
tile): "1.10" to "1.121" under assets/Sprites/, one per hero in roster order (Hero01 is
"1.10"). Each is a hero's bust on a rounded tile of its rarity's colour (green common, blue
rare, purple epic): skin, hair and clothes differ from hero to hero. The chest's hero cards
and the summary show the same pictures.

    tools/art/make_hero_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder(".")

# The roster: Hero01-Hero08 common, Hero09-Hero16 rare, Hero17-Hero22 epic.
RARITY = ["common"] * 8 + ["rare"] * 8 + ["epic"] * 6
TILE = {"common": P["green"], "rare": P["blue"], "epic": P["purple"]}
SKINS = ["#f5cfa8", "#e0a878", "#b87a50", "#8a5a3a"]
HAIRS = ["#3a2a22", "#c8553d", "#ffc93c", "#7a4a2a", "#eeeae0", "#27264a"]
CLOTHES = [P["red"], P["orange"], P["gold"], P["tile_1"], P["blue"], P["purple"], P["grey"], P["roof"]]


def hero(index):
    """A hero's bust on its rarity's tile, 300 x 330."""
    w, h = 300, 330
    svg = kit.Svg(w, h)
    tile = TILE[RARITY[index]]
    svg.add(kit.panel(10, 10, w - 20, h - 28, tile, radius=40, stroke=8))
    skin = SKINS[index % len(SKINS)]
    hair = HAIRS[(index * 5) % len(HAIRS)]
    cloth = CLOTHES[(index * 3) % len(CLOTHES)]
    # Shoulders and body.
    svg.add(kit.panel(60, 205, 180, 100, cloth, radius=50, stroke=6, shadow=False))
    # The head, hair on top, and a face.
    svg.add(kit.circle(150, 140, 66, skin, stroke=6, shadow=False))
    hair_top = [(84, 130), (96, 86), (130, 66), (172, 66), (206, 88), (216, 130), (196, 112), (150, 100),
                (104, 112)]
    if index % 3 == 1:
        hair_top = [(86, 136), (92, 80), (150, 56), (208, 80), (214, 136), (190, 100), (110, 100)]
    svg.add(kit.shape(hair_top, hair, outline=kit.outline_of(hair), stroke=5))
    for eye_x in (126, 174):
        svg.add('<circle cx="%g" cy="146" r="9" fill="%s"/>' % (eye_x, P["ink"]))
        svg.add('<circle cx="%g" cy="143" r="3" fill="#ffffff"/>' % (eye_x + 2))
    svg.add(kit.stroke_path("M 128 176 Q 150 192 172 176", P["ink"], 6))
    if RARITY[index] == "epic":
        # A golden crown for the epic heroes.
        svg.add(kit.shape([(112, 84), (112, 46), (132, 66), (150, 38), (168, 66), (188, 46), (188, 84)],
                          P["gold"], outline=kit.outline_of(P["gold"]), stroke=5))
    kit.render(svg, out("1.1%d" % index))


PICTURES = {out("1.1%d" % i): (lambda i=i: hero(i)) for i in range(22)}


def main():
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
