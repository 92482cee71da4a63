"""The four building styles. A house gives the shapes; its style says what they are made of."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, COCOA, CORAL, CREAM, GOLD, LEAF, LILAC, MEADOW, MINT, OCEAN
from art.kit.colour import ORANGE, PEACH, RAINBOW, SKY, TEAL, VIOLET, WHITE, WOOD, darken, lighten, linear
from art.kit.drawing import flat, group, pattern, shaded, stroke, tube
from art.kit.motifs import daisy, gem, pearl, shiny_heart, sprig
from art.kit.scenery import bloom, bush, grass, toadstool
from art.kit.shapes import arch, box, circle, frill, heart, oval, pill, polygon, sparkle, spiral, star, symmetric, weld


def lollipop(h, colour=BERRY):
    sweet = shaded(circle(27), WHITE, stroke(spiral(27, 2.4), colour, 6), ink=darken(colour, 0.4))
    return (tube("M0,0V56", CREAM, 5, 1.8) + sweet.at(0, 73)).scale(h / 100)


def _spread(w, step):
    """Evenly spaced x's across a width, with their indices."""
    count = max(2, round(w / step))
    return [(index, w * ((index + 0.5) / count - 0.5)) for index in range(count)]


class Style:
    """`tone` picks one of a style's colours, so that neighbours differ."""

    name: str
    walls: tuple
    roofs: tuple
    door_colour: str
    sign_colour: str
    trim = CREAM

    def colour(self, tone):
        return self.roofs[tone % len(self.roofs)]

    def wall(self, shape, tone, *inside):
        colour = self.walls[tone % len(self.walls)]
        return shaded(shape, colour, self.masonry(shape, colour), inside)

    def roof(self, shape, tone, *inside):
        return shaded(shape, self.colour(tone), self.tiling(shape, self.colour(tone)), inside)

    def frosting(self, shape):
        """The roof of the bakery, which must look good to eat."""
        return self.roof(shape, 0)

    def door(self, w, h):
        planks = stroke(f"M{-w / 6},0V{h}M{w / 6},0V{h}", darken(self.door_colour, 0.18), 2)
        leaf = shaded(arch(w, h), self.door_colour, planks, flat(heart(w * 0.4).at(0, h * 0.66), CREAM))
        return group(shaded(arch(w + 14, h + 7), self.trim), leaf, pearl(w * 0.07, GOLD).at(w * 0.28, h * 0.36))

    def window(self, w, h=None):
        """Round, or arched when given a height; centred."""
        pane = arch(w, h).at(0, -h / 2) if h else circle(w / 2)
        bars = stroke(f"M0,-{h or w}V{h or w}M-{w},0H{w}", self.trim, 3)
        return tube(pane, self.trim, 8, 2.2) + shaded(pane, linear("#FFF6C9", GOLD), bars, line=1.5)


class Blossom(Style):
    name = "blossom"
    walls = (CREAM, "#FFF0C4", "#FFE6EE")
    roofs = (BLOSSOM, LILAC, SKY, MINT)
    door_colour = sign_colour = BERRY
    trim = WHITE

    def masonry(self, shape, colour):
        stones = flat(box(20, 11, 4), darken(colour, 0.1), 0.7).scatter([(0, 0), (12, -13)])
        return pattern(stones, shape, (74, 46))

    def tiling(self, shape, colour):
        scale = "M-14,0C-14,-19 14,-19 14,0"
        return pattern(
            stroke(scale, darken(colour, 0.16), 2.2) + stroke(scale, WHITE, 2, 0.35).at(0, 3), shape, (28, 16)
        )

    def frosting(self, shape):
        return shaded(shape, BLOSSOM, gloss=True)

    def eaves(self, w):
        holes = group(flat(circle(2.4), BLOSSOM).at(x, -11) for _, x in _spread(w, 22))
        return shaded(frill(w, 21, len(_spread(w, 22))), WHITE, holes, depth=2) + shaded(pill(w + 10, 11), WHITE)

    def finial(self):
        return tube("M0,-4V14", GOLD, 4, 1.5) + shiny_heart(28).at(0, 23)

    def garden(self):
        return group(bloom(62, LILAC).at(14, 6), bloom(50, BERRY, True).at(-12, 6), bush(66, LEAF, CREAM))


