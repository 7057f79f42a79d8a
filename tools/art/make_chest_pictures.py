#!/usr/bin/env python3
"""Draws the chest popup's pictures (PNG at 100 pixels per world unit) under
assets/Sprites/Chests/: the seven chests by type ("chest_<envelope|box|gold|gift|legendary|
subscription|tutorial>", 3.6 x 3.0 units), the card faces dealt on the table (2.4 x 3.0
units, each filled with its thing's colour: "card_coin" gold with a coin, "card_crystal" blue
with a crystal, "card_shuffle" purple, "card_change" orange and "card_destroy" red with their
boosters' signs, "card_hero" cream for a hero's picture) and the tap button ("tap_button",
6.4 x 1.5 units).

    tools/art/make_chest_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import make_booster_dialogs as boosters  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Chests")

CHESTS = {
    "envelope": P["cream_dark"],
    "box": "#a0683a",
    "gold": P["gold"],
    "gift": P["red"],
    "legendary": P["purple"],
    "subscription": P["blue"],
    "tutorial": P["green"],
}


def chest(name, color):
    """A closed chest: a body, a domed lid, metal bands and a lock."""
    w, h = 360, 300
    svg = kit.Svg(w, h)
    band = kit.shade(color, -0.35)
    svg.add(kit.panel(30, 120, 300, 160, color, radius=22, stroke=8))
    svg.add(kit.panel(24, 40, 312, 100, kit.shade(color, 0.12), radius=48, stroke=8))
    for x in (70, 266):
        svg.add(kit.panel(x, 44, 24, 232, band, radius=8, stroke=4, shadow=False, bevel=False))
    svg.add(kit.panel(150, 110, 60, 70, P["gold"] if name != "gold" else P["orange"], radius=12, stroke=5,
                      shadow=False))
    svg.add('<circle cx="180" cy="140" r="9" fill="%s"/>' % P["ink"])
    if name == "gift":
        svg.add(kit.panel(166, 40, 28, 240, P["gold"], radius=6, stroke=4, shadow=False, bevel=False))
    if name == "legendary":
        svg.add(kit.star(180, 34, 30, 14, P["gold"], outline=kit.outline_of(P["gold"]), stroke=4))
    kit.render(svg, out("chest_" + name))


def card(name, color, draw):
    """A card face in its thing's colour with the thing drawn in its middle, 240 x 300."""
    w, h = 240, 300
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 10, w - 20, h - 28, color, radius=26, stroke=7))
    if draw:
        draw(svg)
    kit.render(svg, out("card_" + name))


def coin(svg):
    svg.add(kit.circle(120, 120, 62, "#c48014", stroke=5))
    svg.add(kit.circle(120, 120, 46, "#fac428", outline="#b07010", stroke=4, shadow=False))
    svg.add(kit.star(120, 120, 26, 12, "#ffd84a", outline="#c48014", stroke=3, bevel=False))


def crystal(svg):
    stone = [(86, 70), (154, 70), (182, 104), (120, 186), (58, 104)]
    svg.add(kit.shape(stone, "#96ebff", outline="#0c5aa8", stroke=6, shadow=True))
    svg.add(kit.shape([(58, 104), (182, 104), (120, 186)], "#3caaf0", outline="#0c5aa8", stroke=4))


def booster(draw):
    """A booster's sign on the card, the help window's drawing shrunk onto it."""

    def build(svg):
        svg.add('<g transform="translate(10 -10) scale(0.85)">')
        draw(svg, 260)
        svg.add('</g>')

    return build


def hero_frame(svg):
    svg.add(kit.panel(28, 28, 184, 190, P["cream"], radius=18, outline=P["wood"], stroke=5, bevel=False))


def tap_button():
    """The green tap button, 6.4 x 1.5 units."""
    w, h = 640, 150
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["green"], radius=44, stroke=6))
    kit.render(svg, out("tap_button"))


PICTURES = {out("chest_" + name): (lambda n=name, c=color: chest(n, c)) for name, color in CHESTS.items()}
PICTURES.update({
    out("card_coin"): lambda: card("coin", P["gold"], coin),
    out("card_crystal"): lambda: card("crystal", P["blue"], crystal),
    out("card_shuffle"): lambda: card("shuffle", P["purple"], booster(boosters.shuffle_arrows)),
    out("card_change"): lambda: card("change", P["orange"], booster(boosters.change_hand)),
    out("card_destroy"): lambda: card("destroy", P["red"], booster(boosters.destroy_bolt)),
    out("card_hero"): lambda: card("hero", P["cream_dark"], hero_frame),
    out("tap_button"): tap_button,
})


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
