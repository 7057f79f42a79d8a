#!/usr/bin/env python3
"""Draws the pictures of the booster-expended popups and the exchange and buy buttons into
assets/Sprites/Expended/ (PNG at 100 pixels per world unit).

    tools/art/make_expended_pictures.py            # writes every picture
    tools/art/make_expended_pictures.py --check    # fails when a committed picture is missing
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Expended")


def video():
    """The rewarded video's icon: a blue screen on its stand with a white play triangle."""
    w, h = 150, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(24, 98, w - 48, 16, kit.shade(P["blue"], -0.35), radius=8, stroke=4))
    svg.add(kit.panel(10, 8, w - 20, 94, P["blue"], radius=18, stroke=6))
    svg.add(kit.panel(24, 20, w - 48, 70, kit.shade(P["blue"], 0.35), radius=10, stroke=0, bevel=False,
                      shadow=False))
    cx, cy = w / 2 + 4, 55
    svg.add(kit.shape([(cx - 16, cy - 22), (cx + 22, cy), (cx - 16, cy + 22)], P["white"],
                      outline=kit.outline_of(P["blue"]), stroke=4))
    kit.render(svg, out("video"))


def button_blue():
    """The video offer's button: the game's rounded button body in blue, sliced to its size."""
    w, h = 260, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 20, P["blue"], radius=40, stroke=6))
    path = out("button_blue")
    kit.render(svg, path)
    kit.sidecar(path, border=(60, 60, 60, 60))


DRAWS = [video, button_blue]
FILES = [out("video"), out("button_blue")]

if __name__ == "__main__":
    os.makedirs(os.path.dirname(out("video")), exist_ok=True)
    kit.main(DRAWS, FILES)
