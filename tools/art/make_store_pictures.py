#!/usr/bin/env python3
"""Draws the pictures of the store side menu (PNG at 100 pixels per world unit) under
assets/Sprites/Store/: the background and the band under the title, the chest, booster,
crystal-pack and hero-card tiles, the three chests, the six crystal piles
("crystals_1" .. "crystals_6", growing with the pack), the count plate, the "popular" and
"best_value" badges, the hero-card section's header, the timer's debug button and the
plate pinned to the bottom.

    tools/art/make_store_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
store = kit.sprite_folder("Store")

# The crystals' own blue, lighter than the buttons' blue.
CRYSTAL = "#5fd0ff"
TILE_BLUE = "#2f5fa8"


def background():
    """The store's backdrop, 10.8 x 22 units: a deep blue gradient with faint diagonal stripes."""
    w, h = 1080, 2200
    svg = kit.Svg(w, h)
    svg.add(lambda s: '<rect width="%d" height="%d" fill="%s"/>' % (w, h, kit.vgradient(s, P["night_light"], P["night"])))
    for i in range(-8, 24):
        x = i * 120
        svg.add('<path d="M%g 0 L%g %g" stroke="#ffffff" stroke-opacity="0.04" stroke-width="34"/>' % (x, x + h * 0.5, h))
    kit.render(svg, store("background"))


def top_band():
    """The band under the title, 10.8 x 2.3 units, the backdrop's top colour with a shadow below."""
    w, h = 1080, 230
    svg = kit.Svg(w, h)
    svg.add(lambda s: '<rect width="%d" height="%d" fill="%s"/>' % (w, h - 20, kit.vgradient(s, P["night"], P["night_light"])))
    svg.add('<rect y="%d" width="%d" height="20" fill="#000" opacity="0.25"/>' % (h - 20, w))
    kit.render(svg, store("top_band"))


def tile(name, w, h, color):
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, color, radius=30, stroke=6))
    kit.render(svg, store(name))


def chest(n, body, band):
    """A chest, 2.4 x 2.0 units: a body of `body` with bands and a lock of `band`; the higher
    the chest, the taller its lid."""
    w, h = 240, 200
    svg = kit.Svg(w, h)
    lid = 40 + n * 10
    svg.add(kit.panel(20, 80, w - 40, h - 96, body, radius=16, stroke=6))
    svg.add(kit.panel(20, 80 - lid, w - 40, lid + 10, kit.shade(body, 0.08), radius=24, stroke=6))
    for x in (52, w - 74):
        svg.add(kit.panel(x, 80 - lid, 22, h - 96 + lid, band, radius=6, stroke=3, shadow=False, bevel=False))
    svg.add(kit.panel(w / 2 - 20, 70, 40, 44, band, radius=8, stroke=4, shadow=False))
    kit.render(svg, store("chest_%d" % n))


def crystals(n):
    """Pack n's crystals, 2.2 x 1.8 units: n to 2n + 1 gems piled up."""
    w, h = 220, 180
    svg = kit.Svg(w, h)
    count = [1, 2, 3, 4, 5, 6][n - 1]
    # Back row first, front row last; each gem a kite with a light facet.
    spots = [(110, 92), (70, 110), (150, 110), (90, 70), (130, 70), (110, 128)]
    size = 52 - n * 3
    for cx, cy in spots[:count]:
        pts = [(cx, cy - size), (cx + size * 0.7, cy - size * 0.2), (cx, cy + size * 0.9), (cx - size * 0.7, cy - size * 0.2)]
        svg.add(kit.shape(pts, CRYSTAL, stroke=4, shadow=True))
        svg.add(kit.shape([(cx, cy - size), (cx + size * 0.7, cy - size * 0.2), (cx, cy)], "#bff0ff", stroke=0))
    kit.render(svg, store("crystals_%d" % n))


def count_plate():
    """The plate under a pack's count, 1.8 x 0.64 units; each pack draws it a tenth wider per step."""
    w, h = 180, 64
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["purple"], radius=24, stroke=4))
    kit.render(svg, store("count_plate"))


def badge(name, color):
    """A ribbon badge, 2.0 x 0.6 units."""
    w, h = 200, 60
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 14, color, radius=18, stroke=4))
    kit.render(svg, store(name))


def hero_header():
    w, h = 1040, 90
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 22, P["wood"], radius=30, stroke=5))
    kit.render(svg, store("hero_header"))


def hero_slot():
    """An empty hero-card place, 2.5 x 3.4 units: a dashed frame on a dark card."""
    w, h = 250, 340
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["night_light"], radius=26, stroke=5, bevel=False))
    svg.add('<rect x="26" y="26" width="%d" height="%d" rx="18" fill="none" stroke="#ffffff" stroke-opacity="0.35" '
            'stroke-width="5" stroke-dasharray="16 12"/>' % (w - 52, h - 60))
    kit.render(svg, store("hero_slot"))


def debug_button():
    w = 70
    svg = kit.Svg(w, w)
    svg.add(kit.circle(35, 33, 28, P["grey"]))
    svg.add(kit.label(35, 33, "-", 40))
    kit.render(svg, store("debug_button"))


def plate():
    """The plate pinned to the bottom, 10.8 x 1.1 units."""
    w, h = 1080, 110
    svg = kit.Svg(w, h)
    svg.add(kit.panel(0, 10, w, h - 10, P["wood"], radius=0, stroke=6))
    kit.render(svg, store("plate"))


PICTURES = {
    store("background"): background,
    store("top_band"): top_band,
    store("chest_tile"): lambda: tile("chest_tile", 320, 380, P["orange"]),
    store("booster_tile"): lambda: tile("booster_tile", 250, 340, P["green"]),
    store("crystal_tile"): lambda: tile("crystal_tile", 320, 380, TILE_BLUE),
    store("chest_1"): lambda: chest(1, P["wood"], P["grey"]),
    store("chest_2"): lambda: chest(2, P["wood"], P["gold"]),
    store("chest_3"): lambda: chest(3, P["purple"], P["gold"]),
    store("count_plate"): count_plate,
    store("popular"): lambda: badge("popular", P["red"]),
    store("best_value"): lambda: badge("best_value", P["green"]),
    store("hero_header"): hero_header,
    store("hero_slot"): hero_slot,
    store("debug_button"): debug_button,
    store("plate"): plate,
}
for _n in range(1, 7):
    PICTURES[store("crystals_%d" % _n)] = (lambda n: lambda: crystals(n))(_n)


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
