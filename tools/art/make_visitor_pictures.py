#!/usr/bin/env python3
"""Draws the pictures of the board's visitors and their offers (PNG at 100 pixels per world
unit) under assets/Sprites/Dealer/:

  badge                 the HUD's round plate of the dealer's boost countdown (1.4 units)
  booster1, booster2    the two boosts: two tiles, green and yellow (easy matching), and a tile
                        marked 8 with an arrow up (high levels), 1.4 units
  dealer_1, dealer_2    the mentor as the dealer who peeks in at the board's edge: the foreman's
                        face under a dark top hat, his purple coat, the boost's sign on his chest
                        (2.6 x 3.3 units, drawn upright; the game turns him in from a side)
  dealer1, dealer2      the same figure in the dealer's window (3 x 3.8 units)
  coat1, coat2          the open coat's lining with the boost's sign pinned in it (3.2 x 3.6)
  pocket1, pocket2      the bag a tap on which watches the video, with the boost's sign (1.8)
  fly_1 .. fly_4        Picul, the little round bird that flies over the board: its wings up,
                        level, down and level again (1.6 x 1.2 units)
  fb_icon, Wechat       the login task's pictures (a person on blue, chat bubbles on green)
  Instagram, Youtube    the follow tasks' pictures (a camera on pink, a play sign on red)

The dealer's colours are the window test's marks: the coat's purple and the hat's near black.

    tools/art/make_visitor_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Dealer")

COAT = "#7b3fc4"
HAT = "#2a2233"
SKIN = "#f2c8a0"
ACCENT = {1: P["green"], 2: P["orange"]}


def tile(svg, x, y, size, color, text=None):
    svg.add(kit.panel(x, y, size, size, color, radius=size * 0.18, stroke=max(3, size * 0.05)))
    if text:
        svg.add(kit.label(x + size / 2, y + size * 0.7, text, size * 0.55, outline=kit.outline_of(color)))


def sign(svg, kind, cx, cy, size):
    """The boost's sign in a box of `size` centred on (cx, cy)."""
    if kind == 1:
        s = size * 0.46
        tile(svg, cx - s - 2, cy - s / 2, s, P["tile_1"])
        tile(svg, cx + 2, cy - s / 2, s, P["tile_2"])
    else:
        s = size * 0.56
        tile(svg, cx - s / 2 - size * 0.1, cy - s / 2 + size * 0.06, s, P["tile_2"], "8")
        x = cx + size * 0.3
        svg.add(kit.stroke_path("M%g,%g L%g,%g" % (x, cy + size * 0.3, x, cy - size * 0.22), P["green"], size * 0.09,
                                outline="#2f7a2e"))
        svg.add(kit.arrow_head((x, cy - size * 0.42), (x - size * 0.14, cy - size * 0.18),
                               (x + size * 0.14, cy - size * 0.18), P["green"], outline="#2f7a2e"))


def badge():
    svg = kit.Svg(140, 140)
    svg.add(kit.circle(70, 70, 62, P["gold"], stroke=6))
    svg.add(kit.circle(70, 70, 50, P["night_light"], shadow=False, bevel=False))
    kit.render(svg, out("badge"))


def booster(kind):
    def draw():
        svg = kit.Svg(140, 140)
        sign(svg, kind, 70, 70, 120)
        kit.render(svg, out("booster%d" % kind))
    return draw


def figure(svg, kind, w, h):
    """The dealer upright in a w x h canvas: coat from the bottom, the face, the top hat."""
    cx = w / 2
    # the coat: broad shoulders narrowing to the waist, lapels of a lighter purple
    svg.add(kit.shape([(w * 0.06, h), (w * 0.14, h * 0.56), (cx, h * 0.5), (w * 0.86, h * 0.56), (w * 0.94, h)],
                      COAT, stroke=6))
    svg.add(kit.shape([(cx - w * 0.16, h * 0.54), (cx, h * 0.86), (cx + w * 0.16, h * 0.54)], "#f4efe6", stroke=4))
    svg.add(kit.shape([(cx - w * 0.18, h * 0.54), (cx - w * 0.05, h * 0.96), (cx - w * 0.24, h * 0.62)],
                      "#9a62e0", stroke=4))
    svg.add(kit.shape([(cx + w * 0.18, h * 0.54), (cx + w * 0.05, h * 0.96), (cx + w * 0.24, h * 0.62)],
                      "#9a62e0", stroke=4))
    # the boost's sign on a gold medal
    svg.add(kit.circle(cx, h * 0.8, w * 0.15, P["gold"], stroke=5))
    sign(svg, kind, cx, h * 0.8, w * 0.22)
    # the face: skin, ears, grey moustache, a sly smile, eyes
    fy, fr = h * 0.38, w * 0.21
    for ex in (cx - fr * 0.98, cx + fr * 0.98):
        svg.add(kit.circle(ex, fy, fr * 0.22, SKIN, shadow=False))
    svg.add(kit.circle(cx, fy, fr, SKIN, stroke=5))
    for ex in (cx - fr * 0.38, cx + fr * 0.38):
        svg.add(kit.circle(ex, fy - fr * 0.12, fr * 0.11, P["ink"], shadow=False, bevel=False))
    svg.add('<path d="M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g" fill="#e8e4dc" stroke="#9a948a" stroke-width="3"/>'
            % (cx - fr * 0.62, fy + fr * 0.34, cx, fy + fr * 0.05, cx + fr * 0.62, fy + fr * 0.34, cx,
               fy + fr * 0.55, cx - fr * 0.62, fy + fr * 0.34))
    svg.add(kit.circle(cx, fy + fr * 0.12, fr * 0.16, "#e8a080", shadow=False))
    # the top hat with a band in the boost's colour
    top = h * 0.02
    svg.add(kit.panel(cx - w * 0.3, fy - fr * 0.95, w * 0.6, h * 0.06, HAT, radius=8, stroke=4))
    svg.add(kit.panel(cx - w * 0.19, top, w * 0.38, fy - fr * 0.9 - top, HAT, radius=10, stroke=4))
    svg.add(kit.panel(cx - w * 0.19, fy - fr * 1.2, w * 0.38, h * 0.05, ACCENT[kind], radius=4, stroke=3,
                      shadow=False))


