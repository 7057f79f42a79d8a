#!/usr/bin/env python3
"""Draws the pictures of the tutorial's page screens (PNG at 100 pixels per world unit):

- assets/Sprites/Comics/: the three intro comic pages (the happy town, the storm that blows
  it down, the mentor promising to rebuild it), the paper behind them, the bottom panel and
  its gradient, and the progress bar's empty and filled segments;
- assets/Sprites/Tutorial/: the tutorial window's paper and icon and its four page pictures
  (merging, levels and buildings, boosters, heroes), the booster help window's paper and the
  pictures of its four pages.

    tools/art/make_tutorial_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import make_booster_dialogs as boosters  # noqa: E402

P = kit.PALETTE
COMICS = kit.sprite_folder("Comics")
TUTORIAL = kit.sprite_folder("Tutorial")
FILES = []


def render(svg, path):
    FILES.append(path)
    kit.render(svg, path)


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra)


def house(svg, x, base, w, h, colour, tilt=0.0):
    """A little house standing on base (or lying tilted, in pieces, when tilt is set)."""
    g = '<g transform="rotate(%g %g %g)">' % (tilt, x + w / 2, base)
    svg.add(g)
    svg.add(kit.panel(x, base - h, w, h, colour, radius=10, stroke=5, shadow=False))
    svg.add(kit.shape([(x - 10, base - h + 4), (x + w / 2, base - h - w * 0.55), (x + w + 10, base - h + 4)],
                      P["roof"], stroke=5))
    svg.add(rect(x + w * 0.38, base - h * 0.5, w * 0.24, h * 0.5, P["wood"], 6))
    svg.add(rect(x + w * 0.12, base - h * 0.82, w * 0.2, w * 0.2, P["window"], 4))
    svg.add(rect(x + w * 0.68, base - h * 0.82, w * 0.2, w * 0.2, P["window"], 4))
    svg.add("</g>")


def comic_frame(svg, W, H, sky_top, sky_bottom, ground):
    """The page's paper and its single panel with sky and ground; returns the panel's box."""
    svg.add(kit.paper(8, 8, W - 16, H - 22, 34, 9))
    x, y, w, h = 44, 44, W - 88, H - 100
    svg.add(lambda s: rect(x, y, w, h, kit.vgradient(s, sky_top, sky_bottom), 20))
    svg.add(rect(x, y + h - 230, w, 230, ground))
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="20" fill="none" stroke="%s" stroke-width="8"/>'
            % (x, y, w, h, P["ink"]))
    return x, y, w, h


def comic_pages():
    W, H = 900, 1140
    # 1: the happy little town under the sun
    svg = kit.Svg(W, H)
    x, y, w, h = comic_frame(svg, W, H, kit.shade(P["glass"], 0.12), P["glass"], P["tile_1"])
    svg.add(kit.glow(700, 220, 150, P["gold"]))
    svg.add(kit.circle(700, 220, 80, P["gold"]))
    base = y + h - 200
    for i, (hx, hw, hh, c) in enumerate([(110, 150, 170, P["era_2"]), (300, 170, 230, P["tile_2"]),
                                         (510, 150, 190, P["era_3"]), (690, 120, 150, P["era_4"])]):
        house(svg, hx, base, hw, hh, c)
    for tx in (70, 250, 470, 660, 820):
        svg.add(kit.circle(tx, base + 60, 34, kit.shade(P["tile_1"], -0.15), shadow=False))
    render(svg, COMICS("page_1"))

    # 2: the storm blows every house down
    svg = kit.Svg(W, H)
    x, y, w, h = comic_frame(svg, W, H, kit.shade(P["night"], 0.1), P["grey"], kit.shade(P["tile_1"], -0.25))
    for cx, cy, r in [(220, 200, 110), (400, 160, 130), (600, 210, 120), (760, 170, 90)]:
        svg.add(kit.circle(cx, cy, r, kit.shade(P["grey"], -0.2), shadow=False, bevel=False))
    svg.add(kit.shape([(470, 260), (410, 420), (460, 420), (400, 580), (540, 380), (485, 380), (540, 260)],
                      P["gold"], outline=P["ink"], stroke=5))
    for i in range(5):
        svg.add(kit.stroke_path("M %d %d q 120 -40 240 0" % (90 + i * 30, 480 + i * 70), P["white"], 10))
    base = y + h - 200
    house(svg, 130, base, 150, 150, P["era_2"], tilt=-32)
    house(svg, 420, base + 20, 170, 160, P["tile_2"], tilt=58)
    house(svg, 660, base, 130, 130, P["era_3"], tilt=-75)
    render(svg, COMICS("page_2"))

    # 3: the mentor, a friendly stone fellow, in front of the rubble, ready to rebuild
    svg = kit.Svg(W, H)
    x, y, w, h = comic_frame(svg, W, H, kit.shade(P["gold"], 0.3), kit.shade(P["orange"], 0.2), P["tile_1"])
    base = y + h - 200
    for bx, by, c in [(120, 0, P["tile_red"]), (200, 0, P["tile_2"]), (160, -52, P["era_3"]),
                      (640, 0, P["tile_red"]), (720, 0, P["era_2"]), (680, -52, P["tile_2"])]:
        svg.add(kit.panel(bx, base - 50 + by, 76, 46, c, radius=9, stroke=4, shadow=False))
    svg.add(kit.panel(330, base - 420, 240, 400, P["stone"], radius=110, stroke=8))
    for ex in (405, 495):
        svg.add(kit.circle(ex, base - 300, 26, P["white"], outline=P["ink"], stroke=5, shadow=False, bevel=False))
        svg.add(kit.circle(ex + 4, base - 296, 11, P["ink"], shadow=False, bevel=False))
    svg.add(kit.stroke_path("M 400 %d q 50 50 100 0" % (base - 220), P["ink"], 9))
    svg.add(kit.shape([(570, base - 250), (690, base - 340), (705, base - 320), (585, base - 225)], P["stone"],
                      outline=P["wood"], stroke=5))
    svg.add(kit.panel(660, base - 420, 120, 90, P["wood"], radius=14, stroke=5))
    svg.add(kit.panel(600, base - 470, 240, 60, P["tile_red"], radius=12, stroke=5))
    render(svg, COMICS("page_3"))


def comics_frames():
    svg = kit.Svg(980, 1500)
    svg.add(kit.paper(6, 6, 968, 1484, 40, 8, color=kit.shade(P["cream"], -0.04)))
    render(svg, COMICS("page_bg"))

    svg = kit.Svg(1080, 300)
    svg.add(rect(0, 0, 1080, 300, P["night"]))
    svg.add(rect(0, 0, 1080, 8, P["night_light"]))
    render(svg, COMICS("panel_bottom"))

    svg = kit.Svg(1080, 160)
    svg.add('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s" '
            'stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity="1"/></linearGradient></defs>'
            % (P["night"], P["night"]))
    svg.add('<rect width="1080" height="160" fill="url(#g)"/>')
    render(svg, COMICS("panel_gradient"))

    # The bar's segment, empty and filled: a rounded slot of 1.5 x 0.36 units.
    for name, colour in [("bar_segment_bg", P["night_light"]), ("bar_segment_fill", P["gold"])]:
        svg = kit.Svg(150, 36)
        svg.add(kit.panel(2, 2, 146, 30, colour, radius=14, stroke=3, shadow=False, bevel=name.endswith("fill")))
        render(svg, COMICS(name))


def mini_board(svg, x, y, cell, colours, highlight=()):
    """A small board of rounded tiles; colours is a list of rows of palette names."""
    for r, row in enumerate(colours):
        for c, name in enumerate(row):
            if not name:
                continue
            colour = P[name]
            svg.add(kit.panel(x + c * cell + 4, y + r * cell + 4, cell - 8, cell - 8, colour, radius=cell * 0.2,
                              stroke=4, shadow=False))
            if (r, c) in highlight:
                svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" '
                        'stroke-width="6"/>' % (x + c * cell, y + r * cell, cell, cell, cell * 0.24, P["white"]))


def arrow_right(svg, x, y, length=90):
    svg.add(kit.stroke_path("M %g %g h %g" % (x, y, length - 30), P["wood"], 16))
    svg.add(kit.arrow_head((x + length, y), (x + length - 40, y - 30), (x + length - 40, y + 30), P["wood"]))


def board_back(svg, x, y, w, h):
    svg.add(kit.panel(x, y, w, h, P["night_light"], radius=22, outline=P["night"], stroke=5, shadow=False))


def help_pages():
    W, H = 800, 520
    # 1: tap a group, it merges into the tapped cell
    svg = kit.Svg(W, H)
    board_back(svg, 40, 80, 300, 300)
    mini_board(svg, 50, 90, 93, [["tile_1", "tile_1", "tile_3"], ["tile_2", "tile_1", "tile_3"],
                                 ["tile_2", "tile_3", "tile_1"]], highlight={(0, 0), (0, 1), (1, 1)})
    arrow_right(svg, 355, 230)
    board_back(svg, 460, 80, 300, 300)
    mini_board(svg, 470, 90, 93, [["tile_2", "tile_3", "tile_3"], ["tile_2", "tile_1", "tile_3"],
                                  ["tile_2", "tile_3", "tile_1"]])
    svg.add(kit.label(609, 250, "2", 44, P["white"], outline=P["ink"]))
    render(svg, TUTORIAL("help_1"))

    # 2: tiles climb the levels and become buildings
    svg = kit.Svg(W, H)
    for i, (name, size) in enumerate([("tile_1", 90), ("tile_2", 110), ("tile_3", 130)]):
        cx = 90 + i * 150
        svg.add(kit.panel(cx - size / 2, 330 - size, size, size, P[name], radius=size * 0.2, stroke=5))
        svg.add(kit.label(cx, 330 - size / 2 + 14, str((i + 1) * 3), 40, P["white"], outline=P["ink"]))
    arrow_right(svg, 500, 270, 80)
    house(svg, 610, 390, 150, 230, P["era_3"])
    svg.add(kit.label(685, 470, "10", 54, P["white"], outline=P["ink"]))
    render(svg, TUTORIAL("help_2"))

    # 3: the four boosters
    svg = kit.Svg(W, H)
    for i, (draw, colour) in enumerate([(boosters.undo_arrow, P["blue"]), (boosters.shuffle_arrows, P["purple"]),
                                        (boosters.change_hand, P["orange"]), (boosters.destroy_bolt, P["red"])]):
        cx, cy = 200 + (i % 2) * 400, 140 + (i // 2) * 240
        svg.add('<g transform="translate(%g %g) scale(0.8)">' % (cx - 104, cy - 104))
        svg.add(kit.circle(130, 130, 110, colour, outline=kit.outline_of(colour), stroke=8))
        draw(svg, 260)
        svg.add("</g>")
    render(svg, TUTORIAL("help_3"))

    # 4: heroes on their cards
    svg = kit.Svg(W, H)
    for i, colour in enumerate([P["blue"], P["purple"], P["orange"]]):
        x = 70 + i * 230
        svg.add(kit.panel(x, 80, 200, 300, colour, radius=24, stroke=7))
        svg.add(kit.circle(x + 100, 190, 60, P["skin"], outline=P["wood"], stroke=5))
        svg.add(kit.panel(x + 40, 270, 120, 80, kit.shade(colour, -0.2), radius=30, stroke=5, shadow=False))
    render(svg, TUTORIAL("help_4"))


def booster_pages():
    """The booster help pages: the booster's badge above a board before and after its use."""
    W, H = 760, 540
    boards = {
        "Undo": ([["tile_2", "tile_3"], ["tile_1", "tile_1"]], [["tile_1", "tile_3"], ["tile_1", "tile_2"]]),
        "Shuffle": ([["tile_1", "tile_2"], ["tile_3", "tile_2"]], [["tile_2", "tile_2"], ["tile_1", "tile_3"]]),
        "Change": ([["tile_1", "tile_2"], ["tile_1", "tile_3"]], [["tile_1", "tile_3"], ["tile_1", "tile_2"]]),
        "Destroy": ([["tile_1", "tile_3"], ["tile_2", "tile_1"]], [["tile_1", None], ["tile_2", "tile_1"]]),
    }
    looks = {"Undo": (boosters.undo_arrow, P["blue"]), "Shuffle": (boosters.shuffle_arrows, P["purple"]),
             "Change": (boosters.change_hand, P["orange"]), "Destroy": (boosters.destroy_bolt, P["red"])}
    for name, (before, after) in boards.items():
        draw, colour = looks[name]
        svg = kit.Svg(W, H)
        svg.add('<g transform="translate(%g 10) scale(0.78)">' % (W / 2 - 101))
        svg.add(kit.circle(130, 130, 110, colour, outline=kit.outline_of(colour), stroke=8))
        draw(svg, 260)
        svg.add("</g>")
        board_back(svg, 80, 240, 250, 250)
        mini_board(svg, 90, 250, 115, before)
        arrow_right(svg, 335, 365)
        board_back(svg, 430, 240, 250, 250)
        mini_board(svg, 440, 250, 115, after)
        render(svg, TUTORIAL("booster_" + name))


