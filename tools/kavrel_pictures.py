#!/usr/bin/env python3
"""Draws Kavrel's pictures: the coil pictures of Kavrel.dll ("COIL0".."COIL7",
"COIL81".."COIL83", "CONTUR", 116 x 116), the menu bitmaps 701..708 (13 x 13,
the check-mark size of a menu at 96 dpi) and the program icon 500 (32 x 32,
16 colours). The build runs this script; the pictures are drawn from the code
below, so changing a picture means changing its drawing here.

Each coil picture marks the dimensions that the dimension dialog asks for
with the letters its row labels use (D, d, l, t, b, h, H, d1, d0, n, N, µ).

Only the standard library is used: a small pixel canvas, a 5 x 7 letter font,
and writers for 24-bit BMP and 4-bit ICO files.

Usage: kavrel_pictures.py OUTPUT_DIR [--dpi DPI]... [--sheet SHEET.png]
  --dpi also draws the coil pictures and menu bitmaps for a screen of DPI
  dots per inch (above 96), larger by DPI / 96, as NAME_DPI.bmp beside the
  96-dpi NAME.bmp; the program takes the set nearest to its screen.
  --sheet also writes all pictures enlarged three times side by side into a
  PNG, to look at them.
"""
import math
import os
import struct
import sys
import zlib

# Colours (R, G, B).
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
DIM = (0, 0, 190)          # dimension lines and letters
COPPER = (196, 98, 28)     # wire
COPPER_DARK = (120, 55, 10)
COPPER_LIGHT = (240, 170, 100)
FORMER = (236, 214, 160)   # coil former (cardboard / plastic)
FORMER_EDGE = (150, 120, 60)
FERRITE = (95, 95, 110)
FERRITE_LIGHT = (150, 150, 165)
SUBSTRATE = (190, 225, 200)
SUBSTRATE_EDGE = (70, 130, 90)
MENU_FACE = (240, 240, 240)


