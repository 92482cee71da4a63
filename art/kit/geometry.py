"""Outlines made of cubic curves. As in the game, y points up; angles are degrees, counter-clockwise."""

import math
import re
from functools import cached_property
from typing import NamedTuple

IDENTITY = (1, 0, 0, 1, 0, 0)


def compose(outer, inner):
    a, b, c, d, _, _ = outer
    p, q, r, s, x, y = inner
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, *apply(outer, (x, y)))


def apply(matrix, point):
    a, b, c, d, e, f = matrix
    return (a * point[0] + c * point[1] + e, b * point[0] + d * point[1] + f)


def zoom_of(matrix):
    return math.sqrt(abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]))


def polar(radius, degrees):
    return (radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees)))


def between(a, b, amount=0.5):
    return (a[0] + (b[0] - a[0]) * amount, a[1] + (b[1] - a[1]) * amount)


class Box(NamedTuple):
    left: float
    bottom: float
    right: float
    top: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.top - self.bottom

    @property
    def centre(self):
        return ((self.left + self.right) / 2, (self.bottom + self.top) / 2)

    def grown(self, margin):
        return Box(self.left - margin, self.bottom - margin, self.right + margin, self.top + margin)

    def __or__(self, other):
        return Box(*map(min, self[:2], other[:2]), *map(max, self[2:], other[2:]))

    def __and__(self, other):
        return Box(*map(max, self[:2], other[:2]), *map(min, self[2:], other[2:]))


class Movable:
    """The moves that shapes and drawings share. Each returns a new value; none changes the old one."""

    def at(self, x, y=None):
        """Moves by (x, y), which puts what was drawn round the origin at that point."""
        x, y = x if y is None else (x, y)
        return self.transformed((1, 0, 0, 1, x, y))

    def turn(self, degrees, about=(0, 0)):
        cos, sin = polar(1, degrees)
        return self._about(about, (cos, sin, -sin, cos, 0, 0))

    def scale(self, x, y=None, about=(0, 0)):
        return self._about(about, (x, 0, 0, x if y is None else y, 0, 0))

    def mirror(self, x=0):
        """Swaps left and right."""
        return self.scale(-1, 1, about=(x, 0))

    def flip(self, y=0):
        """Swaps top and bottom."""
        return self.scale(1, -1, about=(0, y))

    def centred(self):
        x, y = self.bounds.centre
        return self.at(-x, -y)

    def fit(self, width, height=None):
        """Centred on the origin, and as large as this size allows."""
        return self.centred().scale(min(width / self.bounds.width, (height or width) / self.bounds.height))

    def _about(self, point, matrix):
        return self.transformed(compose((1, 0, 0, 1, *point), compose(matrix, (1, 0, 0, 1, -point[0], -point[1]))))


class Contour(NamedTuple):
    points: tuple  # the start, then two handles and an end for each curve
    closed: bool

    def flattened(self, steps=12):
        found = [self.points[0]]
        for index in range(0, len(self.points) - 1, 3):
            (ax, ay), (bx, by), (cx, cy), (dx, dy) = self.points[index : index + 4]
            for step in range(1, steps + 1):
                t = step / steps
                a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3
                found.append((a * ax + b * bx + c * cx + d * dx, a * ay + b * by + c * cy + d * dy))
        return found

    def area(self):
        points = self.flattened(4)
        return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1])) / 2


class Shape(Movable):
    """An outline with no colour yet. `a | b` welds two into one silhouette; `a - b` makes a hole inside `a`."""

    def __init__(self, contours, welded=False):
        self.contours = tuple(contours)
        self.welded = welded

    def transformed(self, matrix):
        moved = (Contour(tuple(apply(matrix, p) for p in points), closed) for points, closed in self.contours)
        return Shape(moved, self.welded)

    @cached_property
    def bounds(self):
        xs, ys = zip(*(point for contour in self.contours for point in contour.flattened(6)))
        return Box(min(xs), min(ys), max(xs), max(ys))

    def __or__(self, other):
        return Shape(self._wound(1) + as_shape(other)._wound(1), welded=True)

    def __sub__(self, other):
        return Shape(self._wound(1) + as_shape(other)._wound(-1), self.welded)

    def both(self, x=0):
        """Welded to its own mirror image."""
        return self | self.mirror(x)

    def along(self, count):
        """Points evenly spaced along the first contour: places for pearls, stitches or flags."""
        contour = self.contours[0]
        points = contour.flattened() + ([contour.points[0]] if contour.closed else [])
        lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
        spacing = sum(lengths) / (count if contour.closed else max(1, count - 1))
        found, index, passed = [], 0, 0
        for distance in (spacing * step for step in range(count)):
            while index < len(lengths) - 1 and passed + lengths[index] < distance:
                passed += lengths[index]
                index += 1
            found.append(between(points[index], points[index + 1], (distance - passed) / (lengths[index] or 1)))
        return found

    def svg(self):
        def data(contour):
            start, *rest = (f"{x:.2f},{y:.2f}" for x, y in contour.points)
            return f"M{start}" + ("C" + " ".join(rest) if rest else "") + "Z" * contour.closed

        return "".join(map(data, self.contours))

    def _wound(self, direction):
        if sum(contour.area() for contour in self.contours) * direction >= 0:
            return self.contours
        return tuple(Contour(points[::-1], closed) for points, closed in self.contours)


def straight(start, end):
    """The handles and end of a curve that is a straight line."""
    return [between(start, end, 1 / 3), between(start, end, 2 / 3), end]


def bent(start, handle, end):
    """The handles and end of a curve pulled towards one point."""
    return [between(start, handle, 2 / 3), between(end, handle, 2 / 3), end]


_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "S": 4}


def path(data):
    """A shape from SVG path data with y up: M L H V Q C S Z, and their relative forms."""
    contours, here = [], (0, 0)
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        command = letter.upper()
        if command == "Z":
            contours[-1][1], here = True, contours[-1][0][0]
            continue
        numbers = [float(number) for number in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", text)]
        count = _ARGUMENTS.get(command)
        if not count or not numbers or len(numbers) % count:
            raise ValueError(f"cannot read {letter}{text} in a path")
        for index in range(0, len(numbers), count):
            values = numbers[index : index + count]
            x, y = here if letter.islower() else (0, 0)
            if command in "HV":
                given = [(x + values[0], here[1]) if command == "H" else (here[0], y + values[0])]
            else:
                given = [(x + dx, y + dy) for dx, dy in zip(values[::2], values[1::2])]
            if command == "M" and index == 0:
                contours.append([given, False])
            else:
                points = contours[-1][0]
                if command == "S":
                    given.insert(0, between(points[-2:][0], here, 2))
                points += given if command in "CS" else (bent if command == "Q" else straight)(here, *given)
            here = given[-1]
    return Shape(Contour(tuple(points), closed) for points, closed in contours)


def as_shape(shape):
    return path(shape) if isinstance(shape, str) else shape
