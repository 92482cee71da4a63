"""What a pet can wish for, and the two dialogs that a tap on it opens."""

from art.cast.pets import UNICORN
from art.kit.colour import BERRY, BLOSSOM, BUTTER, COCOA, GOLD, LEAF, LILAC, MINT, OCEAN, SKY, VIOLET, WHITE
from art.kit.colour import darken, lighten, mix, radial
from art.kit.drawing import flat, ground_shadow, group, shaded, stroke, tube
from art.kit.layout import CENTRE, Layout
from art.kit.motifs import shiny_heart, shiny_star, twinkle
from art.kit.scenery import rays
from art.kit.shapes import arc, box, limb, oval, scallop
from art.kit.subject import subject
from art.kit.widgets import SIGNS, panel, pill_button, ribbon, round_button
from art.scenes.hub import emblems

_CARD = (380, 280)


def _face_spa():
    return emblems.pampered_face().fit(150) + emblems.brush(104).turn(-18).at(52, -76)


def _pet_fashion():
    """With the parlour's own dog, so that it is not taken for Mirel's boutique."""
    return emblems.dressed_pet().fit(170).at(-38, 0) + emblems.pet_outfit().fit(108).turn(-10).at(54, -22)


# By game number: the picture, and the colour behind it on the card.
WISHES = {
    4: (emblems.cake, BLOSSOM),
    5: (_face_spa, LILAC),
    6: (emblems.wings, MINT),
    7: (emblems.bath, SKY),
    8: (_pet_fashion, BUTTER),
}


def _card(picture, colour):
    backing = shaded(scallop(360, 256, 20), radial(WHITE, lighten(colour, 0.3)), rays(200).fade(0.7), line=2, depth=0)
    glints = twinkle(15, GOLD).scatter([(-140, 46), (142, -34)]) + shiny_heart(24).turn(-20).at(134, 56)
    return group(backing, picture.fit(250, 224), glints, shiny_star(13, BLOSSOM).at(-132, -50))


@subject
def pictures(out):
    for game, (draw, colour) in WISHES.items():
        out.icon(f"game/01_common/peticon/{game:03}.png", draw().pen(0.75), 130)
        out.picture(f"game/02_main/popicon/{game:03}.png", _card(draw(), colour), _CARD)


def _goodbye_sign():
    """A waving hand."""
    fingers = (limb((x * 0.7, 0, 5.5), (x, y, 5.5)) for x, y in ((-16, 22), (-4, 29), (8, 28), (19, 20)))
    hand = group((flat(part, WHITE) for part in fingers), flat(oval(36, 38).at(1, -9), WHITE))
    hand += flat(limb((-10, -16, 6), (-26, -3, 5.5)), WHITE)
    return hand.turn(-14).scale(0.92) + stroke(arc(36, -28, 8), WHITE, 4) + stroke(arc(36, 128, 160), WHITE, 4)


@subject
def wish_dialog(out):
    with Layout(out, "game/json/main_guestpop.json", pictures="game/02_main/guestpop") as dialog:
        card = dialog.sprite("card", panel(620, 500) + ribbon(440, 78).at(0, 216), (CENTRE[0], CENTRE[1] + 10))
        card.label("game_name", "", (0, 226), 38, WHITE, outline=(darken(BERRY, 0.4), 2))
        card.sprite("tips", "game/02_main/popicon/004.png", (0, 14), size=_CARD)
        card.sprite("close", round_button("no", BERRY, 96), (288, 196))
        card.sprite("out", round_button(_goodbye_sign(), OCEAN, 104), (-186, -206))
        green = mix(LEAF, "#12843F", 0.6)
        arrow = SIGNS["play"].scale(0.9).at(-96, 0)
        go = card.sprite("go", pill_button(320, 112, green) + arrow.shadow(0, -2, 1, 0.4), (76, -206))
        go.label("gotext", "", (34, 2), 46, WHITE, outline=(darken(green, 0.55), 3))


def _traveller():
    case = shaded(box(74, 54, 10), GOLD, stroke("M-20,-30V30M20,-30V30", COCOA, 5), shiny_heart(18))
    suitcase = tube("M-13,24V36H13V24", COCOA, 4, 1.5) + case
    pet = UNICORN.figure("happy", wave=95).scale(0.25).pen(0.9)
    return group(ground_shadow(300), pet, suitcase.at(-112, 26), shiny_heart(26).turn(-20).at(116, 150))


@subject
def leave_dialog(out):
    with Layout(out, "game/json/leave.json", pictures="game/02_main/leave") as dialog:
        sheet = group(panel(620, 480, LILAC), ribbon(500, 78, VIOLET).at(0, 206), _traveller().at(0, -104))
        card = dialog.sprite("card", sheet, CENTRE)
        card.label("leavetext", "", (0, 216), 32, WHITE, outline=(darken(VIOLET, 0.4), 2))
        # "Stay" lies where the wish dialog has its goodbye, so that a double tap there loses no pet.
        card.sprite("cancel", pill_button(200, 112, BERRY, "heart"), (-130, -196))
        card.sprite("cancel_0", pill_button(200, 112, OCEAN, _goodbye_sign()), (130, -196))
