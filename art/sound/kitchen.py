"""Baking the cake, and eating it."""

from art.kit.audio import mix, noise, tone
from art.kit.foley import bell, bubble, crackle, knock, plop, scattered, thud, water, whistle, whoosh, wind
from art.kit.mastering import BACKGROUND, effect, loop
from art.kit.subject import subject


@subject
def ingredients(out):
    powder = (noise(1.4, 2000, 6000) * 0.5 + crackle(1.35, 160, 2500, 7000)).faded(0.15, 0.6)
    chops = mix((whoosh(0.08, 2500, 1200) * 0.4 + knock(430).at(0.06)).at(0.17 * cut) for cut in range(3))
    shell = knock(1250, 0.05) + crackle(0.14, 9).at(0.02) + knock(1500, 0.04).at(0.13) * 0.6
    drops = mix(plop(pitch).at(0.28 * index) for index, pitch in enumerate((700, 820, 760, 930)))
    glugs = mix(bubble(260 + 25 * index, 290 + 25 * index).at(0.17 * index) for index in range(11))

    effect(out, "P004_015", powder, BACKGROUND)
    effect(out, "P004_017", plop(330) + thud(200).at(0.04) * 0.6)  # the butter drops in
    effect(out, "P004_018", chops)  # it is cut
    effect(out, "P004_019", shell)  # the egg cracks
    effect(out, "P004_020", plop(400) + water(0.2).shaped(0.4, 0).at(0.06))  # its yolk lands
    effect(out, "P004_025", drops.in_room(0.15, 0.3))  # colouring
    effect(out, "P004_031", (water(2.2, 400, 1200) * 0.6 + glugs).faded(0.1, 0.5))  # milk


@subject
def tools(out):
    whisk = tone(2, 196, [0.7, 0.5, 0.35, 0.2, 0.12]).pulsing(12, 0.4) * 0.4  # whole cycles, so that it loops
    batter = scattered(2, 26, lambda: bubble(280, 700)) * 0.6 + wind(2.2, 900).faded(0.2, 0.2).pulsing(6, 0.7) * 0.5
    shake = whoosh(0.2, 2600, 4200) + crackle(0.16, 14, 2500, 7000) * 0.5
    sifting = mix((shake * (0.7 if beat % 2 else 1)).at(0.2 * beat) for beat in range(8))
    cream = whoosh(0.55, 700, 1300, 900).pulsing(22, 0.5) + scattered(0.45, 9, lambda: bubble(350, 800)) * 0.4

    effect(out, "P004_023", whoosh(0.3, 1300, 500) * 0.6 + (thud(230) + knock(900) * 0.6).at(0.3))  # the mixer lands
    loop(out, "P004_024", whisk + batter, 2)
    loop(out, "P004_032", sifting, 1.6)
    effect(out, "P004_027", cream, BACKGROUND)


@subject
def oven(out):
    hinge = tone(0.3, [330, 430, 520], [0.5, 0.3, 0.2]).pulsing(38, 0.7).swelling()
    hum = tone(2, 131, [0.6, 0.4, 0.15]) * 0.3 + wind(2.2, 450).faded(0.2, 0.2) * 0.3
    timer = mix(knock(1400 if tick % 2 else 1150, 0.035).at(0.1 + 0.25 * tick) for tick in range(8))
    rails = whoosh(0.55, 700, 1500).pulsing(30, 0.6) + (knock(620) + bell("E6", 0.2) * 0.2).at(0.5)

    effect(out, "P004_008", bell("C7", 1.4) + bell("C6", 1.2) * 0.4)  # ready!
    effect(out, "P004_009", knock(560) + hinge.at(0.06) * 0.3)  # the door opens
    effect(out, "P004_010", whoosh(0.12, 900, 500) * 0.4 + thud(180).at(0.1) + knock(850).at(0.14) * 0.5)  # and shuts
    loop(out, "P004_011", hum + timer * 0.7, 2)
    effect(out, "P004_012", rails.at(0.45))  # the tray waits half a second before it slides
    effect(out, "P004_013", whoosh(1.4, 1800, 3600, 2600) + whistle(1.2, 1050, 1570) * 0.06, BACKGROUND)  # steam
    effect(out, "P004_014", knock(1500, 0.03) + knock(950, 0.05).at(0.05) + bell("G6", 0.2).at(0.12) * 0.3)  # switch


@subject
def eating(out):
    def bite(pitch):
        return crackle(0.1, 10, 900, 3500) * 0.7 + tone(0.16, [pitch, pitch * 0.75], [0.5, 0.25]).swelling() * 0.4

    munching = mix(bite(pitch).at(0.25 * index) for index, pitch in enumerate((330, 290, 350, 300)))
    effect(out, "Common_100", munching + plop(300).at(1.08) * 0.7)
