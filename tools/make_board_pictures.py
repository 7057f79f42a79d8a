#!/usr/bin/env python3
"""Writes the pictures of the board's pieces under assets/Sprites/, with the names the board
uses:

  tile_{type}          the ground plate of a piece: the three tile colours (1 Green, 2 Yellow,
                       3 White) and the paved ground of each building type (4..18), coloured
                       by the building's era
  {type}.{stage}       the picture on a plain tile: stage 1 a tent, 2 a hut, 3 a cottage, with
                       one, two or three pips, roofed in the tile's colour
  10, 10.1 .. 10.4     the five level-10 buildings
  11 .. 24             one building per level, taller and later in its era as the level rises
  tile_{type}h/v       the connector that joins two like plates across or upright
  adapter_shadow_h/v, piece_shadow, level_badge, level_bar_back, level_bar_fill (with its
                       sidecar: the fill is drawn sliced from its foot)
  dust, explosion_1 .. explosion_6

Every picture uses the drawing kit (tools/art/kit.py) and is sized at 100 pixels per board
unit: a plate is 3.3 units, a building picture 3.0 x 3.3 units with its foot 0.55 units
above its bottom edge (the view scales it from there). Run it again after a change; the
output depends only on this script.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "art"))
import kit  # noqa: E402

P = kit.PALETTE
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Sprites")

PLATE = 330
PIC_W, PIC_H = 300, 330
FOOT = PIC_H - 55  # the foot line of every picture, in pixels from the top

# Building level of each building type (the board's type-by-level table, inverted).
TYPE_BY_LEVEL = {10: 4, 11: 9, 12: 6, 13: 11, 14: 5, 15: 12, 16: 13, 17: 10, 18: 14, 19: 8, 20: 15, 21: 16, 22: 17, 23: 18,
                 24: 7}
LEVEL_BY_TYPE = {t: lv for lv, t in TYPE_BY_LEVEL.items()}

ROOF_BY_TILE = {1: "#2f8a3a", 2: "#d9821c", 3: "#5b6f9a"}
WALL = "#fbf3df"
WOOD = "#8a5a36"
STONE = "#cfc6b4"
DARK_STONE = "#9d9482"


def era_colour(level):
    if level <= 12:
        return P["era_2"]
    if level <= 14:
        return P["era_3"]
    if level <= 18:
        return P["era_4"]
    if level <= 21:
        return P["era_5"]
    return P["era_6"]


def plate_colour(t):
    return P["tile_%d" % t] if t <= 3 else era_colour(LEVEL_BY_TYPE[t])


def save(svg, name):
    kit.render(svg, os.path.join(OUT, name + ".png"))


# ---------------------------------------------------------------- shapes of the buildings

def rect(x, y, w, h, color, r=6, stroke=4, bevel=True):
    return kit.panel(x, y, w, h, color, radius=r, stroke=stroke, shadow=False, bevel=bevel)


def windows(svg, x, y, cols, rows, w, h, gap_x, gap_y, color=None):
    color = color or P["window"]
    for r in range(rows):
        for c in range(cols):
            svg.add(rect(x + c * (w + gap_x), y + r * (h + gap_y), w, h, color, r=3, stroke=2.5, bevel=False))


def door(svg, cx, w, h, color=WOOD):
    svg.add(rect(cx - w / 2, FOOT - h, w, h, color, r=w * 0.45, stroke=3, bevel=False))


def gable(cx, w, base, h, color):
    return kit.shape([(cx - w / 2, base), (cx, base - h), (cx + w / 2, base)], color, stroke=4)


def cone(cx, w, base, h, color):
    return gable(cx, w, base, h, color)


def ground(svg, w=250):
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#000" opacity="0.22"/>' % (PIC_W / 2, FOOT + 6, w / 2, 16))


def plaque(svg, text, color=None):
    """The level number on a small banner at the building's foot."""
    color = color or P["gold"]
    w = 34 + 20 * len(text)
    svg.add(kit.panel(PIC_W / 2 - w / 2, FOOT + 8, w, 40, color, radius=14, stroke=3.5, shadow=True))
    svg.add(kit.label(PIC_W / 2, FOOT + 29, text, 28, color="#ffffff", outline=kit.outline_of(color)))


