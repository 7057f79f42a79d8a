#!/usr/bin/env python3
"""Draws the currency panel at the top of the game screen and the pieces that fly into it,
into assets/Sprites/Currency/ (PNG at 100 pixels per world unit):

    coin       the gold coin: the panel's coin icon and every flying coin
    crystal    the blue crystal: the panel's crystal icon and every flying crystal
    panel      the panel's dark bar, sliced to its width
    counter    the plate a counter's number sits on, sliced
    plus       the round green plus button at the panel's right end

The coin and the crystal keep the colours of the labels' inline icons
(tools/text/make_pictures.py), so a coin in a text and a coin on the panel look alike.

    tools/art/make_currency_pictures.py            # writes every picture
    tools/art/make_currency_pictures.py --check    # fails when a committed picture is missing
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Currency")

# The inline icons' colours.
COIN_RIM = "#c48014"
COIN_FACE = "#fac428"
COIN_LIGHT = "#fff0a0"
CRYSTAL_MID = "#3caaf0"
CRYSTAL_LIGHT = "#96ebff"
CRYSTAL_DARK = "#146ec8"


def coin():
    """A round gold coin with a raised rim and a star struck in its face."""
    size = 80
    svg = kit.Svg(size, size)
    c = size / 2
    svg.add(kit.circle(c, c - 2, 34, COIN_RIM, stroke=3.5))
    svg.add(kit.circle(c, c - 2, 26, COIN_FACE, outline=kit.shade(COIN_RIM, -0.05), stroke=2.5, shadow=False))
    svg.add(kit.star(c, c - 2, 14, 6.5, kit.shade(COIN_FACE, 0.08), outline=COIN_RIM, stroke=2, bevel=False))
    svg.add('<ellipse cx="%g" cy="%g" rx="9" ry="5" fill="%s" opacity="0.8" transform="rotate(-30 %g %g)"/>'
            % (c - 14, c - 18, COIN_LIGHT, c - 14, c - 18))
    kit.render(svg, out("coin"))


def crystal():
    """A cut gem: a crown of light facets over a pointed pavilion of darker ones."""
    size = 80
    svg = kit.Svg(size, size)
    top, girdle, bottom = 12, 30, 72
    left, right, c = 8, 72, 40
    outline = kit.shade(CRYSTAL_DARK, -0.12)
    # The whole stone first, for its outline and shadow.
    stone = [(22, top), (58, top), (right, girdle), (c, bottom), (left, girdle)]
    svg.add(kit.shape(stone, CRYSTAL_MID, outline=outline, stroke=3.5, shadow=True))
    # Crown facets (light) and pavilion facets (dark on the right, as the light comes from
    # the upper left).
    facets = [
        ([(22, top), (32, girdle), (left, girdle)], CRYSTAL_LIGHT),
        ([(22, top), (58, top), (48, girdle), (32, girdle)], kit.shade(CRYSTAL_LIGHT, -0.06)),
        ([(58, top), (right, girdle), (48, girdle)], CRYSTAL_MID),
        ([(left, girdle), (32, girdle), (c, bottom)], kit.shade(CRYSTAL_MID, 0.06)),
        ([(32, girdle), (48, girdle), (c, bottom)], CRYSTAL_MID),
        ([(48, girdle), (right, girdle), (c, bottom)], CRYSTAL_DARK),
    ]
    for points, colour in facets:
        svg.add(kit.shape(points, colour, outline=kit.shade(colour, -0.18), stroke=1.2))
    # The outline again over the facets, so the stone keeps one clean edge.
    svg.add('<polygon points="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
            % (" ".join("%g,%g" % p for p in stone), outline))
    svg.add('<circle cx="24" cy="22" r="3.2" fill="#ffffff" opacity="0.9"/>')
    kit.render(svg, out("crystal"))


def panel():
    """The panel's bar: the night colour, a lighter rim and a bevel, rounded at both ends."""
    w, h = 300, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 20, P["night_light"], radius=48, outline=kit.shade(P["night"], -0.08),
                      stroke=6))
    path = out("panel")
    kit.render(svg, path)
    kit.sidecar(path, border=(60, 60, 60, 60))


def counter():
    """The dark plate under a counter's number."""
    w, h = 160, 80
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 10, kit.shade(P["night"], -0.06), radius=30,
                      outline=kit.shade(P["night"], -0.14), stroke=3, shadow=False, bevel=False))
    svg.add('<rect x="14" y="%g" width="%g" height="6" rx="3" fill="#000" opacity="0.25"/>' % (8, w - 28))
    path = out("counter")
    kit.render(svg, path)
    kit.sidecar(path, border=(34, 30, 34, 30))


def plus():
    """The round green button with a white plus."""
    size = 80
    svg = kit.Svg(size, size)
    c = size / 2
    svg.add(kit.circle(c, c - 2, 32, P["green"], stroke=3.5))
    arm, thick = 15, 6.5
    white = P["white"]
    outline = kit.outline_of(P["green"])
    for x, y, w, h in ((c - arm, c - 2 - thick / 2, 2 * arm, thick), (c - thick / 2, c - 2 - arm, thick, 2 * arm)):
        svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="2.5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                % (x, y, w, h, white, outline))
    kit.render(svg, out("plus"))


PICTURES = {"coin": coin, "crystal": crystal, "panel": panel, "counter": counter, "plus": plus}


def main():
    kit.main(PICTURES.values(), [out(name) for name in PICTURES])


if __name__ == "__main__":
    main()
