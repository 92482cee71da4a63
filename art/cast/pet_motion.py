"""The pets' animations. Each keys the whole pet, since scenes lay them over one another on any track."""

from art.kit.motion import EASE_IN, EASE_OUT, OVERSHOOT

_BONES = (
    "ground centre body waist cape tail head locks face nose zui legl legr arml armr earl earr wingl wingr yanl yanr"
)
_EYES = "eyel eyer"
# Up in the air a pet is farther off, which leaves room in the sky for all seven with their wings spread.
_ALOFT = 0.68


def _flap(a, cycles, narrowest):
    beat = a.duration / cycles / 2
    beats = [(beat * i, i % 2) for i in range(2 * cycles + 1)]
    a.scale("wingl wingr", *((time, narrowest if folded else 1, 1) for time, folded in beats))
    a.turn_pair("wing", *((time, -40 * (1 - narrowest) * folded) for time, folded in beats))


def _idle(a, pet):
    a.breathe("body", 0.014, cycles=2).sway("head", 1.3).bob("locks", 6, 0, lag=0.15).sway("cape", 1.5)
    a.sway_pair("arm", 3.5, cycles=2, lag=0.08).sway("tail", 8, cycles=6 if pet.name == "dog" else 2)
    a.turn("earl", (0, 0), (1, 2), (2.4, 0), (2.5, 9), (2.62, -2), (2.74, 6), (2.95, 0))
    a.turn("earr", (0, 0), (1, -2), (2, 1), (3, -2), (4, 0))
    a.sway("nose", 5 if pet.name == "elephant" else 0, cycles=2).blink(_EYES, 1.3, 3.3, 3.6)
    _flap(a, 2, 0.9)


def _click(a, pet):
    """Ducks, then leans over with a wink and waves."""
    a.squash("ground", (0, 1), (0.14, 0.92), (0.34, 1.05), (0.5, 1), (1.5, 1), (1.65, 0.97), (1.8, 1))
    a.turn("body", (0, 0), (0.14, -2), (0.45, 7), (1.35, 6), (1.65, -1), (1.8, 0))
    a.turn("head", (0, 0), (0.18, -3), (0.52, 10), (0.9, 6), (1.35, 9), (1.68, -2), (1.8, 0))
    waves = ((0.42 + 0.16 * i, 45 if i % 2 else 84) for i in range(7))
    a.turn("armr", (0, 0), (0.14, -12), *waves, (1.66, -6), (1.8, 0))
    a.turn("arml", (0, 0), (0.45, 22), (1.35, 22), (1.8, 0))
    a.turn("legr", (0, 0), (0.2, 0), (0.5, 24), (1.3, 20), (1.6, 0))
    a.turn_pair("ear", (0, 0), (0.2, -9), (0.42, 11), (0.65, -2), (0.9, 4), (1.8, 0))
    a.sway("tail", 14, cycles=4).move("locks", (0, 0, 0), (0.6, -26, 0), (1.35, -18, 0), (1.8, 0, 0))
    a.show("eyel", (0, "open"), (0.08, "shut"), (0.26, "open"))
    a.show("eyer", (0, "open"), (0.08, "shut"), (0.26, "happy"), (1.5, "open"))
    a.show("mouth", (0, "closed"), (0.26, "laugh"), (1.55, "smile"))


def _happy(a, pet):
    """Two leaps with the arms flung up."""

    def twice(*keys):
        return [(start + time, *rest) for start in (0, 0.8) for time, *rest in keys]

    a.move("ground", *twice((0, 0, 0), (0.2, 0, 0, EASE_OUT), (0.48, 0, 95, EASE_IN), (0.74, 0, 0)))
    landing = ((1.64, 0.92), (1.8, 1))
    a.squash("ground", *twice((0, 1), (0.14, 0.88), (0.28, 1.07), (0.5, 1), (0.72, 1.04))[:-1], (1.52, 1.04), *landing)
    a.turn("centre", (0, 0), (0.2, 0), (0.48, 7), (0.76, 0), (1, 0), (1.28, -7), (1.56, 0))
    a.turn("head", (0, 0), (0.55, 6), (0.9, 0), (1.35, -6), (1.8, 0))
    a.turn_pair("arm", *twice((0, 0), (0.15, -18), (0.38, 82), (0.6, 70)), (1.66, -8), (1.8, 0))
    a.turn_pair("leg", *twice((0.2, 0), (0.48, 26), (0.72, 0)))
    a.turn_pair("ear", *twice((0, 0), (0.32, -13), (0.66, 15)), (1.66, -7), (1.8, 0))
    a.move("locks", *twice((0, 0, 0), (0.32, 0, -16), (0.68, 0, 34)), (1.66, 0, -10), (1.8, 0, 0))
    a.scale("waist", *twice((0, 1, 1), (0.32, 0.97, 1.04), (0.66, 1.08, 0.95)), (1.8, 1, 1))
    a.sway("tail", 18, cycles=5).show(_EYES, (0, "happy"), (1.72, "open"))
    a.show("mouth", (0, "smile"), (0.2, "laugh"), (1.72, "smile"))
    _flap(a, 4, 0.75)


