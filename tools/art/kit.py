"""The game's drawing kit: one palette and a few shapes, so that every generated picture
shares one look (soft vertical gradients, a darker outline of the same hue, a light top
bevel and a soft drop shadow, rounded corners).

Pictures are written as SVG and turned into PNG by rsvg-convert (Debian's librsvg2-bin),
which gives the same bytes on every run. The engine sizes a picture at 100 pixels per
world unit; a picture that is drawn sliced or with an off-centre pivot gets a sidecar
Sprites/<name>.json written by `sidecar`.

Use from a generator script under tools/:

    import sys, os
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
    import kit
    svg = kit.Svg(200, 120)
    svg.add(kit.panel(10, 10, 180, 100, kit.PALETTE["orange"]))
    kit.render(svg, "assets/Sprites/button_orange.png")
"""

import colorsys
import os
import shutil
import subprocess
import tempfile

PIXELS_PER_UNIT = 100

# Named colours of the game. Screens, board pieces and effects take their colours from here.
PALETTE = {
    # screens
    "night": "#27264a",  # backdrop behind the board
    "night_light": "#3b3a6b",
    "cream": "#fff3d6",  # popup and window paper
    "cream_dark": "#f2dcae",
    "wood": "#7a4a2a",  # outlines of paper panels
    "ink": "#3a2a22",  # dark text on paper
    "white": "#ffffff",
    # buttons and accents
    "green": "#5cc85a",
    "orange": "#ff9f1c",
    "red": "#e94f4f",
    "blue": "#3a8fe8",
    "purple": "#9a5ae0",
    "gold": "#ffc93c",
    "grey": "#9aa0ad",
    # board tiles (three colours) and buildings
    "tile_red": "#ef5b5b",
    "tile_green": "#5bc26a",
    "tile_blue": "#4f8ff0",
    "stone": "#c9bfae",
    "roof": "#c8553d",
    # the board's three tile colours (Green, Yellow, White) and the ground of the buildings'
    # eras, from the first town to the sky city
    "tile_1": "#5fbf4a",
    "tile_2": "#f6c02e",
    "tile_3": "#eeeae0",
    "era_2": "#b4a390",
    "era_3": "#c47f6c",
    "era_4": "#8fa3c2",
    "era_5": "#7f8a99",
    "era_6": "#8b6fc4",
    "glass": "#7fc8f0",
    "window": "#fff1b8",
    # the tutorial's pointing hand
    "skin": "#ffd2ad",
}


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, round(v * 255))) for v in rgb)


def shade(color, amount):
    """Lighter (amount > 0) or darker (amount < 0) in lightness, keeping the hue."""
    h, l, s = colorsys.rgb_to_hls(*hex_to_rgb(color))
    l = max(0.0, min(1.0, l + amount))
    return rgb_to_hex(colorsys.hls_to_rgb(h, l, s))


def outline_of(color):
    return shade(color, -0.28)


