#!/usr/bin/env python3
"""Writes the pictures of the game scene's ground under assets/Sprites/Game/:

  background    the full portrait screen behind the board (10.8 x 19.2 units): an evening
                sky from the palette's night colours with a few stars and soft clouds, and
                rolling hills with a little town along the bottom
  board_plate   the tray the 4 x 4 board stands on, drawn sliced (its sidecar gives the
                border), so one small picture covers any board size

Both use the drawing kit (tools/art/kit.py) at 100 pixels per unit. Run it again after a
change; the output depends only on this script.
"""

import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "art"))
import kit  # noqa: E402

P = kit.PALETTE
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Sprites", "Game")

W, H = 1080, 1920


def background():
    svg = kit.Svg(W, H)
    rng = random.Random(19)
    sky = kit.vgradient(svg, kit.shade(P["night_light"], 0.06), P["night"])
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, sky))
    for _ in range(46):
        x, y = rng.uniform(20, W - 20), rng.uniform(20, H * 0.62)
        r = rng.choice([2.5, 3, 3.5, 4.5])
        svg.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>'
                % (x, y, r, P["cream"], rng.uniform(0.35, 0.8)))
    blur = kit.soft_shadow(svg, 18)
    for cx, cy, rx, ry in [(190, 330, 210, 52), (860, 520, 250, 60), (420, 880, 300, 64), (930, 1180, 220, 50)]:
        svg.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="0.16" filter="%s"/>'
                % (cx, cy, rx, ry, P["cream"], blur))
    # Hills, far to near, each darker than the sky behind it.
    hills = [(1560, 0.03, 140), (1680, -0.04, 110), (1790, -0.10, 90)]
    for base, amount, amp in hills:
        colour = kit.shade(P["night_light"], amount)
        points = ["0,%d" % H]
        for i in range(0, 13):
            x = i * W / 12.0
            y = base - amp * (0.5 + 0.5 * rng.random()) * (1 if i % 2 else 0.55)
            points.append("%.0f,%.0f" % (x, y))
        points.append("%d,%d" % (W, H))
        svg.add('<polygon points="%s" fill="%s"/>' % (" ".join(points), colour))
    # A little town on the middle hill: houses with lit windows.
    x = 60
    town = kit.shade(P["night"], -0.04)
    while x < W - 80:
        w = rng.randint(46, 82)
        h = rng.randint(50, 120)
        top = 1640 - h
        svg.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, top, w, h + 80, town))
        svg.add('<polygon points="%d,%d %d,%d %d,%d" fill="%s"/>' % (x - 6, top, x + w / 2, top - 30, x + w + 6, top, town))
        for wy in range(top + 16, top + h, 30):
            for wx in range(x + 10, x + w - 14, 22):
                if rng.random() < 0.55:
                    svg.add('<rect x="%d" y="%d" width="10" height="12" fill="%s" opacity="0.85"/>' % (wx, wy, P["window"]))
        x += w + rng.randint(18, 60)
    kit.render(svg, os.path.join(OUT, "background.png"))


def board_plate():
    size, border = 240, 84
    svg = kit.Svg(size, size)
    svg.add(kit.panel(8, 6, size - 16, size - 18, kit.shade(P["night_light"], 0.10), radius=64, stroke=7,
                      shadow=True, bevel=False))
    svg.add('<rect x="26" y="24" width="%d" height="%d" rx="46" fill="%s" opacity="0.55"/>'
            % (size - 52, size - 54, kit.shade(P["night"], -0.03)))
    path = os.path.join(OUT, "board_plate.png")
    kit.render(svg, path)
    kit.sidecar(path, border=(border, border, border, border))


if __name__ == "__main__":
    background()
    board_plate()
