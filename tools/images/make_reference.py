#!/usr/bin/env python3
"""Draws the pictures of the game reference: item, creature, category and creature-type pictures in
both language data bundles (each record's picture, its "pellworks_tx50_" list icon, the creatures'
small pictures), and the Crafting tab's own pictures in resources/.

The records come from tools/data/world.py; the bundles' data files from tools/data/make_bundles.py.
"""
import math
import multiprocessing
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "data"))
import pngart  # noqa: E402
import world  # noqa: E402

SIZE = 64          # record pictures
ICON_SIZE = 50     # list icons
THUMB_SIZE = 40    # creatures' small pictures in drop lists
OUTLINE = (34, 24, 20, 210)


def colour(c, alpha=255):
    return pngart.hex_colour(c, alpha) if isinstance(c, str) else c


def shade(c, factor, alpha=None):
    r, g, b, a = colour(c)
    if factor >= 1:
        t = factor - 1
        r, g, b = (int(v + (255 - v) * t) for v in (r, g, b))
    else:
        r, g, b = (int(v * factor) for v in (r, g, b))
    return (r, g, b, a if alpha is None else alpha)


class Pen:
    """Draws in unit coordinates (0..1 across the picture) onto a canvas region."""

    def __init__(self, canvas, ox=0.0, oy=0.0, size=None):
        self.c = canvas
        self.ox, self.oy = ox, oy
        self.s = size if size is not None else canvas.width

    def p(self, x, y):
        return (self.ox + x * self.s, self.oy + y * self.s)

    def rect(self, x0, y0, x1, y1, c):
        a, b = self.p(x0, y0), self.p(x1, y1)
        self.c.rect(a[0], a[1], b[0], b[1], colour(c))

    def rrect(self, x0, y0, x1, y1, r, c):
        a, b = self.p(x0, y0), self.p(x1, y1)
        self.c.rounded_rect(a[0], a[1], b[0], b[1], r * self.s, colour(c))

    def grad(self, x0, y0, x1, y1, top, bottom):
        a, b = self.p(x0, y0), self.p(x1, y1)
        self.c.gradient(a[0], a[1], b[0], b[1], colour(top), colour(bottom))

    def circle(self, x, y, r, c):
        cx, cy = self.p(x, y)
        self.c.circle(cx, cy, r * self.s, colour(c))

    def ring(self, x, y, r, w, c):
        cx, cy = self.p(x, y)
        self.c.ring(cx, cy, r * self.s, w * self.s, colour(c))

    def ellipse(self, x, y, rx, ry, c, rot=0.0):
        pts = []
        for k in range(36):
            t = 2 * math.pi * k / 36
            ex, ey = rx * math.cos(t), ry * math.sin(t)
            pts.append((x + ex * math.cos(rot) - ey * math.sin(rot), y + ex * math.sin(rot) + ey * math.cos(rot)))
        self.poly(pts, c)

    def poly(self, pts, c):
        self.c.polygon([self.p(x, y) for x, y in pts], colour(c))

    def line(self, xa, ya, xb, yb, w, c):
        a, b = self.p(xa, ya), self.p(xb, yb)
        self.c.line(a[0], a[1], b[0], b[1], max(0.8, w * self.s), colour(c))


# --- item drawers ----------------------------------------------------------------------------------
# Each takes the pen, the two colours of the record's art and a seeded random source.

TOP = [(0.5, 0.1), (0.9, 0.3), (0.5, 0.5), (0.1, 0.3)]
LEFT = [(0.1, 0.3), (0.5, 0.5), (0.5, 0.92), (0.1, 0.72)]
RIGHT = [(0.5, 0.5), (0.9, 0.3), (0.9, 0.72), (0.5, 0.92)]


def face_point(face, u, v):
    """A point on a block face: u across, v down, both 0..1."""
    if face == "top":
        (ax, ay), (bx, by), _, (dx, dy) = TOP
        return (ax + (bx - ax) * u + (dx - ax) * v, ay + (by - ay) * u + (dy - ay) * v)
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = LEFT if face == "left" else RIGHT
    return (ax + (bx - ax) * u + (dx - ax) * v, ay + (by - ay) * u + (dy - ay) * v)


def cube(pen, top, side):
    pen.poly(TOP, shade(top, 1.15))
    pen.poly(LEFT, shade(side, 0.95))
    pen.poly(RIGHT, shade(side, 0.72))
    pen.line(0.5, 0.5, 0.5, 0.92, 0.012, shade(side, 0.55, 120))


def speckle(pen, rng, c, count=14, size=0.035):
    for _ in range(count):
        face = rng.choice(("top", "left", "right"))
        x, y = face_point(face, rng.uniform(0.12, 0.88), rng.uniform(0.12, 0.88))
        pen.rect(x - size / 2, y - size / 2, x + size / 2, y + size / 2, c)


def draw_block(pen, a, b, rng):
    cube(pen, a, b)
    speckle(pen, rng, shade(a, 0.8, 160))
    speckle(pen, rng, shade(a, 1.25, 150), 8)


def draw_sand(pen, a, b, rng):
    cube(pen, a, b)
    speckle(pen, rng, shade(a, 0.85, 170), 30, 0.025)


def draw_rubble(pen, a, b, rng):
    cube(pen, a, b)
    for face in ("top", "left", "right"):
        for _ in range(4):
            x, y = face_point(face, rng.uniform(0.2, 0.8), rng.uniform(0.2, 0.8))
            pen.circle(x, y, rng.uniform(0.04, 0.07), shade(a, rng.uniform(0.7, 1.2), 220))


def draw_bricks(pen, a, b, rng):
    cube(pen, a, a)
    mortar = colour(b, 200)
    for face in ("left", "right"):
        for v in (0.33, 0.66):
            pen.line(*face_point(face, 0, v), *face_point(face, 1, v), 0.018, mortar)
        for row, us in enumerate(((0.5,), (0.25, 0.75), (0.5,))):
            for u in us:
                pen.line(*face_point(face, u, row / 3), *face_point(face, u, (row + 1) / 3), 0.018, mortar)
    for u in (0.33, 0.66):
        pen.line(*face_point("top", u, 0), *face_point("top", u, 1), 0.018, mortar)


def draw_carved(pen, a, b, rng):
    cube(pen, a, a)
    for face in ("left", "right"):
        pts = [face_point(face, u, v) for u, v in ((0.2, 0.2), (0.8, 0.2), (0.8, 0.8), (0.2, 0.8))]
        pen.poly(pts, shade(b, 0.9, 200))
        inner = [face_point(face, u, v) for u, v in ((0.35, 0.35), (0.65, 0.35), (0.65, 0.65), (0.35, 0.65))]
        pen.poly(inner, shade(a, 1.1))


def draw_glass(pen, a, b, rng):
    pen.poly(TOP, colour(a, 110))
    pen.poly(LEFT, colour(a, 90))
    pen.poly(RIGHT, colour(shade(a, 0.8), 110))
    for pts in (TOP, LEFT, RIGHT):
        for k in range(4):
            pen.line(*pts[k], *pts[(k + 1) % 4], 0.025, colour(b, 230))
    pen.line(*face_point("left", 0.2, 0.25), *face_point("left", 0.45, 0.5), 0.03, colour("#ffffff", 220))


def draw_felt(pen, a, b, rng):
    cube(pen, a, a)
    for face in ("top", "left", "right"):
        for k in range(6):
            u = 0.1 + k * 0.16
            x, y = face_point(face, u, 0.1)
            pen.rect(x - 0.012, y - 0.012, x + 0.012, y + 0.012, shade(a, 0.7, 200))
    speckle(pen, rng, shade(a, 1.2, 120), 10, 0.03)


def draw_hay(pen, a, b, rng):
    cube(pen, a, b)
    for face in ("left", "right"):
        for v in (0.3, 0.7):
            pen.line(*face_point(face, 0, v), *face_point(face, 1, v), 0.04, shade(b, 0.6))
    speckle(pen, rng, shade(a, 1.25, 200), 16, 0.02)


def draw_ore(pen, a, b, rng):
    cube(pen, a, shade(a, 0.95))
    speckle(pen, rng, shade(a, 0.8, 150), 10)
    for face in ("top", "left", "right"):
        for _ in range(3):
            x, y = face_point(face, rng.uniform(0.2, 0.8), rng.uniform(0.2, 0.8))
            r = rng.uniform(0.035, 0.055)
            pen.poly([(x, y - r * 1.4), (x + r, y), (x, y + r * 1.4), (x - r, y)], b)
            pen.circle(x - r * 0.3, y - r * 0.4, r * 0.35, shade(b, 1.5, 200))


def draw_slab(pen, a, b, rng):
    top = [(0.5, 0.35), (0.9, 0.55), (0.5, 0.75), (0.1, 0.55)]
    pen.poly(top, shade(a, 1.15))
    pen.poly([(0.1, 0.55), (0.5, 0.75), (0.5, 0.92), (0.1, 0.72)], shade(b, 0.95))
    pen.poly([(0.5, 0.75), (0.9, 0.55), (0.9, 0.72), (0.5, 0.92)], shade(b, 0.72))


