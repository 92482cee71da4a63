"""The day's seven presents, and the party for a new level."""

from art.kit.colour import BERRY, BLOSSOM, BUTTER, CORAL, CREAM, GOLD, LILAC, MINT, NIGHT, OCEAN
from art.kit.colour import SKY, VIOLET, WHITE, alpha, darken, lighten, outline_of
from art.kit.drawing import flat, ground_shadow, group, halo, shaded, stroke
from art.kit.effects import CONFETTI, CONFETTI_CANNON, FIREWORK, SHIMMER
from art.kit.faces import face
from art.kit.geometry import polar
from art.kit.layout import CENTRE, ORIGIN, Layout
from art.kit.motifs import crown, shiny_heart, twinkle
from art.kit.scenery import balloon, rays, twinkles
from art.kit.shapes import arc, circle, cloud, flower, heart, oval, polygon, sparkle, star
from art.kit.subject import subject
from art.kit.timeline import BACK_OUT, QUAD_IN, QUAD_OUT
from art.kit.widgets import panel, ribbon
from art.ui.prizes import FOLDER, present, present_body, present_lid

_X, _Y = CENTRE


def _print(shape):
    return flat(shape, WHITE, 0.75)


# Each with where it stands, from the middle of the screen's foot.
_PRESENTS = (
    (present(112, 104, BLOSSOM, BERRY, _print(heart(14))), (-200, 246)),
    (present(134, 88, BUTTER, CORAL, _print(circle(5))), (0, 246)),
    (present(112, 104, SKY, WHITE, _print(star(7))), (200, 246)),
    (present(128, 84, MINT, BLOSSOM, _print(flower(7))), (-312, 58)),
    (present(104, 100, LILAC, BUTTER, _print(sparkle(8)), r=26), (-104, 58)),
    (present(120, 92, CORAL, CREAM, _print(oval(6, 20).turn(-30)), r=22), (104, 58)),
    (present(128, 84, OCEAN, GOLD, _print(circle(6))), (312, 58)),
)


@subject
def daily_gift(out):
    with Layout(out, "game/json/dailybonus.json", pictures=f"{FOLDER}/dialog") as dialog:
        dialog.layer("dusk", size=(1663, 768), colour=alpha(NIGHT, 0.78))
        dialog.sprite("stars", twinkles(26, (-640, -330, 640, 360), 13, BUTTER, seed=3).fade(0.8), CENTRE)
        dialog.skeleton("rainbow", "game/skeleton/common/rainbow/rainbow", (_X, 280))
        title = dialog.sprite("title", ribbon(470, 76), (_X, 476))
        title.label("dailytext", "", (0, 12), 35, WHITE, outline=(outline_of(BERRY), 2))

        # "enter" comes first, so that the looping "idle" holds its end and not its start.
        enter, idle = dialog.timeline("enter", 1.5), dialog.timeline("idle", 2.4)
        enter.pop(title)
        cushion = shaded(cloud(190, 74), WHITE, ink=darken(LILAC, 0.2))
        for i, (drawing, (x, y)) in enumerate(_PRESENTS):
            enter.pop(dialog.sprite(f"cloud{i + 1:03}", cushion, (_X + x, y + 2)), 0.1 + 0.1 * i)
            gift = dialog.sprite(f"gift{i + 1:03}", drawing, (_X + x, y), anchor=ORIGIN)
            enter.pop(gift, 0.35 + 0.11 * i)
            idle.sway(gift, 4 if i % 2 else -4, 1 + i % 2)

        reward = dialog.layer("reward", CENTRE, (400, 400), anchor=(0.5, 0.5))
        reward.sprite("glow", halo(300, lighten(BUTTER, 0.6)), scale=3.2)
        reward.sprite("light", "game/01_common/light.png")
        reward.particles("fireworks", FIREWORK)
        prize = reward.sprite("reward_s", f"{FOLDER}/star01.png")
        reward.particles("shimmer", SHIMMER.but(x=(0, 170), y=(0, 170)))
        # It ends as it starts, since "idle" plays on afterwards and shows the start.
        cheer = dialog.timeline("box", 1.2)
        cheer.scale(prize, (0, 1), (0.25, 1.22), (0.9, 1.22), (1.2, 1))
        cheer.turn(prize, (0, 0), (0.3, 9), (0.55, -9), (0.8, 6), (1.2, 0))


