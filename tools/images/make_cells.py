"""Pictures of the list cells, badges, layered icons and remote-image placeholders."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')


def inside_rounded(x, y, x0, y0, x1, y1, radius):
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    cx = min(max(x, x0 + radius), x1 - radius)
    cy = min(max(y, y0 + radius), y1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def shaded_rounded_rect(canvas, x0, y0, x1, y1, radius, stops, samples=4):
    """A rounded rectangle filled with a vertical gradient through (position, colour) stops."""
    def colour_at(y):
        t = (y - y0) / max(1e-6, (y1 - y0))
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if t <= p1:
                f = 0 if p1 == p0 else (t - p0) / (p1 - p0)
                f = min(1, max(0, f))
                return tuple(int(round(c0[i] + (c1[i] - c0[i]) * f)) for i in range(4))
        return stops[-1][1]

    for y in range(max(0, int(y0)), min(canvas.height, int(math.ceil(y1)) + 1)):
        colour = colour_at(y + 0.5)
        for x in range(max(0, int(x0)), min(canvas.width, int(math.ceil(x1)) + 1)):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    if inside_rounded(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples, x0, y0, x1, y1, radius):
                        hits += 1
            if hits:
                canvas.blend(x, y, colour, hits / (samples * samples))


def silver_button():
    c = Canvas(29, 29)
    shaded_rounded_rect(c, 0, 0.5, 29, 29, 7, [(0, hex_colour('8E8E8E')), (1, hex_colour('6F6F6F'))])
    shaded_rounded_rect(c, 1, 1.5, 28, 28, 6, [(0, hex_colour('FDFDFD')), (0.48, hex_colour('E9E9E9')),
                                               (0.52, hex_colour('DADADA')), (1, hex_colour('C4C4C4'))])
    c.rect(7, 2, 22, 3, (255, 255, 255, 150))
    c.save(os.path.join(OUT, 'SilverButton.png'))


def red_badge():
    c = Canvas(29, 31)
    # A soft shadow under the pill.
    shaded_rounded_rect(c, 1, 3, 28, 29, 12.5, [(0, (0, 0, 0, 40)), (1, (0, 0, 0, 90))])
    shaded_rounded_rect(c, 1, 1, 28, 26, 12.5, [(0, hex_colour('FFFFFF')), (1, hex_colour('F0F0F0'))])
    shaded_rounded_rect(c, 3, 3, 26, 24, 10.5, [(0, hex_colour('F2665C')), (0.5, hex_colour('DB2A1F')),
                                                (1, hex_colour('B5140E'))])
    # Gloss over the upper half.
    shaded_rounded_rect(c, 4, 3.5, 25, 13, 8, [(0, (255, 255, 255, 150)), (1, (255, 255, 255, 30))])
    c.save(os.path.join(OUT, 'PWRedBadge.png'))


def icon_frame():
    c = Canvas(37, 36)
    for inset, colour in ((0, hex_colour('2A2420', 230)), (1, hex_colour('6B5E55', 255))):
        shaded_rounded_rect(c, inset, inset, 37 - inset, 36 - inset, 7 - inset, [(0, colour), (1, colour)])
    # Clear the middle so the layers below show.
    for y in range(3, 33):
        for x in range(3, 34):
            if inside_rounded(x + 0.5, y + 0.5, 2.5, 2.5, 34.5, 33.5, 5):
                c.pixels[y * 37 + x] = [0, 0, 0, 0]
    c.save(os.path.join(OUT, 'FunctionIconFrame2.png'))


def icon_texture():
    c = Canvas(37, 36)
    for k in range(-36, 37, 4):
        c.line(k, 36, k + 36, 0, 1, (255, 255, 255, 28))
    shaded_rounded_rect(c, 1, 1, 36, 17, 6, [(0, (255, 255, 255, 120)), (1, (255, 255, 255, 20))])
    c.rect(0, 24, 37, 36, (0, 0, 0, 35))
    c.save(os.path.join(OUT, 'FunctionIconTexture.png'))


def icon_symbol():
    c = Canvas(37, 36)
    # A speech bubble with three dots: the sharing symbol of the layered icon.
    c.rounded_rect(7, 8, 30, 24, 6, (255, 255, 255, 245))
    c.polygon([(12, 23), (19, 23), (10, 30)], (255, 255, 255, 245))
    for x in (13, 18.5, 24):
        c.circle(x, 16, 2, hex_colour('C8281E'))
    c.save(os.path.join(OUT, 'FunctionTwitter.png'))


def server_placeholder():
    w, h = 200, 158
    c = Canvas(w, h)
    c.gradient(0, 0, w, h, hex_colour('5A6E7E'), hex_colour('2C3640'))
    # Rolling hills of blocks under a pale sky band.
    c.rect(0, 104, w, h, hex_colour('4F7A3A'))
    for i in range(0, w, 20):
        top = 96 + (i // 20 % 3) * 6
        c.rect(i, top, i + 20, 104, hex_colour('5F8F46'))
        c.rect(i, 120, i + 20, h, hex_colour('6B4A33'))
    # A server tower in the middle.
    c.rounded_rect(78, 30, 122, 118, 4, hex_colour('1E252B'))
    for row in range(4):
        y = 38 + row * 19
        c.rect(84, y, 116, y + 13, hex_colour('39444E'))
        c.circle(109, y + 6.5, 2.2, hex_colour('7CD34F') if row % 2 == 0 else hex_colour('F2B233'))
        c.rect(88, y + 5, 100, y + 8, hex_colour('9AA7B2'))
    c.save(os.path.join(OUT, 'ServerImage.png'))


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    silver_button()
    red_badge()
    icon_frame()
    icon_texture()
    icon_symbol()
    server_placeholder()
