#!/usr/bin/env python3
"""Draws the pictures of the no-moves dialog into assets/Sprites/GameOver/ (PNG at 100
pixels per world unit). The booster buttons show the HUD's own booster pictures
(make_hud_pictures.py) in a slot, and Reset and Continue the shared red and green buttons.

  GameOver/booster_slot   the sunken cream well a booster button stands in
  GameOver/eye            the eye button: a white eye with a dark pupil on a blue disc
  GameOver/no_moves       the stuck board beside the message: four tiles in a chequer of
                          green and yellow (no two alike side by side), crossed out in red

    tools/art/make_game_over_pictures.py            # writes every picture
    tools/art/make_game_over_pictures.py --check    # fails when a committed picture is missing
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("GameOver")


def booster_slot():
    """A well of darker paper with a wooden rim, 2.7 units square."""
    size = 270
    svg = kit.Svg(size, size)
    svg.add(kit.panel(10, 10, size - 20, size - 24, P["cream_dark"], radius=46, outline=P["wood"], stroke=7,
                      bevel=False))
    svg.add(kit.panel(26, 30, size - 52, size - 66, kit.shade(P["cream_dark"], -0.06), radius=34, stroke=0,
                      shadow=False, bevel=False))
    kit.render(svg, out("booster_slot"))


def eye():
    """The eye button, 1.3 units across: an almond of white with an iris and a pupil on blue."""
    size = 130
    c = size / 2
    svg = kit.Svg(size, size)
    svg.add(kit.circle(c, c - 2, c - 9, P["blue"], stroke=6))
    ink = kit.outline_of(P["blue"])
    almond = "M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (c - 38, c - 2, c, c - 34, c + 38, c - 2, c, c + 30,
                                                        c - 38, c - 2)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (almond, P["white"],
                                                                                                 ink))
    svg.add(kit.circle(c, c - 2, 15, P["glass"], outline=ink, stroke=4, shadow=False, bevel=False))
    svg.add('<circle cx="%g" cy="%g" r="7" fill="%s"/>' % (c, c - 2, P["ink"]))
    svg.add('<circle cx="%g" cy="%g" r="4" fill="#ffffff" opacity="0.9"/>' % (c + 5, c - 8))
    kit.render(svg, out("eye"))


def no_moves():
    """Four tiles, none beside a like one, crossed out in red: 1.6 units square."""
    size = 160
    svg = kit.Svg(size, size)
    colours = [P["tile_1"], P["tile_2"], P["tile_2"], P["tile_1"]]
    for i, colour in enumerate(colours):
        x = 22 + (i % 2) * 60
        y = 22 + (i // 2) * 60
        svg.add(kit.panel(x, y, 54, 54, colour, radius=12, stroke=4))
    svg.add(kit.stroke_path("M 30 30 L 130 130 M 130 30 L 30 130", P["red"], 14))
    kit.render(svg, out("no_moves"))


DRAWS = [booster_slot, eye, no_moves]
FILES = [out("booster_slot"), out("eye"), out("no_moves")]

if __name__ == "__main__":
    os.makedirs(os.path.dirname(out("eye")), exist_ok=True)
    kit.main(DRAWS, FILES)
