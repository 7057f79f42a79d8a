#!/usr/bin/env python3
"""Draws the pictures of the small windows into assets/Sprites/SmallWindows/ (PNG at 100
pixels per world unit): the language window's card under each flag and the green tick that
marks the current language, the credits window's buttons to the maker's site and to the
social page, the rate-me window's stars, and the league description's paper and its six
league badges.

    tools/art/make_small_windows_pictures.py [--check]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("SmallWindows")


def language_card():
    """The card a language's flag and name sit on, 2.8 x 2.6 units."""
    w, h = 280, 260
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 20, 30, 6, color=P["cream_dark"]))
    kit.render(svg, out("language_card"))


def language_pointer():
    """The green tick on the chosen language's card, 0.9 units."""
    s = 90
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 2, 38, P["green"], stroke=5))
    svg.add(kit.stroke_path("M 27 45 L 40 58 L 64 31", P["white"], 10, outline=P["ink"]))
    kit.render(svg, out("language_pointer"))


def button_site():
    """The round button of the maker's site: a globe, 1.6 units."""
    s = 160
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 4, 68, P["blue"], stroke=6))
    svg.add('<g fill="none" stroke="#ffffff" stroke-width="7">'
            '<circle cx="80" cy="76" r="40"/><ellipse cx="80" cy="76" rx="17" ry="40"/>'
            '<line x1="40" y1="76" x2="120" y2="76"/><path d="M 47 56 Q 80 64 113 56"/>'
            '<path d="M 47 96 Q 80 88 113 96"/></g>')
    kit.render(svg, out("button_site"))


def button_social():
    """The round button of the game's social page: a speech bubble, 1.6 units."""
    s = 160
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 4, 68, P["purple"], stroke=6))
    svg.add(kit.shape([(38, 46), (122, 46), (122, 100), (72, 100), (52, 120), (56, 100), (38, 100)], P["white"],
                      outline=P["ink"], stroke=4))
    for x in (58, 80, 102):
        svg.add(kit.circle(x, 73, 8, P["purple"], shadow=False, bevel=False))
    kit.render(svg, out("button_social"))


def rate_stars():
    """Five golden stars over the rate-me question, 5.6 x 1.3 units."""
    w, h = 560, 130
    svg = kit.Svg(w, h)
    for i in range(5):
        svg.add(kit.star(60 + i * 110, 64, 52, 23, P["gold"], outline=kit.outline_of(P["orange"]), stroke=5))
    kit.render(svg, out("rate_stars"))


def league_panel():
    """The league description's paper, 9.4 x 14.4 units, with its wooden title band."""
    w, h = 940, 1440
    svg = kit.Svg(w, h)
    svg.add(kit.paper(14, 70, w - 28, h - 90, 50, 9))
    svg.add(kit.panel(120, 16, w - 240, 120, P["wood"], radius=36, stroke=7))
    kit.render(svg, out("league_panel"))


# The six leagues in their order, from the training camp to the last one: the badge's colour.
LEAGUES = [("bootcamp", P["grey"]), ("quella", P["era_2"]), ("medieval", P["era_3"]), ("modern", P["era_4"]),
           ("hitech", P["blue"]), ("ultimate", P["gold"])]


def league_badge(index, name, color):
    """A shield with the league's number, 1.2 units."""
    s = 120
    svg = kit.Svg(s, s)
    svg.add(kit.shape([(18, 14), (102, 14), (102, 62), (60, 108), (18, 62)], color, outline=P["ink"], stroke=5,
                      shadow=True))
    svg.add(kit.label(60, 58, str(index + 1), 44, outline=P["ink"]))
    kit.render(svg, out("league_" + name))


DRAWS = [language_card, language_pointer, button_site, button_social, rate_stars, league_panel] + [
    (lambda i=i, n=n, c=c: league_badge(i, n, c)) for i, (n, c) in enumerate(LEAGUES)]
FILES = [out(n) for n in ["language_card", "language_pointer", "button_site", "button_social", "rate_stars",
                          "league_panel"] + ["league_" + n for n, _ in LEAGUES]]

if __name__ == "__main__":
    kit.main(DRAWS, FILES)
