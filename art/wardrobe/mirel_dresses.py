"""Mirel's eleven dresses. Each is {slot: drawing}, in the place where she wears it."""

from art.cast.mirel_body import FOREARM, UPPER_ARM, below_joint, forearm, hand, on_arm, upper_arm
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CORAL, CREAM, GOLD, LEAF, LILAC, MEADOW, MINT, NIGHT, OCEAN
from art.kit.colour import RAINBOW, SKY, TEAL, VIOLET, WHITE, alpha, darken, lighten, linear, outline_of, shade_of
from art.kit.drawing import flat, group, pattern, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import bow, daisy, gem, pearl, rose, shiny_heart, shiny_star, sprig, twinkle
from art.kit.shapes import arc, bumps, circle, crescent, drop, fluffy, frill, heart, leaf, limb, oval, petal, pill
from art.kit.shapes import scallop, sparkle, star, symmetric

_WRIST = -UPPER_ARM - FOREARM

_SWEETHEART = "M0,436C10,450 30,452 43,442"
_SCOOP = "M0,446Q20,446 26,468L46,463"
_HIGH = "M0,468Q12,468 17,476L47,463"


def _bodice(colour, *inside, neckline=_SWEETHEART):
    return shaded(symmetric(neckline + "C47,424 36,400 34,368Q16,360 0,360"), colour, *inside)


def _hem(w, y, count):
    """Points round the near half of a hem; they crowd together where it turns away."""
    shares = (2 * index / count - 1 for index in range(count + 1))
    return [(w * (1.22 * share - 0.22 * share**3), y + 0.17 * w * share**2) for share in shares]


def _skirt(w, y, colour, *inside, count=7, puff=0.3, full=0.6, top=(33, 378)):
    """A skirt `2w` wide that ends at height `y`; `full` runs from a cone (0) to a dome (1)."""
    points = _hem(w, y, count)
    (x, waist), side = top, points[0][1]
    hip = (x + (w - x) * (0.2 + 0.6 * full), waist - (waist - side) * 0.2 * (1 - full))
    knee = (w - (w - x) * 0.2 * (1 - full), side + (waist - side) * 0.42)
    outline = path(
        bumps(points, puff, False).svg()
        + f"C{knee[0]},{knee[1]} {hip[0]},{hip[1]} {x},{waist}H{-x}C{-hip[0]},{hip[1]} "
        + f"{-knee[0]},{knee[1]} {-w},{side}Z"
    )

    def fold(px, py, width):
        start, bend = f"{px * x / w},{waist - 8}", f"{px * (0.62 + 0.3 * full)},{py + (waist - py) * 0.66}"
        return f"M{start}Q{bend} {px - width},{py - 16}H{px + width}Q{bend} {start}Z"

    shades = (flat(fold(px, py, 5), darken(shade_of(colour), 0.12), 0.6) for px, py in points[1:-1])
    lights = (flat(fold((a[0] + b[0]) / 2, a[1], 9), WHITE, 0.16) for a, b in zip(points, points[1:]))
    return shaded(outline, colour, shades, lights, *inside, depth=7)


def _hem_line(w, y):
    return path(f"M{-w},{y + 0.17 * w}Q0,{y - 0.19 * w} {w},{y + 0.17 * w}")


def _sash(colour, ornament=None):
    band = shaded("M-35,384Q0,376 35,384Q40,376 37,367Q0,357 -37,367Q-40,376 -35,384Z", colour)
    return group(band, ornament and ornament.at(0, 371))


def _back_bow(colour):
    loop = shaded(petal(92, 58), colour, flat(petal(66, 24), darken(colour, 0.18))).turn(-68)
    tail = shaded("M10,0Q70,-20 104,-92L80,-86L72,-110Q50,-50 0,-24Z", darken(colour, 0.06))
    return (tail + loop).at(8, 374).both()


def _necklace(pendant):
    return pearl(3.4).scatter(path("M-18,472Q0,446 18,472").along(8)) + pendant.at(0, 454)


