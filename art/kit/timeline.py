"""The named ranges of a layout's animation.

A key is (seconds, value..., easing), counted from the start of its range. The easing shapes the way to the next
key: one of the constants below, or the handles (x1, y1, x2, y2) of a Bezier curve; it is SINE_IN_OUT if left out.
Until a range's first key for a property, that key's value holds.

All ranges share one track for each property of a node. A freshly built layout shows every track's first key, and a
track keeps its last value through later ranges that do not key it. To start from the laid-out pose instead, open
with `layout.timeline("rest").hold(nodes...)`.
"""

import math

from art.kit.colour import WHITE, channels

FRAME_RATE = 60

LINEAR = 0
SINE_IN, SINE_OUT, SINE_IN_OUT = 1, 2, 3
QUAD_IN, QUAD_OUT, QUAD_IN_OUT = 4, 5, 6
CUBIC_IN, CUBIC_OUT, CUBIC_IN_OUT = 7, 8, 9
ELASTIC_IN, ELASTIC_OUT, ELASTIC_IN_OUT = 22, 23, 24
BACK_IN, BACK_OUT, BACK_IN_OUT = 25, 26, 27
BOUNCE_IN, BOUNCE_OUT, BOUNCE_IN_OUT = 28, 29, 30
STEP = "step"
_BEZIER = -1


def number(value):
    """The game cuts numbers off after two decimals, so 0.29 must not reach it as 0.28999."""
    value = round(value, 2)
    return int(value) if value == int(value) else round(value + math.copysign(0.002, value), 3)


def point_object(x, y):
    return {"X": number(x), "Y": number(y)}


def colour_object(colour):
    return {key: round(255 * value) for key, value in zip("RGB", channels(colour))}


def _easing_fields(easing):
    if easing == STEP:
        return {"Tween": False}
    if isinstance(easing, tuple):
        points = [(0, 0), easing[:2], easing[2:], (1, 1)]
        return {"EasingData": {"Type": _BEZIER}, "Points": [{"X": x, "Y": y} for x, y in points]}
    return {"EasingData": {"Type": easing}}


def _resting_value(node, name):
    return {
        "Position": point_object(*node.position),
        "Scale": point_object(*node.scale),
        "RotationSkew": point_object(-node.turn, -node.turn),
        "Alpha": {"Value": round(255 * node.opacity)},
        "CColor": {"Color": node.fields.get("CColor", colour_object(WHITE))},
        "VisibleForFrame": {"Value": node.fields["VisibleForFrame"]},
        "FileData": {"TextureFile": node.fields.get("FileData")},
    }.get(name)


