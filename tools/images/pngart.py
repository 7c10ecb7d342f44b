"""Tiny drawing kit for the app's own simple art: an RGBA canvas with a few shapes, saved as PNG.

Pure Python (zlib only), so the resource scripts run on a bare machine.
"""
import math
import struct
import zlib


def hex_colour(text, alpha=255):
    text = text.lstrip('#')
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def polygon_inside(points):
    """The even-odd test for a point against the polygon."""
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [list(fill) for _ in range(width * height)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return
        r, g, b, a = colour
        a = a / 255.0 * coverage
        if a <= 0:
            return
        p = self.pixels[y * self.width + x]
        pa = p[3] / 255.0
        out_a = a + pa * (1 - a)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = int(round((c * a + p[i] * pa * (1 - a)) / out_a))
        p[3] = int(round(out_a * 255))

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                self.blend(x, y, colour)

    def gradient(self, x0, y0, x1, y1, top, bottom):
        h = max(1, int(y1 - y0))
        for y in range(int(y0), int(y1)):
            t = (y - y0) / max(1, h - 1)
            colour = tuple(int(round(top[i] + (bottom[i] - top[i]) * t)) for i in range(4))
            self.rect(x0, y, x1, y + 1, colour)

    def coverage(self, inside, box, samples=4):
        """Each pixel of the box the shape touches, with the share of it the shape covers."""
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)) + 1)):
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                            hits += 1
                if hits:
                    yield x, y, hits / (samples * samples)

    def _shape(self, inside, box, colour):
        for x, y, share in self.coverage(inside, box):
            self.blend(x, y, colour, share)

    def circle(self, cx, cy, radius, colour):
        self._shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius,
                    (cx - radius, cy - radius, cx + radius, cy + radius), colour)

    def ring(self, cx, cy, radius, width, colour):
        inner = radius - width
        self._shape(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius,
                    (cx - radius, cy - radius, cx + radius, cy + radius), colour)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self._shape(inside, (x0, y0, x1, y1), colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self._shape(polygon_inside(points), (min(xs), min(ys), max(xs), max(ys)), colour)

    def line(self, xa, ya, xb, yb, width, colour):
        length = math.hypot(xb - xa, yb - ya) or 1
        nx, ny = -(yb - ya) / length * width / 2, (xb - xa) / length * width / 2
        self.polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], colour)

    def encode(self, grey=False):
        """The canvas as PNG file bytes: RGBA, or one grey sample per pixel (the red channel, no alpha)."""
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                pixel = self.pixels[y * self.width + x]
                if grey:
                    raw.append(pixel[0])
                else:
                    raw.extend(pixel)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

        colour_type = 0 if grey else 6
        return (b'\x89PNG\r\n\x1a\n'
                + chunk(b'IHDR', struct.pack('>IIBBBBB', self.width, self.height, 8, colour_type, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(bytes(raw), 9))
                + chunk(b'IEND', b''))

    def save(self, path, grey=False):
        with open(path, 'wb') as f:
            f.write(self.encode(grey))
