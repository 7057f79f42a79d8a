#!/usr/bin/env python3
"""Draws the pictures of the daily reward (PNG at 100 pixels per world unit) under
assets/Sprites/DailyReward/: the window's paper ("panel", 10 x 15 units, a green title
band), a day's plate ("day_plate", 2.6 x 2.9 units, scaled wider for a day of two rewards),
the turning round light of the day on offer ("round_light", 1.4 units, gold rays), the check
box of a claimed day ("check", a green disc with a white tick), the closed stickers of the
days not yet claimed, ribbons of 2.5 x 0.62 units whose colour tells the day's kind
("daily_soft" orange, "daily_crystals" blue, "daily_commonCards" green, "daily_rareCards"
purple, and "daily_7day" red, 5 units wide, with a star at its left end), the items
("coin", "crystal", "common_3", "rare_2", "rare_5", "epic_2_star", 1.2 units), the claim
button ("claim_button", 3.2 x 1.3 units, drawn light so that the window tints it green or
grey) and the X2 button ("x2_button", orange, "X2" beside a camera); and those of the
back-home reward under assets/Sprites/BackHomeReward/: its paper ("panel", 9.6 x 9 units, a
blue title band), the claim button ("claim_button", green) and the three pairs
("shuffleAndChange", "destroyAndHard", "shuffleAndSoft", 5 x 2.2 units: the first reward's
sign at the left, the second's at the right, each a 1.5-unit badge; the boosters in their
help windows' colours, Shuffle purple, Change orange, Destroy red); and those of the small
reward views under assets/Sprites/Rewards/: the push reward window's row ("push_row", 7.4 x
1.3 units, a strip of darker paper with a round well for the reward's icon on its left) and
the counter marker under a reward's count ("counter_marker", 1.0 x 0.6 units, a purple pill);
and those of the free gift under assets/Sprites/MovieReward/: the window's paper ("panel",
10 x 13 units, a purple title band), a reward's card ("notSelected" a cream card, "selected"
the same with a thick green rim, 3.4 x 4 units), the rewards' pictures named after their
types ("Destroy", "Shuffle", "Change" as the boosters' badges, "Soft" coins, "Hard" a crystal,
"GiftChest" the red gift, "BoxChest" a wooden chest, 1.8 units), the selected card's tick
("check", 0.7 units, a green disc), the claim counter's plate ("plate", 7 x 1.9 units, a strip
of six round wells) and its tick ("box_check", 0.8 units, green), the waiting picture (a
wrapped gift beside a clock, "waiting", 4 x 3.6 units), the watch button ("watch_button", 4.4
x 1.4 units, drawn light for the window to tint, with a camera at its right), the HUD's
button ("movie_button_active", a red gift with a gold ribbon and sparkles, and
"movie_button_inactive", the same in greys, 1.3 units) and the plate of its countdown
("timer_plate", 1.5 x 0.46 units, a dark pill).

    tools/art/make_reward_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import make_booster_dialogs as boosters  # noqa: E402
import make_chest_pictures as chests  # noqa: E402
import make_offer_pictures as offers  # noqa: E402
import make_roulette_pictures as roulette  # noqa: E402

P = kit.PALETTE
daily = kit.sprite_folder("DailyReward")
home = kit.sprite_folder("BackHomeReward")
rewards = kit.sprite_folder("Rewards")

# The stickers' colours by kind; the window test looks for them.
STICKERS = {
    "daily_soft": P["orange"],
    "daily_crystals": P["blue"],
    "daily_commonCards": P["green"],
    "daily_rareCards": P["purple"],
    "daily_7day": P["red"],
}


def panel():
    offers.window_paper(daily("panel"), P["green"])


def day_plate():
    w, h = 260, 290
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 22, P["night_light"], radius=30, outline="#23224a", stroke=6))
    kit.render(svg, daily("day_plate"))


def round_light():
    s = 140
    svg = kit.Svg(s, s)
    c = s / 2
    for i in range(12):
        svg.add('<path d="M%g,%g L%g,%g L%g,%g Z" fill="%s" opacity="0.85" transform="rotate(%g %g %g)"/>'
                % (c, c, c - 9, 2, c + 9, 2, P["gold"], i * 30, c, c))
    svg.add(kit.glow(c, c, 68, "#ffe680", inner=0.5))
    kit.render(svg, daily("round_light"))


def tick(path):
    """A green disc with a white tick, 0.7 units."""
    s = 70
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2, 28, P["green"], stroke=4))
    svg.add(kit.stroke_path("M20,36 L31,47 L51,24", P["white"], 8))
    kit.render(svg, path)


def check():
    tick(daily("check"))


def sticker(name, color, wide=False):
    def build():
        w, h = (500 if wide else 250), 62
        svg = kit.Svg(w, h)
        svg.add(kit.panel(4, 4, w - 8, h - 12, color, radius=14, stroke=4))
        if wide:
            svg.add(kit.star(38, h / 2 - 3, 22, 10, P["gold"], outline="#b07010", stroke=3))
        kit.render(svg, daily(name))
    return build


def item(name, draw, size=120, folder=daily):
    """An item's picture, size x size (120 by default), into the folder."""
    def build():
        svg = kit.Svg(size, size)
        draw(svg)
        kit.render(svg, folder(name))
    return build


