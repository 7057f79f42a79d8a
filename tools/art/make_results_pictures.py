#!/usr/bin/env python3
"""Draws the pictures of the results window at the end of a game (PNG at 100 pixels per
world unit):

  assets/Sprites/
    character_silhouette   the grey figure of a hero slot nobody fills
  assets/Sprites/UI/Results/
    panel      the cream paper the results stand on (sliced)
    score      the dark plate under the final score (sliced)
    row        the plate of one hero row (sliced)
    bar_back   the groove of the building's upgrade bar (sliced)
    bar_fill   its green fill, standing on its left end (sliced)

    tools/art/make_results_pictures.py            # writes every picture
    tools/art/make_results_pictures.py --check    # fails when a committed picture is missing
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("UI/Results")
SILHOUETTE = os.path.join(kit.ROOT, "assets", "Sprites", "character_silhouette.png")


def panel():
    w, h = 300, 300
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 20, 44, 8))
    kit.render(svg, out("panel"))
    kit.sidecar(out("panel"), border=[70, 70, 70, 70])


def score():
    w, h = 200, 120
    svg = kit.Svg(w, h)
    svg.add(kit.panel(8, 8, w - 16, h - 20, P["night_light"], radius=30, stroke=6))
    kit.render(svg, out("score"))
    kit.sidecar(out("score"), border=[44, 44, 44, 44])


def row():
    w, h = 200, 110
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["cream_dark"], radius=26, outline=P["wood"], stroke=4,
                      shadow=False, bevel=False))
    kit.render(svg, out("row"))
    kit.sidecar(out("row"), border=[36, 36, 36, 36])


def bar_back():
    w, h = 120, 44
    svg = kit.Svg(w, h)
    svg.add(kit.panel(3, 3, w - 6, h - 8, kit.shade(P["wood"], 0.1), radius=16, stroke=3, shadow=False,
                      bevel=False))
    kit.render(svg, out("bar_back"))
    kit.sidecar(out("bar_back"), border=[20, 20, 20, 20])


def bar_fill():
    w, h = 120, 32
    svg = kit.Svg(w, h)
    svg.add(kit.panel(2, 2, w - 4, h - 5, P["green"], radius=12, stroke=2, shadow=False))
    kit.render(svg, out("bar_fill"))
    kit.sidecar(out("bar_fill"), border=[16, 14, 16, 14], pivot=[0, 0.5])


def silhouette():
    s = 130
    svg = kit.Svg(s, s)
    c = s / 2
    grey = P["grey"]
    svg.add(kit.circle(c, c, 58, kit.shade(grey, 0.35), stroke=5, shadow=False, bevel=False))
    # A head over rounded shoulders.
    svg.add(kit.circle(c, c - 16, 20, grey, stroke=4, shadow=False))
    svg.add(kit.panel(c - 34, c + 10, 68, 40, grey, radius=20, stroke=4, shadow=False))
    svg.add(kit.label(c, c + 4, "?", 22, color="#ffffff", outline=kit.outline_of(grey)))
    kit.render(svg, SILHOUETTE)


PICTURES = {
    out("panel"): panel,
    out("score"): score,
    out("row"): row,
    out("bar_back"): bar_back,
    out("bar_fill"): bar_fill,
    SILHOUETTE: silhouette,
}


def main():
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
