"""Skeleton animations: keys with easing, and the stock movements of living things.

A key is ``(time, value..., easing)``; the easing shapes the way to the next key and is SMOOTH
when left out. Angles are degrees, counter-clockwise. Every method returns the animation, and
``bones`` may name several bones, separated by spaces.
"""

import math

LINEAR = None
STEP = "step"
SMOOTH = (0.37, 0.0, 0.63, 1.0)
EASE_IN = (0.45, 0.0, 0.9, 0.6)
EASE_OUT = (0.1, 0.4, 0.55, 1.0)
OVERSHOOT = (0.25, 1.2, 0.55, 1.2)

_KEYS_PER_WAVE = 12


def _key(key, values):
    """A key as the file has it, from one with `values` numbers after its time."""
    numbers = [round(number, 3) for number in key[: values + 1]]
    easing = key[values + 1] if len(key) > values + 1 else SMOOTH
    if easing is LINEAR:
        return numbers
    return numbers + [easing if easing == STEP else list(easing)]


class Animation:
    def __init__(self, duration):
        self.duration = duration
        self._bones = {}
        self._slots = {}
        self._events = []

    def move(self, bones, *keys):
        """Keys (time, x, y), added to the set-up position."""
        return self._set(self._bones, bones, "move", [_key(key, 2) for key in keys])

    def turn(self, bones, *keys):
        """Keys (time, degrees)."""
        return self._set(self._bones, bones, "turn", [_key(key, 1) for key in keys])

    def turn_pair(self, stem, *keys):
        """Turns the bone stem + "r" by the keys, and stem + "l" as its mirror image."""
        mirrored = [(time, -angle, *easing) for time, angle, *easing in keys]
        return self.turn(stem + "r", *keys).turn(stem + "l", *mirrored)

    def scale(self, bones, *keys):
        """Keys (time, x, y)."""
        return self._set(self._bones, bones, "scale", [_key(key, 2) for key in keys])

    def squash(self, bones, *keys):
        """Keys (time, height factor); the width gives way, as in something soft."""
        return self.scale(bones, *[(t, height**-0.7, height, *rest) for t, height, *rest in keys])

    def tint(self, slots, *keys):
        """Keys (time, red, green, blue, alpha), each from 0 to 1."""
        return self._set(self._slots, slots, "tint", [_key(key, 4) for key in keys])

    def fade(self, slots, *keys):
        """Keys (time, alpha)."""
        return self.tint(slots, *[(time, 1, 1, 1, *rest) for time, *rest in keys])

    def show(self, slots, *keys):
        """Keys (time, attachment or None)."""
        return self._set(self._slots, slots, "shows", [[round(t, 3), name] for t, name in keys])

    def event(self, time, name, text=None):
        self._events.append({"time": time, "name": name, **({"text": text} if text else {})})
        return self

    def sway(self, bones, degrees, cycles=1, lag=0.0, about=0.0):
        """Rocks to and fro in a seamless loop; `lag` delays it by that share of a cycle."""
        wave = self._wave(cycles, lag)
        return self.turn(bones, *[(t, about + degrees * v, LINEAR) for t, v in wave])

    def sway_pair(self, stem, degrees, cycles=1, lag=0.0, about=0.0):
        self.sway(stem + "r", degrees, cycles, lag, about)
        return self.sway(stem + "l", -degrees, cycles, lag, -about)

    def bob(self, bones, x, y, cycles=1, lag=0.0, about=(0, 0)):
        """Drifts to and fro by (x, y) in a seamless loop."""
        wave = self._wave(cycles, lag)
        return self.move(bones, *[(t, about[0] + x * v, about[1] + y * v, LINEAR) for t, v in wave])

    def breathe(self, bones, depth=0.02, cycles=1, lag=0.0):
        wave = self._wave(cycles, lag)
        return self.squash(bones, *[(t, 1 + depth * v, LINEAR) for t, v in wave])

    def blink(self, slots, *times, opened="open", shut="shut"):
        keys = [(0, opened)]
        for time in times:
            keys += [(time, shut), (time + 0.13, opened)]
        return self.show(slots, *keys)

    def rest(self, bones="", **shown):
        """Holds at the set-up pose every channel of `bones`, and the attachment of every slot in
        `shown`, that has no keys yet, so that nothing is left over from another animation."""
        for bone in bones.split():
            channels = self._bones.setdefault(bone, {})
            for channel, key in (("move", [0, 0, 0]), ("turn", [0, 0]), ("scale", [0, 1, 1])):
                channels.setdefault(channel, [key])
        for slot, attachment in shown.items():
            self._slots.setdefault(slot, {}).setdefault("shows", [[0, attachment]])
        return self

    def data(self):
        """The animation as the skeleton file has it."""
        parts = {"bones": self._bones, "slots": self._slots, "events": self._events}
        return {"duration": self.duration, **{name: part for name, part in parts.items() if part}}

    def _wave(self, cycles, lag):
        steps = round(cycles * _KEYS_PER_WAVE)
        return [(self.duration * i / steps, math.sin(math.tau * (cycles * i / steps - lag))) for i in range(steps + 1)]

    def _set(self, table, names, channel, keys):
        times = [key[0] for key in keys]
        if times != sorted(times) or times[-1] > self.duration + 1e-3:
            raise ValueError(f"the {channel} keys of {names} are out of order or past the end")
        for name in names.split():
            table.setdefault(name, {})[channel] = keys
        return self
