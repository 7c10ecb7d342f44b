"""Pictures of the information menu and its pages: the row pictures, the guide pictures and the tiled
black backdrop "blackbg.gif" of the information page."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_itempage import save_gif  # noqa: E402
from make_shell import earth_tile  # noqa: E402
from pngart import Canvas, hex_colour  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')
BROWN = hex_colour('6b4a36')
DARK = hex_colour('3a281e')
GOLD = hex_colour('e8b64c')
LIGHT = hex_colour('fff1c9')


def tile(colour, size=32):
    c = Canvas(size, size)
    c.rounded_rect(1, 1, size - 1, size - 1, 6, colour)
    c.rounded_rect(3, 3, size - 3, size / 2, 4, (255, 255, 255, 40))
    return c


def book():
    c = tile(hex_colour('7b5a3c'))
    c.rounded_rect(7, 7, 25, 26, 2, hex_colour('f4e6c8'))
    c.rect(15.5, 7, 16.5, 26, DARK)
    for y in (11, 14, 17, 20):
        c.rect(9, y, 14, y + 1, hex_colour('9c8466'))
        c.rect(18, y, 23, y + 1, hex_colour('9c8466'))
    return c


def lantern():
    c = tile(hex_colour('4b5b6e'))
    c.ring(16, 7, 3, 1.2, DARK)
    c.rounded_rect(10, 9, 22, 11, 1, DARK)
    c.rounded_rect(11, 11, 21, 24, 2, GOLD)
    c.circle(16, 17.5, 3.2, LIGHT)
    c.rect(10, 24, 22, 26, DARK)
    return c


def pick():
    c = tile(hex_colour('5d6b4a'))
    c.line(9, 25, 21, 11, 2.6, hex_colour('a87a4e'))
    c.polygon([(9, 10), (15, 6), (24, 7), (27, 12), (22, 10.5), (15, 10)], hex_colour('c9ced6'))
    return c


def sprout():
    c = tile(hex_colour('6e5a3a'))
    c.rect(6, 21, 26, 26, hex_colour('4a3523'))
    c.line(16, 22, 16, 12, 1.8, hex_colour('6fbf4a'))
    c.polygon([(16, 14), (9, 9), (8, 15)], hex_colour('8fd960'))
    c.polygon([(16, 12), (23, 6), (25, 12)], hex_colour('8fd960'))
    return c


def tools():
    c = tile(hex_colour('7a3f33'))
    c.line(8, 24, 20, 12, 3, hex_colour('c9ced6'))
    c.ring(22, 10, 5, 2.4, hex_colour('c9ced6'))
    c.rect(20, 6, 24, 10, hex_colour('7a3f33'))
    c.line(10, 9, 24, 23, 2.2, hex_colour('a87a4e'))
    c.rounded_rect(6, 6, 13, 10, 1.2, hex_colour('8a9099'))
    return c


def heart_row():
    c = tile(hex_colour('6a2f3a'))
    c.circle(12.5, 13, 4.5, hex_colour('e24a4a'))
    c.circle(19.5, 13, 4.5, hex_colour('e24a4a'))
    c.polygon([(8.3, 14.5), (23.7, 14.5), (16, 24)], hex_colour('e24a4a'))
    c.circle(11.5, 11.5, 1.5, (255, 255, 255, 120))
    return c


def scene(width, height, sky_top, sky_bottom, ground, seed):
    c = Canvas(width, height)
    c.gradient(0, 0, width, height * 0.62, sky_top, sky_bottom)
    rng = random.Random(seed)
    c.rect(0, height * 0.62, width, height, ground)
    for _ in range(40):
        x, y = rng.randrange(width), rng.randrange(int(height * 0.62), height)
        c.rect(x, y, x + 2, y + 1, tuple(max(0, v - 25) for v in ground[:3]) + (255,))
    return c


def shelter():
    """A hut of stacked blocks under a night sky, its window lit."""
    c = scene(200, 110, hex_colour('0e1633'), hex_colour('2a3560'), hex_colour('3d5b2e'), 3)
    rng = random.Random(5)
    for _ in range(30):
        x, y = rng.randrange(200), rng.randrange(55)
        c.rect(x, y, x + 1, y + 1, (255, 255, 255, rng.randrange(120, 255)))
    c.circle(165, 22, 10, hex_colour('f2f0d8'))
    c.circle(170, 19, 9, hex_colour('0f1735'))
    for row in range(4):
        for col in range(5):
            x, y = 62 + col * 16, 44 + row * 11
            c.rect(x, y, x + 15, y + 10, hex_colour('8a6a4a'))
            c.rect(x, y + 9, x + 15, y + 10, DARK)
    c.polygon([(56, 46), (100, 22), (144, 46)], hex_colour('6b3b2a'))
    c.rect(94, 62, 108, 88, DARK)
    c.rect(70, 55, 82, 65, GOLD)
    c.circle(76, 60, 4, LIGHT)
    return c


def cave():
    """A cave mouth with a lantern on a post and ore in the rock."""
    c = Canvas(200, 110, hex_colour('4a4642'))
    rng = random.Random(11)
    for _ in range(160):
        x, y = rng.randrange(200), rng.randrange(110)
        shade = rng.randrange(55, 95)
        c.rect(x, y, x + 3, y + 2, (shade, shade - 4, shade - 8, 255))
    c.polygon([(40, 110), (60, 40), (100, 22), (140, 40), (160, 110)], hex_colour('121010'))
    for x, y in ((28, 30), (172, 60), (150, 18), (20, 80)):
        c.circle(x, y, 4, hex_colour('d08a3a'))
        c.circle(x - 1, y - 1, 1.5, hex_colour('ffd38a'))
    c.rect(118, 60, 121, 104, hex_colour('7a5a3c'))
    c.rounded_rect(112, 50, 127, 64, 2, GOLD)
    for r, alpha in ((22, 30), (14, 50), (7, 120)):
        c.circle(119.5, 57, r, (255, 220, 140, alpha))
    return c


def hearth():
    """A hearth with a cooking pot: the guide to food and health."""
    c = Canvas(200, 110, hex_colour('5a3b2c'))
    for row in range(10):
        for col in range(11):
            x, y = col * 20 - (10 if row % 2 else 0), row * 11
            c.rect(x + 1, y + 1, x + 19, y + 10, hex_colour('7a4e3a'))
    c.rect(50, 56, 150, 110, hex_colour('231612'))
    for i, colour in enumerate(('c2461f', 'e8782a', 'f6c14a')):
        w = 34 - i * 10
        c.polygon([(100 - w, 104), (100, 62 + i * 10), (100 + w, 104)], hex_colour(colour))
    c.rounded_rect(78, 48, 122, 72, 10, hex_colour('2f2f33'))
    c.rect(74, 46, 126, 51, hex_colour('45454c'))
    for k in range(3):
        x = 88 + k * 12
        for t in range(12):
            c.circle(x + math.sin(t / 2.0 + k) * 3, 42 - t * 3, 2.2 - t * 0.12, (230, 230, 230, 70))
    return c


def main():
    pictures = {
        'info_guides.png': book(),
        'info_lantern.png': lantern(),
        'info_mining.png': pick(),
        'info_farming.png': sprout(),
        'info_health.png': heart_row(),
        'info_tools.png': tools(),
        'guide_shelter.png': shelter(),
        'guide_cave.png': cave(),
        'guide_hearth.png': hearth(),
    }
    for name, canvas in pictures.items():
        canvas.save(os.path.join(OUT, name))
    save_gif(os.path.join(OUT, 'blackbg.gif'), [earth_tile(64, 23, hex_colour('121110'), 0.25, 8)])


if __name__ == '__main__':
    main()
