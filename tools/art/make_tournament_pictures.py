#!/usr/bin/env python3
"""Draws the pictures of the league rows, the rank button's marks, the promotion plate, the
tournament results window and the prestige reset windows (PNG at 100 pixels per world unit):

  assets/Sprites/Tournament/
    Avatars/default    the avatar of a player without a picture: a grey bust on blue
    Avatars/81         the mountains avatar of some opponents without a picture
    Avatars/mentor     the mentor's portrait: a bearded old man in a green hood
    avatar_frame       the round wooden frame over every avatar
    row_marked         the gold plate of the player's own row (sliced; the other rows stand on
                       the results' row plate, UI/Results/row)
    prestige_bage      the gold star badge with the prestige number
    subscribed_bage    the purple crown badge of a member
    new_mark           the red "NEW" mark of an opponent who has just joined
    equip_board        the small board behind each hero of a row's line-up
    network_icon       the rank button's no-connection mark: a signal fan ...
    exclamation        ... and its red exclamation mark
    levelup_arrow      the green arrow of a promotion score reached
    win_tournamentRes  the results' paper of a promotion: gold rays over cream
    lose_tournamentRes the results' paper without one: plain blue-grey
    reset_button       the prestige button, light so that its tint shows
    reset_panel        the paper of the prestige windows, with a violet band (sliced)
  (the locked heroes' "<hero>_lock" pictures are make_hero_pictures.py's)

    tools/art/make_tournament_pictures.py            # writes every picture
    tools/art/make_tournament_pictures.py --check    # fails when a committed picture is missing
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

P = kit.PALETTE
out = kit.sprite_folder("Tournament")


def avatar_base(svg, s, back):
    c = s / 2
    svg.defs.append('<clipPath id="round"><circle cx="%g" cy="%g" r="%g"/></clipPath>' % (c, c, c - 6))
    svg.add(kit.circle(c, c, c - 6, back, stroke=0.01, shadow=False, bevel=False))


def avatar_default():
    s = 120
    svg = kit.Svg(s, s)
    c = s / 2
    avatar_base(svg, s, P["blue"])
    grey = kit.shade(P["grey"], 0.25)
    svg.add('<g clip-path="url(#round)">')
    svg.add(kit.circle(c, c - 10, 22, grey, stroke=3, shadow=False))
    svg.add(kit.panel(c - 38, c + 18, 76, 60, grey, radius=30, stroke=3, shadow=False))
    svg.add("</g>")
    kit.render(svg, out("Avatars/default"))


def avatar_mountains():
    s = 120
    svg = kit.Svg(s, s)
    avatar_base(svg, s, "#8fd3f4")
    svg.add('<g clip-path="url(#round)">')
    svg.add(kit.circle(84, 36, 12, P["gold"], stroke=2, shadow=False, bevel=False))
    svg.add(kit.shape([(0, 120), (0, 84), (38, 40), (70, 90), (120, 120)], "#6f7f99", stroke=3))
    svg.add(kit.shape([(30, 120), (76, 46), (120, 92), (120, 120)], "#55627a", stroke=3))
    svg.add(kit.shape([(64, 66), (76, 46), (88, 64), (80, 60), (72, 68)], P["white"], stroke=2))
    svg.add(kit.panel(-4, 98, 128, 30, P["green"], radius=8, stroke=2, shadow=False, bevel=False))
    svg.add("</g>")
    kit.render(svg, out("Avatars/81"))


def avatar_mentor():
    s = 120
    svg = kit.Svg(s, s)
    c = s / 2
    avatar_base(svg, s, P["gold"])
    svg.add('<g clip-path="url(#round)">')
    svg.add(kit.panel(c - 44, c + 12, 88, 70, "#3f7d3a", radius=36, stroke=3, shadow=False))
    svg.add(kit.circle(c, c - 4, 28, P["skin"], stroke=3, shadow=False))
    # The hood over his head, the beard under his face.
    svg.add(kit.shape([(c - 34, c - 2), (c, c - 50), (c + 34, c - 2), (c + 24, c - 14), (c - 24, c - 14)],
                      "#3f7d3a", stroke=3))
    svg.add(kit.shape([(c - 24, c + 4), (c + 24, c + 4), (c + 12, c + 40), (c, c + 46), (c - 12, c + 40)],
                      P["white"], stroke=3))
    svg.add(kit.circle(c - 10, c - 6, 3.5, P["ink"], stroke=0.01, shadow=False, bevel=False))
    svg.add(kit.circle(c + 10, c - 6, 3.5, P["ink"], stroke=0.01, shadow=False, bevel=False))
    svg.add("</g>")
    kit.render(svg, out("Avatars/mentor"))


def avatar_frame():
    s = 120
    c = s / 2
    svg = kit.Svg(s, s)
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="9"/>' % (c, c, c - 6, P["wood"]))
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="3"/>'
            % (c, c, c - 6, kit.shade(P["wood"], 0.3)))
    kit.render(svg, out("avatar_frame"))


def row_marked():
    w, h = 200, 110
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, P["gold"], radius=26, outline=P["orange"], stroke=6, shadow=False))
    kit.render(svg, out("row_marked"))
    kit.sidecar(out("row_marked"), border=[36, 36, 36, 36])


def prestige_badge():
    s = 70
    svg = kit.Svg(s, s)
    svg.add(kit.star(s / 2, s / 2 + 2, 32, 17, P["gold"], stroke=3))
    kit.render(svg, out("prestige_bage"))


def subscribed_badge():
    w, h = 70, 70
    svg = kit.Svg(w, h)
    svg.add(kit.circle(35, 37, 29, P["purple"], stroke=3))
    svg.add(kit.shape([(16, 46), (14, 24), (25, 34), (35, 18), (45, 34), (56, 24), (54, 46)], P["gold"],
                      stroke=2.5))
    kit.render(svg, out("subscribed_bage"))


def new_mark():
    w, h = 90, 44
    svg = kit.Svg(w, h)
    svg.add(kit.panel(3, 3, w - 6, h - 8, P["red"], radius=14, stroke=3))
    svg.add(kit.label(w / 2, 29, "NEW", 22, outline=kit.outline_of(P["red"])))
    kit.render(svg, out("new_mark"))


def equip_board():
    s = 90
    svg = kit.Svg(s, s)
    svg.add(kit.panel(4, 4, s - 8, s - 10, P["night_light"], radius=18, stroke=4, shadow=False))
    kit.render(svg, out("equip_board"))


def network_icon():
    s = 80
    svg = kit.Svg(s, s)
    for i, r in enumerate((52, 36, 20)):
        svg.add('<path d="M %g %g A %g %g 0 0 1 %g %g" fill="none" stroke="%s" stroke-width="9" '
                'stroke-linecap="round"/>' % (40 - r * 0.7, 66 - r * 0.7, r, r, 40 + r * 0.7, 66 - r * 0.7,
                                              kit.shade(P["grey"], 0.2 - 0.1 * i)))
    svg.add(kit.circle(40, 64, 7, P["grey"], stroke=2, shadow=False))
    kit.render(svg, out("network_icon"))


def exclamation():
    w, h = 40, 80
    svg = kit.Svg(w, h)
    svg.add(kit.panel(11, 4, 18, 50, P["red"], radius=9, stroke=3, shadow=False))
    svg.add(kit.circle(20, 66, 9, P["red"], stroke=3, shadow=False))
    kit.render(svg, out("exclamation"))


def levelup_arrow():
    w, h = 70, 80
    svg = kit.Svg(w, h)
    svg.add(kit.shape([(35, 4), (66, 40), (48, 40), (48, 76), (22, 76), (22, 40), (4, 40)], P["green"], stroke=4))
    kit.render(svg, out("levelup_arrow"))


def results_paper(name, color, rays):
    w, h = 300, 300
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 20, 44, 8, color=color))
    if rays:
        c = w / 2
        for i in range(12):
            svg.add('<path d="M %g 30 L %g 30 L %g 120 Z" fill="%s" opacity="0.35" transform="rotate(%d %g 120)"/>'
                    % (c - 14, c + 14, c, P["gold"], i * 30, c))
    kit.render(svg, out(name))
    kit.sidecar(out(name), border=[70, 70, 70, 70])


def reset_button():
    w, h = 200, 90
    svg = kit.Svg(w, h)
    svg.add(kit.panel(6, 6, w - 12, h - 16, "#f4f4f4", radius=30, outline="#8a8a8a", stroke=5))
    kit.render(svg, out("reset_button"))
    kit.sidecar(out("reset_button"), border=[40, 40, 40, 40])


def reset_panel():
    w, h = 300, 300
    svg = kit.Svg(w, h)
    svg.add(kit.paper(8, 8, w - 16, h - 20, 44, 8))
    svg.add(kit.panel(30, 24, w - 60, 46, P["purple"], radius=20, stroke=4, shadow=False))
    kit.render(svg, out("reset_panel"))
    kit.sidecar(out("reset_panel"), border=[80, 80, 80, 90])


PICTURES = {
    out("Avatars/default"): avatar_default,
    out("Avatars/81"): avatar_mountains,
    out("Avatars/mentor"): avatar_mentor,
    out("avatar_frame"): avatar_frame,
    out("row_marked"): row_marked,
    out("prestige_bage"): prestige_badge,
    out("subscribed_bage"): subscribed_badge,
    out("new_mark"): new_mark,
    out("equip_board"): equip_board,
    out("network_icon"): network_icon,
    out("exclamation"): exclamation,
    out("levelup_arrow"): levelup_arrow,
    out("win_tournamentRes"): lambda: results_paper("win_tournamentRes", P["cream"], True),
    out("lose_tournamentRes"): lambda: results_paper("lose_tournamentRes", "#dfe6ef", False),
    out("reset_button"): reset_button,
    out("reset_panel"): reset_panel,
}


def main():
    files = list(PICTURES)
    os.makedirs(os.path.dirname(out("Avatars/default")), exist_ok=True)
    kit.main(list(PICTURES.values()), files)


if __name__ == "__main__":
    main()
