"""Mirel's thirteen hairstyles, drawn round the middle of her face."""

from typing import NamedTuple

from art.cast.mirel_body import FACE, SKIN_SHADE
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CREAM, GOLD, LILAC, MINT, RAINBOW, SKY, WHITE
from art.kit.colour import lighten, linear, mix
from art.kit.drawing import NOTHING, Drawing, flat, group, shaded, stroke
from art.kit.geometry import as_shape, path, polar
from art.kit.motifs import bow, daisy, pearl, rose, shiny_heart, shiny_star
from art.kit.shapes import SHARP, circle, crescent, curve, leaf, limb, oval, scallop, spiral, symmetric, twin_blob

# Where a bunch or a plait is tied on, and swings from.
TIE = (100, 50)

_CROWN = "M-90,-34C-122,-6 -130,116 0,116C130,116 122,-6 90,-34"

# Each fringe is its hairline, from her left temple to her right, and the partings combed into it.
_PARTED = (
    "C92,14 58,34 26,78C14,50 -18,32 -50,28Q-40,35 -36,44C-52,28 -70,22 -82,20Q-90,0 -90,-34",
    ("M26,80Q24,100 14,114", "M20,90C0,62 -30,54 -36,44", "M6,102C-40,92 -78,58 -82,20", "M34,92C70,76 98,40 100,0"),
)
_BLUNT = (
    "Q90,0 82,26Q66,30 50,30L45,48L41,30Q10,27 -20,29L-25,46L-29,29Q-60,30 -82,26Q-90,0 -90,-34",
    ("M45,48Q40,84 18,106", "M-25,46Q-24,82 -10,106", "M82,26Q80,74 40,104", "M-82,26Q-80,74 -40,104", "M10,40V84"),
)
_WISPY = (
    "Q92,4 78,40Q76,28 68,22C58,26 52,40 48,56C46,36 38,26 26,24C18,30 15,42 14,54C10,32 0,24 -10,23"
    "C-18,30 -21,44 -22,58C-26,38 -38,26 -52,25Q-58,36 -58,50C-76,40 -90,10 -90,-34",
    (
        "M48,56Q40,88 16,108",
        "M14,54Q12,84 4,106",
        "M-22,58Q-20,86 -8,106",
        "M-58,50Q-50,86 -22,108",
        "M76,38Q72,80 38,104",
    ),
)
_CURTAINS = (
    "C92,40 30,34 0,76C-30,34 -92,40 -90,-34",
    (
        "M0,76V114",
        "M8,90C40,62 94,58 103,4",
        "M-8,90C-40,62 -94,58 -103,4",
        "M12,104Q66,92 94,52",
        "M-12,104Q-66,92 -94,52",
    ),
)
_SWEPT = (
    "Q90,-6 86,10C60,14 40,24 26,38Q30,28 36,22C0,28 -32,50 -48,74C-64,44 -90,20 -90,-34",
    ("M-48,76Q-46,96 -36,108", "M-36,86Q-6,56 26,38", "M-28,98C20,90 70,56 86,10", "M-58,84Q-94,54 -102,4"),
)
_CURLS = (
    "Q78,-8 90,12C70,10 58,30 64,48C50,34 26,42 22,60C14,44 -14,44 -22,60C-26,42 -50,34 -64,48"
    "C-58,30 -70,10 -90,12Q-78,-8 -90,-34",
    ("M60,44Q72,62 58,78", "M22,58Q32,78 16,92", "M-22,58Q-32,78 -16,92", "M-60,44Q-72,62 -58,78"),
)


class Hairstyle(NamedTuple):
    front: Drawing
    back: Drawing = NOTHING
    left: Drawing = NOTHING
    right: Drawing = NOTHING


