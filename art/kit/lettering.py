"""Letters as shapes, for the logo, the bitmap font and numerals that are part of a picture."""

from functools import cache

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

from art.kit.geometry import Shape, path

ROUND_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
BRUSH_FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


class _PathPen(BasePen):
    data = ""

    def _moveTo(self, point):
        self.data += "M{},{}".format(*point)

    def _lineTo(self, point):
        self.data += "L{},{}".format(*point)

    def _curveToOne(self, first, second, end):
        self.data += "C{},{} {},{} {},{}".format(*first, *second, *end)

    def _closePath(self):
        self.data += "Z"


@cache
def _font(file):
    return TTFont(file, lazy=True)


def lettering(text, size, spacing=0):
    """The outline of a line of text, centred on the origin."""
    contours, x = [], 0
    for character in text:
        font = next(font for font in map(_font, (ROUND_FONT, BRUSH_FONT)) if ord(character) in font.getBestCmap())
        glyphs, zoom = font.getGlyphSet(), size / font["head"].unitsPerEm
        glyph, pen = glyphs[font.getBestCmap()[ord(character)]], _PathPen(glyphs)
        glyph.draw(pen)
        contours += path(pen.data).scale(zoom).at(x, 0).contours
        x += glyph.width * zoom + spacing
    return Shape(contours, welded=True).centred()