def draw_stairs(pen, a, b, rng):
    for k in range(3):
        y = 0.22 + k * 0.22
        pen.rect(0.12 + (2 - k) * 0.0, y, 0.12 + (k + 1) * 0.25, y + 0.22, shade(a, 1.05 - k * 0.08))
        pen.rect(0.12, y + 0.18, 0.12 + (k + 1) * 0.25, y + 0.22, shade(b, 0.8))


def draw_wall(pen, a, b, rng):
    pen.rect(0.3, 0.15, 0.7, 0.9, shade(a, 0.95))
    pen.rect(0.1, 0.45, 0.9, 0.85, shade(a, 0.85))
    pen.rect(0.3, 0.15, 0.7, 0.22, shade(a, 1.15))
    pen.rect(0.1, 0.45, 0.3, 0.5, shade(a, 1.15))
    pen.rect(0.7, 0.45, 0.9, 0.5, shade(a, 1.15))
    speckle(pen, rng, shade(b, 1.0, 200), 12)


def draw_pane(pen, a, b, rng):
    pen.rect(0.2, 0.1, 0.8, 0.9, colour(a, 110))
    for x0, y0, x1, y1 in ((0.2, 0.1, 0.8, 0.14), (0.2, 0.86, 0.8, 0.9), (0.2, 0.1, 0.24, 0.9),
                           (0.76, 0.1, 0.8, 0.9), (0.48, 0.1, 0.52, 0.9)):
        pen.rect(x0, y0, x1, y1, colour(b, 230))
    pen.line(0.3, 0.3, 0.42, 0.18, 0.03, colour("#ffffff", 200))


def draw_gem(pen, a, b, rng):
    pen.poly([(0.3, 0.22), (0.7, 0.22), (0.88, 0.42), (0.5, 0.9), (0.12, 0.42)], a)
    pen.poly([(0.3, 0.22), (0.7, 0.22), (0.62, 0.42), (0.38, 0.42)], shade(b, 1.0, 230))
    pen.poly([(0.12, 0.42), (0.38, 0.42), (0.5, 0.9)], shade(a, 1.25))
    pen.poly([(0.62, 0.42), (0.88, 0.42), (0.5, 0.9)], shade(a, 0.75))
    pen.circle(0.36, 0.3, 0.04, colour("#ffffff", 230))


def draw_shard(pen, a, b, rng):
    pen.poly([(0.42, 0.08), (0.62, 0.35), (0.55, 0.92), (0.3, 0.6)], a)
    pen.poly([(0.62, 0.35), (0.85, 0.5), (0.7, 0.85), (0.55, 0.92)], shade(b, 0.9))
    pen.poly([(0.3, 0.6), (0.16, 0.7), (0.3, 0.9), (0.55, 0.92)], shade(a, 0.8))
    pen.line(0.42, 0.16, 0.38, 0.5, 0.03, colour("#ffffff", 210))


def draw_ingot(pen, a, b, rng):
    pen.poly([(0.08, 0.62), (0.62, 0.78), (0.62, 0.9), (0.08, 0.74)], shade(a, 0.7))
    pen.poly([(0.62, 0.78), (0.92, 0.56), (0.92, 0.68), (0.62, 0.9)], shade(a, 0.55))
    pen.poly([(0.08, 0.62), (0.3, 0.4), (0.92, 0.56), (0.62, 0.78)], a)
    pen.poly([(0.2, 0.6), (0.36, 0.46), (0.78, 0.57), (0.6, 0.7)], shade(b, 1.0, 200))
    pen.line(0.3, 0.5, 0.55, 0.56, 0.03, colour("#ffffff", 200))


def draw_nugget(pen, a, b, rng):
    for x, y, r in ((0.38, 0.6, 0.17), (0.6, 0.5, 0.15), (0.55, 0.7, 0.13)):
        pen.circle(x, y, r, shade(a, 0.85))
        pen.circle(x - r * 0.2, y - r * 0.25, r * 0.6, a)
        pen.circle(x - r * 0.35, y - r * 0.4, r * 0.2, colour(b, 220))


def draw_lump(pen, a, b, rng):
    pen.poly([(0.2, 0.55), (0.35, 0.28), (0.62, 0.22), (0.85, 0.45), (0.78, 0.78), (0.45, 0.86), (0.22, 0.75)], a)
    pen.poly([(0.35, 0.28), (0.62, 0.22), (0.55, 0.45), (0.3, 0.5)], shade(b, 1.1))
    for _ in range(5):
        pen.circle(rng.uniform(0.35, 0.7), rng.uniform(0.45, 0.75), 0.03, shade(b, 1.3, 200))


def draw_dust(pen, a, b, rng):
    pen.ellipse(0.5, 0.72, 0.36, 0.14, shade(a, 0.8))
    pen.poly([(0.16, 0.72), (0.5, 0.36), (0.84, 0.72)], a)
    pen.ellipse(0.5, 0.72, 0.34, 0.1, a)
    for _ in range(18):
        pen.circle(rng.uniform(0.25, 0.75), rng.uniform(0.45, 0.78), 0.02, colour(b, 230))
    for _ in range(4):
        pen.circle(rng.uniform(0.15, 0.85), rng.uniform(0.12, 0.35), 0.022, colour(b, 200))


def draw_log(pen, a, b, rng):
    pen.rect(0.22, 0.3, 0.78, 0.82, a)
    pen.ellipse(0.5, 0.82, 0.28, 0.1, a)
    for k in range(4):
        x = 0.28 + k * 0.15
        pen.line(x, 0.38, x + rng.uniform(-0.03, 0.03), 0.84, 0.025, shade(a, 0.7))
    pen.ellipse(0.5, 0.3, 0.28, 0.1, b)
    pen.ellipse(0.5, 0.3, 0.19, 0.065, shade(b, 0.85))
    pen.ellipse(0.5, 0.3, 0.09, 0.032, shade(b, 0.7))


def draw_planks(pen, a, b, rng):
    cube(pen, a, a)
    for face in ("top", "left", "right"):
        for v in (0.25, 0.5, 0.75):
            pen.line(*face_point(face, 0, v), *face_point(face, 1, v), 0.015, colour(b, 210))
        for _ in range(3):
            u, v = rng.uniform(0.15, 0.85), rng.choice((0.12, 0.37, 0.62, 0.87))
            x, y = face_point(face, u, v)
            pen.circle(x, y, 0.012, colour(b, 200))


def draw_stick(pen, a, b, rng):
    pen.line(0.28, 0.85, 0.72, 0.15, 0.09, b)
    pen.line(0.28, 0.85, 0.72, 0.15, 0.055, a)
    pen.line(0.5, 0.5, 0.62, 0.48, 0.03, a)


def tool(pen, handle, shape, metal):
    pen.line(0.22, 0.86, 0.66, 0.3, 0.085, shade(handle, 0.6))
    pen.line(0.22, 0.86, 0.66, 0.3, 0.055, handle)
    pen.poly(shape, metal)


def draw_pick(pen, a, b, rng):
    tool(pen, b, [(0.18, 0.3), (0.45, 0.12), (0.7, 0.12), (0.9, 0.42), (0.78, 0.38), (0.62, 0.24), (0.45, 0.24),
                  (0.22, 0.36)], a)
    pen.line(0.45, 0.16, 0.66, 0.16, 0.025, shade(a, 1.35))


def draw_axe(pen, a, b, rng):
    tool(pen, b, [(0.5, 0.2), (0.7, 0.1), (0.86, 0.2), (0.86, 0.52), (0.7, 0.46), (0.6, 0.36)], a)
    pen.line(0.83, 0.22, 0.83, 0.48, 0.03, shade(a, 1.35))


def draw_spade(pen, a, b, rng):
    tool(pen, b, [(0.6, 0.3), (0.7, 0.1), (0.86, 0.1), (0.9, 0.26), (0.72, 0.4)], a)


def draw_hoe(pen, a, b, rng):
    tool(pen, b, [(0.48, 0.18), (0.72, 0.14), (0.78, 0.3), (0.7, 0.3), (0.66, 0.24), (0.52, 0.26)], a)


def draw_sword(pen, a, b, rng):
    pen.poly([(0.34, 0.56), (0.8, 0.1), (0.9, 0.2), (0.44, 0.66)], a)
    pen.poly([(0.38, 0.56), (0.82, 0.14), (0.86, 0.18), (0.42, 0.6)], shade(a, 1.35))
    pen.line(0.24, 0.46, 0.54, 0.76, 0.07, shade(b, 0.8))
    pen.line(0.18, 0.82, 0.38, 0.62, 0.07, b)
    pen.circle(0.16, 0.84, 0.05, shade(b, 1.2))


def draw_bow(pen, a, b, rng):
    pts = [(0.3 + 0.45 * math.sin(t / 10 * math.pi) * 0.9, 0.1 + 0.8 * t / 10) for t in range(11)]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        pen.line(xa, ya, xb, yb, 0.07, a)
    pen.line(0.3, 0.1, 0.3, 0.9, 0.015, b)
    pen.rect(0.62, 0.44, 0.72, 0.56, shade(a, 0.6))


