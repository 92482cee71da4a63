"""Still pictures of baked layouts and particle effects, for contact sheets. The game has the last word on both."""

import json
import math
import plistlib
import random

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFont

from art.kit.geometry import IDENTITY, compose, polar
from art.kit.lettering import BRUSH_FONT, ROUND_FONT
from art.kit.poser import Poser

SAFE_AREA = (320, 1343)  # what a 4:3 screen shows of a full-width layout


def _placing(x, y, clockwise=0, scale=(1, 1)):
    cos, sin = polar(1, -clockwise)
    return (cos * scale[0], sin * scale[0], -sin * scale[1], cos * scale[1], x, y)


def _stamp(canvas, picture, matrix, tint=(1, 1, 1, 1)):
    """Draws a picture whose lower left corner is the origin of the matrix's space."""
    to_canvas = compose((1, 0, 0, -1, 0, canvas.height), compose(matrix, (1, 0, 0, -1, 0, picture.height)))
    forward = np.vstack([np.reshape(to_canvas, (3, 2)).T, (0, 0, 1)])
    if abs(np.linalg.det(forward)) < 1e-9:
        return
    multiplier = Image.new("RGBA", picture.size, tuple(round(255 * min(1, max(0, value))) for value in tint))
    picture = ImageChops.multiply(picture, multiplier)
    inverse = tuple(np.linalg.inv(forward)[:2].flatten())
    canvas.alpha_composite(picture.transform(canvas.size, Image.AFFINE, inverse, Image.BICUBIC))


def _pair(fields, key, names=("X", "Y"), default=0):
    return tuple(fields.get(key, {}).get(name, default) for name in names)


def _rgb(fields, key):
    return _pair(fields, key, "RGB", 255)


class LayoutPreview:
    """A layout as laid out, before any timeline has moved it."""

    def __init__(self, root, show_hidden=False):
        self._root = root
        self._show_hidden = show_hidden

    def draw(self, file):
        top = self._top_node(file)
        canvas = Image.new("RGBA", tuple(max(64, round(side)) for side in _pair(top, "Size")))
        self._draw_node(canvas, top, IDENTITY, 1)
        if canvas.width > SAFE_AREA[1]:
            for x in SAFE_AREA:
                for y in range(0, canvas.height, 24):
                    ImageDraw.Draw(canvas).line((x, y, x, y + 6), "#5B3A66")
        return canvas

    @staticmethod
    def _top_node(file):
        return json.loads(file.read_text())["Content"]["Content"]["ObjectData"]

    def _draw_node(self, canvas, node, outer, opacity):
        if not (node.get("VisibleForFrame", True) or self._show_hidden):
            return
        opacity *= node.get("Alpha", 255) / 255
        picture, corner = self._picture_of(node)
        width, height = picture.size if picture and corner == (0, 0) else _pair(node, "Size")
        anchor_x, anchor_y = _pair(node, "AnchorPoint", ("ScaleX", "ScaleY"))
        scale = _pair(node, "Scale", ("ScaleX", "ScaleY"), 1)
        matrix = compose(outer, _placing(*_pair(node, "Position"), node.get("RotationSkewX", 0), scale))
        matrix = compose(matrix, _placing(-anchor_x * width, -anchor_y * height))
        if picture:
            tint = (1, 1, 1) if "LabelText" in node else [value / 255 for value in _rgb(node, "CColor")]
            _stamp(canvas, picture, compose(matrix, _placing(*corner)), (*tint, opacity))
        if node["ctype"] == "ProjectNodeObjectData" and (file := self._asset(node, "FileData")):
            self._draw_node(canvas, self._top_node(file), matrix, opacity)
        for child in node.get("Children", []):
            self._draw_node(canvas, child, matrix, opacity)

    def _asset(self, node, key):
        file = self._root / node.get(key, {}).get("Path", "")
        return file if file.is_file() else None

    def _picture_of(self, node):
        """What the node itself shows, if anything, and where that picture's lower left corner lies."""
        if file := self._asset(node, "JsonFile"):
            poser, skin = Poser(file.with_suffix("")), node.get("Skin") or "default"
            points = [points for _, points, _ in poser.shapes(skin=skin)]
            if points:
                low, high = np.vstack(points).min(0) - 1, np.vstack(points).max(0) + 1
                return poser.draw((*low, *high), skin=skin), tuple(low)
        file = self._asset(node, "NormalFileData") or self._asset(node, "FileData")
        if file and file.suffix in (".png", ".jpg"):
            return Image.open(file).convert("RGBA"), (0, 0)
        if node.get("ComboBoxIndex"):
            size = tuple(max(1, round(side)) for side in _pair(node, "Size"))
            return Image.new("RGBA", size, (*_rgb(node, "SingleColor"), node["BackColorAlpha"])), (0, 0)
        return (_label(node) if node.get("LabelText") else None), (0, 0)


