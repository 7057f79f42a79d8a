#!/usr/bin/env python3
"""Draws the frames and buttons of popups and windows and the waiting popup into
assets/Sprites/UI/ (PNG at 100 pixels per world unit). The mentor who stands on the popup
frame is drawn by tools/art/make_mentor.py.

    tools/art/make_frames.py            # writes every picture
    tools/art/make_frames.py --check    # fails when a committed picture is missing

Sliced pictures (the message box, the window panel, the buttons) get a sidecar with their
9-slice border.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Sprites", "UI")
P = kit.PALETTE


def out(name):
    return os.path.join(OUT, name + ".png")


# ---- frames -------------------------------------------------------------------------------


def popup_box():
    """The message box the mentor stands on: paper with a wooden rim, sliced."""
    w, h = 360, 300
    svg = kit.Svg(w, h)
    svg.add(kit.paper(12, 8, w - 24, h - 26, radius=54, stroke=9))
    # Corner rivets keep the corners from looking plain when the box is stretched.
    for cx, cy in ((42, 38), (w - 42, 38), (42, h - 52), (w - 42, h - 52)):
        svg.add(kit.circle(cx, cy, 7, P["gold"], stroke=2.5, shadow=False))
    path = out("popup_box")
    kit.render(svg, path)
    kit.sidecar(path, border=(80, 84, 80, 80), pivot=(0.5, 0))


def window_panel():
    """The window's background: paper under a wooden title band, sliced so that the band
    keeps its height."""
    w, h = 420, 520
    band = 150
    svg = kit.Svg(w, h)
    svg.add(kit.paper(12, 10, w - 24, h - 30, radius=60, stroke=10))

    def header(s):
        gid = kit.vgradient(s, kit.shade(P["orange"], 0.08), kit.shade(P["orange"], -0.12))
        clip = s.new_id("c")
        s.defs.append('<clipPath id="%s"><rect x="17" y="15" width="%g" height="%g" rx="55"/></clipPath>' % (clip, w - 34, h - 40))
        return (
            '<g clip-path="url(#%s)"><rect x="0" y="0" width="%g" height="%g" fill="%s"/>'
            '<rect x="0" y="%g" width="%g" height="10" fill="%s"/>'
            '<rect x="0" y="18" width="%g" height="22" fill="#fff" opacity="0.25"/></g>'
            % (clip, w, band, gid, band - 10, w, kit.outline_of(P["orange"]), w)
        )

    svg.add(header)
    svg.add('<rect x="12" y="10" width="%g" height="%g" rx="60" fill="none" stroke="%s" stroke-width="10"/>' % (w - 24, h - 30, P["wood"]))
    path = out("window_panel")
    kit.render(svg, path)
    kit.sidecar(path, border=(90, 90, 90, band + 20))


def close_button():
    """The window's round close button."""
    s = 130
    svg = kit.Svg(s, s)
    svg.add(kit.circle(s / 2, s / 2 - 4, 52, P["red"], stroke=7))
    d = 20
    c = s / 2
    for sign in (1, -1):
        svg.add(
            '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="22" stroke-linecap="round"/>'
            % (c - d, c - 4 - sign * d, c + d, c - 4 + sign * d, kit.outline_of(P["red"]))
        )
        svg.add(
            '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#fff" stroke-width="13" stroke-linecap="round"/>'
            % (c - d, c - 6 - sign * d, c + d, c - 6 + sign * d)
        )
    kit.render(svg, out("close_button"))


def button(name, color):
    """A sliced answer button: a rounded body of the colour with a deep bottom lip."""
    w, h = 260, 130
    svg = kit.Svg(w, h)
    lip = kit.shade(color, -0.22)
    svg.add(kit.panel(8, 14, w - 16, h - 26, lip, radius=42, stroke=6, bevel=False))
    svg.add(kit.panel(8, 6, w - 16, h - 36, color, radius=42, stroke=6, shadow=False))
    path = out(name)
    kit.render(svg, path)
    kit.sidecar(path, border=(60, 60, 60, 60))


# ---- waiting popup ------------------------------------------------------------------------


def preloader():
    s = 320
    svg = kit.Svg(s, s)
    svg.add(kit.panel(20, 16, s - 40, s - 44, P["night_light"], radius=70, stroke=8))
    kit.render(svg, out("preloader_panel"))

    s = 200
    svg = kit.Svg(s, s)
    n = 10
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        r = 8 + 14 * (i + 1) / n
        x = s / 2 + math.cos(a) * 66
        y = s / 2 + math.sin(a) * 66
        color = P["gold"] if i == n - 1 else kit.shade(P["cream"], -0.05 * (n - i) / n)
        svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g" stroke="%s" stroke-width="3"/>' % (x, y, r, color, 0.35 + 0.65 * (i + 1) / n, P["wood"]))
    kit.render(svg, out("preloader_spinner"))


PICTURES = {
    "popup_box": popup_box,
    "window_panel": window_panel,
    "close_button": close_button,
    "button_green": lambda: button("button_green", P["green"]),
    "button_red": lambda: button("button_red", P["red"]),
    "button_blue": lambda: button("button_blue", P["blue"]),
    "preloader": preloader,
}

NAMES = ["popup_box", "window_panel", "close_button", "button_green", "button_red", "button_blue",
         "preloader_panel",
         "preloader_spinner"]


def main():
    kit.main(PICTURES.values(), [out(n) for n in NAMES])


if __name__ == "__main__":
    main()