def _puff(colour, trim=CREAM):
    gathers = stroke("M-8,-22Q-14,-4 -7,12M8,-22Q15,-4 8,12", outline_of(colour), 1.8, 0.4)
    return shaded(frill(36, 16, 4), trim).at(1, -20) + shaded(oval(50, 46).at(2, -1), colour, gathers, gloss=True)


def _sleeves(shoulder=None, upper=None, lower=None, cuff=None):
    parts = {"qiu{}1": shoulder, "arm{}": upper, "arm{}h": lower, "qiu{}2": cuff}
    placed = {slot: on_arm(part) for slot, part in parts.items() if part}
    return {slot.format(side): part if side == "r" else part.mirror() for slot, part in placed.items() for side in "lr"}


def _long_sleeves(colour, flare, trim):
    """Sleeves to the wrist, where they are `2 * flare` wide."""
    upper = shaded(limb((0, 1, 17), (0, -UPPER_ARM, 14.5)), colour, depth=3, sheen=0, line=2.8)
    cone = symmetric(f"M0,-60H14.5V{-UPPER_ARM}Q15,-110 {flare},{_WRIST + 6}Q{flare / 2},{_WRIST} 0,{_WRIST}")
    lower = below_joint(shaded(cone, colour, depth=3, sheen=0, line=2.8), -UPPER_ARM)
    elbow = shaded(circle(14.5).at(0, -UPPER_ARM), colour, depth=0, sheen=0, line=0).scale(0.9, about=(0, -UPPER_ARM))
    return {"upper": upper, "lower": group(lower, elbow, trim.at(0, _WRIST + 6))}


def _gloves(colour):
    silk = {"colour": colour, "shade": shade_of(colour), "ink": outline_of(colour)}
    top = below_joint(upper_arm(**silk), -54) + shaded(pill(30, 9), GOLD).at(0, -54)
    return {"upper": top, "lower": forearm(**silk), "cuff": hand(**silk)}


def rose_gown():
    swag = path("M0,376C6,310 50,246 134,236C150,235 158,244 155,258C138,334 92,378 33,380Z")
    lace = shaded(circle(10), CREAM).scatter(path("M150,238C60,232 14,296 6,356").along(13))
    drape = stroke("M16,360Q40,280 120,256M30,366Q66,310 128,286", VIOLET, 2.4, 0.35)
    posy = sprig(26).turn(110) + sprig(26).turn(-110) + rose(13)
    lacing = stroke("M-9,430L8,416L-7,402L6,388M9,430L-8,416L7,402L-6,388", GOLD, 2.2)
    return {
        "qipaox": _skirt(166, 74, CREAM, count=17, puff=0.5, top=(140, 170)),
        "skirt": _skirt(
            164,
            96,
            linear("#FFC2DA", BLOSSOM),
            pattern(flat(sparkle(5), WHITE, 0.9), (-160, 150, 160, 260), 40),
            full=0.9,
        )
        + posy.scatter(_hem(164, 106, 7)[1:-1]),
        "qipaos": (lace + shaded(swag, LILAC, drape)).both(),
        "body": _bodice(BERRY, flat("M-17,450L-8,360H8L17,450Z", "#FFC2DA"), lacing),
        "bodyq": _sash(GOLD, shiny_heart(28)),
        "bodys": _necklace(shiny_heart(13)),
        **_sleeves(_puff(LILAC)),
    }


def daisy_pinafore():
    checks = stroke("M0,200V470", WHITE, 11, 0.4).repeat(11, 24).at(-120, 0) + stroke(
        "M-130,0H130", WHITE, 11, 0.4
    ).repeat(11, 0, 24).at(0, 210)
    apron = shaded(fluffy("M-30,376C-74,300 -60,258 0,258C60,258 74,300 30,376Z", 20), WHITE)
    pocket = shaded(heart(40), MEADOW, stroke(heart(30), WHITE, 1.6, dash=(3, 4))).at(0, 300)
    bib = shaded("M-22,428H22L26,370H-26Z", WHITE) + tube("M20,428L28,464", WHITE, 6, 2).both()
    return {
        "qipaox": _skirt(114, 204, WHITE, count=13, puff=0.5, top=(92, 270)),
        "skirt": _skirt(112, 220, "#FFD45E", checks, count=6, puff=0.16, full=0.45),
        "qipaos": apron + daisy(13).at(6, 322) + pocket,
        "skirth": _back_bow(MEADOW),
        "body": _bodice("#FFD45E", checks, neckline=_SCOOP) + bib + daisy(14, BLOSSOM).at(0, 406),
        "bodyq": _sash(MEADOW),
        **_sleeves(shaded(fluffy("M-14,16Q24,24 30,-20Q4,-28 -16,-14Z", 8), WHITE)),
    }


