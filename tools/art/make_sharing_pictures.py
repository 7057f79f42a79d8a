#!/usr/bin/env python3
"""Draws the pictures of the reminders' and the sharing windows into assets/Sprites/Sharing/
(PNG at 100 pixels per world unit): the notify-me window's golden bell and the light behind the
new highest building.

    tools/art/make_sharing_pictures.py [--check]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Sharing")


def notify_bell():
    """A golden bell ringing, with a red badge, 2.2 x 2.2 units."""
    s = 220
    svg = kit.Svg(s, s)
    svg.add(kit.shape([(110, 36), (150, 56), (162, 120), (182, 160), (38, 160), (58, 120), (70, 56)], P["gold"],
                      outline=kit.outline_of(P["orange"]), stroke=7, shadow=True))
    svg.add(kit.circle(110, 172, 18, P["orange"], stroke=5))
    svg.add(kit.circle(110, 30, 12, P["gold"], outline=kit.outline_of(P["orange"]), stroke=5))
    for side in (-1, 1):
        x = 110 + side * 88
        svg.add(kit.stroke_path("M %d 70 Q %d 100 %d 130" % (x, x + side * 14, x), P["white"], 8,
                                outline=P["ink"]))
    svg.add(kit.circle(168, 54, 26, P["red"], stroke=5))
    svg.add(kit.label(168, 64, "!", 34, outline=P["ink"]))
    kit.render(svg, out("notify_bell"))


def building_light():
    """The golden rays behind the new building, 5 x 5 units."""
    s = 500
    svg = kit.Svg(s, s)
    svg.add(kit.glow(250, 250, 240, P["gold"], inner=0.2))
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 11)
        pts = [(250, 250), (250 + 240 * math.cos(a), 250 + 240 * math.sin(a)),
               (250 + 240 * math.cos(b), 250 + 240 * math.sin(b))]
        svg.add('<polygon points="%s" fill="%s" fill-opacity="0.55"/>' %
                (" ".join("%.1f,%.1f" % p for p in pts), P["gold"]))
    kit.render(svg, out("building_light"))


DRAWS = [notify_bell, building_light]
FILES = [out(n) for n in ["notify_bell", "building_light"]]

if __name__ == "__main__":
    kit.main(DRAWS, FILES)
