#!/usr/bin/env python3
"""Draws the mentor, the old foreman of Brickmoor who speaks in the popups, as the parts of
his skeleton, into assets/Sprites/UI/Mentor/ (PNG at 100 pixels per world unit):

  body                 shirt, overalls with straps and a pencil in the pocket, neckerchief
  upper_arm, forearm   a rolled-up sleeve from the shoulder; the forearm and hand from the
                       elbow, pointing up
  head                 head with ears and grey hair, no face
  face_skin_1..3       brows, nose, moustache, mouth and cheeks of each mood: skin_1 normal
                       (a broad smile), skin_2 cunning (one brow up, a sly smirk), skin_3
                       panic (brows up, mouth open, a drop of sweat)
  eyes_skin_1..3       the eyes of each mood; eyes_closed for a blink
  hat                  the hard hat with the town's brick badge

Each part has its joint as its pivot (a sidecar Sprites/UI/Mentor/<part>.json), so the
figure turns a part about that joint: the body about its foot, the head about its chin,
the arms about the shoulder and the elbow. The face and the eyes share the head's canvas
and pivot. The figure itself (src/ui/MentorFigure) puts the parts together and moves them.

    tools/art/make_mentor.py            # writes every picture
    tools/art/make_mentor.py --check    # fails when a committed picture is missing
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Sprites", "UI", "Mentor")
P = kit.PALETTE

SKIN = "#f4c7a1"
SKIN_LINE = kit.outline_of("#e0a47c")
HAT = P["gold"]
OVERALLS = P["blue"]
SHIRT = "#f7f0e3"
HAIR = "#c9c3ba"
HAIR_LINE = kit.outline_of("#b8b1a8")
INK = P["ink"]
MOUTH = "#8c3030"
KERCHIEF = P["red"]

# Canvases (pixels) and pivots (pixels from the top-left) of the parts.
BODY = (320, 300, (160, 292))
UPPER_ARM = (96, 150, (48, 28))
FOREARM = (120, 184, (60, 160))
HEAD = (270, 250, (135, 234))
HAT_CANVAS = (300, 170, (150, 138))


def out(name):
    return os.path.join(OUT, name + ".png")


def save(svg, name, pivot):
    path = out(name)
    kit.render(svg, path)
    w, h = svg.width, svg.height
    kit.sidecar(path, pivot=(round(pivot[0] / w, 4), round(1 - pivot[1] / h, 4)))


def path(d, fill, stroke=None, width=0, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, width)
    return s + extra + "/>"


def gradient_path(d, color, stroke, width, light=0.10, dark=-0.10):
    return lambda s: path(d, kit.vgradient(s, kit.shade(color, light), kit.shade(color, dark)), stroke, width)


# ---- body ---------------------------------------------------------------------------------


def body():
    w, h, pivot = BODY
    svg = kit.Svg(w, h)
    cx = w / 2
    # Neck, behind the collar.
    svg.add('<rect x="%g" y="6" width="64" height="64" rx="22" fill="%s" stroke="%s" stroke-width="6"/>'
            % (cx - 32, kit.shade(SKIN, -0.06), SKIN_LINE))
    # Shirt: broad rounded shoulders down to the foot.
    torso = "M%g 292 L%g 120 Q%g 52 %g 48 L%g 48 Q%g 52 %g 120 L%g 292 Z" % (
        22, 22, 26, 110, 210, w - 26, w - 22, w - 22)
    svg.add(gradient_path(torso, SHIRT, kit.outline_of(SHIRT), 7, 0.04, -0.08))
    # Shirt shading down the sides.
    for side in (-1, 1):
        x = cx + side * 118
        svg.add('<path d="M%g 110 Q%g 200 %g 290" stroke="%s" stroke-width="14" fill="none" opacity="0.35"/>'
                % (x, x + side * 6, x, kit.shade(SHIRT, -0.2)))
    # Overalls: the bib and the trousers' top, with a seam.
    bib = "M%g 292 L%g 150 Q%g 136 %g 136 L%g 136 Q%g 136 %g 150 L%g 292 Z" % (
        cx - 104, cx - 90, cx - 90, cx - 74, cx + 74, cx + 90, cx + 90, cx + 104)
    svg.add(gradient_path(bib, OVERALLS, kit.outline_of(OVERALLS), 7))
    svg.add('<path d="M%g 150 L%g 288 M%g 150 L%g 288" stroke="#fff" stroke-width="3" stroke-dasharray="9 7" '
            'opacity="0.5" fill="none"/>' % (cx - 78, cx - 90, cx + 78, cx + 90))
    svg.add('<rect x="%g" y="142" width="%g" height="26" rx="8" fill="#fff" opacity="0.22"/>' % (cx - 80, 160))
    # Straps over the shoulders, with brass buttons.
    for side in (-1, 1):
        x0, x1 = cx + side * 70, cx + side * 92
        strap = "M%g 150 L%g 52" % (x0, x1)
        svg.add('<path d="%s" stroke="%s" stroke-width="34" stroke-linecap="round"/>' % (strap, kit.outline_of(OVERALLS)))
        svg.add('<path d="%s" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % (strap, OVERALLS))
        svg.add(kit.circle(x0, 156, 11, P["gold"], stroke=3.5, shadow=False))
    # The bib pocket with a red pencil.
    svg.add('<rect x="%g" y="176" width="14" height="58" rx="5" fill="%s" stroke="%s" stroke-width="4" '
            'transform="rotate(12 %g 205)"/>' % (cx + 14, P["red"], kit.outline_of(P["red"]), cx + 21))
    svg.add('<path d="M%g 176 l7 -16 l7 16 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round" '
            'transform="rotate(12 %g 205)"/>' % (cx + 14, "#f6d7a6", INK, cx + 21))
    svg.add(kit.panel(cx - 48, 196, 96, 70, kit.shade(OVERALLS, 0.05), radius=14, stroke=6, shadow=False))
    svg.add('<path d="M%g 214 L%g 214" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            % (cx - 34, cx + 34, kit.outline_of(OVERALLS)))
    # Collar and the red neckerchief knotted at the front.
    for side in (-1, 1):
        svg.add(path("M%g 54 L%g 96 L%g 62 Z" % (cx, cx + side * 58, cx + side * 42), SHIRT, kit.outline_of(SHIRT), 6))
    svg.add(gradient_path("M%g 52 Q%g 70 %g 52 L%g 112 Z" % (cx - 50, cx, cx + 50, cx), KERCHIEF,
                          kit.outline_of(KERCHIEF), 6))
    svg.add(kit.circle(cx, 62, 15, KERCHIEF, stroke=5, shadow=False))
    for dx, dy in ((-14, 86), (10, 74), (-2, 100)):
        svg.add('<circle cx="%g" cy="%g" r="4" fill="#fff" opacity="0.8"/>' % (cx + dx, dy))
    save(svg, "body", pivot)


# ---- arms ---------------------------------------------------------------------------------


def upper_arm():
    """The rolled-up sleeve, hanging from the shoulder (at the top)."""
    w, h, (px, py) = UPPER_ARM
    svg = kit.Svg(w, h)
    svg.add(kit.panel(px - 34, 8, 68, 130, SHIRT, radius=34, outline=kit.outline_of(SHIRT), stroke=6, bevel=False,
                      shadow=False))
    svg.add('<path d="M%g 30 L%g 120" stroke="%s" stroke-width="12" opacity="0.3" stroke-linecap="round"/>'
            % (px + 18, px + 18, kit.shade(SHIRT, -0.2)))
    # The rolled cuff above the elbow.
    svg.add(kit.panel(px - 38, 102, 76, 34, kit.shade(SHIRT, -0.05), radius=16, outline=kit.outline_of(SHIRT),
                      stroke=6, shadow=False))
    save(svg, "upper_arm", (px, py))


def forearm():
    """The forearm and the hand, pointing up from the elbow (at the bottom); the thumb is on
    the picture's right, which faces up when the arm lies across the box."""
    w, h, (px, py) = FOREARM
    svg = kit.Svg(w, h)
    svg.add(kit.panel(px - 24, 60, 48, py - 50, SKIN, radius=24, outline=SKIN_LINE, stroke=6, bevel=False,
                      shadow=False))
    svg.add('<path d="M%g 80 L%g %g" stroke="%s" stroke-width="8" opacity="0.25" stroke-linecap="round"/>'
            % (px - 10, px - 10, py - 12, kit.shade(SKIN, -0.25)))
    # The hand: a round palm, fingers on top and a thumb on the right.
    hy = 46
    svg.add(path("M%g %g q12 -34 32 -26 q12 6 4 26 Z" % (px + 14, hy + 8), SKIN, SKIN_LINE, 6))
    svg.add(kit.circle(px, hy, 34, SKIN, outline=SKIN_LINE, stroke=6, shadow=False, bevel=False))
    for dx in (-16, 0, 16):
        svg.add('<path d="M%g %g L%g %g" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
                % (px + dx, hy - 32, px + dx, hy - 18, SKIN_LINE))
    svg.add('<ellipse cx="%g" cy="%g" rx="14" ry="8" fill="#fff" opacity="0.35"/>' % (px - 10, hy - 16))
    save(svg, "forearm", (px, py))


