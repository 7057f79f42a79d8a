#!/usr/bin/env python3
"""Draws the heroes' board pictures (PNG at 100 pixels per world unit, the size of a board
tile): "1.10" to "1.121" under assets/Sprites/, one per hero in roster order (Hero01 is
"1.10"). Each is a hero's bust on a rounded tile of its rarity's colour (green common, blue
rare, purple epic): skin, hair and clothes differ from hero to hero. The chest's hero cards
and the summary show the same pictures.

Beside them, for the hero screens: each hero's locked form ("1.10_lock" ...: the bust as a
dark silhouette on a grey tile with a padlock), the rarity backgrounds and plates
("flat_Common", "flat_Rare", "flat_Epic", "plate_Common" ...), the equip slot free and
taken ("equip_slots", "equip_board"), the four skill icons ("ability_bonus",
"abiity_colored", "ability_buildings", "ability_score"), the new badge ("new_icon"), the
level-up arrow ("levelup_arrow"), and under Heroes/ the window's paper ("panel"), the card
progress bar ("bar_back", "bar_fill"), the buttons ("button_white" for tinting,
"button_blue", "button_orange", "button_start", "button_share"), a skill line's plate
("skill_plate") and the free slot's frame ("slot_frame").

    tools/art/make_hero_pictures.py [--check]
"""

import math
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


def hero(index, locked=False):
    """A hero's bust on its rarity's tile, 300 x 330; locked, a dark silhouette on grey."""
    w, h = 300, 330
    svg = kit.Svg(w, h)
    tile = "#6b6f7d" if locked else TILE[RARITY[index]]
    svg.add(kit.panel(10, 10, w - 20, h - 28, tile, radius=40, stroke=8))
    skin = SKINS[index % len(SKINS)]
    hair = HAIRS[(index * 5) % len(HAIRS)]
    cloth = CLOTHES[(index * 3) % len(CLOTHES)]
    if locked:
        skin = hair = cloth = "#2e2f3a"
    # Shoulders and body.
    svg.add(kit.panel(60, 205, 180, 100, cloth, radius=50, stroke=6, shadow=False))
    # The head, hair on top, and a face.
    svg.add(kit.circle(150, 140, 66, skin, stroke=6, shadow=False))
    hair_top = [(84, 130), (96, 86), (130, 66), (172, 66), (206, 88), (216, 130), (196, 112), (150, 100),
                (104, 112)]
    if index % 3 == 1:
        hair_top = [(86, 136), (92, 80), (150, 56), (208, 80), (214, 136), (190, 100), (110, 100)]
    svg.add(kit.shape(hair_top, hair, outline=kit.outline_of(hair), stroke=5))
    if locked:
        # A padlock over the silhouette.
        svg.add(kit.stroke_path("M 128 196 L 128 172 Q 150 142 172 172 L 172 196", P["gold"], 12))
        svg.add(kit.panel(112, 192, 76, 62, P["gold"], radius=12, stroke=5, shadow=False))
        svg.add('<circle cx="150" cy="218" r="8" fill="%s"/>' % P["ink"])
        kit.render(svg, out("1.1%d_lock" % index))
        return
    for eye_x in (126, 174):
        svg.add('<circle cx="%g" cy="146" r="9" fill="%s"/>' % (eye_x, P["ink"]))
        svg.add('<circle cx="%g" cy="143" r="3" fill="#ffffff"/>' % (eye_x + 2))
    svg.add(kit.stroke_path("M 128 176 Q 150 192 172 176", P["ink"], 6))
    if RARITY[index] == "epic":
        # A golden crown for the epic heroes.
        svg.add(kit.shape([(112, 84), (112, 46), (132, 66), (150, 38), (168, 66), (188, 46), (188, 84)],
                          P["gold"], outline=kit.outline_of(P["gold"]), stroke=5))
    kit.render(svg, out("1.1%d" % index))


heroes = kit.sprite_folder("Heroes")
RARITY_COLOR = {"Common": P["green"], "Rare": P["blue"], "Epic": P["purple"]}


def flat(rarity):
    """The rarity background behind a hero card, 8.8 x 11.6 units, with soft rays."""
    w, h = 880, 1160
    svg = kit.Svg(w, h)
    color = RARITY_COLOR[rarity]
    svg.add(kit.panel(6, 6, w - 12, h - 12, color, radius=60, stroke=10, shadow=False))
    for i in range(12):
        svg.add('<path d="M 440 330 L %g %g L %g %g Z" fill="#ffffff" fill-opacity="0.07"/>' % (
            440 + 900 * math.cos(i * 0.5236), 330 + 900 * math.sin(i * 0.5236),
            440 + 900 * math.cos(i * 0.5236 + 0.2), 330 + 900 * math.sin(i * 0.5236 + 0.2)))
    svg.add(kit.glow(440, 330, 300, "#ffffff", inner=0.1))
    kit.render(svg, out("flat_" + rarity))


def plate(rarity):
    """The rarity's ribbon over the card, 3.6 x 0.8 units."""
    w, h = 360, 80
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 10, kit.shade(RARITY_COLOR[rarity], -0.08), radius=30, stroke=5))
    kit.render(svg, out("plate_" + rarity))


def equip_slot(taken):
    """An equip slot, 2.2 units square: free (a dim hollow) or taken (a golden board)."""
    w = 220
    svg = kit.Svg(w, w)
    if taken:
        svg.add(kit.panel(8, 8, w - 16, w - 20, P["gold"], radius=30, stroke=7))
        svg.add('<rect x="30" y="30" width="160" height="150" rx="20" fill="#fff3d6" fill-opacity="0.55"/>')
        kit.render(svg, out("equip_board"))
    else:
        svg.add(kit.panel(8, 8, w - 16, w - 20, "#4a4870", radius=30, stroke=7, shadow=False, bevel=False))
        svg.add(kit.stroke_path("M 110 76 L 110 144 M 76 110 L 144 110", "#8f8cc0", 12))
        kit.render(svg, out("equip_slots"))