def crenels(svg, x, y, w, n, color):
    step = w / (2 * n - 1)
    for i in range(n):
        svg.add(rect(x + 2 * i * step, y - step * 0.9, step, step, color, r=2, stroke=3, bevel=False))


def smoke(svg, x, y, r):
    for i, (dx, dy, k) in enumerate([(0, 0, 1), (14, -22, 1.25), (4, -50, 1.5)]):
        svg.add('<circle cx="%g" cy="%g" r="%g" fill="#eef0f4" stroke="#b9bfca" stroke-width="3" opacity="%g"/>'
                % (x + dx, y + dy, r * k, 0.95 - i * 0.15))


def cottage(svg, cx, w, h, wall, roof, chimney=True, dormer=False):
    top = FOOT - h
    if chimney:
        svg.add(rect(cx + w * 0.18, top - h * 0.55, w * 0.12, h * 0.45, "#b5523b", r=3, stroke=3))
    svg.add(rect(cx - w / 2, top, w, h, wall))
    svg.add(gable(cx, w + 26, top + 6, h * 0.75, roof))
    if dormer:
        svg.add(rect(cx - 16, top - h * 0.36, 32, 30, P["window"], r=4, stroke=3, bevel=False))
    windows(svg, cx - w / 2 + 16, top + 18, 1, 1, 30, 30, 0, 0)
    windows(svg, cx + w / 2 - 46, top + 18, 1, 1, 30, 30, 0, 0)
    door(svg, cx, 34, h * 0.5)


