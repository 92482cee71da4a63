"""What buttons, menus, hints and the hub sound like."""

from art.kit.audio import mix, noise
from art.kit.foley import bell, boing, crackle, knock, plop, pop, thud, twinkle, whistle, whoosh, wind
from art.kit.mastering import BACKGROUND, effect, loop
from art.kit.score import Instrument as I
from art.kit.score import play
from art.kit.subject import subject


@subject
def buttons(out):
    shutter = knock(1500, 0.04) + whoosh(0.09, 3000, 1800) * 0.4 + knock(1050, 0.06).at(0.09)

    effect(out, "button", pop(560) + bell("G5", 0.18) * 0.35)
    effect(out, "button1", pop() * 0.6 + play(I.MARIMBA, "C5 E5 G5 C6", 0.06, 0.4))  # the title's play button
    effect(out, "popup", pop(380, 0.16) * 0.7 + play(I.MARIMBA, "G5 C6", 0.08, 0.3))
    effect(out, "close", plop() * 0.5 + play(I.MARIMBA, "G5 C5", 0.08, 0.25))
    effect(out, "camera", shutter + bell("C7", 0.4).at(0.2) * 0.2)


@subject
def items(out):
    rustle = whoosh(0.25, 900, 2600)

    effect(out, "Common_004", whoosh(0.35, 500, 1500) * 0.6 + boing(330).at(0.3))  # slides in and bounces
    effect(out, "Common_005", plop(520) + bell("E6", 0.3).at(0.05) * 0.3)  # settles in its place
    effect(out, "Common_006", whoosh(0.2, 700, 2200) + whistle(0.18, 520, 880) * 0.35, BACKGROUND)  # a menu slides
    effect(out, "Common_007", whoosh(0.5, 400, 1500, 700), BACKGROUND)  # crosses the screen
    effect(out, "Common_009", pop(440, 0.1) + pop(660, 0.1).at(0.055) * 0.7)  # picked up
    effect(out, "Common_015", whoosh(0.3, 600, 1800) * 0.7 + whistle(0.55, 600, 1150, 1000, 520) * 0.5)  # thrown
    effect(out, "Common_019", pop(330, 0.18) + bell("C5", 0.5) * 0.6)  # pops into view
    effect(out, "Common_020", knock(1047) * 0.6 + bell("G6", 0.25).at(0.05) * 0.5)  # chosen in a menu
    effect(out, "Common_023", rustle * 0.6 + play(I.CELESTA, "G5 C6 E6", 0.06, 0.4).at(0.08))  # put on
    effect(out, "Common_027", boing(390, 0.3))
    effect(out, "Common_030", play(I.MARIMBA, "E5 G5 E5", 0.09, 0.3))
    effect(out, "Common_060", thud(300) * 0.6 + pop(700).at(0.03) + bell("A6", 0.3).at(0.08) * 0.3)  # a sticker sticks


@subject
def hints(out):
    thought = mix(pop(pitch, 0.14).at(0.11 * index) for index, pitch in enumerate((400, 520, 700)))

    # It repeats for as long as the hint shows, so it is mostly silence.
    loop(out, "Common_001", play(I.CELESTA, "G5 . E6", 0.1).at(0.02), 6)
    effect(out, "Common_010", pop(420, 0.16) + bell("A5", 0.4).at(0.1) * 0.5)  # an idea
    effect(out, "Common_014", thought.in_room())  # a thought bubble opens
    effect(out, "Common_071", pop(620) * 0.7 + bell("E6").at(0.04) * 0.6)  # the wish in it shows


@subject
def hub(out):
    breeze = wind(2, 350, 900, 1200, 450).faded(0.6, 0.9) + twinkle(1.3, 5).at(0.2) * 0.15
    flutter = wind(3, 900, 1300, 900).faded(0.6, 0.6).pulsing(10) * 0.5 + twinkle(2.4, 18) * 0.5
    steps = mix(knock(pitch, 0.11).at(0.25 * index) for index, pitch in enumerate((390, 490, 390, 520)))
    # A walk starts the steps again whenever they end; the shuffle keeps them going to the end of their last beat.
    shuffle = noise(1, 500, 2000).pulsing(4) * 0.03

    effect(out, "Common_025", boing(260) * 0.5 + play(I.HARP, "C5 E5 G5 C6 E6 G6", 0.055, 0.5))  # into a building
    effect(out, "Common_050", breeze, BACKGROUND)  # the map glides by
    loop(out, "Common_052", flutter, 2.4)  # Quilla flies
    effect(out, "Common_055", boing(350) * 0.7 + play(I.XYLOPHONE, "C6 G5 E6", 0.08, 0.3))  # a decoration is tickled
    effect(out, "Common_080", steps + shuffle, BACKGROUND)


@subject
def album(out):
    page = whoosh(0.32, 1400, 3600, 1800) + crackle(0.25, 9) * 0.35 + noise(0.08, 300, 1500).struck().at(0.27) * 0.7

    effect(out, "P003_005", page)
    effect(out, "P003_006", page * 0.4 + play(I.HARP, "C4 G4 C5 E5 G5 C6 -", 0.09).at(0.1))  # the book opens
    effect(out, "Common_064", play(I.CELESTA, "E6 C6 G5 C6+E6 -", 0.11))  # a photo is shown
    effect(out, "Common_078", whoosh(0.4, 2400, 500) + whistle(0.35, 900, 400) * 0.3 + pop(360).at(0.33))  # deleted
