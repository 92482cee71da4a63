"""The loading screen: the unicorn walks on the spot while the clouds go by."""

from art.kit.colour import BLOSSOM, LILAC, RAINBOW, SKY, WHITE, lighten
from art.kit.drawing import ground_shadow, group, halo
from art.kit.layout import Layout
from art.kit.motifs import shiny_heart
from art.kit.scenery import WIDTH, clouds, rainbow, sky, soft_cloud, twinkles
from art.kit.subject import subject
from art.kit.timeline import LINEAR, QUAD_IN, QUAD_OUT

LOOP = 1.6
FEET = (831, 235)


def _backdrop():
    return group(
        sky((lighten(SKY, 0.15), lighten(LILAC, 0.55), lighten(BLOSSOM, 0.5))),
        clouds(8, (0, 80, WIDTH, 720), 230, 6).fade(0.7),
        twinkles(24, (0, 40, WIDTH, 740), 13),
        halo(760, WHITE, 0.8).at(831, 400),
        rainbow(390, 110).at(831, 240),
        soft_cloud(640).scale(1, 0.5).at(831, 225),
        soft_cloud(330).at(1150, 245).both(831),
        ground_shadow(220, opacity=0.14).at(FEET),
    )


@subject
def loading(out):
    with Layout(out, "game/json/loading.json", pictures="game/01_common/loading") as screen:
        breath = screen.timeline("breath", LOOP)
        screen.backdrop("sky", _backdrop())
        screen.skeleton("pet002", "game/skeleton/p007/pet002/pet002", FEET, "aniWalk", scale=0.44)

        # Each puff takes the place of the next, so that the loop has no seam.
        puff, step, count = soft_cloud(170).scale(1, 0.7), 170, 4
        for index in range(count):
            cloud = screen.sprite("puff", puff, (831 + step * (index - 1), 190))
            breath.move(cloud, (0, 0, 0, LINEAR), (LOOP, -step, 0))
            breath.fade(cloud, (0, index < count - 1, LINEAR), (LOOP, index > 0))

        for index, colour in enumerate(RAINBOW):
            heart, time = screen.sprite("heart", shiny_heart(50, colour), (656 + 70 * index, 84)), 0.18 * index
            breath.move(heart, (time, 0, 0, QUAD_OUT), (time + 0.25, 0, 28, QUAD_IN), (time + 0.5, 0, 0))
