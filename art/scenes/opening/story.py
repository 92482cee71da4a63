"""The story before the title, in two parts of 14 seconds with three captions each.

The game plays the second part's three ranges at once, so each has nodes of its own.
"""

from art.cast.mirel_figure import figure
from art.cast.pets import PETS
from art.cast.rainbow import bands
from art.kit.colour import BERRY, BLOSSOM, BUTTER, CREAM, GOLD, LILAC, MINT, PEACH, PLUM, SKY, VIOLET, WHITE, lighten
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke
from art.kit.effects import CONFETTI, SHIMMER, TRAIL, butterfly, hearts
from art.kit.faces import face
from art.kit.geometry import Box, polar
from art.kit.layout import ORIGIN, Layout
from art.kit.lettering import lettering
from art.kit.motifs import bow, bubble, crown, daisy, shiny_heart, shiny_star
from art.kit.scenery import soft_cloud
from art.kit.shapes import circle, flower, pill, polygon, scallop, star
from art.kit.subject import subject
from art.kit.timeline import BACK_IN, BACK_OUT, LINEAR, QUAD_IN, QUAD_OUT, SINE_OUT
from art.scenes.opening.land import RAINBOW_CENTRE, RAINBOW_RADIUS, castle, cloud_bank, dawn_sky, day, night_sky

SECONDS = 14
PAGES = (0.3, 4.7, 9.3, SECONDS)

WISH_CAPTIONS = (
    ("很久很久以前，云朵上住着一位小公主。", "Once upon a time, Princess Mirel lived above the clouds."),
    ("一天晚上，她对星星许愿：真想有朋友呀！", "One night she wished upon a star for friends to play with."),
    ("星星听见了，在天上画出一道彩虹。", "The star heard her, and painted a rainbow across the sky."),
)
FRIENDS_CAPTIONS = (
    ("七个小伙伴顺着彩虹滑了下来！", "Down the rainbow slid seven little friends!"),
    ("每个小伙伴都有一个小小的心愿。", "Each of them had a little wish."),
    ("你愿意帮他们实现心愿吗？", "Will you help Mirel make them come true?"),
)


def _caption(chinese, english):
    return group(
        shaded(pill(900, 100), CREAM, stroke(pill(880, 82), BLOSSOM, 2.5, dash=(9, 8)), depth=5),
        daisy(22, BLOSSOM).at(446, 0).both(),
        flat(lettering(chinese, 35), PLUM).at(0, 15),
        flat(lettering(english, 22), VIOLET).at(0, -22),
    )


def _captions(part, play, captions):
    for words, start, end in zip(captions, PAGES, PAGES[1:]):
        card = part.sprite("caption", _caption(*words), (831, 62))
        leaving = [(end - 0.35, 0, 0, BACK_IN), (end, 0, -130)] if end < SECONDS else []
        play.move(card, (start, 0, -130, BACK_OUT), (start + 0.5, 0, 0), *leaving)


def _actor(part, name, poses, at, box):
    """A sprite of the first pose that turns about its feet, and the files of all of them."""
    files = {pose: part.layout.bake(f"{name}_{pose}", drawing, box=box)[0] for pose, drawing in poses.items()}
    return part.sprite(name, next(iter(files.values())), at, box=box, anchor=ORIGIN), files


def _act(play, actor, files, *cues):
    """Cues are (time, pose). Each change of pose hides in a little squash."""
    play.picture(actor, *((time, files[pose]) for time, pose in cues))
    for time, _ in cues[1:]:
        play.stretch(actor, (time - 0.15, 1, 1), (time, 1.05, 0.94), (time + 0.15, 0.98, 1.04), (time + 0.35, 1, 1))


def _mirel(part, poses, at, size):
    drawings = {pose: figure(pose).scale(size).pen(0.8) for pose in poses}
    return _actor(part, "mirel", drawings, at, Box(-200, -10, 200, round(720 * size)))


# Part one: the wish


def _moon():
    craters = flat(circle(9), GOLD, 0.35).scatter([(-44, 34), (40, 44), (50, -30)])
    return halo(340, BUTTER, 0.5) + shaded(circle(70), lighten(BUTTER, 0.3), craters, face(100, eyes_mood="shut"))


def _wishing_star():
    return halo(260, lighten(BUTTER), 0.9) + shaded(star(62), BUTTER) + face(66).at(0, -3)


