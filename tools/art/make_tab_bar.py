#!/usr/bin/env python3
"""Draws the game screen's tab bar into assets/Sprites/UI/ (PNG at 100 pixels per world
unit): the bar, the selection background under the selected tab, the three tabs' icons in
their plain and selected looks (store: a coin, game: four board tiles, missions: a checked
list) and the missions tab's badge.

    tools/art/make_tab_bar.py            # writes every picture
    tools/art/make_tab_bar.py --check    # fails when a committed picture is missing

A plain icon is the selected one drawn smaller in muted colours, so the selected tab stands
out by its colour and its size.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Sprites", "UI")
P = kit.PALETTE
ICON = 150  # pixels of an icon picture (1.5 world units)
MUTE = "#8d8fa3"


def out(name):
    return os.path.join(OUT, name + ".png")


def mix(color, other, amount):
    a, b = kit.hex_to_rgb(color), kit.hex_to_rgb(other)
    return kit.rgb_to_hex(tuple(x + (y - x) * amount for x, y in zip(a, b)))


def bar():
    """The plate the tabs stand on: the width of the screen, rounded at the top."""
    w, h = 1080, 190
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 14, w - 12, h + 40, P["night_light"], radius=44, outline=kit.shade(P["night"], -0.05),
                      stroke=8, bevel=False))
    # A thin light rim along the top edge.
    svg.add('<rect x="44" y="28" width="%d" height="8" rx="4" fill="#ffffff" opacity="0.22"/>' % (w - 88))
    kit.render(svg, out("tab_bar"))


def selection():
    """The warm background behind the selected tab."""
    w, h = 330, 160
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 8, w - 20, h - 22, P["orange"], radius=44, stroke=7))
    kit.render(svg, out("tab_selection"))


def coin(svg, tone, s):
    c = ICON / 2
    svg.add(kit.circle(c, c, 58 * s, tone(P["gold"]), stroke=6 * s))
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
            % (c, c, 42 * s, kit.outline_of(tone(P["gold"])), 4 * s))
    star = []
    for i in range(10):
        r = (28 if i % 2 == 0 else 12) * s
        a = -math.pi / 2 + i * math.pi / 5
        star.append((c + r * math.cos(a), c + r * math.sin(a)))
    svg.add(kit.shape(star, tone(P["orange"]), stroke=3 * s))


def tiles(svg, tone, s):
    c = ICON / 2
    size, gap = 50 * s, 6 * s
    colours = [P["tile_1"], P["tile_2"], P["tile_3"], P["tile_1"]]
    for i, colour in enumerate(colours):
        x = c - size - gap / 2 + (i % 2) * (size + gap)
        y = c - size - gap / 2 + (i // 2) * (size + gap)
        svg.add(kit.panel(x, y, size, size, tone(colour), radius=12 * s, stroke=4 * s))


def checklist(svg, tone, s):
    c = ICON / 2
    w, h = 92 * s, 112 * s
    svg.add(kit.panel(c - w / 2, c - h / 2, w, h, tone(P["cream"]), radius=14 * s, outline=tone(P["wood"]), stroke=6 * s))
    for i in range(3):
        y = c - h / 2 + (32 + i * 26) * s
        svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
                % (c - w / 2 + 16 * s, y, w - 32 * s, 7 * s, 3.5 * s, tone(P["ink"])))
    check = [(c - 2 * s, c + 30 * s), (c + 14 * s, c + 46 * s), (c + 52 * s, c + 2 * s), (c + 40 * s, c - 8 * s),
             (c + 14 * s, c + 24 * s), (c + 8 * s, c + 18 * s)]
    svg.add(kit.shape(check, tone(P["green"]), stroke=4 * s))


def icon(name, draw):
    for selected in (True, False):
        svg = kit.Svg(ICON, ICON)
        if selected:
            draw(svg, lambda colour: colour, 1.0)
        else:
            draw(svg, lambda colour: mix(colour, MUTE, 0.72), 0.84)
        kit.render(svg, out("tab_%s%s" % (name, "_selected" if selected else "")))


def badge():
    svg = kit.Svg(64, 64)
    svg.add(kit.circle(32, 30, 24, P["red"], outline=P["white"], stroke=5))
    kit.render(svg, out("tab_badge"))


NAMES = ["tab_bar", "tab_selection", "tab_badge"] + [
    "tab_%s%s" % (n, s) for n in ("store", "game", "missions") for s in ("", "_selected")
]


def main():
    if "--check" in sys.argv:
        missing = [n for n in NAMES if not os.path.exists(out(n))]
        if missing:
            raise SystemExit("missing pictures: " + ", ".join(missing))
        return
    bar()
    selection()
    icon("store", coin)
    icon("game", tiles)
    icon("missions", checklist)
    badge()


if __name__ == "__main__":
    main()
