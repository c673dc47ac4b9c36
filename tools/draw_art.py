#!/usr/bin/env python3
"""Draws the game's pictures from shapes: one PNG per picture key into content/sprites/.

The keys are whatever the content names: the catalogue's sprites and the sprites of its atlases.
Each key is drawn by what it is: its prefix says the kind (an item, a decoration, a dish, a store
sign, a portrait ...) and, where the kind has many looks, the key's name in the language table says
which (a lantern, a round table, gold, diamonds). A key this program has no rule for still gets a
picture of its kind in a colour of its own, so new content never shows an empty box; rerun this
after adding keys (the content check fails while a key has no picture).

Only the standard library: the PNGs are written with zlib.
    python3 tools/draw_art.py [--content DIR] [--all] [--check]
draws the keys that have no picture yet (--all: every key again); --check lists them and fails.
"""
import glob
import hashlib
import json
import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---------------------------------------------------------------------------------------------
# A small canvas: shapes as distance functions, covered pixels blended with a soft edge
# ---------------------------------------------------------------------------------------------

def rgb(h, a=1.0):
    h = h.lstrip('#')
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def shade(c, k):
    return (min(1, c[0] * k), min(1, c[1] * k), min(1, c[2] * k), c[3])


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(4))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]
        self.s = min(w, h) / 100.0  # shapes are given on a 100-unit square, centred

    def _blend(self, x, y, c, cov):
        a = c[3] * cov
        if a <= 0:
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (c[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def fill(self, sdf, box, c):
        """Fills where sdf(x, y) < 0 (x, y in the 100-unit space); box is its (x0, y0, x1, y1)."""
        s = self.s
        ox, oy = (self.w - 100 * s) / 2, (self.h - 100 * s) / 2
        x0 = max(0, int(box[0] * s + ox) - 1)
        y0 = max(0, int(box[1] * s + oy) - 1)
        x1 = min(self.w, int(box[2] * s + ox) + 2)
        y1 = min(self.h, int(box[3] * s + oy) + 2)
        edge = 0.5 / s
        for py in range(y0, y1):
            uy = (py + 0.5 - oy) / s
            for px in range(x0, x1):
                d = sdf((px + 0.5 - ox) / s, uy)
                if d < edge:
                    self._blend(px, py, c, min(1.0, 0.5 - d / (2 * edge)) if d > -edge else 1.0)

    # ---- shapes (y down, 0..100) ----
    def circle(self, cx, cy, r, c):
        self.fill(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r), c)

    def ring(self, cx, cy, r, width, c):
        self.fill(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                  (cx - r - width, cy - r - width, cx + r + width, cy + r + width), c)

    def ellipse(self, cx, cy, rx, ry, c):
        def f(x, y):
            k = math.hypot((x - cx) / rx, (y - cy) / ry)
            return (k - 1) * min(rx, ry)
        self.fill(f, (cx - rx, cy - ry, cx + rx, cy + ry), c)

    def rect(self, x0, y0, x1, y1, c, r=0):
        cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
        r = min(r, hx, hy)

        def f(x, y):
            qx, qy = abs(x - cx) - hx + r, abs(y - cy) - hy + r
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
        self.fill(f, (x0, y0, x1, y1), c)

    def poly(self, pts, c):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]

        def f(x, y):
            d, inside = 1e9, False
            n = len(pts)
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                ex, ey = bx - ax, by - ay
                t = max(0, min(1, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey or 1)))
                d = min(d, math.hypot(x - ax - ex * t, y - ay - ey * t))
                if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                    inside = not inside
            return -d if inside else d
        self.fill(f, (min(xs), min(ys), max(xs), max(ys)), c)

    def line(self, ax, ay, bx, by, width, c):
        def f(x, y):
            ex, ey = bx - ax, by - ay
            t = max(0, min(1, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey or 1)))
            return math.hypot(x - ax - ex * t, y - ay - ey * t) - width / 2
        self.fill(f, (min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width, max(ay, by) + width), c)

    def star(self, cx, cy, r, c, points=5, inner=0.45):
        pts = []
        for i in range(points * 2):
            a = -math.pi / 2 + i * math.pi / points
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(pts, c)

    def heart(self, cx, cy, r, c):
        def f(x, y):
            u, v = (x - cx) / r, -(y - cy) / r + 0.25
            k = (u * u + v * v - 1) ** 3 - u * u * v ** 3 * 1.3
            return k * r * 0.35
        self.fill(f, (cx - r * 1.3, cy - r * 1.3, cx + r * 1.3, cy + r * 1.3), c)

    def grey(self):
        for p in self.px:
            l = p[0] * 0.3 + p[1] * 0.59 + p[2] * 0.11
            p[0] = p[1] = p[2] = l * 0.8 + 0.12

    def png(self):
        rows = []
        for y in range(self.h):
            row = bytearray([0])
            for x in range(self.w):
                p = self.px[y * self.w + x]
                row += bytes(int(round(max(0, min(1, v)) * 255)) for v in p)
            rows.append(bytes(row))

        def chunk(tag, data):
            return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


# ---------------------------------------------------------------------------------------------
# Colours of their own for keys of one kind
# ---------------------------------------------------------------------------------------------

PALETTE = ['#e8a33c', '#6fb3d2', '#d96c8a', '#8bc34a', '#b39ddb', '#ff8a65', '#4db6ac', '#f06292', '#9ccc65',
           '#ffb74d', '#7986cb', '#a1887f', '#e57373', '#64b5f6', '#aed581', '#ffd54f']


def colour_of(key):
    return rgb(PALETTE[int(hashlib.md5(key.encode()).hexdigest(), 16) % len(PALETTE)])


INK = rgb('#3b2a20')
WHITE = rgb('#ffffff')
WOOD = rgb('#a0683c')
GOLD = rgb('#f5c431')


def outline_disc(cv, c, r=40):
    cv.circle(50, 52, r, shade(c, 0.6))
    cv.circle(50, 50, r - 3, c)


# ---------------------------------------------------------------------------------------------
# Things, by a word of their name
# ---------------------------------------------------------------------------------------------

def gold_coin(cv, c=GOLD):
    cv.circle(50, 53, 40, shade(c, 0.7))
    cv.circle(50, 50, 38, c)
    cv.ring(50, 50, 29, 3, shade(c, 0.75))
    cv.rect(42, 42, 58, 58, shade(c, 0.7), 2)
    cv.circle(38, 36, 6, (1, 1, 1, 0.6))


