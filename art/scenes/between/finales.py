"""The celebrations behind whoever has just been dressed or dried: a sunburst, and a troupe of ornaments that come in,
dance and go. The game waits for the last frame of each of the three ranges."""

from typing import Callable, NamedTuple

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, GOLD, LILAC, MINT, RAINBOW, SKY, WHITE, lighten
from art.kit.drawing import group, halo
from art.kit.effects import BUBBLES, PAPER, SHIMMER, blossoms, butterfly, glints, hearts, note, petals, stars
from art.kit.geometry import polar
from art.kit.layout import CENTRE, Layout
from art.kit.motifs import bow, bubble, daisy, gem, rose, shiny_heart, shiny_star
from art.kit.scenery import balloon, rays
from art.kit.subject import subject
from art.kit.timeline import BACK_IN, BACK_OUT, LINEAR, QUAD_IN, QUAD_OUT

IN, IDLE, OUT = 0.8, 2.0, 0.5
LIGHT, LIGHT_SIZE = "game/01_common/finale/light.png", 520


def _wreath(stage, ornaments, enter, idle, leave):
    """A ring that opens out of the middle and goes round."""
    ring, count = stage.layer("wreath"), 14
    for index in range(count):
        angle = 360 * index / count
        ornament = ring.sprite("ornament", ornaments[index % len(ornaments)], polar(335, angle), turn=angle - 90)
        idle.pulse(ornament, 0.14 * (-1) ** index, 2)
    enter.pop(ring, 0, IN).turn(ring, (0, 120, QUAD_OUT), (IN, 0))
    idle.turn(ring, (0, 0, LINEAR), (IDLE, -60))
    leave.turn(ring, (0, -60, LINEAR), (OUT, -80)).scale(ring, (0, 1, QUAD_IN), (OUT, 1.8))


def _flock(stage, ornaments, enter, idle, leave):
    """Up from below on both sides, to hover and then float away."""
    places = ((250, 230), (410, 120), (290, -10), (440, -130), (270, -220), (590, 220), (620, -30))
    for index, (x, y) in enumerate((side * x, y) for x, y in places for side in (-1, 1)):
        ornament = stage.sprite("ornament", ornaments[index % len(ornaments)], (x, y))
        enter.move(ornament, (0.02 * index, 0, -720, BACK_OUT), (IN, 0, 0))
        idle.bob(ornament, 18 * (-1) ** (index // 2)).sway(ornament, 9 * (-1) ** index, 2)
        leave.move(ornament, (0, 0, 0, QUAD_IN), (OUT, 0, 560))


def _arch(stage, ornaments, enter, idle, leave):
    """One after another into an arch, along which a wave runs."""
    count = 15
    for index in range(count):
        x, y = polar(400, 210 - 240 * index / (count - 1))
        ornament, time = stage.sprite("ornament", ornaments[index % len(ornaments)], (x, y - 75)), 0.09 * index
        enter.pop(ornament, 0.03 * index, 0.35)
        idle.scale(ornament, (time, 1), (time + 0.25, 1.4), (time + 0.6, 1)).sway(ornament, 10, 2)
        leave.scale(ornament, (0, 1, BACK_IN), (OUT, 0))


class Finale(NamedTuple):
    name: str
    light: str
    dance: Callable
    ornaments: list
    dust: list


FINALES = (
    Finale("001", SKY, _flock, [bubble(r, c) for r, c in ((62, SKY), (44, BLOSSOM), (54, LILAC))], BUBBLES),
    Finale("002", BUTTER, _wreath, [daisy(56, WHITE), shiny_heart(70, BLOSSOM)], blossoms()),
    Finale("004", BLOSSOM, _wreath, [shiny_heart(104, BERRY), shiny_heart(72, BLOSSOM)], hearts()),
    Finale("005", GOLD, _arch, [shiny_star(56, GOLD), shiny_star(40, BUTTER)], stars()),
    Finale("006", SKY, _flock, [balloon(110, colour) for colour in RAINBOW[:5]], PAPER),
    Finale("007", CORAL, _arch, [rose(52, BERRY), daisy(46, WHITE), rose(46, BLOSSOM)], petals()),
    Finale("008", MINT, _flock, [butterfly(c).fit(120) for c in (BLOSSOM, LILAC, GOLD, SKY, CORAL)], blossoms()),
    Finale("009", LILAC, _wreath, [gem(92, SKY), bow(96, BLOSSOM)], glints()),
    Finale("010", BUTTER, _arch, [note(colour).fit(100) for colour in (BERRY, GOLD, MINT, SKY, LILAC)], stars()),
)


@subject
def light(out):
    out.picture(LIGHT, group(halo(LIGHT_SIZE, WHITE, 0.9), rays(LIGHT_SIZE / 2)), LIGHT_SIZE)


@subject(each=FINALES)
def finale(out, theme):
    with Layout(out, f"game/json/eat_effect/{theme.name}.json", f"game/01_common/finale/{theme.name}") as effect:
        enter = effect.timeline("EffectIn", IN)
        idle = effect.timeline("EffectIdle", IDLE)
        leave = effect.timeline("EffectOut", OUT)
        stage = effect.layer("stage", CENTRE)
        enter.fade(stage, (0, 0), (0.2, 1)).show(stage, (0, True))
        leave.fade(stage, (0.1, 1), (OUT, 0)).show(stage, (0, True), (OUT, False))

        burst = stage.sprite("light", LIGHT, scale=2.3, tint=lighten(theme.light, 0.2))
        enter.pop(burst, 0, IN).turn(burst, (0, 0, LINEAR), (IN, 20))
        idle.turn(burst, (0, 20, LINEAR), (IDLE, 70))
        leave.turn(burst, (0, 70, LINEAR), (OUT, 82))

        stage.particles(
            "dust", SHIMMER.but(pictures=theme.dust, rate=26, speed=(300, 90), life=(1.5, 0.3), end_size=30)
        )
        theme.dance(stage, theme.ornaments, enter, idle, leave)