def cards(color, count, star=False):
    def draw(svg):
        for i in range(min(count, 3)):
            x = 22 + i * 14
            svg.add('<g transform="rotate(%g 60 60)">' % ((i - 1) * 12))
            svg.add(kit.panel(x, 14, 54, 76, color, radius=8, stroke=4))
            svg.add('</g>')
        if star:
            svg.add(kit.star(60, 52, 24, 11, P["gold"], outline="#b07010", stroke=3))
        svg.add(kit.label(60, 110, str(count), 30, outline=P["ink"]))
    return draw


def claim_button():
    w, h = 320, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, "#f4f4f4", radius=40, outline="#8c8c8c", stroke=6))
    kit.render(svg, daily("claim_button"))


def x2_button():
    w, h = 320, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["orange"], radius=40, stroke=6))
    svg.add(kit.label(120, 80, "X2", 54, outline="#a85a00"))
    svg.add(kit.panel(188, 40, 58, 40, P["white"], radius=8, outline=P["ink"], stroke=3, shadow=False))
    svg.add(kit.shape([(246, 60), (272, 44), (272, 76)], P["white"], outline=P["ink"], stroke=3))
    kit.render(svg, daily("x2_button"))


def home_panel():
    w, h = 960, 900
    svg = kit.Svg(w, h)
    svg.add(kit.paper(14, 14, w - 28, h - 36, 48, 10))
    svg.add(kit.panel(40, 40, w - 80, 120, P["blue"], radius=36, stroke=6))
    kit.render(svg, home("panel"))


def home_claim_button():
    w, h = 320, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, P["green"], radius=40, stroke=6))
    kit.render(svg, home("claim_button"))


# A booster's badge colour and sign (the help windows'), or a currency's drawing.
SIGNS = {
    "shuffle": (P["purple"], boosters.shuffle_arrows),
    "change": (P["orange"], boosters.change_hand),
    "destroy": (P["red"], boosters.destroy_bolt),
    "soft": (None, roulette.coin),
    "hard": (None, roulette.crystal),
}


def sign(svg, kind, cx, cy):
    color, draw = SIGNS[kind]
    if color:
        svg.add(kit.circle(cx, cy, 72, color, outline=kit.outline_of(color), stroke=6))
        svg.add('<g transform="translate(%g %g) scale(0.55)">' % (cx - 71.5, cy - 71.5))
        draw(svg, 260)
        svg.add('</g>')
    else:
        svg.add('<g transform="translate(%g %g) scale(1.25)">' % (cx - 75, cy - 75))
        draw(svg)
        svg.add('</g>')


def pair(name, first, second):
    def build():
        w, h = 500, 220
        svg = kit.Svg(w, h)
        svg.add(kit.glow(w / 2, h / 2, 150, "#ffffff", inner=0.3))
        sign(svg, first, 90, 100)
        sign(svg, second, 410, 100)
        svg.add(kit.label(250, 122, "+", 70, color=P["ink"]))
        kit.render(svg, home(name))
    return build