class Dye:
    """Paints pieces of hair in one colour, which may melt into `tips` lower down."""

    def __init__(self, colour, deep, tips=None):
        self.colour, self.deep, self.tips = colour, deep, tips or colour
        self.ink = mix(deep, "#5B3050", 0.5)

    def mass(self, shape, *strands, inside=None, behind=False):
        top = mix(self.colour, self.deep, 0.85) if behind else lighten(self.colour, 0.15)
        paint = linear(top, (0.45, top if behind else self.colour), self.tips)
        combed = (self._strand(strand) for strand in strands)
        return shaded(shape, paint, inside, combed, ink=self.ink, line=3, depth=5)

    def lock(self, *joints):
        """A tress through (x, y, radius) joints, with a line of shade and one of light along it."""
        shade, light = (curve(*((x + side * r * 0.4, y) for x, y, r in joints)) for side in (1, -1))
        return self.mass(limb(*joints), shade, inside=self._taper(light, lighten(self.colour, 0.6), 2.6, 0.8))

    def plait(self, spine, count, r):
        links = as_shape(spine).along(count)

        def link(index):
            size, lobe = r * (1 - 0.35 * index / count), leaf(2.1, 1.25).at(0, -0.5)
            halves = (lobe.scale(size).turn(-38 * side).at(0, side * size * 0.2) for side in (1, -1))
            return group(self.mass(half) for half in halves).at(links[index])

        tuft = self.mass("M0,6C26,-8 24,-36 4,-58Q4,-46 -2,-40Q-6,-46 -14,-48C-24,-26 -18,-6 0,6Z", "M0,0Q4,-20 -2,-40")
        return tuft.at(links[-1]).at(0, -6) + group(link(index) for index in reversed(range(count)))

    def bun(self, r):
        coil = stroke(spiral(r * 0.8, 1.8), self.deep, 2.6)
        return self.mass(
            circle(r), inside=coil + flat(oval(r * 0.6, r * 0.2).turn(35).at(-r * 0.4, r * 0.55), WHITE, 0.45)
        )

    def ringlet(self, turns, r):
        strand = curve((-r * 0.6, -6), (0, -3), (r * 0.6, 7))
        sizes = reversed([(2 * r * (1 - 0.12 * i), -i * r * 0.95) for i in range(turns)])
        coils = (self.mass(oval(w, r * 1.35).turn(18), strand).at(0, y) for w, y in sizes)
        return self.mass("M-8,0Q-12,-24 8,-32Q2,-18 10,0Z").at(0, (0.6 - turns) * r * 0.95) + group(coils)

    def fringe(self, cut, streaks=None):
        hairline, partings = cut
        shape = path(_CROWN + hairline + "Z")
        dashes = ((-66, 14, 5), (-52, 24, 7), (-36, 28, 8), (-20, 18, 5), (24, 18, 5), (42, 26, 7), (58, 16, 5))
        shine = (
            flat(oval(w, h).at(0, 88).turn(-angle * 0.85, (0, -10)), lighten(self.colour, 0.55), 0.7)
            for angle, h, w in dashes
        )
        glow = stroke("M-84,46Q0,128 84,46", lighten(self.colour, 0.5), 22, 0.4)
        combed = (self._strand(parting) for parting in partings)
        paint = linear(mix(self.colour, self.deep, 0.25), (0.4, self.colour), mix(self.colour, self.deep, 0.2))
        cast = flat(shape.at(1, -7), SKIN_SHADE, 0.8).clip(FACE)
        return cast + shaded(shape, paint, streaks, glow, combed, shine, ink=self.ink, line=3, depth=0)

    def _strand(self, line):
        return self._taper(line, self.deep, 1.9, 0.9)

    @staticmethod
    def _taper(line, colour, r, opacity):
        radii = (0.3, r * 0.7, r, r, r * 0.8, r * 0.5, 0.2)
        return flat(limb(*((*point, radius) for point, radius in zip(as_shape(line).along(7), radii))), colour, opacity)


def _mirrored(*lines):
    return [shape for line in lines for shape in (as_shape(line), as_shape(line).mirror())]


def _bunches(front, bunch, back=NOTHING):
    return Hairstyle(front, back, bunch.mirror(), bunch)