def _paint_rainbow(part, play, start, seconds):
    """Wedge by wedge from the left. Gives the way of the brush as (time, x, y)."""
    centre, size, wedges = (880, 170), 1.28, 18
    step, way = 180 / wedges, []
    for index in range(wedges):
        angle, time = 180 - step * index, start + seconds * index / wedges
        wedge = part.sprite("rainbow", bands(angle - step - 0.4, angle + 0.4).scale(size), centre)
        play.fade(wedge, (time, 0), (time + 0.2, 1))
        x, y = polar(325 * size, angle - step / 2)
        way.append((time, centre[0] + x, centre[1] + y))
    return way


def _the_wish(story):
    part, play = story.layer("001"), story.timeline("001", SECONDS)
    night = part.backdrop("night", night_sky())
    dawn = part.backdrop("dawn", dawn_sky())
    play.fade(dawn, (9.6, 0), (11.6, 1)).show(dawn, (0, False), (9.6, True)).show(night, (0, True), (11.7, False))

    moon = part.sprite("moon", _moon(), (470, 640))
    play.sway(moon, 6, 3).fade(moon, (9.6, 1), (11, 0))
    part.particles("starlight", SHIMMER.but(rate=7, x=(0, 700), y=(0, 200), size=(34, 12)), (831, 540))
    way = _paint_rainbow(part, play, 9.5, 2.2)

    moonlit = lighten(VIOLET, 0.55)
    for name, drawing, at, drift in (
        ("far_clouds", cloud_bank(205, 300, 1), (0, 0), 0),
        ("castle", castle().scale(0.82).pen(0.7), (1075, 205), 9),
        ("near_clouds", cloud_bank(110, 400, 2), (0, 0), 0),
    ):
        frame = None if drift else (0, 0, 1663, 310)
        scenery = part.sprite(name, drawing, at, box=frame)
        play.tint(scenery, (9.6, moonlit), (11.6, WHITE))
        if drift:
            play.bob(scenery, drift, 3)

    ride = part.layer("ride", (610, 165))
    ride.sprite("cloud", soft_cloud(400).scale(1, 0.6), (0, 5))
    mirel, poses = _mirel(ride, ("wave", "stand", "dream", "wow", "magic", "cheer"), (0, 0), 0.58)
    ride.sprite("puff", soft_cloud(170).scale(1, 0.6).at(110, -22).both())
    play.move(ride, (0, -330, 20, SINE_OUT), (2.6, 0, 0), *((2.6 + 1.4 * i, 0, 12 * (i % 2)) for i in range(1, 9)))
    _act(play, mirel, poses, (0, "wave"), (3.4, "stand"), (4.9, "dream"), (7.3, "wow"), (8.8, "magic"), (11.6, "cheer"))
    play.sway(mirel, 1.5, 5)

    for index in range(4):
        wish, time = part.sprite("wish", shiny_heart(34 + 6 * index, BLOSSOM), (690, 470)), 5.2 + 0.35 * index
        play.move(wish, (time, 0, 0), (time + 1.5, 170 + 20 * index, 200 - 16 * index))
        play.scale(wish, (time, 0), (time + 0.4, 1), (time + 1.2, 1), (time + 1.5, 0))

    flight = part.layer("flight")
    flight.particles("stardust", TRAIL)
    wishing_star = flight.sprite("star", _wishing_star())
    play.move(flight, (6.2, 910, 670), (7.4, 850, 470), (8, 860, 500), (8.6, 850, 470), (9.1, 620, 640))
    play.move(flight, *((*key, LINEAR) for key in way), (12.8, 1230, 640), (13.4, 1230, 655), (14, 1230, 640))
    play.scale(wishing_star, (5, 0.3), (6.4, 0.45, BACK_OUT), (7.2, 1)).sway(wishing_star, 12, 8)
    _captions(part, play, WISH_CAPTIONS)


# Part two: the friends

PET_SIZE = 0.22
# Where each lands, in the order of arrival: the back row first.
PLACES = ((1268, 225), (402, 225), (1062, 232), (606, 232), (1168, 120), (504, 120), (962, 120))


def _cupcake():
    case = shaded(polygon((-24, 0), (24, 0), (17, -28), (-17, -28), r=4), PEACH)
    return case + shaded(scallop(54, 34, 7).at(0, 10), BLOSSOM) + shaded(circle(8).at(0, 31), BERRY, gloss=True)


def _wishes():
    bath = group(bubble(20).at(-8, -6), bubble(13, BLOSSOM).at(19, 14), bubble(9, LILAC).at(-14, 24))
    face_paint = shaded(flower(30), MINT) + face(38)
    return (_cupcake(), butterfly(LILAC), crown(60), bath, bow(60, BERRY), shiny_star(28), face_paint)


