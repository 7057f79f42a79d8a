#!/usr/bin/env python3
"""Draws the chest popup's pictures (PNG at 100 pixels per world unit) under
assets/Sprites/Chests/:

- the chest figures by skin, closed and open ("chest_<mail|common|rare|epic|gift>" and
  "..._open", 3.6 x 3.0 units): the envelope cream, the common chest wood brown, the rare
  chest gold, the epic chest purple, the gift red with a gold ribbon; the card counter's
  badge ("counter");
- the light behind a chest: the turning halo ("halo", rays), the highlight ("highlight", a
  soft round light) and the background's tiling pattern ("background_pattern");
- the card faces dealt on the table (2.4 x 3.0 units, each filled with its thing's colour:
  "card_coin" gold with a coin, "card_crystal" blue with a crystal, "card_shuffle" purple,
  "card_change" orange and "card_destroy" red with their boosters' signs, "card_hero" cream),
  the cards' reverse shown before a reveal ("card_cover", night blue with a star);
- a hero card's parts by rarity (common green, rare blue, epic purple): "card_back_<r>" (the
  card's body), "card_front_<r>" (the tile behind the hero), "card_edge_<r>" (the rim) and
  "card_progbar_front_<r>" (the progress fill, 2.0 x 0.3 units) over "card_progbar_back";
- the hero card's marks: "lock", "unlock", "new_badge", "level_up_arrow", "coin_small";
- the summary panel's items ("panel_coin", "panel_crystal", "panel_shuffle", "panel_change",
  "panel_destroy", 1.5 x 1.5 units; a hero's item is its rarity's "card_front_<r>");
- the tap button ("tap_button", 6.4 x 1.5 units).

    tools/art/make_chest_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import make_booster_dialogs as boosters  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Chests")

SKINS = {
    "mail": P["cream_dark"],
    "common": "#a0683a",
    "rare": P["gold"],
    "epic": P["purple"],
    "gift": P["red"],
}

RARITIES = {"common": P["green"], "rare": P["blue"], "epic": P["purple"]}


def chest(name, color, opened):
    """A chest figure: a body with metal bands and a lock under a domed lid; open, the lid
    stands up behind a golden glow. The envelope is a letter with its flap, the gift a box
    with a ribbon."""
    w, h = 360, 300
    svg = kit.Svg(w, h)
    draw_chest(svg, name, color, opened)
    kit.render(svg, out("chest_" + name + ("_open" if opened else "")))


def draw_chest(svg, name, color, opened=False):
    """A chest figure's drawing on a 360 x 300 picture."""
    band = kit.shade(color, -0.35)
    if name == "mail":
        svg.add(kit.panel(30, 90, 300, 190, color, radius=18, outline=P["wood"], stroke=8))
        if opened:
            svg.add(kit.shape([(34, 96), (180, 10), (326, 96)], kit.shade(color, -0.08), outline=P["wood"],
                              stroke=7))
            svg.add(kit.panel(70, 40, 220, 120, P["cream"], radius=10, outline=P["wood"], stroke=5,
                              shadow=False, bevel=False))
        svg.add(kit.shape([(34, 96), (180, 200), (326, 96)] if not opened else [(34, 276), (180, 170), (326, 276)],
                          kit.shade(color, 0.08), outline=P["wood"], stroke=7))
        svg.add(kit.circle(180, 196 if not opened else 230, 24, P["red"], stroke=5, shadow=False))
        return
    if opened:
        svg.add(kit.glow(180, 120, 130, P["gold"], inner=0.25))
        svg.add(kit.panel(40, 6, 280, 84, kit.shade(color, -0.05), radius=40, stroke=8))
    svg.add(kit.panel(30, 120, 300, 160, color, radius=22, stroke=8))
    if not opened:
        svg.add(kit.panel(24, 40, 312, 100, kit.shade(color, 0.12), radius=48, stroke=8))
    else:
        svg.add(kit.panel(40, 112, 280, 26, kit.shade(color, -0.3), radius=10, stroke=4, shadow=False, bevel=False))
    for x in (70, 266):
        svg.add(kit.panel(x, 44 if not opened else 120, 24, 232 if not opened else 156, band, radius=8, stroke=4,
                          shadow=False, bevel=False))
    if name == "gift":
        svg.add(kit.panel(166, 40 if not opened else 120, 28, 240 if not opened else 160, P["gold"], radius=6,
                          stroke=4, shadow=False, bevel=False))
    else:
        svg.add(kit.panel(150, 110 if not opened else 140, 60, 70, P["gold"] if name != "rare" else P["orange"],
                          radius=12, stroke=5, shadow=False))
        svg.add('<circle cx="180" cy="%d" r="9" fill="%s"/>' % (140 if not opened else 170, P["ink"]))
    if name == "epic" and not opened:
        svg.add(kit.star(180, 34, 30, 14, P["gold"], outline=kit.outline_of(P["gold"]), stroke=4))