def building(level, variant=0):
    svg = kit.Svg(PIC_W, PIC_H)
    ground(svg)
    cx = PIC_W / 2
    if level == 10:
        if variant == 0:  # red-roofed cottage
            cottage(svg, cx, 150, 100, WALL, "#d9533b")
        elif variant == 1:  # blue-roofed house with a dormer
            cottage(svg, cx, 170, 96, "#fff7ea", "#3f7fd9", chimney=False, dormer=True)
        elif variant == 2:  # barn
            top = FOOT - 110
            svg.add(rect(cx - 85, top, 170, 110, "#c8453a"))
            svg.add(kit.shape([(cx - 100, top + 8), (cx - 70, top - 40), (cx + 70, top - 40), (cx + 100, top + 8)],
                              "#7a7f8c", stroke=4))
            svg.add(rect(cx - 30, FOOT - 70, 60, 70, WALL, r=4, stroke=3, bevel=False))
            svg.add('<path d="M%g %g L%g %g M%g %g L%g %g" stroke="#c8453a" stroke-width="6"/>'
                    % (cx - 26, FOOT - 66, cx + 26, FOOT - 4, cx + 26, FOOT - 66, cx - 26, FOOT - 4))
            svg.add(rect(cx - 16, top - 26, 32, 24, P["window"], r=4, stroke=3, bevel=False))
        elif variant == 3:  # house with a round tower
            cottage(svg, cx - 24, 130, 96, WALL, "#8e5bd0", chimney=False)
            svg.add(rect(cx + 48, FOOT - 150, 56, 150, STONE, r=8))
            svg.add(cone(cx + 76, 80, FOOT - 146, 70, "#8e5bd0"))
            windows(svg, cx + 64, FOOT - 120, 1, 2, 24, 26, 0, 18)
        else:  # windmill
            svg.add(kit.shape([(cx - 50, FOOT), (cx - 32, FOOT - 140), (cx + 32, FOOT - 140), (cx + 50, FOOT)], WALL, stroke=4))
            svg.add(cone(cx, 90, FOOT - 134, 50, "#d9533b"))
            for angle in (20, 110, 200, 290):
                svg.add('<g transform="rotate(%g %g %g)"><rect x="%g" y="%g" width="22" height="110" rx="4" fill="#f4e2c2" '
                        'stroke="%s" stroke-width="3"/></g>' % (angle, cx, FOOT - 150, cx - 11, FOOT - 260, WOOD))
            svg.add(kit.circle(cx, FOOT - 150, 14, WOOD, shadow=False))
            door(svg, cx, 30, 50)
    elif level == 11:  # two-storey townhouse
        top = FOOT - 150
        svg.add(rect(cx - 80, top, 160, 150, "#f2d7a6"))
        svg.add(kit.shape([(cx - 96, top + 6), (cx - 60, top - 46), (cx + 60, top - 46), (cx + 96, top + 6)], "#2c9c8f", stroke=4))
        windows(svg, cx - 62, top + 18, 3, 2, 30, 32, 16, 20)
        door(svg, cx, 36, 52)
    elif level == 12:  # inn with its sign and awning
        top = FOOT - 140
        svg.add(rect(cx - 100, top, 200, 140, "#e8c89a"))
        svg.add(gable(cx, 230, top + 6, 80, "#b04a2f"))
        windows(svg, cx - 82, top + 20, 4, 1, 30, 30, 14, 0)
        svg.add(kit.shape([(cx - 100, FOOT - 70), (cx + 100, FOOT - 70), (cx + 88, FOOT - 50), (cx - 88, FOOT - 50)], "#e2483d", stroke=3))
        door(svg, cx, 38, 48)
        svg.add(rect(cx + 104, top + 40, 40, 32, P["gold"], r=6, stroke=3))
    elif level == 13:  # chapel with a spire
        top = FOOT - 120
        svg.add(rect(cx - 70, top, 140, 120, STONE))
        svg.add(gable(cx, 160, top + 6, 60, "#6b5a8e"))
        svg.add(rect(cx - 22, top - 90, 44, 96, STONE, r=4))
        svg.add(cone(cx, 60, top - 86, 90, "#6b5a8e"))
        svg.add('<path d="M%g %g v-30 M%g %g h20" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                % (cx, top - 176, cx - 10, top - 196, P["gold"]))
        svg.add(rect(cx - 14, top - 60, 28, 34, P["window"], r=14, stroke=3, bevel=False))
        door(svg, cx, 40, 60)
    elif level == 14:  # stone keep
        top = FOOT - 190
        svg.add(rect(cx - 70, top, 140, 190, DARK_STONE))
        crenels(svg, cx - 70, top, 140, 5, DARK_STONE)
        windows(svg, cx - 40, top + 30, 2, 2, 26, 36, 28, 30, "#3b3550")
        door(svg, cx, 46, 64, "#5b3a22")
        svg.add('<path d="M%g %g v-60" stroke="%s" stroke-width="5"/>' % (cx + 50, top - 20, WOOD))
        svg.add(kit.shape([(cx + 52, top - 80), (cx + 96, top - 66), (cx + 52, top - 52)], "#e2483d", stroke=3))
    elif level == 15:  # castle with two towers and a gate
        top = FOOT - 120
        svg.add(rect(cx - 80, top, 160, 120, STONE))
        crenels(svg, cx - 80, top, 160, 6, STONE)
        for tx in (cx - 100, cx + 56):
            svg.add(rect(tx, FOOT - 200, 44, 200, STONE, r=6))
            svg.add(cone(tx + 22, 64, FOOT - 196, 70, "#3f7fd9"))
            svg.add(rect(tx + 12, FOOT - 160, 20, 30, "#3b3550", r=10, stroke=2.5, bevel=False))
        door(svg, cx, 56, 74, "#5b3a22")
    elif level == 16:  # town hall with a clock tower
        top = FOOT - 110
        svg.add(rect(cx - 110, top, 220, 110, "#f0e1c0"))
        svg.add(kit.shape([(cx - 120, top + 6), (cx, top - 36), (cx + 120, top + 6)], "#2f6db5", stroke=4))
        svg.add(rect(cx - 30, FOOT - 230, 60, 150, "#f0e1c0", r=4))
        svg.add(kit.circle(cx, FOOT - 195, 22, "#ffffff", shadow=False))
        svg.add('<path d="M%g %g v-14 M%g %g h11" stroke="#3a2a22" stroke-width="4" stroke-linecap="round"/>'
                % (cx, FOOT - 195, cx, FOOT - 195))
        svg.add(cone(cx, 80, FOOT - 226, 50, "#2f6db5"))
        windows(svg, cx - 96, top + 26, 2, 2, 24, 26, 12, 14)
        windows(svg, cx + 48, top + 26, 2, 2, 24, 26, 12, 14)
        door(svg, cx, 44, 60)
    elif level == 17:  # cathedral with a rose window and two spires
        top = FOOT - 160
        svg.add(rect(cx - 90, top, 180, 160, "#e6dcc6"))
        for tx in (cx - 110, cx + 60):
            svg.add(rect(tx, FOOT - 220, 50, 220, "#e6dcc6", r=4))
            svg.add(cone(tx + 25, 60, FOOT - 216, 70, "#4b3f7a"))
        svg.add(gable(cx, 190, top + 6, 60, "#4b3f7a"))
        svg.add(kit.circle(cx, top + 46, 28, "#e2483d", shadow=False))
        svg.add(kit.circle(cx, top + 46, 12, P["gold"], shadow=False, bevel=False))
        door(svg, cx, 52, 76, "#5b3a22")
    elif level == 18:  # lighthouse
        pts = [(cx - 46, FOOT), (cx - 28, FOOT - 220), (cx + 28, FOOT - 220), (cx + 46, FOOT)]
        svg.add(kit.shape(pts, "#ffffff", stroke=4))
        for i in range(3):
            y0 = FOOT - 40 - i * 64
            svg.add('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="#e2483d"/>'
                    % (cx - 44 + i * 5.5, y0, cx - 40 + i * 5.5, y0 - 28, cx + 40 - i * 5.5, y0 - 28, cx + 44 - i * 5.5, y0))
        svg.add(rect(cx - 34, FOOT - 262, 68, 44, P["window"], r=6))
        svg.add(cone(cx, 84, FOOT - 260, 36, "#e2483d"))
        svg.add('<path d="M%g %g L%g %g L%g %g Z" fill="%s" opacity="0.55"/>'
                % (cx + 34, FOOT - 248, cx + 140, FOOT - 280, cx + 140, FOOT - 210, P["gold"]))
    elif level == 19:  # factory with two chimneys
        top = FOOT - 110
        svg.add(rect(cx - 110, top, 220, 110, "#b0604a"))
        for i in range(4):
            x0 = cx - 110 + i * 55
            svg.add(kit.shape([(x0, top + 4), (x0 + 55, top - 30), (x0 + 55, top + 4)], "#7a7f8c", stroke=3))
        for tx in (cx + 40, cx + 76):
            svg.add(rect(tx, FOOT - 240, 24, 140, "#8b3e2e", r=3, stroke=3))
            smoke(svg, tx + 12, FOOT - 256, 14)
        windows(svg, cx - 96, top + 30, 5, 1, 28, 36, 12, 0, P["glass"])
        door(svg, cx - 60, 40, 50, "#5b5f6b")
    elif level == 20:  # apartment block
        top = FOOT - 230
        svg.add(rect(cx - 80, top, 160, 230, "#e7a35c"))
        svg.add(rect(cx - 88, top - 14, 176, 18, "#9a5a2c", r=4, stroke=3))
        windows(svg, cx - 64, top + 16, 4, 6, 22, 22, 14, 10, P["window"])
        door(svg, cx, 40, 34, "#5b5f6b")
    elif level == 21:  # glass office tower
        top = FOOT - 250
        svg.add(rect(cx - 66, top, 132, 250, P["glass"]))
        for i in range(1, 6):
            svg.add('<path d="M%g %g v%g" stroke="#3d7fb0" stroke-width="4"/>' % (cx - 66 + i * 22, top + 6, 240))
        svg.add(rect(cx - 40, top - 30, 80, 32, "#5b6f8a", r=4))
        svg.add('<path d="M%g %g v-24" stroke="#5b6f8a" stroke-width="5"/>' % (cx, top - 30))
        door(svg, cx, 44, 30, "#3a4a5e")
    elif level == 22:  # stepped skyscraper with a spire
        for (w, h, c) in ((170, 120, "#7a8db0"), (120, 200, "#8ea2c6"), (74, 262, "#a6b8d8")):
            svg.add(rect(cx - w / 2, FOOT - h, w, h, c))
        windows(svg, cx - 70, FOOT - 104, 5, 3, 16, 20, 14, 10, P["window"])
        windows(svg, cx - 46, FOOT - 186, 4, 2, 14, 20, 12, 12, P["window"])
        svg.add('<path d="M%g %g v-40" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (cx, FOOT - 262, P["gold"]))
    elif level == 23:  # twin towers with a sky bridge
        for tx in (cx - 86, cx + 22):
            svg.add(rect(tx, FOOT - 250, 64, 250, "#6d7fc0"))
            windows(svg, tx + 10, FOOT - 236, 3, 8, 10, 16, 7, 11, "#cfe6ff")
            svg.add(cone(tx + 32, 64, FOOT - 246, 34, "#4b5a9a"))
        svg.add(rect(cx - 26, FOOT - 150, 52, 24, P["glass"], r=4, stroke=3))
    else:  # level 24: the golden sky spire
        svg.add('<circle cx="%g" cy="%g" r="120" fill="%s" opacity="0.28"/>' % (cx, FOOT - 140, P["gold"]))
        svg.add(kit.shape([(cx - 70, FOOT), (cx - 24, FOOT - 200), (cx + 24, FOOT - 200), (cx + 70, FOOT)], P["gold"], stroke=4))
        svg.add(kit.shape([(cx - 24, FOOT - 196), (cx, FOOT - 262), (cx + 24, FOOT - 196)], "#fff2a8", stroke=4))
        svg.add(kit.circle(cx, FOOT - 150, 24, P["purple"], shadow=False))
        for i in range(3):
            svg.add(rect(cx - 40 + i * 6, FOOT - 100 + i * 30, 80 - i * 12, 10, "#fff2a8", r=4, stroke=2, bevel=False))
        for sx, sy in ((cx - 100, FOOT - 230), (cx + 96, FOOT - 200), (cx - 84, FOOT - 90)):
            svg.add(kit.label(sx, sy, "\u2605", 30, color="#fff6c0", outline="#d9a21c"))
    plaque(svg, str(level))
    return svg


# ---------------------------------------------------------------- tile pictures and plates

def stage_picture(t, stage):
    svg = kit.Svg(PIC_W, PIC_H)
    ground(svg, 150 + 40 * stage)
    cx = PIC_W / 2
    roof = ROOF_BY_TILE[t]
    if stage == 1:  # a tent with a pennant
        svg.add(kit.shape([(cx - 62, FOOT), (cx, FOOT - 110), (cx + 62, FOOT)], roof, stroke=4, shadow=True))
        svg.add(kit.shape([(cx - 16, FOOT), (cx, FOOT - 46), (cx + 16, FOOT)], "#4a3426", stroke=3))
        svg.add('<path d="M%g %g v-34" stroke="%s" stroke-width="4"/>' % (cx, FOOT - 110, WOOD))
        svg.add(kit.shape([(cx + 2, FOOT - 144), (cx + 34, FOOT - 134), (cx + 2, FOOT - 124)], "#e2483d", stroke=2.5))
    elif stage == 2:  # a round hut with a cone roof
        svg.add(rect(cx - 62, FOOT - 78, 124, 78, WALL, r=18))
        svg.add(cone(cx, 170, FOOT - 70, 86, roof))
        door(svg, cx, 32, 46)
        svg.add(rect(cx + 26, FOOT - 58, 24, 24, P["window"], r=12, stroke=2.5, bevel=False))
    else:  # a cottage with a chimney and two windows
        cottage(svg, cx, 160, 104, WALL, roof)
    # one to three pips tell the stage at a glance
    for i in range(stage):
        x = cx - (stage - 1) * 22 + i * 44
        svg.add(kit.circle(x, FOOT + 30, 14, P["white"], outline=kit.outline_of(P["tile_%d" % t]), shadow=False))
    return svg


def plate(t):
    svg = kit.Svg(PLATE, PLATE)
    color = plate_colour(t)
    svg.add(kit.panel(12, 10, PLATE - 24, PLATE - 24, color, radius=48, stroke=7))
    if t <= 3:
        # tufts of grass, grains of sand, flakes of snow
        dot = kit.shade(color, -0.12 if t != 3 else -0.08)
        for (x, y) in ((70, 240), (250, 220), (110, 90), (230, 80), (170, 270), (60, 150), (280, 150)):
            svg.add('<ellipse cx="%g" cy="%g" rx="9" ry="5" fill="%s" opacity="0.8"/>' % (x, y, dot))
    else:
        # paving stones
        line = kit.shade(color, -0.14)
        for k in (1, 2, 3):
            pos = 12 + (PLATE - 24) * k / 4
            svg.add('<path d="M%g 30 V%g M30 %g H%g" stroke="%s" stroke-width="3" opacity="0.55"/>'
                    % (pos, PLATE - 36, pos, PLATE - 36, line))
    return svg


def connector(t, horizontal):
    color = plate_colour(t)
    w, h = (100, 260) if horizontal else (260, 100)
    svg = kit.Svg(w, h)
    outline = kit.outline_of(color)
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, color))
    if horizontal:
        svg.add('<path d="M0 3.5 H%d M0 %g H%d" stroke="%s" stroke-width="7"/>' % (w, h - 3.5, w, outline))
    else:
        svg.add('<path d="M3.5 0 V%d M%g 0 V%d" stroke="%s" stroke-width="7"/>' % (h, w - 3.5, h, outline))
    return svg


