"""Mirel's skeleton and clothes are baked, read back, and held against the way the game dresses and moves her."""

import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageChops

from art.cast import mirel
from art.kit.poser import Poser
from art.kit.subject import Output
from art.wardrobe import mirel as wardrobe


class MirelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        mirel.skeleton(Output(folder))
        for category in wardrobe.SLOTS:
            wardrobe.clothes(Output(folder), category)
        cls.poser = Poser(folder / "game/skeleton/p001/mirel")
        cls.clothes = folder / "game/03_minigames/p001/clothes"

    def test_every_picture_exactly_covers_the_region_of_its_slot(self):
        for slot in (slot for slots in wardrobe.SLOTS.values() for slot in slots):
            with self.subTest(slot):
                region = self.poser.regions[f"mirel/{slot}/clothes000"]
                pictures = {file.name: Image.open(file).copy() for file in self.clothes.glob(f"**/{slot}/*.png")}
                self.assertEqual({picture.size for picture in pictures.values()}, {region.size})
                self.assertIsNone(pictures["clothes000.png"].getbbox())

    def test_no_hairstyle_lets_a_piece_of_the_default_one_show(self):
        skins = self.poser.data["skins"]
        hair = {slot for slot in skins["default"] if slot.startswith("hair")}
        for number in range(1, 14):
            self.assertEqual(skins[f"mirel{number:02}"].keys(), hair)

    def test_talking_rests_without_hiding_the_mouth_of_a_gesture(self):
        talk = self.poser.data["animations"]["aniTalk"]
        self.assertEqual((talk.keys(), talk["slots"].keys()), ({"duration", "slots"}, {"talk"}))
        self.assertEqual(talk["slots"]["talk"]["shows"][0], [0, None])

    def test_every_gesture_starts_and_ends_in_the_same_pose(self):
        def pose(name, time):
            return self.poser.draw((-300, 0, 400, 800), 0.2, name, time)

        at_ease = pose("aniNod", 0)
        for name, animation in self.poser.data["animations"].items():
            if name not in ("aniIdle", "aniTalk"):
                for time in (0, animation["duration"]):
                    with self.subTest(name, time=time):
                        difference = ImageChops.difference(pose(name, time), at_ease)
                        self.assertLess(max(high for _, high in difference.getextrema()), 8)
