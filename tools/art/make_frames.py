#!/usr/bin/env python3
"""Draws the frames and buttons of popups and windows, the waiting popup and the mentor who
stands on the popup frame, into assets/Sprites/UI/ (PNG at 100 pixels per world unit).

    tools/art/make_frames.py            # writes every picture
    tools/art/make_frames.py --check    # fails when a committed picture is missing

Sliced pictures (the message box, the window panel, the buttons) get a sidecar with their
9-slice border; the mentor's pictures get a pivot at their feet. The mentor here is the
stand-in figure of the popup frame: one picture per mood (skin_1 normal, skin_2 cunning,
skin_3 panic).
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


def paper(svg, x, y, w, h, radius, stroke):
    """The cream paper of popups and windows: the kit's panel with a faint inner rim."""
    svg.add(kit.panel(x, y, w, h, P["cream"], radius=radius, outline=P["wood"], stroke=stroke, bevel=False))
    inset = stroke * 2.2
    svg.add(
        '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g" '
        'opacity="0.55"/>' % (x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius - inset, P["cream_dark"], stroke * 0.8)
    )


def popup_box():
    """The message box the mentor stands on: paper with a wooden rim, sliced."""
    w, h = 360, 300
    svg = kit.Svg(w, h)
    paper(svg, 12, 8, w - 24, h - 26, radius=54, stroke=9)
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
    paper(svg, 12, 10, w - 24, h - 30, radius=60, stroke=10)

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


# ---- the mentor ---------------------------------------------------------------------------

SKIN = "#f4c7a1"
SKIN_SHADE = "#e0a47c"
HAT = P["gold"]
OVERALLS = P["blue"]
SHIRT = "#f7f0e3"
HAIR = "#b8b1a8"


