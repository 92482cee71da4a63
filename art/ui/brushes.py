"""The stamps that pens draw with. They are white, so that a pen can tint them."""

from art.kit.colour import WHITE, alpha, radial
from art.kit.drawing import NOTHING, flat
from art.kit.shapes import box, circle
from art.kit.subject import subject


def _dab(size, solid):
    """Opaque out to the share `solid` of its radius."""
    return flat(circle(size / 2), radial((solid, WHITE), alpha(WHITE, 0)))


@subject
def stamps(out):
    out.picture("pen/solid_32.png", flat(box(32, r=0), WHITE), 32)
    out.picture("pen/solid_brush.png", _dab(64, 0.9), 64)
    # Wiping is faint and needs a dozen overlapping stamps, so one stroke must lay that many on each spot.
    out.picture("pen/wipe_brush.png", _dab(240, 0.8), 240)
    out.picture("base/none.png", NOTHING, 2)
