"""The last scene: a dripping pet and a towel."""

from art.kit.effects import CONFETTI, CONFETTI_CANNON, DROPS, TRAIL
from art.kit.layout import Layout
from art.kit.subject import subject
from art.scenes.care import toiletries
from art.scenes.care.pet import PICTURES, PLACEHOLDER, WET, wear
from art.scenes.care.places import drying_corner

FEET, PET_SCALE = (750, 76), 0.7
TOWEL = (1190, 340)

_FLYING_DROPS = TRAIL.but(pictures=DROPS, rate=12, x=(0, 80), y=(0, 60), gravity=(0, -600), size=(28, 8), end_spin=0)
_CONFETTI = (
    (CONFETTI_CANNON.but(angle=(66, 18)), (380, 0)),
    (CONFETTI_CANNON.but(angle=(114, 18)), (1283, 0)),
    (CONFETTI.but(rate=20, x=(0, 400)), (430, 790)),
    (CONFETTI.but(rate=20, x=(0, 400)), (1233, 790)),
)


@subject
def towel(out):
    with Layout(out, "game/json/p007_care003.json", f"{PICTURES}/towel") as scene:
        scene.backdrop("bg", drying_corner())
        scene.skeleton("pet", PLACEHOLDER, FEET, scale=PET_SCALE)
        wear(scene, "water", WET, FEET, PET_SCALE)
        scene.sprite("towel", toiletries.towel(), TOWEL).particles("towelparticle", _FLYING_DROPS)
        for number, (effect, place) in enumerate(_CONFETTI, 1):
            scene.particles(f"caidai{number:02}", effect, place)