# ---- head ---------------------------------------------------------------------------------

HEAD_CX = HEAD[0] / 2
HEAD_CY = 134
HEAD_R = 98


def head():
    w, h, pivot = HEAD
    svg = kit.Svg(w, h)
    cx, cy, r = HEAD_CX, HEAD_CY, HEAD_R
    for side in (-1, 1):  # ears, behind the head
        ex = cx + side * (r - 6)
        svg.add(kit.circle(ex, cy + 14, 25, SKIN, outline=SKIN_LINE, stroke=6, shadow=False, bevel=False))
        svg.add('<path d="M%g %g q%g 4 0 20" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>'
                % (ex - side * 2, cy + 4, side * 10, SKIN_LINE))
    svg.add(lambda s: '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="7"/>'
            % (cx, cy, r, r - 2, kit.vgradient(s, kit.shade(SKIN, 0.05), kit.shade(SKIN, -0.06)), SKIN_LINE))
    # Grey hair over the temples, under the hat's brim.
    for side in (-1, 1):
        hx = cx + side * 80
        svg.add(path("M%g %g q%g 10 %g 58 q%g -4 %g -24 q%g -8 %g -40 Z"
                     % (hx - side * 14, cy - 52, side * 28, side * 22, -side * 10, -side * 20, side * 2, -side * 14),
                     HAIR, HAIR_LINE, 5))
    save(svg, "head", pivot)


