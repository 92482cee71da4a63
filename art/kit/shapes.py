"""Plump outlines. Each is centred on the origin unless it says otherwise; `r` is a radius, `w` and `h` are whole."""

import math
import random
from functools import reduce
from operator import or_

from art.kit.geometry import Contour, Shape, as_shape, bent, between, path, polar, straight

SHARP = "sharp"


def weld(*shapes):
    """One silhouette with one outline round it."""
    return reduce(or_, map(as_shape, shapes))


def _through(points, closed):
    def handle(index, towards):
        """Handles lie along the line joining a point's neighbours, a third of the way to the next point."""
        point, target = points[index][:2], points[(index + towards) % len(points)][:2]
        if len(points[index]) > 2 or (not closed and index in (0, len(points) - 1)):
            return between(point, target, 0.2)
        behind = points[(index - towards) % len(points)][:2]
        reach = 0.36 * math.dist(point, target) / (math.dist(behind, target) or 1)
        return (point[0] + (target[0] - behind[0]) * reach, point[1] + (target[1] - behind[1]) * reach)

    found = [points[0][:2]]
    for index in range(len(points) - (not closed)):
        following = (index + 1) % len(points)
        found += [handle(index, 1), handle(following, -1), points[following][:2]]
    return Shape([Contour(tuple(found), closed)])


def blob(*points):
    """A smooth closed curve through the points; one given as (x, y, SHARP) is a corner."""
    return _through(points, True)


def curve(*points):
    """A smooth open curve through the points."""
    return _through(points, False)


def symmetric(half):
    """Closes a right half, given as path data or a curve from x = 0 to x = 0, with its mirror image."""
    points = as_shape(half).contours[0].points
    back = [(-x, y) for x, y in reversed(points)]
    return Shape([Contour((*points, *straight(points[-1], back[0]), *back[1:]), True)])


def twin_blob(*points):
    """A blob from the points of its right half, top to bottom, and their mirror images."""
    return blob(*points, *((-x, *rest) for x, *rest in reversed(points) if x))


def polyline(*points):
    return Shape([Contour((points[0], *(p for a, b in zip(points, points[1:]) for p in straight(a, b))), False)])


def polygon(*points, r=0):
    """Straight sides, with each corner rounded off from `r` away."""
    corners = []
    for before, point, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        enter, leave = (between(point, p, min(0.5, r / (math.dist(point, p) or 1))) for p in (before, after))
        corners.append((enter, between(enter, point, 0.6), between(leave, point, 0.6), leave))
    found = list(corners[0])
    for corner in corners[1:]:
        found += [*straight(found[-1], corner[0]), *corner[1:]]
    return Shape([Contour(tuple(found), True)])


def rect(left, bottom, right, top, r=0):
    return polygon((left, bottom), (right, bottom), (right, top), (left, top), r=r)


def box(w, h=None, r=None):
    """A box with round corners."""
    h = h or w
    r = min(w, h) / 4 if r is None else min(r, w / 2, h / 2)
    return rect(-w / 2, -h / 2, w / 2, h / 2, r)


def pill(w, h):
    return box(w, h, min(w, h) / 2)


def arc(r, start, end):
    """An open part of a circle, between two angles."""
    count = max(1, math.ceil(abs(end - start) / 90))
    step = (end - start) / count
    lean = math.atan(4 / 3 * math.tan(math.radians(step) / 4))
    far, lean = r / math.cos(lean), math.degrees(lean)
    found = [polar(r, start)]
    for angle in (start + step * index for index in range(count)):
        found += [polar(far, angle + lean), polar(far, angle + step - lean), polar(r, angle + step)]
    return Shape([Contour(tuple(found), False)])


def closed(shape):
    return Shape(Contour(contour.points, True) for contour in as_shape(shape).contours)


def circle(r):
    return closed(arc(r, 0, 360))


def oval(w, h):
    return circle(0.5).scale(w, h)


def ring(r, thickness):
    return circle(r) - circle(r - thickness)


def egg(w, h):
    return symmetric("M0,.5C.28,.5 .5,.16 .5,-.1C.5,-.36 .27,-.5 0,-.5").scale(w, h)


def arch(w, h):
    """A round-topped doorway standing on the origin."""
    top = arc(w / 2, 0, 180).at(0, h - w / 2).contours[0].points
    return Shape(
        [Contour(((w / 2, 0), *straight((w / 2, 0), top[0]), *top[1:], *straight(top[-1], (-w / 2, 0))), True)]
    )


def heart(w, h=None):
    half = "M0,.29C.05,.42 .15,.5 .27,.5C.41,.5 .5,.37 .5,.2C.5,-.1 .22,-.33 .05,-.48Q.025,-.5 0,-.5"
    return symmetric(half).scale(w, h or w * 0.88)


def star(r, points=5, inner=0.55, roundness=0.2):
    corners = (polar(r * (inner if index % 2 else 1.08), 90 + 180 * index / points) for index in range(2 * points))
    return polygon(*corners, r=r * roundness)


def sparkle(r, points=4, waist=0.16):
    found = [polar(r, 90)]
    for angle in (90 + 360 * index / points for index in range(points)):
        found += bent(found[-1], polar(r * waist, angle + 180 / points), polar(r, angle + 360 / points))
    return Shape([Contour(tuple(found), True)])


