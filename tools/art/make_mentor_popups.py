#!/usr/bin/env python3
"""Draws the pictures of the small popups the mentor speaks in (PNG at 100 pixels per world
unit):

  assets/Sprites/ (the names the chest-content rows use)
    shop_card_soft-hard, shop_card_cons   the plates behind coins and crystals, and boosters
    resource_bar_coin, resource_bar_crystal
    batch_icon_destroy, batch_icon_undo, batch_icon_shuffle
    card_back_common, card_back_rare, card_back_epic   the backs of hero cards
  assets/Sprites/UI/HighLevel/
    rays     the burst of light behind a new high building
    ribbon   the red ribbon under it
    medal    the gold medal its level stands on

    tools/art/make_mentor_popups.py            # writes every picture
    tools/art/make_mentor_popups.py --check    # fails when a committed picture is missing
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "Sprites")
P = kit.PALETTE


def out(name):
    return os.path.join(SPRITES, name + ".png")


# ---- chest content rows -------------------------------------------------------------------


def plate(name, color):
    s = 180
    svg = kit.Svg(s, s)
    svg.add(kit.panel(12, 10, s - 24, s - 28, color, radius=36, stroke=7))
    svg.add('<rect x="30" y="28" width="%g" height="%g" rx="26" fill="none" stroke="#fff" stroke-width="4" '
            'opacity="0.35"/>' % (s - 60, s - 64))
    kit.render(svg, out(name))


def coin():
    s = 130
    svg = kit.Svg(s, s)
    c = s / 2
    svg.add(kit.circle(c, c - 4, 52, P["gold"], stroke=7))
    svg.add('<circle cx="%g" cy="%g" r="36" fill="none" stroke="%s" stroke-width="5" opacity="0.7"/>'
            % (c, c - 4, kit.outline_of(P["gold"])))
    # A brick stamped on the face.
    svg.add(kit.panel(c - 22, c - 18, 44, 28, kit.shade(P["gold"], -0.12), radius=5, stroke=4, shadow=False,
                      bevel=False))
    svg.add('<path d="M%g %g L%g %g M%g %g L%g %g" stroke="%s" stroke-width="3"/>'
            % (c - 22, c - 4, c + 22, c - 4, c, c - 18, c, c - 4, kit.outline_of(P["gold"])))
    kit.render(svg, out("resource_bar_coin"))


def crystal():
    s = 130
    svg = kit.Svg(s, s)
    c = s / 2
    gem = [(c - 40, c - 18), (c - 20, c - 44), (c + 20, c - 44), (c + 40, c - 18), (c, c + 46)]
    svg.add(kit.shape(gem, P["purple"], stroke=6, shadow=True))
    svg.add(kit.shape([(c - 40, c - 18), (c + 40, c - 18), (c, c + 46)], kit.shade(P["purple"], -0.08), stroke=4))
    svg.add('<path d="M%g %g L%g %g L%g %g Z" fill="#fff" opacity="0.45"/>'
            % (c - 20, c - 40, c - 4, c - 40, c - 26, c - 20))
    kit.render(svg, out("resource_bar_crystal"))


def booster(name):
    s = 130
    svg = kit.Svg(s, s)
    c = s / 2
    white = "#ffffff"
    line = kit.outline_of(P["green"])
    if name == "destroy":  # a round bomb with a lit fuse
        svg.add(kit.circle(c - 4, c + 8, 38, "#4a4a5a", stroke=6))
        svg.add('<path d="M%g %g q10 -22 28 -20" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>'
                % (c + 18, c - 24, P["wood"]))
        svg.add(kit.circle(c + 46, c - 46, 10, P["orange"], stroke=3, shadow=False))
    elif name == "undo":  # a curved arrow back
        svg.add('<path d="M%g %g A34 34 0 1 1 %g %g" stroke="%s" stroke-width="24" fill="none" stroke-linecap="round"/>'
                % (c - 30, c - 4, c - 8, c + 36, line))
        svg.add('<path d="M%g %g A34 34 0 1 1 %g %g" stroke="%s" stroke-width="14" fill="none" stroke-linecap="round"/>'
                % (c - 30, c - 4, c - 8, c + 36, white))
        svg.add(kit.shape([(c - 50, c - 16), (c - 10, c - 16), (c - 30, c + 14)], white, outline=line, stroke=5))
    else:  # shuffle: two crossing arrows
        for flip in (1, -1):
            d = "M%g %g C%g %g %g %g %g %g" % (c - 44, c - 24 * flip, c - 10, c - 24 * flip, c + 4, c + 24 * flip,
                                              c + 34, c + 24 * flip)
            svg.add('<path d="%s" stroke="%s" stroke-width="22" fill="none" stroke-linecap="round"/>' % (d, line))
            svg.add('<path d="%s" stroke="%s" stroke-width="12" fill="none" stroke-linecap="round"/>' % (d, white))
            svg.add(kit.shape([(c + 30, c + 24 * flip - 16), (c + 54, c + 24 * flip), (c + 30, c + 24 * flip + 16)],
                              white, outline=line, stroke=4))
    kit.render(svg, out("batch_icon_" + name))


def card(name, color):
    w, h = 140, 180
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 8, w - 20, h - 24, color, radius=20, stroke=6))
    svg.add('<rect x="24" y="22" width="%g" height="%g" rx="12" fill="none" stroke="#fff" stroke-width="4" '
            'opacity="0.5"/>' % (w - 48, h - 52))
    # A star in the middle of the back.
    cx, cy = w / 2, h / 2 - 6
    pts = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 13
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    svg.add(kit.shape(pts, P["gold"], stroke=4))
    kit.render(svg, out(name))


# ---- the new high building ----------------------------------------------------------------


def rays():
    s = 460
    svg = kit.Svg(s, s)
    c = s / 2

    def glow(sv):
        gid = sv.new_id("r")
        sv.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="#fff6c8" stop-opacity="0.95"/>'
                       '<stop offset="0.55" stop-color="%s" stop-opacity="0.55"/>'
                       '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, P["gold"], P["gold"]))
        parts = []
        n = 14
        for i in range(n):
            a0 = 2 * math.pi * i / n
            a1 = a0 + math.pi / n * 0.9
            parts.append("M%g %g L%g %g L%g %g Z" % (c, c, c + c * math.cos(a0), c + c * math.sin(a0),
                                                     c + c * math.cos(a1), c + c * math.sin(a1)))
        return ('<path d="%s" fill="url(#%s)"/><circle cx="%g" cy="%g" r="%g" fill="url(#%s)"/>'
                % (" ".join(parts), gid, c, c, c * 0.55, gid))

    svg.add(glow)
    kit.render(svg, os.path.join(SPRITES, "UI", "HighLevel", "rays.png"))


def ribbon():
    w, h = 400, 110
    svg = kit.Svg(w, h)
    red = P["red"]
    dark = kit.shade(red, -0.18)
    for side in (-1, 1):  # the tails behind
        x = w / 2 + side * 150
        pts = [(x, 30), (x + side * 50, 30), (x + side * 34, 58), (x + side * 50, 86), (x, 86)]
        svg.add(kit.shape(pts, dark, stroke=5))
    svg.add(kit.panel(w / 2 - 160, 14, 320, 66, red, radius=14, stroke=6))
    kit.render(svg, os.path.join(SPRITES, "UI", "HighLevel", "ribbon.png"))


def medal():
    s = 150
    svg = kit.Svg(s, s)
    c = s / 2
    pts = []
    for i in range(24):
        r = 66 if i % 2 == 0 else 56
        a = -math.pi / 2 + i * math.pi / 12
        pts.append((c + r * math.cos(a), c - 2 + r * math.sin(a)))
    svg.add(kit.shape(pts, P["orange"], stroke=5, shadow=True))
    svg.add(kit.circle(c, c - 2, 48, P["gold"], stroke=5, shadow=False))
    kit.render(svg, os.path.join(SPRITES, "UI", "HighLevel", "medal.png"))


PICTURES = {
    "shop_card_soft-hard": lambda: plate("shop_card_soft-hard", P["blue"]),
    "shop_card_cons": lambda: plate("shop_card_cons", P["green"]),
    "resource_bar_coin": coin,
    "resource_bar_crystal": crystal,
    "batch_icon_destroy": lambda: booster("destroy"),
    "batch_icon_undo": lambda: booster("undo"),
    "batch_icon_shuffle": lambda: booster("shuffle"),
    "card_back_common": lambda: card("card_back_common", "#8fa0b8"),
    "card_back_rare": lambda: card("card_back_rare", P["blue"]),
    "card_back_epic": lambda: card("card_back_epic", P["purple"]),
    "UI/HighLevel/rays": rays,
    "UI/HighLevel/ribbon": ribbon,
    "UI/HighLevel/medal": medal,
}


def main():
    kit.main(PICTURES.values(), [out(n) for n in PICTURES])


if __name__ == "__main__":
    main()
