#!/usr/bin/env python3
"""Draws the roulette's pictures (PNG at 100 pixels per world unit) under
assets/Sprites/Roulette/: the window's paper ("panel", 10 x 15 units, a gold title band), the
wheel ("wheel", 7.2 units across: eight sectors, from the top clockwise blue, purple, red,
green, orange, teal, pink and yellow, in a wooden rim), the gold sector that lights the
winning sector under the pointer ("gold_sector", the wheel's size with only its top sector
drawn), the pointer ("pointer"), the rim's light bulbs unlit and lit ("light_1" dim brown,
"light_2" bright yellow), the seven slot pictures ("crystal", "bonuses", "jackpot", "coin",
"rare_2", "common_5", "epic_chest", 1.2 units), the spin button ("spin_button", 4.6 x 1.4
units) and the free-spin plate under the wheel ("free_plate", 6.4 x 1.3 units) that tells the
time to the next free spin.

    tools/art/make_roulette_pictures.py [--check]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import make_booster_dialogs as boosters  # noqa: E402
import make_chest_pictures as chests  # noqa: E402
import make_offer_pictures as offers  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Roulette")

# The wheel's sector colours from the top, clockwise; the window test looks for them.
SECTORS = ["#3a8fe8", "#9a5ae0", "#e94f4f", "#5cc85a", "#ff9f1c", "#2fb9b0", "#ef6fb0", "#f6d02e"]
WHEEL = 720
SECTOR_RADIUS = 318


def wedge(cx, cy, r, start, end):
    """The path of a pie slice from angle start to end (degrees, 0 up, clockwise)."""
    a0, a1 = math.radians(start - 90), math.radians(end - 90)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    return "M%g,%g L%g,%g A%g,%g 0 0 1 %g,%g Z" % (cx, cy, x0, y0, r, r, x1, y1)


def panel():
    offers.window_paper(out("panel"), P["gold"])


def wheel():
    s, c = WHEEL, WHEEL / 2
    svg = kit.Svg(s, s)
    svg.add(kit.circle(c, c, 350, P["wood"], stroke=10, bevel=False))
    for i, color in enumerate(SECTORS):
        d = wedge(c, c, SECTOR_RADIUS, i * 45 - 22.5, i * 45 + 22.5)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (d, color, kit.outline_of(color)))
        # a lighter band along the outer edge of each sector
        inner = wedge(c, c, SECTOR_RADIUS - 10, i * 45 - 21, i * 45 + 21)
        svg.add('<path d="%s" fill="none" stroke="#fff" stroke-opacity="0.25" stroke-width="6"/>' % inner)
    svg.add(kit.circle(c, c, 58, P["gold"], stroke=6))
    svg.add(kit.circle(c, c, 24, P["wood"], stroke=4, shadow=False, bevel=False))
    kit.render(svg, out("wheel"))


def gold_sector():
    s, c = WHEEL, WHEEL / 2
    svg = kit.Svg(s, s)
    gid = svg.new_id("r")
    svg.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
                    '<stop offset="0.2" stop-color="#fff6b0"/><stop offset="1" stop-color="%s"/></radialGradient>'
                    % (gid, P["gold"]))
    d = wedge(c, c, SECTOR_RADIUS + 6, -22.5, 22.5)
    svg.add('<path d="%s" fill="url(#%s)" stroke="#c48a10" stroke-width="8" stroke-linejoin="round"/>' % (d, gid))
    kit.render(svg, out("gold_sector"))


def pointer():
    w, h = 120, 150
    svg = kit.Svg(w, h)
    svg.add(kit.shape([(14, 16), (w - 14, 16), (w / 2, h - 12)], P["red"], stroke=7, shadow=True))
    svg.add(kit.circle(w / 2, 40, 16, P["gold"], stroke=4, shadow=False))
    kit.render(svg, out("pointer"))


def light(name, lit):
    s = 44
    svg = kit.Svg(s, s)
    if lit:
        svg.add(kit.glow(s / 2, s / 2, 21, "#fff3a0", inner=0.4))
        svg.add(kit.circle(s / 2, s / 2, 12, "#ffe23c", outline="#c79a00", stroke=2.5, shadow=False))
    else:
        svg.add(kit.circle(s / 2, s / 2, 12, "#8a6a3e", outline="#4e3a20", stroke=2.5, shadow=False))
    kit.render(svg, out(name))


def slot(name, draw):
    """A slot's picture, 120 x 120, drawn over a soft white glow so it reads on any sector."""
    def build():
        s = 120
        svg = kit.Svg(s, s)
        svg.add(kit.glow(s / 2, s / 2, 58, "#ffffff", inner=0.3))
        draw(svg)
        kit.render(svg, out(name))
    return build


def scaled(draw, size, into=120, dx=0, dy=0):
    """Another picture's drawing of `size` pixels fitted into the slot."""
    def build(svg):
        k = into / size
        svg.add('<g transform="translate(%g %g) scale(%g)">' % (dx, dy, k))
        draw(svg)
        svg.add('</g>')
    return build


def coin(svg):
    svg.add('<g transform="translate(-60 -60)">')
    chests.coin(svg)
    svg.add('</g>')


def crystal(svg):
    svg.add('<g transform="translate(-60 -68)">')
    chests.crystal(svg)
    svg.add('</g>')


def bonuses(svg):
    svg.add(kit.circle(42, 70, 30, P["purple"], stroke=4))
    svg.add(kit.circle(80, 70, 30, P["red"], stroke=4))
    svg.add(kit.circle(60, 40, 30, P["orange"], stroke=4))
    svg.add('<g transform="translate(28 14) scale(0.25)">')
    boosters.destroy_bolt(svg, 260)
    svg.add('</g>')


def cards(color, count):
    def draw(svg):
        for i in range(min(count, 3)):
            x = 22 + i * 14
            svg.add('<g transform="rotate(%g 60 60)">' % ((i - 1) * 12))
            svg.add(kit.panel(x, 18, 54, 76, color, radius=8, stroke=4))
            svg.add('</g>')
        svg.add(kit.label(60, 98, str(count), 34, outline=P["ink"]))
    return draw


def jackpot(svg):
    svg.add(kit.star(60, 56, 50, 24, P["gold"], outline="#b07010", stroke=5))
    svg.add(kit.label(60, 98, "777", 30, color=P["red"], outline=P["white"]))


def epic_chest(svg):
    """The chest popup's epic chest, shrunk into the slot."""
    svg.add('<g transform="translate(2 14) scale(0.32)">')
    chests.draw_chest(svg, "epic", P["purple"])
    svg.add('</g>')


def spin_button():
    w, h = 460, 140
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["green"], radius=40, stroke=6))
    kit.render(svg, out("spin_button"))


def free_plate():
    w, h = 640, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["night_light"], radius=36, stroke=5))
    kit.render(svg, out("free_plate"))


PICTURES = {
    out("panel"): panel,
    out("wheel"): wheel,
    out("gold_sector"): gold_sector,
    out("pointer"): pointer,
    out("light_1"): lambda: light("light_1", False),
    out("light_2"): lambda: light("light_2", True),
    out("crystal"): slot("crystal", crystal),
    out("bonuses"): slot("bonuses", bonuses),
    out("jackpot"): slot("jackpot", jackpot),
    out("coin"): slot("coin", coin),
    out("rare_2"): slot("rare_2", cards(P["blue"], 2)),
    out("common_5"): slot("common_5", cards(P["green"], 5)),
    out("epic_chest"): slot("epic_chest", epic_chest),
    out("spin_button"): spin_button,
    out("free_plate"): free_plate,
}


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
