"""The reading nook, where the album stands on a table."""

from art.cast.mirel_figure import portrait
from art.cast.pets import COW, DOG, ELEPHANT, KITTY, MOUSE, SHEEP
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MEADOW, MINT, PEACH, RAINBOW, SKY, VIOLET
from art.kit.colour import WHITE, WOOD, darken, lighten
from art.kit.drawing import flat, ground_shadow, group, halo, pattern, shaded, stroke
from art.kit.effects import butterfly
from art.kit.geometry import Box
from art.kit.layout import Layout
from art.kit.motifs import shiny_heart, shiny_star, twinkle
from art.kit.scenery import WIDTH, fairy_lights, floorboards, jar, potted_plant, rug, shelf, wainscot, wallpaper, window
from art.kit.shapes import box, circle, curve, egg, flower, frill, heart, oval, pill, polygon
from art.kit.subject import subject
from art.kit.widgets import round_button
from art.scenes.album import book

_MIDDLE = WIDTH / 2
_SPINE = (_MIDDLE, 352)
_TABLE = 150

# They peep out from behind the open book: (drawing, place from its spine).
_ORNAMENTS = (
    (butterfly(BLOSSOM).turn(24), (-262, 326)),
    (shiny_star(24).turn(12), (-90, 320)),
    (shiny_heart(46).turn(22), (-424, -230)),
    (shiny_heart(44, BLOSSOM).turn(-14), (110, 320)),
    (butterfly(SKY).turn(-28), (396, 326)),
    (shiny_star(26).turn(-16), (426, -224)),
)


def _snap(sitter, colour):
    """A small print, hanging from the origin."""
    picture = box(66, 62, 4).at(0, -42)
    face = sitter.fit(70).pen(0.4).at(0, -44).clip(picture)
    return shaded(box(80, 92, 6).at(0, -48), WHITE, flat(picture, lighten(colour)), face, depth=3)


def _line_of_prints(*sitters):
    """Across the top left corner of the room."""
    cord = curve((-20, 730), (200, 690), (440, 752))
    prints = (
        (_snap(pet.portrait("happy"), colour) + shaded(pill(10, 24), colour)).turn(7 * (-1) ** index).at(at)
        for index, (pet, colour, at) in enumerate(zip(sitters, RAINBOW[::2], cord.along(7)[1::2]))
    )
    return stroke(cord, WOOD, 4) + group(prints)


def _books():
    def volume(index, colour):
        h = 84 + index * 37 % 30
        bands = stroke("M-14,0H14", WHITE, 4, 0.8).scatter([(0, 14), (0, h - 14)])
        return shaded(box(27, h, 5).at(0, h / 2), colour, bands, flat(heart(12).at(0, h / 2), WHITE)).at(29 * index, 0)

    return group(volume(index, colour) for index, colour in enumerate(RAINBOW[:5]))


def _lamp():
    dots = pattern(flat(circle(5), WHITE, 0.8), (-90, 140, 90, 260), 28)
    return group(
        halo(420, lighten(BUTTER), 0.9).at(0, 180),
        ground_shadow(140),
        stroke("M0,90V160", GOLD, 9),
        shaded(egg(84, 100).at(0, 54), LILAC, flat(heart(30).at(0, 50), WHITE), gloss=True),
        shaded(pill(76, 14).at(0, 6), GOLD),
        shaded(frill(164, 16, 8).at(0, 152), CREAM),
        shaded(polygon((-86, 146), (-48, 256), (48, 256), (86, 146), r=14), BLOSSOM, dots),
    )


def _crayons():
    def crayon(colour):
        tip = shaded(polygon((-8, 104), (0, 128), (8, 104), r=3), darken(colour, 0.1))
        return tip + shaded(box(16, 100, 3).at(0, 56), colour)

    bunch = (crayon(colour).turn(turn) for colour, turn in ((BERRY, 16), (SKY, -16), (GOLD, 5), (MEADOW, -6)))
    return group(ground_shadow(110), bunch, shaded(box(78, 72, 16).at(0, 36), PEACH, shiny_star(17).at(0, 36)))


