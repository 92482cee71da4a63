"""Drawings: coloured shapes that add up, move about and turn into pictures.

    cherry = shaded(circle(30), BERRY, gloss=True) + stroke("M0,28Q4,60 24,70", LEAF, 5)
    (cherry.at(-20, 0) + cherry.mirror().at(20, 0)).render()

Later parts cover earlier ones. Wherever a shape is asked for, path data will do. However a drawing is turned,
mirrored or scaled, its light still comes from the upper left and its automatic outlines keep the house width.
"""

import math
from functools import cached_property
from typing import NamedTuple

from PIL import Image

from art.kit.colour import PLUM, WHITE, Gradient, alpha, channels, lighten, linear, outline_of, radial, shade_of
from art.kit.geometry import IDENTITY, Box, Movable, apply, as_shape, compose, polar, zoom_of
from art.kit.shapes import oval

OUTLINE_WIDTH = 3.4


class View(NamedTuple):
    """What the drawings round a part have done to it."""

    matrix: tuple = IDENTITY
    pen: float = 1
    haze: float = 0


class Canvas:
    """Collects the markup of one picture, and the box that it covers."""

    def __init__(self):
        self.definitions = []
        self.bounds = None

    def cover(self, box):
        if box and box.width >= 0 and box.height >= 0:
            self.bounds = self.bounds | box if self.bounds else box

    def apart(self, drawing, view):
        """A drawing's markup and box, without counting that box as covered."""
        before, self.bounds = self.bounds, None
        markup = drawing.markup(self, view)
        box, self.bounds = self.bounds, before
        return markup, box

    def define(self, tag, attributes, content):
        name = f"d{len(self.definitions)}"
        self.definitions.append(f'<{tag} id="{name}" {attributes}>{content}</{tag}>')
        return f"url(#{name})"

    def clipped(self, outline, markup):
        clip = self.define("clipPath", "", f'<path d="{outline}"/>')
        return f'<g clip-path="{clip}">{markup}</g>'

    def paint(self, role, paint, shape, view):
        """The attributes that fill or stroke a shape."""
        paint = lighten(paint, view.haze) if view.haze else paint
        if not isinstance(paint, Gradient):
            return f'{role}="{paint[:7]}" {role}-opacity="{channels(paint)[3]:.3f}"'
        stops = "".join(
            f'<stop offset="{offset}" stop-color="{colour[:7]}" stop-opacity="{channels(colour)[3]:.3f}"/>'
            for offset, colour in paint.stops
        )
        box = shape.bounds
        frame = compose(view.matrix, (box.width or 1, 0, 0, box.height or 1, box.left, box.bottom))
        space = f'gradientUnits="userSpaceOnUse" gradientTransform="matrix{frame}"'
        if paint.centre:
            tag, place = "radialGradient", f'cx="{paint.centre[0]}" cy="{paint.centre[1]}" r="{paint.reach / 2}"'
        else:
            x, y = polar(0.5, paint.angle)
            tag, place = "linearGradient", f'x1="{0.5 - x}" y1="{0.5 - y}" x2="{0.5 + x}" y2="{0.5 + y}"'
        return f'{role}="{self.define(tag, f"{space} {place}", stops)}"'


def _region(box):
    return f'x="{box.left}" y="{box.bottom}" width="{box.width}" height="{box.height}"'


