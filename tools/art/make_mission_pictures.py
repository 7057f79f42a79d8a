#!/usr/bin/env python3
"""Draws the pictures of the missions' free-chest track (PNG at 100 pixels per world unit)
under assets/Sprites/Missions/: the track's plate ("track_plate", 10.0 x 4.2 units, cream
paper), the waiting gift of the active slot ("free_chest_1", 2.2 x 2.2 units: a red parcel
with a golden bow under a clock), the gift of a slot still to come ("free_chest_2", the same
parcel in grey, without the clock), the ribbon across a claimed slot ("ribbon", 2.6 x 0.8
units, green with a white tick) and the turning round light behind a claimable chest
("round_light", 3.4 x 3.4 units, golden rays on an orange glow); and the mission plates
("mission_panel_1" without a progress bar, "mission_panel_2" with one, "mission_panel_3"
coming soon; 10.0 x 2.8 units), the difficulty badge, the change button, the propose panel
and the reward ribbon under an unfinished mission's chest; and the side menu's backdrop
("background", 10.8 x 22 units, a deep violet gradient with faint stars) and the band under
its title ("top_band", 10.8 x 2.3 units); its pinned bottom plate is the store's. The plates'
progress bar: its navy track ("bar_back") and its green fill ("bar_fill", drawn from its left
end), both drawn sliced across the bar (sidecars beside them).

    tools/art/make_mission_pictures.py [--check]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Missions")


def track_plate():
    w, h = 1000, 420
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 24, 36, 8))
    kit.render(svg, out("track_plate"))


def parcel(svg, body, bow, clock):
    """A square parcel with a cross of ribbon and a bow on top, 220 x 220."""
    svg.add(kit.panel(34, 80, 152, 120, body, radius=16, stroke=6))
    svg.add(kit.panel(26, 62, 168, 40, kit.shade(body, 0.1), radius=12, stroke=6))
    svg.add(kit.panel(98, 62, 24, 138, bow, radius=4, stroke=4, shadow=False, bevel=False))
    svg.add(kit.circle(86, 52, 20, bow, stroke=5, shadow=False))
    svg.add(kit.circle(134, 52, 20, bow, stroke=5, shadow=False))
    svg.add(kit.circle(110, 58, 12, kit.shade(bow, -0.1), stroke=4, shadow=False))
    if clock:
        svg.add(kit.circle(172, 170, 36, P["cream"], outline=P["wood"], stroke=6))
        svg.add(kit.stroke_path("M172 170 L172 148 M172 170 L188 178", P["ink"], 5, outline=P["ink"]))


def free_chest(name, body, bow, clock):
    svg = kit.Svg(220, 220)
    parcel(svg, body, bow, clock)
    kit.render(svg, out(name))


def ribbon():
    w, h = 260, 80
    svg = kit.Svg(w, h)
    green = P["green"]
    dark = kit.shade(green, -0.3)
    svg.add(kit.shape([(4, 14), (30, 14), (30, 66), (4, 66), (16, 40)], dark, stroke=4))
    svg.add(kit.shape([(256, 14), (230, 14), (230, 66), (256, 66), (244, 40)], dark, stroke=4))
    svg.add(kit.panel(22, 8, 216, 58, green, radius=10, stroke=5))
    svg.add(kit.stroke_path("M104 38 L124 54 L158 20", P["white"], 9, outline=kit.shade(green, -0.45)))
    kit.render(svg, out("ribbon"))


def round_light():
    """Twelve soft golden rays about a bright middle, drawn to turn."""
    s = 340
    c = s / 2
    svg = kit.Svg(s, s)
    svg.add(kit.glow(c, c, c, P["orange"], inner=0.3))
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        da = math.radians(7)
        pts = [(c, c),
               (c + c * math.cos(a - da), c + c * math.sin(a - da)),
               (c + c * math.cos(a + da), c + c * math.sin(a + da))]
        rays.append('<polygon points="%s" fill="#ffd23c" opacity="0.85"/>' % " ".join("%g,%g" % p for p in pts))
    svg.add("".join(rays))
    svg.add(kit.glow(c, c, c * 0.45, "#fff6c8", inner=0.2))
    kit.render(svg, out("round_light"))


def mission_panel(name, color):
    """A mission plate, 10.0 x 2.8 units: cream paper with a coloured band on the left."""
    w, h = 1000, 280
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 24, 30, 7, color=color))
    kit.render(svg, out(name))


def difficulty_badge():
    """The round badge in the plate's corner, 0.9 x 0.9 units."""
    svg = kit.Svg(90, 90)
    svg.add(kit.circle(45, 42, 36, P["orange"], stroke=5))
    svg.add(kit.star(45, 42, 22, 10, P["gold"], stroke=3))
    kit.render(svg, out("difficulty_badge"))