def _camera():
    lens = shaded(circle(27), WHITE) + shaded(circle(18), VIOLET, gloss=True)
    top = shaded(box(44, 26, 8).at(0, 38), BLOSSOM) + shaded(pill(20, 16).at(-38, 39), GOLD)
    body = shaded(box(116, 76, 16), BLOSSOM, flat(box(120, 34, 0), CREAM))
    return group(top, body, lens, flat(heart(13).at(42, 27), WHITE))


def _nook():
    sprigs = flat(flower(11), WHITE, 0.9) + flat(circle(3.5), BUTTER)
    return group(
        wallpaper(MINT, sprigs, _TABLE),
        wainscot(_TABLE - 30, 270),
        floorboards(_TABLE, WOOD, 150),
        rug(1060, 150, BLOSSOM).at(_MIDDLE, 62),
        window(420, 330, LILAC).at(_MIDDLE, 276),
        (shelf(250) + _books().at(-96, 0) + jar(76, BUTTER).at(82, 0)).at(200, 460),
        (shelf(250) + potted_plant(110).at(-66, 0) + _books().at(-6, 0)).at(1460, 460),
        fairy_lights((-20, 752), (_MIDDLE, 776), 16).both(_MIDDLE),
        _line_of_prints(SHEEP, KITTY, DOG),
        _line_of_prints(MOUSE, COW, ELEPHANT).mirror(_MIDDLE),
        _lamp().at(190, 100),
        _crayons().at(356, 70),
        (ground_shadow(150) + _camera().at(0, 38)).at(1330, 50),
        potted_plant(220, SKY).at(1510, 96),
        flat(oval(460, 30).at(_MIDDLE, 48), VIOLET, 0.2).blur(6),
    ).pale(0.14)


def _tape(colour):
    stripes = stroke("M-6,-14L6,14", WHITE, 4, 0.6).repeat(6, 13).at(-32, 0)
    return shaded(box(68, 20, 3), darken(colour, 0.04), stripes, line=0, depth=0)


def _add_open_book(scene):
    """The game knows the layout's own "001" to "006" by their coming before the book's."""
    for number, (ornament, (x, y)) in enumerate(_ORNAMENTS, 1):
        scene.sprite(f"{number:03}", ornament, (_SPINE[0] + x, _SPINE[1] + y), visible=False)

    pages = scene.layer("layer_book", _SPINE)
    pages.sprite("book", book.open_book().shadow(0, -6, 5))
    for number, (at, colour) in enumerate(zip(book.PLACES, book.COLOURS), 1):
        pages.sprite(f"{number:03}", None, at)
        panel = pages.layer(f"Panel{number:03}", at)
        panel.sprite(f"save{number:03}", None, scale=book.PHOTO_SCALE)
        panel.sprite("tape", _tape(colour), (0, 78), turn=4 * (-1) ** number)


def _add_tutor(scene):
    """Mirel, who thinks of taking photos."""
    idea = _snap(portrait(), SKY).turn(-14).at(26, 70) + _camera().scale(0.85).turn(8).at(-12, -26)
    mirel = scene.layer("Panel_3").layer("mirel", (1160, 24), scale=0.84)
    mirel.skeleton("mirelAir", "game/skeleton/common/air/air", (-140, 580))
    mirel.sprite("mirelIcon", idea + twinkle(16, GOLD).at(-50, 36), (-245, 715), box=Box(-80, -80, 80, 80))


@subject
def layout(out):
    with Layout(out, "game/json/p003_album.json", pictures="game/03_minigames/p003/nook") as scene:
        scene.backdrop("bg", _nook())
        scene.skeleton("spine_open", book.OPENING, _SPINE, "aniShut", skin="book001")
        _add_open_book(scene)
        scene.skeleton("fanshu", book.TURNING, _SPINE, visible=False)
        scene.sprite("arrowup", round_button("next", darken(MEADOW, 0.04), 96), (_MIDDLE + 456, _SPINE[1]))
        scene.sprite("arrowdown", round_button("back", darken(MEADOW, 0.04), 96), (_MIDDLE - 456, _SPINE[1]))
        _add_tutor(scene)