def brows(svg, left, right):
    """Two brows: each (dy, tilt) moves it up and tilts its inner end (positive: inner up)."""
    cx, y = HEAD_CX, 104
    for side, (dy, tilt) in ((-1, left), (1, right)):
        x = cx + side * 38
        inner = (x - side * 20, y + dy - tilt)
        outer = (x + side * 20, y + dy + tilt * 0.3)
        svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="11" fill="none" stroke-linecap="round"/>'
                % (inner[0], inner[1], x, y + dy - 9, outer[0], outer[1], HAIR_LINE))
        svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>'
                % (inner[0], inner[1] - 1, x, y + dy - 10, outer[0], outer[1] - 1, HAIR))


def moustache(svg, lift=0):
    cx, y = HEAD_CX, 178 - lift
    for side in (-1, 1):
        svg.add(path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z"
                     % (cx, y - 6, cx + side * 34, y - 16, cx + side * 60, y + 6, cx + side * 42, y + 14,
                        cx + side * 20, y + 8, cx + side * 6, y + 6, cx, y + 6), HAIR, HAIR_LINE, 5))


def nose(svg):
    svg.add(kit.circle(HEAD_CX, 160, 18, kit.shade(SKIN, -0.04), outline=SKIN_LINE, stroke=5, shadow=False))


def cheeks(svg, opacity=0.45):
    for side in (-1, 1):
        svg.add('<ellipse cx="%g" cy="168" rx="22" ry="14" fill="%s" opacity="%g"/>'
                % (HEAD_CX + side * 60, P["red"], opacity))


