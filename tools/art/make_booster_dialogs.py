#!/usr/bin/env python3
"""Draws the pictures of the booster dialogs into assets/Sprites/UI/: the do-not-ask-again
tick box and its tick, and the four booster pictures of the booster help window (PNG at 100
pixels per world unit).

    tools/art/make_booster_dialogs.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UI = os.path.join(ROOT, "assets", "Sprites", "UI")
P = kit.PALETTE


def out(name):
    return os.path.join(UI, name + ".png")


def checkbox_box():
    """The empty tick box: a cream square with a wooden rim."""
    s = 70
    svg = kit.Svg(s, s)
    svg.add(kit.panel(5, 5, s - 10, s - 12, P["cream"], radius=12, outline=P["wood"], stroke=5))
    kit.render(svg, out("checkbox_box"))


def checkbox_tick():
    """The tick drawn over the box when the box is ticked."""
    s = 70
    svg = kit.Svg(s, s)
    svg.add(kit.shape([(14, 36), (28, 50), (56, 16), (60, 24), (28, 60), (9, 42)], P["green"],
                      outline=kit.outline_of(P["green"]), stroke=3))
    kit.render(svg, out("checkbox_tick"))


def booster_badge(path, color, draw):
    """A booster's round badge in its colour, 260 px, written to path."""
    s = 260
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2, 110, color, outline=kit.outline_of(color), stroke=8))
    draw(svg, s)
    kit.render(svg, path)


def booster_page(name, color, draw):
    """A booster's picture on the help window."""
    booster_badge(out("booster_help_" + name), color, draw)


def undo_arrow(svg, s):
    svg.add(kit.shape([(70, 130), (120, 80), (120, 110), (190, 110), (190, 170), (160, 170),
                       (160, 140), (120, 140), (120, 180)], P["white"], outline=P["ink"], stroke=4))


def shuffle_arrows(svg, s):
    svg.add(kit.shape([(60, 100), (160, 100), (160, 75), (205, 115), (160, 155), (160, 130), (60, 130)],
                      P["white"], outline=P["ink"], stroke=4))
    svg.add(kit.shape([(200, 160), (100, 160), (100, 135), (55, 175), (100, 215), (100, 190), (200, 190)],
                      P["white"], outline=P["ink"], stroke=4))


def destroy_bolt(svg, s):
    svg.add(kit.shape([(145, 45), (85, 140), (125, 140), (105, 215), (180, 110), (138, 110), (160, 45)],
                      P["gold"], outline=P["ink"], stroke=4))


def change_hand(svg, s):
    svg.add(kit.panel(60, 95, 60, 60, P["tile_1"], radius=12, outline=P["ink"], stroke=4))
    svg.add(kit.panel(140, 105, 60, 60, P["tile_2"], radius=12, outline=P["ink"], stroke=4))
    svg.add(kit.shape([(90, 80), (120, 50), (150, 50), (170, 80), (160, 80), (145, 62), (125, 62), (100, 88)],
                      P["white"], outline=P["ink"], stroke=3))


def main():
    os.makedirs(UI, exist_ok=True)
    checkbox_box()
    checkbox_tick()
    booster_page("Undo", P["blue"], undo_arrow)
    booster_page("Shuffle", P["purple"], shuffle_arrows)
    booster_page("Destroy", P["red"], destroy_bolt)
    booster_page("Change", P["orange"], change_hand)


if __name__ == "__main__":
    main()
