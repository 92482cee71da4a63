"""Bakes the pets' wardrobe: a picture for each slot that an item fills, and the menu's icons."""

from typing import NamedTuple

from art.cast.pet_plan import REGIONS
from art.kit.colour import CREAM, GOLD, SKY
from art.kit.drawing import group, shaded, tube
from art.kit.shapes import arc, circle, oval, polygon
from art.kit.subject import subject
from art.wardrobe.pet_dresses import DRESSES
from art.wardrobe.pet_hats import HATS
from art.wardrobe.pet_horns import HORNS
from art.wardrobe.pet_shoes import SHOES

FOLDER = "game/03_minigames/p008"
ICON_SIZE = 110
_FIRST_OWN_HORN = 101


class Category(NamedTuple):
    name: str
    slots: str  # back to front
    items: dict
    emblem: int  # the item on the category's button

    def picture_path(self, slot, number=0):
        folder = f"{self.name}/{slot}" if " " in self.slots else slot
        return f"{FOLDER}/clothes/{folder}/" + (f"cloth{number:03}_{slot}.png" if number else "clothes000.png")

    def whole(self, number):
        return group(self.items[number].get(slot) for slot in self.slots.split())


CATEGORIES = (
    Category("dujiao", "dujiao", {number: {"dujiao": horn} for number, horn in HORNS.items()}, 101),
    Category("hat", "hath hat", HATS, 4),
    Category("dress", "skirth legl legr body skirtyu skirt skirtq bodyq ling arml armr", DRESSES, 1),
    Category("shoes", "shoesl shoesr", SHOES, 1),
)


def icon(category, number):
    drawing = category.whole(number)
    if category.name == "shoes":
        # A pair side by side is too flat to fill an icon.
        shoe = category.items[number]["shoesr"]
        drawing = shoe.turn(8).at(-56, 62) + shoe.turn(-6)
    elif category.name == "dujiao":
        drawing = drawing.turn(-20)
    elif category.name == "hat":
        drawing = drawing.scale(1, 1.15).turn(24 if drawing.bounds.width > 1.8 * drawing.bounds.height else 0)
    else:
        # Without a head above it, an outfit needs a neckline, a hanger and some height to read as one.
        hanger = tube("M-70,290L0,322L70,290M0,322V338C30,344 28,378 2,378Q-16,378 -20,364", GOLD, 9, 4)
        drawing = (hanger + drawing.cut(oval(136, 120).at(0, 346))).scale(1, 1.22)
    return drawing.pen(0.8)


@subject(each=CATEGORIES)
def clothes(out, category):
    for slot in category.slots.split():
        out.picture(category.picture_path(slot), REGIONS[slot].render())
    for number, item in category.items.items():
        for slot, drawing in item.items():
            out.picture(category.picture_path(slot, number), REGIONS[slot].render(drawing))
        if number < _FIRST_OWN_HORN:
            out.icon(f"{FOLDER}/icon/{category.name}/{number:03}.png", icon(category, number), ICON_SIZE)
    out.icon(f"{FOLDER}/icon/{category.name}.png", icon(category, category.emblem).sticker(12), ICON_SIZE)


@subject
def reset_icon(out):
    """The pet's own horn inside an arrow that turns back."""
    tip = shaded(polygon((-19, 0), (19, 0), (0, 26), r=5), SKY).at(41, 0).turn(128)
    arrow = group(tube(arc(41, -170, 130), SKY, 11), tip)
    out.icon(f"{FOLDER}/reset.png", group(shaded(circle(41), CREAM), arrow, HORNS[_FIRST_OWN_HORN].fit(58)), ICON_SIZE)