def face(mood):
    w, h, pivot = HEAD
    svg = kit.Svg(w, h)
    cx = HEAD_CX
    if mood == "normal":
        cheeks(svg)
        brows(svg, (0, 2), (0, 2))
        # A broad smile with teeth, under the moustache.
        svg.add(path("M%g 186 Q%g 238 %g 186 Z" % (cx - 40, cx, cx + 40), MOUTH, INK, 6))
        svg.add(path("M%g 189 Q%g 200 %g 189 Z" % (cx - 30, cx, cx + 30), "#fff"))
        svg.add('<ellipse cx="%g" cy="212" rx="14" ry="7" fill="#e5787a"/>' % cx)
        nose(svg)
        moustache(svg)
    elif mood == "cunning":
        cheeks(svg, 0.35)
        brows(svg, (-12, -6), (6, -8))
        # A sly smirk, up on one side.
        svg.add('<path d="M%g 196 Q%g 212 %g 186" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>'
                % (cx - 30, cx + 8, cx + 42, INK))
        svg.add('<path d="M%g 190 l8 -6" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (cx + 38, INK))
        nose(svg)
        moustache(svg, lift=2)
    else:  # panic
        cheeks(svg, 0.25)
        brows(svg, (-16, 12), (-16, 12))
        svg.add(kit.circle(cx, 206, 20, MOUTH, outline=INK, stroke=6, shadow=False, bevel=False))
        svg.add('<ellipse cx="%g" cy="216" rx="10" ry="5" fill="#e5787a"/>' % cx)
        nose(svg)
        moustache(svg, lift=4)
        # A drop of sweat at the temple.
        svg.add(path("M%g 112 Q%g 134 %g 142 A14 14 0 1 1 %g 142 Q%g 134 %g 112 Z"
                     % (cx + 80, cx + 68, cx + 68, cx + 92, cx + 92, cx + 80), "#9ad8ff", P["blue"], 4))
        svg.add('<ellipse cx="%g" cy="142" rx="4" ry="6" fill="#fff" opacity="0.8"/>' % (cx + 74))
    name = {"normal": "skin_1", "cunning": "skin_2", "panic": "skin_3"}[mood]
    save(svg, "face_" + name, pivot)


def eyes(mood):
    w, h, pivot = HEAD
    svg = kit.Svg(w, h)
    cx, y = HEAD_CX, 134
    for side in (-1, 1):
        ex = cx + side * 38
        if mood == "normal":
            svg.add('<ellipse cx="%g" cy="%g" rx="13" ry="17" fill="%s"/>' % (ex, y, INK))
            svg.add('<circle cx="%g" cy="%g" r="5.5" fill="#fff"/>' % (ex + 4, y - 6))
            svg.add('<circle cx="%g" cy="%g" r="2.5" fill="#fff" opacity="0.8"/>' % (ex - 4, y + 6))
        elif mood == "cunning":
            # Half-closed, looking aside, with heavy lids.
            svg.add('<ellipse cx="%g" cy="%g" rx="16" ry="12" fill="#fff" stroke="%s" stroke-width="4"/>' % (ex, y, INK))
            svg.add('<circle cx="%g" cy="%g" r="7" fill="%s"/>' % (ex + 7, y + 3, INK))
            svg.add(path("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z"
                         % (ex - 19, y + 1, ex, y - 20, ex + 19, y + 1, ex + 19, y - 3, ex, y - 4, ex - 19, y - 3),
                         kit.shade(SKIN, -0.08), INK, 4))
        elif mood == "panic":
            svg.add('<circle cx="%g" cy="%g" r="19" fill="#fff" stroke="%s" stroke-width="5"/>' % (ex, y - 2, INK))
            svg.add('<circle cx="%g" cy="%g" r="6.5" fill="%s"/>' % (ex, y, INK))
        else:  # closed: a happy blink
            svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>'
                    % (ex - 15, y, ex, y + 12, ex + 15, y, INK))
    name = {"normal": "skin_1", "cunning": "skin_2", "panic": "skin_3", "closed": "closed"}[mood]
    save(svg, "eyes_" + name, pivot)


# ---- hat ----------------------------------------------------------------------------------


def hat():
    w, h, (px, py) = HAT_CANVAS
    svg = kit.Svg(w, h)
    # The dome.
    dome = "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        px - 108, py - 6, px - 112, py - 90, px - 60, py - 130, px, py - 130,
        px + 60, py - 130, px + 112, py - 90, px + 108, py - 6)
    svg.add(lambda s: '<path d="%s" fill="#000" opacity="0.25" transform="translate(2,7)" filter="%s"/>'
            % (dome, kit.soft_shadow(s, 5)))
    svg.add(gradient_path(dome, HAT, kit.outline_of(HAT), 7, 0.12, -0.10))
    # A ridge over the top and the shine.
    svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="24" fill="none" stroke-linecap="round"/>'
            % (px, py - 126, px + 2, py - 60, px, py - 14, kit.outline_of(HAT)))
    svg.add('<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="14" fill="none" stroke-linecap="round"/>'
            % (px, py - 126, px + 2, py - 60, px, py - 14, kit.shade(HAT, 0.14)))
    svg.add('<ellipse cx="%g" cy="%g" rx="34" ry="16" fill="#fff" opacity="0.4" transform="rotate(-20 %g %g)"/>'
            % (px - 56, py - 92, px - 56, py - 92))
    # The town's badge: a little brick on the front.
    svg.add(kit.panel(px - 66, py - 58, 40, 26, P["roof"], radius=5, stroke=3.5, shadow=False))
    svg.add('<path d="M%g %g L%g %g M%g %g L%g %g" stroke="%s" stroke-width="2.5"/>'
            % (px - 66, py - 45, px - 26, py - 45, px - 46, py - 58, px - 46, py - 45, kit.outline_of(P["roof"])))
    # The brim.
    svg.add(kit.panel(px - 138, py - 16, 276, 34, kit.shade(HAT, -0.03), radius=17, stroke=6, shadow=True))
    save(svg, "hat", (px, py))


PICTURES = {
    "body": body,
    "upper_arm": upper_arm,
    "forearm": forearm,
    "head": head,
    "hat": hat,
    "face_skin_1": lambda: face("normal"),
    "face_skin_2": lambda: face("cunning"),
    "face_skin_3": lambda: face("panic"),
    "eyes_skin_1": lambda: eyes("normal"),
    "eyes_skin_2": lambda: eyes("cunning"),
    "eyes_skin_3": lambda: eyes("panic"),
    "eyes_closed": lambda: eyes("closed"),
}


def main():
    kit.main(PICTURES.values(), [out(n) for n in PICTURES])


if __name__ == "__main__":
    main()
