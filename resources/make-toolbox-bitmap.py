#!/usr/bin/env python3
"""Writes ToolboxBitmap.bmp: the control's 16 x 15 toolbox image, 4 bits per pixel.

A page with a folded corner and text lines. Run it again only to change the picture; the output
is committed.
"""
import struct
import sys

# '.' background (grey), '#' outline (black), ' ' page (white), '-' text line (blue), 'r' red seal.
PICTURE = [
    "................",
    "..#########.....",
    "..#       ##....",
    "..# ----  # #...",
    "..#       ####..",
    "..# -------- #..",
    "..#          #..",
    "..# -------- #..",
    "..#          #..",
    "..# -------- #..",
    "..#          #..",
    "..# ----  rr #..",
    "..#       rr #..",
    "..############..",
    "................",
]
# The 16 colours of the standard VGA palette (blue, green, red, reserved).
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
    (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
    (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
INDEX = {".": 7, "#": 0, " ": 15, "-": 4, "r": 9}  # indices into PALETTE (palette is BGR)


def main(path):
    width, height = 16, len(PICTURE)
    row_bytes = (width * 4 + 31) // 32 * 4
    pixels = bytearray()
    for line in reversed(PICTURE):  # bottom-up rows
        row = bytearray()
        for x in range(0, width, 2):
            row.append(INDEX[line[x]] << 4 | INDEX[line[x + 1]])
        pixels += row.ljust(row_bytes, b"\0")
    palette = b"".join(struct.pack("<BBBB", r, g, b, 0) for (r, g, b) in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + palette + pixels)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "ToolboxBitmap.bmp")