def _walk(a, pet):
    """A waddle on the spot."""
    a.sway("centre", 3.5).bob("ground", -8, 0).sway("head", -3.5, lag=0.1).sway("waist", -4, lag=0.12)
    a.move("body", (0, 0, 0), (0.2, 0, 12), (0.4, 0, 0), (0.6, 0, 12), (0.8, 0, 0))
    a.move("legr", (0, 0, 0), (0.2, 4, 34), (0.4, 0, 0), (0.6, 0, 4), (0.8, 0, 0))
    a.move("legl", (0, 0, 0), (0.2, 0, 4), (0.4, 0, 0), (0.6, -4, 34), (0.8, 0, 0))
    a.turn("legr", (0, 0), (0.2, 12), (0.4, 0)).turn("legl", (0.4, 0), (0.6, -12), (0.8, 0))
    a.sway("arml armr", -20).sway_pair("ear", 6, cycles=2, lag=0.35).sway("tail", 13, lag=0.2)
    a.bob("locks", 14, 0, lag=0.25).sway("cape", -4, lag=0.2)
    _flap(a, 1, 0.88)


def _sad(a, pet):
    """Droops, sobs twice, and sheds a tear from each eye."""
    sobs = ((0.9, 0.96), (1.0, 1), (1.15, 0.95), (1.25, 0.99), (1.45, 0.95))
    a.squash("body", (0, 1), (0.18, 1.03), (0.6, 0.96), *sobs, (2.2, 0.96), (2.6, 1))
    a.move("head", (0, 0, 0), (0.18, 0, 4), (0.6, 0, -16), (2.2, 0, -16), (2.6, 0, 0))
    a.move("face", (0, 0, 0), (0.6, 0, -16), (2.2, 0, -16), (2.6, 0, 0))
    a.turn("head", (0, 0), (0.6, -6), (1.4, -6), (1.75, 4), (2.1, -4), (2.6, 0))
    a.turn_pair("ear", (0, 0), (0.18, 4), (0.7, -19), (2.1, -21), (2.6, 0))
    a.turn_pair("arm", (0, 0), (0.6, -62), (1.0, -72), (1.45, -60), (2.1, -68), (2.6, 0))
    a.turn_pair("leg", (0, 0), (0.6, -7), (2.2, -7), (2.6, 0)).turn("tail", (0, 0), (0.7, -22), (2.1, -22), (2.6, 0))
    a.show(_EYES, (0, "sad"), (0.92, "shut"), (1.3, "sad")).show("mouth", (0, "sad"))
    for tear, start in (("tearl", 0.7), ("tearr", 1.2)):
        a.show(tear, (0, None), (start, "tear"), (start + 0.9, None))
        a.scale(tear, (start, 0.2, 0.2, OVERSHOOT), (start + 0.3, 1, 1))
        a.move(tear, (start + 0.2, 0, 0, EASE_IN), (start + 0.9, 0, -130))
        a.fade(tear, (start + 0.7, 1), (start + 0.9, 0))


def _eat(a, pet):
    """Opens wide, bites, munches with the paws on its cheeks, and licks its lips."""
    munches = [(0.55 + 0.15 * i, i % 2) for i in range(8)]
    a.squash("head", (0, 1), (0.35, 1.04), *((t, 1.01 if up else 0.95) for t, up in munches), (1.8, 1))
    a.move("face", (0, 0, 0), (0.35, 0, 14), (0.55, 0, -8), (1.6, 0, -4), (1.9, 0, 0))
    a.scale(
        "zui",
        (0, 1, 1),
        (0.38, 1.3, 1.4),
        *((t, 0.8 if up else 1.1, 1.2 if up else 1) for t, up in munches),
        (1.75, 1, 1)
    )
    a.turn("head", (0.5, 0), (0.85, 4), (1.3, -4), (1.8, 5), (2.2, 0))
    a.turn_pair(
        "arm", (0, 0), (0.15, -12), (0.5, 128), *((t, 124 if up else 134) for t, up in munches[1:]), (2, -6), (2.2, 0)
    )
    a.turn_pair("ear", (0, 0), (0.35, 8), *((t, 4 if up else -5) for t, up in munches), (2, 0))
    a.sway("tail", 12, cycles=4).show(_EYES, (0, "starry"), (0.5, "happy"), (2.05, "open"))
    a.show("mouth", (0, "laugh"), (0.5, "chew"), (1.7, "lick"), (2.1, "smile"))