def _proud_star():
    body = shaded(star(104, inner=0.62, roundness=0.26), GOLD, gloss=True)
    return (body + face(104, eyes_mood="happy").at(0, -6) + crown(64, BLOSSOM).turn(-14).at(24, 104)).sticker(6)


def _headline():
    arrow = shaded(polygon((0, 34), (30, 2), (13, 2), (13, -28), (-13, -28), (-13, 2), (-30, 2), r=6), WHITE)
    return ribbon(430, 84, VIOLET) + arrow.at(150, 6).both()


def _balloons():
    bunch = ((BLOSSOM, 16, (-44, 20)), (SKY, -12, (40, 46)), (BUTTER, 2, (-8, 124)))
    return group(balloon(92, colour).turn(turn).at(at) for colour, turn, at in reversed(bunch))


def _gifts(dialog):
    """Most levels open two items, which rise to the left and the right; a third rises between them."""
    foot = (0, -166)
    holder = dialog.layer("level10", (_X, _Y - 40))
    holder.sprite("shadow", ground_shadow(230), foot)
    ring = group(
        flat(circle(68), SKY, 0.1),
        stroke(circle(68), lighten(OCEAN, 0.3), 3),
        stroke(arc(59, 110, 160), WHITE, 5),
        twinkle(13, GOLD).at(50, 48),
    )
    show = dialog.timeline("show", 1.3)
    for number, (x, y) in enumerate(((-196, 8), (196, 8), (0, 46)), 1):
        gift = holder.sprite(f"gift{number:03}", "game/02_main/levelflyicon.png", (x, y), size=110, scale=1.3)
        gift.sprite("bubble", ring)
        start = 0.2 * number
        show.move(gift, (start, -x, -100 - y, QUAD_OUT), (start + 0.45, 0, 0)).pop(gift, start, 0.55)

    spots = _print(star(8))
    body = holder.sprite("box", present_body(170, 112, BLOSSOM, BUTTER, spots), foot, anchor=ORIGIN)
    lid = holder.sprite("lid", present_lid(170, BLOSSOM, BUTTER), (0, foot[1] + 112), anchor=ORIGIN)
    show.stretch(body, (0, 1, 1), (0.12, 1.12, 0.85, BACK_OUT), (0.4, 1, 1))
    show.move(lid, (0, 0, 0), (0.12, 0, -16, QUAD_OUT), (0.4, 70, 120, QUAD_IN), (0.75, 176, -92))
    show.turn(lid, (0.12, 0), (0.75, -368)).scale(lid, (0.12, 1), (0.75, 0.62))


def _hearts(dialog):
    holder = dialog.layer("level11", (_X, _Y - 40))
    cushion = shaded(cloud(250, 104), WHITE, face(84, eyes_mood="happy").at(0, -6), ink=darken(SKY, 0.3))
    holder.sprite("cloud", cushion, (0, -122))
    picture = shiny_heart(104).sticker(4)
    for number in range(1, 6):
        angle = 196 - 35.3 * number
        x, y = polar(1, angle)
        holder.sprite(f"heart{number:03}", picture, (236 * x, 196 * y - 136), turn=(angle - 90) / 4)


@subject
def level_up(out):
    with Layout(out, "game/json/levelup.json", pictures="game/01_common/levelup") as dialog:
        dialog.sprite("balloons", _balloons(), (_X - 392, 400))
        sunburst = rays(330, lighten(BUTTER, 0.1)).clip(oval(620, 400)).at(0, -10)
        dialog.sprite("card", panel(760, 540, LILAC) + sunburst, (_X, _Y - 56))
        dialog.sprite("banner", _headline(), (_X, 570))
        dialog.sprite("high", _proud_star(), (_X, 606), anchor=ORIGIN)
        dialog.skeleton("quilla", "game/skeleton/common/quilla/quilla", (_X + 372, 486), "aniIdle", scale=0.7)
        _gifts(dialog)
        _hearts(dialog)

        confetti = dialog.layer("finish_paticles", CENTRE)
        confetti.particles("confetti", CONFETTI, (0, 400))
        confetti.particles("cannon_left", CONFETTI_CANNON.but(angle=(66, 20)), (-440, -330))
        confetti.particles("cannon_right", CONFETTI_CANNON.but(angle=(114, 20)), (440, -330))
