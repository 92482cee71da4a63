"""Presents, and the large pictures of what can be won from them."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, GOLD, LILAC, NIGHT, SKY, WHITE, darken, lighten, radial
from art.kit.drawing import flat, group, pattern, shaded, stroke
from art.kit.motifs import bow, shiny_heart, shiny_star, twinkle
from art.kit.shapes import box, circle, crescent, rect, scallop, star
from art.kit.subject import subject
from art.wardrobe import mirel, pet_clothes

FOLDER = "game/01_common/dailybonus"
_SIZE = 320
_ICON_SIZE = 110

# Each row's hearts, from the top of the heap.
_PURSES = {"star01": (2, 3), "star02": (1, 2, 3, 4), "star03": (2, 3, 2), "star04": (1, 2)}
_DAILY_ITEMS = ("mirel_hat_9", "mirel_mask_10", "mirel_hair_13", "mirel_shoes_9", "pets_dujiao_9", "pets_shoes_8")
_HOROSCOPE_ITEMS = ("mirel_dress_11", "pets_dress_12")


def present_body(w, h, paper, band, motif=None, r=13):
    """Standing on the origin."""
    form = box(w, h, r).at(0, h / 2)
    printed = motif and pattern(motif, form, 30)
    under_lid = flat(rect(-w, h - 18, w, h), darken(paper, 0.4), 0.3)
    return shaded(form, paper, printed, flat(rect(-w * 0.11, -5, w * 0.11, h + 5), band), under_lid)


def present_lid(w, paper, band):
    """For a body `w` wide, with its origin on the body's rim."""
    top = shaded(box(w * 1.16, w * 0.27, w * 0.09), paper, flat(rect(-w * 0.11, -w, w * 0.11, w), band))
    return (top + bow(w * 0.82, band, tails=False).at(0, w * 0.24)).at(0, w * 0.03)


def present(w, h, paper, band, motif=None, r=13):
    return present_body(w, h, paper, band, motif, r) + present_lid(w, paper, band).at(0, h)


def rosette(picture, colour=SKY):
    """A prize on a medal, which sets it off from any scene."""
    return group(
        shaded(scallop(296, count=18), GOLD, depth=5),
        flat(circle(126), radial(WHITE, (0.5, WHITE), lighten(colour, 0.35))),
        stroke(circle(126), darken(GOLD, 0.3), 3),
        picture,
        twinkle(20).at(-104, 104) + twinkle(14).at(116, -84),
    )


def _item(key):
    wearer, category, number = key.split("_")
    if wearer == "mirel":
        return mirel.icon(category, int(number))
    return pet_clothes.icon(next(each for each in pet_clothes.CATEGORIES if each.name == category), int(number))


@subject
def purses(out):
    for name, rows in _PURSES.items():
        heap = group(
            shiny_heart(100, BLOSSOM if (row + i) % 3 == 2 else BERRY)
            .turn(-14 * (i - (count - 1) / 2))
            .sticker(4)
            .at(92 * (i - (count - 1) / 2), -78 * row)
            for row, count in enumerate(rows)
            for i in range(count)
        )
        out.icon(f"{FOLDER}/{name}.png", heap.sticker(5), _SIZE, margin=10 if sum(rows) > 3 else 40)


@subject
def items(out):
    for key in _DAILY_ITEMS + _HOROSCOPE_ITEMS:
        out.picture(f"{FOLDER}/{key}.png", rosette(_item(key).fit(200)), _SIZE)


def daily_present():
    return present(130, 96, CORAL, BUTTER, flat(circle(5), WHITE, 0.75)).turn(-7)


def starry_present():
    moon = shaded(crescent(26), BUTTER).at(58, 22) + shiny_star(19).at(-62, 30)
    return (present(130, 96, lighten(NIGHT, 0.15), LILAC, flat(star(7), BUTTER)) + moon).turn(7)


@subject
def wrappings(out):
    """What a menu shows in place of a prize that is yet to be won: the kind of present that holds it."""
    daily, starry = daily_present(), starry_present()
    for key in _DAILY_ITEMS:
        out.icon(f"{FOLDER}/bonus_{key.rpartition('_')[0]}.png", daily.pen(0.8), _ICON_SIZE, margin=9)
    for category in ("mirel_dress", "pets_dress", "p002_bg"):
        out.icon(f"{FOLDER}/starbonus_{category}.png", starry.pen(0.8), _ICON_SIZE, margin=9)
