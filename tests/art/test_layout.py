"""The layout writer, judged by the files that it bakes."""

import json
import tempfile
import unittest
from pathlib import Path

import numpy as np

from art.baker.preview import LayoutPreview
from art.kit.colour import BERRY, SKY, channels
from art.kit.drawing import flat
from art.kit.layout import ORIGIN, Layout
from art.kit.shapes import rect
from art.kit.subject import Output


def middle_of(picture, colour):
    """The mean row and column of a colour's pixels."""
    distance = abs(np.asarray(picture) / 255 - channels(colour)).max(axis=2)
    return np.argwhere(distance < 0.1).mean(axis=0)


class LayoutTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.layout = Layout(Output(self.root), "scene.json", size=(300, 300))

    def test_nested_sprites_land_where_the_same_drawings_would(self):
        plank, chip = flat(rect(-10, -6, 70, 24), SKY), flat(rect(5, 5, 35, 21), BERRY)
        with self.layout as scene:
            holder = scene.layer("holder", (150, 100), (80, 40), anchor=(0.5, 0.25))
            parent = holder.sprite("part", plank, (-20, 10), turn=30, scale=1.5, anchor=ORIGIN)
            parent.sprite("part", chip, (40, 30), turn=-50, scale=(-1, 1))
        expected = (plank + chip.mirror().turn(-50).at(40, 30)).scale(1.5).turn(30).at(130, 110)
        seen = LayoutPreview(self.root).draw(self.root / "scene.json")
        wanted = expected.render(box=(0, 0, 300, 300))
        for colour in (SKY, BERRY):
            np.testing.assert_allclose(middle_of(seen, colour), middle_of(wanted, colour), atol=0.4)

    def test_ranges_follow_each_other_and_never_blend(self):
        with self.layout as scene:
            node = scene.layer("node", (100, 50))
            scene.timeline("rest").hold(node)
            scene.timeline("in").move(node, (0.5, -30, 0), (1, 0, 0))
            scene.timeline("out").move(node, (0, 5, 0), (0.5, 80, 0))
        content = json.loads((self.root / "scene.json").read_text())["Content"]["Content"]
        self.assertEqual(
            [(r["StartIndex"], r["EndIndex"]) for r in content["AnimationList"]], [(0, 1), (2, 62), (63, 93)]
        )
        (track,) = content["Animation"]["Timelines"]
        self.assertEqual(track["ActionTag"], content["ObjectData"]["Children"][0]["ActionTag"])
        self.assertEqual(
            [(key["FrameIndex"], key["X"], key.get("Tween", True)) for key in track["Frames"]],
            [(0, 100, False), (2, 70, False), (32, 70, True), (62, 100, False), (63, 105, True), (93, 180, False)],
        )
