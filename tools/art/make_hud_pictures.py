#!/usr/bin/env python3
"""Draws the game screen's HUD into assets/Sprites/HUD/ (PNG at 100 pixels per world unit),
and the share logo into assets/Sprites/logo_share.png:

  HUD/score_panel        the score's plate at the top of the screen, a star in its left end
  HUD/score_star         that star
  HUD/steps_panel        the move counter's plate, with HUD/steps_icon (two footprints)
  HUD/rank_panel         the tournament rank button, with HUD/rank_icon (a cup)
  HUD/booster_undo       the four booster buttons: an arrow turning back on orange,
  HUD/booster_shuffle      crossed arrows on blue,
  HUD/booster_change       two tiles trading places on purple,
  HUD/booster_destroy      a lit bomb on red
  HUD/count_badge        the booster count's green disc
  HUD/menu_button        three bars on blue (the main menu)
  HUD/retry_button       a round arrow on green (a new game)
  HUD/roulette_button    a prize wheel on orange
  HUD/cancel_button      a cross on red (leaves a booster's mode)
  HUD/screenshot_border  the golden frame of a shared picture (sliced)
  HUD/screenshot_frame   the marker of the area a shared picture keeps (never drawn)
  HUD/side_title         the ribbon under the title of the store and the missions
  logo_share             the game's name on a shared picture

    tools/art/make_hud_pictures.py

Every picture uses the drawing kit (tools/art/kit.py); run it again after a change, the
output depends only on this script.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "Sprites")
OUT = os.path.join(SPRITES, "HUD")
P = kit.PALETTE
PLATE = "#4b3f94"  # the HUD's plates: a deep violet over the evening backdrop
PLATE_RIM = "#e8b04a"  # their golden rim
INSET = "#2c2566"  # the dark well the numbers sit in


def out(name):
    return os.path.join(OUT, name + ".png")


def plate(svg, w, h, well_from=None):
    """A violet plate with a golden rim; with `well_from`, a dark well from that x to the
    right end for a number."""
    svg.add(kit.panel(6, 6, w - 12, h - 16, PLATE, radius=(h - 16) * 0.42, outline=PLATE_RIM, stroke=6))
    if well_from is not None:
        top, bottom = 20, h - 30
        svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="0.85"/>'
                % (well_from, top, w - 20 - well_from, bottom - top, (bottom - top) / 2, INSET))


def score_panel():
    w, h = 480, 170
    svg = kit.Svg(w, h)
    plate(svg, w, h, well_from=118)
    kit.render(svg, out("score_panel"))


def score_star():
    svg = kit.Svg(100, 100)
    svg.add(kit.glow(50, 52, 48, P["gold"], inner=0.25))
    svg.add(kit.star(50, 53, 42, 19, P["gold"]))
    kit.render(svg, out("score_star"))


def small_panel(name):
    w, h = 250, 110
    svg = kit.Svg(w, h)
    plate(svg, w, h, well_from=88)
    kit.render(svg, out(name))


def steps_icon():
    svg = kit.Svg(64, 64)
    for cx, cy, turn in ((22, 38, -12), (42, 24, 12)):
        svg.add('<g transform="rotate(%g %g %g)">' % (turn, cx, cy))
        svg.add('<ellipse cx="%g" cy="%g" rx="8" ry="13" fill="%s" stroke="%s" stroke-width="2.5"/>'
                % (cx, cy + 4, P["cream"], kit.outline_of(P["cream_dark"])))
        for i, dx in enumerate((-6, -1, 4)):
            svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2"/>'
                    % (cx + dx, cy - 13 + abs(i - 1) * 1.5, 3.2, P["cream"], kit.outline_of(P["cream_dark"])))
        svg.add("</g>")
    kit.render(svg, out("steps_icon"))


def rank_icon():
    svg = kit.Svg(70, 70)
    gold = P["gold"]
    # Handles, cup, stem and foot.
    svg.add('<path d="M18 20 q-12 2 -9 14 q3 9 14 9" fill="none" stroke="%s" stroke-width="5"/>'
            % kit.outline_of(gold))
    svg.add('<path d="M52 20 q12 2 9 14 q-3 9 -14 9" fill="none" stroke="%s" stroke-width="5"/>'
            % kit.outline_of(gold))
    svg.add(kit.shape([(15, 12), (55, 12), (50, 36), (41, 44), (29, 44), (20, 36)], gold, stroke=3))
    svg.add(kit.panel(30, 43, 10, 10, gold, radius=2, stroke=2.5, shadow=False, bevel=False))
    svg.add(kit.panel(20, 52, 30, 10, gold, radius=3, stroke=2.5, shadow=False))
    svg.add('<ellipse cx="30" cy="22" rx="6" ry="8" fill="#fff" opacity="0.35"/>')
    kit.render(svg, out("rank_icon"))


def booster_plate(svg, color):
    svg.add(kit.panel(8, 8, 194, 190, color, radius=46, stroke=8))


def booster_undo():
    """An arrow that turns back: most of a circle running anticlockwise from its upper right,
    its head at the upper left, over a tile it takes back."""
    svg = kit.Svg(210, 210)
    booster_plate(svg, P["orange"])
    white, rim = P["white"], "#b86a00"
    svg.add(kit.panel(92, 108, 46, 46, P["tile_1"], radius=10, stroke=4))
    c, cy, r = 105, 118, 52
    a_start, a_end = math.radians(-30), math.radians(200)
    x0, y0 = c + r * math.cos(a_start), cy + r * math.sin(a_start)
    x1, y1 = c + r * math.cos(a_end), cy + r * math.sin(a_end)
    svg.add(kit.stroke_path("M%g %g A %g %g 0 1 0 %g %g" % (x0, y0, r, r, x1, y1), white, 14, outline=rim))
    # The head where the line ends, pointing the way it runs (anticlockwise on screen).
    tx, ty = math.sin(a_end), -math.cos(a_end)
    nx, ny = -ty, tx
    tip = (x1 + tx * 22, y1 + ty * 22)
    back = (x1 - tx * 4, y1 - ty * 4)
    svg.add(kit.arrow_head(tip, (back[0] + nx * 20, back[1] + ny * 20), (back[0] - nx * 20, back[1] - ny * 20),
                           white, outline=rim))
    kit.render(svg, out("booster_undo"))


def booster_shuffle():
    svg = kit.Svg(210, 210)
    booster_plate(svg, P["blue"])
    white = P["white"]
    # Two arrows crossing: one from the lower left to the upper right, one the other way.
    svg.add(kit.stroke_path("M52 140 C 95 140, 110 70, 148 70", white, 15, outline="#1f5fa8"))
    svg.add(kit.stroke_path("M52 70 C 95 70, 110 140, 148 140", white, 15, outline="#1f5fa8"))
    svg.add(kit.arrow_head((170, 70), (144, 50), (144, 90), white, outline="#1f5fa8"))
    svg.add(kit.arrow_head((170, 140), (144, 120), (144, 160), white, outline="#1f5fa8"))
    kit.render(svg, out("booster_shuffle"))


def booster_change():
    svg = kit.Svg(210, 210)
    booster_plate(svg, P["purple"])
    svg.add(kit.panel(38, 100, 56, 56, P["tile_1"], radius=12, stroke=4))
    svg.add(kit.panel(116, 100, 56, 56, P["tile_2"], radius=12, stroke=4))
    white, rim = P["white"], "#5b2f99"
    svg.add(kit.stroke_path("M66 84 C 70 40, 140 40, 144 78", white, 12, outline=rim))
    svg.add(kit.arrow_head((144, 94), (128, 72), (160, 72), white, outline=rim))
    svg.add(kit.stroke_path("M144 172 C 140 190, 70 190, 66 176", white, 9, outline=rim))
    kit.render(svg, out("booster_change"))


def booster_destroy():
    svg = kit.Svg(210, 210)
    booster_plate(svg, P["red"])
    body = "#3a3046"
    svg.add(kit.circle(98, 122, 52, body, stroke=5))
    svg.add(kit.panel(112, 58, 30, 24, body, radius=5, stroke=4, shadow=False, bevel=False))
    svg.add('<path d="M132 60 q 12 -22 30 -16" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
            % P["cream_dark"])
    svg.add(kit.glow(164, 42, 24, P["gold"], inner=0.2))
    svg.add(kit.star(164, 42, 17, 7, P["gold"], points=6, bevel=False))
    svg.add('<ellipse cx="80" cy="102" rx="16" ry="11" fill="#fff" opacity="0.35"/>')
    kit.render(svg, out("booster_destroy"))


def count_badge():
    svg = kit.Svg(84, 84)
    svg.add(kit.circle(42, 41, 34, P["green"], outline="#ffffff", stroke=5))
    kit.render(svg, out("count_badge"))


def round_button(name, color, size, draw):
    svg = kit.Svg(size, size)
    c = size / 2
    svg.add(kit.circle(c, c - 2, c - 9, color, stroke=6))
    draw(svg, c, size)
    kit.render(svg, out(name))


def menu_marks(svg, c, size):
    for dy in (-16, 0, 16):
        svg.add(kit.stroke_path("M%g %g H%g" % (c - 22, c - 2 + dy, c + 22), P["cream"], 9, outline="#1f5fa8"))


def retry_marks(svg, c, size):
    """A round arrow: most of a circle, running anticlockwise, its head at the upper right."""
    r, cy = 21, c - 1
    a_start, a_end = math.radians(215), math.radians(-50)
    x1, y1 = c + r * math.cos(a_start), cy + r * math.sin(a_start)
    x0, y0 = c + r * math.cos(a_end), cy + r * math.sin(a_end)
    rim = "#2f7d33"
    svg.add(kit.stroke_path("M%g %g A %g %g 0 1 0 %g %g" % (x1, y1, r, r, x0, y0), P["white"], 9, outline=rim))
    # The way the line runs at its end (the angle falls), and across it.
    tx, ty = math.sin(a_end), -math.cos(a_end)
    nx, ny = -ty, tx
    tip = (x0 + tx * 13, y0 + ty * 13)
    back = (x0 - tx * 3, y0 - ty * 3)
    svg.add(kit.arrow_head(tip, (back[0] + nx * 11, back[1] + ny * 11), (back[0] - nx * 11, back[1] - ny * 11),
                           P["white"], outline=rim))


def roulette_marks(svg, c, size):
    cy = c - 2
    r = 27
    colors = [P["red"], P["cream"], P["blue"], P["cream"], P["green"], P["cream"], P["purple"], P["cream"]]
    for i, color in enumerate(colors):
        a0 = math.radians(i * 45 - 90)
        a1 = math.radians((i + 1) * 45 - 90)
        svg.add('<path d="M%g %g L%g %g A %g %g 0 0 1 %g %g Z" fill="%s"/>'
                % (c, cy, c + r * math.cos(a0), cy + r * math.sin(a0), r, r, c + r * math.cos(a1),
                   cy + r * math.sin(a1), color))
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="4"/>' % (c, cy, r, P["wood"]))
    svg.add(kit.circle(c, cy, 7, P["gold"], stroke=2.5, shadow=False, bevel=False))
    svg.add(kit.shape([(c, cy - r + 8), (c - 7, cy - r - 8), (c + 7, cy - r - 8)], P["gold"], stroke=2.5))


def cancel_marks(svg, c, size):
    d = 17
    svg.add(kit.stroke_path("M%g %g L%g %g M%g %g L%g %g" % (c - d, c - 2 - d, c + d, c - 2 + d, c + d, c - 2 - d,
                                                           c - d, c - 2 + d), P["white"], 10, outline="#a12d2d"))


def screenshot_border():
    """A golden picture frame, sliced: its 40-pixel edge keeps its size at any frame size."""
    s, edge = 240, 40
    svg = kit.Svg(s, s)
    gold, dark = P["gold"], kit.shade(P["gold"], -0.3)
    outer = ('M0 24 A24 24 0 0 1 24 0 H%g A24 24 0 0 1 %g 24 V%g A24 24 0 0 1 %g %g H24 A24 24 0 0 1 0 %g Z'
             % (s - 24, s, s - 24, s - 24, s, s - 24))
    inner = 'M%g %g H%g V%g H%g Z' % (edge - 6, edge - 6, s - edge + 6, s - edge + 6, edge - 6)
    fill = kit.vgradient(svg, kit.shade(gold, 0.12), kit.shade(gold, -0.12))
    svg.add('<path d="%s %s" fill-rule="evenodd" fill="%s" stroke="%s" stroke-width="4"/>' % (outer, inner, fill, dark))
    svg.add('<rect x="10" y="10" width="%g" height="%g" rx="16" fill="none" stroke="#fff" stroke-width="3" '
            'opacity="0.45"/>' % (s - 20, s - 20))
    path = out("screenshot_border")
    kit.render(svg, path)
    kit.sidecar(path, border=[edge, edge, edge, edge])


def screenshot_frame():
    """The area a shared picture keeps; it is never drawn, only its bounds count. Its origin
    sits 0.386 of its height above its bottom (see UISideGameplay's capture)."""
    svg = kit.Svg(20, 20)
    svg.add('<rect x="0" y="0" width="20" height="20" fill="#ffffff" opacity="0.2"/>')
    path = out("screenshot_frame")
    kit.render(svg, path)
    kit.sidecar(path, border=[2, 2, 2, 2], pivot=[0.5, 0.386])


def side_title():
    w, h = 620, 130
    svg = kit.Svg(w, h)
    svg.add(kit.shape([(0, 30), (70, 30), (60, 70), (70, 110), (0, 110), (22, 70)], kit.shade(P["orange"], -0.15)))
    svg.add(kit.shape([(w, 30), (w - 70, 30), (w - 60, 70), (w - 70, 110), (w, 110), (w - 22, 70)],
                      kit.shade(P["orange"], -0.15)))
    svg.add(kit.panel(44, 14, w - 88, 90, P["orange"], radius=26, stroke=6))
    kit.render(svg, out("side_title"))


def logo_share():
    """The game's name over a row of little bricks, as it stands on a shared picture."""
    w, h = 560, 150
    svg = kit.Svg(w, h)
    for i, color in enumerate((P["tile_1"], P["tile_2"], P["tile_3"], P["roof"], P["glass"])):
        svg.add(kit.panel(120 + i * 66, 104, 58, 36, color, radius=8, stroke=3))
    svg.add(kit.label(w / 2 + 3, 62, "Brickmoor", 76, color="#3a2a22", weight="bold"))
    svg.add(kit.label(w / 2, 58, "Brickmoor", 76, color=P["gold"], outline=P["wood"], weight="bold"))
    kit.render(svg, os.path.join(SPRITES, "logo_share.png"))


def main():
    os.makedirs(OUT, exist_ok=True)
    score_panel()
    score_star()
    small_panel("steps_panel")
    small_panel("rank_panel")
    steps_icon()
    rank_icon()
    booster_undo()
    booster_shuffle()
    booster_change()
    booster_destroy()
    count_badge()
    round_button("menu_button", P["blue"], 126, menu_marks)
    round_button("retry_button", P["green"], 110, retry_marks)
    round_button("roulette_button", P["orange"], 126, roulette_marks)
    round_button("cancel_button", P["red"], 110, cancel_marks)
    screenshot_border()
    screenshot_frame()
    side_title()
    logo_share()


if __name__ == "__main__":
    main()