def window_frames():
    # The tutorial window's paper (9.6 x 15 units) with its wooden title band.
    W, H = 960, 1500
    svg = kit.Svg(W, H)
    svg.add(kit.paper(10, 60, W - 20, H - 76, 44, 10))
    svg.add(kit.panel(90, 20, W - 180, 120, P["wood"], radius=40, outline=kit.outline_of(P["wood"]), stroke=7))
    render(svg, TUTORIAL("panel"))

    # The booster help window's paper (9 x 12.4 units).
    W, H = 900, 1240
    svg = kit.Svg(W, H)
    svg.add(kit.paper(10, 60, W - 20, H - 76, 44, 10))
    svg.add(kit.panel(120, 20, W - 240, 120, P["wood"], radius=40, outline=kit.outline_of(P["wood"]), stroke=7))
    render(svg, TUTORIAL("panel_booster"))

    # The window's icon: a question mark on a gold badge.
    svg = kit.Svg(120, 120)
    svg.add(kit.circle(60, 60, 50, P["gold"], outline=kit.outline_of(P["gold"]), stroke=6))
    svg.add(kit.label(60, 82, "?", 64, P["white"], outline=P["wood"]))
    render(svg, TUTORIAL("icon"))


def draw_all():
    comic_pages()
    comics_frames()
    help_pages()
    booster_pages()
    window_frames()


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        names = ["Comics/page_%d" % i for i in (1, 2, 3)]
        names += ["Comics/" + n for n in ("page_bg", "panel_bottom", "panel_gradient", "bar_segment_bg",
                                         "bar_segment_fill")]
        names += ["Tutorial/help_%d" % i for i in (1, 2, 3, 4)]
        names += ["Tutorial/booster_" + n for n in ("Undo", "Shuffle", "Change", "Destroy")]
        names += ["Tutorial/" + n for n in ("panel", "panel_booster", "icon")]
        kit.main([], [os.path.join(kit.ROOT, "assets", "Sprites", n + ".png") for n in names])
    else:
        draw_all()
