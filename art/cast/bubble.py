"""The thought bubble, and what the cast thinks of."""

from art.cast import quilla
from art.cast.mirel_figure import portrait
from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, CREAM, GOLD, LILAC, MINT, NIGHT, SKY, VIOLET, WHITE, WOOD
from art.kit.colour import linear
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.faces import blush, eyes, mouth
from art.kit.motifs import bow, pearl, shiny_heart, shiny_star, twinkle
from art.kit.motion import EASE_OUT
from art.kit.rig import Rig
from art.kit.shapes import arch, blob, box, circle, crescent, drop, heart, limb, oval, scallop, star
from art.kit.subject import subject
from art.wardrobe.mirel import icon

_PICTURE_SIZE = 130

# From the thinker, at the origin, to the bubble itself: (bone, centre, outline).
_PUFFS = (
    ("dot", (-7, 9), oval(18, 16)),
    ("puff", (-28, 33), oval(32, 27)),
    ("air", (-105, 135), scallop(216, 192, 10, 0.36)),
)


@subject
def skeleton(out):
    rig = Rig()
    start, idle, end = rig.animation("aniStart", 0.5), rig.animation("aniIdle", 2.4), rig.animation("aniEnd", 0.35)
    # The game shows a thought only between the opening and the closing, so the bubble itself comes last and goes first.
    for index, (name, centre, outline) in enumerate(_PUFFS):
        rig.bone(name, centre)
        rig.slot(name, name, shaded(outline, WHITE, ink="#B497DE", line=3.6).shadow(0, -4, 3, 0.18).at(centre))
        start.scale(name, (0.18 * index, 0, 0, EASE_OUT), (0.14 + 0.18 * index, 1, 1))
        idle.bob(name, 0, 1.5 + index).breathe(name, 0.02, 2)
        shrinks = 0.11 * (len(_PUFFS) - 1 - index)
        end.scale(name, (shrinks, 1, 1, EASE_OUT), (shrinks + 0.13, 0, 0))
    rig.write(out, "game/skeleton/common/air/air")


def _decorating():
    roof = shaded("M-60,8Q-30,34 -5,60Q0,64 5,60Q30,34 60,8Q62,-2 50,-2H-50Q-62,-2 -60,8Z", BLOSSOM)
    walls = shaded(
        box(84, 66, 8).at(0, -28), BUTTER, shaded(arch(28, 42).at(-16, -62), COCOA), shaded(box(22).at(20, -24), SKY)
    )
    brush = (
        shaded(limb((0, -58, 5), (0, 0, 7)), WOOD)
        + shaded(drop(26, 44).at(0, 26), VIOLET, gloss=True)
        + shaded(box(18, 14), GOLD)
    )
    return group(walls, roof, shiny_heart(22).at(0, 24), brush.turn(-24).at(60, -12))


def _album():
    photo = shaded(
        box(72, 76, 6), WHITE, flat(box(60, 62, 4), SKY), portrait().fit(86).at(0, -14).pen(0.4).clip(box(60, 62, 4))
    )
    cover = shaded(box(104, 118, 12), LILAC, flat(box(22, 130, 0).at(-46, 0), VIOLET))
    return group(
        shaded(box(104, 114, 10).at(5, -6), CREAM), cover, photo.turn(-5).at(8, 4), shiny_heart(26).at(38, -36)
    ).turn(7)


def crystal_ball():
    sky = shaded(crescent(26), BUTTER).at(-4, 2) + flat(star(8), WHITE).scatter([(24, 18), (26, -20), (-34, -18)])
    stand = shaded("M-30,-36H30Q34,-56 46,-64Q0,-78 -46,-64Q-34,-56 -30,-36Z", GOLD) + pearl(5, BERRY).at(0, -62)
    return group(stand, shaded(circle(52), linear(NIGHT, VIOLET, BLOSSOM), sky, gloss=True), shiny_star(12).at(52, 42))


def _pets_need_love():
    pad = blob((0, 8), (20, -6), (28, -26), (14, -34), (0, -31), (-14, -34), (-28, -26), (-20, -6))
    toes = flat(oval(17, 23).turn(-10).at(13, 24), WHITE) + flat(oval(16, 21).turn(-30).at(33, 7), WHITE)
    paw = flat(pad, WHITE) + toes.both()
    return (
        shaded(heart(130), BERRY, paw.scale(0.9).at(0, 2))
        + bow(44, MINT).turn(-25).at(46, 46)
        + twinkle(13, GOLD).at(-52, -36)
    )


def _smiley(features):
    return shaded(circle(60), BUTTER, blush(30).at(38, -14).both(), features, gloss=True)


@subject
def thoughts(out):
    in_love = _smiley(shiny_heart(38).turn(-10).at(24, 12).both() + mouth(46, "grin").at(0, -26))
    pleased = _smiley(eyes(13, 48, mood="happy").at(0, 8) + stroke("M-22,-18Q0,-42 22,-18", "#9C3660", 6))
    pictures = {
        # Mirel's ideas are numbered as the games that they open.
        "mirelicon/001": icon("dress", 1).pen(0.7),
        "mirelicon/002": _decorating(),
        "mirelicon/003": _album(),
        "mirelicon/009": crystal_ball(),
        "animeicon/intro001": _pets_need_love(),
        "animeicon/intro002": quilla.figure("happy").pen(0.7) + shiny_heart(60).turn(-15).at(84, 126),
        "emoji001": in_love,
        "emoji002": pleased,
    }
    for name, picture in pictures.items():
        out.icon(f"game/01_common/{name}.png", picture, _PICTURE_SIZE)
