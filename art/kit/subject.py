"""A subject is a function that writes some assets. The baker finds it by its decorator:

    @subject
    def fruit(out):
        out.picture("cake/cherry.png", shaded(circle(30), BERRY))

It is named after its module and itself ("scenes.cake.fruit"). Subjects bake in parallel and in no set order, so one
never reads another's files: it imports the other's drawing instead. `random` is seeded afresh for each.
"""

import json
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image

SUBJECTS = {}


@dataclass(frozen=True)
class Subject:
    name: str
    module: str
    make: Callable
    key: Callable


def subject(function=None, *, each=None, key=str):
    """Registers `function(out)`; with `each`, one subject `function(out, item)` for every item.

    `key` returns a text standing for whatever the subject reads besides modules of this package.
    """

    def register(function):
        name = f"{function.__module__.removeprefix('art.')}.{function.__name__}"
        makers = {name: function}
        if each is not None:
            makers = {f"{name}.{getattr(item, 'name', item)}": lambda out, i=item: function(out, i) for item in each}
        for name, make in makers.items():
            SUBJECTS[name] = Subject(name, function.__module__, make, key)
        return function

    return register(function) if function else register


class Output:
    """Where a subject writes, by the paths that the game asks for."""

    def __init__(self, folder):
        self._folder = Path(folder)

    def path(self, path):
        """The real file of an asset, for an outside program to write."""
        file = self._folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        return file

    def bytes(self, path, data):
        self.path(path).write_bytes(data)

    def text(self, path, text):
        self.bytes(path, text.encode())

    def json(self, path, value):
        self.text(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def picture(self, path, picture, size=None, *, box=None, scale=1):
        """Writes an image, or a drawing as `Drawing.render` sees it, and returns the image.

        A picture with nothing to see through is saved without alpha, which lets the game draw it unblended.
        """
        image = picture if isinstance(picture, Image.Image) else picture.render(size, box=box, scale=scale)
        if path.endswith(".jpg"):
            image.convert("RGB").save(self.path(path), quality=92, subsampling=0)
        elif image.mode == "RGBA" and image.getchannel("A").getextrema()[0] == 255:
            image.convert("RGB").save(self.path(path), compress_level=9)
        else:
            image.save(self.path(path), compress_level=9)
        return image

    def icon(self, path, drawing, width, height=None, margin=4):
        """Writes a drawing scaled to sit in the middle of a picture of this size."""
        height = height or width
        return self.picture(path, drawing.fit(width - 2 * margin, height - 2 * margin), (width, height))

    def backdrop(self, path, drawing, size=(1663, 768)):
        """Writes an opaque picture of what lies up and right of the origin."""
        image = Image.alpha_composite(Image.new("RGBA", size, "white"), drawing.render(box=(0, 0, *size)))
        return self.picture(path, image)
