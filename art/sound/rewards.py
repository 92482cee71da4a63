"""Magic, stars, hearts, gifts and the horoscope's wheel."""

import math

from art.kit.audio import mix, noise
from art.kit.foley import applause, bell, boing, knock, pop, thud, twinkle, whistle, whoosh
from art.kit.mastering import BACKGROUND, effect
from art.kit.score import Instrument as I
from art.kit.score import play
from art.kit.subject import subject

GLISSANDO = "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7"


def party_popper():
    return thud(260) + noise(0.25, 900, 5000).struck() * 0.7


@subject
def magic(out):
    spell = play(I.CELESTA, "G5 C6 E6 G6 C7", 0.05, 0.5) + twinkle(0.5, 7).at(0.2) * 0.25
    rainbow = play(I.HARP, GLISSANDO, 0.07, 0.9) + twinkle(0.9, 9).at(0.6) * 0.2
    arrival = whoosh(0.3, 500, 2200) * 0.5 + pop(400, 0.16).at(0.2) * 0.7 + play(I.CELESTA, "C6 G6 E6 C7", 0.07).at(0.2)

    effect(out, "Common_017", twinkle(0.4, 7).in_room(), BACKGROUND)  # glitter
    effect(out, "Common_018", spell.in_room())
    effect(out, "Common_054", rainbow.in_room())
    effect(out, "Common_062", whoosh(0.5, 600, 2500).pulsing(12, 0.6) + bell("C7").at(0.48) * 0.6)  # spins away
    effect(out, "P004_029", arrival.in_room())  # a pet appears
    effect(out, "P005_014", pop(760) * 0.6 + twinkle(0.25, 4).at(0.04) * 0.6)  # a face sticker


@subject
def stars_and_hearts(out):
    latch = knock(1300, 0.04) + knock(900, 0.06).at(0.07)
    stamp = thud(240) * 0.6 + play(I.GLOCKENSPIEL, "C6+G6 -", 0.1, 0.4) + twinkle(0.25, 3).at(0.1) * 0.2

    effect(out, "Common_002", play(I.CELESTA, "C6 E6 G6 C7+E6 -", 0.07) + whoosh(0.4, 900, 3000) * 0.2)  # ta-da
    effect(out, "Common_008", bell("G6", 0.15) * 0.7 + bell("C7", 0.35).at(0.06), BACKGROUND)  # a heart is counted
    effect(out, "Common_011", play(I.GLOCKENSPIEL, "E6 G6 C7 -", 0.08).in_room())  # the bar gains a star
    effect(out, "Common_012", stamp)  # a star of the result
    effect(out, "Common_016", latch * 0.7 + play(I.CELESTA, "G5 C6 E6 G6+C7 -", 0.07).at(0.15))  # unlocked
    effect(out, "Common_083", knock(520) * 0.5 + bell("C6", 0.5) + bell("G6", 0.4).at(0.03) * 0.4, BACKGROUND)
    effect(out, "Common_102", pop(480, 0.15) + bell("E6", 0.4).at(0.04) * 0.6)  # a level's gift shows


@subject
def fanfares(out):
    cheer = play(I.MARIMBA, "G5 G5 G5 C6+E5 - G5 C6+E6+G5 -", 0.11) + applause(2.6) * 0.4
    well_done = play(I.MARIMBA, "C5 E5 G5 C6 . G5 C6+E6 -", 0.09) + play(I.CELESTA, "C6+E6+G6 -", 0.2).at(0.54) * 0.6
    level_up = (
        play(I.TRUMPET, "G4 C5 E5 G5+E5 - E5 G5+C5 - A5+F5 - G5+E5+C5 - - -", 0.12).band(150, 3500)
        + play(I.PIZZICATO, "C3 . . C4 . . E3 . F3 . C3+C4 -", 0.12) * 0.6
        + twinkle(0.9, 10).at(1.2) * 0.2
    )
    confetti = (
        (party_popper() + party_popper().at(0.18)) * 0.5
        + play(I.CELESTA, "C6 E6 G6 E6 G6 A6 C7+G6+E6 - -", 0.1).at(0.2)
        + applause(2.8).at(0.3) * 0.35
    )

    effect(out, "Common_013", cheer.in_room())
    effect(out, "Common_090", play(I.CELESTA, "G5 C6+E6 -", 0.11, 0.5))  # one step is done
    effect(out, "Common_091", well_done.in_room())  # a whole stage is done
    effect(out, "Common_101", level_up.in_room(0.3))
    effect(out, "P007_017", confetti.in_room())


def wheel(seconds, pegs):
    """The pegs tick past as the wheel gathers speed and loses it again."""
    times = (seconds * math.acos(1 - 2 * peg / pegs) / math.pi for peg in range(1, pegs))
    ticks = mix(knock((1047, 1319, 1568)[peg % 3], 0.05).at(time) for peg, time in enumerate(times))
    return ticks + whoosh(seconds, 300, 1100, 300) * 0.25 + (bell("C6", 0.9) + bell("G6", 0.9)).at(seconds) * 0.5


@subject
def horoscope(out):
    reading = play(I.HARP, "A4 C5 E5 A5 C6 E6 -", 0.06) + play(I.CELESTA, "A5+E6+A6 -", 0.2).at(0.36) * 0.7
    unwrapping = boing(220) * 0.7 + whistle(0.6, 400, 600, 1300).at(0.25) * 0.3 + party_popper().at(0.85) * 0.8

    effect(out, "P009_007", reading.in_room(0.3))
    effect(out, "P009_008", wheel(5, 48))
    effect(out, "P009_009", pop(700) * 0.4 + bell("A6", 0.4))  # a heart lights, one every half second
    effect(out, "P009_010", twinkle(0.8, 9).in_room())
    effect(out, "P009_011", pop(450) + bell("D6", 0.3).at(0.08) * 0.5 + bell("G6", 0.4).at(0.18) * 0.5)  # look here
    effect(out, "P009_012", unwrapping)
    effect(out, "P009_014", (play(I.CELESTA, "C6 E6 G6 C7+G6+E6 - -", 0.09) + twinkle(1, 12).at(0.3) * 0.25).in_room())
