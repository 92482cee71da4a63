"""Rigs are written, read back and drawn, and their pixels checked."""

import tempfile
import unittest
from pathlib import Path

from PIL import Image

from art.kit import atlas
from art.kit.drawing import flat
from art.kit.motion import LINEAR
from art.kit.poser import Poser
from art.kit.rig import Rig, Swap
from art.kit.shapes import rect
from art.kit.subject import Output

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def bar(colour="#FF0000"):
    return flat(rect(100, 40, 300, 60), colour)


class RigTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.rig = Rig(density=0.5)
        self.rig.bone("arm", (100, 50))
        self.rig.bone("hand", (300, 50), "arm")

    def colours(self, points, **pose):
        self.rig.write(Output(self.folder), "toy")
        picture = Poser(self.folder / "toy").draw((0, 0, 400, 400), **pose)
        return [picture.getpixel((x, 400 - y)) for x, y in points]

    def test_a_part_stays_where_it_was_drawn_and_turns_about_its_pivot(self):
        self.rig.slot("bar", "arm", bar())
        self.rig.skin("blue", "bar", bar("#0000FF"))
        self.rig.animation("raise", 1).turn("arm", (0, 0), (1, 90))
        tips = [(290, 50), (100, 240)]
        self.assertEqual(self.colours(tips), [RED, CLEAR])
        self.assertEqual(self.colours(tips, animation="raise", time=1, skin="blue"), [CLEAR, BLUE])

    def test_a_mesh_bends_between_its_bones(self):
        self.rig.slot("bar", ["arm", "hand"], bar())
        self.rig.animation("lift", 1).move("hand", (0, 0, 0, LINEAR), (1, 0, 400))
        points = [(110, 60), (200, 150), (290, 240), (290, 50)]
        self.assertEqual(self.colours(points, animation="lift", time=0.5), [RED, RED, RED, CLEAR])

    def test_swap_regions_are_whole_and_unshared_and_refuse_what_does_not_fit(self):
        swap = Swap((90, 30, 310, 70), density=0.5)
        self.rig.swap("a", "arm", "a/none", swap)
        self.rig.swap("b", "arm", "b/none", swap)
        self.rig.write(Output(self.folder), "toy")
        sizes = {name: picture.size for name, picture in atlas.unpack(self.folder / "toy.atlas").items()}
        self.assertEqual(sizes, dict.fromkeys(["a/none", "b/none"], swap.render(bar()).size))
        self.assertRaises(ValueError, swap.render, bar().at(30, 0))

    def test_packed_pictures_come_back_whole(self):
        pictures = {f"p{i}": Image.new("RGBA", (5 + i * 37 % 90, 3 + i * 53 % 70), (i, 9, 9, 255)) for i in range(40)}
        page, text = atlas.pack(pictures, "page.png")
        page.save(self.folder / "page.png")
        (self.folder / "page.atlas").write_text(text)
        self.assertEqual(atlas.unpack(self.folder / "page.atlas"), pictures)

    def test_keying_a_missing_bone_is_an_error(self):
        self.rig.slot("bar", "arm", bar())
        self.rig.animation("wag", 1).sway("tail", 5)
        self.assertRaisesRegex(ValueError, "tail", self.rig.write, Output(self.folder), "toy")
