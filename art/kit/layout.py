"""Writes 2.x layouts, and bakes the pictures of their sprites on the way:

    with Layout(out, "game/json/kitchen.json", pictures="game/kitchen") as scene:
        scene.backdrop("bg", room)
        bowl = scene.sprite("bowl", bowl_drawing, (830, 200))
        bowl.sprite("flour", heap, (0, 30), visible=False)
        scene.timeline("enter").move(bowl, (0, 0, -400, BACK_OUT), (0.5, 0, 0))

Nodes are placed as drawings are composed: `at` is where the drawing's origin goes, measured from the origin of the
parent's drawing. Later nodes cover earlier ones. Every kind of node also takes these options:

    scale (a number or a pair), turn (degrees, counter-clockwise), opacity (0 to 1), tint, visible, tag,
    text_data (the node's user string), clickable, and fields (a dict put into the file as it is).
"""

from itertools import count

from art.kit.colour import PLUM, WHITE, channels
from art.kit.geometry import Box, polar
from art.kit.timeline import Timeline, colour_object, number, point_object, write_animation

SCREEN = (1663, 768)
CENTRE = (831.5, 384)
ORIGIN = "origin"  # as an anchor: the node turns and scales about its drawing's origin
TEXT_FONT = "fonts/PoetsenOne-Regular.ttf"
NUMBER_FONT = "fonts/fornumber.ttf"


def _file(path):
    return {"Type": "Normal", "Path": path}


def _scale_object(x, y):
    return {"ScaleX": number(x), "ScaleY": number(y)}


class Node:
    """A node of a layout. Its methods add a child and return it."""

    def __init__(self, layout, fields, box, position=(0, 0), scale=(1, 1), turn=0, opacity=1):
        self.layout = layout
        self.fields = fields
        self.box = box  # its content rectangle, round the origin of its drawing
        self.position = position  # of its anchor, as the game will report it
        self.scale, self.turn, self.opacity = scale, turn, opacity

    def sprite(self, name, picture, at=(0, 0), *, file=None, size=None, box=None, zoom=1, **options):
        """A picture: a drawing, which is baked, or the path of one baked elsewhere, or None for an empty sprite.

        A drawing is trimmed, unless `size` (round its origin) or `box` frames it, and saved as `file`, which
        defaults to the node's name in the layout's picture folder. `zoom` multiplies its pixels and content size.
        A path needs its `size` only if the sprite is to have children. `anchor` is (0.5, 0.5) by default.
        """
        path, frame = self.layout.bake(name, picture, file, size, box, zoom)
        return self._add("Sprite", name, at, frame, {"FileData": _file(path)} if path else {}, **options)

    def backdrop(self, name, drawing, size=SCREEN, *, file=None, **options):
        """An opaque sprite of what lies up and right of the origin."""
        path = file or self.layout.new_picture_path(name)
        self.layout.out.backdrop(path, drawing, size)
        return self._add("Sprite", name, (0, 0), Box(0, 0, *size), {"FileData": _file(path)}, **options)

    def button(self, name, picture, at=(0, 0), *, pressed=None, file=None, size=None, text="", font_size=32, **options):
        """Like a sprite; `pressed` is a second picture, framed like the first."""
        path, frame = self.layout.bake(name, picture, file, size)
        fields = {"NormalFileData": _file(path), "ButtonText": text, "FontSize": font_size}
        fields |= {"FontResource": _file(TEXT_FONT), "TextColor": colour_object(WHITE)}
        if pressed:
            fields["PressedFileData"] = _file(self.layout.bake(f"{name}_pressed", pressed, box=frame)[0])
        return self._add("Button", name, at, frame, fields, **options)

    def layer(self, name, at=(0, 0), size=(0, 0), *, anchor=(0, 0), colour=None, clip=False, **options):
        """A holder or a marked area. Its origin is its anchor: the lower left corner by default."""
        return self._add("Panel", name, at, _anchored(size, anchor), _panel(size, colour, clip), anchor, **options)

    def list(self, name, at, size, *, vertical=False, kind="ListView", colour=None, clip=True, **options):
        """A scrolling layer whose children are its items; `kind` may also be "ScrollView" or "PageView"."""
        key = "ScrollDirectionType" if kind == "ScrollView" else "DirectionType"
        fields = _panel(size, colour, clip) | {key: "Vertical" if vertical else "Horizontal"}
        return self._add(kind, name, at, Box(0, 0, *size), fields, (0, 0), **options)

    def label(
        self,
        name,
        text,
        at=(0, 0),
        font_size=32,
        colour=PLUM,
        *,
        size=None,
        align="Center",
        valign="Center",
        outline=None,
        font=TEXT_FONT,
        **options,
    ):
        """Text, wrapped within `size` if given. `outline` is (colour, width)."""
        fields = {"LabelText": text, "FontSize": font_size, "FontResource": _file(font)}
        if align != "Left":
            fields["HorizontalAlignmentType"] = f"HT_{align}"
        if valign != "Top":
            fields["VerticalAlignmentType"] = f"VT_{valign}"
        if size:
            fields |= {"IsCustomSize": True, "Size": point_object(*size)}
        if outline:
            fields |= {"OutlineEnabled": True, "OutlineColor": colour_object(outline[0]), "OutlineSize": outline[1]}
        anchor = options.setdefault("anchor", (0.5, 0.5))
        return self._add("Text", name, at, _anchored(size or (0, 0), anchor), fields, tint=colour, **options)

    def digits(self, name, text, at=(0, 0), font="fonts/textnum.fnt", **options):
        """A label in a bitmap font."""
        fields = {"LabelText": text, "LabelBMFontFile_CNB": _file(font)}
        return self._add("TextBMFont", name, at, _POINT, fields, **options)

    def skeleton(self, name, path, at=(0, 0), animation="", *, loop=True, skin="", **options):
        """`path` has no extension. The skeleton's origin goes at `at`."""
        fields = {"JsonFile": _file(f"{path}.json"), "Animation": animation, "Loop": loop, "Skin": skin}
        return self._add("NVSpine", name, at, _POINT, fields, (0, 0), **options)

    def particles(self, name, effect, at=(0, 0), **options):
        """`effect` is the name of a shared effect ("hint"), or an Emitter to bake beside the layout's pictures."""
        if isinstance(effect, str):
            fields = {"FileData": _file(effect if "/" in effect else f"particles/{effect}.plist")}
        else:
            path = self.layout.new_picture_path(name).removesuffix(".png") + ".plist"
            effect.write(self.layout.out, path)
            fields = {"FileData": _file(path)} | ({"BlendFunc": {"Src": 1, "Dst": 1}} if effect.additive else {})
        return self._add("Particle", name, at, _POINT, fields, (0, 0), **options)

    def nested(self, name, path, at=(0, 0), **options):
        """Another layout, with its lower left corner at `at`."""
        return self._add("ProjectNode", name, at, _POINT, {"FileData": _file(path)}, (0, 0), **options)

    def _add(
        self,
        kind,
        name,
        at,
        box,
        own_fields,
        anchor=(0.5, 0.5),
        *,
        scale=1,
        turn=0,
        opacity=1,
        tint=None,
        visible=True,
        tag=None,
        text_data=None,
        clickable=False,
        fields=None,
    ):
        if self.box is None:
            raise ValueError(f"{self.fields['Name']} needs a size before it can hold {name}")
        frame = box or _POINT
        if anchor == ORIGIN:
            anchor = (-frame.left / frame.width, -frame.bottom / frame.height)
        anchor = (round(anchor[0], 2), round(anchor[1], 2))  # the file keeps two decimals
        scale = scale if isinstance(scale, tuple) else (scale, scale)
        x = (frame.left + anchor[0] * frame.width) * scale[0]
        y = (frame.bottom + anchor[1] * frame.height) * scale[1]
        cos, sin = polar(1, turn)
        position = (at[0] + x * cos - y * sin - self.box.left, at[1] + x * sin + y * cos - self.box.bottom)
        general = {
            "ctype": f"{kind}ObjectData",
            "Name": name,
            "Position": point_object(*position),
            "AnchorPoint": _scale_object(*anchor),
            "Scale": _scale_object(*scale),
            "RotationSkewX": number(-turn),
            "RotationSkewY": number(-turn),
            "Alpha": round(255 * opacity),
            "VisibleForFrame": visible,
            "CColor": tint and colour_object(tint),
            "Tag": tag,
            "UserData": text_data,
            "CallBackName": name if clickable else None,
        }
        general = {key: value for key, value in general.items() if value is not None}
        child = Node(self.layout, general | own_fields | (fields or {}), box, position, scale, turn, opacity)
        self.fields.setdefault("Children", []).append(child.fields)
        return child