class Canvas:
    """A pixel canvas. The drawing calls take coordinates in the pixels of the
    96-dpi picture; a canvas made with a larger `scale` (dpi / 96) maps them
    onto its larger pixel grid and draws every line, edge and disc anew at
    that resolution (lines `round(scale)` pixels wide), so a picture for a
    larger screen is sharp rather than enlarged. Single pixels and the
    letters' dots cover the area of their 96-dpi pixel. At scale 1 every call
    draws exactly what it drew before there were scales."""

    def __init__(self, width, height, background=WHITE, scale=1):
        self.s = scale
        self.w = width if scale == 1 else int(round(width * scale))
        self.h = height if scale == 1 else int(round(height * scale))
        self.brush = 1 if scale == 1 else max(1, int(round(scale)))
        self.px = [[background] * self.w for _ in range(self.h)]

    def _px(self, x, y, c):
        """One pixel of the canvas's own grid."""
        x = int(round(x))
        y = int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def _pt(self, v):
        """A 96-dpi coordinate (a pixel centre) on the canvas's grid."""
        return v if self.s == 1 else (v + 0.5) * self.s - 0.5

    def _stamp(self, x, y, c):
        """A point of a line: a square of the brush's width."""
        if self.brush == 1:
            self._px(x, y, c)
            return
        x = int(round(x)) - (self.brush - 1) // 2
        y = int(round(y)) - (self.brush - 1) // 2
        for j in range(self.brush):
            for i in range(self.brush):
                self._px(x + i, y + j, c)

    def set(self, x, y, c):
        if self.s == 1:
            self._px(x, y, c)
            return
        x = int(round(x))
        y = int(round(y))
        for yy in range(int(math.floor(y * self.s)), int(math.ceil((y + 1) * self.s))):
            for xx in range(int(math.floor(x * self.s)), int(math.ceil((x + 1) * self.s))):
                self._px(xx, yy, c)

    def get(self, x, y):
        return self.px[y][x]

    def line(self, x0, y0, x1, y1, c, dash=0):
        if self.s != 1:
            x0, y0, x1, y1 = self._pt(x0), self._pt(y0), self._pt(x1), self._pt(y1)
            dash = int(round(dash * self.s))
        self._line(x0, y0, x1, y1, c, dash)

    def _line(self, x0, y0, x1, y1, c, dash=0):
        """A line between two points of the canvas's own grid."""
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx = abs(x1 - x0)
        dy = -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        n = 0
        while True:
            if not dash or (n // dash) % 2 == 0:
                self._stamp(x0, y0, c)
            n += 1
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y0, c)
        self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c)
        self.line(x1, y0, x1, y1, c)

    def fill_rect(self, x0, y0, x1, y1, c):
        if self.s != 1:
            # The area of the 96-dpi pixels x0..x1, y0..y1.
            for y in range(int(math.floor(int(y0) * self.s)), int(math.ceil((int(y1) + 1) * self.s))):
                for x in range(int(math.floor(int(x0) * self.s)), int(math.ceil((int(x1) + 1) * self.s))):
                    self._px(x, y, c)
            return
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.set(x, y, c)

    def fill_polygon(self, points, c):
        if self.s != 1:
            points = [(self._pt(x), self._pt(y)) for (x, y) in points]
        ys = [p[1] for p in points]
        for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            yc = y + 0.5
            xs = []
            n = len(points)
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(math.ceil(xs[i] - 0.5)), int(math.floor(xs[i + 1] - 0.5)) + 1):
                    self._px(x, y, c)

    def polygon(self, points, c):
        n = len(points)
        for i in range(n):
            self.line(points[i][0], points[i][1], points[(i + 1) % n][0], points[(i + 1) % n][1], c)

    def fill_ellipse(self, cx, cy, rx, ry, c):
        if self.s != 1:
            cx, cy, rx, ry = self._pt(cx), self._pt(cy), rx * self.s, ry * self.s
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self._px(x, y, c)

    def fill_ring(self, cx, cy, r_out, r_in, c):
        if self.s != 1:
            cx, cy, r_out, r_in = self._pt(cx), self._pt(cy), r_out * self.s, r_in * self.s
        for y in range(int(cy - r_out) - 1, int(cy + r_out) + 2):
            for x in range(int(cx - r_out) - 1, int(cx + r_out) + 2):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if r_in * r_in <= d2 <= r_out * r_out:
                    self._px(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c, a0=0.0, a1=360.0):
        """Outline of an ellipse from angle a0 to a1 (degrees, 0 = right, counter-clockwise
        on screen, y grows downwards)."""
        if self.s != 1:
            cx, cy, rx, ry = self._pt(cx), self._pt(cy), rx * self.s, ry * self.s
        steps = int(max(rx, ry) * 8) + 16
        last = None
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            p = (int(round(cx + rx * math.cos(a))), int(round(cy - ry * math.sin(a))))
            if last is not None and p != last:
                self._line(last[0], last[1], p[0], p[1], c)
            elif last is None:
                self._stamp(p[0], p[1], c)
            last = p

    def circle(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, c)

    def text(self, x, y, s, c):
        """Writes s with the 5 x 7 font; a digit after a letter is drawn as a
        small subscript. Returns the x after the text."""
        prev_letter = False
        for ch in s:
            if ch.isdigit() and prev_letter:
                glyph = SUB_DIGITS[ch]
                self._glyph(x, y + 4, glyph, c)
                x += len(glyph[0]) + 1
                continue
            glyph = FONT[ch]
            self._glyph(x, y, glyph, c)
            x += len(glyph[0]) + 1
            prev_letter = ch.isalpha()
        return x

    def text_width(self, s):
        w = 0
        prev_letter = False
        for ch in s:
            if ch.isdigit() and prev_letter:
                w += len(SUB_DIGITS[ch][0]) + 1
                continue
            w += len(FONT[ch][0]) + 1
            prev_letter = ch.isalpha()
        return w - 1

    def _glyph(self, x, y, rows, c):
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == '#':
                    self.set(x + i, y + j, c)

    # Dimension marks -------------------------------------------------

    def arrow_head(self, x, y, dx, dy, c, size=3):
        """Filled arrow head with its tip at (x, y), pointing along (dx, dy)."""
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = x - ux * size, y - uy * size
        px, py = -uy * size * 0.6, ux * size * 0.6
        self.fill_polygon([(x + ux * 0.5, y + uy * 0.5), (bx + px, by + py), (bx - px, by - py)], c)
        self.line(x, y, bx, by, c)

    def dim_h(self, x0, x1, y, label, c=DIM, where='above', inside=True):
        """Horizontal dimension from x0 to x1 at height y with its letter."""
        if inside:
            self.line(x0, y, x1, y, c)
            self.arrow_head(x0, y, -1, 0, c)
            self.arrow_head(x1, y, 1, 0, c)
        else:  # arrows outside, pointing at the two edges
            self.line(x0 - 7, y, x0, y, c)
            self.line(x1, y, x1 + 7, y, c)
            self.arrow_head(x0, y, 1, 0, c)
            self.arrow_head(x1, y, -1, 0, c)
            self.line(x0, y, x1, y, c)
        w = self.text_width(label)
        tx = int(round((x0 + x1) / 2 - w / 2))
        if where == 'above':
            self.text(tx, y - 9, label, c)
        elif where == 'below':
            self.text(tx, y + 3, label, c)
        elif where == 'right':
            self.text(int(max(x0, x1)) + (10 if not inside else 3), y - 3, label, c)
        elif where == 'left':
            self.text(int(min(x0, x1)) - w - (10 if not inside else 3), y - 3, label, c)

    def dim_v(self, x, y0, y1, label, c=DIM, where='right', inside=True):
        """Vertical dimension from y0 to y1 at x with its letter."""
        if inside:
            self.line(x, y0, x, y1, c)
            self.arrow_head(x, y0, 0, -1, c)
            self.arrow_head(x, y1, 0, 1, c)
        else:
            self.line(x, y0 - 7, x, y1 + 7, c)
            self.arrow_head(x, y0, 0, 1, c)
            self.arrow_head(x, y1, 0, -1, c)
        w = self.text_width(label)
        ty = int(round((y0 + y1) / 2 - 3))
        if where == 'right':
            self.text(x + 3, ty, label, c)
        else:
            self.text(x - w - 2, ty, label, c)

    def extension_v(self, x, y0, y1, c=DIM):
        self.line(x, y0, x, y1, c, dash=2)

    def extension_h(self, y, x0, x1, c=DIM):
        self.line(x0, y, x1, y, c, dash=2)

    # Output ------------------------------------------------------------

    def save_bmp(self, path):
        row_size = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            row = bytearray()
            for x in range(self.w):
                r, g, b = self.px[y][x]
                row += bytes((b, g, r))
            row += b'\0' * (row_size - len(row))
            data += row
        header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 14 + 40)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(path, 'wb') as f:
            f.write(header + info + data)


