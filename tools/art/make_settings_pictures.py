#!/usr/bin/env python3
"""Draws the pictures of the settings window into assets/Sprites/Settings/: its paper panel
with the title band, the switch's track (on: green, off: grey) and knob, the sound and music
icons beside the switches and the developer button (PNG at 100 pixels per world unit).

    tools/art/make_settings_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Settings")


def panel():
    """The window's paper, 8.6 x 9.4 units, with a wooden title band at its top."""
    w, h = 860, 940
    svg = kit.Svg(w, h)
    svg.add(kit.paper(14, 70, w - 28, h - 90, 46, 9))
    svg.add(kit.panel(110, 16, w - 220, 120, P["wood"], radius=36, stroke=7))
    kit.render(svg, out("panel"))


def track(name, color):
    """The switch's track, 2.4 x 1.0 units."""
    w, h = 240, 100
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 22, color, radius=39, stroke=5))
    kit.render(svg, out(name))


def knob():
    s = 96
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 4, 38, P["white"], outline=P["wood"], stroke=5))
    kit.render(svg, out("knob"))


def icon_sound():
    """A speaker with two sound waves, 1.2 units."""
    s = 120
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2, 54, P["blue"], stroke=5))
    svg.add(kit.shape([(30, 48), (46, 48), (66, 30), (66, 90), (46, 72), (30, 72)], P["white"],
                      outline=P["ink"], stroke=3))
    svg.add(kit.stroke_path("M 76 46 Q 86 60 76 74", P["white"], 6))
    svg.add(kit.stroke_path("M 86 36 Q 102 60 86 84", P["white"], 6))
    kit.render(svg, out("icon_sound"))


def icon_music():
    """A double note, 1.2 units."""
    s = 120
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2, 54, P["purple"], stroke=5))
    svg.add(kit.shape([(44, 34), (86, 26), (86, 80), (78, 80), (78, 42), (52, 47), (52, 88), (44, 88)],
                      P["white"], outline=P["ink"], stroke=3))
    svg.add(kit.circle(40, 88, 11, P["white"], outline=P["ink"], stroke=3, shadow=False, bevel=False))
    svg.add(kit.circle(74, 80, 11, P["white"], outline=P["ink"], stroke=3, shadow=False, bevel=False))
    kit.render(svg, out("icon_music"))


def cheats_button():
    """The developer button, 1.6 x 1.0 units."""
    w, h = 160, 100
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 18, P["red"], radius=26, stroke=5))
    svg.add(kit.label(w / 2, h / 2 - 6, "DEV", 38, outline=P["ink"]))
    kit.render(svg, out("cheats_button"))


DRAWS = [panel, lambda: track("track_on", P["green"]), lambda: track("track_off", P["grey"]), knob,
         icon_sound, icon_music, cheats_button]
FILES = [out(n) for n in ["panel", "track_on", "track_off", "knob", "icon_sound", "icon_music",
                          "cheats_button"]]

if __name__ == "__main__":
    kit.main(DRAWS, FILES)