def swan_tutu():
    glitter = pattern(flat(circle(2), WHITE), (-130, 280, 130, 370), 20)
    layers = ((142, 280, "#F1E6FF", 15), (126, 298, "#D9C2FB", 13), (96, 322, LILAC, 9))
    feathers = group(
        shaded(petal(34, 17), WHITE).turn(-angle).at(angle * 0.22, 424) for angle in (72, -72, 44, -44, 16, -16)
    )
    return {
        "skirt": group(
            _skirt(w, y, colour, glitter, count=count, puff=0.55, full=0.3) for w, y, colour, count in layers
        ),
        "body": tube("M30,444L32,464", LILAC, 3, 1.6).both()
        + _bodice(LILAC, stroke("M-16,420L-10,364M16,420L10,364", WHITE, 2, 0.6))
        + feathers
        + gem(18, BLOSSOM).at(0, 424),
        "bodyq": pearl(5).scatter(path("M-34,374Q0,356 34,374").along(8)),
        **_sleeves(lower=shaded(scallop(30, 14, 8), LILAC).at(0, _WRIST + 10)),
    }


def sailor_dress():
    navy = "#5677D6"
    collar = shaded("M0,416L18,472L52,462Q48,432 0,416Z", navy, stroke("M10,428Q38,440 43,464", WHITE, 2.6))
    stripes = stroke(_hem_line(110, 246), WHITE, 6) + stroke(_hem_line(110, 259), WHITE, 2.6)
    sleeve = shaded("M-16,6C-12,22 16,22 19,2L22,-38Q0,-44 -19,-38Z", WHITE, stroke("M-22,-31Q0,-37 24,-31", navy, 5))
    return {
        "skirt": _skirt(100, 228, navy, stripes, count=9, puff=0.06, full=0.1),
        "body": _bodice(WHITE, stroke("M-20,0H20", navy, 3).repeat(3, 0, 8).at(0, 432), neckline=_SCOOP),
        "bodyq": _sash(navy) + pearl(4.5, GOLD).at(16, 373).both(),
        "bodys": collar.both() + bow(52, CHERRY).at(0, 418),
        **_sleeves(sleeve),
    }


def strawberry_dress():
    berry = symmetric("M0,380H33C96,372 126,322 116,278C106,232 50,204 0,202")
    seeds = pattern(flat(drop(7, 11), BUTTER), berry, (34, 28))
    calyx = group(
        shaded(leaf(66, 36), LEAF, stroke("M0,8V50", MEADOW, 2.4)).turn(180 + a).at(a * 0.36, 378)
        for a in (62, -62, 32, -32, 0)
    )
    collar = shaded("M0,462C2,436 36,436 36,464L18,474Q10,464 0,462Z", WHITE)
    return {
        "qipaox": _skirt(92, 194, WHITE, count=11, puff=0.5),
        "skirt": shaded(
            berry, linear("#FF8792", CHERRY), seeds, flat(oval(18, 54).turn(-25).at(-84, 316), WHITE, 0.45)
        ),
        "qipaos": calyx,
        "body": _bodice(CHERRY, pearl(4).repeat(3, 0, 17).at(0, 398), neckline=_HIGH),
        "bodyq": _sash(LEAF, daisy(16)),
        "bodys": collar.both(),
        **_sleeves(_puff(WHITE, CHERRY)),
    }