# 5 x 7 letters (narrower where the letter is narrow).
FONT = {
    'D': ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    'd': ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    'l': ["#.", "#.", "#.", "#.", "#.", "#.", ".#"],
    't': [".#..", ".#..", "####", ".#..", ".#..", ".#..", "..##"],
    'h': ["#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#"],
    'H': ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'b': ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
    'n': [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
    'N': ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    'L': ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    'C': [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    'f': ["..##", ".#..", "####", ".#..", ".#..", ".#..", ".#.."],
    'µ': ["#...#", "#...#", "#...#", "#...#", "#..##", "###.#", "#...."],
    '1': [".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"],
    '2': [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    '0': [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    '=': [".....", ".....", "#####", ".....", "#####", ".....", "....."],
    ' ': ["..."] * 7,
}

# Subscript digits, 3 x 5.
SUB_DIGITS = {
    '0': ["###", "#.#", "#.#", "#.#", "###"],
    '1': [".#", "##", ".#", ".#", ".#"],
    '2': ["##.", "..#", ".#.", "#..", "###"],
}


# ---------------------------------------------------------------------------
# Coil pictures, 116 x 116.

SIZE = 116

# The scale the coil pictures and menu bitmaps are drawn at (dpi / 96); main()
# draws the 96-dpi set first and then one set per further dpi asked for.
SCALE = 1


def wire_dot(cv, x, y, r=3):
    """Cross-section of a wire: a copper disc with a dark rim and a highlight."""
    cv.fill_ellipse(x, y, r + 0.4, r + 0.4, COPPER_DARK)
    cv.fill_ellipse(x, y, r - 0.6, r - 0.6, COPPER)
    cv.set(x - 1, y - 1, COPPER_LIGHT)


def former_section(cv, x0, y0, x1, y1):
    cv.fill_rect(x0, y0, x1, y1, FORMER)
    cv.rect(x0, y0, x1, y1, FORMER_EDGE)
    # Axis of the former (dash-dot).
    ym = (y0 + y1) // 2
    for x in range(x0 - 6, x1 + 7):
        if (x - x0) % 8 < 5 or (x - x0) % 8 == 6:
            cv.set(x, ym, (120, 120, 120))


def single_layer(cv, pitch, dots, label_pitch):
    """Section through a single-layer coil: former, one row of wires above and
    below it. Marks D, d, l and (with a pitch) t."""
    r = 3
    x0, x1 = 22, 94            # former
    y0, y1 = 44, 74            # former top and bottom (D = y1 - y0)
    first = 30
    xs = [first + i * pitch for i in range(dots)]
    former_section(cv, x0, y0, x1, y1)
    for x in xs:
        wire_dot(cv, x, y0 - r - 1, r)
        wire_dot(cv, x, y1 + r + 1, r)
    # D: the former's diameter, on the left.
    cv.extension_h(y0, 6, x0 - 1)
    cv.extension_h(y1, 6, x0 - 1)
    cv.dim_v(9, y0, y1, 'D', where='right')
    # l: from the first wire's outer edge to the last one's, below.
    lx0, lx1 = xs[0] - r, xs[-1] + r
    cv.extension_v(lx0, y1 + 2 * r + 3, 101)
    cv.extension_v(lx1, y1 + 2 * r + 3, 101)
    cv.dim_h(lx0, lx1, 99, 'l', where='below')
    # d: the wire diameter of the last top wire, arrows from outside.
    wx = xs[-1]
    wy = y0 - r - 1
    cv.extension_v(wx - r, wy - 4, 18)
    cv.extension_v(wx + r, wy - 4, 18)
    cv.dim_h(wx - r, wx + r, 16, 'd', where='above', inside=False)
    if label_pitch:
        # t: centre to centre of the first two top wires.
        ax, bx = xs[0], xs[1]
        cv.extension_v(ax, wy - 4, 26)
        cv.extension_v(bx, wy - 4, 26)
        cv.dim_h(ax, bx, 24, 't', where='above')


def coil0():
    """Single round turn: turn diameter D (between wire centres), wire d."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    cx, cy, rm, r = 58, 56, 34, 4
    cv.fill_ring(cx, cy, rm + r + 0.5, rm - r - 0.5, COPPER_DARK)
    cv.fill_ring(cx, cy, rm + r - 0.7, rm - r + 0.7, COPPER)
    cv.ellipse(cx, cy, rm + 1.5, rm + 1.5, COPPER_LIGHT, 100, 170)
    # The two leads at the bottom: a small gap in the ring, leads going down.
    cv.fill_rect(cx - 3, cy + rm - r - 1, cx + 3, cy + rm + r + 1, WHITE)
    for lx in (cx - 6, cx + 6):
        cv.fill_rect(lx - r + 1, cy + rm - 2, lx + r - 1, 112, COPPER)
        cv.line(lx - r, cy + rm, lx - r, 112, COPPER_DARK)
        cv.line(lx + r, cy + rm, lx + r, 112, COPPER_DARK)
    # D: through the centre, from wire centre to wire centre.
    cv.dim_h(cx - rm, cx + rm, cy, 'D', where='above')
    # d: across the ring's thickness at the right, arrows from outside.
    cv.dim_h(cx + rm - r, cx + rm + r, cy - 24, 'd', where='above', inside=False)
    cv.extension_v(cx + rm - r, cy - 26, cy - 10)
    cv.extension_v(cx + rm + r, cy - 26, cy - 10)
    return cv


def coil1():
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    single_layer(cv, 7, 10, False)
    return cv


def coil2():
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    single_layer(cv, 12, 6, True)
    return cv


def coil3():
    """Non-round single-layer coil with a pitch: end view of the polygon former
    (n sides, D across the corners) and a section with d, t and l."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    # End view: a regular hexagon with the wire around it, at the left.
    cx, cy, R = 28, 56, 21
    pts = [(cx + R * math.cos(math.radians(60 * i)), cy - R * math.sin(math.radians(60 * i))) for i in range(6)]
    cv.fill_polygon(pts, FORMER)
    cv.polygon(pts, FORMER_EDGE)
    outer = [(cx + (R + 3) * math.cos(math.radians(60 * i)), cy - (R + 3) * math.sin(math.radians(60 * i)))
             for i in range(6)]
    cv.polygon(outer, COPPER)
    outer2 = [(cx + (R + 2) * math.cos(math.radians(60 * i)), cy - (R + 2) * math.sin(math.radians(60 * i)))
              for i in range(6)]
    cv.polygon(outer2, COPPER_DARK)
    cv.dim_h(cx - R, cx + R, cy, 'D', where='above')
    cv.text(cx - 2, cy + 6, 'n', DIM)
    # Section of the winding at the right.
    x0, x1, y0, y1 = 60, 110, 46, 66
    former_section(cv, x0, y0, x1, y1)
    r = 3
    xs = [65 + i * 10 for i in range(5)]
    for x in xs:
        wire_dot(cv, x, y0 - r - 1, r)
        wire_dot(cv, x, y1 + r + 1, r)
    cv.extension_v(xs[0], y0 - 8, 26)
    cv.extension_v(xs[1], y0 - 8, 26)
    cv.dim_h(xs[0], xs[1], 28, 't', where='above')
    # d at the last upper wire, from above.
    wy = y0 - r - 1
    cv.extension_v(xs[-1] - r, wy - 4, 18)
    cv.extension_v(xs[-1] + r, wy - 4, 18)
    cv.dim_h(xs[-1] - r, xs[-1] + r, 16, 'd', where='above', inside=False)
    # l below, over the whole winding.
    lx0, lx1 = xs[0] - r, xs[-1] + r
    cv.extension_v(lx0, y1 + 2 * r + 3, 96)
    cv.extension_v(lx1, y1 + 2 * r + 3, 96)
    cv.dim_h(lx0, lx1, 94, 'l', where='below')
    return cv


def coil4():
    """Multilayer coil: former diameter D, winding length l, thickness b."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    x0, x1, y0, y1 = 20, 100, 46, 70
    b = 14
    wx0, wx1 = 30, 86
    former_section(cv, x0, y0, x1, y1)
    # Flanges of the bobbin.
    for fx in (wx0 - 4, wx1 + 1):
        cv.fill_rect(fx, y0 - b - 4, fx + 3, y0, FORMER)
        cv.rect(fx, y0 - b - 4, fx + 3, y0, FORMER_EDGE)
        cv.fill_rect(fx, y1, fx + 3, y1 + b + 4, FORMER)
        cv.rect(fx, y1, fx + 3, y1 + b + 4, FORMER_EDGE)
    # Winding: rows of wire sections filling the l x b window above and below.
    for (top, bottom) in ((y0 - b, y0 - 1), (y1 + 1, y1 + b)):
        cv.fill_rect(wx0, top, wx1, bottom, COPPER)
        for yy in range(top + 2, bottom, 4):
            for xx in range(wx0 + 2, wx1, 4):
                cv.set(xx, yy, COPPER_DARK)
                cv.set(xx + 1, yy, COPPER_LIGHT)
        cv.rect(wx0, top, wx1, bottom, COPPER_DARK)
    cv.extension_h(y0, 4, x0 - 1)
    cv.extension_h(y1, 4, x0 - 1)
    cv.dim_v(8, y0, y1, 'D', where='right')
    cv.extension_v(wx0, y1 + b + 1, 102)
    cv.extension_v(wx1, y1 + b + 1, 102)
    cv.dim_h(wx0, wx1, 100, 'l', where='below')
    cv.extension_h(y0 - b, wx1 + 1, 110)
    cv.extension_h(y0 - 1, x1 + 1, 110)
    cv.dim_v(106, y0 - b, y0 - 1, 'b', where='left', inside=False)
    return cv


def ring_picture(ferrite):
    """Toroid: top view of the ring with its winding (D, d) and a section of
    the ring (h); the ferrite ring also carries µ."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    cx, cy, R, r = 44, 50, 36, 17
    body = FERRITE if ferrite else FORMER
    edge = BLACK if ferrite else FORMER_EDGE
    cv.fill_ring(cx, cy, R, r, body)
    cv.circle(cx, cy, R, edge)
    cv.circle(cx, cy, r, edge)
    # Turns: radial copper strokes across the ring, wrapped over its edges.
    n = 20
    for i in range(n):
        a = 2 * math.pi * i / n + 0.08
        ca, sa = math.cos(a), math.sin(a)
        cv.line(cx + (r - 2) * ca, cy - (r - 2) * sa, cx + (R + 2) * ca, cy - (R + 2) * sa, COPPER)
        a2 = a + 0.035
        cv.line(cx + (r - 1) * math.cos(a2), cy - (r - 1) * math.sin(a2),
                cx + (R + 1) * math.cos(a2), cy - (R + 1) * math.sin(a2), COPPER_DARK)
    if ferrite:
        cv.fill_rect(cx - 4, cy - R + 5, cx + 5, cy - R + 14, FERRITE)
        cv.text(cx - 2, cy - R + 6, 'µ', WHITE)
    # D below the ring, d across the hole.
    cv.extension_v(cx - R, cy + 4, 100)
    cv.extension_v(cx + R, cy + 4, 100)
    cv.dim_h(cx - R, cx + R, 98, 'D', where='below')
    cv.dim_h(cx - r, cx + r, cy, 'd', where='above')
    # Section of the ring at the right: a rectangle (R - r) wide and h high.
    sx0, sx1, sy0, sy1 = 88, 100, 30, 70
    cv.fill_rect(sx0, sy0, sx1, sy1, body)
    cv.rect(sx0, sy0, sx1, sy1, edge)
    cv.rect(sx0 - 2, sy0 - 2, sx1 + 2, sy1 + 2, COPPER)
    cv.extension_h(sy0 - 2, sx1 + 3, 112)
    cv.extension_h(sy1 + 2, sx1 + 3, 112)
    cv.dim_v(108, sy0 - 2, sy1 + 2, 'h', where='left' if False else 'right')
    return cv


def coil5():
    return ring_picture(False)


def coil6():
    return ring_picture(True)


def coil7():
    """Pot core, section through the axis: outer diameter D, inner diameter of
    the outer wall d, centre post d1, centre hole d0, core height H, height of
    the winding space h."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    xl, xr = 10, 84           # D
    yt, yb = 20, 76           # H
    wall = 8
    plate = 9
    post = 14                 # half of d1
    hole = 5                  # half of d0
    xm = (xl + xr) // 2
    cv.fill_rect(xl, yt, xr, yb, FERRITE)
    # Winding windows, with the winding in them.
    wy0, wy1 = yt + plate, yb - plate
    for (a, b) in ((xl + wall, xm - post), (xm + post, xr - wall)):
        cv.fill_rect(a, wy0, b, wy1, WHITE)
        cv.fill_rect(a + 2, wy0 + 2, b - 2, wy1 - 2, COPPER)
        for yy in range(wy0 + 4, wy1 - 2, 4):
            for xx in range(a + 4, b - 2, 4):
                cv.set(xx, yy, COPPER_DARK)
    # Centre hole.
    cv.fill_rect(xm - hole, yt, xm + hole, yb, WHITE)
    cv.rect(xl, yt, xr, yb, BLACK)
    # Joint between the two halves.
    cv.line(xl, (yt + yb) // 2, xl + wall, (yt + yb) // 2, FERRITE_LIGHT)
    cv.line(xr - wall, (yt + yb) // 2, xr, (yt + yb) // 2, FERRITE_LIGHT)
    cv.line(xm - post, (yt + yb) // 2, xm - hole, (yt + yb) // 2, FERRITE_LIGHT)
    cv.line(xm + hole, (yt + yb) // 2, xm + post, (yt + yb) // 2, FERRITE_LIGHT)
    # D on top.
    cv.extension_v(xl, 8, yt - 1)
    cv.extension_v(xr, 8, yt - 1)
    cv.dim_h(xl, xr, 10, 'D', where='above' if False else 'right')
    # d, d1, d0 stacked below.
    cv.extension_v(xl + wall, yb + 1, 88)
    cv.extension_v(xr - wall, yb + 1, 88)
    cv.dim_h(xl + wall, xr - wall, 86, 'd', where='right')
    cv.extension_v(xm - post, yb + 1, 98)
    cv.extension_v(xm + post, yb + 1, 98)
    cv.dim_h(xm - post, xm + post, 96, 'd1', where='right')
    cv.extension_v(xm - hole, yb + 1, 108)
    cv.extension_v(xm + hole, yb + 1, 108)
    cv.dim_h(xm - hole, xm + hole, 106, 'd0', where='right', inside=False)
    # H and h at the right.
    cv.extension_h(yt, xr + 1, 98)
    cv.extension_h(yb, xr + 1, 98)
    cv.dim_v(92, yt, yb, 'H', where='right')
    cv.extension_h(wy0, xr - wall + 1, 110)
    cv.extension_h(wy1, xr - wall + 1, 110)
    cv.dim_v(106, wy0, wy1, 'h', where='right')
    return cv


def spiral_picture(variant):
    """Flat spiral on a substrate: outer diameter D, inner diameter d; the
    variant number of the dialog's option in the corner."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    cv.fill_rect(6, 6, 109, 90, SUBSTRATE)
    cv.rect(6, 6, 109, 90, SUBSTRATE_EDGE)
    cx, cy = 58, 48
    R, r, turns = 36, 14, 4
    steps = 1200
    for i in range(steps + 1):
        t = i / steps
        a = 2 * math.pi * turns * t
        rad = R - (R - r) * t
        x, y = cx + rad * math.cos(a), cy - rad * math.sin(a)
        cv.fill_ellipse(x, y, 1.1, 1.1, COPPER)
    # Pads at both ends.
    cv.fill_rect(cx + R - 2, cy - 3, cx + R + 6, cy + 3, COPPER)
    cv.fill_rect(cx + r - 2, cy - 2, cx + r + 3, cy + 2, COPPER_DARK)
    cv.dim_h(cx - R, cx + R, 102, 'D', where='below')
    cv.extension_v(cx - R, cy, 104)
    cv.extension_v(cx + R, cy, 104)
    cv.dim_h(cx - r, cx + r, cy, 'd', where='above')
    # t: the pitch, between the two outer tracks where they cross the
    # horizontal axis on the left (radii R - 0.5 p and R - 1.5 p).
    pitch = (R - r) / turns
    xa = int(round(cx - (R - 0.5 * pitch)))
    xb = int(round(cx - (R - 1.5 * pitch)))
    cv.dim_h(xa, xb, cy, 't', where='below', inside=False)
    cv.text(10, 10, str(variant), SUBSTRATE_EDGE)
    return cv


def coil81():
    return spiral_picture(1)


def coil82():
    return spiral_picture(2)


def coil83():
    """Straight thin-film conductor: length l, width b."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    cv.fill_rect(6, 26, 96, 86, SUBSTRATE)
    cv.rect(6, 26, 96, 86, SUBSTRATE_EDGE)
    x0, x1, y0, y1 = 14, 86, 50, 60
    cv.fill_rect(x0, y0, x1, y1, COPPER)
    cv.rect(x0, y0, x1, y1, COPPER_DARK)
    cv.line(x0 + 1, y0 + 1, x1 - 1, y0 + 1, COPPER_LIGHT)
    cv.extension_v(x0, 18, y0 - 1)
    cv.extension_v(x1, 18, y0 - 1)
    cv.dim_h(x0, x1, 18, 'l', where='above')
    cv.extension_h(y0, x1 + 1, 104)
    cv.extension_h(y1, x1 + 1, 104)
    cv.dim_v(101, y0, y1, 'b', where='right', inside=False)
    return cv


def contur():
    """The LC circuit: coil L and capacitor C in parallel."""
    cv = Canvas(SIZE, SIZE, scale=SCALE)
    top, bottom = 22, 94
    xl, xc = 34, 82
    wire = BLACK
    # Connecting wires and junction dots.
    cv.fill_rect(xl, top - 1, xc, top, wire)
    cv.fill_rect(xl, bottom, xc, bottom + 1, wire)
    cv.fill_rect(12, top - 1, xl, top, wire)
    cv.fill_rect(12, bottom, xl, bottom + 1, wire)
    for y in (top, bottom):
        cv.fill_ellipse(xl, y, 2.5, 2.5, wire)
        cv.fill_ellipse(12, y, 2.5, 2.5, WHITE)
        cv.ellipse(12, y, 2.5, 2.5, wire)
    # Coil: four half loops.
    cv.fill_rect(xl - 1, top, xl, 36, wire)
    cv.fill_rect(xl - 1, 80, xl, bottom, wire)
    for i in range(4):
        yc = 36 + 7 + i * 11
        for w in (0, 0.8):
            cv.ellipse(xl, yc - 1.5 + 1.5, 6 + w, 5.5 + w, COPPER_DARK, -90, 90)
    # Capacitor: two plates.
    ym = (top + bottom) // 2
    cv.fill_rect(xc - 1, top, xc, ym - 4, wire)
    cv.fill_rect(xc - 1, ym + 4, xc, bottom, wire)
    cv.fill_rect(xc - 12, ym - 5, xc + 12, ym - 3, wire)
    cv.fill_rect(xc - 12, ym + 3, xc + 12, ym + 5, wire)
    cv.text(xl - 16, ym - 3, 'L', DIM)
    cv.text(xc + 16, ym - 3, 'C', DIM)
    cv.text(50, 102, 'f', DIM)
    return cv


# ---------------------------------------------------------------------------
# Menu bitmaps: 13 x 13 (the check-mark size of a menu at 96 dpi) on the menu
# face colour, with the drawing in the top-left 11 x 11 pixels: Wine's menus
# have an 11-pixel check area and show only that corner of a larger bitmap.

MENU_SIZE = 13
MENU_DRAWING = 11


def menu_canvas():
    return Canvas(MENU_SIZE, MENU_SIZE, MENU_FACE, scale=SCALE)


def paper(cv, x0, y0, x1, y1):
    cv.fill_rect(x0, y0, x1, y1, WHITE)
    cv.rect(x0, y0, x1, y1, (90, 90, 90))
    for y in range(y0 + 2, y1 - 1, 2):
        cv.line(x0 + 2, y, x1 - 2, y, (150, 150, 200))


def menu701():  # view a saved file: a page under a magnifier
    cv = menu_canvas()
    paper(cv, 0, 0, 6, 8)
    blue = (0, 0, 150)
    cv.fill_ellipse(6, 6, 2.2, 2.2, (200, 230, 255))
    cv.circle(6, 6, 2.6, blue)
    cv.line(8, 8, 10, 10, blue)
    cv.line(9, 8, 10, 9, blue)
    return cv


def menu702():  # save: a diskette
    cv = menu_canvas()
    blue = (30, 60, 160)
    cv.fill_rect(0, 0, 10, 10, blue)
    cv.fill_rect(2, 0, 8, 4, WHITE)
    cv.line(6, 1, 6, 3, blue)
    cv.fill_rect(2, 6, 8, 10, (200, 200, 200))
    cv.rect(0, 0, 10, 10, (0, 0, 80))
    return cv


def menu703():  # clear: a red cross over a page
    cv = menu_canvas()
    paper(cv, 1, 0, 9, 10)
    red = (210, 20, 20)
    for d in (0, 1):
        cv.line(2 + d, 2, 7 + d, 8, red)
        cv.line(7 + d, 2, 2 + d, 8, red)
    return cv


def menu704():  # exit: a door with an arrow leaving it
    cv = menu_canvas()
    cv.fill_rect(0, 0, 5, 10, (150, 90, 40))
    cv.rect(0, 0, 5, 10, (80, 40, 10))
    cv.set(4, 5, (250, 220, 0))
    green = (0, 140, 0)
    cv.line(5, 5, 10, 5, green)
    cv.line(8, 3, 10, 5, green)
    cv.line(8, 7, 10, 5, green)
    cv.line(7, 3, 9, 5, green)
    cv.line(7, 7, 9, 5, green)
    return cv


def menu705():  # help contents: a book with a question mark
    cv = menu_canvas()
    cv.fill_rect(1, 0, 9, 10, (40, 90, 190))
    cv.rect(1, 0, 9, 10, (10, 30, 100))
    cv.line(2, 10, 9, 10, WHITE)
    q = ["###", "..#", ".##", ".#.", "...", ".#."]
    for j, row in enumerate(q):
        for i, ch in enumerate(row):
            if ch == '#':
                cv.set(4 + i, 2 + j, WHITE)
    return cv


def menu706():  # about: an "i" in a blue disc
    cv = menu_canvas()
    cv.fill_ellipse(5, 5, 5.4, 5.4, (30, 80, 200))
    cv.set(5, 2, WHITE)
    cv.line(5, 4, 5, 8, WHITE)
    cv.set(4, 4, WHITE)
    cv.line(4, 8, 6, 8, WHITE)
    return cv


def menu707():  # reset inputs: a circular arrow around a zero
    cv = menu_canvas()
    green = (0, 120, 0)
    cv.ellipse(5, 5, 4.6, 4.6, green, 30, 330)
    cv.line(9, 0, 9, 3, green)
    cv.line(7, 2, 10, 2, green)
    cv.ellipse(5, 5, 1.5, 2.4, (0, 0, 150))
    return cv


def menu708():  # copy: two pages
    cv = menu_canvas()
    paper(cv, 0, 0, 6, 7)
    paper(cv, 4, 3, 10, 10)
    return cv


# ---------------------------------------------------------------------------
# Icon 500: 32 x 32, 16 colours: an upright cylindrical former shaded green,
# yellow and white, wound with four dark-blue turns.

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
TRANSPARENT = None


def icon_pixels():
    """32 x 32 palette indices (None = transparent)."""
    px = [[TRANSPARENT] * 32 for _ in range(32)]
    x0, x1 = 8, 23                 # cylinder body, columns
    cx, rx = 15.5, 8.0
    top, bottom, ry = 6, 26, 3.0   # centres and half height of the end ellipses

    def half(x):
        u = (x - cx) / rx
        return ry * math.sqrt(max(0.0, 1 - u * u))

    def shade(x):
        # Across the cylinder: dark green edges, green, yellow, a white highlight.
        t = (x - x0) / float(x1 - x0)
        if t < 0.08 or t > 0.93:
            return 2   # dark green
        if t < 0.22 or t > 0.72:
            return 10  # green
        if 0.30 <= t <= 0.42:
            return 15  # white highlight
        return 11      # yellow

    for x in range(x0, x1 + 1):
        for y in range(top, int(round(bottom + half(x))) + 1):
            px[y][x] = shade(x)
        px[int(round(bottom + half(x)))][x] = 2
    # Top face: a white ellipse with a dark-green rim.
    for x in range(x0, x1 + 1):
        h = half(x)
        for y in range(int(round(top - h)), int(round(top + h)) + 1):
            px[y][x] = 15
        px[int(round(top - h))][x] = 2
        px[int(round(top + h))][x] = 2
    for y in range(int(top - ry), int(top + ry) + 1):
        px[y][x0] = 2
        px[y][x1] = 2
    # Four turns of dark-blue wire: the front half of each turn, two pixels
    # thick, falling a little to the right as a helix does.
    for k in range(4):
        yc = 10 + k * 4.2
        for x in range(x0, x1 + 1):
            y = int(round(yc + half(x) + 0.12 * (x - cx)))
            px[y][x] = 4
            px[y + 1][x] = 4
    # The two leads.
    for i in range(5):
        px[10 - i][x1 + 1 + i // 2] = 4
    for i in range(4):
        px[24 + 3 + i][x0 - 1 - i // 2] = 4
    return px


def save_ico(path, px):
    w = h = 32
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(0, w, 2):
            a = px[y][x] if px[y][x] is not None else 0
            b = px[y][x + 1] if px[y][x + 1] is not None else 0
            row.append((a << 4) | b)
        xor += row
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        bits = 0
        row = bytearray()
        for x in range(w):
            bits = (bits << 1) | (1 if px[y][x] is None else 0)
            if x % 8 == 7:
                row.append(bits)
                bits = 0
        mask += row  # 32 pixels = 4 bytes, already a multiple of 4
    palette = bytearray()
    for (r, g, b) in VGA:
        palette += bytes((b, g, r, 0))
    info = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + palette + xor + mask
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', w, h, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, 'wb') as f:
        f.write(header + entry + image)


def icon_preview(px):
    cv = Canvas(32, 32, (212, 208, 200))
    for y in range(32):
        for x in range(32):
            if px[y][x] is not None:
                cv.set(x, y, VGA[px[y][x]])
    return cv


PICTURES = {
    'COIL0': coil0, 'COIL1': coil1, 'COIL2': coil2, 'COIL3': coil3, 'COIL4': coil4,
    'COIL5': coil5, 'COIL6': coil6, 'COIL7': coil7, 'COIL81': coil81, 'COIL82': coil82,
    'COIL83': coil83, 'CONTUR': contur,
    'menu701': menu701, 'menu702': menu702, 'menu703': menu703, 'menu704': menu704,
    'menu705': menu705, 'menu706': menu706, 'menu707': menu707, 'menu708': menu708,
}


def save_sheet(path, canvases, scale=3, per_row=4):
    """All canvases enlarged `scale` times on a grey sheet, as a PNG."""
    cell = max(max(c.w, c.h) for c in canvases) * scale + 8
    rows = (len(canvases) + per_row - 1) // per_row
    W, H = cell * per_row, cell * rows
    sheet = [[(128, 128, 128)] * W for _ in range(H)]
    for i, c in enumerate(canvases):
        ox, oy = (i % per_row) * cell + 4, (i // per_row) * cell + 4
        for y in range(c.h * scale):
            for x in range(c.w * scale):
                sheet[oy + y][ox + x] = c.px[y // scale][x // scale]
    raw = b''.join(b'\0' + bytes(v for p in row for v in p) for row in sheet)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def main(argv):
    global SCALE
    args = argv[1:]
    sheet = None
    dpis = []
    out = None
    while args:
        arg = args.pop(0)
        if arg == '--sheet' and args:
            sheet = args.pop(0)
        elif arg == '--dpi' and args and args[0].isdigit() and int(args[0]) > 96:
            dpis.append(int(args.pop(0)))
        elif out is None and not arg.startswith('--'):
            out = arg
        else:
            out = None
            break
    if out is None:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(out, exist_ok=True)
    SCALE = 1
    for name, draw in PICTURES.items():
        draw().save_bmp(os.path.join(out, name + '.bmp'))
    px = icon_pixels()
    save_ico(os.path.join(out, 'kavrel.ico'), px)
    canvases = [draw() for draw in PICTURES.values()] + [icon_preview(px)] if sheet else []
    for dpi in dpis:
        SCALE = dpi / 96.0
        for name, draw in PICTURES.items():
            cv = draw()
            cv.save_bmp(os.path.join(out, '%s_%d.bmp' % (name, dpi)))
            if sheet:
                canvases.append(cv)
    SCALE = 1
    if sheet:
        save_sheet(sheet, canvases)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