def slot_frame():
    """The dashed frame round a free slot, 2.2 units square."""
    w = 220
    svg = kit.Svg(w, w)
    svg.add('<rect x="14" y="14" width="192" height="180" rx="26" fill="none" stroke="#c9c4ff" '
            'stroke-width="6" stroke-dasharray="18 12"/>')
    kit.render(svg, heroes("slot_frame"))


def ability(name, color, mark):
    """A skill family's icon, 0.9 units: a round badge with its mark."""
    w = 90
    svg = kit.Svg(w, w)
    svg.add(kit.circle(45, 45, 38, color, stroke=4))
    svg.add(mark)
    kit.render(svg, out(name))


def new_icon():
    """The new badge of a hero card, 1.0 x 0.6 units: a red ribbon with NEW."""
    svg = kit.Svg(100, 60)
    svg.add(kit.panel(3, 3, 94, 52, P["red"], radius=18, stroke=4))
    svg.add(kit.label(50, 39, "NEW", 26, outline=kit.outline_of(P["red"])))
    kit.render(svg, out("new_icon"))


def levelup_arrow():
    """The level-up arrow beside the card progress, 0.5 x 0.6 units."""
    svg = kit.Svg(50, 60)
    svg.add(kit.shape([(25, 4), (47, 30), (34, 30), (34, 56), (16, 56), (16, 30), (3, 30)], P["green"],
                      outline=kit.outline_of(P["green"]), stroke=4))
    kit.render(svg, out("levelup_arrow"))


def window_panel():
    """The hero windows' paper, 9.4 x 16.4 units."""
    w, h = 940, 1640
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 12, P["night_light"], radius=50, stroke=10, shadow=False))
    kit.render(svg, heroes("panel"))


def bar(fill):
    """The card progress bar, 4.4 x 0.45 units: its track, or its gold fill."""
    w, h = 440, 45
    svg = kit.Svg(w, h)
    if fill:
        svg.add(kit.panel(2, 2, w - 4, h - 4, P["gold"], radius=20, stroke=3, shadow=False))
        kit.render(svg, heroes("bar_fill"))
    else:
        svg.add('<rect x="1" y="1" width="%d" height="%d" rx="21" fill="#1c1b38" stroke="#0e0d22" '
                'stroke-width="2"/>' % (w - 2, h - 2))
        kit.render(svg, heroes("bar_back"))


def button(name, color, w=230, h=90):
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 12, color, radius=34, stroke=6))
    if name == "button_share":
        svg.add(kit.stroke_path("M 40 50 L 70 30 M 40 50 L 70 68", "#ffffff", 6))
        for cx, cy in ((40, 50), (70, 30), (70, 68)):
            svg.add('<circle cx="%d" cy="%d" r="9" fill="#ffffff"/>' % (cx, cy))
    kit.render(svg, heroes(name))


def skill_plate():
    """The plate of one skill line, 5.8 x 1.6 units."""
    svg = kit.Svg(580, 160)
    svg.add('<rect x="4" y="4" width="572" height="152" rx="34" fill="#1c1b38" fill-opacity="0.55"/>')
    kit.render(svg, heroes("skill_plate"))


W = "#ffffff"
ABILITIES = {
    "ability_bonus": (P["orange"], kit.panel(27, 30, 36, 32, W, radius=6, stroke=3, shadow=False)),
    "abiity_colored": (P["blue"], '<circle cx="38" cy="40" r="13" fill="%s"/><circle cx="54" cy="52" r="13" '
                       'fill="%s"/>' % (P["tile_2"], P["tile_1"])),
    "ability_buildings": (P["roof"], kit.shape([(26, 62), (26, 40), (45, 24), (64, 40), (64, 62)], W,
                                               outline="#c9bfae", stroke=3)),
    "ability_score": (P["gold"], kit.star(45, 45, 24, 11, W, outline="#c9a030", stroke=3)),
}

PICTURES = {out("1.1%d" % i): (lambda i=i: hero(i)) for i in range(22)}
PICTURES.update({out("1.1%d_lock" % i): (lambda i=i: hero(i, locked=True)) for i in range(22)})
for _r in RARITY_COLOR:
    PICTURES[out("flat_" + _r)] = (lambda r: lambda: flat(r))(_r)
    PICTURES[out("plate_" + _r)] = (lambda r: lambda: plate(r))(_r)
for _name, (_color, _mark) in ABILITIES.items():
    PICTURES[out(_name)] = (lambda n, c, m: lambda: ability(n, c, m))(_name, _color, _mark)
PICTURES.update({
    out("equip_slots"): lambda: equip_slot(False),
    out("equip_board"): lambda: equip_slot(True),
    out("new_icon"): new_icon,
    out("levelup_arrow"): levelup_arrow,
    heroes("slot_frame"): slot_frame,
    heroes("panel"): window_panel,
    heroes("bar_back"): lambda: bar(False),
    heroes("bar_fill"): lambda: bar(True),
    heroes("button_white"): lambda: button("button_white", "#f4f4f4"),
    heroes("button_blue"): lambda: button("button_blue", P["blue"]),
    heroes("button_orange"): lambda: button("button_orange", P["orange"]),
    heroes("button_start"): lambda: button("button_start", P["green"], 380, 120),
    heroes("button_share"): lambda: button("button_share", P["blue"], 260, 110),
    heroes("skill_plate"): skill_plate,
})


def main():
    os.makedirs(os.path.dirname(heroes("panel")), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