def mermaid_gown():
    tail = symmetric("M0,378H34C70,340 72,290 65,240C61,206 60,180 60,160Q22,140 0,134")
    scales = pattern(stroke(arc(10, 180, 360), WHITE, 2, 0.6), tail, (20, 14))
    ribs = stroke("M0,0L-16,30M0,0L-5,36M0,0L7,36M0,0L17,28", VIOLET, 1.6, 0.5)
    shell = shaded(bumps([(0, -3), (21, 16), (16, 31), (1, 37), (-14, 32), (-21, 17)], 0.25), LILAC, ribs)
    fin = shaded("M0,366C30,384 70,370 92,322Q74,328 68,314Q54,326 44,316Q26,346 0,352Z", alpha("#E2CCFF", 0.92))
    flounce = _skirt(136, 76, "#D5BDFB", count=7, puff=0.45, full=0.1, top=(58, 184)) + _skirt(
        102, 110, SKY, count=5, puff=0.45, full=0.1, top=(58, 184)
    )
    return {
        "qipaox": flounce,
        "skirt": shaded(tail, linear(MINT, TEAL, OCEAN), scales),
        "qipaos": fin.both(),
        "body": _bodice(MINT, scales.at(0, 126), neckline=_SCOOP) + shell.scale(0.9).at(0, 402),
        "bodyq": pearl(5).scatter(path("M-36,376Q0,348 36,376").along(9)) + shiny_star(15, CORAL).at(0, 360),
        "bodys": _necklace(pearl(6, BLOSSOM)),
        **_sleeves(shell.scale(1.15).turn(190).at(0, 16), upper=pearl(4).repeat(4, 7.5).at(-11, -48)),
    }


def petal_fairy():
    def petals(length, colour, angles):
        vein = stroke(f"M0,20V{length * 0.75}", WHITE, 2.4, 0.6)
        one = shaded(leaf(length, length * 0.44), linear(colour, lighten(colour, 0.6)), vein)
        return group(one.turn(180 + angle).at(angle * 0.55, 382) for angle in angles)

    def wing(length, angle):
        veins = stroke("M0,10Q-4,50 0,80M-1,36Q12,46 16,66M-2,44Q-14,54 -16,70", WHITE, 2.2).scale(length / 100)
        return shaded(
            petal(length, length * 0.55),
            linear("#C9F0FF", "#F3DDFF"),
            veins,
            twinkle(9).at(8, length * 0.8),
            ink="#8FA2DE",
        ).turn(angle)

    return {
        "bodyh": (wing(160, -114) + wing(220, -66)).at(10, 420).both(),
        "qipaox": _skirt(70, 250, BLOSSOM),
        "skirt": petals(176, BERRY, (32, -32, 11, -11)) + petals(150, BLOSSOM, (42, -42, 21, -21, 0)),
        "qipaos": petals(72, MEADOW, (50, -50, 18, -18)),
        "body": _bodice(
            MEADOW, stroke("M0,364V436M0,392L22,412M0,392L-22,412M0,414L18,432M0,414L-18,432", WHITE, 2, 0.6)
        ),
        "bodyq": daisy(10, WHITE).at(24, 374).both() + daisy(14, BUTTER, CORAL).at(0, 370),
        **_sleeves(group(shaded(leaf(40, 22), BLOSSOM).turn(180 + a).at(0, 16) for a in (48, -14, 16))),
    }


def winter_coat():
    def fur(shape, count):
        return shaded(fluffy(shape, count, 0.4), WHITE)

    ice = "#86C8F6"
    flake = stroke("M0,0V13M0,7L5,11M0,7L-5,11", WHITE, 2).around(6)
    cape = shaded(symmetric("M0,474H20C50,470 68,452 72,420Q36,402 0,420"), OCEAN)
    return {
        "skirt": _skirt(116, 180, ice, pattern(flake, (-110, 220, 110, 330), (64, 48)), count=5, puff=0.05, full=0.3)
        + fur(limb((0, 366, 7), (0, 190, 10)), 26)
        + fur(limb((-112, 200, 13), (-60, 182, 14), (0, 177, 14), (60, 182, 14), (112, 200, 13)), 30),
        "body": _bodice(ice, neckline=_HIGH),
        "bodyq": _sash(OCEAN, gem(22, WHITE)),
        "bodys": cape
        + fur(limb((-30, 472, 10), (0, 461, 11), (30, 472, 10)), 13)
        + (stroke("M2,452L10,420", WHITE, 2.4) + fur(circle(7).at(10, 414), 7)).both(),
        **_sleeves(**_long_sleeves(ice, 16, fur(pill(38, 16), 9))),
    }


