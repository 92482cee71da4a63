"""Poses and draws a baked skeleton without the engine, for contact sheets and film strips."""

import json
import math
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from art.kit import atlas

_FILM_WIDTH, _FILM_HEIGHT = 1800, 420
_PAPER = (214, 236, 250, 255)
_INK = (91, 58, 102, 255)


def _eased(share, curve):
    if curve is None:
        return share
    if curve == "step":
        return 0.0
    s = np.linspace(0, 1, 33)
    x, y = (3 * (1 - s) * s * ((1 - s) * curve[i] + s * curve[i + 2]) + s**3 for i in (0, 1))
    return float(np.interp(share, x, y))


def _sample(keys, time, default):
    """A channel's values at a time; `default` when it has no keys."""
    if not keys:
        return np.array(default, float)
    end = len(default) + 1
    index = max([0] + [i for i, key in enumerate(keys) if key[0] <= time])
    key = keys[index]
    values = np.array(key[1:end], float)
    if time <= key[0] or index + 1 == len(keys):
        return values
    following = keys[index + 1]
    share = _eased((time - key[0]) / (following[0] - key[0]), key[end] if key[end:] else None)
    return values + (following[1:end] - values) * share


def _matrix(at, degrees, scale):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array(
        [
            [cos * scale[0], -sin * scale[1], at[0]],
            [sin * scale[0], cos * scale[1], at[1]],
            [0, 0, 1],
        ]
    )


def _stamp(canvas, picture, sources, targets, as_triangle):
    """Maps three points of the picture onto three of the canvas, and draws it so."""
    corners = targets if as_triangle else np.vstack([targets, targets[1] + targets[2] - targets[0]])
    low = np.maximum(np.floor(corners.min(0)), 0).astype(int)
    high = np.minimum(np.ceil(corners.max(0)) + 1, canvas.size).astype(int)
    frame = np.c_[targets - low, np.ones(3)]
    if (high <= low).any() or abs(np.linalg.det(frame)) < 1e-6:
        return
    size = tuple(high - low)
    inverse = np.linalg.solve(frame, sources).T.flatten()
    piece = picture.transform(size, Image.AFFINE, tuple(inverse), Image.BILINEAR)
    mask = None
    if as_triangle:
        mask = Image.new("L", size)
        ImageDraw.Draw(mask).polygon([tuple(point) for point in targets - low], fill=255)
    canvas.paste(piece, tuple(low), mask)


