"""The desktop host's message box."""

from art.kit.colour import CORAL, LEAF, LILAC
from art.kit.subject import subject
from art.kit.widgets import panel, pill_button


@subject
def message_box(out):
    out.picture("host/panel.png", panel(860, 500, LILAC))
    out.picture("host/yes.png", pill_button(210, 92, LEAF, "yes"))
    out.picture("host/no.png", pill_button(210, 92, CORAL, "no"))
    out.picture("host/choice.png", pill_button(210, 92, LILAC))