def draw_arrow(pen, a, b, rng):
    pen.line(0.2, 0.8, 0.78, 0.22, 0.04, a)
    pen.poly([(0.86, 0.14), (0.66, 0.2), (0.8, 0.34)], "#9aa0a8")
    pen.poly([(0.2, 0.8), (0.12, 0.66), (0.3, 0.7)], b)
    pen.poly([(0.2, 0.8), (0.34, 0.88), (0.3, 0.7)], shade(b, 0.85))


def draw_shield(pen, a, b, rng):
    pen.circle(0.5, 0.5, 0.38, shade(b, 0.8))
    pen.circle(0.5, 0.5, 0.33, a)
    for k in range(4):
        t = k * math.pi / 2 + math.pi / 4
        pen.circle(0.5 + 0.24 * math.cos(t), 0.5 + 0.24 * math.sin(t), 0.03, b)
    pen.circle(0.5, 0.5, 0.1, b)
    pen.circle(0.47, 0.47, 0.04, shade(b, 1.4))


def draw_sling(pen, a, b, rng):
    pen.line(0.2, 0.15, 0.45, 0.62, 0.03, a)
    pen.line(0.8, 0.15, 0.55, 0.62, 0.03, a)
    pen.ellipse(0.5, 0.68, 0.14, 0.1, b)
    pen.circle(0.5, 0.62, 0.06, "#9a9a9a")


def draw_helmet(pen, a, b, rng):
    pen.poly([(0.16, 0.72), (0.16, 0.45), (0.3, 0.22), (0.5, 0.16), (0.7, 0.22), (0.84, 0.45), (0.84, 0.72),
              (0.66, 0.72), (0.66, 0.52), (0.34, 0.52), (0.34, 0.72)], a)
    pen.rect(0.34, 0.52, 0.66, 0.58, shade(a, 0.7))
    pen.line(0.3, 0.3, 0.45, 0.22, 0.035, shade(a, 1.4))


def draw_chest(pen, a, b, rng):
    pen.poly([(0.1, 0.22), (0.32, 0.14), (0.42, 0.24), (0.58, 0.24), (0.68, 0.14), (0.9, 0.22), (0.84, 0.48),
              (0.74, 0.44), (0.74, 0.88), (0.26, 0.88), (0.26, 0.44), (0.16, 0.48)], a)
    pen.line(0.5, 0.3, 0.5, 0.86, 0.025, shade(a, 0.7))
    pen.line(0.3, 0.3, 0.4, 0.5, 0.04, shade(a, 1.35))


def draw_legs(pen, a, b, rng):
    pen.poly([(0.22, 0.14), (0.78, 0.14), (0.8, 0.9), (0.58, 0.9), (0.5, 0.4), (0.42, 0.9), (0.2, 0.9)], a)
    pen.rect(0.22, 0.14, 0.78, 0.22, shade(a, 0.75))
    pen.line(0.3, 0.3, 0.28, 0.8, 0.035, shade(a, 1.3))


def draw_boots(pen, a, b, rng):
    for x in (0.12, 0.52):
        pen.poly([(x, 0.3), (x + 0.2, 0.3), (x + 0.2, 0.7), (x + 0.36, 0.76), (x + 0.36, 0.86), (x, 0.86)], a)
        pen.rect(x, 0.3, x + 0.2, 0.38, shade(a, 0.7))
        pen.line(x + 0.05, 0.42, x + 0.05, 0.78, 0.03, shade(a, 1.3))


def draw_circlet(pen, a, b, rng):
    pen.ring(0.5, 0.56, 0.34, 0.07, a)
    pen.ring(0.5, 0.56, 0.3, 0.02, shade(a, 1.3))
    pen.poly([(0.5, 0.14), (0.6, 0.26), (0.5, 0.36), (0.4, 0.26)], b)
    pen.circle(0.47, 0.24, 0.025, colour("#ffffff", 220))


def draw_bread(pen, a, b, rng):
    pen.ellipse(0.5, 0.6, 0.4, 0.24, shade(b, 0.9))
    pen.ellipse(0.5, 0.55, 0.38, 0.22, a)
    for x in (0.32, 0.5, 0.68):
        pen.line(x - 0.05, 0.46, x + 0.05, 0.62, 0.035, shade(b, 0.8))
    pen.ellipse(0.4, 0.45, 0.12, 0.05, shade(a, 1.25))


def draw_fruit(pen, a, b, rng):
    pen.circle(0.4, 0.58, 0.28, a)
    pen.circle(0.6, 0.58, 0.28, a)
    pen.circle(0.4, 0.5, 0.1, shade(a, 1.35))
    pen.line(0.5, 0.34, 0.54, 0.14, 0.04, "#6a4a2a")
    pen.ellipse(0.64, 0.2, 0.12, 0.06, b, -0.5)


def draw_berry(pen, a, b, rng):
    pen.line(0.5, 0.1, 0.5, 0.35, 0.03, b)
    pen.ellipse(0.38, 0.22, 0.12, 0.05, b, 0.4)
    for x, y in ((0.35, 0.5), (0.62, 0.48), (0.5, 0.7), (0.3, 0.74), (0.7, 0.74)):
        pen.circle(x, y, 0.14, a)
        pen.circle(x - 0.04, y - 0.05, 0.035, shade(a, 1.6))


def draw_meat(pen, a, b, rng):
    pen.ellipse(0.46, 0.5, 0.32, 0.26, a, -0.4)
    pen.ellipse(0.42, 0.48, 0.18, 0.12, b, -0.4)
    pen.line(0.66, 0.66, 0.86, 0.84, 0.08, "#ece4d2")
    pen.circle(0.88, 0.82, 0.05, "#ece4d2")
    pen.circle(0.84, 0.88, 0.05, "#ece4d2")


def draw_fish(pen, a, b, rng):
    pen.ellipse(0.45, 0.5, 0.32, 0.17, a)
    pen.poly([(0.72, 0.5), (0.92, 0.32), (0.92, 0.68)], shade(a, 0.85))
    pen.ellipse(0.45, 0.56, 0.26, 0.08, b)
    pen.circle(0.26, 0.46, 0.04, "#ffffff")
    pen.circle(0.26, 0.46, 0.02, "#101010")


def draw_bowl(pen, a, b, rng):
    pen.poly([(0.1, 0.5), (0.9, 0.5), (0.78, 0.78), (0.22, 0.78)], a)
    pen.ellipse(0.5, 0.5, 0.4, 0.1, shade(b, 0.9))
    pen.rect(0.36, 0.78, 0.64, 0.84, shade(a, 0.8))


def draw_stew(pen, a, b, rng):
    draw_bowl(pen, a, shade(a, 0.7), rng)
    pen.ellipse(0.5, 0.5, 0.36, 0.08, b)
    for _ in range(4):
        pen.circle(rng.uniform(0.3, 0.7), rng.uniform(0.47, 0.53), 0.035, shade(b, 1.3))
    for x in (0.4, 0.55):
        pen.line(x, 0.4, x + 0.04, 0.2, 0.025, colour("#ffffff", 120))


def draw_pie(pen, a, b, rng):
    pen.ellipse(0.5, 0.62, 0.42, 0.2, shade(a, 0.8))
    pen.ellipse(0.5, 0.55, 0.42, 0.2, a)
    pen.ellipse(0.5, 0.55, 0.3, 0.13, b)
    for k in range(-2, 3):
        pen.line(0.5 + k * 0.1 - 0.08, 0.45, 0.5 + k * 0.1 + 0.08, 0.65, 0.025, shade(a, 1.1))


def draw_cheese(pen, a, b, rng):
    pen.poly([(0.12, 0.62), (0.78, 0.34), (0.88, 0.5), (0.88, 0.72), (0.12, 0.8)], a)
    pen.poly([(0.12, 0.62), (0.78, 0.34), (0.88, 0.5), (0.2, 0.66)], shade(a, 1.2))
    for x, y in ((0.35, 0.7), (0.6, 0.64), (0.78, 0.66)):
        pen.circle(x, y, 0.04, b)


def draw_comb(pen, a, b, rng):
    for row in range(3):
        for col in range(3):
            x = 0.26 + col * 0.22 + (0.11 if row % 2 else 0)
            y = 0.3 + row * 0.19
            pts = [(x + 0.11 * math.cos(t * math.pi / 3), y + 0.11 * math.sin(t * math.pi / 3)) for t in range(6)]
            pen.poly(pts, b)
            pts = [(x + 0.08 * math.cos(t * math.pi / 3), y + 0.08 * math.sin(t * math.pi / 3)) for t in range(6)]
            pen.poly(pts, a)


def draw_ration(pen, a, b, rng):
    pen.rrect(0.14, 0.34, 0.86, 0.8, 0.08, a)
    pen.rect(0.14, 0.5, 0.86, 0.58, b)
    pen.rect(0.46, 0.34, 0.54, 0.8, b)
    pen.circle(0.5, 0.54, 0.07, shade(b, 0.8))


def draw_potion(pen, a, b, rng):
    pen.circle(0.5, 0.62, 0.3, colour("#dfeef8", 150))
    pen.circle(0.5, 0.64, 0.26, a)
    pen.rect(0.24, 0.52, 0.76, 0.58, colour(a, 0))
    pen.ellipse(0.5, 0.52, 0.24, 0.05, shade(a, 1.3))
    pen.rect(0.42, 0.18, 0.58, 0.38, colour("#dfeef8", 170))
    pen.rect(0.4, 0.1, 0.6, 0.2, "#9a6a40")
    pen.circle(0.4, 0.6, 0.06, colour(b, 200))
    pen.circle(0.58, 0.74, 0.03, colour(b, 180))