def diamond(cv, c=rgb('#5fd3f3')):
    cv.poly([(50, 88), (12, 40), (28, 18), (72, 18), (88, 40)], shade(c, 0.75))
    cv.poly([(50, 82), (18, 40), (31, 22), (69, 22), (82, 40)], c)
    cv.poly([(18, 40), (82, 40), (50, 82)], shade(c, 0.85))
    cv.poly([(31, 22), (50, 40), (40, 22)], (1, 1, 1, 0.6))


def heart(cv, c=rgb('#ef476f')):
    cv.heart(50, 53, 38, shade(c, 0.7))
    cv.heart(50, 50, 36, c)
    cv.circle(35, 35, 6, (1, 1, 1, 0.55))


def ink(cv, c=rgb('#2b3f8c')):
    cv.rect(38, 14, 62, 30, rgb('#8d6e63'), 3)
    cv.rect(24, 30, 76, 86, shade(c, 0.7), 10)
    cv.rect(27, 33, 73, 83, c, 8)
    cv.rect(32, 52, 68, 70, rgb('#f3e9d2'), 2)
    cv.circle(50, 61, 5, c)


def bolt(cv, c=rgb('#7bd14b')):
    outline_disc(cv, rgb('#fff4c2'))
    cv.poly([(56, 14), (28, 56), (48, 56), (42, 86), (72, 42), (52, 42)], c)


def piece(cv, c):
    """A torn scroll piece: the recipe and development pieces."""
    cv.poly([(20, 24), (78, 18), (84, 76), (52, 84), (46, 72), (22, 80)], shade(c, 0.7))
    cv.poly([(23, 26), (75, 21), (80, 73), (53, 80), (46, 69), (25, 76)], rgb('#fbf1d7'))
    for y in (36, 48, 60):
        cv.line(32, y, 68, y - 2, 3, c)
    cv.star(66, 66, 10, c)


def book(cv, c):
    cv.rect(18, 16, 82, 86, shade(c, 0.6), 6)
    cv.rect(22, 18, 80, 82, c, 5)
    cv.rect(72, 18, 80, 82, rgb('#f5efe0'), 2)
    cv.rect(32, 32, 64, 44, rgb('#fff8e1'), 2)


def scroll(cv, c):
    cv.rect(16, 24, 84, 76, rgb('#f6e7c1'), 4)
    cv.rect(12, 20, 22, 80, c, 5)
    cv.rect(78, 20, 88, 80, c, 5)
    for y in (38, 50, 62):
        cv.line(30, y, 70, y, 3, shade(c, 0.6))


def medal(cv, c=GOLD):
    cv.poly([(30, 8), (46, 8), (56, 46), (40, 46)], rgb('#e53935'))
    cv.poly([(54, 8), (70, 8), (60, 46), (44, 46)], rgb('#1e88e5'))
    cv.circle(50, 62, 28, shade(c, 0.7))
    cv.circle(50, 60, 25, c)
    cv.star(50, 60, 15, shade(c, 0.75))


def card(cv, c):
    cv.rect(14, 24, 86, 78, shade(c, 0.7), 8)
    cv.rect(16, 26, 84, 75, c, 7)
    cv.rect(24, 36, 60, 44, WHITE, 2)
    cv.rect(24, 52, 50, 58, (1, 1, 1, 0.7), 2)
    cv.line(62, 70, 80, 46, 6, rgb('#5d4037'))


def ticket(cv, c):
    cv.rect(12, 28, 88, 72, shade(c, 0.7), 6)
    cv.rect(14, 30, 86, 70, c, 5)
    cv.circle(12, 50, 8, (0, 0, 0, 0))
    for y in range(34, 68, 8):
        cv.circle(64, y + 2, 1.8, WHITE)
    cv.star(38, 50, 13, WHITE)


def spool(cv, c):
    cv.rect(26, 14, 74, 24, WOOD, 3)
    cv.rect(26, 76, 74, 86, WOOD, 3)
    cv.rect(32, 24, 68, 76, c)
    for y in range(28, 76, 8):
        cv.line(32, y, 68, y + 3, 2, shade(c, 0.75))


def orb(cv, c):
    cv.circle(50, 50, 36, shade(c, 0.7))
    cv.circle(50, 50, 33, c)
    cv.circle(50, 50, 20, shade(c, 1.25))
    cv.circle(40, 38, 8, (1, 1, 1, 0.6))


def gem(cv, c):
    cv.poly([(50, 10), (84, 36), (70, 88), (30, 88), (16, 36)], shade(c, 0.65))
    cv.poly([(50, 15), (79, 37), (66, 84), (34, 84), (21, 37)], c)
    cv.poly([(50, 15), (62, 40), (38, 40)], (1, 1, 1, 0.45))


def drop(cv, c=rgb('#4fc3f7')):
    cv.poly([(50, 10), (74, 52), (26, 52)], c)
    cv.circle(50, 62, 25, c)
    cv.circle(42, 60, 6, (1, 1, 1, 0.6))


def hourglass(cv, c):
    cv.rect(22, 10, 78, 18, WOOD, 3)
    cv.rect(22, 82, 78, 90, WOOD, 3)
    cv.poly([(28, 18), (72, 18), (54, 50), (72, 82), (28, 82), (46, 50)], rgb('#e3f2fd'))
    cv.poly([(34, 22), (66, 22), (52, 46), (48, 46)], c)
    cv.poly([(50, 60), (66, 80), (34, 80)], c)


def bag(cv, c):
    cv.poly([(36, 30), (64, 30), (86, 84), (14, 84)], shade(c, 0.7))
    cv.poly([(38, 33), (62, 33), (82, 81), (18, 81)], c)
    cv.rect(34, 22, 66, 32, shade(c, 0.6), 4)
    cv.circle(50, 60, 10, GOLD)


def dice(cv, c=rgb('#fafafa'), dots=5):
    cv.rect(16, 18, 84, 86, shade(c, 0.7), 12)
    cv.rect(16, 14, 84, 82, c, 12)
    for (x, y) in [(32, 30), (68, 66), (50, 48), (68, 30), (32, 66)][:dots]:
        cv.circle(x, y, 6, rgb('#d32f2f'))


