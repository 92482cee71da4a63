"""Quilla, the little winged pony who flies in to greet Mirel. She faces left, round the origin, about 300 across."""

from art.cast.mirel_hair import Dye
from art.kit.colour import BERRY, BLOSSOM, BUTTER, GOLD, LILAC, MINT, SKY, TEAL, WHITE, linear, mix
from art.kit.drawing import flat, group, shaded, stroke
from art.kit.faces import blush, eyes, mouth
from art.kit.motifs import crown, daisy, pearl, shiny_heart, shiny_star
from art.kit.rig import Rig
from art.kit.shapes import blob, leaf, limb, oval, petal, rect, twin_blob
from art.kit.subject import subject

_COAT = "#FFEAF4"
_FAR_COAT = "#F3D0E8"
_MUZZLE = "#FFFAFC"
_HEAD = (-42, 42)
_LIPS = (-8, -47)
_DYES = [Dye(colour, mix(colour, "#9A5BB8", 0.4)) for colour in (MINT, SKY, LILAC)]

# name: (pivot, parent)
_BONES = {
    "body": ((10, -50), "root"),
    "head": ((-30, -10), "body"),
    "mane": ((-20, 90), "head"),
    "tail": ((72, -46), "body"),
    "wing": ((22, -34), "body"),
    "farwing": ((14, -26), "body"),
    "foreleg": ((-18, -72), "body"),
    "farforeleg": ((-38, -66), "body"),
    "hindleg": ((56, -70), "body"),
    "farhindleg": ((34, -72), "body"),
}


def _leg(bone, coat, knee, foot):
    shape = limb((0, 0, 18), (*knee, 15), (*foot, 16))
    hoof = flat(oval(60, 30).turn(foot[0] * 1.2).at(foot[0] * 1.2, foot[1] - 12), GOLD)
    return shaded(shape, coat, hoof).at(_BONES[bone][0])


def _wing(tips):
    paint = linear(tips, (0.6, WHITE))
    long = (
        shaded(petal(length, 36), paint).turn(angle) for length, angle in ((74, -88), (98, -68), (118, -48), (132, -28))
    )
    short = (shaded(petal(length, 26), WHITE).turn(angle) for length, angle in ((44, -80), (56, -54), (66, -28)))
    return group(long, short)


def _head():
    ear = shaded(leaf(66, 42), _COAT, flat(leaf(48, 22).at(0, 4), BLOSSOM)).turn(-30).at(46, 40)
    nostrils = flat(oval(5, 7), "#E08FB0").scatter([(-18, -31), (2, -31)])
    muzzle = flat(oval(84, 54).at(-8, -44), _MUZZLE) + nostrils
    skull = twin_blob((0, 68), (58, 50), (80, -8), (62, -54), (0, -70))
    return group(ear.both(), shaded(skull, _COAT, muzzle, blush(32).scatter([(-60, -30), (50, -30)]), depth=5))


def _forelock():
    mint, sky, lilac = _DYES
    return group(
        lilac.mass("M4,70C40,84 72,56 70,18C56,38 22,34 4,70Z", "M18,64Q48,58 62,34"),
        crown(52).turn(6).at(-2, 90),
        sky.mass(
            "M18,66C-10,92 -84,76 -78,10Q-68,24 -56,26Q-58,18 -54,12C-34,34 4,26 18,66Z",
            "M0,54Q-20,38 -48,30",
            inside=stroke("M8,68Q-46,68 -68,28", mint.colour, 9),
        ),
        daisy(14, BUTTER, BERRY).at(52, 54),
    )


