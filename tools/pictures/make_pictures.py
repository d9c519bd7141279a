#!/usr/bin/env python3
"""Writes the interface pictures that templates name as sprites.

Each picture is a small RGBA PNG drawn from simple shapes (discs, rounded
rectangles, strokes), so the files stay a few hundred bytes; the icon
toast's kinds (assets/bundles/icontoastview/) and the dialog's buttons
(assets/bundles/dialogview/, drawn to be sliced: their corners lie within a
6-pixel border), the avatar sex choice's buttons and the avatar loading
screen's bar (sliced the same way). The output is the same on every run; run this again after
changing the table and commit the PNG files.

    tools/pictures/make_pictures.py [bundles folder]
"""
import math
import pathlib
import struct
import sys
import zlib

SIZE = 16
WHITE = (255, 255, 255, 255)


def disc(colour):
    """A filled circle over the whole picture, edges softened."""
    centre = (SIZE - 1) / 2

    def paint(x, y):
        distance = math.hypot(x - centre, y - centre)
        cover = max(0.0, min(1.0, SIZE / 2 - distance))
        return colour[:3] + (round(colour[3] * cover),)

    return paint


def rounded_rect(colour, radius=5):
    """A rectangle over the whole picture with rounded corners."""

    def paint(x, y):
        dx = max(radius - x, 0, x - (SIZE - 1 - radius))
        dy = max(radius - y, 0, y - (SIZE - 1 - radius))
        cover = max(0.0, min(1.0, radius + 0.5 - math.hypot(dx, dy)))
        return colour[:3] + (round(colour[3] * cover),)

    return paint


def near_segment(x, y, a, b, width):
    """Whether (x, y) lies within width / 2 of the segment a-b."""
    (ax, ay), (bx, by) = a, b
    length = (bx - ax) ** 2 + (by - ay) ** 2
    t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length))
    return math.hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))) <= width / 2


def marked(base, segments, width=2.0, colour=WHITE):
    """The base with white strokes along the segments."""

    def paint(x, y):
        if any(near_segment(x, y, a, b, width) for a, b in segments):
            return colour
        return base(x, y)

    return paint


# bundle folder, picture name: how each pixel is painted (x right, y down).
PICTURES = {
    ("icontoastview", "ToastError"): marked(disc((214, 64, 56, 255)), [((5, 5), (10, 10)), ((10, 5), (5, 10))]),
    ("icontoastview", "ToastWarning"): marked(disc((232, 160, 32, 255)), [((7.5, 3.5), (7.5, 8.5)), ((7.5, 11), (7.5, 11.5))]),
    ("icontoastview", "ToastFinish"): marked(disc((56, 168, 88, 255)), [((4, 8), (7, 11)), ((7, 11), (12, 5))]),
    ("dialogview", "BtnUse"): rounded_rect((48, 120, 232, 255)),
    ("dialogview", "BtnCancel"): rounded_rect((88, 88, 96, 255)),
    ("dialogview", "BtnHover"): rounded_rect((128, 176, 255, 255)),
    ("avatarsexchooseview", "SexNormal"): rounded_rect((72, 76, 88, 255)),
    ("avatarsexchooseview", "SexHover"): rounded_rect((104, 132, 188, 255)),
    ("avatarsexchooseview", "SexSelect"): rounded_rect((48, 120, 232, 255)),
    ("avatarsexchooseview", "BtnDefine"): rounded_rect((48, 168, 120, 255)),
    ("avatarloadingview", "LoadingBack"): rounded_rect((60, 60, 68, 255)),
    ("avatarloadingview", "LoadingFill"): rounded_rect((48, 120, 232, 255)),
    ("avatarloadingview", "LoadingDot"): disc((128, 176, 255, 255)),
    # The figure's eyebrow picture while a style's own has not arrived.
    ("avatarloadingview", "Eyebrow_01_Def"): marked(
        lambda x, y: (0, 0, 0, 0), [((2, 10), (8, 6)), ((8, 6), (14, 8))], width=2.5, colour=(64, 44, 32, 255)
    ),
}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(paint):
    rows = b"".join(b"\0" + bytes(v for x in range(SIZE) for v in paint(x, y)) for y in range(SIZE))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2] / "assets" / "bundles")
    for (bundle, name), paint in PICTURES.items():
        path = root / bundle / (name + ".png")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png(paint))
        print(path)


if __name__ == "__main__":
    main()
