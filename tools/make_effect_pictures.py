#!/usr/bin/env python3
"""Writes the pictures of the game's effects under assets/Sprites/FX/:

  FX/spark       a click spark: a four-pointed white light with a golden rim
  FX/star        a golden star, the particles of a cleared level-24 building
  FX/confetti    a white paper slip; each confetti particle tints it with its own colour
  FX/dust_puff   a soft cream puff, the particles of a dust cloud
  FX/glow        the golden halo behind a tile whose group would reach level 10

Every picture uses the drawing kit (tools/art/kit.py) at 100 pixels per world unit; the
particle pictures are drawn at the particle's size, so only their proportions count. Run it
again after a change; the output depends only on this script.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "art"))
import kit  # noqa: E402

P = kit.PALETTE
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Sprites", "FX")


def save(svg, name):
    kit.render(svg, os.path.join(OUT, name + ".png"))


def spark():
    svg = kit.Svg(64, 64)
    svg.add(kit.glow(32, 32, 30, P["gold"], inner=0.15))
    svg.add(kit.star(32, 32, 30, 7, P["white"], points=4, outline=P["gold"], stroke=2.0, bevel=False))
    svg.add(kit.glow(32, 32, 9, P["white"], inner=0.5))
    return svg


def star():
    svg = kit.Svg(80, 80)
    svg.add(kit.glow(40, 42, 38, P["gold"], inner=0.2))
    svg.add(kit.star(40, 42, 33, 15, P["gold"]))
    return svg


def confetti():
    svg = kit.Svg(44, 24)
    svg.add(kit.panel(3, 3, 38, 18, "#f4f4f4", radius=4, outline="#c8c8c8", stroke=2, shadow=False))
    return svg


def dust_puff():
    svg = kit.Svg(64, 64)
    svg.add(kit.glow(32, 32, 31, P["cream_dark"], inner=0.35))
    svg.add(kit.glow(27, 28, 16, P["cream"], inner=0.3))
    return svg


def glow_halo():
    size, plate = 420, 340
    o = (size - plate) / 2
    svg = kit.Svg(size, size)

    def halo(s):
        blur = kit.soft_shadow(s, 22)
        return ('<rect x="%g" y="%g" width="%g" height="%g" rx="60" fill="%s" opacity="0.95" filter="%s"/>'
                % (o, o, plate, plate, P["gold"], blur))

    svg.add(halo)
    for cx, cy in ((o + 8, o + 8), (size - o - 8, o + 8), (o + 8, size - o - 8), (size - o - 8, size - o - 8)):
        svg.add(kit.star(cx, cy, 26, 6, P["white"], points=4, outline=P["gold"], stroke=2.5, bevel=False))
    return svg


def main():
    save(spark(), "spark")
    save(star(), "star")
    save(confetti(), "confetti")
    save(dust_puff(), "dust_puff")
    save(glow_halo(), "glow")


if __name__ == "__main__":
    main()
