"""The pets' skeletons and clothes are baked, read back, and held against what the scenes ask of them."""

import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from art.cast import pet_rig
from art.cast.pets import PETS
from art.kit.poser import Poser
from art.kit.subject import Output
from art.wardrobe import pet_clothes
from art.wardrobe.pet_dresses import DRESSES

ANIMATIONS = "aniIdle aniClick aniHappy aniWalk aniSad aniEat aniHungry aniFly aniFly01 aniNod aniShock".split()
BONES = "zui mask facial yanl yanr waterh waterb trash1 trash2 trash3 trash4 trash5".split()
PAINTED_SLOTS = {"wingl", "wingr", "mask", "dirty_h"}
# For each category: the folder of its slots, the slots, and its items.
WARDROBE = (
    ("", "dujiao", [*range(1, 10), 101, 102, 103]),
    ("hat", "hat hath", range(1, 9)),
    ("dress", "arml armr body bodyq legl legr ling skirt skirth skirtq skirtyu", range(1, 13)),
    ("shoes", "shoesl shoesr", range(1, 9)),
)


class PetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        for pet in PETS:
            pet_rig.skeleton(Output(folder), pet)
        for category in pet_clothes.CATEGORIES:
            pet_clothes.clothes(Output(folder), category)
        cls.skeletons = folder / "game/skeleton/p007"
        cls.posers = [Poser(cls.skeletons / f"pet{number:03}/pet{number:03}") for number in range(1, 8)]
        cls.clothes = folder / "game/03_minigames/p008/clothes"

    def test_every_pet_has_what_the_scenes_ask_for(self):
        for poser in self.posers:
            self.assertLessEqual(set(BONES), poser.bones().keys())
            self.assertEqual(poser.data["skins"]["default"]["box1"]["box1"]["kind"], "polygon")
            self.assertFalse(any(poser.regions[slot].getbbox() for slot in PAINTED_SLOTS))
            for name in ANIMATIONS:
                self.assertFalse(PAINTED_SLOTS & poser.data["animations"][name]["slots"].keys(), name)

    def test_the_pages_of_a_pet_stay_within_its_share_of_memory(self):
        for folder in self.skeletons.iterdir():
            pixels = sum(np.asarray(Image.open(page))[..., 0].size for page in folder.glob("*.png"))
            self.assertLessEqual(pixels, 1_500_000, folder.name)

    def test_every_picture_exactly_covers_its_region_on_every_pet(self):
        for folder, slots, numbers in WARDROBE:
            for slot in slots.split():
                with self.subTest(slot):
                    pictures = {file.name: Image.open(file).copy() for file in (self.clothes / folder / slot).iterdir()}
                    regions = [poser.regions[f"guest/{slot}/clothes000"] for poser in self.posers]
                    self.assertEqual(len({picture.size for picture in [*pictures.values(), *regions]}), 1)
                    self.assertIsNone(pictures["clothes000.png"].getbbox())
            for number in numbers:
                self.assertTrue(any((self.clothes / (folder or slots)).rglob(f"cloth{number:03}_*")), (slots, number))

    def test_no_fur_shows_through_an_outfit(self):
        def opacity(drawing):
            return np.asarray(drawing.render(box=(-170, 50, 170, 280), scale=0.5))[..., 3]

        fur = np.max([opacity(pet.torso) for pet in PETS], axis=0) > 128
        for number in DRESSES:
            bare = fur & (opacity(pet_clothes.CATEGORIES[2].whole(number)) < 128)
            self.assertEqual(bare.sum(), 0, f"outfit {number}")

    def test_loops_are_seamless_and_gestures_end_at_ease(self):
        poser = self.posers[0]
        for name in ANIMATIONS:
            last = poser.bones(name, poser.data["animations"][name]["duration"])
            wanted = poser.bones(name if name in ("aniIdle", "aniWalk", "aniFly") else None)
            for bone in last.keys() - {"tearl", "tearr"}:
                np.testing.assert_allclose(last[bone], wanted[bone], atol=0.01, err_msg=f"{bone} in {name}")