_POINT = Box(0, 0, 0, 0)


def _anchored(size, anchor):
    left, bottom = -size[0] * anchor[0], -size[1] * anchor[1]
    return Box(left, bottom, left + size[0], bottom + size[1])


def _panel(size, colour, clip):
    fields = {"Size": point_object(*size), "ClipAble": clip}
    if colour:
        opacity = round(255 * channels(colour)[3])
        fields |= {"ComboBoxIndex": 1, "SingleColor": colour_object(colour), "BackColorAlpha": opacity}
    return fields


class Layout(Node):
    """The root of a layout file, which is written when the `with` block ends."""

    def __init__(self, out, path, pictures=None, size=SCREEN):
        root = {"ctype": "LayerObjectData", "Name": "Layer", "Size": point_object(*size)}
        super().__init__(self, root, Box(0, 0, *size))
        self.out = out
        self._path = path
        self._pictures = pictures or path.removesuffix(".json")
        self._taken = set()
        self._baked = {}
        self._timelines = []

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if not error:
            animation = write_animation(self._timelines)
            self.out.json(self._path, {"Content": {"Content": {"ObjectData": self.fields, **animation}}})

    def timeline(self, name, seconds=None):
        """A named range of the layout's animation; it lasts until its last key unless `seconds` is given."""
        self._timelines.append(Timeline(name, seconds))
        return self._timelines[-1]

    def new_picture_path(self, name):
        paths = (f"{self._pictures}/{name}{f'-{index}' if index > 1 else ''}.png" for index in count(1))
        path = next(path for path in paths if path not in self._taken)
        self._taken.add(path)
        return path

    def bake(self, name, picture, file=None, size=None, box=None, zoom=1):
        """A picture's path and its rectangle round the origin. A drawing used twice is baked once."""
        if size:
            box = _anchored(size if isinstance(size, tuple) else (size, size), (0.5, 0.5))
        box = box and Box(*box)
        if picture is None or isinstance(picture, str):
            return picture, box or (None if picture else _POINT)
        key = (picture, file, box, zoom)
        if key not in self._baked:
            image, frame = (picture.render(box=box, scale=zoom), box) if box else picture.trimmed(zoom)
            path = file or self.new_picture_path(name)
            self.out.picture(path, image)
            self._baked[key] = (path, Box(*(edge * zoom for edge in frame)))
        return self._baked[key]
