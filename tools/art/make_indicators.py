#!/usr/bin/env python3
"""Draws the pictures of lists, pagers and indicators into assets/Sprites/UI/, and the flag of
every language the game offers into assets/Sprites/Flags/<language>.png (PNG at 100 pixels
per world unit).

    tools/art/make_indicators.py            # writes every picture
    tools/art/make_indicators.py --check    # fails when a committed picture is missing

The languages are those named in the localization table's header, in the language list of
assets/Localization/Settings.json and among the further languages the language window shows
(assets/Localization/LanguageWindow.json); a language without a flag design here fails the
script, so a language added to the table or the window gets its flag before it ships.
"""

import csv
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UI = os.path.join(ROOT, "assets", "Sprites", "UI")
FLAGS = os.path.join(ROOT, "assets", "Sprites", "Flags")
P = kit.PALETTE


def out(name):
    return os.path.join(UI, name + ".png")


# ---- lists --------------------------------------------------------------------------------


def list_row(name, color, rim):
    """A leaderboard row: a paper strip with a rim, sliced to the list's width."""
    w, h = 600, 100
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, color, radius=26, outline=rim, stroke=5))
    path = out(name)
    kit.render(svg, path)
    kit.sidecar(path, border=(40, 30, 40, 30))


# ---- pager --------------------------------------------------------------------------------


def pager_arrow():
    """The pager's arrow button, pointing right (the left one is drawn flipped)."""
    w, h = 110, 130
    svg = kit.Svg(w, h)
    svg.add(kit.circle(w / 2, h / 2 - 4, 46, P["orange"], stroke=6))
    ink = kit.outline_of(P["orange"])
    pts = "%g,%g %g,%g %g,%g" % (w / 2 - 14, h / 2 - 30, w / 2 + 20, h / 2 - 4, w / 2 - 14, h / 2 + 22)
    svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (pts, ink))
    svg.add('<polyline points="%s" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % pts)
    kit.render(svg, out("pager_arrow"))


def page_points():
    """The dots of a page indicator and the marker that stands on the current one."""
    s = 50
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 2, 16, P["cream_dark"], outline=P["wood"], stroke=4, bevel=False))
    kit.render(svg, out("page_point"))
    s = 60
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 2, 21, P["gold"], stroke=5))
    kit.render(svg, out("page_point_marker"))


# ---- no connection ------------------------------------------------------------------------


def no_connect_icon():
    """The network sign of the no-connection notice: the arcs of a wireless signal on a round
    plate, greyed out."""
    s = 170
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 4, 72, P["night_light"], stroke=7))
    cx, cy = s / 2, s / 2 + 30
    ink = P["grey"]
    for r in (28, 56, 84):
        if r > 70:
            r = 78
        a = math.radians(45)
        x1, y1 = cx - r * math.sin(a), cy - r * math.cos(a)
        x2, y2 = cx + r * math.sin(a), cy - r * math.cos(a)
        svg.add('<path d="M%g %g A%g %g 0 0 1 %g %g" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round"/>'
                % (x1, y1, r, r, x2, y2, ink))
    svg.add(kit.circle(cx, cy - 4, 9, ink, shadow=False, bevel=False, stroke=0.1))
    kit.render(svg, out("no_connect_icon"))


def no_connect_exclamation():
    """The red exclamation mark that bounces onto the network sign."""
    s = 80
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 2, 30, P["red"], stroke=5))
    svg.add(kit.label(s / 2, s / 2 - 2, "!", 44, outline=kit.outline_of(P["red"])))
    kit.render(svg, out("no_connect_exclamation"))


def button_refresh():
    """The refresh button under the no-connection notice: a circular arrow on green."""
    s = 150
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 4, 62, P["green"], stroke=7))
    cx, cy, r = s / 2, s / 2 - 4, 30
    start, end = math.radians(-60), math.radians(230)
    x1, y1 = cx + r * math.cos(start), cy + r * math.sin(start)
    x2, y2 = cx + r * math.cos(end), cy + r * math.sin(end)
    arc = "M%g %g A%g %g 0 1 1 %g %g" % (x1, y1, r, r, x2, y2)
    ink = kit.outline_of(P["green"])
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round"/>' % (arc, ink))
    svg.add('<path d="%s" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round"/>' % arc)
    # The arrow head at the start of the arc, pointing along it.
    hx, hy = x1, y1
    head = "%g,%g %g,%g %g,%g" % (hx - 4, hy - 22, hx + 20, hy + 2, hx - 12, hy + 12)
    svg.add('<polygon points="%s" fill="#fff" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (head, ink))
    kit.render(svg, out("button_refresh"))


# ---- loading ------------------------------------------------------------------------------


def ring(name, size, count, radius, dot, lead):
    """A ring of dots growing towards a leading dot of another colour."""
    svg = kit.Svg(size, size)
    for i in range(count):
        a = 2 * math.pi * i / count - math.pi / 2
        r = dot * (0.45 + 0.55 * (i + 1) / count)
        x = size / 2 + math.cos(a) * radius
        y = size / 2 + math.sin(a) * radius
        color = lead if i == count - 1 else P["cream"]
        svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g" stroke="%s" stroke-width="3"/>'
                % (x, y, r, color, 0.35 + 0.65 * (i + 1) / count, P["wood"]))
    kit.render(svg, out(name))


