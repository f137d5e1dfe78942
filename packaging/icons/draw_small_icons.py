#!/usr/bin/python3
"""Draws parubo-16.png and parubo-32.png pixel by pixel.

Scaled down from parubo.svg, the crosses on the skipped days blur into pink
blocks at these sizes, so the two small icons are drawn for their own pixel
grid: the same calendar page, with crosses and a tick one pixel wide. The
16 px page has room for one skipped day and the business day; the 32 px page
has the two skipped days of the large icon.

Usage: packaging/icons/draw_small_icons.py   (writes next to itself)
"""
import os
import struct
import zlib

COLOURS = {
    ".": (0, 0, 0, 0),  # transparent
    "D": (0x2E, 0x6B, 0x30, 255),  # outline and binder rings
    "G": (0x3F, 0x9B, 0x43, 255),  # header band
    "W": (0xFF, 0xFF, 0xFF, 255),  # page, crosses, tick
    "R": (0xE5, 0x39, 0x35, 255),  # skipped day
    "K": (0x43, 0xA0, 0x47, 255),  # the payment business day
    "L": (0xD7, 0xE8, 0xD8, 255),  # ordinary days
}

ICON_16 = """
....D......D....
.DDDDDDDDDDDDDD.
DGGGDGGGGGGDGGGD
DGGGGGGGGGGGGGGD
DWWWWWWWWWWWWWWD
DWRRRRRWWKKKKKWD
DWRWRWRWWKKKWKWD
DWRRWRRWWKWKWKWD
DWRWRWRWWKKWKKWD
DWRRRRRWWKKKKKWD
DWWWWWWWWWWWWWWD
DWWWWWWWWWWWWWWD
DWLLLLLWWLLLLLWD
DWLLLLLWWLLLLLWD
DWWWWWWWWWWWWWWD
.DDDDDDDDDDDDDD.
"""


def draw_32():
    """The 32 px icon, from rectangles and single pixels."""
    grid = [["."] * 32 for _ in range(32)]

    def fill(left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                grid[y][x] = colour

    # The page: outline from (2,4) to (30,30), corners rounded by two pixels.
    fill(2, 4, 30, 30, "D")
    fill(3, 5, 29, 29, "W")
    fill(3, 5, 29, 11, "G")
    for x, y in ((2, 4), (3, 4), (2, 5)):
        for mx, my in ((x, y), (32 - x, y), (x, 34 - y), (32 - x, 34 - y)):
            grid[my][mx] = "."
    for mx, my in ((3, 5), (29, 5), (3, 29), (29, 29)):
        grid[my][mx] = "D"

    # Binder rings over the header.
    fill(9, 1, 10, 7, "D")
    fill(22, 1, 23, 7, "D")

    def cell(left, top, height, colour):
        fill(left, top, left + 6, top + height - 1, colour)
        for x, y in ((left, top), (left + 6, top), (left, top + height - 1), (left + 6, top + height - 1)):
            grid[y][x] = "W"

    # Two skipped days with a cross, then the business day with a tick.
    for left in (4, 13):
        cell(left, 14, 7, "R")
        for i in range(5):
            grid[15 + i][left + 1 + i] = "W"
            grid[15 + i][left + 5 - i] = "W"
    cell(22, 14, 7, "K")
    for x, y in ((1, 4), (2, 5), (3, 4), (4, 3), (5, 2)):
        grid[14 + y][22 + x] = "W"
        grid[14 + y - 1][22 + x] = "W"  # two pixels thick, as the large tick
    # Ordinary days below.
    for left in (4, 13, 22):
        cell(left, 23, 5, "L")
    return ["".join(row) for row in grid]


def png(rows):
    """A PNG of 8-bit RGBA pixels, no filtering."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(bytes(COLOURS[c]) for c in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for size, rows in ((16, ICON_16.split()), (32, draw_32())):
        assert len(rows) == size and all(len(row) == size for row in rows), size
        with open(os.path.join(here, f"parubo-{size}.png"), "wb") as out:
            out.write(png(rows))


if __name__ == "__main__":
    main()
