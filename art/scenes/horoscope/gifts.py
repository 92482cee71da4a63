"""The bar of visit days, its three presents, and the show in which one of them opens."""

from typing import NamedTuple

from art.kit.colour import BERRY, BLOSSOM, BUTTER, GOLD, LILAC, MINT, NIGHT, SKY, WHITE, darken, lighten, linear
from art.kit.drawing import flat, shaded
from art.kit.effects import FIREWORK, POP, SHIMMER, hearts
from art.kit.geometry import Box
from art.kit.layout import CENTRE, ORIGIN
from art.kit.scenery import rays
from art.kit.shapes import circle, heart, pill, rect, scallop, star
from art.kit.timeline import BACK_OUT, QUAD_OUT, SINE_OUT
from art.kit.widgets import round_button
from art.ui.prizes import present, present_body, present_lid

_BAR = (370, 56)  # its foot, on the narrowest screen
_FILL_HEIGHT = 420
_DAY = 0.14 * _FILL_HEIGHT
_BOX = (220, 160)
_ON_BAR = 0.24  # of a present's full size
_STAGE = (CENTRE[0], 180)
_PRIZE = (CENTRE[0], 490)


class Wrapping(NamedTuple):
    day: int
    paper: str
    band: str
    motif: object

    def body(self):
        return present_body(*_BOX, self.paper, self.band, self.motif, 20).at(0, -_BOX[1] * 0.7)

    def lid(self):
        return present_lid(_BOX[0], self.paper, self.band)

    def closed(self):
        return present(*_BOX, self.paper, self.band, self.motif, 20).at(0, -_BOX[1] * 0.7)


_WRAPPINGS = (
    Wrapping(1, BLOSSOM, BERRY, flat(heart(13), WHITE, 0.8)),
    Wrapping(4, MINT, GOLD, flat(circle(5), WHITE, 0.8)),
    Wrapping(7, lighten(NIGHT, 0.15), LILAC, flat(star(7), BUTTER)),
)


def _tube():
    """Up from its foot."""
    glass = pill(40, _FILL_HEIGHT + 16).at(0, _FILL_HEIGHT / 2)
    return shaded(glass, WHITE, depth=3, ink=darken(LILAC, 0.3)) + flat(_inside(), lighten(NIGHT, 0.35))


def _inside():
    return pill(24, _FILL_HEIGHT).at(0, _FILL_HEIGHT / 2)


def _day_marks():
    plain_days = set(range(1, 8)) - {wrapping.day for wrapping in _WRAPPINGS}
    return shaded(star(14), BUTTER).scatter([(0, day * _DAY) for day in sorted(plain_days)])


def _on_cushion(drawing, colour):
    return shaded(scallop(86, count=12), colour, depth=3) + drawing.scale(_ON_BAR).pen(0.65)


def _emptied(wrapping):
    lid = wrapping.lid().turn(28).at(-36, 96)
    return _on_cushion((wrapping.body() + lid).at(0, -14), BUTTER) + round_button("yes", MINT, 36).at(26, -26)


def _bar(scene):
    """Returns each present's nodes: the one on the bar, the one that flies, and the large one's body and lid."""
    bar = scene.sprite("diybar_w", _tube(), _BAR, box=Box(-46, -16, 46, _FILL_HEIGHT + 40), anchor=ORIGIN)
    fill = flat(_inside(), linear(BUTTER, GOLD, BLOSSOM, BERRY)) + flat(
        rect(-7, 10, -3, _FILL_HEIGHT - 10, 2), WHITE, 0.5
    )
    bar.sprite("diybar", fill, box=Box(-13, 0, 13, _FILL_HEIGHT))

    small = []
    for number, wrapping in enumerate(_WRAPPINGS, 1):
        at = (0, wrapping.day * _DAY)
        closed = bar.sprite(f"gift00{number}", _on_cushion(wrapping.closed(), WHITE), at, anchor=ORIGIN)
        closed.particles(f"Particle0{number}", SHIMMER.but(rate=24, x=(0, 40), y=(0, 40), size=(36, 12)))
        bar.sprite(f"gift00{number}_s", _emptied(wrapping), at, visible=False)
        marker = bar.sprite(f"gift00{number}_a", wrapping.closed(), at, scale=_ON_BAR, anchor=ORIGIN, visible=False)
        small.append((closed, marker))

    front = bar.sprite("diybar_f", _day_marks())
    large = []
    for number, wrapping in enumerate(_WRAPPINGS, 1):
        holder = front.sprite(f"giftopen0{number}", None, (_STAGE[0] - _BAR[0], _STAGE[1] - _BAR[1]), visible=False)
        whole = holder.sprite(f"box0{number}", wrapping.body(), anchor=ORIGIN)
        large.append((whole, whole.sprite(f"lid0{number}", wrapping.lid(), (0, _BOX[1] * 0.3), anchor=ORIGIN)))
    return [(*one, *other) for one, other in zip(small, large)]


def _prize(scene):
    """Returns the holder in which the prize rises out of its box."""
    light = scene.sprite("light", rays(400, BUTTER), _PRIZE, size=800, zoom=0.5, scale=2, visible=False)
    light.particles("Particle1", FIREWORK, scale=0.5)
    light.particles("Particle3", POP.but(pictures=hearts(BERRY, BLOSSOM, SKY), speed=(760, 200)), scale=0.5)
    holder = scene.layer("giftRise", _PRIZE)
    holder.sprite("gift", "game/01_common/dailybonus/star04.png", visible=False)
    scene.particles("lightidle", SHIMMER.but(x=(0, 220), y=(0, 170)), _PRIZE)
    return holder


def bar_and_show(scene):
    holder = _prize(scene)
    presents = _bar(scene)
    nodes = [holder, *(node for each in presents for node in each)]
    scene.timeline("rest").hold(*nodes)

    for number, (closed, marker, _, _) in enumerate(presents, 1):
        enter = scene.timeline(f"Enter0{number}", 1.95).hold(*nodes)
        enter.turn(closed, (0, 0), *((0.1 * beat, 14 * (-1) ** beat) for beat in range(1, 10)), (1, 0))
        enter.fade(closed, (1, 1), (1.1, 0.25))
        enter.turn(marker, (1, 0), (1.4, -24), (1.75, 8), (1.95, 0))

    opening = scene.timeline("open", 1.7).hold(*nodes)
    for _, _, whole, lid in presents:
        opening.turn(whole, (0, 0), *((0.1 * beat, 6 * (-1) ** beat) for beat in range(1, 6)), (0.6, 0))
        opening.stretch(whole, (0.55, 1, 1), (0.8, 1.18, 0.78), (0.95, 0.9, 1.14), (1.2, 1, 1))
        opening.move(lid, (0.8, 0, 0, QUAD_OUT), (1.1, -250, 130), (1.5, -250, -130))
        opening.turn(lid, (0.8, 0), (1.1, 40), (1.5, 12))
    drop = _STAGE[1] - _PRIZE[1]
    opening.move(holder, (0.82, 0, drop, SINE_OUT), (1.1, 0, 36), (1.5, 0, 0))
    opening.scale(holder, (0.82, 0, SINE_OUT), (1.1, 1.2, BACK_OUT), (1.6, 1))
