#!/usr/bin/env python3
"""Draws the pictures of the store side menu (PNG at 100 pixels per world unit) under
assets/Sprites/Store/: the background and the band under the title, the chest, booster,
crystal-pack and hero-card tiles, the three chests, the six crystal piles
("crystals_1" .. "crystals_6", growing with the pack), the count plate, the "popular" and
"best_value" badges, the hero-card section's header, the timer's debug button and the
plate pinned to the bottom; the hero cards: the tile of a card on sale ("hero_tile"), the
vacant slot ("hero_slot"), the sold-out ribbon ("hero_sold_out"), the picture cards by
rarity ("card_common", "card_rare", "card_epic"), the free cards by rarity ("shop_common",
"shop_rare", "shop_epic"), the card progress bar's track ("bar_back") and its fronts by rarity, under assets/Sprites/
itself ("card_progbar_front_common", "_rare", "_epic", sliced, drawn from their left end) and its upgrade
button lit and unlit ("upgrade_ready", "upgrade_idle"); and the store proposal window's
paper and button ("propose_panel", "propose_button").

    tools/art/make_store_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
store = kit.sprite_folder("Store")
root = kit.sprite_folder(".")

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


def chest(n, body, band, path=None):
    """A chest, 2.4 x 2.0 units: a body of `body` with bands and a lock of `band`; the higher
    the chest, the taller its lid. Written as the store's chest n unless given a path."""
    w, h = 240, 200
    svg = kit.Svg(w, h)
    lid = 40 + n * 10
    svg.add(kit.panel(20, 80, w - 40, h - 96, body, radius=16, stroke=6))
    svg.add(kit.panel(20, 80 - lid, w - 40, lid + 10, kit.shade(body, 0.08), radius=24, stroke=6))
    for x in (52, w - 74):
        svg.add(kit.panel(x, 80 - lid, 22, h - 96 + lid, band, radius=6, stroke=3, shadow=False, bevel=False))
    svg.add(kit.panel(w / 2 - 20, 70, 40, 44, band, radius=8, stroke=4, shadow=False))
    kit.render(svg, path or store("chest_%d" % n))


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


# The rarities' colours, as the hero cards' backs have them (make_mentor_popups.py), and the
# brighter fills of their progress bars.
RARITY = {"common": "#8fa0b8", "rare": P["blue"], "epic": P["purple"]}
BAR_FILL = {"common": "#c4d0e2", "rare": "#5fb0ff", "epic": "#c08aff"}
HERO_TILE = kit.shade(P["night_light"], 0.1)


def hero_tile():
    """The tile of a hero card on sale, 2.5 x 3.4 units, a lighter night blue than the slot."""
    w, h = 250, 340
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, HERO_TILE, radius=26, stroke=5))
    kit.render(svg, store("hero_tile"))


def hero_sold_out():
    """The sold-out ribbon across a hero's card, 2.3 x 0.6 units, red with a darker rim."""
    w, h = 230, 60
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 12, P["red"], radius=12, stroke=4))
    kit.render(svg, store("hero_sold_out"))


def picture_card(rarity):
    """The picture card of a hero in the store, 1.7 x 1.9 units, in its rarity's colour with a
    light inner frame the hero's picture stands in."""
    w, h = 170, 190
    svg = kit.Svg(w, h)
    color = RARITY[rarity]
    svg.add(kit.panel(6, 6, w - 12, h - 16, color, radius=18, stroke=5))
    svg.add('<rect x="20" y="18" width="%d" height="%d" rx="12" fill="#ffffff" fill-opacity="0.22" '
            'stroke="#ffffff" stroke-opacity="0.5" stroke-width="3"/>' % (w - 40, h - 74))
    kit.render(svg, store("card_" + rarity))


