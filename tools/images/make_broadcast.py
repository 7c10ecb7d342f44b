"""Pictures of the visual broadcast: the dimming background, the picture's mask, the close button, and
the demo services' promotional pictures."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'resources')
PROMOS = os.path.join(HERE, '..', 'demo-services', 'pictures')
WHITE = (255, 255, 255, 255)
W, H = 275, 320
RADIUS = 22


def background():
    """Darkens the screen, more towards the edges."""
    c = Canvas(320, 480)
    cx, cy = 160, 240
    far = math.hypot(cx, cy)
    for y in range(c.height):
        for x in range(c.width):
            t = math.hypot(x - cx, y - cy) / far
            c.pixels[y * c.width + x] = [12, 8, 6, int(150 + 80 * t * t)]
    return c


def mask():
    """White where the picture shows: a rounded card."""
    c = Canvas(W, H, (0, 0, 0, 255))
    c.rounded_rect(0.5, 0.5, W - 0.5, H - 0.5, RADIUS, WHITE)
    return c


def close(pressed):
    c = Canvas(56, 56)
    c.circle(28, 28, 17, (0, 0, 0, 110))
    c.circle(28, 28, 15, WHITE)
    c.circle(28, 28, 12.5, hex_colour('8c3b17' if pressed else 'b8552a'))
    for a, b in (((21, 21), (35, 35)), ((35, 21), (21, 35))):
        c.line(a[0], a[1], b[0], b[1], 3.2, WHITE)
    return c


def card(top, bottom):
    c = Canvas(W, H)
    c.gradient(0, 0, W, H, top, bottom)
    return c


def lantern():
    """The smith's lantern glowing in a basalt cave."""
    c = card(hex_colour('2a1d18'), hex_colour('0f0a08'))
    rng = random.Random(7)
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        c.circle(x, y, rng.uniform(1, 3.5), hex_colour('3b2b24', 160))
    for r, alpha in ((110, 30), (80, 45), (55, 70), (35, 110)):
        c.circle(137, 150, r, hex_colour('f2a33a', alpha))
    c.rect(122, 88, 152, 94, hex_colour('5a4a40'))
    c.rounded_rect(112, 94, 162, 206, 8, hex_colour('4a3a31'))
    c.rounded_rect(119, 102, 155, 198, 5, hex_colour('ffd27a'))
    c.rect(135, 102, 139, 198, hex_colour('4a3a31'))
    c.ring(137, 80, 10, 3, hex_colour('5a4a40'))
    c.rect(100, 260, 175, 268, hex_colour('f6efe6', 220))
    c.rect(80, 280, 195, 286, hex_colour('d8c8b6', 180))
    return c


def forge():
    """A mountain forge under a night sky: sparks, an anvil and the peak behind."""
    c = card(hex_colour('1d2a3a'), hex_colour('3a2418'))
    rng = random.Random(11)
    for _ in range(40):
        c.circle(rng.uniform(0, W), rng.uniform(0, 120), rng.uniform(0.6, 1.6), (255, 255, 240, 200))
    c.polygon([(0, 230), (95, 95), (150, 170), (200, 120), (W, 220), (W, H), (0, H)], hex_colour('2b2320'))
    c.polygon([(80, 118), (95, 95), (112, 120), (101, 115), (92, 124)], hex_colour('e9e4dc'))
    c.rect(85, 236, 190, 252, hex_colour('1a1512'))
    c.polygon([(70, 222), (205, 222), (190, 238), (85, 238)], hex_colour('1a1512'))
    c.rect(120, 252, 155, 290, hex_colour('1a1512'))
    for _ in range(45):
        x = rng.gauss(137, 28)
        y = rng.uniform(140, 218)
        c.circle(x, y, rng.uniform(0.8, 2.2), hex_colour(rng.choice(['ffcf5a', 'ff8a2a', 'fff1b0'])))
    return c


def main():
    for name, (canvas, grey) in {
        'vbc_bg.png': (background(), False),
        'vcb_mask.png': (mask(), True),
        'vbc_close.png': (close(False), False),
        'vbc_close_pressed.png': (close(True), False),
    }.items():
        canvas.save(os.path.join(OUT, name), grey)
    os.makedirs(PROMOS, exist_ok=True)
    lantern().save(os.path.join(PROMOS, 'lantern.png'))
    forge().save(os.path.join(PROMOS, 'forge.png'))


if __name__ == '__main__':
    main()
