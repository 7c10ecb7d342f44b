"""Player skins for the skin test screen: the skin it uploads ("ninja.png", the game's 64 x 32 skin
layout), the second picture it posts to the ideas service, and the demo skin site's stock skin."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngart import Canvas, hex_colour  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'resources')
PICTURES = os.path.join(HERE, '..', 'demo-services', 'pictures')


def skin(suit, trim, face, eyes):
    """Head (8 x 8 faces from x 0), body and limbs in the classic layout, flat colours."""
    c = Canvas(64, 32)
    c.rect(0, 8, 32, 16, hex_colour(face))          # head sides
    c.rect(8, 0, 24, 8, hex_colour(face))           # head top and bottom
    c.rect(8, 8, 16, 11, hex_colour(suit))          # hood over the brow
    c.rect(8, 12, 16, 14, hex_colour(suit))         # mask over the mouth
    c.rect(9, 11, 11, 12, hex_colour(eyes))
    c.rect(13, 11, 15, 12, hex_colour(eyes))
    c.rect(16, 20, 40, 32, hex_colour(suit))        # body
    c.rect(16, 23, 40, 24, hex_colour(trim))        # belt
    c.rect(0, 20, 16, 32, hex_colour(suit))         # leg
    c.rect(40, 20, 56, 32, hex_colour(suit))        # arm
    c.rect(44, 30, 48, 32, hex_colour(face))        # hand
    return c


def preview():
    """The ninja standing, for the ideas post."""
    c = Canvas(96, 128, hex_colour('e9e1d6'))
    suit, trim, face = hex_colour('23262e'), hex_colour('b8552a'), hex_colour('d9a77e')
    c.rect(32, 8, 64, 40, suit)
    c.rect(36, 20, 60, 28, face)
    c.rect(40, 22, 44, 25, WHITE)
    c.rect(52, 22, 56, 25, WHITE)
    c.rect(32, 40, 64, 84, suit)
    c.rect(32, 58, 64, 62, trim)
    c.rect(18, 40, 32, 82, suit)
    c.rect(64, 40, 78, 82, suit)
    c.rect(32, 84, 47, 122, suit)
    c.rect(49, 84, 64, 122, suit)
    return c


WHITE = (255, 255, 255, 255)


def main():
    skin('23262e', 'b8552a', 'd9a77e', 'ffffff').save(os.path.join(OUT, 'ninja.png'))
    preview().save(os.path.join(OUT, 'skin_preview.png'))
    os.makedirs(PICTURES, exist_ok=True)
    skin('3f6b3a', 'c9a24a', 'e0b48c', '2b2b2b').save(os.path.join(PICTURES, 'stock_skin.png'))


if __name__ == '__main__':
    main()
