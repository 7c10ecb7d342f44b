"""Pictures of the forum: membership badges, chart-cell buttons, tier emblems, the avatar
placeholder, and the demo forum's avatar."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour  # noqa: E402
from make_cells import shaded_rounded_rect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'resources')
DEMO_OUT = os.path.join(HERE, '..', 'demo-services', 'pictures')

# A 5 x 7 pixel font, only the letters the badges spell.
GLYPHS = {
    'A': ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    'B': ['11110', '10001', '10001', '11110', '10001', '10001', '11110'],
    'C': ['01110', '10001', '10000', '10000', '10000', '10001', '01110'],
    'D': ['11110', '10001', '10001', '10001', '10001', '10001', '11110'],
    'E': ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    'G': ['01110', '10001', '10000', '10111', '10001', '10001', '01111'],
    'I': ['111', '010', '010', '010', '010', '010', '111'],
    'L': ['10000', '10000', '10000', '10000', '10000', '10000', '11111'],
    'M': ['10001', '11011', '10101', '10101', '10001', '10001', '10001'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'P': ['11110', '10001', '10001', '11110', '10000', '10000', '10000'],
    'S': ['01111', '10000', '10000', '01110', '00001', '00001', '11110'],
    'T': ['11111', '00100', '00100', '00100', '00100', '00100', '00100'],
    'U': ['10001', '10001', '10001', '10001', '10001', '10001', '01110'],
    'V': ['10001', '10001', '10001', '10001', '01010', '01010', '00100'],
}


def text_width(text):
    return sum(len(GLYPHS[ch][0]) for ch in text) + len(text) - 1


def draw_text(canvas, text, x, y, colour):
    for ch in text:
        rows = GLYPHS[ch]
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == '1':
                    canvas.rect(x + c, y + r, x + c + 1, y + r + 1, colour)
        x += len(rows[0]) + 1


def glossy_pill(canvas, x0, y0, x1, y1, radius, base):
    """A rounded bar in the base colour with a darker rim and a gloss over its upper half."""
    r, g, b, _ = base
    dark = (int(r * 0.55), int(g * 0.55), int(b * 0.55), 255)
    light = (min(255, int(r * 1.25)), min(255, int(g * 1.25)), min(255, int(b * 1.25)), 255)
    shaded_rounded_rect(canvas, x0, y0, x1, y1, radius, [(0, dark), (1, dark)])
    shaded_rounded_rect(canvas, x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1,
                        [(0, light), (0.5, base), (1, dark)])
    shaded_rounded_rect(canvas, x0 + 2, y0 + 1.5, x1 - 2, (y0 + y1) / 2, radius - 2,
                        [(0, (255, 255, 255, 120)), (1, (255, 255, 255, 20))])


BADGES = {
    'guest': ('GUEST', '7D8590'),
    'club': ('CLUB', '2F8C46'),
    'vip': ('VIP', 'C8901A'),
    'admin': ('ADMIN', 'B3322A'),
}


def badge(name):
    label, colour = BADGES[name]
    c = Canvas(43, 21)
    glossy_pill(c, 0, 1, 43, 20, 6, hex_colour(colour))
    x = (43 - text_width(label)) // 2
    draw_text(c, label, x, 8, (0, 0, 0, 110))
    draw_text(c, label, x, 7, (255, 255, 255, 255))
    c.save(os.path.join(OUT, name + '.png'))


def brown_button():
    c = Canvas(15, 21)
    glossy_pill(c, 0, 0, 15, 21, 6, hex_colour('7A4A2A'))
    c.save(os.path.join(OUT, 'BrownButton.png'))


def icon_button(name, width, height, base, draw_icon):
    c = Canvas(width, height)
    glossy_pill(c, 0, 0, width, height, 5, hex_colour(base))
    draw_icon(c)
    c.save(os.path.join(OUT, name))


def copy_icon(c):
    c.rounded_rect(5, 4, 13, 14, 1.5, (255, 255, 255, 170))
    c.rounded_rect(9, 7, 17, 17, 1.5, (255, 255, 255, 255))


def heart_icon(c):
    pts = []
    for k in range(64):
        t = 2 * math.pi * k / 64
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((11 + x * 0.42, 10.5 + y * 0.42))
    c.polygon(pts, hex_colour('F4F4F4'))


def share_icon(c):
    c.line(7, 13, 14, 6, 2.2, (255, 255, 255, 255))
    c.polygon([(10, 5), (16, 4), (15, 10)], (255, 255, 255, 255))
    c.rect(5, 9, 6.5, 15, (255, 255, 255, 200))
    c.rect(5, 14, 12, 15.5, (255, 255, 255, 200))


def emblem(name, height, colour, draw_symbol):
    """The picture beside a membership tier: a tall plate with the tier's symbol."""
    c = Canvas(109, height)
    shaded_rounded_rect(c, 8, 6, 101, height - 6, 10,
                        [(0, hex_colour(colour)), (1, hex_colour(colour, 255))])
    shaded_rounded_rect(c, 11, 9, 98, height - 9, 8,
                        [(0, (255, 255, 255, 90)), (0.5, (255, 255, 255, 25)), (1, (0, 0, 0, 40))])
    draw_symbol(c, 54.5, height / 2)
    c.save(os.path.join(OUT, name))


