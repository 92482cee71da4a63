"""The hand that shows a child where to touch."""

from art.cast.mirel_body import SKIN_LINE, flesh
from art.kit.colour import BERRY, BLOSSOM, BUTTER, WHITE
from art.kit.drawing import flat, group, halo, shaded, stroke, tube
from art.kit.geometry import path
from art.kit.motifs import shiny_heart
from art.kit.rig import Rig
from art.kit.shapes import box, circle, frill, oval
from art.kit.subject import subject


def pointing_hand():
    """Points up, with its fingertip on the origin."""
    outline = path(
        "M-11,-12C-11,3 11,3 11,-12V-42C14,-33 29,-35 30,-47C35,-40 48,-43 48,-54C55,-49 65,-54 64,-66"
        "C64,-90 58,-102 50,-114H4C-6,-102 -22,-88 -27,-72C-30,-60 -17,-57 -11,-72Z"
    )
    creases = stroke("M11,-42V-58M30,-47V-61M48,-54V-65M-11,-72L-8,-80", SKIN_LINE, 2.2)
    cuff = shaded(frill(64, 18, 5), WHITE).flip().at(27, -118) + shaded(box(62, 20, 8).at(27, -122), BLOSSOM)
    return group(flesh(outline, creases, flat(oval(12, 14).at(0, -12), "#FFB6C8")), cuff, shiny_heart(17).at(27, -122))


@subject
def picture(out):
    # The game holds it by the top edge, three tenths of the way across.
    out.picture("game/01_common/ui/finger_001.png", pointing_hand().sticker(3.5), box=(-36, -140, 84, 4))


@subject
def pinch(out):
    """Two fingers that spread and close."""
    rig = Rig()
    arrow = tube("M-52,0H52M38,14L54,0L38,-14M-38,14L-54,0L-38,-14", BUTTER, 8).sticker(3)
    touch = halo(84) + stroke(circle(24), BERRY, 4)
    hand = (touch + pointing_hand().sticker(3.5).turn(28)).at(34, 0)
    rig.bone("arrow", (0, 56))
    rig.bone_pair("hand", (34, 0))
    rig.slot("arrow", "arrow", arrow.at(0, 56))
    rig.slot("handl", "handl", hand.mirror())
    rig.slot("handr", "handr", hand)
    tips = rig.animation("aniTips", 1.4).scale(
        "arrow", (0.1, 0.7, 0.7), (0.65, 1.25, 1.25), (0.8, 1.25, 1.25), (1.35, 0.7, 0.7)
    )
    for bone, reach in (("handl", -70), ("handr", 70)):
        tips.move(bone, (0.1, 0, 0), (0.65, reach, 0), (0.8, reach, 0), (1.35, 0, 0))
    rig.write(out, "game/skeleton/common/finger/finger")
