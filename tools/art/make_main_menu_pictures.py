#!/usr/bin/env python3
"""Draws the main menu's pictures into assets/Sprites/MainMenu/ (PNG at 100 pixels per world
unit):

  MainMenu/veil            the dark veil over the game behind the menu (stretched)
  MainMenu/panel           the menu's paper (sliced)
  MainMenu/title_band      the wooden band under the menu's title
  MainMenu/icon_mentor     a speech bubble on orange, beside the mentor switch
  MainMenu/button_<name>   the square buttons of the menu's grid, each an icon on its colour:
                           heroes (a builder's helmet), buildings (a house), achievements (a cup),
                           daily (a gift), roulette (a prize wheel), tutorial (a question mark),
                           membership (a crown), support (an envelope), crosspromo (a star)
  MainMenu/button_reset    a bin on red (the reset of all saved data)
  MainMenu/button_back     an arrow back on green (back to the game)

    tools/art/make_main_menu_pictures.py [--check]

The switches' tracks and knobs and the sound and music icons are the settings window's
(make_settings_pictures.py), the developer button too.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("MainMenu")
TILE = 240  # the grid buttons, 2.4 units square


def veil():
    svg = kit.Svg(100, 100)
    svg.add('<rect x="0" y="0" width="100" height="100" fill="%s" opacity="0.62"/>' % P["night"])
    kit.render(svg, out("veil"))


def panel():
    """The paper, 3.2 units square with rims of 0.7 units kept when sliced."""
    s = 320
    svg = kit.Svg(s, s)
    svg.add(kit.paper(12, 12, s - 24, s - 32, 46, 9))
    kit.render(svg, out("panel"))
    kit.sidecar(out("panel"), border=(70, 70, 70, 70))


def title_band():
    w, h = 600, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["wood"], radius=38, stroke=7))
    kit.render(svg, out("title_band"))


def icon_mentor():
    s = 120
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2, 54, P["orange"], stroke=5))
    svg.add('<path d="M 30 38 Q 30 28 40 28 L 82 28 Q 92 28 92 38 L 92 66 Q 92 76 82 76 L 56 76 L 40 92 '
            'L 42 76 L 40 76 Q 30 76 30 66 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (P["white"], P["ink"]))
    for x in (46, 61, 76):
        svg.add(kit.circle(x, 52, 5, P["ink"], outline=P["ink"], stroke=1, shadow=False, bevel=False))
    kit.render(svg, out("icon_mentor"))


def tile(name, color, draw_icon):
    svg = kit.Svg(TILE, TILE)
    svg.add(kit.panel(12, 10, TILE - 24, TILE - 30, color, radius=40, stroke=7))
    draw_icon(svg, TILE / 2, TILE / 2 - 8)
    kit.render(svg, out("button_" + name))


def helmet(svg, cx, cy):
    svg.add('<path d="M %g %g A 52 52 0 0 1 %g %g Z" fill="%s" stroke="%s" stroke-width="5"/>'
            % (cx - 52, cy + 14, cx + 52, cy + 14, P["gold"], P["ink"]))
    svg.add(kit.panel(cx - 66, cy + 10, 132, 20, P["gold"], radius=8, outline=P["ink"], stroke=5, shadow=False))
    svg.add(kit.panel(cx - 9, cy - 40, 18, 50, P["orange"], radius=6, outline=P["ink"], stroke=4, shadow=False,
                      bevel=False))


def house(svg, cx, cy):
    svg.add(kit.panel(cx - 40, cy - 6, 80, 56, P["cream"], radius=6, outline=P["ink"], stroke=5, shadow=False))
    svg.add(kit.shape([(cx - 56, cy - 2), (cx, cy - 52), (cx + 56, cy - 2)], P["roof"], outline=P["ink"], stroke=5))
    svg.add(kit.panel(cx - 12, cy + 18, 24, 32, P["wood"], radius=4, outline=P["ink"], stroke=4, shadow=False,
                      bevel=False))


def cup(svg, cx, cy):
    svg.add(kit.stroke_path("M %g %g Q %g %g %g %g" % (cx - 38, cy - 36, cx - 66, cy - 30, cx - 30, cy + 4),
                            P["gold"], 8, outline=P["ink"]))
    svg.add(kit.stroke_path("M %g %g Q %g %g %g %g" % (cx + 38, cy - 36, cx + 66, cy - 30, cx + 30, cy + 4),
                            P["gold"], 8, outline=P["ink"]))
    svg.add(kit.shape([(cx - 42, cy - 46), (cx + 42, cy - 46), (cx + 30, cy + 8), (cx + 8, cy + 22),
                       (cx - 8, cy + 22), (cx - 30, cy + 8)], P["gold"], outline=P["ink"], stroke=5))
    svg.add(kit.panel(cx - 8, cy + 20, 16, 20, P["gold"], radius=3, outline=P["ink"], stroke=4, shadow=False,
                      bevel=False))
    svg.add(kit.panel(cx - 34, cy + 38, 68, 18, P["wood"], radius=5, outline=P["ink"], stroke=4, shadow=False))


def gift(svg, cx, cy):
    svg.add(kit.panel(cx - 46, cy - 14, 92, 64, P["red"], radius=8, outline=P["ink"], stroke=5, shadow=False))
    svg.add(kit.panel(cx - 54, cy - 32, 108, 24, P["red"], radius=6, outline=P["ink"], stroke=5, shadow=False))
    svg.add('<rect x="%g" y="%g" width="18" height="82" fill="%s" stroke="%s" stroke-width="4"/>'
            % (cx - 9, cy - 32, P["gold"], P["ink"]))
    svg.add(kit.stroke_path("M %g %g Q %g %g %g %g Q %g %g %g %g" % (cx, cy - 32, cx - 40, cy - 70, cx - 26, cy - 34,
                                                                   cx - 14, cy - 30, cx, cy - 32), P["gold"], 6,
                            outline=P["ink"]))
    svg.add(kit.stroke_path("M %g %g Q %g %g %g %g Q %g %g %g %g" % (cx, cy - 32, cx + 40, cy - 70, cx + 26, cy - 34,
                                                                   cx + 14, cy - 30, cx, cy - 32), P["gold"], 6,
                            outline=P["ink"]))


def wheel(svg, cx, cy):
    svg.add(kit.circle(cx, cy, 58, P["white"], outline=P["ink"], stroke=5, bevel=False))
    colors = [P["red"], P["gold"], P["blue"], P["green"], P["orange"], P["purple"]]
    for i, color in enumerate(colors):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        x0, y0 = cx + 52 * math.cos(a0), cy + 52 * math.sin(a0)
        x1, y1 = cx + 52 * math.cos(a1), cy + 52 * math.sin(a1)
        svg.add('<path d="M %g %g L %g %g A 52 52 0 0 1 %g %g Z" fill="%s" stroke="%s" stroke-width="2"/>'
                % (cx, cy, x0, y0, x1, y1, color, P["ink"]))
    svg.add(kit.circle(cx, cy, 12, P["white"], outline=P["ink"], stroke=4, shadow=False, bevel=False))
    svg.add(kit.arrow_head((cx, cy - 40), (cx - 12, cy - 72), (cx + 12, cy - 72), P["white"], outline=P["ink"]))


def question(svg, cx, cy):
    svg.add(kit.label(cx, cy + 2, "?", 124, outline=P["ink"]))


def crown(svg, cx, cy):
    svg.add(kit.shape([(cx - 60, cy + 34), (cx - 66, cy - 30), (cx - 30, cy), (cx, cy - 50), (cx + 30, cy),
                       (cx + 66, cy - 30), (cx + 60, cy + 34)], P["gold"], outline=P["ink"], stroke=5))
    for x in (cx - 30, cx, cx + 30):
        svg.add(kit.circle(x, cy + 18, 8, P["red"], outline=P["ink"], stroke=3, shadow=False, bevel=False))


def envelope(svg, cx, cy):
    svg.add(kit.panel(cx - 62, cy - 40, 124, 84, P["white"], radius=8, outline=P["ink"], stroke=5, shadow=False,
                      bevel=False))
    svg.add(kit.stroke_path("M %g %g L %g %g L %g %g" % (cx - 58, cy - 34, cx, cy + 8, cx + 58, cy - 34),
                            P["white"], 5, outline=P["ink"]))


def promo_star(svg, cx, cy):
    svg.add(kit.star(cx, cy + 4, 64, 28, P["gold"], outline=P["ink"], stroke=5))


def tiles():
    for name, color, icon in [("heroes", P["orange"], helmet), ("buildings", P["blue"], house),
                              ("achievements", P["purple"], cup), ("daily", P["green"], gift),
                              ("roulette", P["orange"], wheel), ("tutorial", P["blue"], question),
                              ("membership", P["purple"], crown), ("support", P["green"], envelope),
                              ("crosspromo", P["red"], promo_star)]:
        tile(name, color, icon)


def reset_button():
    """1.2 units square: a bin with its lid."""
    s = 120
    svg = kit.Svg(s, s)
    svg.add(kit.panel(6, 6, s - 12, s - 18, P["red"], radius=24, stroke=5))
    svg.add(kit.shape([(38, 44), (82, 44), (78, 92), (42, 92)], P["white"], outline=P["ink"], stroke=4))
    svg.add(kit.panel(32, 32, 56, 10, P["white"], radius=4, outline=P["ink"], stroke=4, shadow=False, bevel=False))
    svg.add(kit.panel(52, 24, 16, 10, P["white"], radius=3, outline=P["ink"], stroke=3, shadow=False, bevel=False))
    kit.render(svg, out("button_reset"))


def back_button():
    """4.0 x 1.3 units: an arrow pointing left."""
    w, h = 400, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["green"], radius=40, stroke=7))
    svg.add(kit.stroke_path("M 250 56 L 160 56", P["white"], 16, outline=P["ink"]))
    svg.add(kit.arrow_head((120, 56), (168, 22), (168, 90), P["white"], outline=P["ink"], stroke=4))
    kit.render(svg, out("button_back"))


DRAWS = [veil, panel, title_band, icon_mentor, tiles, reset_button, back_button]
FILES = [out(n) for n in ["veil", "panel", "title_band", "icon_mentor", "button_heroes", "button_buildings",
                          "button_achievements", "button_daily", "button_roulette", "button_tutorial",
                          "button_membership", "button_support", "button_crosspromo", "button_reset",
                          "button_back"]]

if __name__ == "__main__":
    kit.main(DRAWS, FILES)
