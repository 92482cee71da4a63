"""The five styles of wing: panels to paint, held in a frame that stays as it is.

Each is drawn as a right wing with its root at the origin. The game's file is the left one, which the layout mirrors.
"""

import plistlib
from dataclasses import dataclass
from typing import NamedTuple

from PIL import Image

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LILAC, MEADOW, MINT, OCEAN, PEACH, SKY, TEAL
from art.kit.colour import VIOLET, WHITE, lighten, linear
from art.kit.drawing import flat, group, shaded, stroke, tube
from art.kit.geometry import Box, Shape, path
from art.kit.motifs import daisy, gem, pearl, shiny_heart, shiny_star, sprig
from art.kit.shapes import fluffy, heart, leaf, limb, scallop, spiral
from art.kit.subject import subject

FOLDER = "game/03_minigames/p006"
# As wide as a 4:3 screen leaves between the star bar and the menu, and no lower than the pen's tip can reach.
CANVAS = Box(-388, -290, 0, 290)

PIPING = 6
_UNPAINTED = "#000000"


class Panel(NamedTuple):
    """A part that takes paint."""

    shape: Shape
    tint: str


@dataclass(frozen=True)
class Style:
    name: str
    frame: str
    backing: str  # what it is shown on, in the list and in a wish
    layers: tuple  # panels, and drawings that take no paint, from back to front

    def wing(self):
        return self._unfitted().scale(self._fit())

    def pair(self):
        return self.wing().clip("M0,-400H500V400H0Z").both()

    def mask(self):
        """White where paint may go, and black elsewhere."""

        def draw(layer):
            if isinstance(layer, Panel):
                # A little under the piping's whole width, so that no bare rim is left beside it.
                return flat(layer.shape, WHITE) + stroke(layer.shape, _UNPAINTED, PIPING + 2.5)
            return layer.silhouette(_UNPAINTED)

        return group(map(draw, self.layers)).scale(self._fit())

    def panels(self):
        return [layer.shape.scale(self._fit()) for layer in self.layers if isinstance(layer, Panel)]

    def _unfitted(self):
        def draw(layer):
            if isinstance(layer, Panel):
                silk = linear(WHITE, lighten(layer.tint, 0.55), angle=0)
                return shaded(layer.shape, silk, line=0, depth=7) + tube(layer.shape, self.frame, PIPING, 2.2)
            return layer

        return group(map(draw, self.layers))

    def _fit(self):
        bounds, room = self._unfitted().bounds, CANVAS.grown(-4)
        return min(-room.left / bounds.right, room.top / bounds.top, room.bottom / bounds.bottom)


def _shrunk(shape, factor):
    return shape.scale(factor, about=shape.bounds.centre)


def _butterfly():
    upper = path("M4,8C34,170 170,280 296,266C372,256 386,180 362,110C330,22 220,-26 4,-10Z")
    lower = path("M4,-4C120,14 300,0 328,-106C346,-190 280,-272 200,-266C100,-258 30,-130 4,-4Z")

    def lobe(shape, tint, eye, beads):
        rim = shaded(fluffy(shape, beads, 0.4), BLOSSOM)
        dots = pearl(5.5, WHITE).scatter(_shrunk(shape, 0.95).along(beads))
        return rim, dots, Panel(_shrunk(shape, 0.86), tint), Panel(eye, BUTTER)

    return Style(
        "butterfly",
        BERRY,
        SKY,
        (
            *lobe(lower, LILAC, path("M110,-74C170,-66 254,-100 250,-160C244,-214 160,-210 110,-74Z"), 22),
            *lobe(upper, BLOSSOM, path("M120,74C160,170 240,222 292,196C346,160 290,66 120,74Z"), 26),
            shiny_heart(76),
        ),
    )


def _angel():
    root = (26, 14)

    def feather(length, angle, girth, tint):
        """It sags on the way out, and lifts its tip."""
        outline = path("M0,.1C.3,.5 .6,.2 .96,.5Q1,.53 1,.42C.96,-.3 .74,-.6 .5,-.56C.26,-.52 .1,-.3 0,-.1Z")
        return Panel(outline.scale(length, girth).turn(angle).at(root), tint)

    flight = ((270, -66), (305, -45), (330, -25), (350, -6), (375, 13), (415, 31))
    coverts = ((170, -48), (195, -20), (220, 8), (255, 35))
    return Style(
        "angel",
        GOLD,
        LILAC,
        (
            *(feather(length, angle, 128, SKY) for length, angle in flight),
            *(feather(length, angle, 100, BUTTER) for length, angle in coverts),
            Panel(scallop(128, 150, 8).turn(-25).at(56, 26), BLOSSOM),
            shiny_star(42).at(0, 8),
        ),
    )