def connector_shadow(horizontal):
    w, h = (100, 260) if horizontal else (260, 100)
    svg = kit.Svg(w, h)
    svg.add('<rect x="0" y="6" width="%d" height="%d" fill="#000" opacity="0.28"/>' % (w, h - 12))
    return svg


def piece_shadow():
    svg = kit.Svg(PLATE, PLATE)
    svg.add(lambda s: '<rect x="22" y="26" width="%d" height="%d" rx="48" fill="#000" opacity="0.35" filter="%s"/>'
            % (PLATE - 44, PLATE - 44, kit.soft_shadow(s, 8)))
    return svg


def badge():
    """A light disc with a dark rim: the dark number of levels 1 to 9 reads on it as it is,
    and the board tints it to the night colour for the white number from level 10 on."""
    svg = kit.Svg(84, 84)
    svg.add(kit.circle(42, 42, 36, P["cream"], outline=P["night_light"], stroke=5, shadow=False))
    return svg


def bar(back):
    w, h = (18, 64) if back else (14, 60)
    svg = kit.Svg(w, h)
    svg.add(kit.panel(1, 1, w - 2, h - 2, "#2b2a44" if back else "#ffffff", radius=5, stroke=2, shadow=False, bevel=False))
    return svg


def cloud(svg, cx, cy, scale, color, alpha):
    for dx, dy, r in ((-0.5, 0.1, 0.42), (0.45, 0.15, 0.4), (0, -0.25, 0.5), (-0.2, 0.3, 0.38), (0.25, 0.32, 0.36)):
        svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>'
                % (cx + dx * scale, cy + dy * scale, r * scale, color, alpha))


