"""The title screen. Nothing plays its layout's timelines, so whatever moves here is a skeleton or a particle."""

from art.cast.pets import COW, DOG, ELEPHANT, KITTY, MOUSE, SHEEP
from art.kit.colour import BERRY, WHITE
from art.kit.drawing import ground_shadow, group, halo, shaded
from art.kit.effects import SHIMMER
from art.kit.layout import Layout
from art.kit.motifs import twinkle
from art.kit.motion import EASE_IN, EASE_OUT, OVERSHOOT
from art.kit.rig import Rig
from art.kit.shapes import scallop
from art.kit.subject import subject
from art.kit.widgets import round_button
from art.scenes.opening.land import castle, day
from art.ui.logo import LETTERS, crest

LOGO = "game/skeleton/welcome/logo"
FRIENDS = "game/skeleton/welcome/friends"
LOGO_SIZE = 0.82

# Each pet with its place and size, from the back to the front.
GATHERING = (
    (ELEPHANT, (672, 204), 0.2),
    (COW, (996, 204), 0.2),
    (MOUSE, (1430, 124), 0.28),
    (SHEEP, (240, 124), 0.28),
    (KITTY, (645, 30), 0.24),
    (DOG, (1020, 30), 0.24),
)


@subject
def logo(out):
    """The clouds puff up, and the letters drop onto them one by one."""
    rig = Rig()
    enter, idle = rig.animation("aniEnter", 1.9), rig.animation("aniIdle", 4)

    def part(name, drawing, pivot, parent="logo"):
        rig.bone(name, (pivot[0] * LOGO_SIZE, pivot[1] * LOGO_SIZE), parent)
        rig.slot(name, name, drawing.scale(LOGO_SIZE))

    rig.bone("logo")
    part("crest", crest().sticker(6).shadow(), (0, -80))
    enter.scale("crest", (0, 0, 0, OVERSHOOT), (0.5, 1, 1))
    idle.bob("logo", 0, 6).breathe("crest", 0.012, 2)

    for index, (letter, place) in enumerate(LETTERS):
        name, landing, hop = f"letter{index}", 0.55 + 0.16 * index, 0.4 + 0.13 * index
        part(name, letter.at(place).sticker(8).shadow(2, -6, 4, 0.3), place)
        enter.show(name, (0, None), (landing - 0.3, name)).move(name, (landing - 0.3, 0, 330, EASE_IN), (landing, 0, 0))
        enter.squash(name, (landing - 0.05, 1.15), (landing + 0.08, 0.76), (landing + 0.24, 1.08), (landing + 0.4, 1))
        idle.move(name, (hop, 0, 0, EASE_OUT), (hop + 0.25, 0, 18, EASE_IN), (hop + 0.5, 0, 0))
        idle.squash(name, (hop + 0.45, 1), (hop + 0.56, 0.93), (hop + 0.75, 1))

    for index, place in enumerate(((150, 190), (-110, 150), (400, 30), (-350, -20))):
        name, time = f"twinkle{index}", 0.2 + 0.8 * index
        part(name, twinkle(24).at(place), place)
        enter.scale(name, (1.2 + 0.1 * index, 0, 0, OVERSHOOT), (1.5 + 0.1 * index, 1, 1))
        idle.scale(name, (time, 1, 1), (time + 0.4, 0.2, 0.2), (time + 0.8, 1.4, 1.4), (time + 1.2, 1, 1))
    rig.write(out, LOGO)


@subject
def friends(out):
    """Small pictures of six pets, which blink, and in turn jump for joy."""
    rig = Rig()
    idle = rig.animation("aniIdle", 9)
    for index, (pet, place, size) in enumerate(GATHERING):
        name, jump = pet.name, 0.6 + 1.4 * (index * 5 % 6)
        poses = {"open": pet.figure(), "shut": pet.figure("shut"), "happy": pet.figure("happy", wave=70)}
        rig.bone(name, place)
        rig.slot(name, name, {mood: pose.scale(size).pen(0.6).at(place) for mood, pose in poses.items()})

        blink = (jump + 4) % 8.5
        moods = (0, "open"), (jump, "happy"), (jump + 1.1, "open"), (blink, "shut"), (blink + 0.14, "open")
        idle.show(name, *sorted(moods)).sway(name, 2.5, 3, lag=index / 6)
        idle.move(name, (jump + 0.15, 0, 0, EASE_OUT), (jump + 0.43, 0, 38, EASE_IN), (jump + 0.7, 0, 0))
        idle.squash(name, (jump - 0.1, 1), (jump + 0.1, 0.9), (jump + 0.3, 1.06), (jump + 0.75, 0.92), (jump + 1, 1))
    rig.write(out, FRIENDS)


def _play_button():
    return group(halo(290, WHITE, 0.8), shaded(scallop(206, 206, 14), WHITE), round_button("play", BERRY, 196))


@subject
def welcome(out):
    mirel, unicorn = (468, 84), (1196, 128)
    shadows = [ground_shadow(520 * size).at(place) for _, place, size in GATHERING]
    shadows += [ground_shadow(280).at(mirel), ground_shadow(180).at(unicorn)]
    far_castle = castle().scale(0.29).pale(0.1).at(831, 266)

    with Layout(out, "game/json/p012_welcome.json", pictures="game/01_common/welcome") as title:
        title.backdrop("meadow", group(day(with_rainbow=False), far_castle, shadows))
        title.particles("sparkles", SHIMMER.but(rate=5, x=(0, 620), y=(0, 190), size=(40, 12)), (831, 540))
        title.skeleton("logo", LOGO, (826, 542))
        title.skeleton("unicorn", "game/skeleton/p007/pet002/pet002", unicorn, "aniIdle", scale=0.34)
        title.skeleton("mirel", "game/skeleton/p001/mirel", mirel, "aniIdle", scale=0.6)
        title.skeleton("friends", FRIENDS, animation="aniIdle")
        title.sprite("play", _play_button(), (831, 140), size=290)