def draw_flask(pen, a, b, rng):
    pen.poly([(0.4, 0.14), (0.6, 0.14), (0.6, 0.38), (0.84, 0.82), (0.16, 0.82), (0.4, 0.38)],
             colour("#dfeef8", 150))
    pen.poly([(0.3, 0.56), (0.7, 0.56), (0.82, 0.8), (0.18, 0.8)], a)
    pen.rect(0.38, 0.08, 0.62, 0.16, "#9a6a40")
    pen.line(0.44, 0.42, 0.3, 0.7, 0.03, colour(b, 200))


def draw_gear(pen, a, b, rng):
    for k in range(8):
        t = k * math.pi / 4
        c, s = math.cos(t), math.sin(t)
        pen.poly([(0.5 + c * 0.26 - s * 0.07, 0.5 + s * 0.26 + c * 0.07),
                  (0.5 + c * 0.42 - s * 0.06, 0.5 + s * 0.42 + c * 0.06),
                  (0.5 + c * 0.42 + s * 0.06, 0.5 + s * 0.42 - c * 0.06),
                  (0.5 + c * 0.26 + s * 0.07, 0.5 + s * 0.26 - c * 0.07)], a)
    pen.circle(0.5, 0.5, 0.3, a)
    pen.circle(0.5, 0.5, 0.2, shade(a, 1.2))
    pen.circle(0.5, 0.5, 0.09, b)


def draw_lever(pen, a, b, rng):
    pen.rrect(0.2, 0.66, 0.8, 0.86, 0.04, b)
    pen.line(0.5, 0.72, 0.72, 0.2, 0.07, a)
    pen.circle(0.72, 0.2, 0.07, "#c02a3a")


def draw_wire(pen, a, b, rng):
    pts = [(0.1 + 0.8 * t / 12, 0.5 + 0.2 * math.sin(t * 0.9)) for t in range(13)]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        pen.line(xa, ya, xb, yb, 0.08, shade(a, 0.7))
        pen.line(xa, ya, xb, yb, 0.045, a)
    pen.circle(0.1, 0.5, 0.06, b)
    pen.circle(0.9, pts[-1][1], 0.06, b)


def draw_piston(pen, a, b, rng):
    pen.rect(0.15, 0.12, 0.85, 0.36, a)
    pen.rect(0.15, 0.36, 0.85, 0.88, b)
    pen.rect(0.42, 0.36, 0.58, 0.6, shade(b, 1.3))
    for x in (0.3, 0.5, 0.7):
        pen.line(x, 0.14, x, 0.34, 0.02, shade(a, 0.7))


def draw_lamp(pen, a, b, rng):
    pen.circle(0.5, 0.45, 0.34, colour(a, 70))
    pen.circle(0.5, 0.45, 0.24, a)
    pen.circle(0.44, 0.38, 0.08, colour("#ffffff", 200))
    pen.rect(0.36, 0.7, 0.64, 0.88, b)


def draw_door(pen, a, b, rng):
    pen.rect(0.22, 0.08, 0.78, 0.92, a)
    pen.rect(0.3, 0.16, 0.7, 0.44, shade(a, 0.8))
    pen.rect(0.3, 0.54, 0.7, 0.84, shade(a, 0.8))
    pen.circle(0.66, 0.5, 0.04, b)
    pen.line(0.28, 0.1, 0.28, 0.9, 0.02, shade(a, 1.25))


def draw_fence(pen, a, b, rng):
    for x in (0.2, 0.5, 0.8):
        pen.rect(x - 0.06, 0.18, x + 0.06, 0.88, a)
        pen.rect(x - 0.06, 0.18, x + 0.06, 0.22, shade(a, 1.2))
    for y in (0.36, 0.62):
        pen.rect(0.1, y, 0.9, y + 0.07, shade(b, 1.0))


def draw_ladder(pen, a, b, rng):
    pen.rect(0.22, 0.06, 0.32, 0.94, a)
    pen.rect(0.68, 0.06, 0.78, 0.94, a)
    for k in range(5):
        y = 0.16 + k * 0.17
        pen.rect(0.32, y, 0.68, y + 0.06, shade(a, 1.1))


def draw_chestbox(pen, a, b, rng):
    pen.rrect(0.1, 0.24, 0.9, 0.86, 0.06, a)
    pen.rect(0.1, 0.46, 0.9, 0.52, b)
    pen.rect(0.16, 0.24, 0.22, 0.86, b)
    pen.rect(0.78, 0.24, 0.84, 0.86, b)
    pen.rect(0.44, 0.42, 0.56, 0.6, "#d8c060")
    pen.rect(0.1, 0.24, 0.9, 0.3, shade(a, 1.2))


def draw_sign(pen, a, b, rng):
    pen.rect(0.45, 0.45, 0.55, 0.92, b)
    pen.rect(0.12, 0.14, 0.88, 0.52, a)
    for y in (0.24, 0.33, 0.42):
        pen.line(0.2, y, 0.8, y, 0.025, shade(a, 0.6))


def draw_barrel(pen, a, b, rng):
    pen.ellipse(0.5, 0.5, 0.3, 0.38, a)
    for y in (0.26, 0.74):
        pen.rect(0.22, y - 0.03, 0.78, y + 0.03, b)
    for x in (0.38, 0.5, 0.62):
        pen.line(x, 0.16, x, 0.84, 0.015, shade(a, 0.7))


def draw_nail(pen, a, b, rng):
    pen.line(0.3, 0.72, 0.72, 0.3, 0.06, a)
    pen.ellipse(0.74, 0.28, 0.12, 0.05, shade(a, 1.1), -0.78)
    pen.poly([(0.3, 0.72), (0.2, 0.82), (0.34, 0.76)], a)


def draw_shears(pen, a, b, rng):
    pen.poly([(0.45, 0.5), (0.85, 0.12), (0.9, 0.18), (0.52, 0.55)], a)
    pen.poly([(0.5, 0.45), (0.88, 0.4), (0.88, 0.48), (0.52, 0.55)], shade(a, 1.2))
    pen.ring(0.3, 0.68, 0.14, 0.05, b)
    pen.ring(0.52, 0.78, 0.11, 0.05, b)


def draw_tinder(pen, a, b, rng):
    pen.rrect(0.16, 0.46, 0.84, 0.86, 0.06, a)
    pen.rect(0.16, 0.46, 0.84, 0.54, shade(a, 0.7))
    pen.poly([(0.5, 0.1), (0.64, 0.3), (0.56, 0.44), (0.44, 0.44), (0.36, 0.3)], b)
    pen.poly([(0.5, 0.22), (0.56, 0.34), (0.5, 0.42), (0.44, 0.34)], "#ffe26a")


def draw_rod(pen, a, b, rng):
    pen.line(0.16, 0.88, 0.82, 0.1, 0.05, a)
    pen.line(0.82, 0.1, 0.84, 0.7, 0.012, b)
    pen.poly([(0.84, 0.7), (0.8, 0.78), (0.88, 0.78)], "#c02a3a")


def draw_compass(pen, a, b, rng):
    pen.circle(0.5, 0.5, 0.38, a)
    pen.circle(0.5, 0.5, 0.3, "#f4f0e0")
    pen.poly([(0.5, 0.24), (0.56, 0.5), (0.44, 0.5)], b)
    pen.poly([(0.5, 0.76), (0.56, 0.5), (0.44, 0.5)], "#5a6a7a")
    pen.circle(0.5, 0.5, 0.04, a)


def draw_bucket(pen, a, b, rng):
    pen.ring(0.5, 0.36, 0.28, 0.03, shade(a, 0.7))
    pen.poly([(0.2, 0.36), (0.8, 0.36), (0.7, 0.86), (0.3, 0.86)], a)
    pen.ellipse(0.5, 0.36, 0.3, 0.08, b)
    pen.line(0.3, 0.44, 0.36, 0.8, 0.03, shade(a, 1.3))


def draw_dye(pen, a, b, rng):
    pen.ellipse(0.5, 0.66, 0.3, 0.2, shade(a, 0.8))
    pen.circle(0.5, 0.58, 0.24, a)
    pen.circle(0.42, 0.5, 0.06, colour(b, 170))


def draw_lantern(pen, a, b, rng):
    pen.ring(0.5, 0.14, 0.08, 0.025, b)
    pen.rect(0.3, 0.22, 0.7, 0.3, b)
    pen.rect(0.32, 0.3, 0.68, 0.8, colour(a, 220))
    pen.circle(0.5, 0.55, 0.14, colour("#ffffff", 200))
    for x in (0.32, 0.5, 0.68):
        pen.rect(x - 0.03, 0.3, x + 0.03, 0.8, b)
    pen.rect(0.28, 0.8, 0.72, 0.88, b)


def draw_torch(pen, a, b, rng):
    pen.line(0.4, 0.9, 0.56, 0.36, 0.08, b)
    pen.circle(0.58, 0.28, 0.14, colour(a, 200))
    pen.poly([(0.58, 0.06), (0.68, 0.26), (0.58, 0.36), (0.48, 0.26)], a)
    pen.poly([(0.58, 0.18), (0.62, 0.28), (0.58, 0.33), (0.54, 0.28)], "#fff2a8")


