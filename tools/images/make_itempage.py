"""Pictures of the item page: value icons (hearts, food, armour and their halves), the furnace fire,
the crafting arrow, the brewing plus and the rising bubbles. Drawn at twice their shown size."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngart import Canvas, hex_colour  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'resources')


def heart_points(cx, cy, size, steps=64):
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((cx + x * size / 34, cy - y * size / 34))
    return points


def keep_left_half(canvas):
    for y in range(canvas.height):
        for x in range(canvas.width // 2, canvas.width):
            canvas.pixels[y * canvas.width + x] = [0, 0, 0, 0]


def heart(half=False):
    c = Canvas(36, 36)
    c.polygon(heart_points(18, 19, 34), hex_colour('5a0d0d'))
    c.polygon(heart_points(18, 19, 28), hex_colour('d8262b'))
    c.polygon(heart_points(18, 17, 18), hex_colour('ee4a44'))
    c.circle(11.5, 12.5, 3.2, hex_colour('ffffff', 200))
    if half:
        keep_left_half(c)
    return c


def food(half=False):
    c = Canvas(36, 36)
    # A roast leg: the meat and its bone.
    c.line(22, 14, 31, 5, 5, hex_colour('5b4636'))
    c.line(22, 14, 31, 5, 3, hex_colour('f1e6cf'))
    c.circle(31, 4.5, 3, hex_colour('f1e6cf'))
    c.circle(33, 7, 3, hex_colour('f1e6cf'))
    c.circle(15, 21, 12.5, hex_colour('4a2410'))
    c.circle(15, 21, 10.5, hex_colour('b5561f'))
    c.circle(13, 19, 6.5, hex_colour('d9783a'))
    c.circle(10.5, 16, 2.4, hex_colour('ffd9a8', 210))
    if half:
        keep_left_half(c)
    return c


def armour(half=False):
    c = Canvas(36, 36)
    outline = [(6, 6), (13, 3), (18, 7), (23, 3), (30, 6), (33, 14), (28, 16), (28, 33), (8, 33), (8, 16), (3, 14)]
    inner = [(8, 8), (13, 5.5), (18, 9.5), (23, 5.5), (28, 8), (30.5, 12.5), (26, 14), (26, 31), (10, 31),
             (10, 14), (5.5, 12.5)]
    c.polygon(outline, hex_colour('2e3338'))
    c.polygon(inner, hex_colour('a9b4bd'))
    c.polygon([(13, 9), (18, 12), (23, 9), (23, 29), (13, 29)], hex_colour('c9d2d9'))
    c.line(18, 13, 18, 29, 1.4, hex_colour('7d8891'))
    c.rect(10, 20, 26, 22, hex_colour('7d8891'))
    if half:
        keep_left_half(c)
    return c


def fire():
    c = Canvas(64, 64)
    c.rounded_rect(8, 50, 56, 60, 4, hex_colour('3a2a20'))
    c.line(12, 54, 52, 50, 5, hex_colour('6b4a30'))
    c.line(12, 50, 52, 55, 5, hex_colour('7a5638'))
    c.polygon([(14, 52), (18, 30), (24, 38), (28, 14), (34, 30), (40, 8), (44, 28), (48, 24), (50, 52)],
              hex_colour('d8401a'))
    c.polygon([(20, 52), (23, 36), (28, 42), (32, 24), (37, 38), (41, 28), (44, 52)], hex_colour('f59a1e'))
    c.polygon([(26, 52), (28, 42), (32, 46), (34, 36), (38, 52)], hex_colour('ffe16a'))
    return c


def arrow():
    c = Canvas(64, 48)
    c.polygon([(4, 17), (34, 17), (34, 5), (60, 24), (34, 43), (34, 31), (4, 31)], hex_colour('5a3d26'))
    c.polygon([(7, 20), (37, 20), (37, 11), (55, 24), (37, 37), (37, 28), (7, 28)], hex_colour('a8743f'))
    c.polygon([(7, 20), (37, 20), (37, 11), (46, 17.5), (7, 23)], hex_colour('c99560'))
    return c


def brew_plus():
    c = Canvas(36, 36)
    c.rounded_rect(14, 4, 22, 32, 3, hex_colour('6b5a4a'))
    c.rounded_rect(4, 14, 32, 22, 3, hex_colour('6b5a4a'))
    c.rounded_rect(15.5, 5.5, 20.5, 30.5, 2, hex_colour('e9dcc4'))
    c.rounded_rect(5.5, 15.5, 30.5, 20.5, 2, hex_colour('e9dcc4'))
    return c


def bubble_frames():
    frames = []
    bubbles = [(14, 0.0, 6), (30, 0.35, 4.5), (22, 0.65, 5.5), (36, 0.85, 3.5)]
    for f in range(8):
        c = Canvas(48, 96)
        for x, phase, radius in bubbles:
            t = (f / 8.0 + phase) % 1.0
            y = 88 - t * 80
            r = radius * (0.6 + 0.4 * t)
            wobble = math.sin((t + phase) * 2 * math.pi) * 3
            c.ring(x + wobble, y, r, 2.2, hex_colour('4fa7d6'))
            c.circle(x + wobble - r * 0.35, y - r * 0.35, max(0.8, r * 0.25), hex_colour('eaf8ff'))
        frames.append(c)
    return frames


def save_gif(path, frames, delay_cs=12):
    """Writes an animated GIF with one palette and a transparent colour 0."""
    palette = [(0, 0, 0)]
    index = {}
    images = []
    for frame in frames:
        data = bytearray()
        for p in frame.pixels:
            if p[3] < 110:
                data.append(0)
                continue
            key = (p[0] >> 3 << 3, p[1] >> 3 << 3, p[2] >> 3 << 3)
            if key not in index:
                if len(palette) >= 256:
                    key = min(index, key=lambda k: sum((k[i] - key[i]) ** 2 for i in range(3)))
                else:
                    index[key] = len(palette)
                    palette.append(key)
            data.append(index[key])
        images.append(bytes(data))
    while len(palette) < 256:
        palette.append((0, 0, 0))

    def lzw(data):
        # Eight-bit codes with a clear code before the table grows past nine bits.
        clear, end = 256, 257
        bits, out, acc, count = 9, bytearray(), 0, 0

        def emit(code):
            nonlocal acc, count
            acc |= code << count
            count += bits
            while count >= 8:
                out.append(acc & 0xff)
                acc >>= 8
                count -= 8
        emit(clear)
        for i, value in enumerate(data):
            if i and i % 254 == 0:
                emit(clear)
            emit(value)
        emit(end)
        if count:
            out.append(acc & 0xff)
        return bytes(out)

    width, height = frames[0].width, frames[0].height
    with open(path, 'wb') as f:
        f.write(b'GIF89a' + struct.pack('<HHBBB', width, height, 0xf7, 0, 0))
        f.write(bytes(c for rgb in palette for c in rgb))
        f.write(b'\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00')
        for data in images:
            f.write(b'\x21\xf9\x04' + struct.pack('<BHBB', 0x09, delay_cs, 0, 0))
            f.write(b'\x2c' + struct.pack('<HHHHB', 0, 0, width, height, 0))
            f.write(b'\x08')
            packed = lzw(data)
            for i in range(0, len(packed), 255):
                block = packed[i:i + 255]
                f.write(bytes([len(block)]) + block)
            f.write(b'\x00')
        f.write(b'\x3b')


def main():
    pictures = {
        'Heart.png': heart(), 'HalfHeart.png': heart(True),
        'Foodpoint.png': food(), 'HalfFoodpoint.png': food(True),
        'Armour.png': armour(), 'HalfArmour.png': armour(True),
        'fire.png': fire(), 'CraftArrow.png': arrow(), 'BrewPlus@2x.png': brew_plus(),
    }
    for name, canvas in pictures.items():
        canvas.save(os.path.join(OUT, name))
    save_gif(os.path.join(OUT, 'Bubbles@2x.gif'), bubble_frames())


if __name__ == '__main__':
    main()