def counter():
    """The round red badge of the cards left in a chest, 0.9 units."""
    svg = kit.Svg(90, 90)
    svg.add(kit.circle(45, 45, 38, P["red"], stroke=5))
    kit.render(svg, out("counter"))


def halo():
    """Twelve soft golden rays round a centre, 9 x 9 units, to turn behind a closed chest."""
    import math

    size = 900
    svg = kit.Svg(size, size)
    c = size / 2
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 11)
        pts = [(c, c), (c + c * math.cos(a), c + c * math.sin(a)), (c + c * math.cos(b), c + c * math.sin(b))]
        svg.add('<polygon points="%s" fill="%s" opacity="0.55"/>' % (" ".join("%g,%g" % p for p in pts), P["gold"]))
    svg.add(kit.glow(c, c, c, "#fff3b0", inner=0.05))
    kit.render(svg, out("halo"))


def highlight():
    """A soft white-gold round light, 4 x 4 units."""
    svg = kit.Svg(400, 400)
    svg.add(kit.glow(200, 200, 200, "#fff6cc", inner=0.15))
    kit.render(svg, out("highlight"))


def background_pattern():
    """A tile of the opened chest's background, 4 x 4 units, repeating seamlessly: night blue
    with lighter diamonds at the corners and the centre."""
    n = 400
    svg = kit.Svg(n, n)
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (n, n, P["night_light"]))
    light = kit.shade(P["night_light"], 0.08)
    for cx, cy in ((0, 0), (n, 0), (0, n), (n, n), (n / 2, n / 2)):
        d = n / 4
        svg.add('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="%s"/>'
                % (cx, cy - d, cx + d, cy, cx, cy + d, cx - d, cy, light))
    kit.render(svg, out("background_pattern"))


def card(name, color, draw):
    """A card face in its thing's colour with the thing drawn in its middle, 240 x 300."""
    w, h = 240, 300
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 10, w - 20, h - 28, color, radius=26, stroke=7))
    if draw:
        draw(svg)
    kit.render(svg, out("card_" + name))


def coin(svg):
    svg.add(kit.circle(120, 120, 62, "#c48014", stroke=5))
    svg.add(kit.circle(120, 120, 46, "#fac428", outline="#b07010", stroke=4, shadow=False))
    svg.add(kit.star(120, 120, 26, 12, "#ffd84a", outline="#c48014", stroke=3, bevel=False))


def crystal(svg):
    stone = [(86, 70), (154, 70), (182, 104), (120, 186), (58, 104)]
    svg.add(kit.shape(stone, "#96ebff", outline="#0c5aa8", stroke=6, shadow=True))
    svg.add(kit.shape([(58, 104), (182, 104), (120, 186)], "#3caaf0", outline="#0c5aa8", stroke=4))


def booster(draw):
    """A booster's sign on the card, the help window's drawing shrunk onto it."""

    def build(svg):
        svg.add('<g transform="translate(10 -10) scale(0.85)">')
        draw(svg, 260)
        svg.add('</g>')

    return build


def hero_frame(svg):
    svg.add(kit.panel(28, 28, 184, 190, P["cream"], radius=18, outline=P["wood"], stroke=5, bevel=False))


def card_cover():
    """The cards' reverse, shown until a card turns: night blue with a gold star."""
    w, h = 240, 300
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 10, w - 20, h - 28, P["night"], radius=26, outline=P["gold"], stroke=7))
    svg.add(kit.star(120, 136, 52, 24, P["gold"]))
    kit.render(svg, out("card_cover"))


def card_back(rarity, color):
    """A hero card's body in its rarity's colour, 2.4 x 3.0 units."""
    w, h = 240, 300
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 10, w - 20, h - 28, color, radius=26, stroke=7))
    kit.render(svg, out("card_back_" + rarity))


def card_front(rarity, color):
    """The tile behind a hero's picture, 1.84 x 1.5 units."""
    svg = kit.Svg(184, 150)
    svg.add(kit.panel(6, 6, 172, 136, kit.shade(color, 0.12), radius=16, stroke=5, shadow=False))
    kit.render(svg, out("card_front_" + rarity))


def card_edge(rarity, color):
    """A hero card's rim, hollow, over the whole card."""
    w, h = 240, 300
    svg = kit.Svg(w, h)
    svg.add('<rect x="12" y="12" width="%d" height="%d" rx="24" fill="none" stroke="%s" stroke-width="8"/>'
            % (w - 24, h - 32, kit.shade(color, -0.3)))
    kit.render(svg, out("card_edge_" + rarity))


def progbar(name, color):
    """A progress bar's fill or its dark groove, 2.0 x 0.3 units, square at the ends so a
    share of it reads as a share."""
    svg = kit.Svg(200, 30)
    svg.add('<rect x="0" y="0" width="200" height="30" fill="%s"/>' % color)
    svg.add('<rect x="0" y="3" width="200" height="8" fill="#fff" opacity="0.25"/>')
    kit.render(svg, out(name))


