"""Pictures of the server directory: the premium row icons, the rating stars and the sample server
pictures that the demo services hand out."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'resources')
PICTURES = os.path.join(HERE, '..', 'demo-services', 'pictures', 'servers')


def star_points(cx, cy, outer, inner, points=5):
    result = []
    for i in range(points * 2):
        angle = -math.pi / 2 + i * math.pi / points
        radius = outer if i % 2 == 0 else inner
        result.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return result


def stars(filled):
    c = Canvas(155, 33)
    for i in range(5):
        cx = 15.5 + i * 31
        c.polygon(star_points(cx, 17.5, 14.5, 6.2), (0, 0, 0, 70))
        if i < filled:
            c.polygon(star_points(cx, 17, 14, 5.8), hex_colour('B87A0A'))
            c.polygon(star_points(cx, 17, 11.5, 4.8), hex_colour('F7C53C'))
            c.polygon(star_points(cx, 15.5, 6, 2.5), (255, 245, 200, 150))
        else:
            c.polygon(star_points(cx, 17, 14, 5.8), hex_colour('8F8F8F'))
            c.polygon(star_points(cx, 17, 11.5, 4.8), hex_colour('DADADA'))
    c.save(os.path.join(OUT, 'stars_%d.png' % filled))


def premium_flag():
    c = Canvas(34, 34)
    c.rect(7, 3, 10, 32, hex_colour('5A4A3A'))
    c.circle(8.5, 3.5, 2.5, hex_colour('D9B35A'))
    c.polygon([(10, 5), (30, 7), (25, 12.5), (30, 18), (10, 19)], hex_colour('1C3F9E'))
    c.polygon([(10, 5), (30, 7), (28, 9), (10, 8.5)], (255, 255, 255, 70))
    c.polygon(star_points(17.5, 12, 4, 1.7), hex_colour('FFFFFF'))
    c.rect(4, 30, 14, 33, hex_colour('3A2E24'))
    c.save(os.path.join(OUT, 'premiumflag.png'))


def goblet():
    c = Canvas(34, 34)
    dark, gold, light = hex_colour('8A5A08'), hex_colour('E2A81C'), hex_colour('FFE08A')
    c.polygon([(6, 4), (28, 4), (25, 14), (20, 18), (14, 18), (9, 14)], dark)
    c.polygon([(7.5, 5), (26.5, 5), (24, 13.5), (19.5, 16.8), (14.5, 16.8), (10, 13.5)], gold)
    c.polygon([(10, 6), (14, 6), (13, 13), (11, 12)], light)
    c.rect(15, 17, 19, 26, dark)
    c.rect(15.8, 17, 18.2, 26, gold)
    c.rounded_rect(9, 25, 25, 30, 2.5, dark)
    c.rounded_rect(10, 25.8, 24, 29.2, 2, gold)
    c.circle(17, 10, 2.2, hex_colour('C0283A'))
    c.save(os.path.join(OUT, 'goblet_gold.png'))


# Sky, hills, blocks and sun or moon of each sample server picture.
PALETTES = [
    ('7EC8F0', 'D8F0FF', '5C9E3A', '3F7A2A', '8A8A8A', 'FFE27A'),
    ('F0A060', 'FFE0B0', '8A6A3A', '5E4626', 'B05A3A', 'FFF3C0'),
    ('1E2A5A', '4A5A9A', '2E4A3A', '1E3426', '6A6A7A', 'F0F0E0'),
    ('9AD0E0', 'F0FAFF', 'E8F0F5', 'B8C8D5', '7A8A9A', 'FFFFFF'),
    ('C86040', 'F0B070', '6A3020', '401810', '2A2A2A', 'FFB040'),
    ('60B0A0', 'C0F0E0', 'D8C890', 'B0A060', 'C09050', 'FFF8D0'),
    ('5A3A7A', 'B080C0', '3A5A4A', '243A30', '50406A', 'F8E0FF'),
    ('88B8E8', 'E8F4FF', '4A8A4A', '2E602E', 'A0764A', 'FFE890'),
    ('2A3A4A', '6A8AA0', '4A5A6A', '2A3440', '8A9AAA', 'D0E8FF'),
    ('E0C080', 'FFF0D0', 'C89A50', '9A7030', 'D0D0C0', 'FFFFF0'),
    ('70A0D0', 'C8E0F8', '3A7A5A', '245A40', '6A4A3A', 'FFD070'),
    ('A05070', 'F0A0B0', '603A4A', '402430', 'E0D0C0', 'FFE8F0'),
]


def server_picture(index, palette):
    sky_top, sky_bottom, hill, hill_dark, block, light = [hex_colour(p) for p in palette]
    rng = random.Random(4200 + index)
    c = Canvas(100, 79)
    c.gradient(0, 0, 100, 79, sky_top, sky_bottom)
    c.circle(rng.uniform(18, 82), rng.uniform(12, 24), rng.uniform(6, 9), light)
    for layer, colour in ((0, hill), (1, hill_dark)):
        points = [(0, 79)]
        base = 48 + layer * 12
        for x in range(0, 101, 10):
            points.append((x, base + rng.uniform(-9, 6)))
        points.append((100, 79))
        c.polygon(points, colour)
    # A few stacked blocks: the server's build.
    x = rng.uniform(8, 30)
    for _ in range(rng.randint(2, 4)):
        width = rng.choice([10, 12, 14])
        height = rng.choice([2, 3, 4]) * 7
        top = 62 - height
        c.rect(x, top, x + width, 62, block)
        c.rect(x, top, x + width, top + 2, (255, 255, 255, 60))
        for wy in range(int(top) + 5, 60, 7):
            c.rect(x + width / 2 - 1.5, wy, x + width / 2 + 1.5, wy + 3, light)
        x += width + rng.uniform(4, 12)
    c.save(os.path.join(PICTURES, 'server_%02d.png' % (index + 1)))


def main():
    os.makedirs(PICTURES, exist_ok=True)
    for filled in range(6):
        stars(filled)
    premium_flag()
    goblet()
    for index, palette in enumerate(PALETTES):
        server_picture(index, palette)


if __name__ == '__main__':
    main()
