/*
 * Writes a small skeleton, its atlas and its picture into the test's assets before the test body
 * runs. The three depend on one another by name and place: slots show attachments from the skins,
 * attachments draw from regions of the atlas, and the regions mark out the coloured squares that
 * the constructor paints. A change to one has to be carried through to the others.
 */
#pragma once

#include "engine/core/Missing.h"
#include "engine/render/Image.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {

/// Provides the skeleton "toy/puppet", whose page has a red, a green and a blue square of 20 pixels.
///
/// Its arm stands at (100, 0), turned a quarter and doubled, so the hand, 10 along it, is at (100, 20).
class PuppetTest : public EngineTest {
protected:
    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kGreen{0, 255, 0, 255};
    static constexpr Rgba kBlue{0, 0, 255, 255};
    static constexpr Rgba kBackdrop{0, 0, 0, 255};

    // The squares start at x 0, 20 and 40 in one row. Each region has a line that the others lack:
    // rotate for red, offset for green, index for blue.
    static constexpr const char* kAtlas = "\npuppet.png\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                                          "red\n  rotate: false\n  xy: 0, 0\n  size: 20, 20\n  orig: 20, 20\n"
                                          "green\n  xy: 20, 0\n  size: 20, 20\n  orig: 20, 20\n  offset: 0, 0\n"
                                          "blue\n  xy: 40, 0\n  size: 20, 20\n  orig: 20, 20\n  index: -1\n";

    // The glove's scale of 0.5 undoes the arm's 2, and its quarter turn on top of the arm's makes
    // a half turn. Sitting 5 along the doubled hand, it lands at (100, 30). The cape's second
    // point is half of (0, 60) and half of the hand's (100, 20), so it rests at (50, 40).
    static constexpr const char* kSkeleton = R"({
      "bones": [{"name": "root"},
                {"name": "arm", "parent": "root", "at": [100, 0], "angle": 90, "scale": [2, 2]},
                {"name": "hand", "parent": "arm", "at": [10, 0]}],
      "slots": [{"name": "body", "bone": "root", "shows": "red"},
                {"name": "glove", "bone": "hand", "shows": "green"},
                {"name": "cape", "bone": "root", "shows": "cape"},
                {"name": "box", "bone": "arm", "shows": "box"}],
      "skins": {
        "default": {
          "body": {"red": {"size": [40, 40]}, "blue": {"size": [40, 40]}},
          "glove": {"green": {"at": [5, 0], "angle": 90, "scale": [0.5, 0.5]}},
          "cape": {"cape": {"kind": "weightedMesh", "region": "blue", "uvs": [[0.2, 0.8], [0.8, 0.8], [0.2, 0.2]],
                            "points": [[["root", 0, 40, 1]], [["root", 0, 60, 0.5], ["hand", 0, 0, 0.5]],
                                       [["root", 0, 90, 1]]],
                            "triangles": [[0, 1, 2]]}},
          "box": {"box": {"kind": "polygon", "points": [[0, 0], [100, 0], [0, 100]]}}},
        "winter": {
          "body": {"red": {"kind": "mesh", "region": "green", "points": [[-20, -20], [60, -20], [-20, 60]],
                           "uvs": [[0.2, 0.8], [0.8, 0.8], [0.2, 0.2]], "triangles": [[0, 1, 2]]}}}},
      "animations": {
        "slide": {"bones": {"arm": {"move": [[0, 0, 0], [1, 60, 0]]}},
                  "events": [{"time": 0, "name": "go"}, {"time": 0.25, "name": "step", "text": "left"},
                             {"time": 0.75, "name": "step", "text": "right"}]},
        "lift": {"duration": 0.5, "bones": {"arm": {"move": [[0, 0, 30]]}}},
        "wave": {"bones": {"arm": {"turn": [[0, 0, [0.5, 0, 0.5, 1]], [0.5, -90]],
                                   "scale": [[0, 1, 1, "step"], [0.5, 2, 2]]}}},
        "blush": {"slots": {"body": {"tint": [[0, 1, 1, 1, 1], [0.5, 1, 1, 1, 0]],
                                     "shows": [[0.1, "blue"], [0.4, null]]}}},
        "hop": {"bones": {"root": {"move": [[0, 0, 50]]}}}}})";

    PuppetTest() : EngineTest({400, 300})
    {
        writeAsset("toy/puppet.json", kSkeleton);
        writeAsset("toy/puppet.atlas", kAtlas);
        Image page(60, 20);
        // Integer division picks the colour: an x of 19 is still red, 20 is green and 59 is blue.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                page.setPixel(x, y, std::array{kRed, kGreen, kBlue}[x / 20]);
        // EXPECT, because the ASSERT macros return from their function and cannot stand in a
        // constructor.
        EXPECT_TRUE(page.save(folder() / "assets/toy/puppet.png"));
    }
};

} // namespace mirel