def honey_waves():
    dye = Dye("#FFC266", "#E08A42", "#FFD98C")
    fall = symmetric(
        "M0,110C90,110 120,50 122,-10C124,-50 146,-70 140,-110C136,-140 160,-160 152,-196C146,-226 118,-240 96,-232"
        "Q108,-224 108,-212C90,-240 40,-240 0,-226"
    )
    strands = _mirrored("M108,-30C130,-90 112,-110 130,-160Q140,-196 108,-212", "M84,-70C104,-120 84,-150 96,-200")
    side = dye.lock((100, 10, 10), (110, -46, 15), (102, -92, 16), (114, -132, 12), (100, -168, 1.5))
    clip = bow(50, BERRY, GOLD, tails=False).turn(-38).at(78, 66)
    return _bunches(dye.fringe(_PARTED) + clip, side, dye.mass(fall, *strands, behind=True))


def candy_bunches():
    dye = Dye("#FFA6CB", "#E2679F", "#D9B0F8")
    bunch = group(
        dye.lock((104, 66, 10), (134, 20, 22), (128, -60, 22), (132, -120, 14), (112, -160, 1.5)),
        dye.lock((98, 74, 12), (142, 66, 24), (164, -10, 29), (154, -90, 23), (170, -150, 13), (156, -192, 1.5)),
    )
    return _bunches(dye.fringe(_WISPY) + bow(62, SKY, WHITE).turn(-42).at(92, 78).both(), bunch)


def chestnut_bob():
    dye = Dye("#BC7D5A", "#85503F")
    bob = symmetric("M0,112C90,112 122,60 128,0C136,-50 126,-98 84,-104Q88,-98 86,-92Q60,-108 0,-96")
    back = dye.mass(bob, *_mirrored("M114,10Q126,-60 86,-92"), behind=True)
    cheek_lock = dye.lock((100, 26, 7), (104, -20, 13), (96, -58, 11), (72, -80, 1.5)).both()
    slides = shiny_heart(26, CHERRY).turn(-15).at(76, 52) + shiny_heart(18, BUTTER).turn(-25).at(94, 30)
    return Hairstyle(cheek_lock + dye.fringe(_BLUNT) + slides, back)


def ginger_plaits():
    dye = Dye("#FF9A5C", "#D9603F")
    plait = dye.plait("M98,-44Q118,-100 112,-176", 7, 21) + bow(50, MINT, tails=False).at(112, -184)
    return _bunches(dye.fringe(_CURTAINS) + daisy(19).at(-80, 56), plait)


def ballet_bun():
    dye = Dye("#6E5588", "#473260", "#7D62A0")
    pearls = pearl(6.5).scatter(path("M-42,110Q0,122 42,110").along(8))
    curl = dye.lock((94, -10, 5), (90, -44, 6), (98, -66, 5), (90, -88, 1)).both()
    return Hairstyle(curl + dye.fringe(_CURTAINS) + pearls, dye.bun(38).at(0, 118))


def high_ponytail():
    dye = Dye("#FFE28C", "#E5A94E", "#FFEDB0")
    tail = group(
        dye.lock((84, 96, 10), (124, 50, 22), (124, -40, 22), (116, -100, 14), (128, -146, 1.5)),
        dye.lock((66, 100, 14), (116, 118, 27), (158, 50, 33), (150, -44, 27), (166, -110, 16), (196, -128, 1.5)),
    )
    scrunchie = shaded(scallop(58, 30, 9), LILAC).turn(-38).at(74, 100)
    return Hairstyle(dye.fringe(_SWEPT) + scrunchie, right=tail)


def lilac_ringlets():
    dye = Dye("#CDB0FA", "#9672DA", "#E3C8FF")
    curls = dye.ringlet(5, 25).at(92, -56) + dye.ringlet(6, 30).turn(5).at(126, 20)
    return _bunches(dye.fringe(_BLUNT) + rose(18, BLOSSOM).at(100, 54).both(), curls)


def cocoa_curls():
    dye = Dye("#8E5B4C", "#5E3940", "#A56E56")
    coils = group(
        stroke(spiral(12, 1.3).turn(a * 3), lighten(dye.colour, 0.25), 2.6).at(polar(128, a))
        for a in range(-36, 220, 28)
    )
    cloud = dye.mass(scallop(312, 256, 17, 0.5), inside=coils.scale(1, 0.86)).at(0, 16)
    flowers = daisy(25, BUTTER, CHERRY).at(84, 72) + daisy(15, BLOSSOM).at(106, 44)
    return Hairstyle(dye.fringe(_CURLS) + flowers, cloud)