def draw_rug(pen, a, b, rng):
    pen.poly([(0.08, 0.5), (0.5, 0.28), (0.92, 0.5), (0.5, 0.72)], a)
    pen.poly([(0.24, 0.5), (0.5, 0.37), (0.76, 0.5), (0.5, 0.63)], b)
    pen.poly([(0.38, 0.5), (0.5, 0.44), (0.62, 0.5), (0.5, 0.56)], a)


def draw_banner(pen, a, b, rng):
    pen.rect(0.2, 0.08, 0.8, 0.13, "#8a6440")
    pen.poly([(0.26, 0.13), (0.74, 0.13), (0.74, 0.86), (0.5, 0.72), (0.26, 0.86)], a)
    pen.poly([(0.5, 0.26), (0.6, 0.42), (0.5, 0.58), (0.4, 0.42)], b)


def draw_pot(pen, a, b, rng):
    pen.poly([(0.24, 0.5), (0.76, 0.5), (0.68, 0.88), (0.32, 0.88)], a)
    pen.rect(0.2, 0.46, 0.8, 0.54, shade(a, 1.15))
    pen.line(0.5, 0.48, 0.5, 0.2, 0.04, b)
    pen.ellipse(0.38, 0.3, 0.12, 0.05, b, 0.5)
    pen.ellipse(0.62, 0.24, 0.12, 0.05, b, -0.5)
    pen.circle(0.5, 0.16, 0.07, "#ff6aa0")


def draw_painting(pen, a, b, rng):
    pen.rect(0.1, 0.16, 0.9, 0.84, b)
    pen.grad(0.16, 0.22, 0.84, 0.78, "#9ad0ff", "#e8f4ff")
    pen.poly([(0.16, 0.78), (0.4, 0.44), (0.6, 0.66), (0.72, 0.54), (0.84, 0.68), (0.84, 0.78)], a)
    pen.circle(0.7, 0.34, 0.06, "#ffd36a")


def draw_bed(pen, a, b, rng):
    pen.rect(0.08, 0.5, 0.92, 0.72, b)
    pen.rect(0.08, 0.42, 0.34, 0.56, "#ffffff")
    pen.rect(0.3, 0.44, 0.92, 0.62, a)
    pen.rect(0.08, 0.72, 0.14, 0.84, shade(b, 0.6))
    pen.rect(0.86, 0.72, 0.92, 0.84, shade(b, 0.6))


def draw_shelf(pen, a, b, rng):
    pen.rect(0.12, 0.1, 0.88, 0.9, a)
    for y in (0.16, 0.54):
        for k in range(5):
            c = ("#3a3a9a", "#c02a3a", "#4a8a3a", "#f0b02a", "#7a4a9a")[(k + int(y * 10)) % 5]
            pen.rect(0.18 + k * 0.13, y, 0.28 + k * 0.13, y + 0.3, c)
    pen.rect(0.12, 0.46, 0.88, 0.54, shade(a, 0.7))


def draw_book(pen, a, b, rng):
    pen.poly([(0.2, 0.2), (0.72, 0.12), (0.82, 0.76), (0.3, 0.86)], a)
    pen.poly([(0.3, 0.86), (0.82, 0.76), (0.84, 0.82), (0.32, 0.92)], b)
    pen.poly([(0.36, 0.32), (0.64, 0.27), (0.66, 0.4), (0.38, 0.45)], shade(b, 0.95))


def draw_paper(pen, a, b, rng):
    pen.poly([(0.22, 0.12), (0.78, 0.16), (0.76, 0.88), (0.2, 0.84)], a)
    for k in range(5):
        y = 0.3 + k * 0.11
        pen.line(0.3, y, 0.68, y + 0.01, 0.02, colour(b, 220))
    pen.ellipse(0.5, 0.12, 0.3, 0.05, shade(b, 0.9))


def draw_orb(pen, a, b, rng):
    pen.circle(0.5, 0.46, 0.34, colour(a, 200))
    pen.circle(0.5, 0.46, 0.2, colour(b, 200))
    pen.circle(0.4, 0.34, 0.08, colour("#ffffff", 220))
    pen.rect(0.3, 0.78, 0.7, 0.88, "#c8a040")


def draw_rail(pen, a, b, rng):
    for k in range(5):
        y = 0.14 + k * 0.18
        pen.rect(0.14, y, 0.86, y + 0.07, b)
    pen.rect(0.26, 0.06, 0.34, 0.94, a)
    pen.rect(0.66, 0.06, 0.74, 0.94, a)


def draw_cart(pen, a, b, rng):
    pen.poly([(0.08, 0.3), (0.92, 0.3), (0.82, 0.7), (0.18, 0.7)], a)
    pen.rect(0.08, 0.3, 0.92, 0.36, shade(a, 1.2))
    pen.rect(0.2, 0.2, 0.8, 0.3, b)
    for x in (0.3, 0.7):
        pen.circle(x, 0.76, 0.1, "#3a3a3a")
        pen.circle(x, 0.76, 0.04, "#9a9a9a")


def draw_boat(pen, a, b, rng):
    pen.poly([(0.06, 0.42), (0.94, 0.42), (0.78, 0.74), (0.22, 0.74)], a)
    pen.poly([(0.06, 0.42), (0.94, 0.42), (0.9, 0.5), (0.1, 0.5)], b)
    pen.line(0.3, 0.3, 0.7, 0.6, 0.04, "#8a6440")
    pen.ellipse(0.5, 0.8, 0.42, 0.05, colour("#3a7ad8", 140))


def draw_saddle(pen, a, b, rng):
    pen.poly([(0.12, 0.4), (0.3, 0.5), (0.7, 0.5), (0.88, 0.32), (0.86, 0.56), (0.62, 0.7), (0.34, 0.7),
              (0.14, 0.6)], a)
    pen.line(0.5, 0.7, 0.5, 0.88, 0.04, shade(a, 0.7))
    pen.ring(0.5, 0.88, 0.05, 0.02, b)


def draw_glider(pen, a, b, rng):
    pen.poly([(0.5, 0.12), (0.94, 0.62), (0.5, 0.5), (0.06, 0.62)], a)
    pen.poly([(0.5, 0.12), (0.5, 0.5), (0.06, 0.62)], shade(a, 0.85))
    pen.line(0.5, 0.12, 0.5, 0.8, 0.03, b)
    pen.line(0.3, 0.56, 0.7, 0.56, 0.025, b)


def draw_grain(pen, a, b, rng):
    for k, x in enumerate((0.36, 0.5, 0.64)):
        pen.line(x, 0.9, x + (k - 1) * 0.08, 0.4, 0.025, b)
        for j in range(4):
            y = 0.2 + j * 0.07
            pen.ellipse(x + (k - 1) * 0.1 - 0.03, y, 0.03, 0.05, a, 0.5)
            pen.ellipse(x + (k - 1) * 0.1 + 0.03, y + 0.03, 0.03, 0.05, a, -0.5)


def draw_seeds(pen, a, b, rng):
    for _ in range(9):
        pen.ellipse(rng.uniform(0.25, 0.75), rng.uniform(0.3, 0.75), 0.05, 0.08, a, rng.uniform(0, 3))


def draw_root(pen, a, b, rng):
    pen.poly([(0.36, 0.32), (0.64, 0.32), (0.54, 0.9), (0.46, 0.9)], a)
    pen.line(0.44, 0.34, 0.3, 0.1, 0.05, b)
    pen.line(0.5, 0.34, 0.52, 0.08, 0.05, b)
    pen.line(0.56, 0.34, 0.7, 0.12, 0.05, b)
    for y in (0.5, 0.64):
        pen.line(0.42, y, 0.52, y + 0.02, 0.015, shade(a, 0.7))


def draw_mushroom(pen, a, b, rng):
    pen.rect(0.42, 0.45, 0.58, 0.86, b)
    pen.poly([(0.12, 0.5)] + [(0.5 - 0.38 * math.cos(t / 12 * math.pi), 0.5 - 0.34 * math.sin(t / 12 * math.pi))
                              for t in range(13)], a)
    for x, y in ((0.34, 0.34), (0.58, 0.26), (0.66, 0.42)):
        pen.circle(x, y, 0.045, shade(b, 1.1, 220))


def draw_reed(pen, a, b, rng):
    for x, h in ((0.34, 0.2), (0.5, 0.1), (0.66, 0.24)):
        pen.line(x, 0.9, x, h, 0.04, a)
        pen.ellipse(x, h + 0.08, 0.035, 0.09, shade(b, 0.6))
    pen.line(0.5, 0.6, 0.76, 0.4, 0.03, a)


def draw_sapling(pen, a, b, rng):
    pen.line(0.5, 0.9, 0.5, 0.4, 0.05, b)
    pen.circle(0.5, 0.36, 0.2, a)
    pen.circle(0.34, 0.5, 0.13, shade(a, 0.85))
    pen.circle(0.66, 0.5, 0.13, shade(a, 0.85))
    pen.circle(0.46, 0.3, 0.06, shade(a, 1.3))


