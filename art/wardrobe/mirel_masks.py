"""Mirel's ten party masks and glasses, drawn round the middle of her face. Her eyes show through all of them."""

from art.cast.mirel_body import EYE
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CHERRY, CORAL, GOLD, LILAC, MEADOW, MINT, OCEAN, PLUM, SKY, TEAL
from art.kit.colour import VIOLET, WHITE, linear
from art.kit.drawing import flat, group, shaded, stroke, tube
from art.kit.motifs import bow, gem, pearl, rose, shiny_heart, shiny_star, sprig, twinkle
from art.kit.shapes import arc, circle, cloud, flower, heart, leaf, oval, petal, star, symmetric

_EYE_HOLE = oval(64, 62).at(EYE).at(2, 2)


def _mask(half, paint, *inside, rim=WHITE, ribbon=None):
    holes = _EYE_HOLE.both()
    front = shaded(symmetric(half) - holes, paint, *inside, stroke(holes, rim, 8), depth=0, line=2.6)
    ties = shaded("M90,0Q130,-4 146,-44L134,-40L128,-54Q120,-22 90,-14Z", ribbon).both() if ribbon else None
    return front, ties


def _glasses(frame, lens, colour, tint):
    glare = stroke("M-26,8L-10,26", WHITE, 4, 0.55)
    rim = flat(lens, tint, 0.1) + glare.clip(lens) + shaded(frame - lens, colour, depth=0, line=2.2)
    return tube("M-10,-6Q0,2 10,-6M80,-6L100,0M-80,-6L-100,0", colour, 4, 2) + rim.at(EYE).at(3, 1).both()


def butterfly():
    half = "M0,10C24,34 76,74 116,62C132,50 118,6 98,-14C116,-34 104,-66 78,-62C46,-60 14,-50 0,-26"
    spots = (
        flat(circle(9).at(102, 44), WHITE, 0.9)
        + flat(circle(5).at(80, 40), BUTTER)
        + flat(circle(5).at(98, 20), BUTTER)
        + flat(circle(6).at(90, -44), WHITE)
    )
    front, _ = _mask(half, linear(LILAC, BLOSSOM), spots.both())
    feeler = stroke("M2,14Q6,40 20,48", PLUM, 2.4) + pearl(4.5, GOLD).at(20, 48)
    return front + feeler.both() + shaded(oval(12, 44).at(0, -4), GOLD, gloss=True), None


def heart_glasses():
    return _glasses(heart(92, 84).at(0, -3), heart(76, 67).at(0, -3), BERRY, BLOSSOM), None


def kitten_mask():
    half = "M0,26Q24,32 42,32Q64,60 90,68Q104,40 98,10C108,-30 84,-54 50,-54Q18,-52 0,-36"
    ears = flat("M58,32Q70,50 85,56Q92,38 88,22Z", BLOSSOM).both()
    front, ties = _mask(
        half, WHITE, ears, stroke("M0,28V14M-11,30L-9,19M11,30L9,19", LILAC, 4), rim=BLOSSOM, ribbon=BLOSSOM
    )
    whiskers = stroke("M86,-30L120,-22M84,-38L118,-42", PLUM, 2.2).both()
    return front + whiskers + shiny_heart(17, BLOSSOM).at(0, -35), ties


def star_glasses():
    frame, lens = (star(r, inner=0.74).turn(-18).at(4, 4) for r in (51, 41))
    return _glasses(frame, lens, OCEAN, SKY), None


def peacock_mask():
    def feather(length, colour, angle):
        eye = flat(oval(17, 22), GOLD) + flat(oval(10, 13), VIOLET)
        return shaded(petal(length, 32), colour, stroke(f"M0,0V{length}", WHITE, 1.6), eye.at(0, length - 20)).turn(
            angle
        )

    half = "M0,16C30,36 70,22 110,34C108,-20 88,-54 50,-54Q16,-52 0,-28"
    front, ties = _mask(half, linear(TEAL, OCEAN), rim=GOLD, ribbon=TEAL)
    plume = group(feather(78, MINT, -62), feather(84, SKY, 2), feather(100, TEAL, -30)).at(92, 18)
    return plume + front + gem(24, LILAC).at(92, 18) + pearl(4, GOLD).at(0, 4), ties


def round_glasses():
    return _glasses(circle(40), circle(35), CORAL, WHITE) + bow(34, CHERRY, tails=False).turn(-30).at(74, 16), None


def daisy_glasses():
    leaves = sprig(30, MEADOW).turn(-60).at(86, 6).both()
    return (
        leaves
        + _glasses(flower(49, 10), circle(32), WHITE, BUTTER)
        + stroke(circle(33).at(EYE).at(3, 1), GOLD, 4.5).both(),
        None,
    )


def rose_masquerade():
    half = "M0,30Q10,16 28,26C56,40 84,20 112,44C112,-10 92,-56 52,-54Q16,-52 0,-28"
    lace = stroke(symmetric(half), BUTTER, 9, dash=(0, 9))
    front, ties = _mask(half, linear(BERRY, CHERRY), lace, rim=GOLD, ribbon=BERRY)
    posy = sprig(36).turn(20) + sprig(34).turn(110) + rose(19, BLOSSOM) + rose(12, WHITE).at(-6, -26)
    drops = pearl(3.6).repeat(3, 0, -8).at(92, -38)
    return front + posy.at(-96, 26) + drops + gem(16, WHITE).at(0, 8), ties


def frost_mask():
    half = "M0,52L13,24L32,44L44,26L72,52L78,24L118,38L100,4L118,-12L92,-26C80,-60 20,-60 0,-28"
    front, _ = _mask(half, linear(WHITE, SKY), stroke("M72,44L62,18M110,32L80,6M32,38L30,18", OCEAN, 1.8, 0.5).both())
    icicle = shaded(leaf(24, 10), SKY).turn(180).at(82, -40)
    return front + icicle.both() + gem(20, LILAC).at(0, 14) + twinkle(12).at(104, 30), None


def rainbow_glasses():
    bands = group(tube(arc(50 - 7 * i, 0, 180), colour, 6, 1.2) for i, colour in enumerate((BLOSSOM, BUTTER, SKY)))
    lens = flat(circle(35), SKY, 0.08) + tube(arc(35, 180, 360), LILAC, 3.4, 1.6) + bands
    puffs = shaded(cloud(44, 26), WHITE).at(96, -14).both() + shiny_star(12).at(0, -8)
    return lens.at(EYE).at(4, 1).both() + puffs, None


# Each gives what lies over her face, and what is tied behind her head.
MASKS = (
    butterfly,
    heart_glasses,
    kitten_mask,
    star_glasses,
    peacock_mask,
    round_glasses,
    daisy_glasses,
    rose_masquerade,
    frost_mask,
    rainbow_glasses,
)
