"""Mirel's land above the clouds, by night and by day: where the story and the title are set."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MEADOW, MINT, NIGHT, PEACH, SKY, VIOLET, WHITE
from art.kit.colour import darken, lighten, linear
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.motifs import pearl, shiny_heart
from art.kit.scenery import WIDTH, bush, clouds, hills, meadow, rainbow, sky, soft_cloud, strewn, toadstool, tree
from art.kit.scenery import twinkles
from art.kit.shapes import arch, circle, frill, rect, symmetric
from art.kit.geometry import path


def _window(w):
    panes = stroke(f"M0,0V{w * 1.5}M{-w},{w * 0.7}H{w}", CREAM, w / 9)
    return shaded(arch(w, w * 1.5), BUTTER, panes)


def _tower(w, h, roof):
    """Stands on the origin, under an onion roof with a pennant."""
    half, peak = w * 0.64, w * 1.3
    onion = symmetric(f"M0,{peak}C{w * 0.1},{w * 0.7} {w * 0.95},{w * 0.5} {half},0H0")
    seams = stroke(f"M0,{peak}Q{w * 0.42},{w * 0.35} {w * 0.24},0", lighten(roof, 0.5), w / 11).both()
    pennant = stroke("M0,0V34", darken(GOLD), 3) + shaded(
        "M0,34Q14,38 22,31Q30,24 42,27Q30,19 20,21Q10,23 0,16Z", BERRY
    )
    return group(
        shaded(rect(-w / 2, 0, w / 2, h, 6), CREAM, flat(frill(w, 20, 4).at(0, h), lighten(roof, 0.35))),
        _window(w * 0.34).at(0, h - w * 0.92),
        group(pennant.at(0, peak), shaded(onion, roof, seams), pearl(6, GOLD).at(0, peak)).at(0, h),
    )


def castle():
    """About 420 wide and 480 high, on a cloud of its own."""
    battlements = shaded(rect(-13, 0, 13, 34, 6), PEACH).repeat(7, 40).at(-120, 112)
    gate = shaded(arch(92, 112), LILAC) + shaded(arch(70, 100), BERRY, stroke("M0,0V100", darken(BERRY), 3))
    return group(
        soft_cloud(520).scale(1, 0.6).at(0, 10),
        _tower(70, 240, MINT).at(-92, 0),
        _tower(70, 215, SKY).at(92, 0),
        _tower(104, 300, BLOSSOM),
        battlements,
        shaded(rect(-150, 0, 150, 124, 6), lighten(PEACH, 0.45)),
        _tower(74, 150, LILAC).at(-166, 0),
        _tower(74, 150, LILAC).at(166, 0),
        _window(28).at(88, 46).both(),
        gate,
        shiny_heart(36, GOLD).at(0, 64),
        soft_cloud(250).scale(1, 0.7).at(160, -14).both(),
    )


def cloud_bank(y, w, seed=0):
    """A row of clouds right across the scene, with white beneath."""
    tops = strewn(round(WIDTH / w * 2.6), (-60, y - 30, WIDTH + 60, y + 10), seed)
    return flat(rect(0, 0, WIDTH, y - 20), lighten(LILAC, 0.72)) + soft_cloud(w).scatter(tops)


def night_sky():
    return group(
        sky((darken(NIGHT, 0.3), NIGHT, VIOLET, BLOSSOM)),
        flat(circle(2), WHITE, 0.7).scatter(strewn(110, (0, 220, WIDTH, 768), 3)),
        twinkles(22, (0, 320, WIDTH, 750), 11, BUTTER, 5),
        clouds(5, (0, 330, WIDTH, 620), 260, 2).fade(0.16),
    )


def dawn_sky():
    return group(
        sky((lighten(LILAC, 0.1), lighten(BLOSSOM, 0.25), PEACH, BUTTER)),
        halo(1300, WHITE, 0.7, 800).at(900, 230),
        twinkles(14, (0, 420, WIDTH, 750), 11, WHITE, 5),
        clouds(5, (0, 330, WIDTH, 620), 260, 2).fade(0.7),
    )


RAINBOW_CENTRE, RAINBOW_RADIUS = (831, 200), 470


def day(with_rainbow=True):
    """The meadow below the castle."""
    lane = path(
        "M800,290C700,240 900,200 690,130C600,100 560,50 540,0H1130C1100,80 1000,120 930,160C860,200 780,240 850,290Z"
    )
    far = group(
        hills(330, LILAC, 46, 4, 2),
        hills(290, MINT, 30, 3, 5),
        tree(130, BLOSSOM).scatter([(420, 270), (1120, 262)]),
        tree(110, MINT).scatter([(520, 262), (1240, 268), (60, 270)]),
    )
    near = group(
        hills(240, MEADOW, 20, 2, 1),
        flat(lane, linear(CREAM, PEACH)).clip(rect(0, 0, WIDTH, 228)),
        tree(400, BLOSSOM).at(130, 150),
        tree(300, LILAC).at(1600, 170),
        tree(360, MINT, BLOSSOM).at(1450, 160),
        bush(170).scatter([(270, 160), (1560, 130)]),
        meadow(26, (0, 10, 540, 190), 50, 1),
        meadow(26, (1140, 10, WIDTH, 190), 50, 2),
        toadstool(70).scatter([(60, 60), (1610, 40)]),
    )
    return group(
        sky(),
        with_rainbow and rainbow(RAINBOW_RADIUS, 130).at(RAINBOW_CENTRE),
        clouds(7, (0, 470, WIDTH, 740), 230, 4).fade(0.9),
        twinkles(14, (0, 400, WIDTH, 750)),
        far.pale(0.3),
        near.pale(0.08),
    )
