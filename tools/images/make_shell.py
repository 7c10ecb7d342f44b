"""Pictures of the application shell: tab glyphs, the tiled backgrounds and the overlay pictures."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour, polygon_inside  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')
WHITE = (255, 255, 255, 255)


def erase(canvas, inside, box):
    """Cuts a shape out of what is drawn: alpha falls with the shape's coverage of each pixel."""
    for x, y, share in canvas.coverage(inside, box):
        p = canvas.pixels[y * canvas.width + x]
        p[3] = int(round(p[3] * (1 - share)))


def erase_circle(canvas, cx, cy, r):
    erase(canvas, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))


def erase_polygon(canvas, points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    erase(canvas, polygon_inside(points), (min(xs), min(ys), max(xs), max(ys)))


def puzzle():
    c = Canvas(30, 30)
    c.rounded_rect(4, 9, 22, 27, 2.5, WHITE)
    c.circle(13, 7, 4.2, WHITE)
    c.circle(24, 18, 4.2, WHITE)
    erase_circle(c, 4, 18, 3.6)
    return c


def gloomer():
    """A squat cave creature's head: a dome with two hollow eyes and jagged teeth."""
    c = Canvas(30, 30)
    c.rounded_rect(4, 6, 26, 26, 9, WHITE)
    c.polygon([(4, 12), (1, 5), (9, 8)], WHITE)
    c.polygon([(26, 12), (29, 5), (21, 8)], WHITE)
    erase_circle(c, 11, 14, 3.2)
    erase_circle(c, 19, 14, 3.2)
    erase_polygon(c, [(8, 20), (22, 20), (20, 23), (18.5, 21.5), (17, 23), (15, 21.5), (13, 23),
                      (11.5, 21.5), (10, 23)])
    return c


def trophy():
    c = Canvas(30, 30)
    c.polygon([(7, 3), (23, 3), (22, 11), (19, 16), (11, 16), (8, 11)], WHITE)
    c.ring(7, 8.5, 5, 2, WHITE)
    c.ring(23, 8.5, 5, 2, WHITE)
    c.rect(13, 16, 17, 22, WHITE)
    c.rounded_rect(8, 22, 22, 27, 1.5, WHITE)
    erase_polygon(c, [(12, 6), (14, 6), (13.5, 12)])
    return c


def bullhorn():
    c = Canvas(30, 30)
    c.polygon([(4, 11), (12, 11), (23, 4), (23, 24), (12, 17), (4, 17)], WHITE)
    c.rounded_rect(2, 10, 6, 18, 1.5, WHITE)
    c.polygon([(8, 17), (12, 17), (13, 26), (9.5, 26)], WHITE)
    c.line(25.5, 9, 28.5, 6.5, 1.8, WHITE)
    c.line(25.5, 14, 29, 14, 1.8, WHITE)
    c.line(25.5, 19, 28.5, 21.5, 1.8, WHITE)
    return c


def hammer():
    """A mallet leaning to the right: the handle, and the head across its top end."""
    c = Canvas(30, 30)
    c.line(7, 27, 18.5, 13, 3.2, WHITE)
    # Across the handle: along (0.77, 0.63), centred a little beyond its end.
    cx, cy, ux, uy = 20, 11.2, 0.77, 0.63
    c.line(cx - ux * 8, cy - uy * 8, cx + ux * 8, cy + uy * 8, 7.5, WHITE)
    c.line(cx - ux * 9.5, cy - uy * 9.5, cx - ux * 7.5, cy - uy * 7.5, 5, WHITE)
    return c


def group():
    """Three heads and shoulders, the middle one in front."""
    c = Canvas(30, 30)
    for cx, top in ((8, 9), (22, 9)):
        c.circle(cx, top, 3.6, WHITE)
        c.rounded_rect(cx - 6, top + 5, cx + 6, top + 15, 4.5, WHITE)
    erase_circle(c, 15, 11, 5.6)
    erase(c, lambda x, y: 7.5 <= x <= 22.5 and 16 <= y <= 28, (7.5, 16, 22.5, 28))
    c.circle(15, 11, 4.4, WHITE)
    c.rounded_rect(8.5, 17, 21.5, 28, 5.5, WHITE)
    return c


def earth_tile(size, seed, base, spread, cell):
    """Blocks of packed earth in a few close shades, with a faint darker seam on their edges."""
    rng = random.Random(seed)
    c = Canvas(size, size, base)
    for by in range(0, size, cell):
        for bx in range(0, size, cell):
            shade = rng.uniform(-spread, spread)
            colour = tuple(max(0, min(255, int(base[i] * (1 + shade)))) for i in range(3)) + (255,)
            c.rect(bx, by, bx + cell, by + cell, colour)
            for _ in range(3):
                x = bx + rng.randrange(cell)
                y = by + rng.randrange(cell)
                fleck = tuple(max(0, min(255, int(colour[i] * rng.uniform(0.8, 1.2)))) for i in range(3)) + (255,)
                c.rect(x, y, x + 1, y + 1, fleck)
            c.rect(bx, by + cell - 1, bx + cell, by + cell, (0, 0, 0, 28))
            c.rect(bx + cell - 1, by, bx + cell, by + cell, (0, 0, 0, 20))
    return c


def fault_tile():
    c = earth_tile(80, 7, hex_colour('2c211b'), 0.10, 8)
    face = (255, 255, 255, 18)
    c.rounded_rect(18, 20, 62, 62, 16, face)
    for cx in (31, 49):
        c.circle(cx, 37, 5, (0, 0, 0, 60))
    c.rect(28, 50, 52, 54, (0, 0, 0, 50))
    return c


def check():
    c = Canvas(37, 37)
    c.line(6, 19, 14.5, 28, 5.5, WHITE)
    c.line(13, 28, 31, 8, 5.5, WHITE)
    c.circle(14, 27.5, 2.8, WHITE)
    return c


def sad_face():
    c = Canvas(37, 37)
    c.ring(18.5, 18.5, 17, 3, WHITE)
    c.circle(12.5, 14, 2.8, WHITE)
    c.circle(24.5, 14, 2.8, WHITE)
    outer = []
    inner = []
    for i in range(25):
        a = math.pi * (1.22 + 0.56 * i / 24)
        outer.append((18.5 + 10.4 * math.cos(a), 33 + 10.4 * math.sin(a)))
        inner.append((18.5 + 7.6 * math.cos(a), 33 + 7.6 * math.sin(a)))
    c.polygon(outer + inner[::-1], WHITE)
    return c


def main():
    pictures = {
        '97-puzzle.png': puzzle(),
        'gloomertab.png': gloomer(),
        '85-trophy.png': trophy(),
        '124-bullhorn.png': bullhorn(),
        '181-hammer.png': hammer(),
        '112-group.png': group(),
        'slbbg.png': earth_tile(64, 3, hex_colour('30241d'), 0.08, 8),
        'big_gloomer.png': fault_tile(),
        'Check.png': check(),
        'SadFace.png': sad_face(),
    }
    for name, canvas in pictures.items():
        canvas.save(os.path.join(OUT, name))


if __name__ == '__main__':
    main()