def _parts():
    """{slot: (bone, drawing or {mood: drawing})}, back to front."""
    mint, sky, lilac = _DYES
    tail = group(
        lilac.lock((70, -50, 6), (98, -62, 14), (102, -100, 13), (120, -128, 1.5)),
        mint.lock((70, -48, 6), (108, -48, 16), (120, -90, 15), (146, -114, 1.5)),
        sky.lock((70, -44, 7), (108, -28, 17), (138, -60, 17), (146, -84, 10), (168, -88, 1.5)),
    )
    mane = group(
        mint.lock((-56, 30, 12), (-78, -14, 17), (-70, -56, 14), (-88, -80, 1.5)),
        mint.lock((40, 30, 12), (66, -24, 18), (52, -62, 14), (62, -88, 1.5)),
        sky.lock((30, 56, 12), (76, 24, 19), (84, -26, 15), (104, -48, 1.5)),
    )
    barrel = blob((-48, -10), (-8, -14), (22, -28), (68, -32), (82, -66), (52, -96), (-16, -96), (-52, -62))
    collar = pearl(5, SKY).scatter([(-52, -36), (-45, -42), (-26, -44), (-16, -41), (-7, -35)])
    near_legs = {"foreleg": ((-8, -28), (-4, -50)), "hindleg": ((8, -28), (14, -50))}
    far_legs = {"farforeleg": ((-20, -20), (-22, -42)), "farhindleg": ((0, -26), (2, -46))}
    moods = {mood: eyes(19, 74, TEAL, mood).at(-6, -4).at(_HEAD) for mood in ("open", "shut", "happy")}
    patch = flat(rect(-16, -9, 16, 8, 6), _MUZZLE)
    return {
        "farwing": ("farwing", _wing(GOLD).scale(0.92).turn(16).at(_BONES["farwing"][0])),
        "tail": ("tail", tail),
        "mane": ("mane", mane.at(_HEAD)),
        **{bone: (bone, _leg(bone, _FAR_COAT, *joints)) for bone, joints in far_legs.items()},
        **{bone: (bone, _leg(bone, _COAT, *joints)) for bone, joints in near_legs.items()},
        "body": (
            "body",
            shaded(barrel, _COAT) + shiny_star(11).at(58, -66) + collar + shiny_heart(19, BERRY).at(-36, -50),
        ),
        "wing": ("wing", _wing(BUTTER).turn(-8).at(_BONES["wing"][0])),
        "head": ("head", _head().at(_HEAD)),
        "eyes": ("head", moods),
        "mouth": ("head", mouth(22, "smile").at(_LIPS).at(_HEAD)),
        "talk": ("head", {mood: (patch + mouth(24, mood).at(0, -2)).at(_LIPS).at(_HEAD) for mood in ("open", "wow")}),
        "forelock": ("head", _forelock().at(_HEAD)),
    }


def figure(mood="open"):
    """All of her, laughing. Her eyes are open, shut or happy."""
    chosen = {"eyes": mood, "talk": "open"}
    return group(part[chosen[slot]] if slot in chosen else part for slot, (_, part) in _parts().items())


@subject
def skeleton(out):
    rig = Rig(density=1.25)
    for name, (pivot, parent) in _BONES.items():
        rig.bone(name, pivot, parent)
    for slot, (bone, part) in _parts().items():
        rig.slot(slot, bone, part, hidden=slot == "talk")

    idle = rig.animation("aniIdle", 3).bob("body", 0, 9, 2).sway("body", 2).sway("head", 4, lag=0.15)
    idle.sway("wing", 15, 4, about=-6).sway("farwing", 13, 4, 0.08, -4).sway("tail", 8, 2, 0.2).sway("mane", 3, 2, 0.3)
    idle.sway("foreleg farhindleg", 7, 2, 0.2).sway("hindleg farforeleg", 7, 2, 0.4).blink("eyes", 1.7).rest(talk=None)

    fly = rig.animation("aniFly", 0.8).bob("body", 0, 12).sway("body", 4, lag=0.25, about=4).sway("head", 4, lag=0.5)
    fly.sway("wing", 28, 2, about=-16).sway("farwing", 26, 2, 0.08, -14).sway("tail", 12, lag=0.3, about=24)
    fly.sway("foreleg", 20, about=-34).sway("farforeleg", 20, lag=0.15, about=-24).sway("mane", 4, 2, about=6)
    fly.sway("hindleg", -18, about=30).sway("farhindleg", -18, lag=0.15, about=26).rest(eyes="open", talk="open")

    syllables = (None, "open", "wow", None, "open", None)
    rig.animation("aniTalk", 0.72).show("talk", *((0.12 * i, shape) for i, shape in enumerate(syllables)))
    rig.write(out, "game/skeleton/common/quilla/quilla")
