#!/usr/bin/env python3
"""Draws the inline pictures of the labels (currency, booster and camera icons) into one
sheet of 4 x 2 cells, and the stripe texture used by texture fills. Run from the
repository root; writes assets/TextResources/Images/*.png. Needs only the standard library.

Cells are numbered along a row from the left, and rows from the bottom of the sheet:
0 coin, 1 crystal, 2 destroy, 3 undo (bottom row), 4 shuffle, 5 change, 6 cam."""

import math
import os
import struct
import zlib

CELL = 64
COLS, ROWS = 4, 2
SS = 4  # supersampling per axis


def write_png(path, width, height, rgba_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def tri(px, py, a, b, c):
    def s(p1, p2, p3):
        return (p1[0] - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1[1] - p3[1])
    p = (px, py)
    d1, d2, d3 = s(p, a, b), s(p, b, c), s(p, c, a)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def coin(x, y):
    if not disc(x, y, 0.5, 0.5, 0.45):
        return None
    if not disc(x, y, 0.5, 0.5, 0.36):
        return (196, 128, 20)
    if disc(x, y, 0.42, 0.58, 0.12):
        return (255, 240, 160)
    return (250, 196, 40)


def crystal(x, y):
    if abs(x - 0.5) / 0.36 + abs(y - 0.5) / 0.46 > 1:
        return None
    if x < 0.5 and y > 0.5:
        return (150, 235, 255)
    if x >= 0.5 and y < 0.5:
        return (20, 110, 200)
    return (60, 170, 240)


def destroy(x, y):
    if disc(x, y, 0.72, 0.84, 0.09):
        return (255, 150, 30)
    if seg_dist(x, y, 0.56, 0.62, 0.70, 0.80) < 0.035:
        return (150, 110, 70)
    if disc(x, y, 0.45, 0.42, 0.32):
        if disc(x, y, 0.36, 0.52, 0.08):
            return (140, 140, 150)
        return (45, 45, 55)
    return None


def undo(x, y):
    r = math.hypot(x - 0.5, y - 0.45)
    a = math.degrees(math.atan2(y - 0.45, x - 0.5)) % 360
    if 0.22 <= r <= 0.34 and not (100 < a < 170):
        return (255, 170, 30)
    if tri(x, y, (0.05, 0.62), (0.35, 0.62), (0.20, 0.88)):
        return (255, 170, 30)
    return None


def shuffle(x, y):
    c = (60, 200, 90)
    if seg_dist(x, y, 0.12, 0.22, 0.70, 0.78) < 0.06 or seg_dist(x, y, 0.12, 0.78, 0.70, 0.22) < 0.06:
        return c
    if tri(x, y, (0.62, 0.92), (0.90, 0.92), (0.90, 0.64)):
        return c
    if tri(x, y, (0.62, 0.08), (0.90, 0.08), (0.90, 0.36)):
        return c
    return None


def change(x, y):
    if not disc(x, y, 0.5, 0.5, 0.44):
        return None
    w = (255, 255, 255)
    if abs(y - 0.62) < 0.05 and 0.25 < x < 0.68 or tri(x, y, (0.66, 0.75), (0.66, 0.49), (0.80, 0.62)):
        return w
    if abs(y - 0.38) < 0.05 and 0.32 < x < 0.75 or tri(x, y, (0.34, 0.51), (0.34, 0.25), (0.20, 0.38)):
        return w
    return (150, 80, 210)


def cam(x, y):
    body = (70, 80, 100)
    if 0.08 <= x <= 0.66 and 0.28 <= y <= 0.72:
        if disc(x, y, 0.37, 0.5, 0.13):
            return (150, 210, 255)
        return body
    if tri(x, y, (0.66, 0.5), (0.92, 0.74), (0.92, 0.26)):
        return body
    return None


ICONS = [coin, crystal, destroy, undo, shuffle, change, cam]


def sheet():
    w, h = CELL * COLS, CELL * ROWS
    rows = [[0] * (w * 4) for _ in range(h)]
    for index, icon in enumerate(ICONS):
        col, row_from_bottom = index % COLS, index // COLS
        top = (ROWS - 1 - row_from_bottom) * CELL
        for py in range(CELL):
            for px in range(CELL):
                acc = [0, 0, 0, 0]
                for sy in range(SS):
                    for sx in range(SS):
                        x = (px + (sx + 0.5) / SS) / CELL
                        y = 1 - (py + (sy + 0.5) / SS) / CELL
                        c = icon(x, y)
                        if c:
                            acc[0] += c[0]
                            acc[1] += c[1]
                            acc[2] += c[2]
                            acc[3] += 1
                n = acc[3]
                o = (left := col * CELL + px) * 4
                line = rows[top + py]
                if n:
                    line[o:o + 4] = [acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // (SS * SS)]
    return w, h, rows


def stripes():
    size = 32
    rows = []
    for y in range(size):
        line = []
        for x in range(size):
            band = ((x + y) // 8) % 2
            line += [255, 215, 60, 255] if band else [255, 120, 40, 255]
        rows.append(line)
    return size, size, rows


def main():
    out = os.path.join("assets", "TextResources", "Images")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "icons.png"), *sheet())
    write_png(os.path.join(out, "stripes.png"), *stripes())


if __name__ == "__main__":
    main()
