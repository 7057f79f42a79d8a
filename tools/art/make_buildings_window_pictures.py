#!/usr/bin/env python3
"""Draws the pictures of the buildings window and its building cards (PNG at 100 pixels per
world unit):

  assets/Sprites/
    10lock .. 24lock   the silhouette of each building level not reached yet: the board's
                       building picture of that level (tools/make_board_pictures.py) in one
                       dark slate, its shape kept
  assets/Sprites/Buildings/
    panel           the cream paper the window stands on (sliced)
    cover           the plates above and below the cards' view, which hide the cards
                    scrolled under them (sliced)
    card, card_alt  the plate of a card, and the alternate plate of every second card (sliced)
    upgrade_button  the upgrade button, drawn white to be tinted green or grey (sliced)
    lock            the padlock of a locked card
    new_badge       the red ribbon of a building that is new to the player
    reward_plate    the plate of the building achievements' reward (sliced)
    info_button     the round blue button of the mentor's description

    tools/art/make_buildings_window_pictures.py            # writes every picture
    tools/art/make_buildings_window_pictures.py --check    # fails when a committed picture is missing
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import kit  # noqa: E402
import make_board_pictures as board  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Buildings")
SPRITES = os.path.join(kit.ROOT, "assets", "Sprites")
LEVELS = range(10, 25)
SILHOUETTE = "#4a4f63"


def lock_path(level):
    return os.path.join(SPRITES, "%dlock.png" % level)


def silhouette(level):
    """The building of the level with every colour replaced by one dark slate (alpha kept)."""
    picture = board.building(level)
    svg = kit.Svg(picture.width, picture.height)
    svg.defs.extend(picture.defs)
    fid = svg.new_id("s")
    r, g, b = kit.hex_to_rgb(SILHOUETTE)
    svg.defs.append(
        '<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values="0 0 0 0 %g  0 0 0 0 %g  0 0 0 0 %g  0 0 0 1 0"/></filter>' % (fid, r, g, b)
    )
    svg.add('<g filter="url(#%s)">%s</g>' % (fid, "".join(picture.body)))
    kit.render(svg, lock_path(level))


def panel():
    w, h = 300, 300
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 20, 44, 8))
    kit.render(svg, out("panel"))
    kit.sidecar(out("panel"), border=[70, 70, 70, 70])


def cover():
    w, h = 200, 160
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 10, P["cream_dark"], radius=30, outline=P["wood"], stroke=5,
                      shadow=False, bevel=False))
    kit.render(svg, out("cover"))
    kit.sidecar(out("cover"), border=[40, 40, 40, 40])


def card(name, color):
    w, h = 220, 140
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, color, radius=30, outline=kit.shade(P["wood"], 0.12), stroke=4,
                      bevel=False))
    kit.render(svg, out(name))
    kit.sidecar(out(name), border=[40, 40, 40, 40])


def upgrade_button():
    w, h = 200, 90
    svg = kit.Svg(w, h)
    svg.add(kit.panel(5, 5, w - 10, h - 14, "#f4f4f4", radius=28, outline="#8c8c8c", stroke=5))
    kit.render(svg, out("upgrade_button"))
    kit.sidecar(out("upgrade_button"), border=[36, 36, 36, 36])


def lock():
    w, h = 60, 70
    svg = kit.Svg(w, h)
    svg.add(kit.stroke_path("M 19 33 L 19 22 A 11 11 0 0 1 41 22 L 41 33", P["grey"], 6))
    svg.add(kit.panel(10, 30, 40, 32, P["gold"], radius=8, stroke=3))
    svg.add(kit.circle(30, 44, 4.5, kit.outline_of(P["gold"]), stroke=1, shadow=False, bevel=False))
    kit.render(svg, out("lock"))


def new_badge():
    w, h = 110, 50
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 12, P["red"], radius=16, stroke=3))
    kit.render(svg, out("new_badge"))


def reward_plate():
    w, h = 200, 110
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["cream"], radius=28, outline=P["purple"], stroke=5, bevel=False))
    kit.render(svg, out("reward_plate"))
    kit.sidecar(out("reward_plate"), border=[36, 36, 36, 36])


def info_button():
    s = 110
    svg = kit.Svg(s, s)
    c = s / 2
    svg.add(kit.circle(c, c - 2, 44, P["blue"], stroke=5))
    svg.add(kit.label(c, c - 2, "i", 58, color="#ffffff", outline=kit.outline_of(P["blue"])))
    kit.render(svg, out("info_button"))


PICTURES = {
    out("panel"): panel,
    out("cover"): cover,
    out("card"): lambda: card("card", P["cream"]),
    out("card_alt"): lambda: card("card_alt", "#f7e6c3"),
    out("upgrade_button"): upgrade_button,
    out("lock"): lock,
    out("new_badge"): new_badge,
    out("reward_plate"): reward_plate,
    out("info_button"): info_button,
}
for _level in LEVELS:
    PICTURES[lock_path(_level)] = (lambda level: lambda: silhouette(level))(_level)


def main():
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
