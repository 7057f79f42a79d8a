#!/usr/bin/env python3
"""Draws the pictures of the tournament window's league table (PNG at 100 pixels per world
unit):

  assets/Sprites/League/
    image_leaderboard_{League}  the emblem of each league on the league plate: a shield in
                                the league's colour with its era's mark
    place_cup_1 .. place_cup_4  the cup of each place group: gold, silver, bronze, iron
    group_band                  the band of a place group's header (sliced)
    plate_base                  the paper of the league plate (sliced)
    chest_gold, chest_epic      the chest of the first group (the tutorial's is purple)
    more_button                 the plate's round "more" button
    new_mark                    the green spot of a row new in the table
    leaderboard_fb              the round button of the tournament's login

  assets/Sprites/League/Map/    the league map
    background                  the landscape behind the plates (drawn 2.5 times larger)
    frame1 .. frame6            each league's landscape inside its plate's frame
    frame_prestige              the starry backdrop of the prestige plate
    {League}, Prestige          each plate's frame in the league's colour (greyed when locked)
    frame_stroke                the glow around the current league's frame
    league_1 .. league_3        the league's sign: completed (green), current (orange),
                                locked (grey)
    league_active               the glow behind the sign
    board, leaf                 the boards nailed over a sign before its unlock, and a leaf
    lock, medal, crown, check   the lock of a locked plate, the medal with the place reached,
                                the crown of a first place, the tick of an earned hero
    back_arrow                  the arrow of the map's back button

    tools/art/make_league_pictures.py            # writes every picture
    tools/art/make_league_pictures.py --check    # fails when a committed picture is missing
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("League")
map_out = kit.sprite_folder("League/Map")

# The leagues from Bootcamp to Ultimate: their colour and the mark of their era.
LEAGUES = [
    ("Bootcamp", P["green"], "star"),
    ("Quella", "#d9a441", "column"),
    ("Medieval", P["red"], "tower"),
    ("Modern", P["blue"], "house"),
    ("Hitech", P["purple"], "bolt"),
    ("Ultimate", "#2a2a3a", "crown"),
]
CUPS = ["#ffc93c", "#d6dbe4", "#d08a4e", "#8f96a3"]


def mark(kind, c, size, color):
    s = size
    if kind == "star":
        return kit.star(c, c, s * 0.5, s * 0.22, color, outline=kit.outline_of(color), stroke=3)
    if kind == "column":
        return kit.panel(c - s * 0.18, c - s * 0.45, s * 0.36, s * 0.9, color, radius=4, stroke=3, shadow=False)
    if kind == "tower":
        pts = [(c - s * 0.3, c + s * 0.45), (c - s * 0.3, c - s * 0.3), (c - s * 0.12, c - s * 0.3),
               (c - s * 0.12, c - s * 0.45), (c + s * 0.12, c - s * 0.45), (c + s * 0.12, c - s * 0.3),
               (c + s * 0.3, c - s * 0.3), (c + s * 0.3, c + s * 0.45)]
        return kit.shape(pts, color, outline=kit.outline_of(color), stroke=3)
    if kind == "house":
        pts = [(c - s * 0.4, c + s * 0.4), (c - s * 0.4, c - s * 0.05), (c, c - s * 0.45), (c + s * 0.4, c - s * 0.05),
               (c + s * 0.4, c + s * 0.4)]
        return kit.shape(pts, color, outline=kit.outline_of(color), stroke=3)
    if kind == "bolt":
        pts = [(c + s * 0.1, c - s * 0.5), (c - s * 0.3, c + s * 0.05), (c - s * 0.02, c + s * 0.05),
               (c - s * 0.12, c + s * 0.5), (c + s * 0.3, c - s * 0.08), (c + s * 0.02, c - s * 0.08)]
        return kit.shape(pts, color, outline=kit.outline_of(color), stroke=3)
    pts = [(c - s * 0.45, c + s * 0.3), (c - s * 0.45, c - s * 0.3), (c - s * 0.2, c), (c, c - s * 0.45),
           (c + s * 0.2, c), (c + s * 0.45, c - s * 0.3), (c + s * 0.45, c + s * 0.3)]
    return kit.shape(pts, P["gold"], outline=kit.outline_of(P["gold"]), stroke=3)


def emblem(name, color, kind):
    s = 200
    svg = kit.Svg(s, s)
    shield = [(20, 22), (180, 22), (180, 110), (100, 186), (20, 110)]
    svg.add(kit.shape(shield, color, outline=kit.outline_of(color), stroke=7, shadow=True))
    svg.add(kit.circle(100, 88, 52, P["cream"], outline=kit.outline_of(color), stroke=4, shadow=False, bevel=False))
    svg.add(mark(kind, 100, 70, kit.shade(color, -0.05) if kind != "crown" else color))
    kit.render(svg, out("image_leaderboard_" + name))


def cup(n, color):
    w, h = 90, 90
    svg = kit.Svg(w, h)
    svg.add(kit.panel(18, 10, 54, 44, color, radius=18, stroke=3))
    svg.add(kit.panel(38, 52, 14, 16, color, radius=3, stroke=3, shadow=False))
    svg.add(kit.panel(24, 66, 42, 14, kit.shade(color, -0.1), radius=5, stroke=3))
    svg.add(kit.label(45, 32, str(n), 28, color="#ffffff", outline=kit.outline_of(color)))
    kit.render(svg, out("place_cup_%d" % n))


def group_band():
    w, h = 200, 110
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["orange"], radius=30, stroke=5, bevel=True))
    kit.render(svg, out("group_band"))
    kit.sidecar(out("group_band"), border=[40, 40, 40, 40])


def plate_base():
    w, h = 240, 200
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 20, 36, 7, color=P["cream_dark"]))
    kit.render(svg, out("plate_base"))
    kit.sidecar(out("plate_base"), border=[60, 60, 60, 60])


def chest(name, color):
    w, h = 110, 90
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 34, 90, 46, kit.shade(color, -0.05), radius=8, stroke=4))
    svg.add(kit.panel(10, 12, 90, 28, color, radius=12, stroke=4, shadow=False))
    svg.add(kit.panel(47, 30, 16, 20, P["gold"] if color != P["gold"] else "#fff1b8", radius=4, stroke=3,
                      shadow=False))
    kit.render(svg, out(name))


def more_button():
    s = 80
    svg = kit.Svg(s, s)
    svg.add(kit.circle(40, 38, 32, P["blue"], stroke=4))
    for x in (26, 40, 54):
        svg.add(kit.circle(x, 38, 5, "#ffffff", shadow=False, bevel=False))
    kit.render(svg, out("more_button"))


def new_mark():
    s = 40
    svg = kit.Svg(s, s)
    svg.add(kit.circle(20, 19, 15, P["green"], stroke=3))
    kit.render(svg, out("new_mark"))


def login_button():
    s = 110
    svg = kit.Svg(s, s)
    svg.add(kit.circle(55, 53, 44, P["blue"], stroke=5))
    svg.add(kit.circle(55, 40, 13, "#ffffff", shadow=False, bevel=False))
    svg.add(kit.panel(33, 56, 44, 24, "#ffffff", radius=12, stroke=0, shadow=False, bevel=False))
    kit.render(svg, out("leaderboard_fb"))


# The league map.
FRAME_W, FRAME_H = 880, 500


def map_background():
    k = 4  # drawn at a quarter of its size on screen
    w, h = 110 * k, 240 * k
    svg = kit.Svg(w, h)
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, kit.vgradient(svg, "#7fc8f0", "#cfeefa")))
    for cx, cy, r, color in ((20, 200, 60, "#8fd07a"), (95, 215, 70, "#6fbf5c"), (55, 250, 80, "#5cab4c")):
        svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx * k, cy * k, r * k, color))
    for cx, cy in ((22, 40), (80, 95), (40, 150)):
        svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.8"/>' % (cx * k, cy * k, 16 * k, 6 * k))
    kit.render(svg, map_out("background"))


def map_frame(n, color, kind):
    w, h = 820, 440
    svg = kit.Svg(w, h)
    sky = kit.shade(color, 0.28)
    svg.add('<rect x="0" y="0" width="%d" height="%d" rx="34" fill="%s"/>' % (w, h, kit.vgradient(svg, sky, "#fff7e6")))
    svg.add('<ellipse cx="200" cy="470" rx="360" ry="170" fill="%s"/>' % kit.shade(color, 0.12))
    svg.add('<ellipse cx="640" cy="480" rx="330" ry="160" fill="%s"/>' % kit.shade(color, -0.05))
    for x, y, size in ((450, 290, 130), (580, 320, 95), (330, 330, 85)):
        part = _fragment(svg, mark(kind, size / 2, size, kit.shade(color, -0.08)))
        svg.add('<g transform="translate(%g,%g)">%s</g>' % (x - size / 2, y - size / 2, part))
    kit.render(svg, map_out("frame%d" % n))


def _fragment(svg, part):
    return part(svg) if callable(part) else part


def map_frame_prestige():
    w, h = 820, 440
    svg = kit.Svg(w, h)
    svg.add('<rect x="0" y="0" width="%d" height="%d" rx="34" fill="%s"/>' % (w, h, kit.vgradient(svg, "#3b2a6b", "#7a55c4")))
    for x, y, r in ((120, 90, 14), (300, 60, 9), (520, 110, 12), (700, 70, 10), (420, 200, 8), (640, 260, 11)):
        svg.add(kit.star(x, y, r, r * 0.45, P["gold"], stroke=1.5))
    svg.add('<g transform="translate(360,240)">%s</g>' % _fragment(svg, mark("crown", 50, 100, P["gold"])))
    kit.render(svg, map_out("frame_prestige"))


def map_ring(name, color):
    svg = kit.Svg(FRAME_W, FRAME_H)
    outline = kit.outline_of(color)
    svg.add('<rect x="14" y="14" width="%d" height="%d" rx="44" fill="none" stroke="%s" stroke-width="30"/>'
            % (FRAME_W - 28, FRAME_H - 28, outline))
    svg.add('<rect x="14" y="14" width="%d" height="%d" rx="44" fill="none" stroke="%s" stroke-width="22"/>'
            % (FRAME_W - 28, FRAME_H - 28, kit.vgradient(svg, kit.shade(color, 0.15), kit.shade(color, -0.1))))
    svg.add('<rect x="30" y="30" width="%d" height="%d" rx="32" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6"/>'
            % (FRAME_W - 60, FRAME_H - 60))
    kit.render(svg, map_out(name))


def map_stroke():
    w, h = 930, 550
    svg = kit.Svg(w, h)
    blur = kit.soft_shadow(svg, 6)
    svg.add('<rect x="18" y="18" width="%d" height="%d" rx="58" fill="none" stroke="#fff1b8" stroke-width="24" filter="%s"/>'
            % (w - 36, h - 36, blur))
    svg.add('<rect x="14" y="14" width="%d" height="%d" rx="60" fill="none" stroke="%s" stroke-width="12"/>'
            % (w - 28, h - 28, P["gold"]))
    kit.render(svg, map_out("frame_stroke"))


def map_sign(n, color):
    w, h = 460, 160
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 20, color, radius=28, stroke=6))
    for x in (30, w - 30):
        svg.add(kit.circle(x, 40, 7, kit.shade(color, -0.3), shadow=False, bevel=False))
    kit.render(svg, map_out("league_%d" % n))


def map_sign_glow():
    w, h = 520, 220
    svg = kit.Svg(w, h)
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.9" filter="%s"/>'
            % (w / 2, h / 2, w / 2 - 20, h / 2 - 20, "#fff1b8", kit.soft_shadow(svg, 14)))
    kit.render(svg, map_out("league_active"))


def map_board():
    w, h = 480, 60
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 6, w - 8, h - 14, "#a9713f", radius=8, stroke=4))
    for x in (26, w - 26):
        svg.add(kit.circle(x, 26, 6, "#5b5b66", shadow=False, bevel=False))
    kit.render(svg, map_out("board"))


def map_leaf():
    w, h = 80, 60
    svg = kit.Svg(w, h)
    svg.add(kit.shape([(6, 50), (30, 8), (74, 6), (54, 40)], P["green"], stroke=3))
    kit.render(svg, map_out("leaf"))


def map_lock():
    w, h = 180, 210
    svg = kit.Svg(w, h)
    svg.add(kit.stroke_path("M 52 100 L 52 62 A 38 38 0 0 1 128 62 L 128 100", "#b8bcc6", 18))
    svg.add(kit.panel(22, 92, 136, 106, P["gold"], radius=20, stroke=6))
    svg.add(kit.circle(90, 136, 14, kit.outline_of(P["gold"]), shadow=False, bevel=False))
    svg.add(kit.panel(84, 140, 12, 34, kit.outline_of(P["gold"]), radius=5, stroke=0, shadow=False, bevel=False))
    kit.render(svg, map_out("lock"))


def map_medal():
    w, h = 150, 170
    svg = kit.Svg(w, h)
    svg.add(kit.shape([(40, 4), (70, 4), (80, 70), (50, 70)], P["red"], stroke=3))
    svg.add(kit.shape([(80, 4), (110, 4), (100, 70), (70, 70)], P["blue"], stroke=3))
    svg.add(kit.circle(75, 104, 58, P["gold"], stroke=6))
    svg.add(kit.circle(75, 104, 42, "#fff1b8", outline=kit.shade(P["gold"], -0.15), stroke=3, shadow=False, bevel=False))
    kit.render(svg, map_out("medal"))


def map_crown():
    w, h = 130, 90
    svg = kit.Svg(w, h)
    pts = [(10, 80), (10, 24), (38, 50), (65, 8), (92, 50), (120, 24), (120, 80)]
    svg.add(kit.shape(pts, P["gold"], outline=kit.outline_of(P["gold"]), stroke=5))
    for x in (38, 65, 92):
        svg.add(kit.circle(x, 66, 7, P["red"], shadow=False, bevel=False))
    kit.render(svg, map_out("crown"))


def map_check():
    s = 80
    svg = kit.Svg(s, s)
    svg.add(kit.circle(40, 39, 32, P["green"], stroke=4))
    svg.add(kit.stroke_path("M 24 40 L 36 52 L 58 28", "#ffffff", 8, outline="#2f7d2e"))
    kit.render(svg, map_out("check"))


def map_back_arrow():
    w, h = 140, 80
    svg = kit.Svg(w, h)
    svg.add(kit.stroke_path("M 50 40 L 118 40", "#ffffff", 14, outline="#2f7d2e"))
    svg.add(kit.arrow_head((14, 40), (58, 10), (58, 70), "#ffffff", outline="#2f7d2e", stroke=4))
    kit.render(svg, map_out("back_arrow"))


PICTURES = {
    out("group_band"): group_band,
    out("plate_base"): plate_base,
    out("chest_gold"): lambda: chest("chest_gold", P["gold"]),
    out("chest_epic"): lambda: chest("chest_epic", P["purple"]),
    out("more_button"): more_button,
    out("new_mark"): new_mark,
    out("leaderboard_fb"): login_button,
}
for _name, _color, _kind in LEAGUES:
    PICTURES[out("image_leaderboard_" + _name)] = (lambda a, b, c: lambda: emblem(a, b, c))(_name, _color, _kind)
for _n, _color in enumerate(CUPS, 1):
    PICTURES[out("place_cup_%d" % _n)] = (lambda n, c: lambda: cup(n, c))(_n, _color)
PICTURES.update({
    map_out("background"): map_background,
    map_out("frame_prestige"): map_frame_prestige,
    map_out("Prestige"): lambda: map_ring("Prestige", P["gold"]),
    map_out("frame_stroke"): map_stroke,
    map_out("league_1"): lambda: map_sign(1, P["green"]),
    map_out("league_2"): lambda: map_sign(2, P["orange"]),
    map_out("league_3"): lambda: map_sign(3, P["grey"]),
    map_out("league_active"): map_sign_glow,
    map_out("board"): map_board,
    map_out("leaf"): map_leaf,
    map_out("lock"): map_lock,
    map_out("medal"): map_medal,
    map_out("crown"): map_crown,
    map_out("check"): map_check,
    map_out("back_arrow"): map_back_arrow,
})
for _n, (_name, _color, _kind) in enumerate(LEAGUES, 1):
    PICTURES[map_out("frame%d" % _n)] = (lambda n, c, k: lambda: map_frame(n, c, k))(_n, _color, _kind)
    PICTURES[map_out(_name)] = (lambda a, c: lambda: map_ring(a, c))(_name, _color)


def main():
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