def _thought(wish):
    """Rises from the origin."""
    puffs = shaded(circle(5), WHITE) + shaded(circle(8).at(6, 16), WHITE)
    return puffs + group(shaded(scallop(104, 88, 9), WHITE), wish.fit(62)).at(10, 72)


def _slide(play, pet, place, start):
    """Over the top of the rainbow, down the nearer side, and off it with a hop."""
    side = 1 if place[0] > RAINBOW_CENTRE[0] else -1
    for step in range(6):
        angle, time = 12 * step, start + 0.17 * step
        x, y = polar(RAINBOW_RADIUS - 95, 90 - side * angle)
        play.move(pet, (time, RAINBOW_CENTRE[0] + x - place[0], RAINBOW_CENTRE[1] + y - place[1], LINEAR))
        play.turn(pet, (time, -side * angle * 0.6, LINEAR))
    play.move(pet, (start + 1.2, 0, 0)).turn(pet, (start + 1.2, 0))
    play.stretch(pet, (start - 0.25, 0, 0, BACK_OUT), (start + 0.1, 0.8, 0.8))


def _hop(play, node, time, height):
    play.move(node, (time, 0, 0, QUAD_OUT), (time + 0.28, 0, height, QUAD_IN), (time + 0.56, 0, 0))


def _friends(part, play):
    for index, (pet, place) in enumerate(zip(PETS, PLACES)):
        start = 0.3 + 0.48 * index
        poses = {"wow": pet.figure("wow", wave=60), "open": pet.figure(), "calm": pet.figure("calm")}
        poses["happy"] = pet.figure("happy", wave=70)
        poses = {mood: drawing.scale(PET_SIZE).pen(0.6) for mood, drawing in poses.items()}

        play.pop(part.sprite("shadow", ground_shadow(120), place), start + 1, 0.2)
        actor, files = _actor(part, pet.name, poses, place, Box(-98, -8, 98, 212))
        _slide(play, actor, place, start)
        cues = (0, "wow"), (start + 1.25, "open"), (5.6 + 0.3 * index, "calm"), (9.6 + 0.1 * index, "happy")
        _act(play, actor, files, *cues)
        for hop in range(3):
            _hop(play, actor, 10.1 + 0.12 * index + 1.05 * hop, 36)


def _thoughts(part, play):
    for index, (wish, (x, y)) in enumerate(zip(_wishes(), PLACES)):
        thought, time = part.sprite("thought", _thought(wish), (x - 8, y + 196), anchor=ORIGIN), 5.5 + 0.3 * index
        play.scale(thought, (time, 0, BACK_OUT), (time + 0.4, 1), (9.3, 1, BACK_IN), (9.7, 0)).sway(thought, 5, 6)


def _the_friends(story):
    part = story.layer("002", visible=False)
    cast, magic, words = (story.timeline(f"002_0{number}", SECONDS) for number in (1, 2, 3))
    part.backdrop("meadow", day())
    part.sprite("shadow", ground_shadow(260), (782, 132))
    mirel, poses = _mirel(part, ("wow", "wave", "dream", "cheer", "show"), (782, 128), 0.58)
    _act(cast, mirel, poses, (0, "wow"), (2.2, "wave"), (5.4, "dream"), (9.6, "cheer"), (11.8, "show"))
    cast.sway(mirel, 1.5, 5)
    _friends(part, cast)

    _thoughts(part, magic)
    love = part.sprite("love", halo(300, WHITE, 0.9) + shiny_heart(150) + face(84, SKY, "happy").at(0, 2), (810, 640))
    magic.pop(love, 9.7, 0.6).scale(love, *((10.7 + 0.4 * beat, 1.12 - 0.12 * (beat % 2)) for beat in range(8)))
    shower = CONFETTI.but(pictures=CONFETTI.pictures + hearts(), duration=-1, rate=22, follow=True)
    confetti = part.layer("confetti")
    confetti.particles("paper", shower, (831, 800))
    magic.move(confetti, (9.6, 0, 800, SINE_OUT), (11.2, 0, 0)).show(confetti, (0, False), (9.6, True))
    _captions(part, words, FRIENDS_CAPTIONS)


@subject
def story(out):
    with Layout(out, "game/json/p010_anime.json", pictures="game/01_common/story") as layout:
        _the_wish(layout)
        _the_friends(layout)