def walnut(cv, c=rgb('#a1785a')):
    cv.ellipse(50, 52, 32, 38, shade(c, 0.7))
    cv.ellipse(50, 50, 30, 36, c)
    cv.line(50, 16, 50, 84, 3, shade(c, 0.6))
    for y in (32, 50, 68):
        cv.line(30, y, 44, y + 4, 2, shade(c, 0.6))
        cv.line(56, y + 4, 70, y, 2, shade(c, 0.6))


def scraper(cv, c):
    cv.rect(40, 10, 60, 52, WOOD, 6)
    cv.poly([(24, 52), (76, 52), (70, 88), (30, 88)], c)


def stamp(cv, c):
    cv.rect(38, 12, 62, 40, WOOD, 8)
    cv.rect(24, 40, 76, 56, shade(c, 0.7), 4)
    cv.rect(20, 62, 80, 88, c, 3)
    cv.star(50, 75, 10, WHITE)


def seed(cv, c=rgb('#8d6e63')):
    for (x, y) in [(38, 44), (60, 40), (48, 62), (66, 62), (32, 64)]:
        cv.ellipse(x, y, 8, 11, c)


def sprout(cv, c=rgb('#66bb6a')):
    cv.rect(22, 70, 78, 88, rgb('#8d6e63'), 6)
    cv.line(50, 72, 50, 40, 5, shade(c, 0.8))
    cv.ellipse(36, 40, 14, 8, c)
    cv.ellipse(64, 36, 14, 8, c)


def leaf(cv, c=rgb('#43a047')):
    cv.ellipse(50, 50, 22, 38, c)
    cv.line(50, 16, 50, 86, 3, shade(c, 0.7))
    cv.ellipse(30, 58, 12, 24, shade(c, 1.15))


def basket(cv, c=rgb('#c58b4c'), fill=None):
    if fill:
        for (x, y) in [(34, 40), (50, 34), (66, 40)]:
            cv.circle(x, y, 12, fill)
    cv.ring(50, 44, 30, 4, shade(c, 0.8))
    cv.poly([(14, 46), (86, 46), (76, 86), (24, 86)], c)
    for x in range(26, 80, 10):
        cv.line(x, 50, x + 2, 84, 2, shade(c, 0.75))


def teapot(cv, c=rgb('#6d9c8e')):
    cv.ellipse(48, 60, 30, 24, c)
    cv.rect(40, 30, 56, 38, shade(c, 0.7), 3)
    cv.poly([(76, 56), (92, 40), (94, 44), (78, 66)], c)
    cv.ring(20, 58, 10, 5, shade(c, 0.8))


def cup(cv, c=rgb('#8bc34a')):
    cv.rect(24, 36, 72, 84, rgb('#fafafa'), 8)
    cv.rect(28, 40, 68, 54, c, 4)
    cv.ring(76, 58, 10, 5, rgb('#fafafa'))


def egg(cv, c=rgb('#fff3e0')):
    cv.ellipse(50, 54, 26, 34, shade(c, 0.85))
    cv.ellipse(49, 52, 24, 32, c)
    cv.circle(40, 40, 6, (1, 1, 1, 0.8))


def sack(cv, c=rgb('#efe3c8')):
    cv.poly([(30, 24), (70, 24), (84, 86), (16, 86)], shade(c, 0.85))
    cv.poly([(32, 28), (68, 28), (80, 82), (20, 82)], c)
    cv.rect(30, 18, 70, 28, rgb('#bc8f5a'), 4)


def cake(cv, c=rgb('#f8bbd0'), tiers=1):
    cv.ellipse(50, 84, 40, 8, rgb('#e0e0e0'))
    top = 84
    for i in range(tiers):
        w = 34 - i * 10
        cv.rect(50 - w, top - 26, 50 + w, top, c if i % 2 == 0 else rgb('#fff3e0'), 6)
        top -= 24
    cv.circle(50, top - 4, 7, rgb('#e53935'))


def noodles(cv, c=rgb('#ffe082')):
    cv.ellipse(50, 46, 36, 12, c)
    for x in range(26, 76, 10):
        cv.line(x, 40, x + 4, 56, 3, shade(c, 0.8))
    cv.poly([(14, 48), (86, 48), (72, 84), (28, 84)], rgb('#e57373'))


def steamer(cv, c=rgb('#c8a165')):
    for y in (30, 52):
        cv.rect(16, y, 84, y + 20, shade(c, 0.8), 6)
        cv.rect(18, y + 2, 82, y + 18, c, 5)
    cv.rect(22, 72, 78, 86, shade(c, 0.7), 4)


def fridge(cv, c=rgb('#90caf9')):
    cv.rect(24, 10, 76, 90, shade(c, 0.75), 6)
    cv.rect(26, 12, 74, 88, c, 5)
    cv.line(26, 40, 74, 40, 3, shade(c, 0.6))
    cv.rect(62, 20, 66, 34, WHITE, 2)
    cv.rect(62, 48, 66, 70, WHITE, 2)


def gift_box(cv, c):
    cv.rect(16, 38, 84, 88, shade(c, 0.75), 4)
    cv.rect(18, 40, 82, 86, c, 3)
    cv.rect(12, 28, 88, 42, shade(c, 0.9), 3)
    cv.rect(44, 28, 56, 88, GOLD)
    cv.ellipse(38, 22, 12, 8, GOLD)
    cv.ellipse(62, 22, 12, 8, GOLD)


def clothes(cv, c):
    cv.poly([(34, 14), (66, 14), (92, 34), (80, 48), (70, 40), (70, 88), (30, 88), (30, 40), (20, 48), (8, 34)],
            shade(c, 0.7))
    cv.poly([(36, 18), (64, 18), (86, 34), (79, 42), (66, 34), (66, 84), (34, 84), (34, 34), (21, 42), (14, 34)], c)
    cv.poly([(42, 18), (58, 18), (50, 30)], WHITE)


def question(cv, c):
    """A kind's picture where its name says nothing more: a badge in the key's own colour."""
    outline_disc(cv, c)
    cv.star(50, 50, 22, (1, 1, 1, 0.85))


