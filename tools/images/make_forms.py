"""Background blocks of the data-entry forms: a pale stone panel behind the fields. The tall one
stretches below its 124-point head, the short one below its 17-point head."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')


def block(height, head):
    c = Canvas(300, height)
    c.rounded_rect(0, 0, 300, height, 10, hex_colour('5a4636', 200))
    c.rounded_rect(2, 2, 298, height - 2, 8, hex_colour('f4efe6', 235))
    # A faint band along the head, so the stretch below it never shows.
    c.gradient(3, 3, 297, head, hex_colour('ffffff', 90), hex_colour('ffffff', 0))
    return c


if __name__ == '__main__':
    block(260, 124).save(os.path.join(OUT, 'BgBlock.png'))
    block(60, 17).save(os.path.join(OUT, 'BgBlockShort.png'))