def draw_flower(pen, a, b, rng):
    pen.line(0.5, 0.9, 0.5, 0.42, 0.04, b)
    pen.ellipse(0.38, 0.68, 0.1, 0.04, b, 0.5)
    for k in range(6):
        t = k * math.pi / 3
        pen.circle(0.5 + 0.13 * math.cos(t), 0.34 + 0.13 * math.sin(t), 0.1, a)
    pen.circle(0.5, 0.34, 0.08, "#ffe26a")


def draw_vine(pen, a, b, rng):
    pts = [(0.5 + 0.2 * math.sin(t * 0.8), 0.08 + t * 0.07) for t in range(13)]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        pen.line(xa, ya, xb, yb, 0.04, a)
    for x, y in pts[1::3]:
        pen.ellipse(x + 0.1, y, 0.09, 0.04, shade(a, 1.2), 0.3)
        pen.poly([(x - 0.02, y), (x - 0.1, y - 0.03), (x - 0.04, y + 0.03)], b)


def draw_fleece(pen, a, b, rng):
    for x, y, r in ((0.3, 0.5, 0.18), (0.5, 0.4, 0.2), (0.7, 0.5, 0.18), (0.42, 0.64, 0.18), (0.62, 0.64, 0.17)):
        pen.circle(x, y, r, shade(b, 0.95))
        pen.circle(x - 0.02, y - 0.02, r * 0.85, a)


def draw_bone(pen, a, b, rng):
    pen.line(0.28, 0.72, 0.72, 0.28, 0.1, a)
    for x, y in ((0.2, 0.74), (0.26, 0.8), (0.74, 0.2), (0.8, 0.26)):
        pen.circle(x, y, 0.08, a)
    pen.line(0.34, 0.62, 0.62, 0.34, 0.02, b)


def draw_string(pen, a, b, rng):
    for k in range(5):
        pen.ring(0.5, 0.5, 0.36 - k * 0.06, 0.025, a if k % 2 == 0 else b)
    pen.line(0.78, 0.7, 0.92, 0.9, 0.025, a)


def draw_feather(pen, a, b, rng):
    pen.ellipse(0.52, 0.44, 0.14, 0.36, a, 0.6)
    pen.line(0.26, 0.84, 0.74, 0.16, 0.02, b)
    for k in range(5):
        x, y = 0.38 + k * 0.07, 0.64 - k * 0.1
        pen.line(x, y, x + 0.1, y + 0.04, 0.012, shade(b, 1.0, 160))


def draw_hide(pen, a, b, rng):
    pen.poly([(0.2, 0.2), (0.4, 0.26), (0.6, 0.2), (0.82, 0.3), (0.76, 0.5), (0.86, 0.74), (0.6, 0.84),
              (0.4, 0.78), (0.16, 0.8), (0.24, 0.52)], a)
    pen.poly([(0.34, 0.36), (0.64, 0.34), (0.66, 0.66), (0.36, 0.68)], shade(b, 1.0, 160))


def draw_blob(pen, a, b, rng):
    pen.ellipse(0.5, 0.6, 0.34, 0.26, colour(a, 220))
    pen.circle(0.5, 0.56, 0.18, colour(b, 110))
    pen.circle(0.38, 0.46, 0.06, colour("#ffffff", 200))


def draw_wing(pen, a, b, rng):
    pen.poly([(0.1, 0.3), (0.9, 0.16), (0.78, 0.4), (0.9, 0.56), (0.66, 0.6), (0.72, 0.8), (0.3, 0.6)], a)
    for k in range(3):
        pen.line(0.14, 0.32, 0.86 - k * 0.1, 0.2 + k * 0.22, 0.018, b)


def draw_wisp(pen, a, b, rng):
    pen.circle(0.5, 0.44, 0.26, colour(b, 90))
    pen.poly([(0.3, 0.44), (0.7, 0.44), (0.62, 0.7), (0.66, 0.88), (0.5, 0.74), (0.36, 0.9), (0.38, 0.7)],
             colour(a, 200))
    pen.circle(0.5, 0.44, 0.2, colour(a, 220))
    pen.circle(0.44, 0.4, 0.035, "#1a1a3a")
    pen.circle(0.56, 0.4, 0.035, "#1a1a3a")


def draw_shell(pen, a, b, rng):
    pen.poly([(0.5, 0.86)] + [(0.5 + 0.4 * math.cos(t / 10 * math.pi), 0.56 - 0.4 * math.sin(t / 10 * math.pi))
                              for t in range(11)], a)
    for k in range(5):
        t = (k + 0.5) / 5 * math.pi
        pen.line(0.5, 0.84, 0.5 + 0.36 * math.cos(t), 0.56 - 0.36 * math.sin(t), 0.025, b)


def draw_antler(pen, a, b, rng):
    pen.line(0.3, 0.88, 0.5, 0.2, 0.07, a)
    pen.line(0.42, 0.48, 0.74, 0.34, 0.05, a)
    pen.line(0.46, 0.34, 0.7, 0.12, 0.045, a)
    pen.line(0.37, 0.64, 0.16, 0.44, 0.045, a)
    pen.ellipse(0.3, 0.88, 0.08, 0.05, b)


def draw_claw(pen, a, b, rng):
    pen.poly([(0.2, 0.86), (0.3, 0.4), (0.5, 0.14), (0.62, 0.36), (0.46, 0.5), (0.72, 0.3), (0.8, 0.5),
              (0.5, 0.7), (0.4, 0.88)], a)
    pen.circle(0.44, 0.6, 0.06, shade(b, 1.0, 200))


def draw_key(pen, a, b, rng):
    pen.ring(0.3, 0.32, 0.16, 0.06, a)
    pen.line(0.4, 0.44, 0.8, 0.84, 0.06, a)
    pen.line(0.66, 0.7, 0.76, 0.6, 0.05, a)
    pen.line(0.74, 0.78, 0.84, 0.68, 0.05, a)
    pen.circle(0.3, 0.32, 0.06, b)


def draw_eye(pen, a, b, rng):
    pen.ellipse(0.5, 0.5, 0.38, 0.26, "#f8f8f0")
    pen.circle(0.5, 0.5, 0.2, b)
    pen.circle(0.5, 0.5, 0.14, a)
    pen.circle(0.5, 0.5, 0.07, "#101010")
    pen.circle(0.44, 0.44, 0.04, "#ffffff")


def draw_garland(pen, a, b, rng):
    pts = [(0.08 + 0.84 * t / 10, 0.3 + 0.3 * math.sin(t / 10 * math.pi)) for t in range(11)]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        pen.line(xa, ya, xb, yb, 0.08, a)
    for x, y in pts[1:-1:2]:
        star(pen, x, y + 0.1, 0.08, b)


def star(pen, x, y, r, c):
    pts = []
    for k in range(10):
        t = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(t), y + rr * math.sin(t)))
    pen.poly(pts, c)


def draw_bell(pen, a, b, rng):
    pen.poly([(0.5, 0.14), (0.68, 0.26), (0.72, 0.62), (0.84, 0.74), (0.16, 0.74), (0.28, 0.62), (0.32, 0.26)], a)
    pen.circle(0.5, 0.8, 0.07, b)
    pen.line(0.38, 0.3, 0.36, 0.6, 0.03, shade(a, 1.35))


def draw_furnace(pen, a, b, rng):
    cube(pen, a, a)
    speckle(pen, rng, shade(a, 0.8, 160))
    mouth = [face_point("left", u, v) for u, v in ((0.22, 0.42), (0.78, 0.42), (0.78, 0.85), (0.22, 0.85))]
    pen.poly(mouth, "#2a1a14")
    glow = [face_point("left", u, v) for u, v in ((0.3, 0.6), (0.7, 0.6), (0.7, 0.82), (0.3, 0.82))]
    pen.poly(glow, b)
    x, y = face_point("left", 0.5, 0.62)
    pen.poly([(x, y - 0.1), (x + 0.05, y + 0.02), (x - 0.05, y + 0.02)], "#ffe26a")


def draw_brewstand(pen, a, b, rng):
    pen.ellipse(0.5, 0.84, 0.36, 0.08, shade(a, 0.7))
    pen.line(0.5, 0.84, 0.5, 0.16, 0.05, a)
    pen.circle(0.5, 0.16, 0.06, shade(a, 1.3))
    for x in (0.22, 0.78):
        pen.line(0.5, 0.46, x, 0.56, 0.03, a)
        pen.circle(x, 0.68, 0.1, colour("#dfeef8", 160))
        pen.circle(x, 0.7, 0.08, b)
        pen.rect(x - 0.03, 0.54, x + 0.03, 0.6, colour("#dfeef8", 200))


def draw_bench(pen, a, b, rng):
    pen.poly([(0.06, 0.38), (0.5, 0.2), (0.94, 0.38), (0.5, 0.56)], shade(a, 1.1))
    pen.poly([(0.06, 0.38), (0.5, 0.56), (0.5, 0.64), (0.06, 0.46)], shade(a, 0.8))
    pen.poly([(0.5, 0.56), (0.94, 0.38), (0.94, 0.46), (0.5, 0.64)], shade(a, 0.65))
    for x, y in ((0.12, 0.46), (0.46, 0.62), (0.88, 0.46)):
        pen.rect(x - 0.03, y, x + 0.03, y + 0.3, b)
    pen.line(0.3, 0.34, 0.62, 0.26, 0.03, "#9aa0a8")