PICTURES = {
    daily("panel"): panel,
    daily("day_plate"): day_plate,
    daily("round_light"): round_light,
    daily("check"): check,
    daily("coin"): item("coin", roulette.coin),
    daily("crystal"): item("crystal", roulette.crystal),
    daily("common_3"): item("common_3", cards(P["green"], 3)),
    daily("rare_2"): item("rare_2", cards(P["blue"], 2)),
    daily("rare_5"): item("rare_5", cards(P["blue"], 5)),
    daily("epic_2_star"): item("epic_2_star", cards(P["purple"], 2, star=True)),
    daily("claim_button"): claim_button,
    daily("x2_button"): x2_button,
}
PICTURES.update({
    home("panel"): home_panel,
    home("claim_button"): home_claim_button,
    home("shuffleAndChange"): pair("shuffleAndChange", "shuffle", "change"),
    home("destroyAndHard"): pair("destroyAndHard", "destroy", "hard"),
    home("shuffleAndSoft"): pair("shuffleAndSoft", "shuffle", "soft"),
})


def push_row():
    w, h = 740, 130
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["cream_dark"], outline=P["wood"], radius=30, stroke=5, bevel=False))
    svg.add(kit.circle(95, 59, 48, kit.shade(P["cream_dark"], -0.08), outline=P["wood"], stroke=4, shadow=False,
                       bevel=False))
    kit.render(svg, rewards("push_row"))


def counter_marker():
    w, h = 100, 60
    svg = kit.Svg(w, h)
    svg.add(kit.panel(5, 5, w - 10, h - 14, P["purple"], radius=22, stroke=4))
    kit.render(svg, rewards("counter_marker"))


PICTURES[rewards("push_row")] = push_row
PICTURES[rewards("counter_marker")] = counter_marker
for _name, _color in STICKERS.items():
    PICTURES[daily(_name)] = sticker(_name, _color, wide=_name == "daily_7day")


movie = kit.sprite_folder("MovieReward")


def movie_panel():
    w, h = 1000, 1300
    svg = kit.Svg(w, h)
    svg.add(kit.paper(14, 14, w - 28, h - 36, 48, 10))
    svg.add(kit.panel(40, 40, w - 80, 130, P["purple"], radius=36, stroke=6))
    kit.render(svg, movie("panel"))


def movie_card(name, rim):
    def build():
        w, h = 340, 400
        svg = kit.Svg(w, h)
        if rim:
            svg.add(kit.panel(6, 6, w - 12, h - 18, P["green"], radius=34, stroke=6))
            svg.add(kit.panel(22, 22, w - 44, h - 50, P["cream"], radius=24, outline=P["wood"], stroke=4,
                              shadow=False))
        else:
            svg.add(kit.panel(14, 14, w - 28, h - 34, P["cream"], radius=30, outline=P["wood"], stroke=6))
        svg.add(kit.panel(50, h - 118, w - 100, 70, P["night_light"], radius=30, stroke=4, shadow=False,
                          bevel=False))
        kit.render(svg, movie(name))
    return build


def movie_item(name, draw):
    return item(name, draw, 180, movie)


def booster_item(kind):
    def draw(svg):
        color, sign_draw = SIGNS[kind]
        svg.add(kit.circle(90, 90, 80, color, outline=kit.outline_of(color), stroke=6))
        svg.add('<g transform="translate(10 10) scale(0.615)">')
        sign_draw(svg, 260)
        svg.add('</g>')
    return draw


def currency_item(draw):
    def build(svg):
        svg.add('<g transform="translate(15 15) scale(1.25)">')
        draw(svg)
        svg.add('</g>')
    return build


def chest_item(name, color):
    def draw(svg):
        svg.add('<g transform="translate(4 20) scale(0.48)">')
        chests.draw_chest(svg, name, color)
        svg.add('</g>')
    return draw


def movie_check():
    tick(movie("check"))


def movie_plate():
    w, h = 700, 190
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["cream_dark"], outline=P["wood"], radius=40, stroke=5, bevel=False))
    for i in range(6):
        x = 350 + (i - 2.5) * 105
        svg.add(kit.circle(x, 120, 36, kit.shade(P["cream_dark"], -0.12), outline=P["wood"], stroke=4, shadow=False,
                           bevel=False))
    kit.render(svg, movie("plate"))