class Svg:
    """An SVG picture of a fixed pixel size, built from fragments."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def new_id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, fragment):
        """Adds a fragment: a string, or a callable taking this Svg (for shapes with defs)."""
        self.body.append(fragment(self) if callable(fragment) else fragment)
        return self

    def text(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            "<defs>%s</defs>%s</svg>" % (self.width, self.height, self.width, self.height, "".join(self.defs), "".join(self.body))
        )


def vgradient(svg, top, bottom):
    gid = svg.new_id("g")
    svg.defs.append(
        '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom)
    )
    return "url(#%s)" % gid


def soft_shadow(svg, blur):
    fid = svg.new_id("f")
    svg.defs.append(
        '<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%"><feGaussianBlur stdDeviation="%g"/></filter>'
        % (fid, blur)
    )
    return "url(#%s)" % fid


def panel(x, y, w, h, color, radius=None, outline=None, stroke=None, shadow=True, bevel=True):
    """The game's basic body: a rounded box with a vertical gradient of `color`, an outline
    of its darker hue, a light bevel along the top and a soft shadow below."""
    radius = min(w, h) * 0.18 if radius is None else radius
    stroke = max(2.0, min(w, h) * 0.045) if stroke is None else stroke
    outline = outline_of(color) if outline is None else outline

    def build(svg):
        parts = []
        if shadow:
            parts.append(
                '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#000" opacity="0.30" filter="%s"/>'
                % (x + stroke * 0.3, y + stroke * 1.2, w, h, radius, soft_shadow(svg, stroke * 0.9))
            )
        fill = vgradient(svg, shade(color, 0.10), shade(color, -0.10))
        parts.append(
            '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (x, y, w, h, radius, fill, outline, stroke)
        )
        if bevel:
            inset = stroke * 1.4
            bh = max(2.0, h * 0.28)
            parts.append(
                '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#fff" opacity="0.28"/>'
                % (x + inset, y + inset, w - 2 * inset, bh, max(0.0, radius - inset))
            )
        return "".join(parts)

    return build


def circle(cx, cy, r, color, outline=None, stroke=None, shadow=True, bevel=True):
    """A round body in the same style as `panel`."""
    stroke = max(2.0, r * 0.09) if stroke is None else stroke
    outline = outline_of(color) if outline is None else outline

    def build(svg):
        parts = []
        if shadow:
            parts.append(
                '<circle cx="%g" cy="%g" r="%g" fill="#000" opacity="0.30" filter="%s"/>'
                % (cx + stroke * 0.3, cy + stroke * 1.2, r, soft_shadow(svg, stroke * 0.9))
            )
        fill = vgradient(svg, shade(color, 0.12), shade(color, -0.10))
        parts.append('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (cx, cy, r, fill, outline, stroke))
        if bevel:
            parts.append(
                '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff" opacity="0.30"/>' % (cx, cy - r * 0.45, r * 0.62, r * 0.30)
            )
        return "".join(parts)

    return build


def shape(points, color, outline=None, stroke=4.0, shadow=False):
    """A filled polygon (roofs, towers, spires) in the same style: a vertical gradient of
    `color` and an outline of its darker hue."""
    outline = outline_of(color) if outline is None else outline
    pts = " ".join("%g,%g" % p for p in points)

    def build(svg):
        parts = []
        if shadow:
            parts.append('<polygon points="%s" fill="#000" opacity="0.28" transform="translate(%g,%g)" filter="%s"/>'
                         % (pts, stroke * 0.3, stroke * 1.2, soft_shadow(svg, stroke * 0.9)))
        fill = vgradient(svg, shade(color, 0.10), shade(color, -0.10))
        parts.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
                     % (pts, fill, outline, stroke))
        return "".join(parts)

    return build


def label(x, y, text, size, color="#ffffff", outline=None, weight="bold", anchor="middle"):
    """Text in the game's font (DejaVu Sans), with an optional outline for text on colour."""
    esc = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    stroke = ""
    if outline:
        stroke = ' stroke="%s" stroke-width="%g" paint-order="stroke" stroke-linejoin="round"' % (outline, size * 0.16)
    return (
        '<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="%s" font-size="%g" '
        'text-anchor="%s" dominant-baseline="central" fill="%s"%s>%s</text>' % (x, y, weight, size, anchor, color, stroke, esc)
    )


def render(svg, path):
    """Writes the picture as PNG (needs rsvg-convert)."""
    tool = shutil.which("rsvg-convert")
    if not tool:
        raise SystemExit("rsvg-convert is missing: apt-get install librsvg2-bin")
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg.text())
        src = f.name
    try:
        subprocess.run([tool, "--format=png", "-o", path, src], check=True)
    finally:
        os.unlink(src)


def sidecar(png_path, border=None, pivot=None):
    """Writes Sprites/<name>.json beside a picture: `border` (left, bottom, right, top in
    pixels) for sliced drawing, `pivot` (x, y as shares of the size, 0.5 = centre)."""
    import json

    data = {}
    if border is not None:
        data["border"] = list(border)
    if pivot is not None:
        data["pivot"] = list(pivot)
    with open(os.path.splitext(png_path)[0] + ".json", "w", encoding="utf-8") as f:
        json.dump(data, f, sort_keys=True)
        f.write("\n")


