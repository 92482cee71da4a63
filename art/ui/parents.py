"""The dialogs that are meant for parents: how to reach the maker, and the photo contest."""

from art.cast.mirel_figure import portrait
from art.cast.pets import KITTY, SHEEP, UNICORN
from art.kit.colour import BERRY, BLOSSOM, CORAL, GOLD, LEAF, LILAC, OCEAN, ORANGE, SKY, VIOLET, WHITE, darken, lighten
from art.kit.drawing import flat, group, shaded
from art.kit.layout import CENTRE, Layout
from art.kit.motifs import crown, twinkle
from art.kit.shapes import box
from art.kit.subject import subject
from art.kit.widgets import SIGNS, panel, pill_button, ribbon, round_button


def _worded_button(card, name, label, at, colour, sign, **options):
    picture = pill_button(400, 96, darken(colour, 0.15)) + SIGNS[sign].scale(0.8).at(-140, 2)
    button = card.sprite(name, picture, at, **options)
    button.label(label, "", (36, 2), 38, WHITE, outline=(darken(colour, 0.7), 3))


@subject
def information(out):
    friends = group(
        SHEEP.portrait("happy").fit(170).at(-165, -14),
        UNICORN.portrait("wink").fit(175).at(165, -8),
        portrait().fit(240).at(0, 10),
    )
    with Layout(out, "game/json/infoDialog.json", pictures="game/01_common/info") as dialog:
        card = dialog.sprite("card", panel(640, 560, LILAC) + friends.pen(0.7).at(0, 120), CENTRE)
        card.layer("text_limited", size=(260, 70), visible=False)
        _worded_button(card, "contact_us", "contacttext", (0, -60), OCEAN, "mail")
        _worded_button(card, "rate_us", "ratetext", (0, -170), ORANGE, "star")
        _worded_button(card, "like_us", "liketext", (0, 50), BERRY, "heart", visible=False)
        card.sprite("close", round_button("no", CORAL, 92), (300, 260))


def _winning_photo():
    picture = shaded(box(180, 160, 6), lighten(SKY), KITTY.portrait("wink").fit(190).pen(0.7).at(0, 0), depth=0)
    print_ = flat(box(208, 220, 10).at(0, -14), WHITE).shadow() + picture
    return group(print_, crown(84).turn(22).at(-92, 104), twinkle(20, GOLD).at(112, 80)).turn(6)


@subject
def contest(out):
    picture = group(panel(740, 500, BLOSSOM), ribbon(420, 84).at(0, 240), _winning_photo().at(-190, 20))
    with Layout(out, "game/json/showtips.json", pictures="game/01_common/contest") as dialog:
        card = dialog.sprite("card", picture, CENTRE)
        card.label("title", "", (0, 244), 44, WHITE)
        card.label("title002", "", (125, 120), 30, VIOLET, size=(380, 80))
        card.label("word001", "", (125, 0), 30, size=(370, 160))
        go = card.sprite("go", pill_button(260, 92, LEAF), (125, -145))
        go.label("gotitle", "", (0, 2), 38, WHITE, outline=(darken(LEAF, 0.7), 3))
        card.sprite("cancel", round_button("no", CORAL, 92), (350, 230))