def dealer(name, kind, w, h):
    def draw():
        svg = kit.Svg(w, h)
        figure(svg, kind, w, h)
        kit.render(svg, out(name))
    return draw


def coat(kind):
    def draw():
        w, h = 320, 360
        svg = kit.Svg(w, h)
        svg.add(kit.panel(10, 10, w - 20, h - 20, COAT, radius=40, stroke=8))
        svg.add(kit.panel(34, 34, w - 68, h - 68, "#5a2a99", radius=30, stroke=5, shadow=False))
        for i, y in enumerate((70, 170, 270)):
            svg.add(kit.circle(w / 2, y, 44, P["cream"], stroke=4))
            sign(svg, kind if i != 1 else kind, w / 2, y, 64)
        kit.render(svg, out("coat%d" % kind))
    return draw


def pocket(kind):
    def draw():
        s = 180
        svg = kit.Svg(s, s)
        svg.add(kit.shape([(30, 60), (150, 60), (166, 166), (14, 166)], "#b07a3a", stroke=6, shadow=True))
        svg.add(kit.panel(40, 32, 100, 34, "#8a5a2a", radius=12, stroke=5))
        svg.add(kit.circle(s / 2, 112, 40, P["cream"], stroke=4))
        sign(svg, kind, s / 2, 112, 60)
        kit.render(svg, out("pocket%d" % kind))
    return draw


WINGS = {1: -38, 2: 0, 3: 30, 4: 0}


def fly(frame):
    def draw():
        w, h = 160, 120
        svg = kit.Svg(w, h)
        lift = WINGS[frame]
        # the far wing behind the body, the near one in front
        svg.add(kit.shape([(70, 58), (40, 58 + lift * 0.8), (22, 50 + lift)], "#5fa8e8", stroke=4))
        svg.add(kit.circle(78, 64, 36, "#7cc3f2", stroke=5))
        svg.add(kit.circle(86, 76, 18, "#eaf6ff", shadow=False, bevel=False))
        svg.add(kit.shape([(112, 56), (140, 62), (112, 70)], P["orange"], stroke=3))
        svg.add(kit.circle(100, 52, 8, P["white"], shadow=False, bevel=False))
        svg.add(kit.circle(102, 52, 4, P["ink"], shadow=False, bevel=False))
        svg.add(kit.shape([(74, 62), (44, 62 + lift), (28, 54 + lift * 1.2)], "#4a90d8", stroke=4))
        svg.add(kit.shape([(44, 62), (14, 50), (20, 72)], "#4a90d8", stroke=4))
        kit.render(svg, out("fly_%d" % frame))
    return draw


def task(name, color, draw_inside):
    def draw():
        s = 160
        svg = kit.Svg(s, s)
        svg.add(kit.panel(8, 8, s - 16, s - 16, color, radius=36, stroke=6))
        draw_inside(svg, s)
        kit.render(svg, out(name))
    return draw


def person(svg, s):
    svg.add(kit.circle(s / 2, 62, 22, P["white"], shadow=False))
    svg.add('<path d="M%g,%g Q%g,%g %g,%g Z" fill="#fff"/>' % (38, 124, s / 2, 60, 122, 124))


def camera(svg, s):
    svg.add('<rect x="36" y="36" width="88" height="88" rx="26" fill="none" stroke="#fff" stroke-width="10"/>')
    svg.add('<circle cx="80" cy="80" r="20" fill="none" stroke="#fff" stroke-width="10"/>')
    svg.add(kit.circle(106, 54, 6, P["white"], shadow=False, bevel=False))


def play(svg, s):
    svg.add(kit.shape([(62, 50), (62, 110), (112, 80)], P["white"], stroke=0))


def chats(svg, s):
    svg.add('<ellipse cx="66" cy="70" rx="34" ry="26" fill="#fff"/>')
    svg.add('<ellipse cx="98" cy="96" rx="28" ry="22" fill="#fff" stroke="#3aa64a" stroke-width="4"/>')
    for x in (54, 78):
        svg.add(kit.circle(x, 66, 5, "#3aa64a", shadow=False, bevel=False))


PICTURES = {
    out("badge"): badge,
    out("booster1"): booster(1),
    out("booster2"): booster(2),
    out("dealer_1"): dealer("dealer_1", 1, 260, 330),
    out("dealer_2"): dealer("dealer_2", 2, 260, 330),
    out("dealer1"): dealer("dealer1", 1, 300, 380),
    out("dealer2"): dealer("dealer2", 2, 300, 380),
    out("coat1"): coat(1),
    out("coat2"): coat(2),
    out("pocket1"): pocket(1),
    out("pocket2"): pocket(2),
    out("fly_1"): fly(1),
    out("fly_2"): fly(2),
    out("fly_3"): fly(3),
    out("fly_4"): fly(4),
    out("fb_icon"): task("fb_icon", P["blue"], person),
    out("Wechat"): task("Wechat", "#3aa64a", chats),
    out("Instagram"): task("Instagram", "#d94c8a", camera),
    out("Youtube"): task("Youtube", P["red"], play),
}


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