def dust():
    svg = kit.Svg(160, 120)
    cloud(svg, 80, 66, 80, "#efe6d2", 0.85)
    return svg


def explosion(frame):
    """Six frames of the dust cloud of a destroyed building: a burst that billows and thins."""
    svg = kit.Svg(300, 300)
    k = (frame + 1) / 6.0
    scale = 70 + 110 * k
    if frame < 3:
        svg.add('<circle cx="150" cy="150" r="%g" fill="#fff3c4" opacity="%g"/>' % (40 + 40 * frame, 0.9 - 0.25 * frame))
    cloud(svg, 150, 158, scale, "#d8cbb0", 0.9 - 0.1 * frame)
    cloud(svg, 150, 150, scale * 0.72, "#f3ecdc", 0.9 - 0.1 * frame)
    for i in range(6):
        a = i * math.pi / 3 + frame * 0.2
        d = 40 + 100 * k
        svg.add(rect(150 + math.cos(a) * d - 9, 150 + math.sin(a) * d - 9, 18, 18, DARK_STONE, r=3, stroke=2.5, bevel=False))
    return svg


def main():
    for t in range(1, 19):
        save(plate(t), "tile_%d" % t)
        if t != 7:  # a level-24 building never joins another
            save(connector(t, True), "tile_%dh" % t)
            save(connector(t, False), "tile_%dv" % t)
    for t in (1, 2, 3):
        for stage in (1, 2, 3):
            save(stage_picture(t, stage), "%d.%d" % (t, stage))
    for variant in range(5):
        save(building(10, variant), "10" if variant == 0 else "10.%d" % variant)
    for level in range(11, 25):
        save(building(level), str(level))
    save(connector_shadow(True), "adapter_shadow_h")
    save(connector_shadow(False), "adapter_shadow_v")
    save(piece_shadow(), "piece_shadow")
    save(badge(), "level_badge")
    save(bar(True), "level_bar_back")
    save(bar(False), "level_bar_fill")
    # The fill grows upwards from the bar's foot, its rounded ends kept as they are.
    kit.sidecar(os.path.join(OUT, "level_bar_fill.png"), border=(0, 5, 0, 5), pivot=(0.5, 0))
    save(dust(), "dust")
    for frame in range(6):
        save(explosion(frame), "explosion_%d" % (frame + 1))


if __name__ == "__main__":
    main()