def star(cx, cy, r_outer, r_inner, color, points=5, outline=None, stroke=None, rotation=-90.0, bevel=True):
    """A star body in the same style as `panel`: `points` tips on `r_outer`, the notches on
    `r_inner`, the first tip at `rotation` degrees (-90 points up)."""
    import math

    stroke = max(1.5, r_outer * 0.08) if stroke is None else stroke
    outline = outline_of(color) if outline is None else outline
    pts = []
    for i in range(points * 2):
        r = r_outer if i % 2 == 0 else r_inner
        a = math.radians(rotation + i * 180.0 / points)
        pts.append("%g,%g" % (cx + r * math.cos(a), cy + r * math.sin(a)))

    def build(svg):
        fill = vgradient(svg, shade(color, 0.14), shade(color, -0.10))
        parts = ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
                 % (" ".join(pts), fill, outline, stroke)]
        if bevel:
            parts.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff" opacity="0.35"/>'
                         % (cx, cy - r_inner * 0.35, r_inner * 0.55, r_inner * 0.28))
        return "".join(parts)

    return build


def glow(cx, cy, r, color, inner=0.0):
    """A soft round light: `color` at full strength inside `inner` (a share of `r`), fading
    to nothing at `r`."""

    def build(svg):
        gid = svg.new_id("r")
        svg.defs.append(
            '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="%g" stop-color="%s" stop-opacity="1"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, inner, color, color)
        )
        return '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)"/>' % (cx, cy, r, gid)

    return build


def stroke_path(d, color, width, outline=None, cap="round"):
    """An SVG path drawn as a thick line in `color` over a slightly wider line of its darker
    hue (arrows, wheel spokes, marks on buttons)."""
    outline = outline_of(color) if outline is None else outline
    common = 'fill="none" stroke-linecap="%s" stroke-linejoin="round"' % cap
    return (
        '<path d="%s" %s stroke="%s" stroke-width="%g"/>' % (d, common, outline, width * 1.45)
        + '<path d="%s" %s stroke="%s" stroke-width="%g"/>' % (d, common, color, width)
    )


def arrow_head(tip, back_left, back_right, color, outline=None, stroke=None):
    """A filled triangle for the end of a `stroke_path` arrow."""
    stroke = 3.0 if stroke is None else stroke
    return shape([tip, back_left, back_right], color, outline=outline, stroke=stroke)


def main(draws, files, argv=None):
    """The command line of a generator script: draws every picture (`draws`, functions that
    each write theirs), or with --check fails when one of `files` (the paths written) is
    missing."""
    import sys

    argv = sys.argv[1:] if argv is None else argv
    if "--check" in argv:
        missing = [f for f in files if not os.path.exists(f)]
        if missing:
            sys.exit("missing: " + ", ".join(missing))
        return
    for draw in draws:
        draw()


def paper(x, y, w, h, radius, stroke, color=None):
    """The cream paper of popups, windows, banners and cards: a panel with a wooden rim,
    no bevel, and a faint inner rim."""
    color = color or PALETTE["cream"]
    inset = stroke * 2.2

    def build(svg):
        body = panel(x, y, w, h, color, radius=radius, outline=PALETTE["wood"], stroke=stroke, bevel=False)
        rim = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g" '
               'opacity="0.55"/>' % (x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius - inset,
                                     PALETTE["cream_dark"], stroke * 0.8))
        return (body(svg) if callable(body) else body) + rim

    return build


ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def sprite_folder(folder):
    """The path maker of a script's pictures under assets/Sprites/<folder>/: the returned
    function gives the PNG's path of a picture's name."""
    base = os.path.join(ROOT, "assets", "Sprites", folder)

    def out(name):
        return os.path.join(base, name + ".png")

    return out