THINGS = [  # (word in the name, drawer) - the first match wins, so longer words come first
    ('爱心上限', lambda cv, c: (heart(cv), cv.circle(72, 72, 14, rgb('#43a047')), cv.rect(64, 70, 80, 74, WHITE),
                            cv.rect(70, 64, 74, 80, WHITE))),
    ('花园币', lambda cv, c: gold_coin(cv, rgb('#81c784'))),
    ('金币', lambda cv, c: gold_coin(cv)), ('钻石', lambda cv, c: diamond(cv)), ('爱心', lambda cv, c: heart(cv)),
    ('墨水', lambda cv, c: ink(cv)), ('体力', lambda cv, c: bolt(cv)), ('灵力', lambda cv, c: bolt(cv, rgb('#7e57c2'))),
    ('灵感', piece), ('碎片', piece), ('丝线', spool), ('改名卡', card), ('纪念章', lambda cv, c: medal(cv)),
    ('手册', book), ('证书', scroll), ('核桃', lambda cv, c: walnut(cv)), ('刮刮铲', scraper), ('印花', stamp),
    ('幸运骰子', lambda cv, c: dice(cv, GOLD)), ('骰子', lambda cv, c: dice(cv)), ('福袋', bag), ('加速器', hourglass),
    ('灵石', gem), ('水晶', gem), ('精华', orb), ('灵气', orb), ('积分', lambda cv, c: gold_coin(cv, rgb('#ab47bc'))),
    ('露', lambda cv, c: drop(cv)), ('催化剂', lambda cv, c: drop(cv, rgb('#ba68c8'))), ('券', ticket),
    ('礼包', gift_box), ('礼盒', gift_box), ('礼篮', lambda cv, c: basket(cv, fill=rgb('#66bb6a'))),
    ('华服', clothes), ('和服', clothes), ('籽', lambda cv, c: seed(cv)), ('芽', lambda cv, c: sprout(cv)),
    ('菜篮', lambda cv, c: basket(cv, fill=rgb('#7cb342'))), ('蔬菜篮', lambda cv, c: basket(cv, fill=rgb('#7cb342'))),
    ('鸡蛋篮', lambda cv, c: basket(cv, fill=rgb('#fff3e0'))), ('篮', lambda cv, c: basket(cv)),
    ('青菜', lambda cv, c: leaf(cv)), ('茶叶', lambda cv, c: leaf(cv, rgb('#558b2f'))), ('豆', lambda cv, c: leaf(cv, rgb('#9ccc65'))),
    ('西兰花', lambda cv, c: (cv.rect(44, 56, 56, 88, rgb('#9ccc65')), cv.circle(36, 44, 16, rgb('#388e3c')),
                           cv.circle(64, 44, 16, rgb('#388e3c')), cv.circle(50, 32, 16, rgb('#43a047')))),
    ('壶', lambda cv, c: teapot(cv)), ('茶', lambda cv, c: cup(cv, rgb('#c5e1a5'))), ('蛋糕坯', lambda cv, c: cake(cv, rgb('#ffe0b2'))),
    ('双层蛋糕', lambda cv, c: cake(cv, tiers=2)), ('蛋糕', lambda cv, c: cake(cv)), ('金蛋', lambda cv, c: egg(cv, GOLD)),
    ('蛋饺', lambda cv, c: (cv.ellipse(50, 60, 36, 20, rgb('#ffca28')), cv.line(16, 60, 84, 60, 3, rgb('#f57f17')))),
    ('鸡蛋', lambda cv, c: egg(cv)), ('蛋', lambda cv, c: egg(cv)), ('麦穗', lambda cv, c: (cv.line(50, 90, 50, 20, 4, rgb('#c0a040')),
                                                                         [cv.ellipse(50 + dx, y, 7, 10, rgb('#e6c35c')) for y in (24, 38, 52) for dx in (-8, 8)])),
    ('面粉', lambda cv, c: sack(cv)), ('砂糖', lambda cv, c: sack(cv, rgb('#ffffff'))), ('面团', lambda cv, c: (cv.ellipse(50, 60, 36, 24, rgb('#f5deb3')),)),
    ('奶油', lambda cv, c: (cv.ellipse(50, 76, 30, 10, rgb('#ffffff')), cv.circle(50, 56, 22, rgb('#fffde7')), cv.circle(50, 34, 12, rgb('#fffde7')))),
    ('蒸笼', lambda cv, c: steamer(cv)), ('面', lambda cv, c: noodles(cv)), ('冰柜', lambda cv, c: fridge(cv)),
    ('食材', lambda cv, c: basket(cv, fill=c)),
]


def draw_thing(cv, key, name):
    c = colour_of(key)
    for word, fn in THINGS:
        if word in name:
            fn(cv, c)
            return
    question(cv, c)


# ---- decorations ----

def table_round(cv, c):
    for x in (22, 78):
        cv.rect(x - 8, 58, x + 8, 70, shade(c, 0.6), 3)
    cv.ellipse(50, 70, 6, 18, shade(c, 0.55))
    cv.ellipse(50, 48, 40, 18, shade(c, 0.7))
    cv.ellipse(50, 45, 40, 17, c)
    cv.ellipse(50, 45, 28, 10, shade(c, 1.12))


def table_long(cv, c, width=44):
    cv.rect(50 - width, 50, 50 - width + 7, 84, shade(c, 0.55))
    cv.rect(50 + width - 7, 50, 50 + width, 84, shade(c, 0.55))
    cv.rect(50 - width - 2, 38, 50 + width + 2, 54, shade(c, 0.7), 3)
    cv.rect(50 - width - 2, 34, 50 + width + 2, 50, c, 3)


def booth(cv, c):
    cv.rect(8, 20, 92, 56, shade(c, 0.7), 10)
    cv.rect(12, 24, 88, 52, c, 8)
    cv.rect(8, 52, 92, 78, shade(c, 0.85), 6)
    cv.rect(14, 78, 20, 88, INK)
    cv.rect(80, 78, 86, 88, INK)


def lantern(cv, c=rgb('#e53935')):
    cv.line(50, 2, 50, 16, 3, INK)
    cv.rect(36, 14, 64, 22, GOLD, 2)
    cv.ellipse(50, 50, 30, 30, shade(c, 0.75))
    cv.ellipse(50, 50, 28, 28, c)
    for dx in (-14, 0, 14):
        cv.line(50 + dx, 24, 50 + dx, 76, 2, shade(c, 0.6))
    cv.rect(36, 78, 64, 86, GOLD, 2)
    cv.line(50, 86, 50, 98, 3, GOLD)


