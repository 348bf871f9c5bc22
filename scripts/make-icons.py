#!/usr/bin/env python3
"""Draws the link-state icons of runtime/icons: a serial plug (direct line) or a modem, coloured by
the state, with an arrow for a transfer and a cross when the line is down. 32 x 32 pixels, 32-bit
colour with alpha, in the plain Windows icon format."""
import os
import struct
import sys

SIZE = 32
COLOURS = {
    "connected": (40, 150, 60),
    "disconnected": (120, 120, 120),
    "download": (30, 90, 200),
    "upload": (210, 120, 20),
}


def blank():
    return [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def fill(img, x0, y0, x1, y1, rgb):
    for y in range(max(0, y0), min(SIZE, y1)):
        for x in range(max(0, x0), min(SIZE, x1)):
            img[y][x] = rgb + (255,)


def plug(img, rgb):
    # A D-shaped serial plug: wider at the top, two rows of pins, a cable below.
    for row in range(12):
        inset = row // 4
        fill(img, 4 + inset, 4 + row, 28 - inset, 5 + row, rgb)
    for x in range(8, 25, 4):
        fill(img, x, 7, x + 2, 9, (255, 255, 255))
    for x in range(10, 23, 4):
        fill(img, x, 11, x + 2, 13, (255, 255, 255))
    fill(img, 14, 16, 18, 24, rgb)


def modem(img, rgb):
    # A flat box with its lamps and a cable below.
    fill(img, 3, 8, 29, 18, rgb)
    fill(img, 5, 6, 27, 8, rgb)
    for x in range(7, 24, 5):
        fill(img, x, 12, x + 3, 14, (255, 255, 255))
    fill(img, 14, 18, 18, 24, rgb)


def arrow(img, rgb, down):
    # A wide arrow at the bottom right, pointing down (to the program) or up (to the exchange).
    if down:
        fill(img, 22, 20, 26, 26, rgb)
        for i in range(6):
            fill(img, 18 + i, 26 + i, 30 - i, 27 + i, rgb)
    else:
        for i in range(6):
            fill(img, 23 - i, 20 + i, 25 + i, 21 + i, rgb)
        fill(img, 22, 26, 26, 32, rgb)


def cross(img):
    red = (200, 30, 30)
    for i in range(10):
        fill(img, 20 + i, 22 + i, 22 + i, 23 + i, red)
        fill(img, 29 - i, 22 + i, 31 - i, 23 + i, red)


def ico(img):
    xor = b""
    for y in reversed(range(SIZE)):
        for x in range(SIZE):
            r, g, b, a = img[y][x]
            xor += bytes((b, g, r, a))
    mask_row = (SIZE + 31) // 32 * 4
    mask = b""
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            if img[y][x][3] == 0:
                bits |= 1 << (SIZE - 1 - x)
        mask += bits.to_bytes(SIZE // 8, "big") + b"\0" * (mask_row - SIZE // 8)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22) + image


def main(folder):
    names = {
        ("rs232", "download"): "ConnectRs232Download.ico",
        ("rs232", "upload"): "ConnectRs232upload.ico",
        ("rs232", "connected"): "ConnectRs232.ico",
        ("rs232", "disconnected"): "DisConnectRS232.ico",
        ("modem", "download"): "ConnectModemDownload.ico",
        ("modem", "upload"): "ConnectModemupload.ico",
        ("modem", "connected"): "ConnectModem.ico",
        ("modem", "disconnected"): "DisConnectModem.ico",
    }
    for (kind, state), name in names.items():
        img = blank()
        rgb = COLOURS[state]
        (plug if kind == "rs232" else modem)(img, rgb)
        if state in ("download", "upload"):
            arrow(img, (0, 0, 0), state == "download")
        if state == "disconnected":
            cross(img)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(ico(img))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "runtime", "icons"))