def draw_anvil(pen, a, b, rng):
    pen.poly([(0.08, 0.3), (0.78, 0.3), (0.92, 0.22), (0.88, 0.42), (0.66, 0.46), (0.34, 0.46), (0.18, 0.42)], a)
    pen.rect(0.38, 0.46, 0.62, 0.7, shade(a, 0.85))
    pen.rect(0.22, 0.7, 0.78, 0.84, a)
    pen.line(0.14, 0.32, 0.76, 0.32, 0.025, shade(b, 1.2))


def draw_loom(pen, a, b, rng):
    pen.rect(0.14, 0.12, 0.22, 0.9, a)
    pen.rect(0.78, 0.12, 0.86, 0.9, a)
    pen.rect(0.14, 0.12, 0.86, 0.2, a)
    pen.rect(0.14, 0.62, 0.86, 0.7, a)
    for k in range(7):
        x = 0.27 + k * 0.077
        pen.line(x, 0.2, x, 0.62, 0.015, b)
    pen.rect(0.24, 0.4, 0.76, 0.6, shade(b, 0.85, 230))


def draw_desk(pen, a, b, rng):
    pen.poly([(0.08, 0.4), (0.92, 0.3), (0.92, 0.4), (0.08, 0.5)], a)
    pen.rect(0.12, 0.48, 0.2, 0.9, shade(a, 0.7))
    pen.rect(0.8, 0.38, 0.88, 0.86, shade(a, 0.7))
    pen.poly([(0.3, 0.36), (0.6, 0.32), (0.62, 0.38), (0.32, 0.42)], b)
    pen.line(0.7, 0.32, 0.84, 0.1, 0.02, "#f4f4f4")


DRAWERS = {name[5:]: fn for name, fn in globals().items() if name.startswith("draw_")}


# --- creatures -------------------------------------------------------------------------------------

def draw_creature(pen, body, eye, feature, rng):
    dark = shade(body, 0.7)
    light = shade(body, 1.3)
    if feature == "wings":
        pen.poly([(0.34, 0.5), (0.02, 0.26), (0.1, 0.62), (0.3, 0.7)], dark)
        pen.poly([(0.66, 0.5), (0.98, 0.26), (0.9, 0.62), (0.7, 0.7)], dark)
    if feature == "legs":
        for k in range(4):
            y = 0.5 + k * 0.08
            pen.line(0.5, 0.6, 0.08, y - 0.14 + k * 0.06, 0.03, dark)
            pen.line(0.5, 0.6, 0.92, y - 0.14 + k * 0.06, 0.03, dark)
    if feature == "segments":
        for k, x in enumerate((0.2, 0.34, 0.5)):
            pen.circle(x, 0.66 - k * 0.02, 0.14 - k * 0.01, dark if k % 2 else body)
    if feature == "shell":
        pen.ellipse(0.5, 0.66, 0.42, 0.22, dark)
        pen.poly([(0.12, 0.64)] + [(0.5 - 0.38 * math.cos(t / 10 * math.pi), 0.64 - 0.3 * math.sin(t / 10 * math.pi))
                                   for t in range(11)], body)
        for x in (0.36, 0.5, 0.64):
            pen.ring(x, 0.52, 0.07, 0.02, light)
        pen.circle(0.86, 0.6, 0.11, shade(body, 1.15))
        pen.circle(0.89, 0.57, 0.025, eye)
        return
    if feature == "hood":
        pen.poly([(0.5, 0.08), (0.84, 0.5), (0.86, 0.92), (0.14, 0.92), (0.16, 0.5)], body)
        pen.ellipse(0.5, 0.48, 0.2, 0.22, "#101018")
        pen.circle(0.42, 0.46, 0.04, eye)
        pen.circle(0.58, 0.46, 0.04, eye)
        pen.line(0.3, 0.3, 0.44, 0.14, 0.03, light)
        return
    if feature == "blob":
        pen.ellipse(0.5, 0.64, 0.4, 0.28, colour(body, 230))
        pen.circle(0.36, 0.5, 0.06, colour("#ffffff", 200))
        pen.circle(0.4, 0.62, 0.05, eye)
        pen.circle(0.6, 0.62, 0.05, eye)
        pen.ellipse(0.5, 0.74, 0.08, 0.03, eye)
        return
    if feature == "skull":
        pen.circle(0.5, 0.42, 0.3, body)
        pen.rect(0.32, 0.58, 0.68, 0.82, body)
        pen.circle(0.39, 0.44, 0.08, eye)
        pen.circle(0.61, 0.44, 0.08, eye)
        pen.poly([(0.5, 0.54), (0.54, 0.62), (0.46, 0.62)], eye)
        for x in (0.38, 0.46, 0.54, 0.62):
            pen.line(x, 0.7, x, 0.82, 0.02, eye)
        return
    # The common round creature.
    if feature in ("ears", "horns"):
        for side in (-1, 1):
            x = 0.5 + side * 0.22
            tip = (0.5 + side * 0.36, 0.08) if feature == "ears" else (0.5 + side * 0.4, 0.12)
            pen.poly([(x - 0.1, 0.36), tip, (x + 0.1, 0.3)], dark if feature == "ears" else "#e8e0c8")
    if feature == "long_ears":
        for side in (-1, 1):
            pen.ellipse(0.5 + side * 0.14, 0.2, 0.07, 0.2, body, side * 0.2)
            pen.ellipse(0.5 + side * 0.14, 0.22, 0.035, 0.14, "#f0c0c0", side * 0.2)
    if feature == "antlers":
        for side in (-1, 1):
            pen.line(0.5 + side * 0.14, 0.3, 0.5 + side * 0.34, 0.06, 0.035, "#d8c8a0")
            pen.line(0.5 + side * 0.26, 0.16, 0.5 + side * 0.42, 0.18, 0.03, "#d8c8a0")
            pen.line(0.5 + side * 0.2, 0.22, 0.5 + side * 0.16, 0.06, 0.03, "#d8c8a0")
    if feature == "spikes":
        for k in range(7):
            t = math.pi + k * math.pi / 6
            pen.poly([(0.5 + 0.3 * math.cos(t - 0.2), 0.58 + 0.3 * math.sin(t - 0.2)),
                      (0.5 + 0.46 * math.cos(t), 0.58 + 0.46 * math.sin(t)),
                      (0.5 + 0.3 * math.cos(t + 0.2), 0.58 + 0.3 * math.sin(t + 0.2))], dark)
    if feature == "claws":
        for side in (-1, 1):
            pen.line(0.5 + side * 0.3, 0.6, 0.5 + side * 0.4, 0.34, 0.05, body)
            pen.poly([(0.5 + side * 0.4, 0.34), (0.5 + side * 0.48, 0.12), (0.5 + side * 0.3, 0.22)], dark)
    pen.circle(0.5, 0.58, 0.32, body)
    pen.ellipse(0.5, 0.72, 0.2, 0.12, light)
    if feature == "crown":
        pen.poly([(0.3, 0.3), (0.3, 0.12), (0.4, 0.22), (0.5, 0.08), (0.6, 0.22), (0.7, 0.12), (0.7, 0.3)],
                 "#e0b840")
        pen.circle(0.5, 0.22, 0.03, "#c02a3a")
    if feature == "hat":
        pen.ellipse(0.5, 0.32, 0.38, 0.07, "#6a4a2a")
        pen.rrect(0.3, 0.1, 0.7, 0.32, 0.06, "#7a5a3a")
        pen.rect(0.3, 0.26, 0.7, 0.3, "#c02a3a")
    eye_y = 0.52
    if feature == "goggles":
        for x in (0.38, 0.62):
            pen.circle(x, eye_y, 0.1, "#8a6440")
            pen.circle(x, eye_y, 0.07, "#9ad0ff")
            pen.circle(x, eye_y, 0.03, eye)
        pen.line(0.18, eye_y, 0.82, eye_y, 0.03, "#8a6440")
    else:
        for x in (0.39, 0.61):
            pen.circle(x, eye_y, 0.075, "#ffffff")
            pen.circle(x + 0.01, eye_y + 0.01, 0.04, eye if feature not in ("ears", "long_ears") else "#1a1a1a")
    if feature == "beak":
        pen.poly([(0.42, 0.62), (0.58, 0.62), (0.5, 0.8)], eye)
    elif feature == "jaw":
        pen.rect(0.26, 0.66, 0.74, 0.8, shade(body, 0.55))
        for k in range(5):
            x = 0.3 + k * 0.1
            pen.poly([(x, 0.66), (x + 0.08, 0.66), (x + 0.04, 0.74)], "#f4f0e0")
    elif feature == "mandibles":
        pen.line(0.42, 0.7, 0.34, 0.86, 0.04, eye)
        pen.line(0.58, 0.7, 0.66, 0.86, 0.04, eye)
    elif feature == "snout":
        pen.ellipse(0.5, 0.68, 0.1, 0.07, eye)
        pen.circle(0.46, 0.68, 0.02, "#3a1a1a")
        pen.circle(0.54, 0.68, 0.02, "#3a1a1a")
    else:
        pen.circle(0.5, 0.66, 0.035, shade(body, 0.45))
        pen.line(0.44, 0.72, 0.56, 0.72, 0.02, shade(body, 0.45))