def ceiling_lamp(cv, c):
    cv.line(50, 0, 50, 30, 3, INK)
    cv.poly([(50, 28), (84, 66), (16, 66)], shade(c, 0.8))
    cv.ellipse(50, 68, 34, 6, c)
    cv.circle(50, 74, 9, rgb('#fff59d'))


def plant(cv, c=rgb('#43a047')):
    cv.poly([(30, 64), (70, 64), (64, 92), (36, 92)], rgb('#b5653a'))
    cv.rect(26, 60, 74, 68, rgb('#8d4a26'), 3)
    for (x, y, rx, ry) in [(50, 30, 14, 26), (30, 42, 16, 10), (70, 40, 16, 10), (38, 22, 10, 16), (62, 22, 10, 16)]:
        cv.ellipse(x, y, rx, ry, c)
    cv.line(50, 60, 50, 30, 3, shade(c, 0.6))


def vase(cv, c=rgb('#1e5aa8')):
    cv.rect(40, 10, 60, 24, rgb('#f5f5f5'), 4)
    cv.ellipse(50, 60, 28, 32, rgb('#f5f5f5'))
    cv.rect(38, 86, 62, 92, rgb('#e0e0e0'), 2)
    cv.line(28, 56, 72, 56, 3, c)
    cv.line(30, 70, 70, 70, 3, c)
    cv.circle(50, 62, 6, c)
    cv.ring(50, 62, 12, 2, c)


def lucky_cat(cv):
    cv.ellipse(50, 70, 28, 22, WHITE)
    cv.circle(50, 40, 22, WHITE)
    cv.poly([(30, 30), (34, 12), (44, 24)], WHITE)
    cv.poly([(70, 30), (66, 12), (56, 24)], WHITE)
    cv.ellipse(76, 36, 7, 14, WHITE)
    cv.circle(42, 40, 3, INK)
    cv.circle(58, 40, 3, INK)
    cv.rect(36, 56, 64, 62, rgb('#e53935'), 3)
    cv.circle(50, 64, 5, GOLD)
    cv.circle(50, 78, 10, GOLD)


def counter(cv, c):
    cv.rect(8, 44, 92, 90, shade(c, 0.7), 4)
    cv.rect(10, 46, 90, 86, c, 3)
    cv.rect(4, 38, 96, 48, shade(c, 0.55), 3)
    cv.rect(58, 18, 86, 38, rgb('#546e7a'), 3)
    cv.rect(62, 22, 82, 30, rgb('#b2ebf2'), 2)
    cv.circle(30, 66, 8, GOLD)


def stove(cv, c):
    cv.rect(8, 40, 92, 90, shade(c, 0.6), 4)
    cv.rect(10, 42, 90, 88, c, 3)
    cv.ellipse(32, 36, 18, 6, INK)
    cv.ellipse(68, 36, 18, 6, INK)
    cv.ellipse(68, 28, 16, 10, rgb('#c27a3f'))
    for x in (24, 40, 60, 76):
        cv.poly([(x - 5, 80), (x, 64), (x + 5, 80)], rgb('#ff7043'))


def folding_screen(cv, c):
    for i, x in enumerate((8, 30, 52, 74)):
        cv.rect(x, 14, x + 20, 86, shade(c, 0.6), 2)
        cv.rect(x + 2, 16, x + 18, 84, rgb('#fbf3e0') if i % 2 == 0 else rgb('#f3e3c3'), 1)
    cv.circle(40, 38, 8, rgb('#e57373'))
    cv.line(14, 70, 46, 46, 3, rgb('#6d4c41'))
    cv.circle(64, 50, 6, rgb('#f48fb1'))


def ornament(cv, c):
    cv.rect(24, 76, 76, 90, WOOD, 3)
    cv.ellipse(50, 50, 22, 28, shade(c, 0.75))
    cv.ellipse(50, 48, 20, 26, c)
    cv.star(50, 48, 10, GOLD)


def stone_table(cv):
    s = rgb('#9e9e9e')
    cv.ellipse(50, 46, 34, 14, shade(s, 1.1))
    cv.rect(42, 46, 58, 76, s)
    for x in (14, 86):
        cv.rect(x - 9, 62, x + 9, 84, shade(s, 0.85), 4)


DECOR = [
    ('灯笼', lambda cv, c: lantern(cv)), ('吊灯', ceiling_lamp), ('灯', ceiling_lamp), ('盆', lambda cv, c: plant(cv)),
    ('瓶', lambda cv, c: vase(cv)), ('猫', lambda cv, c: lucky_cat(cv)), ('收银台', counter), ('灶台', stove),
    ('屏风', folding_screen), ('卡座', booth), ('摆件', ornament), ('石桌', lambda cv, c: stone_table(cv)),
    ('圆桌', table_round), ('长桌', lambda cv, c: table_long(cv, c, 44)), ('茶桌', lambda cv, c: table_long(cv, c, 30)),
    ('八仙桌', lambda cv, c: table_long(cv, c, 34)), ('方桌', lambda cv, c: table_long(cv, c, 32)), ('桌', table_long),
]

WOODS = {'红木': '#8e3b2b', '松木': '#d8a86b', '榆木': '#b0804f', '樟木': '#b97e4b', '楠木': '#9c6a3a', '原木': '#c48a55',
         '梅': '#c0607a', '兰': '#7e8fc4', '竹': '#7fa35a', '铜': '#b87333', '海韵': '#3c8dbc', '复古': '#8d5a3a',
         '简约': '#b9a58a', '雕花': '#7b4a2a', '木质': '#a0683c'}


def draw_decoration(cv, key, name):
    c = WOOD
    for word, h in WOODS.items():
        if word in name:
            c = rgb(h)
            break
    for word, fn in DECOR:
        if word in name:
            fn(cv, c)
            return
    ornament(cv, colour_of(key))


# ---- dishes, by the recipe's type ----

def plate(cv, c=rgb('#fafafa')):
    cv.ellipse(50, 62, 44, 22, shade(c, 0.8))
    cv.ellipse(50, 60, 44, 21, c)
    cv.ellipse(50, 60, 32, 14, shade(c, 0.93))


