#!/usr/bin/env python3
"""Starts the game in a virtual window, takes a screenshot and checks that it is a PNG of a
portrait frame whose middle shows the first scene's background (not black)."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

exe, shot = sys.argv[1], sys.argv[2]
os.makedirs(os.path.dirname(shot), exist_ok=True)
if os.path.exists(shot):
    os.remove(shot)
data_dir = tempfile.mkdtemp(prefix="brickmoor-shot-")
cmd = [exe, "--frames", "60", "--screenshot", shot, "--data-dir", data_dir]
if not os.environ.get("DISPLAY"):
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + cmd
result = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
if result.returncode != 0:
    print(result.stdout, result.stderr)
    sys.exit("the game exited with %d" % result.returncode)

with open(shot, "rb") as f:
    png = f.read()
if png[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG")
pos, width, height, idat = 8, 0, 0, b""
while pos < len(png):
    length, kind = struct.unpack(">I4s", png[pos:pos + 8])
    body = png[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
        if depth != 8 or ctype not in (2, 6):
            sys.exit("unexpected PNG pixel format")
        channels = 3 if ctype == 2 else 4
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
if height <= width:
    sys.exit("expected a portrait frame, got %dx%d" % (width, height))
raw = zlib.decompress(idat)
stride = width * channels
# Undo the PNG row filters for the middle row only needs the rows before it; decode all.
rows, prev = [], bytearray(stride)
for y in range(height):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b = prev[i]
        c = prev[i - channels] if i >= channels else 0
        if f == 1:
            line[i] = (line[i] + a) & 255
        elif f == 2:
            line[i] = (line[i] + b) & 255
        elif f == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
mid = rows[height // 2][(width // 2) * channels:(width // 2) * channels + 3]
if sum(mid) < 60:
    sys.exit("the middle of the frame is black: %s" % list(mid))
print("screenshot %dx%d, middle pixel %s" % (width, height, list(mid)))
