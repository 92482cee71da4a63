"""Bakes Mirel's clothes, slot by slot, and their menu icons."""

import math
from functools import cache, reduce
from operator import or_

from art.cast import mirel_body as body
from art.cast.mirel_figure import WARDROBE, Look, item, portrait, stacked
from art.kit.drawing import NOTHING, flat
from art.kit.geometry import Box
from art.kit.rig import Swap
from art.kit.shapes import circle, rect
from art.kit.subject import subject

# Pixels for each point: she is the one thing that a child looks at closely on a large screen.
DENSITY = 1.25

SLOTS = {
    "dress": "arml armlh armr armrh body bodyh bodyq bodys qipaos qipaox qiul1 qiul2 qiur1 qiur2 skirt skirth".split(),
    "hat": ["hat"],
    "mask": ["mask", "maskx"],
    "shoes": ["shoesl", "shoeslh", "shoesr", "shoesrh"],
}

_FOLDER = "game/03_minigames/p001"
_ICON_SIZE = 110
_CATEGORY_ICON_SIZE = 90
_UNUSED_SLOT = Box(0, 0, 4, 4)


def numbers(category):
    return range(1, len(WARDROBE[category][0]) + 1)


@cache
def swaps(category):
    """{slot: Swap}, each just large enough for every item of the category."""
    items = [item(category, number) for number in numbers(category)]

    def swap(slot):
        boxes = [parts[slot].bounds for parts in items if slot in parts] or [_UNUSED_SLOT]
        left, bottom, right, top = (edge * DENSITY for edge in reduce(or_, boxes).grown(3))
        pixels = (math.floor(left), math.floor(bottom), math.ceil(right), math.ceil(top))
        return Swap(tuple(edge / DENSITY for edge in pixels), DENSITY)

    return {slot: swap(slot) for slot in SLOTS[category]}


def icon(category, number):
    """An item by itself, in no particular place or size."""
    parts = item(category, number)
    if category == "hair":
        return portrait("open", "smile", Look(hair=number))
    if category == "shoes":
        foot = body.on_leg(body.leg()).clip(rect(0, -10, 60, max(72, parts["shoesr"].bounds.top - 12)))
        return (foot + parts["shoesr"]).at(3, 0).both()
    if category == "mask":
        # Without a face behind them, the eye holes need something to show against.
        lining = flat(circle(33).at(body.EYE).at(2, 0), "#E4F4FF").both()
        return (body.on_head(lining) + parts["mask"]).turn(16)
    if category == "hat":
        return parts["hat"].turn(16)
    return stacked(parts)


@subject(each=SLOTS)
def clothes(out, category):
    items = {number: item(category, number) for number in numbers(category)}
    for slot, swap in swaps(category).items():
        folder = f"{_FOLDER}/clothes/{category}/{slot}" if len(SLOTS[category]) > 1 else f"{_FOLDER}/clothes/{slot}"
        out.picture(f"{folder}/clothes000.png", swap.render(NOTHING))
        for number, parts in items.items():
            if slot in parts:
                out.picture(f"{folder}/cloth{number:03}_{slot}.png", swap.render(parts[slot]))


@subject(each=WARDROBE)
def icons(out, category):
    def write(path, number, size):
        small = icon(category, number).fit(size - 8).pen(0.7)
        out.picture(f"{_FOLDER}/icon/{path}.png", small.sticker(2), size)

    for number in numbers(category):
        write(f"{category}/{number:03}", number, _ICON_SIZE)
    write(category, 2 if category == "hair" else 1, _CATEGORY_ICON_SIZE)


@subject
def model_icon(out):
    out.icon("game/03_minigame/p006/icon/npc/001.png", portrait(look=Look(hat=1)).pen(0.7), _ICON_SIZE)