class Drawing(Movable):
    def __init__(self, markup):
        self.markup = markup  # (canvas, view) -> SVG elements

    def __add__(self, other):
        return group(self, other)

    def __radd__(self, other):
        return group(other, self)

    def transformed(self, matrix):
        return self._seen(lambda view: view._replace(matrix=compose(view.matrix, matrix)))

    def pen(self, factor):
        """Multiplies automatic outlines: 2 for art that the game shows at half size, 0 for none."""
        return self._seen(lambda view: view._replace(pen=view.pen * factor))

    def pale(self, amount=0.25):
        """As part of a backdrop: lighter, and without automatic outlines."""
        return self._seen(lambda view: view._replace(pen=0, haze=1 - (1 - view.haze) * (1 - amount)))

    def both(self, x=0):
        """Together with its mirror image."""
        return self + self.mirror(x)

    def around(self, count, about=(0, 0)):
        return group(self.turn(360 * index / count, about) for index in range(count))

    def repeat(self, count, dx, dy=0):
        return group(self.at(dx * index, dy * index) for index in range(count))

    def scatter(self, points):
        return group(self.at(point) for point in points)

    def fade(self, opacity):
        return Drawing(lambda canvas, view: f'<g opacity="{opacity}">{self.markup(canvas, view)}</g>')

    def clip(self, shape):
        """Only what lies inside the shape."""

        def markup(canvas, view):
            placed = as_shape(shape).transformed(view.matrix)
            content, box = canvas.apart(self, view)
            canvas.cover(box and box & placed.bounds)
            return canvas.clipped(placed.svg(), content)

        return Drawing(markup)

    def cut(self, shape):
        """Only what lies outside the shape."""

        def markup(canvas, view):
            content, box = canvas.apart(self, view)
            canvas.cover(box)
            if not box:
                return ""
            region, hole = _region(box.grown(2)), as_shape(shape).transformed(view.matrix).svg()
            stencil = f'<rect {region} fill="#fff"/><path d="{hole}"/>'
            mask = canvas.define("mask", f'maskUnits="userSpaceOnUse" {region}', stencil)
            return f'<g mask="{mask}">{content}</g>'

        return Drawing(markup)

    def blur(self, radius):
        return self._filtered(3 * radius, lambda zoom: f'<feGaussianBlur stdDeviation="{radius * zoom}"/>')

    def silhouette(self, colour, grow=0):
        """Its whole form in one colour, swollen by about `grow`."""
        flood = f'<feFlood flood-color="{colour[:7]}" flood-opacity="{channels(colour)[3]}"/>'

        def steps(zoom):
            # Blurring and then keeping all but the faintest rim swells a form with round corners.
            swell = (
                f'<feGaussianBlur stdDeviation="{grow * zoom / 1.5}"/><feComponentTransfer result="form">'
                '<feFuncA type="linear" slope="14" intercept="-0.5"/></feComponentTransfer>'
            )
            form = "form" if grow else "SourceAlpha"
            return f'{swell if grow else ""}{flood}<feComposite operator="in" in2="{form}"/>'

        return self._filtered(2 * grow, steps)

    def sticker(self, width=6, colour=WHITE):
        """With a border all round."""
        return self.silhouette(colour, width) + self

    def glow(self, colour=WHITE, radius=10):
        return self.silhouette(colour, radius / 2).blur(radius / 1.5) + self

    def shadow(self, dx=2, dy=-5, radius=3, opacity=0.25):
        return self.silhouette(alpha(PLUM, opacity)).blur(radius).at(dx, dy) + self

    @cached_property
    def bounds(self):
        return Canvas().apart(self, View())[1] or Box(0, 0, 1, 1)

    def render(self, size=None, *, box=None, scale=1):
        """An RGBA image: of `size` round the origin, of `box` (left, bottom, right, top), or else trimmed."""
        if size:
            w, h = size if isinstance(size, tuple) else (size, size)
            box = (-w / 2, -h / 2, w / 2, h / 2)
        if not box:
            return self.trimmed(scale)[0]
        return _rasterise(self.svg(Box(*box), scale))

    def trimmed(self, scale=1):
        """An image with one clear pixel round what shows, and the box of the drawing that it covers."""
        left, bottom, right, top = (edge * scale for edge in self.bounds.grown(3 / scale))
        left, top = math.floor(left), math.ceil(top)
        whole = (left, math.floor(bottom), math.ceil(right), top)
        image = self.render(box=[edge / scale for edge in whole], scale=scale)
        x0, y0, x1, y1 = image.getchannel("A").getbbox() or (1, 1, 1, 1)
        kept = (left + x0 - 1, top - y1 - 1, left + x1 + 1, top - y0 + 1)
        return image.crop((x0 - 1, y0 - 1, x1 + 1, y1 + 1)), Box(*(edge / scale for edge in kept))

    def svg(self, box, scale=1):
        canvas = Canvas()
        content = self.markup(canvas, View())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(box.width * scale)}" '
            f'height="{round(box.height * scale)}" stroke-linejoin="round" stroke-linecap="round" '
            f'color-interpolation-filters="sRGB"><defs>{"".join(canvas.definitions)}</defs>'
            f'<g transform="scale({scale},{-scale}) translate({-box.left},{-box.top})">{content}</g></svg>'
        )

    def _seen(self, change):
        return Drawing(lambda canvas, view: self.markup(canvas, change(view)))

    def _filtered(self, reach, steps):
        def markup(canvas, view):
            content, box = canvas.apart(self, view)
            if not box:
                return ""
            zoom = zoom_of(view.matrix)
            canvas.cover(box.grown(reach * zoom))
            region = _region(box.grown(reach * zoom + 2))
            effect = canvas.define("filter", f'filterUnits="userSpaceOnUse" {region}', steps(zoom))
            return f'<g filter="{effect}">{content}</g>'

        return Drawing(markup)