class Candy(Style):
    name = "candy"
    walls = ("#E9B27E", "#F6CF98", "#D99A6C")
    roofs = (BERRY, TEAL, ORANGE, VIOLET)
    door_colour = sign_colour = "#9A6049"
    trim = "#FFE3EF"

    def masonry(self, shape, colour):
        return pattern(stroke("M-13,-13L13,13M-13,13L13,-13", darken(colour, 0.13), 2.4), shape, 26, False)

    def tiling(self, shape, colour):
        stripes = flat(box(17, 520, 0), WHITE, 0.85).repeat(15, 40).at(-280, 0)
        return stripes.turn(-32).at(shape.bounds.centre)

    def eaves(self, w):
        drips = [pill(15, (34, 22, 44, 26)[index % 4]).at(x, -(12, 7, 16, 8)[index % 4]) for index, x in _spread(w, 19)]
        sweets = group(pearl(5, RAINBOW[index % 6]).at(x, 1) for index, x in _spread(w, 24))
        return shaded(weld(pill(w + 12, 20), *drips), WHITE, depth=3, line=2.2) + sweets

    def finial(self):
        return lollipop(46, CHERRY).at(0, -6)

    def garden(self):
        sugar = flat(circle(1.5), WHITE).scatter([(-6, 9), (3, 19), (7, 8), (-3, 14)])
        drops = (shaded(arch(30, 28), colour, sugar).at(x, 0) for x, colour in ((-15, MINT), (13, BLOSSOM)))
        return group(lollipop(78, VIOLET).turn(-8).at(4, 4), drops)


class Crystal(Style):
    name = "crystal"
    walls = ("#DDF3FF", "#EBE4FF", "#D2F5F4")
    roofs = (OCEAN, VIOLET, "#6F7FE8", TEAL)
    door_colour = sign_colour = VIOLET
    trim = WHITE

    def masonry(self, shape, colour):
        facet = flat("M0,26L-17,0L0,-26Z", WHITE, 0.6) + flat("M0,26L17,0L0,-26Z", SKY, 0.3)
        return pattern(facet, shape, (34, 52), False)

    def tiling(self, shape, colour):
        return pattern(flat(star(7), BUTTER) + flat(sparkle(5).at(21, 3), WHITE, 0.9), shape, (42, 26))

    def eaves(self, w):
        def icicle(index):
            return shaded(polygon((-9, 0), (0, -(36, 22, 30, 19)[index % 4]), (9, 0), r=3), "#CFF0FF", line=1.6)

        snow = weld(pill(w + 12, 14), *(oval(44, 22).at(x, 3) for _, x in _spread(w, 38)))
        return group(icicle(index).at(x, 0) for index, x in _spread(w, 17)) + shaded(snow, WHITE, depth=3, line=2.2)

    def finial(self):
        return gem(34, BLOSSOM).at(0, 12)

    def garden(self):
        def shard(h, colour):
            form = polygon((-8, 0), (-12, h * 0.74), (0, h), (12, h * 0.74), (8, 0), r=2)
            return shaded(form, colour, flat(polygon((0, 0), (0, h), (-14, h), (-14, 0)), WHITE, 0.45))

        return group(shard(46, BLOSSOM).turn(26).at(-6, 0), shard(42, SKY).turn(-28).at(6, 0), shard(70, LILAC))


class Woodland(Style):
    name = "woodland"
    walls = (lighten(WOOD, 0.35), PEACH, lighten(WOOD, 0.15))
    roofs = (CHERRY, ORANGE, CORAL, LEAF)
    door_colour = sign_colour = darken(TEAL, 0.12)

    def masonry(self, shape, colour):
        grain = stroke("M-30,0H30", darken(colour, 0.16), 2.2) + stroke("M-8,10H6", darken(colour, 0.1), 2)
        return pattern(grain, shape, (60, 21))

    def tiling(self, shape, colour):
        return pattern(flat(oval(25, 21), CREAM) + flat(circle(5).at(30, 6), CREAM), shape, (62, 34))

    def eaves(self, w):
        leaves = (sprig(31, (LEAF, MEADOW)[i % 2]).turn(180 + 24 * (-1) ** i).at(x, 4) for i, x in _spread(w, 16))
        flowers = (daisy(8, (WHITE, BUTTER)[i % 2]).at(x, 0) for i, x in _spread(w, 50))
        return group(leaves, shaded(pill(w + 8, 10), lighten(COCOA, 0.1)), flowers)

    def finial(self):
        nut = shaded(symmetric("M0,34Q13,28 13,10H0"), GOLD, gloss=True) + shaded(pill(32, 14).at(0, 8), COCOA)
        return sprig(26).turn(-70).at(4, 2).both() + nut

    def garden(self):
        return group(toadstool(60, CHERRY).at(8, 2), toadstool(36, ORANGE).at(-17, 0), grass(18).at(20, -2))


STYLES = (Blossom(), Candy(), Crystal(), Woodland())