def star(c, cx, cy, outer, inner, colour):
    pts = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + math.cos(angle) * radius, cy + math.sin(angle) * radius))
    c.polygon(pts, colour)


def club_symbol(c, cx, cy):
    star(c, cx, cy + 1, 30, 13, (0, 0, 0, 70))
    star(c, cx, cy, 30, 13, hex_colour('F2F2E8'))


def vip_symbol(c, cx, cy):
    crown = [(cx - 32, cy + 18), (cx - 36, cy - 20), (cx - 14, cy - 2), (cx, cy - 28),
             (cx + 14, cy - 2), (cx + 36, cy - 20), (cx + 32, cy + 18)]
    c.polygon([(x, y + 2) for x, y in crown], (0, 0, 0, 70))
    c.polygon(crown, hex_colour('FFE38A'))
    c.rect(cx - 32, cy + 20, cx + 32, cy + 27, hex_colour('FFE38A'))
    for dx in (-18, 0, 18):
        c.circle(cx + dx, cy + 10, 4, hex_colour('B3322A'))


def guest_symbol(c, cx, cy):
    c.circle(cx, cy - 12, 10, hex_colour('F2F2F2'))
    c.polygon([(cx - 20, cy + 24), (cx - 14, cy + 4), (cx + 14, cy + 4), (cx + 20, cy + 24)],
              hex_colour('F2F2F2'))


def avatar(path, head, shirt, eyes, background):
    """A blocky head and shoulders, 60 points square."""
    c = Canvas(60, 60)
    c.rect(0, 0, 60, 60, hex_colour(background))
    c.rect(12, 44, 48, 60, hex_colour(shirt))
    c.rect(17, 10, 43, 40, hex_colour(head))
    c.rect(17, 10, 43, 16, (0, 0, 0, 60))
    if eyes:
        c.rect(22, 23, 27, 27, hex_colour(eyes))
        c.rect(33, 23, 38, 27, hex_colour(eyes))
        c.rect(26, 32, 34, 34, (0, 0, 0, 110))
    c.save(path)


def main():
    os.makedirs(DEMO_OUT, exist_ok=True)
    for name in BADGES:
        badge(name)
    brown_button()
    icon_button('CopyButton.png', 45, 21, '4F6F8F', copy_icon)
    icon_button('LikeButton.png', 54, 21, 'A8453A', heart_icon)
    icon_button('Share.png', 44, 19, '3F7F5A', share_icon)
    emblem('tier_club.png', 140, '2F8C46', club_symbol)
    emblem('tier_vip.png', 170, 'C8901A', vip_symbol)
    emblem('tier_guest.png', 90, '7D8590', guest_symbol)
    avatar(os.path.join(OUT, 'AvatarPlaceholder.png'), 'B9BDC2', '9AA0A6', None, 'DDE0E3')
    avatar(os.path.join(DEMO_OUT, 'avatar.png'), 'C98F5E', '3C6E9E', '2B2B2B', '8FB8D8')


if __name__ == '__main__':
    main()