def rainbow_ruffles():
    tiers = (
        _skirt(66 + 17 * i, 328 - 35 * i, RAINBOW[i], count=5 + 2 * i, puff=0.42, top=(33 + 14 * i, 378 - 26 * i))
        for i in reversed(range(6))
    )
    bands = group(stroke(arc(24 - 5.5 * i, 0, 180), colour, 5.5) for i, colour in enumerate((BERRY, GOLD, OCEAN)))
    return {
        "skirt": group(tiers),
        "body": _bodice(WHITE, bands.at(0, 404), neckline=_SCOOP),
        "bodyq": _sash(SKY, bow(50, BERRY, GOLD, tails=False)),
        **_sleeves(shaded(scallop(54, 46, 8), WHITE).at(2, -2)),
    }


def blossom_robe():
    silk = "#FF8FA3"
    robe = symmetric("M0,380H35C66,330 62,200 96,98Q48,76 0,80")
    blossoms = group(
        daisy(r, WHITE, BUTTER).at(x, y)
        for x, y, r in (
            (-36, 130, 17),
            (-10, 176, 11),
            (-34, 226, 13),
            (48, 122, 12),
            (40, 280, 10),
            (-20, 300, 9),
            (2, 108, 9),
        )
    )
    overlap = stroke("M14,372Q24,220 22,80", GOLD, 6)
    lapel = tube("M-19,472Q-12,454 0,440", CREAM, 8, 2) + tube("M19,472Q6,440 -24,402", CREAM, 8, 2)
    obi = shaded("M-40,408Q0,402 40,408L39,362Q0,354 -39,362Z", VIOLET, stroke("M-42,384Q0,377 42,384", GOLD, 5))
    band = shaded("M-31,6Q0,-2 31,6L33,-4Q0,-14 -33,-4Z", CREAM) + daisy(10, WHITE, BUTTER).at(4, 24)
    return {
        "skirth": _back_bow(VIOLET),
        "skirt": shaded(robe, linear(silk, "#FFD0DC"), overlap, blossoms),
        "body": _bodice(silk, neckline=_HIGH) + lapel,
        "bodyq": obi + daisy(12, BLOSSOM).at(0, 380),
        **_sleeves(**_long_sleeves(silk, 31, band)),
    }


def starlight_gown():
    dusk = linear(NIGHT, (0.55, "#7563D0"), "#D590E0")
    sky = pattern(
        flat(star(7), BUTTER) + flat(circle(2), WHITE).at(22, 12) + flat(sparkle(5), WHITE).at(-14, -20),
        (-170, 110, 170, 340),
        (62, 52),
    )
    veil = shaded("M4,376C30,300 96,200 176,150C168,270 110,376 33,380Z", alpha("#CFC4FF", 0.5), ink=GOLD, line=2.6)
    cape = _skirt(196, 70, "#B9A6F4", count=5, puff=0.2, full=0.15, top=(46, 460))
    return {
        "bodyh": cape,
        "skirt": _skirt(172, 84, dusk, sky, count=9, puff=0.35, full=0.75),
        "qipaos": (veil + shiny_star(12).at(174, 146)).both(),
        "body": _bodice(NIGHT, sky.at(0, 180).fade(0.7))
        + tube("M-42,442C-30,452 -10,450 0,436C10,450 30,452 42,442", GOLD, 3.4, 1.6),
        "bodyq": _sash(GOLD, shaded(crescent(20), BUTTER)),
        "bodys": _necklace(shiny_star(8)),
        **_sleeves(shiny_star(17).at(2, 6), **_gloves(WHITE)),
    }


DRESSES = (
    rose_gown,
    daisy_pinafore,
    swan_tutu,
    sailor_dress,
    strawberry_dress,
    mermaid_gown,
    petal_fairy,
    winter_coat,
    rainbow_ruffles,
    blossom_robe,
    starlight_gown,
)
