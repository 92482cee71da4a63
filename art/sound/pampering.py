"""The face spa, the paint brushes and the bath."""

from art.kit.audio import mix, noise, tone
from art.kit.foley import (
    bell,
    boing,
    bubble,
    crackle,
    knock,
    plop,
    pop,
    scattered,
    splash,
    thud,
    twinkle,
    water,
    whistle,
    whoosh,
)
from art.kit.mastering import BACKGROUND, effect, loop
from art.kit.subject import subject


def rubbing(low, high, stroke=0.26):
    """There and back."""
    return whoosh(stroke, low, high) + whoosh(stroke, high, low).at(stroke * 0.9) * 0.8


@subject
def spa(out):
    pat = plop(360) * 0.7 + noise(0.12, 600, 2800).struck(0.005) + scattered(0.12, 3, bubble).at(0.05) * 0.3
    tick_tock = mix(knock(880 if beat % 2 else 1175, 0.07).at(0.02 + 0.25 * beat) for beat in range(4))
    alarm = mix(bell("G6" if beat % 2 else "E6", 0.2).at(0.02 + 0.06 * beat) for beat in range(10))

    effect(out, "P005_004", rubbing(1500, 2800, 0.2), BACKGROUND)  # a brush on the cheek
    effect(out, "P005_006", pat)  # the mask or a cucumber goes on
    loop(out, "P005_007", tick_tock, 1)
    loop(out, "P005_008", alarm, 1)
    effect(out, "P005_009", whoosh(0.5, 500, 1800) + whistle(0.45, 500, 620, 1100) * 0.3)  # the clock leaves
    effect(out, "P005_010", whoosh(0.16, 900, 2800).pulsing(55, 0.7) * 0.7 + pop(600).at(0.13))  # peeled off
    effect(out, "P006_006", rubbing(1200, 2400) + twinkle(0.4, 4) * 0.3, BACKGROUND)  # a brush on a wing


@subject
def bath(out):
    filling = water(2.6, 350, 1100).shaped(1, 0.8, 0.3) + water(2.6, 700, 2000).shaped(0.1, 0.5, 1)
    fizz = scattered(1.7, 130, lambda: bubble(1200, 4000)) * 0.6 + noise(1.7, 3000, 7000) * 0.2 + water(1.7) * 0.4
    squeak = tone(0.13, [1050, 1500, 1350], [0.2]).swelling()
    lather = rubbing(900, 1900) + scattered(0.45, 12, lambda: bubble(800, 2200)) * 0.5 + squeak.at(0.3) * 0.2
    shower = noise(2.3, 1200, 5500).faded(0.2, 0.2) * 0.6 + scattered(2.1, 150, lambda: bubble(1000, 3200)) * 0.5

    effect(out, "P007_005", thud(210) + crackle(0.14, 7, 900, 3500) * 0.5 + boing(300, 0.3).at(0.08) * 0.5)  # binned
    effect(out, "P007_006", whoosh(0.4, 450, 1500) + knock(520).at(0.36) * 0.6)  # a tool slides in
    effect(out, "P007_008", filling.faded(0.15, 0.6))
    effect(out, "P007_009", whoosh(0.2, 1700, 600) * 0.6 + boing(290, 0.3).at(0.14), BACKGROUND)  # drops on its rope
    effect(out, "P007_011", fizz.faded(0.1, 1))  # the bath salt dissolves
    effect(out, "P007_012", splash())
    effect(out, "P007_013", lather, BACKGROUND)
    effect(out, "P007_014", pop(850, 0.08) + noise(0.02, 1500, 5000).struck() * 0.4 + bubble(1600, 2000).at(0.06) * 0.3)
    loop(out, "P007_015", shower, 2.1)
    effect(out, "P007_016", rubbing(600, 1300), BACKGROUND)  # the towel
    effect(out, "P007_018", whistle(0.5, 700, 1200, 1050, 560))  # the salt is tossed
