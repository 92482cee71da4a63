"""Particle effects. docs/art.md describes the file that they become."""

import plistlib
from dataclasses import dataclass, replace

from PIL import Image

from art.kit.colour import WHITE, alpha, channels

ENDLESS = -1


def _pair(value):
    return [float(number) for number in (value if isinstance(value, tuple) else (value, 0))]


@dataclass(frozen=True)
class Emitter:
    """The defaults make nothing: give a `burst`, or a `rate` and a `duration`, or both.

    `life` and all after it up to `end_spin` are a number or (value, variance).
    """

    pictures: object  # a drawing, or a list of drawings to choose from at random
    burst: int = 0
    rate: float = 0
    duration: float = 0.1
    life: object = (0.9, 0.2)
    angle: object = (90, 180)
    speed: object = 0
    x: object = 0
    y: object = 0
    radial: object = 0
    tangential: object = 0
    size: object = (40, 12)
    end_size: object = None  # as at birth
    spin: object = 0
    end_spin: object = None  # as at birth
    gravity: tuple = (0, 0)
    drag: float = 0
    colour: str = WHITE
    end_colour: str = None  # the same, faded away
    colour_variance: tuple = (0, 0, 0, 0)
    palette: tuple = ()
    fade_in: float = 0
    additive: bool = False
    follow: bool = False

    def but(self, **changes):
        return replace(self, **changes)

    def write(self, out, path):
        """Writes the property list, and its texture beside it."""
        texture_path = path.removesuffix(".plist") + ".png"
        out.picture(texture_path, self.strip())
        self._write_list(out, path, texture_path)

    def strip(self):
        """The texture: a row of squares, one for each picture."""
        pictures = self._picture_list()
        cell = min(256, max(32, round(max(sum(_pair(self.size)), sum(_pair(self._end_size()))) * 1.25)))
        texture = Image.new("RGBA", (cell * len(pictures), cell))
        for column, picture in enumerate(pictures):
            texture.paste(picture.fit(cell - 6).render(cell), (column * cell, 0))
        return texture

    def _picture_list(self):
        return self.pictures if isinstance(self.pictures, (list, tuple)) else [self.pictures]

    def _end_size(self):
        return self.size if self.end_size is None else self.end_size

    def _write_list(self, out, path, texture_path, region=None):
        """The property list; `region` is (left, top, width, height) of its squares in a shared texture."""
        longest = sum(_pair(self.life))
        emitting = longest if self.duration == ENDLESS else min(longest, self.duration)
        properties = {
            "texture": texture_path.rpartition("/")[2],
            "columns": len(self._picture_list()),
            "capacity": self.burst + round(self.rate * emitting) + 1,
            "duration": float(self.duration),
            "rate": float(self.rate),
            "burst": self.burst,
            "additive": self.additive,
            "follow": self.follow,
            "life": _pair(self.life),
            "angle": _pair(self.angle),
            "speed": _pair(self.speed),
            "x": _pair(self.x),
            "y": _pair(self.y),
            "radialAcceleration": _pair(self.radial),
            "tangentialAcceleration": _pair(self.tangential),
            "startSize": _pair(self.size),
            "endSize": _pair(self._end_size()),
            "startSpin": _pair(self.spin),
            "endSpin": _pair(self.spin if self.end_spin is None else self.end_spin),
            "gravity": _pair(self.gravity),
            "drag": float(self.drag),
            "startColor": channels(self.colour),
            "endColor": channels(self.end_colour or alpha(self.colour, 0)),
            "colorVariance": _pair(self.colour_variance),
            "fadeIn": float(self.fade_in),
        }
        if self.palette:
            properties["palette"] = [channels(colour)[:3] for colour in self.palette]
        if region:
            properties["region"] = [float(edge) for edge in region]
        out.bytes(path, plistlib.dumps(properties))


def write_together(out, effects, texture_path):
    """Writes each of `effects`, a dict of property list paths to emitters, with one texture for them all.

    The game draws effects that share a texture and follow one another in one call. Their strips are stacked in the
    texture, once each however many effects show it, and each list names its own as its region.
    """
    regions, strips, keys = {}, [], {}
    for path, effect in effects.items():
        strip = effect.strip()
        keys[path] = key = (strip.size, strip.tobytes())
        if key not in regions:
            regions[key] = (0, sum(earlier.height for earlier in strips), *strip.size)
            strips.append(strip)
    sheet = Image.new("RGBA", (max(strip.width for strip in strips), sum(strip.height for strip in strips)))
    for strip, region in zip(strips, regions.values()):
        sheet.paste(strip, region[:2])
    out.picture(texture_path, sheet)
    for path, effect in effects.items():
        effect._write_list(out, path, texture_path, regions[keys[path]])
