#!/usr/bin/env python3
"""Draws the pictures of start-up: the splash (its backdrop, the maker's logo "Vorn" and the
publisher's "Tessel"), the loading screen's backdrop and the panel behind its hints (the
game's logo above them is "logo_share", drawn by tools/art/make_hud_pictures.py), and the
intro comics (their backdrop, the first page and the continue button, idle and pressed).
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


def brick_row(svg, y, h, count, x0, w, colour, offset=False):
    """A row of bricks as the game's bodies, each a small rounded panel."""
    bw = w / count
    start = x0 - (bw / 2 if offset else 0)
    for i in range(count + (1 if offset else 0)):
        x = start + i * bw
        left, right = max(x, x0), min(x + bw, x0 + w)
        if right - left < 8:
            continue
        svg.add(kit.panel(left + 2, y, right - left - 4, h, colour, radius=h * 0.22, stroke=3, shadow=False))


def tower(svg, x, y, w, h, colour):
    """A small brick tower with a roof, the game's emblem."""
    rows = 5
    rh = h / rows
    for r in range(rows):
        brick_row(svg, y + h - (r + 1) * rh, rh - 2, 3, x, w, colour, offset=r % 2 == 1)
    svg.add(kit.shape([(x - w * 0.12, y + 2), (x + w / 2, y - h * 0.55), (x + w * 1.12, y + 2)], P["roof"], stroke=5))
    svg.add(kit.panel(x + w * 0.36, y + h * 0.45, w * 0.28, h * 0.55, P["wood"], radius=w * 0.1, stroke=3, shadow=False))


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

    # One page of three panels: an empty meadow, the first bricks laid, a town at dusk.
    W, H = 940, 1320
    svg = kit.Svg(W, H)
    svg.add(kit.panel(10, 10, W - 20, H - 24, P["cream"], radius=36, stroke=10))
    frames = [(50, 50, W - 100, 380), (50, 470, (W - 130) / 2, 380), (50 + (W - 130) / 2 + 30, 470, (W - 130) / 2, 380),
              (50, 890, W - 100, 380)]
    skies = [P["glass"], kit.shade(P["glass"], -0.05), P["gold"], kit.shade(P["purple"], -0.1)]
    for (x, y, w, h), sky in zip(frames, skies):
        svg.add(lambda s, x=x, y=y, w=w, h=h, sky=sky: '<rect x="%g" y="%g" width="%g" height="%g" rx="18" fill="%s"/>'
                % (x, y, w, h, kit.vgradient(s, kit.shade(sky, 0.1), kit.shade(sky, -0.08))))
        svg.add('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y + h - 90, w, 90, P["tile_1"]))
        svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="18" fill="none" stroke="%s" stroke-width="8"/>'
                % (x, y, w, h, P["ink"]))
    # panel 1: the meadow with the sun and a single brick
    svg.add(kit.circle(720, 150, 60, P["gold"]))
    svg.add(kit.panel(420, 300, 90, 50, P["tile_red"], radius=10, stroke=5))
    # panel 2: bricks stacked into a wall
    for r in range(3):
        brick_row(svg, 760 - r * 52, 48, 4, 100, 300, P["tile_red"], offset=r % 2 == 1)
    # panel 3: the first house
    tower(svg, 600, 620, 170, 210, P["tile_2"])
    # panel 4: the town at dusk
    for i, (x, h, c) in enumerate([(90, 130, P["era_2"]), (280, 190, P["era_3"]), (470, 150, P["era_4"]), (660, 200, P["era_5"])]):
        svg.add(kit.panel(x, 1180 - h, 150, h, c, radius=12, stroke=5, shadow=False))
        svg.add(kit.shape([(x - 8, 1184 - h), (x + 75, 1120 - h), (x + 158, 1184 - h)], P["roof"], stroke=4))
        for wy in range(1180 - h + 24, 1150, 56):
            svg.add('<rect x="%d" y="%d" width="30" height="36" rx="6" fill="%s"/>' % (x + 60, wy, P["window"]))
    kit.render(svg, out("Comics/page_1"))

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