DISH_TYPES = {  # the recipe table's type: the look of what is on the plate
    0: lambda cv, c: (plate(cv), cv.ellipse(40, 54, 14, 8, rgb('#7cb342')), cv.ellipse(58, 56, 14, 8, rgb('#aed581'))),
    1: lambda cv, c: cup(cv, c),
    2: lambda cv, c: (plate(cv), cv.ellipse(50, 52, 26, 13, rgb('#c1440e')), cv.ellipse(44, 48, 8, 4, rgb('#ff8a65'))),
    3: lambda cv, c: noodles(cv),
    4: lambda cv, c: (plate(cv), cake(cv, c)),
    5: lambda cv, c: (plate(cv), cv.ellipse(50, 50, 26, 12, rgb('#8d6e63')), cv.ellipse(50, 46, 18, 6, rgb('#a1887f'))),
}


def draw_dish(cv, key, recipe):
    c = colour_of(key)
    kind = recipe.get('type', 0) % len(DISH_TYPES) if recipe else 0
    DISH_TYPES.get(kind, DISH_TYPES[0])(cv, c)


def draw_empty_dish(cv, key):
    plate(cv)
    cv.ellipse(50, 60, 20, 7, (0.85, 0.85, 0.85, 1))


# ---- the rest, by prefix ----

def padlock(cv, c=rgb('#9e9e9e')):
    cv.ring(50, 40, 18, 8, shade(c, 0.8))
    cv.rect(22, 40, 78, 88, shade(c, 0.7), 8)
    cv.rect(24, 42, 76, 85, rgb('#ffc107'), 7)
    cv.circle(50, 58, 7, INK)
    cv.rect(47, 60, 53, 74, INK, 2)


def store_sign(cv, level, locked):
    c = rgb(['#a0683c', '#b5651d', '#8e3b2b', '#2e7d32', '#1565c0', '#6a1b9a', '#c62828', '#ef6c00', '#37474f',
             '#b8860b'][(level - 1) % 10])
    cv.rect(6, 12, 94, 70, shade(c, 0.55), 8)
    cv.rect(10, 16, 90, 66, c, 6)
    cv.rect(16, 22, 84, 60, rgb('#fff3d6'), 4)
    n = min(level, 5)
    for i in range(n):
        cv.star(50 + (i - (n - 1) / 2) * 13, 41, 6, GOLD if level <= 5 else rgb('#e53935'))
    if level > 5:
        cv.ring(50, 41, 16, 2, GOLD)
    cv.line(26, 70, 20, 92, 5, shade(c, 0.55))
    cv.line(74, 70, 80, 92, 5, shade(c, 0.55))
    if locked:
        cv.grey()
        padlock(cv)


def portrait(cv, key, colour):
    cv.rect(4, 4, 96, 96, shade(colour, 1.3), 10)
    cv.ellipse(50, 96, 38, 30, colour)
    cv.rect(42, 58, 58, 72, rgb('#f6d5b5'))
    cv.circle(50, 44, 22, rgb('#fbe0c5'))
    cv.ellipse(50, 28, 24, 12, rgb('#3e2723'))
    cv.circle(42, 46, 3, INK)
    cv.circle(58, 46, 3, INK)
    cv.line(44, 56, 56, 56, 2, rgb('#c62828'))


SKILL_GLYPHS = [
    lambda cv, c: cv.star(50, 50, 24, WHITE), lambda cv, c: heart(cv, WHITE), lambda cv, c: bolt_glyph(cv),
    lambda cv, c: cv.circle(50, 50, 18, WHITE), lambda cv, c: cv.poly([(50, 24), (74, 70), (26, 70)], WHITE),
    lambda cv, c: cv.rect(30, 30, 70, 70, WHITE, 4), lambda cv, c: cv.star(50, 50, 24, WHITE, 6, 0.6),
]


def bolt_glyph(cv):
    cv.poly([(56, 22), (34, 54), (48, 54), (42, 80), (66, 46), (52, 46)], WHITE)


def skill(cv, key):
    digits = ''.join(ch for ch in key if ch.isdigit()) or '0'
    n = int(digits)
    c = rgb(PALETTE[n % len(PALETTE)])
    cv.circle(50, 52, 42, shade(c, 0.6))
    cv.circle(50, 50, 40, c)
    SKILL_GLYPHS[n % len(SKILL_GLYPHS)](cv, c)