def _label(node):
    text, border = node["LabelText"], node.get("OutlineSize", 0)
    font = ImageFont.truetype(ROUND_FONT if text.isascii() else BRUSH_FONT, node.get("FontSize", 48))
    width, height = _pair(node, "Size") if "Size" in node else (font.getlength(text) + 2 * border, font.size * 1.3)
    lines = [""]
    for character in text:
        if font.getlength(lines[-1] + character) > width + 1:
            lines.append("")
        lines[-1] += character
    picture = Image.new("RGBA", (math.ceil(width), math.ceil(height)))
    outline = {"stroke_width": border, "stroke_fill": _rgb(node, "OutlineColor")}
    ImageDraw.Draw(picture).text((width / 2, height / 2), "\n".join(lines), _rgb(node, "CColor"), font, "mm", **outline)
    return picture


def particle_preview(file, side=560):
    """An effect in full flight, or None for a property list of another kind."""
    effect = plistlib.loads(file.read_bytes())
    if "capacity" not in effect:
        return None
    chance = random.Random(0)
    texture = Image.open(file.parent / effect["texture"]).convert("RGBA")
    cell = texture.height

    def pick(key):
        return effect[key][0] + chance.uniform(-1, 1) * effect[key][1]

    now = 2 * effect["life"][0] if effect["duration"] < 0 else 0.35 * effect["life"][0] + 0.6 * effect["duration"]
    emitting = now if effect["duration"] < 0 else min(now, effect["duration"])
    births = [0] * effect["burst"] + [index / effect["rate"] for index in range(int(emitting * effect["rate"]))]
    canvas = Image.new("RGBA", (side, side))
    for age in (now - birth for birth in births):
        share = age / pick("life")
        if share >= 1:
            continue
        place = _flown(effect, pick, age) + side / 2
        size, spin = (pick(f"start{key}") * (1 - share) + pick(f"end{key}") * share for key in ("Size", "Spin"))
        tint = np.array(effect["startColor"]) * (1 - share) + np.array(effect["endColor"]) * share
        tint *= (*chance.choice(effect.get("palette", [(1, 1, 1)])), min(1, share / (effect["fadeIn"] or 1e-9)))
        left = cell * chance.randrange(effect["columns"])
        matrix = compose(_placing(*place, spin, [max(0, size) / cell] * 2), _placing(-cell / 2, -cell / 2))
        _stamp(canvas, texture.crop((left, 0, left + cell, cell)), matrix, tint)
    return canvas


def _flown(effect, pick, age, steps=24):
    place, velocity = np.array([pick("x"), pick("y")]), np.array(polar(pick("speed"), pick("angle")))
    outwards, sideways, dt = pick("radialAcceleration"), pick("tangentialAcceleration"), age / steps
    for _ in range(steps):
        away = place / (np.linalg.norm(place) or 1)
        push = effect["gravity"] + away * outwards + np.array([-away[1], away[0]]) * sideways
        velocity = (velocity + push * dt) * math.exp(-effect["drag"] * dt)
        place = place + velocity * dt
    return place