def lock(opened):
    """A padlock, 0.8 x 0.9 units: shut grey, or open and gold."""
    svg = kit.Svg(80, 90)
    color = P["gold"] if opened else P["grey"]
    shackle = "M22 44 V26 a18 18 0 0 1 36 0 V%s" % ("44" if not opened else "16")
    svg.add(kit.stroke_path(shackle if not opened else "M22 44 V26 a18 18 0 0 1 36 0 V22", kit.shade(color, -0.2), 8))
    svg.add(kit.panel(10, 40, 60, 44, color, radius=10, stroke=4))
    svg.add('<circle cx="40" cy="60" r="6" fill="%s"/>' % P["ink"])
    kit.render(svg, out("unlock" if opened else "lock"))


def new_badge():
    """The red "NEW" star of a hero met for the first time, 1.0 units."""
    svg = kit.Svg(100, 100)
    svg.add(kit.star(50, 50, 46, 32, P["red"], points=10))
    svg.add(kit.label(50, 52, "NEW", 22, outline=kit.outline_of(P["red"])))
    kit.render(svg, out("new_badge"))


def level_up_arrow():
    """A green arrow up: the hero can go up a level, 0.6 x 0.7 units."""
    svg = kit.Svg(60, 70)
    svg.add(kit.arrow_head((30, 4), (4, 34), (56, 34), P["green"], stroke=4))
    svg.add(kit.panel(19, 30, 22, 36, P["green"], radius=5, stroke=4, shadow=False))
    kit.render(svg, out("level_up_arrow"))


def coin_small():
    """A coin for a converted hero card, 0.8 units."""
    svg = kit.Svg(80, 80)
    svg.add(kit.circle(40, 40, 34, "#c48014", stroke=4))
    svg.add(kit.circle(40, 40, 25, "#fac428", outline="#b07010", stroke=3, shadow=False))
    kit.render(svg, out("coin_small"))


def panel_item(name, color, draw):
    """A summary item: its thing's colour on a round tile with the thing's sign, 1.5 units."""
    svg = kit.Svg(150, 150)
    svg.add(kit.panel(8, 8, 134, 128, color, radius=24, stroke=6))
    svg.add('<g transform="translate(15 10) scale(0.5)">')
    draw(svg)
    svg.add('</g>')
    kit.render(svg, out("panel_" + name))


def tap_button():
    """The green tap button, 6.4 x 1.5 units."""
    w, h = 640, 150
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["green"], radius=44, stroke=6))
    kit.render(svg, out("tap_button"))


PICTURES = {}
for _name, _color in SKINS.items():
    for _opened in (False, True):
        PICTURES[out("chest_" + _name + ("_open" if _opened else ""))] = (
            lambda n=_name, c=_color, o=_opened: chest(n, c, o))
for _rarity, _color in RARITIES.items():
    PICTURES[out("card_back_" + _rarity)] = lambda r=_rarity, c=_color: card_back(r, c)
    PICTURES[out("card_front_" + _rarity)] = lambda r=_rarity, c=_color: card_front(r, c)
    PICTURES[out("card_edge_" + _rarity)] = lambda r=_rarity, c=_color: card_edge(r, c)
    PICTURES[out("card_progbar_front_" + _rarity)] = (
        lambda r=_rarity, c=_color: progbar("card_progbar_front_" + r, c))
PICTURES.update({
    out("counter"): counter,
    out("halo"): halo,
    out("highlight"): highlight,
    out("background_pattern"): background_pattern,
    out("card_coin"): lambda: card("coin", P["gold"], coin),
    out("card_crystal"): lambda: card("crystal", P["blue"], crystal),
    out("card_shuffle"): lambda: card("shuffle", P["purple"], booster(boosters.shuffle_arrows)),
    out("card_change"): lambda: card("change", P["orange"], booster(boosters.change_hand)),
    out("card_destroy"): lambda: card("destroy", P["red"], booster(boosters.destroy_bolt)),
    out("card_hero"): lambda: card("hero", P["cream_dark"], hero_frame),
    out("card_cover"): card_cover,
    out("card_progbar_back"): lambda: progbar("card_progbar_back", P["ink"]),
    out("lock"): lambda: lock(False),
    out("unlock"): lambda: lock(True),
    out("new_badge"): new_badge,
    out("level_up_arrow"): level_up_arrow,
    out("coin_small"): coin_small,
    out("panel_coin"): lambda: panel_item("coin", P["gold"], coin),
    out("panel_crystal"): lambda: panel_item("crystal", P["blue"], crystal),
    out("panel_shuffle"): lambda: panel_item("shuffle", P["purple"], lambda svg: boosters.shuffle_arrows(svg, 260)),
    out("panel_change"): lambda: panel_item("change", P["orange"], lambda svg: boosters.change_hand(svg, 260)),
    out("panel_destroy"): lambda: panel_item("destroy", P["red"], lambda svg: boosters.destroy_bolt(svg, 260)),
    out("tap_button"): tap_button,
})


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
