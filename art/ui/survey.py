"""The three questions that the player may be asked, in English and in Chinese."""

from art.cast import mirel_figure
from art.cast.pets import DOG
from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, CORAL, CREAM, GOLD, LEAF, LILAC, OCEAN, ORANGE, PLUM, SKIN
from art.kit.colour import SKY, TEAL, VIOLET, WHITE, darken, lighten
from art.kit.drawing import flat, group, halo, shaded, stroke
from art.kit.faces import face
from art.kit.layout import CENTRE, Layout
from art.kit.lettering import lettering
from art.kit.motifs import bow, shiny_star, twinkle
from art.kit.shapes import box, circle, drop, frill, oval, pill
from art.kit.subject import subject
from art.kit.widgets import panel, pill_button, ribbon, round_button, slot

FOLDERS = {"english": "", "chinese": "zh-cn/"}
WORDS = {
    "english": {"age": "How old are you?", "gender": "Girl or boy?", "girl": "Girl", "boy": "Boy"},
    "chinese": {"age": "你今年几岁啦？", "gender": "你是女孩还是男孩？", "girl": "女孩", "boy": "男孩"},
}
KEY_COLOURS = (BERRY, ORANGE, TEAL, OCEAN, VIOLET)
KEY_SIZE = 100
PAD_X = 135


def birthday_cake():
    def candle(colour):
        flame = shaded(drop(15, 25), GOLD, line=2, depth=2).at(0, 36)
        return group(halo(50, BUTTER).at(0, 36), shaded(box(12, 44, 5), colour, line=2.5, depth=2), flame)

    sponge = box(150, 74, 22)
    icing = shaded(frill(160, 30, 5).at(0, 36), CREAM, depth=3).clip(sponge)
    return group(
        shaded(pill(196, 22).at(0, -40), WHITE, ink=LILAC),
        group(candle(colour).at(x, 54) for colour, x in ((SKY, -42), (BUTTER, 0), (LILAC, 42))),
        shaded(sponge, BLOSSOM, icing),
        face(84).at(0, -10),
    )


def child(hair, behind, in_front, shirt, iris, lashes):
    """A head and shoulders, with `hair` as the outline of the fringe."""
    return group(
        behind,
        shaded("M-62,-112Q-60,-62 0,-60Q60,-62 62,-112Q0,-124 -62,-112Z", shirt),
        shaded(circle(14).at(70, -12), SKIN).both(),
        shaded(oval(144, 132), SKIN),
        face(126, iris, lashes=lashes).at(0, -12),
        shaded(hair, COCOA, gloss=True),
        in_front,
    )


def girl():
    fringe = "M-76,-4Q-86,82 0,82Q86,82 76,-4Q30,8 0,48Q-30,8 -76,-4Z"
    bunch = shaded("M62,44Q118,56 114,-10Q110,-50 88,-66Q92,-44 72,-26Z", COCOA)
    return child(fringe, bunch.both(), bow(48, BERRY).turn(-35).at(68, 52).both(), BLOSSOM, VIOLET, True)


def boy():
    fringe = "M-74,-2Q-88,74 -14,82Q-6,100 16,102Q8,92 12,82Q88,76 74,-2Q60,14 54,36Q34,20 18,24Q24,32 22,40"
    fringe += "Q-10,16 -38,24Q-44,30 -46,40Q-62,20 -74,-2Z"
    return child(fringe, None, shiny_star(15).at(0, -92), SKY, OCEAN, False)


def digit_key(digit):
    numeral = lettering(str(digit), 78)
    centre = (numeral.bounds.left + numeral.bounds.right) / 2, (numeral.bounds.bottom + numeral.bounds.top) / 2
    sign = flat(numeral.at(-centre[0], -centre[1]), WHITE)
    return round_button(sign, KEY_COLOURS[(digit - 1) % len(KEY_COLOURS)], KEY_SIZE)


def card(scene, size, colour, banner, question):
    """The dialog's card, with the question on a ribbon."""
    top = size[1] / 2 - 6
    drawing = panel(*size, colour) + ribbon(500, 86, banner).at(0, top)
    sheet = scene.sprite("card", drawing, (CENTRE[0], CENTRE[1] - 20))
    sheet.label("question", question, (0, top + 14), 44, WHITE, outline=(darken(banner, 0.4), 3))
    return sheet


def age_pad(sheet, friend, colour):
    sparkles = twinkle(13, GOLD).scatter([(-392, 170), (-185, 120), (-180, -170)])
    sheet.sprite("friend", group(sparkles, friend.at(-285, -20)))
    sheet.sprite("cake", birthday_cake().scale(0.68), (PAD_X - 195, 128))
    window = shaded(pill(230, 88), WHITE, ink=colour, line=4, depth=4)
    sheet.sprite("window", window + stroke("M-46,-26H46", lighten(colour), 4, dash=(9, 9)), (PAD_X, 142))
    sheet.label("age_input_label", "", (PAD_X, 145), 40, PLUM, scale=1.4)
    sheet.sprite("delete_button", round_button("back", CORAL, 90), (PAD_X + 180, 142))
    for place, digit in enumerate((1, 2, 3, 4, 5, 6, 7, 8, 9, 0)):
        row, column = divmod(place, 5)
        sheet.sprite(f"number_{digit}", digit_key(digit), (PAD_X + (column - 2) * 104, 30 - row * 106))
    sheet.sprite("ok_button", pill_button(220, 90, LEAF, "yes"), (PAD_X, -186))


@subject(each=list(WORDS))
def survey(out, language):
    words = WORDS[language]
    for name, friend, colour, banner in (
        ("AgeSurveyGirls", mirel_figure.figure().fit(400), BLOSSOM, BERRY),
        ("AgeSurveyKids", DOG.figure("open").fit(340), SKY, OCEAN),
    ):
        with Layout(out, f"{FOLDERS[language]}survey/{name}.json") as scene:
            age_pad(card(scene, (960, 600), colour, banner, words["age"]), friend, banner)

    with Layout(out, f"{FOLDERS[language]}survey/GenderSurvey.json") as scene:
        sheet = card(scene, (820, 520), LILAC, VIOLET, words["gender"])
        for name, drawing, colour, x in (("girl", girl(), BERRY, -165), ("boy", boy(), OCEAN, 165)):
            button = sheet.sprite(f"{name}_button", slot(310, colour) + drawing.at(0, 30), (x, -5))
            button.label(f"{name}_word", words[name], (0, -118), 36, darken(colour, 0.3))
