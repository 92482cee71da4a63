"""Skeletons, built from drawings that are all placed in the character's own space.

    rig = Rig(pen=2)
    rig.bone("body", (0, 80))
    rig.bone("head", (0, 300), "body")
    rig.slot("torso", "body", torso)                      # slots go back to front
    rig.slot("eyes", "head", {"open": eyes, "shut": lids})  # the first one shows
    rig.animation("aniIdle", 3).breathe("body").sway("head", 2).blink("eyes", 1.2)
    rig.write(out, "game/skeleton/someone")

Every bone is upright in the set-up pose, so a move is in the character's own directions.
"""

import math
from dataclasses import dataclass
from pathlib import PurePosixPath

import numpy as np
from PIL import Image

from art.kit import atlas
from art.kit.drawing import NOTHING
from art.kit.geometry import Box
from art.kit.motion import Animation

_MESH_CELL = 60


@dataclass(frozen=True)
class Swap:
    """A part of the character, (left, bottom, right, top), whose pixels the game overwrites with a picture."""

    box: tuple
    density: float = 1
    pen: float = 1

    def render(self, drawing=NOTHING):
        """A picture of exactly the region's size."""
        image = drawing.pen(self.pen).render(box=self.box, scale=self.density)
        shown = image.getchannel("A").point(lambda value: value > 128).getbbox()
        if shown and (0 in shown[:2] or shown[2] == image.width or shown[3] == image.height):
            raise ValueError(f"a drawing over {tuple(map(round, drawing.bounds))} is cut off by {self.box}")
        return image


class Rig:
    """`density` is pixels for each point, and `pen` multiplies the automatic outlines.

    Where a method takes `bone`, a list of bones, such as from the roots of some hair to its tips, makes a mesh that
    bends: each point follows the two bones whose pivots it lies between.
    """

    def __init__(self, density=1, pen=1):
        self._density, self._pen = density, pen
        self._pivots = {"root": (0, 0)}
        self._bones = [{"name": "root"}]
        self._slots = {}
        self._skins = {"default": {}}
        self._pictures = {}
        self._regions = {}
        self.animations = {}

    def bone(self, name, pivot=(0, 0), parent="root"):
        self._bones.append({"name": name, "parent": parent, "at": self._local(parent, pivot)})
        self._pivots[name] = pivot

    def bone_pair(self, stem, pivot, parent="root"):
        """The bones stem + "r" at the pivot and stem + "l" at its mirror image. `parent` may be such a stem too."""
        for side, sign in (("l", -1), ("r", 1)):
            self.bone(stem + side, (sign * pivot[0], pivot[1]), parent if parent in self._pivots else parent + side)

    def slot(self, name, bone, drawings=None, *, hidden=False, density=None, additive=False, tint=None):
        """Shows a drawing, which is attached under the slot's name, or the first of {attachment: drawing}."""
        drawings = self._named(name, drawings)
        self._add_slot(name, bone, None if hidden else next(iter(drawings), name))
        self._slots[name][0].update({"additive": True} if additive else {}, **({"tint": tint} if tint else {}))
        self.skin("default", name, drawings, density=density)

    def skin(self, skin, slot, drawings, *, density=None):
        """What a slot shows in one skin."""
        for name, drawing in self._named(slot, drawings).items():
            picture, box = drawing.pen(self._pen).trimmed(density or self._density)
            # Equal pictures share one region.
            region = self._regions.setdefault((picture.size, picture.tobytes()), f"{skin}/{slot}/{name}")
            self._attach(skin, slot, name, region, picture, box)

    def swap(self, slot, bone, attachment, swap, drawing=NOTHING):
        """A slot with a region of its own, for pictures made by `swap.render`."""
        self._add_slot(slot, bone, attachment)
        self._attach("default", slot, attachment, attachment, swap.render(drawing), Box(*swap.box))

    def blank(self, slot, bone, centre, size):
        """A slot that shows nothing, until the game stretches a picture over this place."""
        self._add_slot(slot, bone, slot)
        (x, y), (w, h) = centre, size
        box = Box(x - w / 2, y - h / 2, x + w / 2, y + h / 2)
        self._attach("default", slot, slot, slot, Image.new("RGBA", (4, 4)), box)

    def polygon(self, slot, bone, points):
        self._add_slot(slot, bone, slot)
        outline = {"kind": "polygon", "points": [self._local(bone, point) for point in points]}
        self._skins["default"][slot] = {slot: outline}

    def animation(self, name, duration):
        self.animations[name] = Animation(duration)
        return self.animations[name]

    def write(self, out, path):
        """Writes path + ".json", ".atlas" and ".png"."""
        animations = {name: animation.data() for name, animation in self.animations.items()}
        for name, animation in animations.items():
            unknown = (animation.get("bones", {}).keys() - self._pivots) | (
                animation.get("slots", {}).keys() - self._slots
            )
            if unknown:
                raise ValueError(f"{name} keys {sorted(unknown)}, which {path} does not have")
        page, text = atlas.pack(self._pictures, PurePosixPath(path).name + ".png")
        slots = [slot for slot, _ in self._slots.values()]
        out.json(path + ".json", {"bones": self._bones, "slots": slots, "skins": self._skins, "animations": animations})
        out.text(path + ".atlas", text)
        out.picture(path + ".png", page)

    @staticmethod
    def _named(slot, drawings):
        if drawings is None:
            return {}
        return drawings if isinstance(drawings, dict) else {slot: drawings}

    def _local(self, bone, point):
        return [round(float(value - pivot), 2) for value, pivot in zip(point, self._pivots[bone])]

    def _add_slot(self, name, bone, shows):
        if name in self._slots:
            raise ValueError(f"there are two slots called {name}")
        chain = [bone] if isinstance(bone, str) else list(bone)
        self._slots[name] = ({"name": name, "bone": chain[0], **({"shows": shows} if shows else {})}, chain)

    def _attach(self, skin, slot, name, region, picture, box):
        self._pictures[region] = picture
        chain = self._slots[slot][1]
        if len(chain) > 1:
            placement = self._mesh(chain, box)
        else:
            placement = {"at": self._local(chain[0], box.centre), "size": [round(box.width, 2), round(box.height, 2)]}
        self._skins.setdefault(skin, {}).setdefault(slot, {})[name] = {"region": region, **placement}

    def _mesh(self, chain, box):
        columns, rows = (math.ceil(length / _MESH_CELL) + 1 for length in (box.width, box.height))
        uvs = [(column / (columns - 1), row / (rows - 1)) for row in range(rows) for column in range(columns)]
        corners = [row * columns + column for row in range(rows - 1) for column in range(columns - 1)]
        return {
            "kind": "weightedMesh",
            "points": [self._pulls(chain, (box.left + u * box.width, box.top - v * box.height)) for u, v in uvs],
            "uvs": [[round(u, 5), round(v, 5)] for u, v in uvs],
            "triangles": [t for i in corners for t in ([i, i + 1, i + columns], [i + 1, i + columns + 1, i + columns])],
        }

    def _pulls(self, chain, point):
        pivots = np.array([self._pivots[bone] for bone in chain], float)
        axis = pivots[-1] - pivots[0]
        place = float(np.interp(axis @ point, pivots @ axis, range(len(chain))))
        weights = [round(1 - abs(place - index), 3) for index in range(len(chain))]
        return [[bone, *self._local(bone, point), weight] for bone, weight in zip(chain, weights) if weight > 0]