def mentor(mood):
    """The old foreman of Brickmoor from the waist up, in his hard hat, in one mood."""
    w, h = 380, 440
    svg = kit.Svg(w, h)
    cx = w / 2
    ink = P["ink"]
    # Body: shirt, overalls with straps and a pocket, arms at the sides.
    svg.add(kit.panel(cx - 140, 250, 280, 230, SHIRT, radius=90, outline=kit.outline_of(SHIRT), stroke=7, bevel=False))
    svg.add(kit.panel(cx - 105, 300, 210, 180, OVERALLS, radius=40, stroke=7))
    for side in (-1, 1):
        x = cx + side * 70
        svg.add(
            '<path d="M%g %g L%g %g" stroke="%s" stroke-width="26" stroke-linecap="round"/>'
            % (x - side * 6, 262, x, 318, kit.outline_of(OVERALLS))
        )
        svg.add('<path d="M%g %g L%g %g" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % (x - side * 6, 262, x, 318, OVERALLS))
        svg.add(kit.circle(x, 322, 9, P["gold"], stroke=3, shadow=False))
    svg.add(kit.panel(cx - 38, 345, 76, 56, kit.shade(OVERALLS, 0.06), radius=12, stroke=5, shadow=False))
    svg.add('<rect x="%g" y="340" width="9" height="36" rx="3" fill="%s" stroke="%s" stroke-width="3"/>' % (cx + 12, P["red"], kit.outline_of(P["red"])))
    # Neck and head.
    svg.add('<rect x="%g" y="215" width="60" height="60" rx="20" fill="%s" stroke="%s" stroke-width="6"/>' % (cx - 30, SKIN_SHADE, kit.outline_of(SKIN)))
    head_r = 92
    hy = 160
    for side in (-1, 1):  # ears
        svg.add(kit.circle(cx + side * (head_r - 4), hy + 10, 22, SKIN, stroke=6, shadow=False, bevel=False))
    # Grey hair showing below the hat, behind the face.
    for side in (-1, 1):
        svg.add('<ellipse cx="%g" cy="%g" rx="26" ry="34" fill="%s" stroke="%s" stroke-width="5"/>' % (cx + side * 78, hy - 14, HAIR, kit.outline_of(HAIR)))
    svg.add(kit.circle(cx, hy, head_r, SKIN, stroke=7, bevel=False))
    # Cheeks.
    for side in (-1, 1):
        svg.add('<ellipse cx="%g" cy="%g" rx="20" ry="13" fill="%s" opacity="0.45"/>' % (cx + side * 50, hy + 30, P["red"]))
    # Eyes and brows by mood.
    eye_y = hy + 2
    for side in (-1, 1):
        ex = cx + side * 34
        if mood == "panic":
            svg.add('<circle cx="%g" cy="%g" r="19" fill="#fff" stroke="%s" stroke-width="5"/>' % (ex, eye_y, ink))
            svg.add('<circle cx="%g" cy="%g" r="7" fill="%s"/>' % (ex, eye_y + 2, ink))
            svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="8" fill="none" stroke-linecap="round"/>' % (ex - 20, eye_y - 36, ex, eye_y - 50 + side * 0, ex + 20, eye_y - 36, HAIR))
        elif mood == "cunning":
            if side < 0:  # a wink
                svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>' % (ex - 16, eye_y + 2, ex, eye_y - 8, ex + 16, eye_y + 2, ink))
            else:
                svg.add('<ellipse cx="%g" cy="%g" rx="14" ry="9" fill="#fff" stroke="%s" stroke-width="5"/>' % (ex, eye_y, ink))
                svg.add('<circle cx="%g" cy="%g" r="6" fill="%s"/>' % (ex + 4, eye_y + 1, ink))
            tilt = -10 if side > 0 else 6
            svg.add('<path d="M%g %g L%g %g" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (ex - 18, eye_y - 24 + tilt, ex + 18, eye_y - 24 - tilt, HAIR))
        else:
            svg.add('<ellipse cx="%g" cy="%g" rx="11" ry="14" fill="%s"/>' % (ex, eye_y, ink))
            svg.add('<circle cx="%g" cy="%g" r="4" fill="#fff"/>' % (ex + 3, eye_y - 5))
            svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="8" fill="none" stroke-linecap="round"/>' % (ex - 18, eye_y - 26, ex, eye_y - 36, ex + 18, eye_y - 26, HAIR))
    # Nose.
    svg.add('<ellipse cx="%g" cy="%g" rx="17" ry="14" fill="%s" stroke="%s" stroke-width="5"/>' % (cx, hy + 30, SKIN_SHADE, kit.outline_of(SKIN)))
    # Mouth by mood, under the moustache.
    my = hy + 62
    if mood == "panic":
        svg.add('<ellipse cx="%g" cy="%g" rx="17" ry="21" fill="%s" stroke="%s" stroke-width="5"/>' % (cx, my + 6, "#7a2b2b", ink))
    elif mood == "cunning":
        svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>' % (cx - 26, my + 2, cx + 4, my + 14, cx + 30, my - 8, ink))
    else:
        svg.add('<path d="M%g %g Q%g %g %g %g Z" fill="#7a2b2b" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (cx - 28, my, cx, my + 30, cx + 28, my, ink))
    for side in (-1, 1):
        svg.add(
            '<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
            % (cx, hy + 42, cx + side * 30, hy + 36, cx + side * 52, hy + 58, cx + side * 26, hy + 56, cx, hy + 50, HAIR, kit.outline_of(HAIR))
        )
    # Hard hat: dome, brim and a ridge, sitting high enough to show the brows.
    hy -= 14
    svg.add(
        lambda s: '<path d="M%g %g A%g %g 0 0 1 %g %g Z" fill="%s" stroke="%s" stroke-width="7"/>'
        % (cx - 96, hy - 38, 96, 86, cx + 96, hy - 38, kit.vgradient(s, kit.shade(HAT, 0.12), kit.shade(HAT, -0.1)), kit.outline_of(HAT))
    )
    svg.add(kit.panel(cx - 118, hy - 48, 236, 26, kit.shade(HAT, -0.04), radius=13, stroke=6, shadow=False))
    svg.add('<path d="M%g %g L%g %g" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % (cx, hy - 118, cx, hy - 52, kit.shade(HAT, 0.1)))
    svg.add('<ellipse cx="%g" cy="%g" rx="40" ry="14" fill="#fff" opacity="0.35"/>' % (cx - 36, hy - 96))
    hy += 14
    if mood == "panic":  # a sweat drop
        svg.add('<path d="M%g %g Q%g %g %g %g A12 12 0 1 1 %g %g Z" fill="#8fd3ff" stroke="%s" stroke-width="4"/>' % (cx + 86, hy - 30, cx + 76, hy - 6, cx + 76, hy + 2, cx + 96, hy + 2, P["blue"]))
    name = {"normal": "skin_1", "cunning": "skin_2", "panic": "skin_3"}[mood]
    path = out("mentor_" + name)
    kit.render(svg, path)
    kit.sidecar(path, pivot=(0.5, 0.0))


PICTURES = {
    "popup_box": popup_box,
    "window_panel": window_panel,
    "close_button": close_button,
    "button_green": lambda: button("button_green", P["green"]),
    "button_red": lambda: button("button_red", P["red"]),
    "preloader": preloader,
    "mentor_skin_1": lambda: mentor("normal"),
    "mentor_skin_2": lambda: mentor("cunning"),
    "mentor_skin_3": lambda: mentor("panic"),
}

NAMES = ["popup_box", "window_panel", "close_button", "button_green", "button_red", "preloader_panel",
         "preloader_spinner", "mentor_skin_1", "mentor_skin_2", "mentor_skin_3"]


def main():
    if "--check" in sys.argv:
        missing = [n for n in NAMES if not os.path.exists(out(n))]
        if missing:
            sys.exit("missing: " + ", ".join(missing))
        return
    for draw in PICTURES.values():
        draw()


if __name__ == "__main__":
    main()