FEATURES = {  # feature icons and where-to-get pictures, by the last word of their key
    'bless': lambda cv, c: (outline_disc(cv, rgb('#b39ddb')), cv.rect(46, 30, 54, 70, rgb('#fff3e0')),
                            cv.poly([(50, 14), (56, 28), (44, 28)], rgb('#ff7043'))),
    'employee': lambda cv, c: (outline_disc(cv, rgb('#64b5f6')), cv.circle(50, 38, 12, WHITE), cv.ellipse(50, 70, 20, 14, WHITE)),
    'floor2': lambda cv, c: (outline_disc(cv, rgb('#a1887f')),
                             [cv.rect(26 + i * 12, 66 - i * 12, 74, 78 - i * 12, WHITE, 1) for i in range(4)]),
    'garden': lambda cv, c: (outline_disc(cv, rgb('#81c784')), [cv.circle(50 + 12 * math.cos(a), 46 + 12 * math.sin(a), 9,
                                                                         rgb('#f48fb1')) for a in (0, 1.26, 2.51, 3.77, 5.03)],
                             cv.circle(50, 46, 7, GOLD), cv.line(50, 58, 50, 78, 4, rgb('#2e7d32'))),
    'merge': lambda cv, c: (outline_disc(cv, rgb('#ffb74d')), [cv.rect(28 + 24 * i, 28 + 24 * j, 46 + 24 * i, 46 + 24 * j, WHITE, 3)
                                                             for i in (0, 1) for j in (0, 1)]),
    'message': lambda cv, c: (outline_disc(cv, rgb('#4db6ac')), cv.rect(26, 30, 74, 62, WHITE, 8),
                              cv.poly([(34, 60), (46, 60), (32, 76)], WHITE)),
    'wall': lambda cv, c: (outline_disc(cv, rgb('#4db6ac')), cv.rect(26, 30, 74, 62, WHITE, 8),
                           cv.poly([(34, 60), (46, 60), (32, 76)], WHITE)),
    'pass': lambda cv, c: ticket(cv, rgb('#e57373')),
    'dev': lambda cv, c: book(cv, rgb('#7986cb')),
    'room': lambda cv, c: (outline_disc(cv, rgb('#bcaaa4')), cv.rect(34, 26, 66, 80, rgb('#8d5a3a'), 3), cv.circle(58, 54, 3, GOLD)),
    'scratch': lambda cv, c: (card(cv, rgb('#ffca28')),),
    'order': lambda cv, c: scroll(cv, rgb('#8d6e63')),
    'shop': lambda cv, c: (outline_disc(cv, rgb('#ff8a65')), cv.poly([(24, 40), (76, 40), (70, 76), (30, 76)], WHITE),
                           cv.ring(50, 40, 12, 4, WHITE)),
    'restaurant': lambda cv, c: (outline_disc(cv, rgb('#a0683c')), cv.poly([(22, 46), (50, 22), (78, 46)], WHITE),
                                 cv.rect(30, 46, 70, 76, WHITE, 2), cv.rect(44, 56, 56, 76, rgb('#a0683c'))),
    'ad': lambda cv, c: (outline_disc(cv, rgb('#7986cb')), cv.rect(26, 32, 74, 68, WHITE, 4),
                         cv.poly([(44, 40), (60, 50), (44, 60)], rgb('#7986cb'))),
    'diamond': lambda cv, c: diamond(cv), 'gold': lambda cv, c: gold_coin(cv), 'monthly': lambda cv, c: card(cv, rgb('#ab47bc')),
    'prop': lambda cv, c: gift_box(cv, rgb('#4db6ac')), 'task': lambda cv, c: scroll(cv, rgb('#ff8a65')),
    'coin': lambda cv, c: gold_coin(cv, rgb('#81c784')), 'item': lambda cv, c: gift_box(cv, c),
    'double': lambda cv, c: (outline_disc(cv, rgb('#ffb300')), cv.line(32, 34, 52, 66, 6, WHITE), cv.line(52, 34, 32, 66, 6, WHITE),
                             cv.rect(58, 54, 72, 66, WHITE, 2)),
    'forward': lambda cv, c: (outline_disc(cv, rgb('#66bb6a')), cv.poly([(30, 40), (56, 40), (56, 28), (76, 50), (56, 72), (56, 60), (30, 60)], WHITE)),
    'back': lambda cv, c: (outline_disc(cv, rgb('#ef5350')), cv.poly([(70, 40), (44, 40), (44, 28), (24, 50), (44, 72), (44, 60), (70, 60)], WHITE)),
    'minus': lambda cv, c: (outline_disc(cv, rgb('#ef5350')), cv.rect(28, 44, 72, 56, WHITE, 3)),
    'sticker': lambda cv, c: (cv.circle(50, 50, 40, WHITE), cv.circle(50, 50, 34, c), cv.star(50, 50, 20, WHITE)),
}


def draw_feature(cv, key):
    parts = key.split('_')
    c = colour_of(key)
    for p in reversed(parts):
        for word, fn in FEATURES.items():
            if p.startswith(word):
                fn(cv, c)
                return
    question(cv, c)


def draw_sticker(cv, key):
    c = colour_of(key)
    cv.circle(50, 52, 42, shade(c, 0.6))
    cv.circle(50, 50, 42, WHITE)
    cv.circle(50, 50, 36, c)
    n = int(''.join(ch for ch in key if ch.isdigit()) or 0)
    [lambda: heart(cv, WHITE), lambda: cv.star(50, 50, 22, WHITE), lambda: cv.circle(50, 50, 16, WHITE)][n % 3]()


def draw_suit(cv, key):
    """A suit: a small room in its colours, a table and a lamp."""
    c = colour_of(key)
    cv.rect(4, 4, 96, 96, shade(c, 1.25), 8)
    cv.rect(4, 64, 96, 96, shade(c, 0.7), 8)
    table_round(cv, shade(c, 0.8))
    cv.line(50, 4, 50, 14, 2, INK)
    cv.poly([(50, 12), (62, 24), (38, 24)], GOLD)


# ---------------------------------------------------------------------------------------------
# The keys the content names, and what each is
# ---------------------------------------------------------------------------------------------

def read_table(content, name):
    """A table's rows as dicts by column name."""
    path = os.path.join(content, 'Configs', name + '.txt')
    if not os.path.exists(path):
        return []
    lines = open(path, encoding='utf-8').read().splitlines()
    header = lines[0].split('|')[1:]
    rows = []
    for line in lines[2:]:
        cells = line.split('|')
        rows.append({h: cells[i] if i < len(cells) else '' for i, h in enumerate(header)})
    return rows


def read_language(content):
    words = {}
    path = os.path.join(content, 'Configs', 'Language.txt')
    for line in open(path, encoding='utf-8').read().splitlines()[2:]:
        cells = line.split('|')
        if len(cells) >= 2:
            words[cells[0]] = cells[1]
    return words


def picture_keys(content):
    """Every picture key and its size in pixels: the catalogue's sprites (100 square, their placeholder
    size) and the atlases' sprites (their rect size)."""
    keys = {}
    catalog = json.load(open(os.path.join(content, 'catalog.json'), encoding='utf-8'))
    for e in catalog['entries']:
        if e['kind'] == 'sprite' and 'file' not in e:
            keys[e['address']] = (100, 100)
    for path in sorted(glob.glob(os.path.join(content, 'atlases', '*.atlas.json'))):
        atlas = json.load(open(path, encoding='utf-8'))
        if 'page' in atlas:
            continue
        for s in atlas['sprites']:
            r = s.get('rect', [0, 0, 100, 100])
            keys[s['name']] = (int(r[2]), int(r[3]))
    return keys


class Namer:
    def __init__(self, content):
        self.lang = read_language(content)
        self.items = {r['iconSmall']: r for r in read_table(content, 'GameItem')}
        self.recipes = {}
        for r in read_table(content, 'Recipe'):
            try:
                r['type'] = int(r.get('type') or 0)
            except ValueError:
                r['type'] = 0
            for col in ('iconSmall', 'iconBig'):
                self.recipes[r.get(col, '')] = r
        self.figures = {}
        for path in glob.glob(os.path.join(content, 'skeletons', '*.json')):
            try:
                d = json.load(open(path, encoding='utf-8'))
                self.figures[os.path.basename(path)[:-5]] = d.get('color', '#888888')
            except ValueError:
                pass

    def name(self, key):
        row = self.items.get(key)
        if row:
            return self.lang.get(row['name'], '')
        return self.lang.get(key, '')