def change_button():
    """The change button, 0.9 x 0.9 units: two turning arrows on blue."""
    svg = kit.Svg(90, 90)
    svg.add(kit.circle(45, 42, 36, P["blue"], stroke=5))
    svg.add(kit.stroke_path("M28 42 A17 17 0 0 1 58 30", P["white"], 6, outline=kit.shade(P["blue"], -0.4)))
    svg.add(kit.stroke_path("M62 42 A17 17 0 0 1 32 54", P["white"], 6, outline=kit.shade(P["blue"], -0.4)))
    kit.render(svg, out("change_button"))


def propose_panel():
    """The offer to wait less, 5.4 x 1.0 units: a light blue strip."""
    w, h = 540, 100
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 18, "#cfe6ff", radius=22, stroke=4, bevel=False))
    kit.render(svg, out("propose_panel"))


def reward_ribbon():
    """The reward ribbon under an unfinished mission's chest, 2.4 x 0.7 units."""
    w, h = 240, 70
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["purple"], radius=12, stroke=4))
    kit.render(svg, out("reward_ribbon"))


BACK_TOP = "#4a3f7a"
BACK_BOTTOM = "#241d45"


def background():
    w, h = 1080, 2200
    svg = kit.Svg(w, h)
    svg.add(lambda s: '<rect width="%d" height="%d" fill="%s"/>' % (w, h, kit.vgradient(s, BACK_TOP, BACK_BOTTOM)))
    stars = []
    for i in range(60):
        # A fixed scatter, so that the picture is the same at every run.
        x = (i * 397) % w
        y = (i * 661 + 120) % h
        r = 4 + (i * 7) % 6
        stars.append('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" opacity="0.07"/>' % (x, y, r))
    svg.add("".join(stars))
    kit.render(svg, out("background"))


def top_band():
    w, h = 1080, 230
    svg = kit.Svg(w, h)
    svg.add(lambda s: '<rect width="%d" height="%d" fill="%s"/>' % (w, h - 20, kit.vgradient(s, BACK_BOTTOM, BACK_TOP)))
    svg.add('<rect y="%d" width="%d" height="20" fill="#000" opacity="0.25"/>' % (h - 20, w))
    kit.render(svg, out("top_band"))


def bar_back():
    w, h = 60, 50
    svg = kit.Svg(w, h)
    svg.add(kit.panel(2, 2, w - 4, h - 4, "#2b2a44", radius=20, stroke=3, shadow=False, bevel=False))
    kit.render(svg, out("bar_back"))
    kit.sidecar(out("bar_back"), border=(22, 0, 22, 0))


def bar_fill():
    w, h = 44, 40
    svg = kit.Svg(w, h)
    svg.add(kit.panel(1, 1, w - 2, h - 2, P["green"], radius=16, stroke=2, shadow=False))
    kit.render(svg, out("bar_fill"))
    kit.sidecar(out("bar_fill"), border=(18, 0, 18, 0), pivot=(0, 0.5))


PICTURES = {
    out("track_plate"): track_plate,
    out("free_chest_1"): lambda: free_chest("free_chest_1", P["red"], P["gold"], True),
    out("free_chest_2"): lambda: free_chest("free_chest_2", P["grey"], "#c9ccd3", False),
    out("ribbon"): ribbon,
    out("round_light"): round_light,
    out("mission_panel_1"): lambda: mission_panel("mission_panel_1", P["cream"]),
    out("mission_panel_2"): lambda: mission_panel("mission_panel_2", "#fff8e6"),
    out("mission_panel_3"): lambda: mission_panel("mission_panel_3", "#e4e6ee"),
    out("difficulty_badge"): difficulty_badge,
    out("change_button"): change_button,
    out("propose_panel"): propose_panel,
    out("reward_ribbon"): reward_ribbon,
    out("background"): background,
    out("top_band"): top_band,
    out("bar_back"): bar_back,
    out("bar_fill"): bar_fill,
}


def main():
    for path in PICTURES:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    kit.main(PICTURES.values(), list(PICTURES))


if __name__ == "__main__":
    main()
