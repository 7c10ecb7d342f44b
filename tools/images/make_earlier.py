"""Pictures of the earlier screens: the stretchable "Button.png" (10-point caps) and the ingredient
list's "disclosure.png". The dark backdrop "blackbg.gif" comes from make_info.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')


def button():
    """A glossy dark-red pill, 10 points of edge on every side around a stretchable middle."""
    c = Canvas(30, 30)
    c.rounded_rect(0, 0, 30, 30, 9, hex_colour('2a1710'))
    c.rounded_rect(1, 1, 29, 29, 8, hex_colour('8a3a22'))
    for y in range(2, 28):
        t = (y - 2) / 25
        shade = hex_colour('b85a36') if t < 0.5 else hex_colour('6e2a18')
        c.rect(3, y, 27, y + 1, shade[:3] + (int(120 * (1 - abs(t - 0.5) * 2)),))
    c.rounded_rect(2, 2, 28, 14, 7, (255, 255, 255, 46))
    return c


def disclosure():
    c = Canvas(16, 16)
    c.circle(8, 8, 7.5, hex_colour('6a4a36'))
    c.line(6, 4.5, 10.5, 8.2, 2.2, (255, 244, 225, 255))
    c.line(10.5, 7.8, 6, 11.5, 2.2, (255, 244, 225, 255))
    return c


def main():
    button().save(os.path.join(OUT, 'Button.png'))
    disclosure().save(os.path.join(OUT, 'disclosure.png'))


if __name__ == '__main__':
    main()
