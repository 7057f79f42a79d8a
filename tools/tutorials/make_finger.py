#!/usr/bin/env python3
"""Draws the tutorial's pointing hand, "finger", and its shadow, "finger_shadow": a hand in a
blue cuff whose index finger points down at what the lesson wants tapped, the fingertip at
the bottom middle of the picture. Run from anywhere; writes assets/Sprites/."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "Sprites")
WIDTH, HEIGHT = 200, 300

# The hand's parts as rounded boxes (x, y, w, h, radius), top to bottom: cuff, palm with
# the thumb and the three bent fingers, and the index finger pointing down.
CUFF = (52, 6, 112, 58, 16)
PALM = (46, 52, 124, 118, 40)
THUMB = (24, 86, 52, 40, 20)
KNUCKLES = [(112, 140, 40, 40, 18), (130, 120, 38, 38, 17), (140, 98, 34, 34, 15)]
INDEX = (76, 120, 52, 168, 26)


def hand(svg, dx=0, dy=0):
    skin = kit.PALETTE["skin"]
    for x, y, w, h, r in [PALM, THUMB] + KNUCKLES:
        svg.add(kit.panel(x + dx, y + dy, w, h, skin, radius=r, stroke=5, shadow=False))
    x, y, w, h, r = INDEX
    svg.add(kit.panel(x + dx, y + dy, w, h, skin, radius=r, stroke=5, shadow=False))
    # the nail near the tip
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="0.8"/>'
            % (x + dx + 13, y + dy + h - 42, w - 26, 28, 10, kit.shade(skin, 0.08)))
    x, y, w, h, r = CUFF
    svg.add(kit.panel(x + dx, y + dy, w, h, kit.PALETTE["blue"], radius=r, stroke=5, shadow=False))


def shadow(svg):
    blur = kit.soft_shadow(svg, 6)
    parts = [PALM, THUMB, INDEX, CUFF] + KNUCKLES
    shapes = "".join('<rect x="%g" y="%g" width="%g" height="%g" rx="%g"/>' % (x + 12, y + 8, w, h, r)
                     for x, y, w, h, r in parts)
    svg.add('<g fill="#000" opacity="0.35" filter="%s">%s</g>' % (blur, shapes))


def main():
    picture = kit.Svg(WIDTH, HEIGHT)
    hand(picture)
    kit.render(picture, os.path.join(SPRITES, "finger.png"))
    below = kit.Svg(WIDTH, HEIGHT)
    shadow(below)
    kit.render(below, os.path.join(SPRITES, "finger_shadow.png"))


if __name__ == "__main__":
    main()