# ---- banner, bubble, language button -------------------------------------------------------


def notificator_banner():
    """The mission banner: a ribbon with folded ends, sliced to its width."""
    w, h = 700, 160
    svg = kit.Svg(w, h)
    fold = kit.shade(P["orange"], -0.2)
    for side in (-1, 1):
        x = 40 if side < 0 else w - 40
        pts = "%g,%g %g,%g %g,%g %g,%g %g,%g" % (
            x + side * 10, 52, x - side * 36, 52, x - side * 14, 98, x - side * 36, 146, x + side * 10, 146)
        svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
                % (pts, fold, kit.outline_of(fold)))
    svg.add(kit.panel(40, 20, w - 80, 110, P["orange"], radius=22, stroke=6))
    svg.add('<rect x="58" y="34" width="%g" height="82" rx="14" fill="none" stroke="%s" stroke-width="4" '
            'stroke-dasharray="12 9" opacity="0.8"/>' % (w - 116, P["gold"]))
    path = out("notificator_banner")
    kit.render(svg, path)
    kit.sidecar(path, border=(110, 40, 110, 40))


def description_bubble():
    """The text bubble of a store product: paper with a tail pointing down."""
    w, h = 400, 220
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 72, P["cream"], radius=40, outline=P["wood"], stroke=6, bevel=False))
    # The tail reaches up into the paper, in the colour of the paper's lower edge, so that it
    # grows out of the bubble; only its two slanted sides are outlined.
    paper = kit.shade(P["cream"], -0.10)
    top, tip = h - 70, h - 14
    svg.add('<polygon points="%g,%g %g,%g %g,%g" fill="%s"/>' % (w / 2 - 30, top, w / 2, tip, w / 2 + 30, top, paper))
    svg.add('<polyline points="%g,%g %g,%g %g,%g" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
            % (w / 2 - 25, top + 6, w / 2, tip, w / 2 + 25, top + 6, P["wood"]))
    path = out("description_bubble")
    kit.render(svg, path)
    kit.sidecar(path, border=(60, 90, 60, 50))


def language_button():
    """The frame the language button's flag sits in."""
    w, h = 180, 140
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 6, w - 16, h - 20, P["cream"], radius=30, outline=P["wood"], stroke=7))
    kit.render(svg, out("language_button"))


# ---- flags --------------------------------------------------------------------------------

FLAG_W, FLAG_H = 140, 96


def flag(fill):
    """A flag in the kit's style: the field clipped to a rounded body, outlined, with a soft
    shadow and the kit's light top bevel. `fill(svg, x, y, w, h)` draws the field."""
    svg = kit.Svg(FLAG_W, FLAG_H)
    x, y, w, h = 6, 5, FLAG_W - 12, FLAG_H - 14
    radius, stroke = 14, 4

    def body(s):
        clip = s.new_id("c")
        s.defs.append('<clipPath id="%s"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>'
                      % (clip, x, y, w, h, radius))
        shadow = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#000" opacity="0.30" filter="%s"/>'
                  % (x + 1, y + 5, w, h, radius, kit.soft_shadow(s, 3.5)))
        return (shadow + '<g clip-path="url(#%s)">%s<rect x="%g" y="%g" width="%g" height="%g" fill="#fff" '
                'opacity="0.22"/></g>' % (clip, fill(x, y, w, h), x, y + 4, w, h * 0.22)
                + '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                % (x, y, w, h, radius, P["ink"], stroke))

    svg.add(body)
    return svg


def stripes(*colors):
    def fill(x, y, w, h):
        band = h / len(colors)
        return "".join('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y + i * band, w, band + 0.5, c)
                       for i, c in enumerate(colors))
    return fill


def columns(*colors):
    def fill(x, y, w, h):
        band = w / len(colors)
        return "".join('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x + i * band, y, band + 0.5, h, c)
                       for i, c in enumerate(colors))
    return fill


def weighted_stripes(*bands):
    """Horizontal stripes of the given (colour, weight) pairs."""
    def fill(x, y, w, h):
        total = sum(weight for _, weight in bands)
        parts, top = [], y
        for color, weight in bands:
            height = h * weight / total
            parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, top, w, height + 0.5, color))
            top += height
        return "".join(parts)
    return fill


