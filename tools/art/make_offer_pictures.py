#!/usr/bin/env python3
"""Draws the pictures of the one-time offer and of the member window (PNG at 100 pixels per
world unit): under assets/Sprites/OneTimeOffer/ the window's paper, the offer item, the
discount badge, the old price's strike and the four boosters on offer
("one_day_offer_<undo|shuffle|destroy|hand>"); under assets/Sprites/Membership/ the member
window's paper, its crest and its continue button; under assets/Sprites/SpecialOffers/ the
special offers' window paper, the golden strip every offer view stands on, the legendary and
epic cards of the two-offer view, the green buy button, the countdown's plate, the bought
plate with its check mark and the offers' chest ("epic_chest").

    tools/art/make_offer_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import make_booster_dialogs as boosters  # noqa: E402
import make_store_pictures as stores  # noqa: E402

P = kit.PALETTE
offer = kit.sprite_folder("OneTimeOffer")
member = kit.sprite_folder("Membership")
special = kit.sprite_folder("SpecialOffers")


def window_paper(path, band):
    """A window's paper, 10 x 15 units, with a coloured title band along its top."""
    w, h = 1000, 1500
    svg = kit.Svg(w, h)
    svg.add(kit.paper(14, 14, w - 28, h - 36, 48, 10))
    svg.add(kit.panel(40, 40, w - 80, 130, band, radius=36, stroke=6))
    kit.render(svg, path)


def offer_panel():
    window_paper(offer("panel"), P["red"])


def member_panel():
    window_paper(member("panel"), P["purple"])


def item():
    """The offer item: a golden card the boosters stand on."""
    w, h = 620, 760
    svg = kit.Svg(w, h)
    svg.add(kit.panel(12, 12, w - 24, h - 34, P["gold"], radius=44, stroke=8))
    svg.add(kit.panel(50, 60, w - 100, 300, P["cream"], radius=30, outline=P["wood"], stroke=5, bevel=False))
    kit.render(svg, offer("item"))


def discount_badge():
    """The red star the discount is written on."""
    s = 180
    svg = kit.Svg(s, s)
    svg.add(kit.star(s / 2, s / 2, 84, 64, P["red"], points=12, outline=kit.outline_of(P["red"]), stroke=5))
    kit.render(svg, offer("discount_badge"))


def old_price_strike():
    """The red line across the old price."""
    w, h = 260, 40
    svg = kit.Svg(w, h)
    svg.add(kit.shape([(8, 26), (w - 12, 6), (w - 8, 14), (12, 34)], P["red"], outline=kit.outline_of(P["red"]),
                      stroke=2))
    kit.render(svg, offer("old_price_strike"))


def booster(name, color, draw):
    """A booster on offer: its help-window badge."""
    return lambda: boosters.booster_badge(offer("one_day_offer_" + name), color, draw)


def crest():
    """The member's crest: a purple shield with a golden crown."""
    w, h = 360, 400
    svg = kit.Svg(w, h)
    svg.add(kit.shape([(30, 40), (w - 30, 40), (w - 30, 210), (w / 2, h - 20), (30, 210)], P["purple"],
                      outline=kit.outline_of(P["purple"]), stroke=8, shadow=True))
    svg.add(kit.shape([(95, 230), (95, 130), (140, 175), (180, 105), (220, 175), (265, 130), (265, 230)], P["gold"],
                      outline=kit.outline_of(P["gold"]), stroke=6))
    kit.render(svg, member("crest"))


def continue_button():
    """The green continue button, 4.6 x 1.4 units."""
    w, h = 460, 140
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["green"], radius=40, stroke=6))
    kit.render(svg, member("continue_button"))


def special_window():
    window_paper(special("window"), P["orange"])


def strip():
    """The golden plate an offer view stands on, 10.2 x 4.6 units."""
    w, h = 1020, 460
    svg = kit.Svg(w, h)
    svg.add(kit.panel(10, 10, w - 20, h - 28, P["gold"], radius=48, stroke=8))
    svg.add(kit.panel(40, 80, w - 80, h - 130, P["cream"], radius=34, outline=P["wood"], stroke=5, bevel=False))
    kit.render(svg, special("strip"))


def card(name, color):
    """A card of the two-offer view, 4.6 x 3.6 units, in its rarity's colour."""
    w, h = 460, 360
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, color, radius=36, stroke=6))
    svg.add(kit.panel(30, 70, w - 60, 160, kit.shade(color, 0.25), radius=24, stroke=3, shadow=False))
    kit.render(svg, special("card_" + name))


def buy_button():
    """The green buy button, 2.6 x 0.8 units."""
    w, h = 260, 80
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 12, P["green"], radius=30, stroke=5))
    kit.render(svg, special("buy_button"))


def timer_plate():
    """The dark plate of the countdown with a small clock at its left, 2.6 x 0.6 units."""
    w, h = 260, 60
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 10, P["night"], radius=24, stroke=4, bevel=False))
    svg.add(kit.circle(34, 29, 18, P["white"], outline=P["night_light"], stroke=3, shadow=False))
    svg.add(kit.stroke_path("M34 29 L34 17 M34 29 L43 33", P["night"], 4))
    kit.render(svg, special("timer_plate"))


def bought_plate():
    """What covers a bought offer: a dark veil with a green round check mark, 4.4 x 3.4 units."""
    w, h = 440, 340
    svg = kit.Svg(w, h)
    svg.add('<rect x="6" y="6" width="%d" height="%d" rx="32" fill="%s" opacity="0.78"/>' % (w - 12, h - 12,
                                                                                          P["night"]))
    svg.add(kit.circle(w / 2, h / 2, 92, P["green"], stroke=8))
    svg.add(kit.stroke_path("M%g %g L%g %g L%g %g" % (w / 2 - 48, h / 2 + 2, w / 2 - 12, h / 2 + 38, w / 2 + 50,
                                                     h / 2 - 36), P["white"], 22))
    kit.render(svg, special("bought_plate"))


def epic_chest():
    """The offers' chest, 2.4 x 2.0 units: the store's legendary chest."""
    stores.chest(3, P["purple"], P["gold"], path=special("epic_chest"))


PICTURES = {
    offer("panel"): offer_panel,
    offer("item"): item,
    offer("discount_badge"): discount_badge,
    offer("old_price_strike"): old_price_strike,
    offer("one_day_offer_undo"): booster("undo", P["blue"], boosters.undo_arrow),
    offer("one_day_offer_shuffle"): booster("shuffle", P["purple"], boosters.shuffle_arrows),
    offer("one_day_offer_destroy"): booster("destroy", P["red"], boosters.destroy_bolt),
    offer("one_day_offer_hand"): booster("hand", P["orange"], boosters.change_hand),
    member("panel"): member_panel,
    member("crest"): crest,
    member("continue_button"): continue_button,
    special("window"): special_window,
    special("strip"): strip,
    special("card_legendary"): lambda: card("legendary", P["orange"]),
    special("card_epic"): lambda: card("epic", P["purple"]),
    special("buy_button"): buy_button,
    special("timer_plate"): timer_plate,
    special("bought_plate"): bought_plate,
    special("epic_chest"): epic_chest,
}


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
