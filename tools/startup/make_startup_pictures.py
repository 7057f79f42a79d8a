#!/usr/bin/env python3
"""Draws the pictures of start-up: the splash (its backdrop, the maker's logo "Vorn" and the
publisher's "Tessel"), the loading screen's backdrop and the panel behind its hints (the
game's logo above them is "logo_share", drawn by tools/art/make_hud_pictures.py), and the
intro comics' backdrop and continue button, idle and pressed (their pages and progress bar
come from tools/art/make_tutorial_pictures.py).
Run from anywhere; writes assets/Sprites/."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import kit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "Sprites")
P = kit.PALETTE
SCREEN_W, SCREEN_H = 1080, 1920


def out(name):
    return os.path.join(SPRITES, name + ".png")


def backdrop(top, bottom, w=SCREEN_W, h=SCREEN_H):
    svg = kit.Svg(w, h)
    svg.add(lambda s: '<rect width="%d" height="%d" fill="%s"/>' % (w, h, kit.vgradient(s, top, bottom)))
    return svg


def splash():
    svg = backdrop(kit.shade(P["night_light"], 0.04), P["night"])
    for i, (cx, cy, r) in enumerate([(160, 300, 5), (880, 220, 4), (640, 420, 3), (300, 620, 4), (960, 760, 3)]):
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="#fff" opacity="0.5"/>' % (cx, cy, r))
    kit.render(svg, out("Splash/background"))

    # The maker's logo: a round badge with a brick "V" and the name under it.
    svg = kit.Svg(520, 420)
    svg.add(kit.circle(260, 170, 140, P["orange"], stroke=10))
    svg.add(kit.shape([(170, 90), (215, 90), (260, 210), (305, 90), (350, 90), (282, 262), (238, 262)],
                      P["cream"], stroke=8))
    svg.add(kit.label(260, 372, "VORN", 78, P["cream"], outline=kit.outline_of(P["night"])))
    kit.render(svg, out("Splash/maker_logo"))

    svg = kit.Svg(420, 110)
    svg.add(kit.panel(8, 10, 404, 86, P["blue"], radius=40, stroke=6))
    svg.add(kit.label(210, 54, "TESSEL GAMES", 42, P["white"], outline=kit.outline_of(P["blue"])))
    kit.render(svg, out("Splash/publisher_logo"))


def skyline(svg, base, colour, seed):
    """Houses and towers of the board's eras along the bottom of the screen."""
    x = -20
    widths = [150, 110, 180, 130, 160, 120, 170]
    heights = [240, 360, 200, 420, 280, 330, 230]
    i = seed
    while x < SCREEN_W:
        w, h = widths[i % len(widths)], heights[(i * 3) % len(heights)]
        svg.add(kit.panel(x, base - h, w, h + 40, colour, radius=14, stroke=5, shadow=False))
        for wy in range(int(base - h + 40), int(base - 40), 70):
            for wx in range(int(x + 24), int(x + w - 40), 52):
                svg.add('<rect x="%d" y="%d" width="26" height="34" rx="6" fill="%s" opacity="0.8"/>'
                        % (wx, wy, P["window"]))
        svg.add(kit.shape([(x - 8, base - h + 4), (x + w / 2, base - h - 60), (x + w + 8, base - h + 4)],
                          P["roof"], stroke=4))
        x += w + 14
        i += 1


def loading():
    svg = backdrop(kit.shade(P["night_light"], 0.06), P["night"])
    skyline(svg, SCREEN_H - 120, kit.shade(P["era_4"], -0.25), 0)
    svg.add('<rect x="0" y="%d" width="%d" height="140" fill="%s"/>' % (SCREEN_H - 140, SCREEN_W, kit.shade(P["night"], -0.05)))
    kit.render(svg, out("Loading/background"))

    svg = kit.Svg(120, 120)
    svg.add(kit.panel(6, 6, 108, 104, P["cream"], radius=34, stroke=6))
    path = out("Loading/hint_panel")
    kit.render(svg, path)
    kit.sidecar(path, border=(44, 44, 44, 44))


def comics():
    svg = backdrop(kit.shade(P["night"], -0.04), kit.shade(P["night"], -0.12))
    kit.render(svg, out("Comics/background"))

    for state, colour, dy in [("idle", P["green"], 0), ("pressed", kit.shade(P["green"], -0.08), 6)]:
        svg = kit.Svg(480, 170)
        svg.add(kit.panel(14, 14 + dy, 452, 130 - dy, colour, radius=52, stroke=8, shadow=state == "idle"))
        kit.render(svg, out("Comics/button_continue_" + state))


def main():
    splash()
    loading()
    comics()


if __name__ == "__main__":
    main()
