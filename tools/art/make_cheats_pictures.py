#!/usr/bin/env python3
"""Draws the pictures of the developers' tools into assets/Sprites/Cheats/ (PNG at 100 pixels
per world unit): the cheat window's blue, green and red buttons, the on-screen analytics log's
paper and its round show button.

    tools/art/make_cheats_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Cheats")

BUTTONS = {"button_blue": "blue", "button_green": "green", "button_red": "red"}


def button(name, colour):
    """A cheat button, 2.5 x 0.9 units; its label is drawn by the window."""
    w, h = 250, 90
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P[colour], radius=22, stroke=4))
    kit.render(svg, out(name))


def buttons():
    for name, colour in BUTTONS.items():
        button(name, colour)


def log_panel():
    """The analytics log's paper, 4.4 x 6 units, the entries written on it."""
    w, h = 440, 600
    svg = kit.Svg(w, h)
    svg.add(kit.paper(6, 6, w - 12, h - 14, 24, 5))
    kit.render(svg, out("log_panel"))


def log_button():
    """The round button that slides the log in and out: three lines of a list, 0.9 units."""
    s = 90
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 2, 38, P["purple"], stroke=5))
    for y in (31, 45, 59):
        svg.add(kit.stroke_path("M 28 %d L 62 %d" % (y, y), P["white"], 7))
    kit.render(svg, out("log_button"))


FILES = [out(n) for n in BUTTONS] + [out("log_panel"), out("log_button")]

if __name__ == "__main__":
    kit.main([buttons, log_panel, log_button], FILES)
