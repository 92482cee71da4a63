"""The pets' eight hats, each as {slot: drawing}. The horn stands in front, so tall hats sit to one side."""

from art.kit.colour import (
    BERRY,
    BLOSSOM,
    BUTTER,
    CHERRY,
    GOLD,
    LEAF,
    LILAC,
    NIGHT,
    ORANGE,
    SKY,
    WHITE,
    darken,
    lighten,
    linear,
    outline_of,
)
from art.kit.drawing import flat, group, pattern, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import daisy, gem, pearl, rose, shiny_heart, shiny_star, sprig
from art.kit.shapes import blob, box, circle, drop, leaf, limb, oval, polyline, rect, scallop, star, symmetric


def _garland():
    line = path("M-222,580Q-170,668 0,668Q170,668 222,580")
    places = line.along(8)
    leaves = group(sprig(74).turn(-x * 0.3 + lean).at(x, y) for x, y in places for lean in (-50, 50))
    blooms = (daisy(42, WHITE), rose(42, BLOSSOM), daisy(50, BUTTER, ORANGE), rose(38, LILAC))
    flowers = group(bloom.at(place) for bloom, place in zip(blooms + blooms[::-1], places))
    return {"hat": group(tube(line, LEAF, 12, 5), leaves, flowers)}


def _big_bow():
    dots = pattern(flat(circle(11), WHITE, 0.9), (0, -90, 170, 110), 48)
    loop = shaded(
        "M0,0C40,80 126,116 146,70C160,30 160,-26 144,-58C122,-96 44,-62 0,0Z",
        CHERRY,
        dots,
        stroke("M30,6Q56,26 80,28M30,-6Q56,-20 78,-20", outline_of(CHERRY), 5),
    )
    knot = shaded(box(62, 72, 28), CHERRY, gloss=True)
    band = tube("M-222,574Q-170,676 0,676Q170,676 222,574", WHITE, 20, 6)
    return {"hat": band + (loop.both() + knot).turn(-28).at(168, 682)}


def _crown():
    points = symmetric(
        "M0,790Q30,716 62,716Q90,720 106,786Q122,722 144,716Q170,716 200,752Q186,680 166,622Q80,646 0,646"
    )
    band = shaded("M-176,650Q0,698 176,650Q180,626 166,614Q0,658 -166,614Q-180,626 -176,650Z", WHITE)
    jewels = gem(46, SKY).at(104, 702).both() + pearl(8, BERRY).scatter([(70, 652), (140, 640)]).both()
    tips = pearl(17, BLOSSOM).scatter([(106, 790), (200, 756)]).both() + pearl(17, BLOSSOM).at(0, 794)
    cushion = shaded(oval(330, 190).at(0, 680), BERRY)
    return {
        "hat": group(cushion.clip(rect(-200, 650, 200, 800)), shaded(points, linear(BUTTER, GOLD)), band, jewels, tips)
    }


def _sun_hat():
    straw = "#FFE2A0"
    weave = stroke("M-170,0Q0,40 170,0", "#EDBD6E", 4, dash=(16, 12)).repeat(3, 0, 30).at(0, 720)
    dome = shaded(
        "M-176,660C-180,770 -100,806 0,806C100,806 180,770 176,660Z",
        straw,
        weave,
        stroke("M-190,684Q0,722 190,684", BLOSSOM, 46),
    )
    brim = shaded(
        "M-330,590C-300,660 -160,692 0,692C160,692 300,660 330,590Q334,566 306,572C220,604 120,622 0,622C-120,622 -220,604 -306,572Q-334,566 -330,590Z",
        straw,
        stroke("M-310,598C-220,644 -100,656 0,656C100,656 220,644 310,598", "#EDBD6E", 4, dash=(16, 12)),
    )
    posy = group(sprig(76).turn(-66).at(170, 700), daisy(34, SKY).at(112, 718), daisy(50, WHITE).at(170, 700))
    return {"hath": shaded(oval(650, 150).at(0, 586), darken(straw, 0.14)), "hat": group(dome, brim, posy)}


def _wizard():
    colour = "#7B63D6"
    stars = group(
        flat(star(r).at(x, y), BUTTER) for x, y, r in ((-84, 748, 18), (84, 756, 20), (66, 836, 15), (150, 872, 11))
    )
    cone = "M-160,660C-120,760 -60,890 50,916C130,932 200,890 232,830C190,850 150,850 124,826C130,770 150,710 166,660Z"
    brim = limb((-280, 600, 16), (-160, 642, 32), (0, 656, 36), (160, 642, 32), (280, 600, 16))
    return {
        "hath": shaded(oval(570, 120).at(0, 590), NIGHT),
        "hat": group(
            shaded(cone, colour, stars, stroke("M-170,684Q0,726 170,684", GOLD, 36)),
            shaded(brim, colour),
            shiny_star(34).at(238, 806),
        ),
    }


def _berry_beret():
    seeds = pattern(flat(drop(13), BUTTER), (-230, -30, 230, 120), (74, 44))
    cap = shaded(
        blob((0, 122), (170, 92), (240, 14), (180, -30), (0, -14), (-180, -30), (-240, 14), (-170, 92)), CHERRY, seeds
    )
    band = tube("M-178,-34Q0,0 178,-34", WHITE, 22, 6)
    calyx = group(shaded(leaf(84, 46).turn(a), LEAF) for a in (80, -80, 126, -126, 180)) + tube(
        "M0,0Q-4,30 16,48", LEAF, 14, 5
    )
    return {"hat": group(cap, band, calyx.turn(12).at(-70, 112), daisy(34, WHITE).at(-160, 50)).turn(11).at(-30, 648)}


def _bobble_cap():
    zigzag = stroke(polyline(*((40 * i, 716 + 24 * (i % 2) - i * i * 1.6) for i in range(-6, 7))), WHITE, 11)
    cap = shaded("M-232,600C-226,730 -120,790 0,790C120,790 226,730 232,600Q0,660 -232,600Z", SKY, zigzag)
    ribs = group(stroke(f"M{x},560L{x * 0.92},700", "#FFC6DE", 7) for x in range(-234, 235, 26))
    cuff = shaded(limb((-220, 592, 32), (-120, 630, 33), (0, 642, 33), (120, 630, 33), (220, 592, 32)), BLOSSOM, ribs)
    bobble = shaded(scallop(124, count=11), WHITE).at(166, 770)
    return {"hat": group(bobble.both(), cap, cuff)}


def _top_hat():
    colour = "#5FCDB8"
    stripes = stroke("M0,0V200", WHITE, 15, 0.4).repeat(5, 42).at(-84, 0)
    barrel = shaded(
        "M-76,0C-74,70 -84,130 -102,176Q0,206 102,176C84,130 74,70 76,0Q0,-20 -76,0Z",
        colour,
        stripes,
        stroke("M-90,30Q0,8 90,30", BERRY, 44),
    )
    plume = shaded(leaf(180, 66), linear(WHITE, BUTTER), stroke("M0,0V160", GOLD, 4)).turn(4).at(-62, 26)
    lid = shaded(oval(204, 44).at(0, 178), lighten(colour, 0.3))
    return {
        "hat": group(shaded(oval(290, 74), colour), barrel, lid, plume, shiny_heart(58, GOLD).at(-54, 26))
        .turn(24)
        .at(-146, 660)
    }


HATS = {
    number: make()
    for number, make in enumerate(
        (_garland, _big_bow, _crown, _sun_hat, _wizard, _bobble_cap, _berry_beret, _top_hat), 1
    )
}