def mermaid_waves():
    dye = Dye("#7FE0D2", "#3DA9B8", "#9CC8FF")
    fall = twin_blob((0, 110), (112, 40), (130, -80), (126, -200), (84, -276, SHARP), (60, -250), (0, -260))
    wave = group(
        dye.lock((104, 20, 10), (134, -40, 18), (132, -100, 21), (160, -160, 20), (150, -216, 14), (174, -250, 1.5)),
        dye.lock((98, 0, 8), (110, -60, 15), (100, -120, 19), (124, -184, 19), (112, -244, 13), (128, -286, 1.5)),
    )
    slide = shiny_star(23, "#FF9F90").turn(20).at(-78, 66) + pearl(6).scatter([(-98, 40), (-103, 26), (-52, 88)])
    return _bunches(dye.fringe(_SWEPT) + slide, wave, dye.mass(fall, behind=True))


def berry_buns():
    dye = Dye("#F77C8E", "#C94770")
    ribbon = shaded("M0,0Q24,-30 16,-74L28,-64L36,-76Q40,-30 8,4Z", BUTTER).at(104, 66)
    buns = (dye.bun(40).at(92, 92) + shaded(scallop(66, 22, 10), CREAM).turn(-45).at(78, 80)).both()
    return _bunches(dye.fringe(_WISPY), ribbon, buns)


def snow_plait():
    dye = Dye("#E6F1FF", "#9DB4E8", "#CBE4FF")
    plait = dye.plait("M84,-50Q122,-110 104,-226", 8, 29)
    flakes = group(daisy(9, SKY, WHITE, 6).at(point) for point in ((100, -70), (114, -124), (106, -176)))
    tie = bow(46, SKY, tails=False).at(104, -236)
    return Hairstyle(dye.fringe(_PARTED).mirror() + daisy(20, SKY, WHITE, 6).at(-80, 64), right=plait + flakes + tie)


def midnight_silk():
    dye = Dye("#5F5CB4", "#3A3680", "#9A7BE0")
    fall = symmetric(
        "M0,112C90,112 120,60 122,0C124,-80 132,-170 140,-244Q110,-260 84,-260L80,-236L74,-262Q40,-266 0,-264"
    )
    back = dye.mass(fall, *_mirrored("M108,-20Q112,-140 122,-240", "M84,-80Q82,-160 80,-236"), behind=True)
    side = dye.mass("M84,30Q92,-30 82,-92Q98,-98 112,-92Q120,-20 106,40Z", "M100,10Q104,-40 98,-88").both()
    moon = shaded(crescent(20), BUTTER).at(80, 62) + shiny_star(8).at(98, 30)
    return Hairstyle(side + dye.fringe(_BLUNT) + moon, back)


def rainbow_mane():
    dyes = [Dye(colour, mix(colour, "#9A5BB8", 0.4)) for colour in RAINBOW]

    def tress(index):
        x, drop = 132 - 15 * index, 112 + 26 * index
        return dyes[index + 1].lock(
            (96 - 8 * index, 50, 12),
            (x, -20, 17),
            (x + 8, -drop * 0.7, 18),
            (x + 30, -drop, 14),
            (x + 58, 16 - drop, 1.5),
        )

    bands = zip(
        ("M10,112C-50,100 -104,60 -104,-20", "M20,98C-20,76 -60,64 -80,18", "M34,104Q96,70 104,-10"),
        (BUTTER, SKY, LILAC),
    )
    streaks = group(stroke(line, colour, 17) for line, colour in bands)
    mane = group(tress(index) for index in reversed(range(5)))
    back = dyes[5].mass(twin_blob((0, 100), (96, 20), (90, -170), (0, -200)), behind=True)
    return _bunches(dyes[0].fringe(_PARTED, streaks) + shiny_star(17).at(76, 68), mane, back)


HAIRSTYLES = (
    honey_waves,
    candy_bunches,
    chestnut_bob,
    ginger_plaits,
    ballet_bun,
    high_ponytail,
    lilac_ringlets,
    cocoa_curls,
    mermaid_waves,
    berry_buns,
    snow_plait,
    midnight_silk,
    rainbow_mane,
)