def bumps(points, puff=0.5, close=True):
    """Joins the points by round bumps, which swell to the right of the way (outwards, going anticlockwise)."""
    points = list(points)
    found = [points[0]]
    for a, b in zip(points, points[1:] + points[:close]):
        x, y = (b[1] - a[1]) * puff, (a[0] - b[0]) * puff
        found += [(p[0] + x, p[1] + y) for p in (between(a, b, 0.05), between(a, b, 0.95))] + [b]
    return Shape([Contour(tuple(found), close)])


def fluffy(shape, count=12, puff=0.45):
    """A shape's outline turned into bumps: wool, foam, tree tops."""
    shape = as_shape(shape)
    return bumps(shape.along(count), math.copysign(puff, shape.contours[0].area()))


def scallop(w, h=None, count=12, puff=0.45):
    return fluffy(oval(1, 1).turn(90).scale(w, h or w), count, puff).fit(w, h)


def frill(w, h, count=6, puff=0.5):
    """A band hanging from y = 0 with a scalloped hem: awnings, icing, lace."""
    drop_ = h - 0.75 * puff * w / count
    hem = bumps([(w * (index / count - 0.5), -drop_) for index in range(count + 1)], puff, False).contours[0].points
    corner = (-w / 2, 0)
    return Shape([Contour((corner, *straight(corner, hem[0]), *hem[1:], *straight(hem[-1], (w / 2, 0))), True)])


def wave(w, h, count=4):
    """An open wavy line."""
    return curve(*((w * (index / (2 * count) - 0.5), h / 2 * (-1) ** index) for index in range(2 * count + 1)))


def spiral(r, turns=2):
    steps = round(turns * 8)
    return curve(*(polar(r * index / steps, 45 * index) for index in range(steps + 1)))


def cloud(w, h=None):
    outline = path(
        "M-.33,-.5C-.56,-.5 -.55,.04 -.34,.02C-.35,.34 -.2,.38 -.14,.24C-.08,.62 .2,.58 .22,.14"
        "C.3,.24 .39,.12 .37,-.05C.55,-.06 .54,-.5 .34,-.5Z"
    )
    return outline.scale(w, h or w * 0.5)


def drop(w, h=None):
    return symmetric("M0,.5C.1,.5 .5,.08 .5,-.16C.5,-.37 .27,-.5 0,-.5").scale(w, h or w * 1.4)


def leaf(length, w=None):
    """Grows upwards from the origin, pointed at both ends."""
    return symmetric("M0,1C.3,.85 .5,.65 .5,.42C.5,.2 .25,.05 0,0").scale(w or length * 0.55, length)


def petal(length, w=None):
    """Grows upwards from the origin to a round tip."""
    return symmetric("M0,1C.3,1 .5,.86 .5,.66C.5,.4 .2,.15 0,0").scale(w or length * 0.7, length)


def flower(r, petals=5):
    half = 180 / petals
    shoulder = r / math.cos(math.radians(0.55 * half))
    found = [polar(0.55 * r, 90 - half)]
    for angle in (90 + 2 * half * index for index in range(petals)):
        found += [polar(0.8 * r, angle - half), polar(shoulder, angle - 0.55 * half), polar(r, angle)]
        found += [polar(shoulder, angle + 0.55 * half), polar(0.8 * r, angle + half), polar(0.55 * r, angle + half)]
    return Shape([Contour(tuple(found), True)])


def crescent(r):
    return path("M.2,.98C-.45,1.1 -1,.6 -1,0C-1,-.55 -.55,-1 0,-1C.45,-1 .85,-.7 .96,-.28C.1,-.7 -.5,.3 .2,.98Z").scale(
        r
    )


def pebble(w, h=None, seed=0, wobble=0.14, count=8):
    """An irregular round patch: mud, puddles, stones."""
    chance = random.Random(seed)
    points = (polar(0.5 * (1 + chance.uniform(-wobble, wobble)), 360 * index / count) for index in range(count))
    return blob(*points).scale(w, h or w)


def limb(*joints):
    """A smooth tapering sausage with round ends, through joints given as (x, y, radius)."""
    steps = 6
    spine = curve(*(joint[:2] for joint in joints)).contours[0].flattened(steps)
    radii = [a[2] + (b[2] - a[2]) * step / steps for a, b in zip(joints, joints[1:]) for step in range(steps)]
    radii.append(joints[-1][2])

    def edge(index, turn):
        (ax, ay), (bx, by) = spine[max(0, index - 1)], spine[min(len(spine) - 1, index + 1)]
        x, y = polar(radii[index], math.degrees(math.atan2(by - ay, bx - ax)) + turn)
        return (spine[index][0] + x, spine[index][1] + y)

    last = len(spine) - 1
    return blob(
        *(edge(index, -90) for index in range(last)),
        *(edge(last, turn) for turn in range(-90, 91, 30)),
        *(edge(index, 90) for index in range(last - 1, 0, -1)),
        *(edge(0, turn) for turn in range(90, 270, 30)),
    )