def _fairy():
    def blade(length, width, angle, tint):
        def placed(part):
            return part.turn(angle - 90).at(8, 0)

        vein = tube(f"M0,30Q-8,{length * 0.3} 0,{length * 0.52}", MINT, 4, 1.8)
        curl = tube(spiral(width * 0.15, 1.5).turn(90).at(0, length * 0.52 + width * 0.15), MINT, 4, 1.8)
        return Panel(placed(leaf(length, width)), tint), placed(vein + curl + pearl(12, BUTTER).at(0, length - 4))

    return Style(
        "fairy",
        TEAL,
        BLOSSOM,
        (
            *blade(290, 124, -66, SKY),
            *blade(364, 150, -33, MEADOW),
            *blade(362, 156, 1, SKY),
            *blade(440, 196, 38, MINT),
            sprig(74).turn(-48) + sprig(66).turn(-128) + daisy(42, BLOSSOM, petals=6),
        ),
    )


def _sweetheart():
    def doily(w, h, angle, tint):
        def placed(shape):
            return shape.at(0, h / 2 - 6).turn(angle - 90).at(10, 0)

        lace = placed(heart(w + 14, h + 8))
        eyelets = flat(heart(11), CORAL).scatter(lace.scale(0.99).along(round(w / 11)))
        inner = placed(heart(w * 0.42, h * 0.34).at(0, h * 0.04))
        frill = shaded(fluffy(lace, round(w / 11), 0.55), CREAM)
        return frill, eyelets, Panel(placed(heart(w - 22, h - 26)), tint), Panel(inner, BERRY)

    return Style(
        "sweetheart",
        CORAL,
        MINT,
        (*doily(236, 300, -47, PEACH), *doily(296, 364, 27, BLOSSOM), gem(84, BLOSSOM)),
    )


def _dragon():
    wrist, tips = (138, 236), ((372, 176), (356, -44), (240, -214), (70, -246))
    sails = (
        ("M138,236Q70,20 70,-246Q50,-120 4,-70V6Q40,150 138,236Z", SKY),
        ("M138,236Q236,30 240,-214Q140,-160 70,-246Q70,20 138,236Z", LILAC),
        ("M138,236Q300,140 356,-44Q260,-80 240,-214Q236,30 138,236Z", SKY),
        ("M138,236Q270,270 372,176Q312,80 356,-44Q300,140 138,236Z", LILAC),
    )
    arm = shaded(limb((2, 0, 20), (52, 128, 15), (*wrist, 13)), LILAC)
    spikes = shaded(leaf(38, 26), GOLD).turn(52).scatter([(62, 152), (92, 192)])
    return Style(
        "dragon",
        VIOLET,
        BUTTER,
        (
            *(Panel(path(outline), tint) for outline, tint in sails),
            spikes + arm + pearl(13, GOLD).scatter(tips) + shiny_star(38).turn(-15).at(wrist) + gem(80, OCEAN),
        ),
    )


STYLES = (_butterfly(), _angel(), _fairy(), _sweetheart(), _dragon())


@subject(each=STYLES)
def pictures(out, style):
    number = STYLES.index(style) + 1
    out.picture(f"{FOLDER}/style/{number:03}.png", style.wing().mirror(), box=CANVAS)

    drawn = style.mask().mirror().render(box=CANVAS)
    mask = Image.new("RGBA", drawn.size, WHITE)
    mask.putalpha(Image.alpha_composite(Image.new("RGBA", drawn.size, _UNPAINTED), drawn).convert("L"))
    out.picture(f"{FOLDER}/style/{number:03}_s.png", mask)

    out.icon(f"{FOLDER}/styleIcon/{number:03}.png", style.pair().scale(0.2).pen(0.5), 130, 110, margin=2)


def _slices(shape):
    """A panel as three slices of eight points each, the most that the game takes."""
    rim = shape.along(18)
    return [[shape.bounds.centre, *(rim + rim[:1])[start : start + 7]] for start in range(0, 18, 6)]


@subject
def outlines(out):
    """From the middle of the picture. The right wing's scale of -1 mirrors its outline, so both sides are alike."""
    bodies = {}
    for number, style in enumerate(STYLES, 1):
        placed = (panel.mirror().at(-CANVAS.centre[0], 0) for panel in style.panels())
        fixtures = [{"polygons": [[f"{{{x:.1f},{y:.1f}}}" for x, y in s] for s in _slices(p)]} for p in placed]
        bodies |= {f"style{number}_{side}": {"fixtures": fixtures} for side in (1, 2)}
    out.bytes(f"{FOLDER}/wingstyle.plist", plistlib.dumps({"bodies": bodies}))
