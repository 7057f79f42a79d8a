#!/usr/bin/env python3
"""Draws the pictures of the one-time offer and of the member window (PNG at 100 pixels per
world unit): under assets/Sprites/OneTimeOffer/ the window's paper, the offer item, the
discount badge, the old price's strike and the four boosters on offer
("one_day_offer_<undo|shuffle|destroy|hand>"); under assets/Sprites/Membership/ the member
window's paper, its crest and its continue button.

    tools/art/make_offer_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import make_booster_dialogs as boosters  # noqa: E402

P = kit.PALETTE
offer = kit.sprite_folder("OneTimeOffer")
member = kit.sprite_folder("Membership")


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
}


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