def box_check():
    s = 80
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2, 33, P["green"], stroke=4))
    svg.add(kit.stroke_path("M22,41 L35,54 L58,27", P["white"], 9))
    kit.render(svg, movie("box_check"))


def gift_box(svg, x, y, s, body, ribbon):
    """A wrapped gift s pixels wide with its top left at (x, y)."""
    svg.add(kit.panel(x, y + s * 0.3, s, s * 0.7, body, radius=s * 0.08, stroke=max(3, s * 0.04)))
    svg.add(kit.panel(x - s * 0.06, y + s * 0.16, s * 1.12, s * 0.22, kit.shade(body, 0.12), radius=s * 0.06,
                      stroke=max(3, s * 0.04)))
    svg.add(kit.panel(x + s * 0.42, y + s * 0.16, s * 0.16, s * 0.84, ribbon, radius=s * 0.03,
                      stroke=max(2, s * 0.03), shadow=False, bevel=False))
    svg.add(kit.circle(x + s * 0.36, y + s * 0.1, s * 0.1, ribbon, stroke=max(2, s * 0.03), shadow=False))
    svg.add(kit.circle(x + s * 0.64, y + s * 0.1, s * 0.1, ribbon, stroke=max(2, s * 0.03), shadow=False))


def waiting():
    w, h = 400, 360
    svg = kit.Svg(w, h)
    svg.add(kit.glow(w / 2, h / 2, 180, "#ffffff", inner=0.3))
    gift_box(svg, 40, 90, 200, P["grey"], kit.shade(P["grey"], 0.3))
    svg.add(kit.circle(300, 120, 78, P["white"], outline=P["ink"], stroke=8))
    svg.add(kit.stroke_path("M300,120 L300,70", P["ink"], 10))
    svg.add(kit.stroke_path("M300,120 L336,140", P["ink"], 10))
    kit.render(svg, movie("waiting"))


def watch_button():
    w, h = 440, 140
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 24, "#f4f4f4", radius=44, outline="#8c8c8c", stroke=6))
    svg.add(kit.panel(318, 44, 58, 40, P["white"], radius=8, outline=P["ink"], stroke=3, shadow=False))
    svg.add(kit.shape([(376, 64), (402, 48), (402, 80)], P["white"], outline=P["ink"], stroke=3))
    kit.render(svg, movie("watch_button"))


def hud_button(name, active):
    def build():
        s = 130
        svg = kit.Svg(s, s)
        body = P["red"] if active else P["grey"]
        ribbon = P["gold"] if active else kit.shade(P["grey"], 0.35)
        if active:
            svg.add(kit.glow(s / 2, s / 2, 64, "#ffe680", inner=0.4))
        gift_box(svg, 22, 20, 86, body, ribbon)
        if active:
            svg.add(kit.star(108, 24, 14, 6, P["white"], outline=P["gold"], stroke=2))
        kit.render(svg, movie(name))
    return build


def timer_plate():
    w, h = 150, 46
    svg = kit.Svg(w, h)
    svg.add(kit.panel(3, 3, w - 6, h - 8, P["night"], radius=18, stroke=3, shadow=False, bevel=False))
    kit.render(svg, movie("timer_plate"))


PICTURES.update({
    movie("panel"): movie_panel,
    movie("notSelected"): movie_card("notSelected", False),
    movie("selected"): movie_card("selected", True),
    movie("Destroy"): movie_item("Destroy", booster_item("destroy")),
    movie("Shuffle"): movie_item("Shuffle", booster_item("shuffle")),
    movie("Change"): movie_item("Change", booster_item("change")),
    movie("Soft"): movie_item("Soft", currency_item(roulette.coin)),
    movie("Hard"): movie_item("Hard", currency_item(roulette.crystal)),
    movie("GiftChest"): movie_item("GiftChest", chest_item("gift", P["red"])),
    movie("BoxChest"): movie_item("BoxChest", chest_item("common", "#a0683a")),
    movie("check"): movie_check,
    movie("plate"): movie_plate,
    movie("box_check"): box_check,
    movie("waiting"): waiting,
    movie("watch_button"): watch_button,
    movie("movie_button_active"): hud_button("movie_button_active", True),
    movie("movie_button_inactive"): hud_button("movie_button_inactive", False),
    movie("timer_plate"): timer_plate,
})


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