# --- whole pictures --------------------------------------------------------------------------------

def outlined(canvas):
    """Adds a one-pixel dark outline around the drawn shapes, the look of the game's icons."""
    w, h = canvas.width, canvas.height
    out = pngart.Canvas(w, h)
    alpha = [p[3] for p in canvas.pixels]
    for y in range(h):
        for x in range(w):
            if alpha[y * w + x] >= 140:
                continue
            near = 0
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and alpha[ny * w + nx] >= 140:
                    near += 1
            if near:
                out.blend(x, y, OUTLINE)
    for y in range(h):
        for x in range(w):
            p = canvas.pixels[y * w + x]
            if p[3]:
                out.blend(x, y, tuple(p))
    return out


def resized(canvas, size):
    """Area-averaged downscale with premultiplied alpha."""
    w = canvas.width
    out = pngart.Canvas(size, size)
    scale = w / size
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            total = 0.0
            y0, y1 = y * scale, (y + 1) * scale
            x0, x1 = x * scale, (x + 1) * scale
            for sy in range(int(y0), min(w, int(math.ceil(y1)))):
                wy = min(y1, sy + 1) - max(y0, sy)
                for sx in range(int(x0), min(w, int(math.ceil(x1)))):
                    wx = min(x1, sx + 1) - max(x0, sx)
                    weight = wx * wy
                    p = canvas.pixels[sy * w + sx]
                    a = p[3] / 255.0
                    acc[0] += p[0] * a * weight
                    acc[1] += p[1] * a * weight
                    acc[2] += p[2] * a * weight
                    acc[3] += a * weight
                    total += weight
            a = acc[3] / total
            if a > 0:
                out.pixels[y * size + x] = [int(round(acc[i] / acc[3])) for i in range(3)] + [int(round(a * 255))]
    return out


def item_picture(art, seed):
    kind, a, b = art
    canvas = pngart.Canvas(SIZE, SIZE)
    pen = Pen(canvas, 4, 4, SIZE - 8)
    DRAWERS[kind](pen, a, b, random.Random(seed))
    return outlined(canvas)


def creature_picture(art, seed):
    _, body, eye, feature = art
    canvas = pngart.Canvas(SIZE, SIZE)
    draw_creature(Pen(canvas, 3, 3, SIZE - 6), body, eye, feature, random.Random(seed))
    return outlined(canvas)


def tile_picture(art, seed, creature=False):
    """Category and creature-type rows: the art on a small rounded tile."""
    canvas = pngart.Canvas(SIZE, SIZE)
    base = art[1]
    tile = Pen(canvas)
    tile.rrect(0.03, 0.03, 0.97, 0.97, 0.18, shade(base, 0.45))
    tile.rrect(0.06, 0.06, 0.94, 0.94, 0.15, shade(base, 0.9))
    tile.rrect(0.06, 0.06, 0.94, 0.5, 0.15, colour("#ffffff", 40))
    inner = pngart.Canvas(SIZE, SIZE)
    pen = Pen(inner, 10, 10, SIZE - 20)
    if creature:
        draw_creature(pen, art[1], art[2], art[3], random.Random(seed))
    else:
        DRAWERS[art[0]](pen, art[1], art[2], random.Random(seed))
    inner = outlined(inner)
    for k, p in enumerate(inner.pixels):
        if p[3]:
            canvas.blend(k % SIZE, k // SIZE, tuple(p))
    return canvas


def header_picture():
    """The picture above the Crafting list, seen when the list is pulled down: Stoneholm at dusk."""
    w, h = 320, 314
    canvas = pngart.Canvas(w, h, (37, 27, 23, 255))
    pen = Pen(canvas, 0, 0, w)
    canvas.gradient(0, 0, w, 210, (28, 30, 58, 255), (150, 90, 70, 255))
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.randrange(w), rng.randrange(120)
        canvas.rect(x, y, x + 1, y + 1, (255, 250, 230, rng.randrange(120, 255)))
    canvas.circle(250, 70, 22, (250, 240, 210, 255))
    canvas.circle(260, 63, 19, (65, 48, 62, 255))
    canvas.polygon([(0, 200), (60, 120), (110, 170), (170, 100), (230, 160), (280, 120), (320, 150), (320, 240),
                    (0, 240)], (62, 52, 66, 255))
    canvas.polygon([(0, 230), (80, 180), (150, 215), (240, 170), (320, 205), (320, 260), (0, 260)],
                   (48, 38, 40, 255))
    # The hall cut into the rock: towers, a gate and lit windows.
    hall = (36, 28, 26, 255)
    canvas.rect(110, 150, 210, 260, hall)
    for x0, top in ((96, 120), (196, 112), (146, 96)):
        canvas.rect(x0, top, x0 + 28, 260, hall)
        canvas.polygon([(x0 - 4, top), (x0 + 14, top - 26), (x0 + 32, top)], hall)
    canvas.rounded_rect(146, 200, 174, 260, 13, (255, 170, 80, 255))
    canvas.rect(146, 214, 174, 260, (255, 170, 80, 255))
    for x, y in ((104, 140), (206, 132), (154, 118), (124, 180), (186, 180)):
        canvas.rect(x, y, x + 8, y + 12, (255, 200, 110, 255))
    canvas.gradient(0, 252, w, h, (37, 27, 23, 255), (37, 27, 23, 255))
    pen.line(0, 252 / w, 1, 252 / w, 2 / w, (90, 66, 52, 255))
    return canvas


def sad_heart_picture():
    canvas = pngart.Canvas(SIZE, SIZE)
    pen = Pen(canvas, 4, 4, SIZE - 8)
    red, dark = "#c8384a", "#8a2030"
    pen.circle(0.32, 0.36, 0.22, red)
    pen.circle(0.68, 0.36, 0.22, red)
    pen.poly([(0.11, 0.42), (0.89, 0.42), (0.5, 0.9)], red)
    pen.circle(0.3, 0.3, 0.07, colour("#ffffff", 120))
    pen.poly([(0.5, 0.22), (0.44, 0.42), (0.56, 0.52), (0.48, 0.72), (0.52, 0.72), (0.62, 0.52), (0.5, 0.42),
              (0.54, 0.22)], dark)
    pen.circle(0.36, 0.48, 0.035, "#2a1014")
    pen.circle(0.64, 0.48, 0.035, "#2a1014")
    pen.poly([(0.55, 0.56), (0.6, 0.64), (0.56, 0.68), (0.52, 0.64)], "#9ad0ff")
    return outlined(canvas)


def update_badge_picture():
    canvas = pngart.Canvas(SIZE, SIZE)
    pen = Pen(canvas, 2, 2, SIZE - 4)
    star(pen, 0.5, 0.52, 0.48, "#e0a020")
    star(pen, 0.5, 0.52, 0.4, "#ffd36a")
    pen.circle(0.5, 0.52, 0.2, "#c02a3a")
    star(pen, 0.5, 0.52, 0.13, "#ffffff")
    return outlined(canvas)


def render(job):
    kind, name, args = job
    if kind == "item":
        picture = item_picture(*args)
    elif kind == "creature":
        picture = creature_picture(*args)
    elif kind == "tile":
        picture = tile_picture(*args)
    elif kind == "header":
        picture = header_picture()
    elif kind == "sad_heart":
        picture = sad_heart_picture()
    else:
        picture = update_badge_picture()
    results = {name: picture}
    if kind == "item":
        results["pellworks_tx50_" + name] = resized(picture, ICON_SIZE)
    elif kind == "creature":
        results["pellworks_tx50_" + name] = resized(picture, ICON_SIZE)
        results[name.replace(".png", "_thumb.png")] = resized(picture, THUMB_SIZE)
    return {n: p.encode() for n, p in results.items()}


def main():
    bundle_jobs = []
    for n, i in enumerate(world.ITEMS):
        bundle_jobs.append(("item", i["slug"] + ".png", (i["art"], n)))
    for n, m in enumerate(world.MOBS):
        bundle_jobs.append(("creature", "mob_%s.png" % m["slug"], (m["art"], n)))
    for n, c in enumerate(world.CATEGORIES):
        bundle_jobs.append(("tile", "cat_%s.png" % c["slug"], (c["art"], n)))
    for n, t in enumerate(world.MOB_TYPES):
        bundle_jobs.append(("tile", "mobtype_%s.png" % t["slug"], (t["art"], n, True)))
    app_jobs = [("header", "Gloomer.png", ()), ("sad_heart", "sad_heart.png", ()),
                ("badge", "1_9_update.png", ())]
    with multiprocessing.Pool() as pool:
        bundle = {}
        for result in pool.map(render, bundle_jobs):
            bundle.update(result)
        app = {}
        for result in pool.map(render, app_jobs):
            app.update(result)
    for lang in ("en", "de"):
        folder = os.path.join(ROOT, "resources", "Data_%s.bundle" % lang)
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if name.endswith(".png") and name not in bundle:
                os.remove(os.path.join(folder, name))
        for name, data in bundle.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
    for name, data in app.items():
        with open(os.path.join(ROOT, "resources", name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
