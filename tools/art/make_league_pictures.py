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


def main():
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