class Poser:
    def __init__(self, path):
        """`path` is the skeleton's, without an extension."""
        self.data = json.loads(Path(f"{path}.json").read_text())
        self.regions = atlas.unpack(f"{path}.atlas")

    def bones(self, animation=None, time=0.0):
        """The matrix of every bone in the skeleton's space."""
        keyed = self._keys(animation, "bones")
        world = {None: np.eye(3)}
        for bone in self.data["bones"]:
            keys = keyed.get(bone["name"], {})
            world[bone["name"]] = world[bone.get("parent")] @ _matrix(
                bone.get("at", (0, 0)) + _sample(keys.get("move"), time, (0, 0)),
                bone.get("angle", 0) + _sample(keys.get("turn"), time, (0,))[0],
                bone.get("scale", (1, 1)) * _sample(keys.get("scale"), time, (1, 1)),
            )
        return world

    def shapes(self, animation=None, time=0.0, skin="default"):
        """(attachment, its points in the skeleton's space, tint) of what shows, back to front."""
        bones = self.bones(animation, time)
        keyed = self._keys(animation, "slots")
        skins = [self.data["skins"].get(name, {}) for name in (skin, "default")]
        for slot in self.data["slots"]:
            keys = keyed.get(slot["name"], {})
            name = [slot.get("shows"), *(n for t, n in keys.get("shows", []) if t <= time)][-1]
            found = [s[slot["name"]][name] for s in skins if name in s.get(slot["name"], {})]
            if found:
                attachment = {"region": name, "kind": "region", **found[0]}
                tint = _sample(keys.get("tint"), time, slot.get("tint", (1, 1, 1, 1)))
                yield attachment, self._points(attachment, bones[slot["bone"]], bones), tint

    def draw(self, box, scale=1.0, animation=None, time=0.0, skin="default"):
        """A picture of the pose within box = (left, bottom, right, top)."""
        fine = scale * 2
        size = (round((box[2] - box[0]) * scale), round((box[3] - box[1]) * scale))
        canvas = Image.new("RGBA", (size[0] * 2, size[1] * 2))
        for attachment, points, tint in self.shapes(animation, time, skin):
            if attachment["kind"] == "polygon":
                continue
            picture = self.regions[attachment["region"]]
            if not picture.getbbox():
                continue
            if (tint != 1).any():
                picture = Image.fromarray((np.asarray(picture) * tint.clip(0, 1)).astype(np.uint8))
            picture = picture.convert("RGBa")
            targets = (points - (box[0], box[3])) * (fine, -fine)
            sources = np.array(attachment.get("uvs", [(0, 0), (1, 0), (0, 1)])) * picture.size
            layer = Image.new("RGBa", canvas.size)
            for triangle in attachment.get("triangles", [[0, 1, 2]]):
                _stamp(layer, picture, sources[triangle], targets[triangle], "uvs" in attachment)
            canvas.alpha_composite(layer.convert("RGBA"))
        return canvas.reduce(2)

    def strip(self, animation, frames=10, skin="default"):
        """A film strip of evenly spaced poses, from the first to the last."""
        times = np.linspace(0, self.data["animations"][animation]["duration"], frames)
        points = np.vstack(
            [
                points
                for time in times
                for attachment, points, _ in self.shapes(animation, time, skin)
                if attachment["kind"] != "polygon" and self.regions[attachment["region"]].getbbox()
            ]
        )
        box = (*(points.min(0) - 10), *(points.max(0) + 10))
        scale = min(_FILM_WIDTH // frames / (box[2] - box[0]), _FILM_HEIGHT / (box[3] - box[1]))
        poses = [self.draw(box, scale, animation, time, skin) for time in times]
        film = Image.new("RGBA", (_FILM_WIDTH, poses[0].height), _PAPER)
        for i, (time, pose) in enumerate(zip(times, poses)):
            film.alpha_composite(pose, (i * pose.width, 0))
            ImageDraw.Draw(film).text((i * pose.width + 4, 4), f"{time:.2f}" if i else animation, fill=_INK)
        return film

    def _keys(self, animation, part):
        return self.data["animations"][animation].get(part, {}) if animation else {}

    def _points(self, attachment, bone, bones):
        if attachment["kind"] == "weightedMesh":
            return np.array(
                [
                    sum(weight * (bones[name] @ (x, y, 1))[:2] for name, x, y, weight in pulls)
                    for pulls in attachment["points"]
                ]
            )
        points = attachment.get("points")
        if attachment["kind"] == "region":
            w, h = np.array(attachment.get("size", self.regions[attachment["region"]].size)) / 2
            points = [(-w, h), (w, h), (-w, -h), (w, -h)]
            bone = bone @ _matrix(
                attachment.get("at", (0, 0)),
                attachment.get("angle", 0),
                attachment.get("scale", (1, 1)),
            )
        return np.array([(bone @ (x, y, 1))[:2] for x, y in points])


def film_strips(path, animations=(), frames=10, skin="default"):
    """A row for each of these animations of a skeleton, or for all that it has."""
    poser = Poser(path)
    known = poser.data["animations"]
    if not known.keys() >= set(animations):
        raise LookupError(f"the animations of {path} are {', '.join(known)}")
    rows = [np.asarray(poser.strip(name, frames, skin)) for name in animations or known]
    return Image.fromarray(np.vstack(rows))