def pointing_hand(cv):
    """The guides' hand: the index finger, on the left, points up at what to tap; the other fingers
    are curled to its right and the thumb lies across the palm."""
    line, skin, fold = rgb('#8d5a3b'), rgb('#ffd9b3'), rgb('#e8b48c')
    knuckles = ((44, 40, 56, 60), (56, 43, 67, 62), (67, 47, 77, 64))
    for grow, c in ((3, line), (0, skin)):
        cv.rect(28 - grow, 6 - grow, 44 + grow, 60 + grow, c, 8 + grow)
        cv.rect(26 - grow, 50 - grow, 77 + grow, 92 + grow, c, 14 + grow)
        for x0, y0, x1, y1 in knuckles:
            cv.rect(x0 - grow, y0 - grow, x1 + grow, y1 + grow, c, 6 + grow)
    for x0, y0, x1, y1 in knuckles[1:]:
        cv.line(x0, y0 + 4, x0, y1 - 2, 2, fold)
    cv.ellipse(50, 72, 19, 8, line)
    cv.ellipse(50, 72, 17, 6, skin)
    cv.rect(32, 10, 40, 18, rgb('#fff1e6'), 3)


def draw(key, size, namer):
    cv = Canvas(*size)
    if key == 'logo':
        emblem(cv)
    elif key == 'guide_finger':
        pointing_hand(cv)
    elif key == 'scene_stairs':
        stairs(cv)
    elif key.startswith('fx_skill_'):
        skill_glow(cv, key.endswith('front'))
    elif key.startswith('store_sign_'):
        parts = key.split('_')
        store_sign(cv, int(parts[2]) if parts[2].isdigit() else 1, key.endswith('_lock'))
    elif key in ('icon_lock',) or key.endswith('_lock'):
        padlock(cv)
    elif key.startswith('portrait_'):
        figure = key[len('portrait_'):]
        portrait(cv, key, rgb(namer.figures.get(figure + '_UI', namer.figures.get(figure, '#888888'))))
    elif key.startswith('clothes_'):
        figure = key[len('clothes_'):]
        clothes(cv, rgb(namer.figures.get(figure + '_UI', namer.figures.get(figure, '#888888'))))
    elif key.startswith('skill_') or key.startswith('employee_icon_skill'):
        skill(cv, key)
    elif key.startswith('dish_empty'):
        draw_empty_dish(cv, key)
    elif key.startswith('dish_'):
        draw_dish(cv, key, namer.recipes.get(key))
    elif key.startswith('dec_') or key.startswith('item_D') and not key.startswith(('item_DM', 'item_DG', 'item_DB')):
        name = namer.name(key) or namer.lang.get('dec_' + key.split('_', 1)[1], '')
        draw_decoration(cv, key, name)
    elif key.startswith('item_MA'):
        name = namer.name(key)
        recipe = next((r for r in namer.recipes.values() if namer.lang.get(r.get('name', '')) == name), None)
        if recipe:
            draw_dish(cv, key, recipe)
        else:
            draw_thing(cv, key, name)
    elif key.startswith('item_'):
        draw_thing(cv, key, namer.name(key))
    elif key.startswith('sticker_'):
        draw_sticker(cv, key)
    elif key.startswith('suit_'):
        draw_suit(cv, key)
    else:
        draw_feature(cv, key)
    return cv.png()


# Pictures the program's own templates name (not the content's tables): the staff's skill glow.
# and the start-up screen's emblem (a steaming bowl, no lettering).
EXTRA_KEYS = {'fx_skill_back': (120, 60), 'fx_skill_front': (100, 100), 'scene_stairs': (160, 120), 'logo': (280, 140)}


def emblem(cv):
    cv.ellipse(50, 62, 40, 8, (0, 0, 0, 0.18))
    cv.poly([(14, 44), (86, 44), (74, 74), (26, 74)], rgb('#d84315'))
    cv.ellipse(50, 44, 36, 8, rgb('#ffcc80'))
    cv.rect(40, 74, 60, 80, rgb('#bf360c'), 2)
    cv.line(58, 40, 86, 12, 3, rgb('#6d4c41'))
    cv.line(64, 42, 92, 16, 3, rgb('#6d4c41'))
    for x in (36, 50, 64):
        cv.line(x, 34, x - 4, 22, 3, (1, 1, 1, 0.7))
        cv.line(x - 4, 22, x, 10, 3, (1, 1, 1, 0.7))
    cv.rect(24, 52, 76, 58, rgb('#ffab40'), 2)


def stairs(cv):
    cv.rect(0, 0, 100, 100, rgb('#b39ddb'), 8)
    for i in range(5):
        y = 84 - i * 16
        cv.rect(10 + i * 14, y - 14, 90, y, shade(rgb('#8d5a3a'), 1 + i * 0.06), 2)
    cv.line(12, 80, 78, 14, 3, rgb('#5d4037'))


def skill_glow(cv, front):
    if front:
        for (x, y, r) in [(50, 50, 22), (24, 30, 10), (78, 28, 12), (30, 76, 9), (74, 72, 10)]:
            cv.star(x, y, r, rgb('#fff176'), 4, 0.35)
        cv.circle(50, 50, 6, WHITE)
    else:
        for k, a in ((1.0, 0.25), (0.8, 0.4), (0.6, 0.6)):
            cv.ellipse(50, 50, 48 * k, 22 * k, rgb('#ffd54f', a))
        cv.ellipse(50, 50, 26, 10, rgb('#fff8e1', 0.8))


def main(argv):
    content = os.path.join(ROOT, 'content')
    check = '--check' in argv
    if '--content' in argv:
        content = argv[argv.index('--content') + 1]
    out = os.path.join(content, 'sprites')
    os.makedirs(out, exist_ok=True)
    namer = Namer(content)
    keys = picture_keys(content)
    keys.update(EXTRA_KEYS)
    missing = [k for k in sorted(keys) if not os.path.exists(os.path.join(out, k + '.png'))]
    if check:
        for k in missing:
            print('no picture: ' + k)
        return 1 if missing else 0
    todo = sorted(keys) if '--all' in argv else missing
    for key in todo:
        with open(os.path.join(out, key + '.png'), 'wb') as f:
            f.write(draw(key, keys[key], namer))
    print('drew %d pictures into %s' % (len(todo), out))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