def portuguese_flag(x, y, w, h):
    """Green at the hoist, red beyond, a golden disc on the seam."""
    seam = x + w * 0.4
    return ('<rect x="%g" y="%g" width="%g" height="%g" fill="#046a38"/>' % (x, y, seam - x + 0.5, h)
            + '<rect x="%g" y="%g" width="%g" height="%g" fill="#da291c"/>' % (seam, y, x + w - seam, h)
            + '<circle cx="%g" cy="%g" r="%g" fill="#ffe900" stroke="#3a2a22" stroke-width="2"/>'
            % (seam, y + h / 2, h * 0.24))


def union_flag(x, y, w, h):
    """Blue field, white and red diagonals, white and red cross."""
    blue, red = "#1f3f8f", "#cf2a36"
    parts = ['<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, blue)]
    for (x1, y1, x2, y2) in ((x, y, x + w, y + h), (x, y + h, x + w, y)):
        parts.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#fff" stroke-width="%g"/>' % (x1, y1, x2, y2, h * 0.2))
        parts.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g"/>' % (x1, y1, x2, y2, red, h * 0.07))
    cx, cy = x + w / 2, y + h / 2
    parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#fff"/>' % (x, cy - h * 0.17, w, h * 0.34))
    parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#fff"/>' % (cx - h * 0.17, y, h * 0.34, h))
    parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, cy - h * 0.1, w, h * 0.2, red))
    parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - h * 0.1, y, h * 0.2, h, red))
    return "".join(parts)


FLAG_DESIGNS = {
    "English": union_flag,
    "Russian": stripes("#ffffff", "#1c57a7", "#d52b1e"),
    "German": stripes("#222222", "#dd0000", "#ffce00"),
    "French": columns("#0055a4", "#ffffff", "#ef4135"),
    "Italian": columns("#009246", "#ffffff", "#ce2b37"),
    "Spanish": weighted_stripes(("#c60b1e", 1), ("#ffc400", 2), ("#c60b1e", 1)),
    "Portuguese": portuguese_flag,
    "Polish": stripes("#ffffff", "#dc143c"),
    "Ukrainian": stripes("#0057b7", "#ffd700"),
}


def languages():
    """The languages of the table's header, then any others of the settings' list and of the
    language window."""
    table = os.path.join(ROOT, "assets", "Localization", "Localization.csv")
    with open(table, encoding="utf-8-sig", newline="") as f:
        header = next(csv.reader(f))
    names = [n for n in header if n and n not in ("Comment", "Key")]
    with open(os.path.join(ROOT, "assets", "Localization", "Settings.json"), encoding="utf-8") as f:
        settings = json.load(f)
    for n in settings.get("supportLanguage", {}).get("list", []):
        if n not in names:
            names.append(n)
    with open(os.path.join(ROOT, "assets", "Localization", "LanguageWindow.json"), encoding="utf-8") as f:
        window = json.load(f)
    for n in window.get("languages", []):
        if n not in names:
            names.append(n)
    return names


def flags():
    missing = [n for n in languages() if n not in FLAG_DESIGNS]
    if missing:
        sys.exit("no flag design for: " + ", ".join(missing) + " (add one to FLAG_DESIGNS)")
    for name in languages():
        kit.render(flag(FLAG_DESIGNS[name]), os.path.join(FLAGS, name + ".png"))


PICTURES = {
    "list_row": lambda: list_row("list_row", P["cream"], P["wood"]),
    "list_row_own": lambda: list_row("list_row_own", P["gold"], kit.outline_of(P["orange"])),
    "pager_arrow": pager_arrow,
    "page_points": page_points,
    "no_connect_icon": no_connect_icon,
    "no_connect_exclamation": no_connect_exclamation,
    "button_refresh": button_refresh,
    "loading_indicator": lambda: ring("loading_indicator", 160, 8, 56, 16, P["blue"]),
    "loading_process": lambda: ring("loading_process", 90, 8, 32, 10, P["gold"]),
    "notificator_banner": notificator_banner,
    "description_bubble": description_bubble,
    "language_button": language_button,
}

NAMES = ["list_row", "list_row_own", "pager_arrow", "page_point", "page_point_marker", "no_connect_icon",
         "no_connect_exclamation", "button_refresh", "loading_indicator", "loading_process",
         "notificator_banner", "description_bubble", "language_button"]


def main():
    if "--check" in sys.argv:
        missing = [n for n in NAMES if not os.path.exists(out(n))]
        missing += ["Flags/" + n for n in languages() if not os.path.exists(os.path.join(FLAGS, n + ".png"))]
        if missing:
            sys.exit("missing: " + ", ".join(missing))
        return
    for draw in PICTURES.values():
        draw()
    flags()


if __name__ == "__main__":
    main()