def _rasterise(svg):
    # Imported late: the library starts threads, which would not survive the baker's fork.
    import cairo
    import gi

    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg

    handle = Rsvg.Handle.new_from_data(svg.encode())
    viewport = Rsvg.Rectangle()
    _, viewport.width, viewport.height = handle.get_intrinsic_size_in_pixels()
    size = (round(viewport.width), round(viewport.height))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    handle.render_document(cairo.Context(surface), viewport)
    return Image.frombytes("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())


def _flatten(parts):
    for part in parts:
        if isinstance(part, Drawing):
            yield from getattr(part, "parts", [part])
        elif isinstance(part, (str, Movable)):
            raise TypeError("a shape needs a colour before it can be drawn: use flat, stroke or shaded")
        elif part:
            yield from _flatten(part)


def group(*parts):
    """Drawings, back to front. Lists and generators are opened; None and False are skipped."""
    parts = list(_flatten(parts))
    whole = Drawing(lambda canvas, view: "".join(part.markup(canvas, view) for part in parts))
    whole.parts = parts
    return whole


NOTHING = group()


def flat(shape, paint, opacity=1):
    """A plain fill."""
    shape = as_shape(shape)

    def markup(canvas, view):
        placed = shape.transformed(view.matrix)
        canvas.cover(placed.bounds)
        return f'<path d="{placed.svg()}" {canvas.paint("fill", alpha(paint, opacity), shape, view)}/>'

    return Drawing(markup)


def stroke(shape, paint, width=3, opacity=1, dash=None):
    """A line with round ends; `dash` is (drawn, skipped), and (0, gap) makes dots."""
    shape = as_shape(shape)

    def markup(canvas, view):
        placed, zoom = shape.transformed(view.matrix), zoom_of(view.matrix)
        canvas.cover(placed.bounds.grown(width * zoom / 2))
        dashes = f' stroke-dasharray="{max(dash[0] * zoom, 0.01)} {dash[1] * zoom}"' if dash else ""
        colour = canvas.paint("stroke", alpha(paint, opacity), shape, view)
        return f'<path d="{placed.svg()}" fill="none" {colour} stroke-width="{width * zoom:.2f}"{dashes}/>'

    return Drawing(markup)


def shaded(shape, paint, *inside, line=None, ink=None, depth=None, gloss=False, sheen=0.16):
    """The house style: a shade at the lower right, the fill, and an outline.

    `inside` are drawings clipped to the shape, under its outline. `line` is the outline's width (0 for none) and
    `ink` its colour; `depth` is the shade's width. `gloss` adds a wet highlight; `sheen` lightens the top.
    """
    shape, inside = as_shape(shape), group(inside)
    lit = paint if isinstance(paint, Gradient) or not sheen else linear(lighten(paint, sheen), (0.6, paint))

    def markup(canvas, view):
        placed, zoom = shape.transformed(view.matrix), zoom_of(view.matrix)
        box, outline = placed.bounds, placed.svg()
        girth = min(box.width, box.height)
        width = view.pen * min(OUTLINE_WIDTH, 0.9 + girth / 20) if line is None else line * zoom
        nudge = min(girth * 0.1, 6 + girth * 0.035, 22) if depth is None else depth * zoom
        canvas.cover(box.grown(width if shape.welded else width / 2))

        def fill(paint, outline=outline):
            return f'<path d="{outline}" {canvas.paint("fill", paint, shape, view)}/>'

        def edge(width):
            colour = canvas.paint("stroke", ink or outline_of(paint), shape, view)
            return f'<path d="{outline}" fill="none" {colour} stroke-width="{width:.2f}"/>' if width else ""

        top = fill(lit, placed.at(-0.6 * nudge, nudge).svg()) + canvas.apart(inside, view)[0]
        if gloss:
            spot = apply((box.width, 0, 0, box.height, box.left, box.bottom), (0.3, 0.74))
            top += canvas.apart(flat(oval(girth * 0.26, girth * 0.14).turn(35).at(spot), WHITE, 0.7), View())[0]
        body = fill(shade_of(paint)) + canvas.clipped(outline, top)
        # A welded shape's outline goes underneath, where the fill hides the seams between its pieces.
        return edge(2 * width) + body if shape.welded else body + edge(width)

    return Drawing(markup)


def tube(shape, colour, width, line=2.6):
    """A thick outlined line: stalks, handles, cords."""
    return stroke(shape, outline_of(colour), width + 2 * line) + stroke(shape, colour, width)


def halo(w, colour=WHITE, opacity=1, h=None):
    """A spot of light that fades to nothing at its rim; far cheaper than a blur."""
    return flat(oval(w, h or w), radial(colour, (0.45, alpha(colour, 0.55)), alpha(colour, 0)), opacity)


def ground_shadow(w, h=None, opacity=0.2):
    return flat(oval(w, h or w / 5), radial(PLUM, (0.65, alpha(PLUM, 0.85)), alpha(PLUM, 0)), opacity)


def pattern(motif, area, step, stagger=True):
    """A motif repeated over a shape's bounds or over (left, bottom, right, top); clip it to taste."""
    box = Box(*area) if isinstance(area, tuple) else as_shape(area).bounds
    dx, dy = step if isinstance(step, tuple) else (step, step)
    columns, rows = math.ceil(box.width / dx / 2) + 1, math.ceil(box.height / dy / 2)
    return group(
        motif.at(box.centre).at(dx * (column + 0.5 * (stagger and row % 2)), dy * row)
        for row in range(-rows, rows + 1)
        for column in range(-columns, columns + 1)
    )