def _hungry(a, pet):
    """Looks down at its rumbling tummy, rubs it, and looks up in hope."""
    rumble = ((0.3 + 0.08 * i, 1.06 if i % 2 else 0.98, 1) for i in range(6))
    a.scale("body", (0, 1, 1), *rumble, (0.85, 1, 1))
    a.move("face", (0.2, 0, 0), (0.5, 0, -22), (1.2, 0, -22), (1.5, 0, 12), (2.2, 0, 10), (2.5, 0, 0))
    a.turn("head", (0.2, 0), (0.6, 4), (1.2, 4), (1.55, -10), (2.2, -8), (2.5, 0))
    rubs = [(0.6 + 0.2 * i, i % 2) for i in range(9)]
    a.turn("armr", (0.25, 0), *((t, -100 if up else -66) for t, up in rubs), (2.5, 0))
    a.turn("arml", (0.25, 0), *((t, 62 if up else 90) for t, up in rubs), (2.5, 0))
    a.turn_pair("ear", (0.2, 0), (0.6, -12), (1.2, -12), (1.45, 10), (1.7, 4), (2.5, 0)).sway("tail", 7, cycles=3)
    a.show(_EYES, (0, "open"), (1.2, "shut"), (1.35, "starry"), (2.4, "open"))
    a.show("mouth", (0, "closed"), (0.3, "wow"), (0.85, "sad"), (1.35, "lick"), (2.4, "smile"))


def _fly(a, pet):
    a.bob("ground", 0, 22, about=(0, 20)).sway("centre", 3, lag=0.2, about=-5).sway("head", 3, lag=0.35, about=4)
    a.sway_pair("arm", 16, cycles=2, lag=0.1, about=42).sway("legl legr", 11, lag=0.3, about=-12)
    a.sway_pair("ear", 9, cycles=2, lag=0.3).sway("tail", 14, lag=0.4).bob("locks", -10, 16, lag=0.4)
    a.sway("cape", 5, cycles=2, about=-5).sway("waist", 3, lag=0.4).show("mouth", (0, "laugh")).blink(_EYES, 1.0)
    a.scale("ground", (0, _ALOFT, _ALOFT))
    _flap(a, 3, 0.7)


def _land(a, pet):
    """From the flying pose down onto both feet."""
    a.move("ground", (0, 0, 20), (0.15, 0, 40, EASE_IN), (0.4, 0, 0))
    a.scale("ground", (0, _ALOFT, _ALOFT), (0.38, 0.97, 1.04), (0.52, 1.09, 0.88), (0.74, 0.98, 1.03), (1, 1, 1))
    a.turn("centre", (0, -7), (0.4, 0)).turn("legl legr", (0, -20), (0.2, 8), (0.4, 0))
    a.turn_pair("arm", (0, 35), (0.36, 80), (0.6, -12), (1, 0))
    a.turn_pair("ear", (0, 0), (0.38, 14), (0.6, -13), (0.8, 4), (1, 0))
    a.show(_EYES, (0, "open"), (0.42, "happy"), (0.85, "open")).show("mouth", (0, "wow"), (0.42, "smile"))
    _flap(a, 2, 0.7)


def _nod(a, pet):
    beats = ((0, 0), (0.14, 0.4), (0.34, -1), (0.54, 0.3), (0.74, -1), (0.96, 0.15), (1.1, 0))
    a.move("head face", *((time, 0, 22 * lift) for time, lift in beats))
    a.turn_pair("ear", *((time, -9 * lift) for time, lift in beats)).sway("tail", 10, cycles=2)
    a.show(_EYES, (0, "open"), (0.2, "happy"), (0.95, "open"))


def _shock(a, pet):
    def start(extent):
        return (0, 0), (0.1, -0.2 * extent, OVERSHOOT), (0.32, extent), (1, 0.85 * extent), (1.3, 0)

    a.move("ground", (0.1, 0, 0, EASE_OUT), (0.28, 0, 50, EASE_IN), (0.46, 0, 0))
    a.squash("ground", (0, 1), (0.1, 0.92), (0.24, 1.08), (0.54, 0.96), (0.7, 1))
    a.turn_pair("arm", *start(100)).turn_pair("ear", *start(14)).turn("tail", *start(24))
    a.scale("yanl yanr zui", (0.1, 1, 1, OVERSHOOT), (0.3, 1.14, 1.14), (1, 1.1, 1.1), (1.3, 1, 1))
    a.show(_EYES, (0, "shut"), (0.12, "open")).show("mouth", (0, "closed"), (0.12, "wow"), (1.15, "smile"))


_ANIMATIONS = (
    ("aniIdle", 4, _idle),
    ("aniClick", 1.8, _click),
    ("aniHappy", 1.8, _happy),
    ("aniWalk", 0.8, _walk),
    ("aniSad", 2.6, _sad),
    ("aniEat", 2.2, _eat),
    ("aniHungry", 2.5, _hungry),
    ("aniFly", 1.8, _fly),
    ("aniFly01", 1, _land),
    ("aniNod", 1.1, _nod),
    ("aniShock", 1.3, _shock),
)


def animate(rig, pet):
    for name, duration, key in _ANIMATIONS:
        animation = rig.animation(name, duration)
        key(animation, pet)
        animation.rest(_BONES, eyel="open", eyer="open", mouth="smile", tearl=None, tearr=None)