class Timeline:
    """Every method returns the timeline, so that calls chain."""

    def __init__(self, name, seconds=None):
        self.name = name
        self.seconds = seconds
        self.tracks = {}  # (node, property) -> {frame: its fields}
        self.held = []

    def move(self, node, *keys):
        """Keys (t, dx, dy), from the node's laid-out place."""
        x, y = node.position
        return self._key(node, "Position", keys, 2, lambda dx, dy: point_object(x + dx, y + dy))

    def scale(self, node, *keys):
        """Keys (t, factor), of the node's laid-out scale."""
        return self.stretch(node, *((time, factor, factor, *easing) for time, factor, *easing in keys))

    def stretch(self, node, *keys):
        """Keys (t, x factor, y factor)."""
        return self._key(node, "Scale", keys, 2, lambda x, y: point_object(node.scale[0] * x, node.scale[1] * y))

    def turn(self, node, *keys):
        """Keys (t, degrees counter-clockwise), from the node's laid-out angle."""
        return self._key(node, "RotationSkew", keys, 1, lambda turn: point_object(*[-node.turn - turn] * 2))

    def fade(self, node, *keys):
        """Keys (t, opacity from 0 to 1)."""
        return self._key(node, "Alpha", keys, 1, lambda opacity: {"Value": round(255 * opacity)})

    def tint(self, node, *keys):
        """Keys (t, colour)."""
        return self._key(node, "CColor", keys, 1, lambda colour: {"Color": colour_object(colour)})

    def show(self, node, *keys):
        """Keys (t, visible)."""
        return self._key(node, "VisibleForFrame", keys, 1, lambda visible: {"Value": bool(visible)}, STEP)

    def picture(self, node, *keys):
        """Keys (t, path of a picture)."""
        return self._key(node, "FileData", keys, 1, lambda p: {"TextureFile": {"Type": "Normal", "Path": p}}, STEP)

    def event(self, node, *keys):
        """Keys (t, name of the event)."""
        return self._key(node, "FrameEvent", keys, 1, lambda name: {"Value": name}, STEP)

    def play(self, node, *keys):
        """Keys (t, name of a range, loop), for a nested layout."""

        def fields(name, loop):
            return {"InnerActionType": "LoopAction" if loop else "NoLoopAction", "CurrentAniamtionName": name}

        return self._key(node, "ActionValue", keys, 2, fields, STEP)

    def hold(self, *nodes):
        """Keeps nodes as they were laid out, in whatever other ranges animate and this one does not."""
        self.held += nodes
        return self

    def pop(self, node, start=0, seconds=0.4):
        """Grows out of nothing, a little too far, and settles."""
        return self.scale(node, (start, 0, BACK_OUT), (start + seconds, 1))

    def sway(self, node, degrees=4, cycles=1):
        """Rocks to and fro through the whole range, which needs its `seconds`."""
        return self.turn(node, *self._wave(cycles, lambda side: (degrees * side,)))

    def bob(self, node, height=8, cycles=1):
        return self.move(node, *self._wave(cycles, lambda side: (0, height * side)))

    def pulse(self, node, amount=0.05, cycles=1):
        return self.scale(node, *self._wave(cycles, lambda side: (1 + amount * side,)))

    def frames(self):
        last = max((frame for track in self.tracks.values() for frame in track), default=0)
        frames = max(1, last) if self.seconds is None else round(self.seconds * FRAME_RATE)
        if last > frames:
            raise ValueError(f"{self.name} has a key after its end")
        return frames

    def _wave(self, cycles, values):
        for quarter in range(4 * cycles + 1):
            side = (0, 1, 0, -1)[quarter % 4]
            yield (self.seconds * quarter / (4 * cycles), *values(side), SINE_IN if side else SINE_OUT)

    def _key(self, node, name, keys, count, fields, easing=SINE_IN_OUT):
        track = self.tracks.setdefault((node, name), {})
        for time, *rest in keys:
            track[round(time * FRAME_RATE)] = fields(*rest[:count]) | _easing_fields((*rest, easing)[count])
        return self


def write_animation(timelines):
    """Lays the ranges end to end, and gives every animated node its action tag."""
    tracks = {key: [] for timeline in timelines for key in timeline.tracks}
    ranges, start = [], 0
    for timeline in timelines:
        for (node, name), frames in tracks.items():
            keys = dict(timeline.tracks.get((node, name), {}))
            if not keys and node in timeline.held and _resting_value(node, name):
                keys = {0: _resting_value(node, name)}
            if not keys:
                continue
            if name not in ("FrameEvent", "ActionValue"):
                keys.setdefault(0, keys[min(keys)] | _easing_fields(STEP))
            # The last key must not drift towards the first of a later range.
            keys[max(keys)] = keys[max(keys)] | _easing_fields(STEP)
            frames += [{"FrameIndex": start + frame, **keys[frame]} for frame in sorted(keys)]
        ranges.append({"Name": timeline.name, "StartIndex": start, "EndIndex": start + timeline.frames()})
        start = ranges[-1]["EndIndex"] + 1

    for tag, node in enumerate(dict.fromkeys(node for node, _ in tracks), 1):
        node.fields["ActionTag"] = tag
    written = [
        {"ActionTag": node.fields["ActionTag"], "Property": name, "Frames": frames}
        for (node, name), frames in tracks.items()
    ]
    return {"Animation": {"Duration": max(0, start - 1), "Speed": 1, "Timelines": written}, "AnimationList": ranges}
