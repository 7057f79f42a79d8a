#!/usr/bin/env python3
"""Draws the teaching aids of the game screen into assets/Sprites/Hints/ (PNG at 100 pixels
per world unit):

    banner        the hint strip at the bottom of the screen, sliced to its width
    hint_icon     the light bulb at the strip's left end
    action_plate  the orange plate of the action line above the strip, sliced
    bubble        the hint bubble, sliced, with its tail at the bottom
    attention     the small exclamation badge on the bubble
    card          the tip card beside the board, sliced, with the round well of its picture
    card_well     the well itself, drawn behind the card's picture

The cards' own pictures are the board's tiles and buildings (tools/make_board_pictures.py).

    tools/art/make_hint_pictures.py            # writes every picture
    tools/art/make_hint_pictures.py --check    # fails when a committed picture is missing
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Hints")


def banner():
    w, h = 240, 130
    svg = kit.Svg(w, h)
    svg.add(kit.paper(6, 6, w - 12, h - 20, radius=34, stroke=6))
    path = out("banner")
    kit.render(svg, path)
    kit.sidecar(path, border=(50, 50, 50, 50))


def hint_icon():
    """A lit bulb on a gold disc."""
    size = 90
    svg = kit.Svg(size, size)
    c = size / 2
    svg.add(kit.circle(c, c - 2, 38, P["gold"], stroke=3.5))
    svg.add(kit.glow(c, c - 8, 26, "#ffffff", inner=0.3))
    svg.add(kit.circle(c, c - 9, 15, "#fff6c8", outline=kit.shade(P["gold"], -0.3), stroke=2.5, shadow=False))
    svg.add(kit.panel(c - 8, c + 5, 16, 13, P["grey"], radius=3, stroke=2, shadow=False))
    for y in (c + 9, c + 13):
        svg.add('<rect x="%g" y="%g" width="16" height="1.6" fill="%s"/>' % (c - 8, y, kit.shade(P["grey"], -0.3)))
    kit.render(svg, out("hint_icon"))


def action_plate():
    w, h = 200, 80
    svg = kit.Svg(w, h)
    svg.add(kit.panel(4, 4, w - 8, h - 12, P["orange"], radius=30, stroke=4))
    path = out("action_plate")
    kit.render(svg, path)
    kit.sidecar(path, border=(36, 36, 36, 36))


def bubble():
    """Paper with a tail under its middle; the tail stays below the slice border."""
    w, h = 240, 180
    svg = kit.Svg(w, h)
    bottom = kit.shade(P["cream"], -0.10)  # the paper's colour along its lower edge
    tail = " ".join("%g,%g" % p for p in [(w / 2 - 22, h - 54), (w / 2 + 22, h - 54), (w / 2, h - 12)])
    svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
            % (tail, bottom, P["wood"]))
    svg.add(kit.paper(6, 6, w - 12, h - 56, radius=34, stroke=6))
    # The tail's root over the paper's edge, so the paper and the tail read as one piece.
    root = " ".join("%g,%g" % p for p in [(w / 2 - 17, h - 58), (w / 2 + 17, h - 58), (w / 2, h - 22)])
    svg.add('<polygon points="%s" fill="%s"/>' % (root, bottom))
    path = out("bubble")
    kit.render(svg, path)
    kit.sidecar(path, border=(56, 70, 56, 50))


def attention():
    size = 56
    svg = kit.Svg(size, size)
    c = size / 2
    svg.add(kit.circle(c, c - 2, 22, P["red"], stroke=3))
    svg.add(kit.label(c, c + 1, "!", 30, color=P["white"]))
    kit.render(svg, out("attention"))


def card():
    """A paper card with a blue band along its left edge, where the picture's well sits."""
    w, h = 300, 170
    svg = kit.Svg(w, h)
    svg.add(kit.paper(6, 6, w - 12, h - 20, radius=30, stroke=6))
    band = kit.shade(P["blue"], 0.18)
    svg.add('<path d="M 18 18 h 112 v %g h -112 z" fill="%s" opacity="0.35"/>' % (h - 44, band))
    path = out("card")
    kit.render(svg, path)
    kit.sidecar(path, border=(140, 50, 50, 50))


def card_well():
    size = 130
    svg = kit.Svg(size, size)
    c = size / 2
    svg.add(kit.circle(c, c, 58, P["night_light"], outline=kit.shade(P["night"], -0.1), stroke=5, shadow=False,
                       bevel=False))
    svg.add('<g opacity="0.35">')
    svg.add(kit.glow(c, c - 6, 50, "#ffffff", inner=0.0))
    svg.add("</g>")
    kit.render(svg, out("card_well"))


PICTURES = {
    "banner": banner,
    "hint_icon": hint_icon,
    "action_plate": action_plate,
    "bubble": bubble,
    "attention": attention,
    "card": card,
    "card_well": card_well,
}


def main():
    kit.main(PICTURES.values(), [out(name) for name in PICTURES])


if __name__ == "__main__":
    main()
