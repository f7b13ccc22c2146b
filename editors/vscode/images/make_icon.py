#!/usr/bin/env python3
"""Draws the extension's icon, images/icon.png: a robot's 16 x 16 picture (the same
grid a robot file's IMAGE holds) scaled to 128 x 128 on a dark tile. Needs only the
standard library: the PNG is written by hand (one IDAT of zlib-compressed RGBA rows)."""
import os, struct, zlib

ROBOT = [
    "................",
    ".......##.......",
    ".......##.......",
    "...##########...",
    "...#........#...",
    "...#.##..##.#...",
    "...#.##..##.#...",
    "...#........#...",
    "...#..####..#...",
    "...##########...",
    ".##..........##.",
    ".#.##########.#.",
    ".#.#........#.#.",
    "...#.##..##.#...",
    "...###....###...",
    "................",
]
SIZE, CELL = 128, 8
BACK, INK, EYE = (24, 28, 40, 255), (255, 64, 0, 255), (255, 220, 80, 255)


def pixel(x, y):
    row, col = y // CELL, x // CELL
    if ROBOT[row][col] != "#":
        return BACK
    return EYE if row in (5, 6) else INK


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon.png"), "wb") as out:
    out.write(png)