def free_card(rarity):
    """The free card, 1.9 x 2.3 units: a wrapped present in the rarity's colour, tied with a
    gold ribbon and bow, and a dark plate near its foot for the count of cards."""
    w, h = 190, 230
    svg = kit.Svg(w, h)
    color = RARITY[rarity]
    gold = P["gold"]
    svg.add(kit.panel(8, 26, w - 16, h - 42, color, radius=20, stroke=5))
    svg.add(kit.panel(w / 2 - 14, 28, 28, h - 46, gold, radius=6, stroke=3, shadow=False, bevel=False))
    svg.add(kit.panel(10, 78, w - 20, 24, gold, radius=6, stroke=3, shadow=False, bevel=False))
    for dx in (-1, 1):
        cx = w / 2 + dx * 24
        svg.add(kit.shape([(w / 2, 30), (cx + dx * 20, 6), (cx + dx * 26, 34)], gold,
                          outline=kit.outline_of(gold), stroke=3))
    svg.add(kit.circle(w / 2, 30, 12, gold, stroke=3, shadow=False))
    svg.add('<rect x="40" y="%d" width="%d" height="44" rx="20" fill="#1c1b38" fill-opacity="0.6"/>'
            % (h - 96, w - 80))
    kit.render(svg, store("shop_" + rarity))


def bar_back():
    """The progress bar's track, 1.6 x 0.3 units."""
    w, h = 160, 30
    svg = kit.Svg(w, h)
    svg.add('<rect x="1" y="1" width="%d" height="%d" rx="13" fill="#1c1b38" stroke="#0e0d22" '
            'stroke-width="2"/>' % (w - 2, h - 2))
    kit.render(svg, store("bar_back"))


def bar_fill(rarity):
    """A progress bar's fill, 0.4 x 0.2 units, drawn sliced to its length from its left end."""
    w, h = 40, 20
    svg = kit.Svg(w, h)
    svg.add(kit.panel(0, 0, w, h, BAR_FILL[rarity], radius=9, stroke=2, shadow=False))
    path = root("card_progbar_front_" + rarity)
    kit.render(svg, path)
    kit.sidecar(path, border=[10, 0, 10, 0], pivot=[0, 0.5])


def upgrade_button(name, color):
    """The progress bar's upgrade button, 0.44 units: a round button with an arrow up."""
    w = 44
    svg = kit.Svg(w, w)
    svg.add(kit.circle(22, 21, 19, color, stroke=3))
    svg.add(kit.shape([(22, 8), (33, 21), (26, 21), (26, 32), (18, 32), (18, 21), (11, 21)], "#ffffff",
                      outline=kit.outline_of(color), stroke=2))
    kit.render(svg, store(name))


def propose_panel():
    """The store proposal window's paper, 9.6 x 11.2 units, with a green title band."""
    w, h = 960, 1120
    svg = kit.Svg(w, h)
    svg.add(kit.paper(14, 14, w - 28, h - 36, 48, 10))
    svg.add(kit.panel(40, 40, w - 80, 130, P["green"], radius=36, stroke=6))
    kit.render(svg, store("propose_panel"))


def propose_button():
    """The proposal's store button, 4.6 x 1.4 units, orange like the chest tiles it leads to."""
    w, h = 460, 140
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["orange"], radius=40, stroke=6))
    kit.render(svg, store("propose_button"))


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
    store("hero_tile"): hero_tile,
    store("hero_sold_out"): hero_sold_out,
    store("bar_back"): bar_back,
    store("upgrade_ready"): lambda: upgrade_button("upgrade_ready", P["green"]),
    store("upgrade_idle"): lambda: upgrade_button("upgrade_idle", P["grey"]),
    store("propose_panel"): propose_panel,
    store("propose_button"): propose_button,
}
for _rarity in RARITY:
    PICTURES[store("card_" + _rarity)] = (lambda r: lambda: picture_card(r))(_rarity)
    PICTURES[store("shop_" + _rarity)] = (lambda r: lambda: free_card(r))(_rarity)
    PICTURES[root("card_progbar_front_" + _rarity)] = (lambda r: lambda: bar_fill(r))(_rarity)
for _n in range(1, 7):
    PICTURES[store("crystals_%d" % _n)] = (lambda n: lambda: crystals(n))(_n)


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
