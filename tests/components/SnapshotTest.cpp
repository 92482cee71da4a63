/*
 * Opens the photo panel with a picture of the scene or from a file, and checks its layout, its
 * buttons and what it reports. The fixture builds the panel with four buttons and collects the
 * tags its listener hears in heard, in order. Closing hides the panel but keeps it, so one panel
 * can be shown several times in a test. A floor below counts the taps that get through.
 */
#include "CastTest.h"
#include "components/snapshot/NVSnapshotLayerEx.h"
#include "engine/render/ColorLayer.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

using testing::ElementsAre;

constexpr int kAlbumTag = 129;
constexpr int kMailTag = 102;
// Long enough for the panel to listen again after a button was heard.
constexpr float kThrottleSeconds = 2.1f;

class SnapshotTest : public CastTest {
protected:
    SnapshotTest()
    {
        addFloor();
        panel = NVSnapshotLayerEx::create([this](Node* button, QXTouchEvent*) { heard.push_back(button->getTag()); });
        panel->addButton("button/snapshot/close.png", kCloseButtonTag);
        panel->addButton("button/snapshot/album.png", kAlbumTag, 0.7f, {}, "_", "selected");
        panel->addButton("button/snapshot/email.png", kMailTag, 0.7f, {}, "_", "selected");
        // Hidden before the panel enters the scene, this button has to stay hidden when the others
        // appear.
        panel->addButton("button/snapshot/photos.png", 110, 0.7f)->setVisible(false);
        add(panel, 10);
    }

    // The node must be on show, as the result is dereferenced.
    Rect boxOf(std::string_view name) { return findShown(name)->getWorldBoundingBox(); }

    NVSnapshotLayerEx* panel;
    std::vector<int> heard;
};

TEST_F(SnapshotTest, AfterTheFlashThePhotoShowsUprightAboveItsButtons)
{
    add(ColorLayer::create(paints::kRed));
    // Moved up by half of the screen's 768, blue covers the upper half and leaves red below. A
    // photo stored upside down would swap them.
    add(ColorLayer::create(paints::kBlue))->setPositionY(384.f);
    ASSERT_TRUE(panel->snapShow(scene(), true));
    // The buttons stay away during the flash and are there after 0.7 seconds.
    EXPECT_FALSE(findShown("snapshot_album"));
    wait(0.7f);

    const Rect photo = boxOf("snapshot_photo");
    EXPECT_NEAR(photo.height, 0.775 * boxOf("snapshot_frame").height, 0.1);
    EXPECT_EQ(pixelAt({photo.midX(), photo.minY() + 50.f}), paints::kRed);
    EXPECT_EQ(pixelAt({photo.midX(), photo.maxY() - 50.f}), paints::kBlue);

    const Rect album = boxOf("snapshot_album");
    EXPECT_LT(album.midY(), photo.minY());
    // The album button is as far from the photo's left edge as from the next button, so the row is
    // evenly spaced.
    EXPECT_NEAR(album.minX() - photo.minX(), boxOf("snapshot_email").minX() - album.maxX(), 0.1);
    EXPECT_TRUE(Common::getVisibleRect().contains(boxOf("snapshot_close").topRight() - 10.f));
    EXPECT_FALSE(findShown("snapshot_photos")) << "it was hidden when the panel first entered";
}

TEST_F(SnapshotTest, AllButtonsAndTheBackKeyShareOneThrottle)
{
    // The panel is not open yet, so this press is neither heard nor starts the throttle; otherwise
    // the album tap below would be lost.
    press(Key::Back);
    panel->snapShow(scene(), false);
    tapOn("snapshot_album");
    tapOn("snapshot_email");
    press(Key::Back);
    // Even a tap between the buttons is held back by the panel and does not reach the floor.
    tap({831, 400});
    EXPECT_THAT(heard, ElementsAre(kAlbumTag));
    EXPECT_EQ(floorTaps, 0);

    wait(kThrottleSeconds);
    // The back key acts as the close button: it hides the panel and reports the same tag.
    press(Key::Back);
    EXPECT_FALSE(panel->isVisible());

    wait(kThrottleSeconds);
    panel->snapShow(scene(), false);
    tapOn("snapshot_close");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_THAT(heard, ElementsAre(kAlbumTag, kCloseButtonTag, kCloseButtonTag));
}

TEST_F(SnapshotTest, ADamagedPhotoShowsNothingAndReportsAClose)
{
    writePicture("good.png", 1600, 768);
    // The file begins like a PNG but holds no picture, so it can be found and not decoded.
    writeAsset("damaged.png", "\x89PNG, once");
    ASSERT_TRUE(panel->snapShow("good.png", false));
    EXPECT_NEAR(boxOf("snapshot_frame").width, Common::getVisibleSize().width, 0.1) << "taken on a wider screen";

    // The panel is still open from the good photo. The failure hides it and tells the listener of
    // a close, so a caller that waits for one is not left hanging.
    EXPECT_FALSE(panel->snapShow("damaged.png", false));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_THAT(heard, ElementsAre(kCloseButtonTag));
    missing::clear();
}

TEST_F(SnapshotTest, AnUprightScreenFitsThePhotoToItsWidth)
{
    view().setDesignSize({768, 1024});
    const Rect screen = Common::getVisibleRect();
    // The content size is the frame's width before scaling, so this factor makes the frame exactly
    // as wide as the upright screen.
    panel->setScaleToWidth(screen.width / panel->getChildByName("snapshot_frame")->getContentSize().width);
    ASSERT_TRUE(panel->snapShow(scene(), false));

    const Rect photo = boxOf("snapshot_photo");
    const Rect frame = boxOf("snapshot_frame");
    EXPECT_NEAR(photo.width, 0.8 * screen.width, 0.1);
    EXPECT_TRUE(frame.contains(photo.origin()) && frame.contains(photo.topRight()));
    // Here the close button hangs on the frame, 5 points in from its right edge, and not on the
    // corner of the screen.
    EXPECT_AT(boxOf("snapshot_close").topRight(), frame.maxX() - 5.f, frame.maxY());
}

} // namespace
} // namespace mirel
