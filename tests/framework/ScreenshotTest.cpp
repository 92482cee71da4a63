/*
 * Checks captures of nodes, saving them to files and to the album, and the file helpers beside
 * them. A capture becomes the held "last" screenshot, which the save functions read and must not
 * alter, until it is released or another capture takes its place. The host is a recorder: a test
 * sets its answers for folders first and afterwards reads which actions were sent to it.
 */
#include "framework/bridge/Screenshot.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "framework/bridge/Folders.h"
#include "framework/nodes/QXLayer.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using namespace QXUtils;
using testing::ElementsAre;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

/// Two pixels to a point; x from 50 to 250 is visible.
class Screenshot : public EngineTest {
protected:
    // The height sets the scale, 200 / 100 = 2, so 400 pixels show 200 of the 300 points, with 50
    // cut off on either side.
    Screenshot() : EngineTest({400, 200}) { view().setDesignSize({300, 100}); }

    std::string path(const std::string& name) const { return folder() / name; }

    RecordingHost host;
};

TEST_F(Screenshot, OfAClippedLayerMatchesTheScreen)
{
    Layer* stage = add(ColorLayer::create(kBlue));
    QXLayer* window = QXLayer::create();
    window->setContentSize({60, 30});
    window->setPosition(100, 10);
    window->setClipArea({0, 0, 60, 30}, false);
    window->addChild(ColorLayer::create(kRed));
    stage->addChild(window);
    engine().redraw();
    // The screen is read before the capture, so the comparison does not depend on anything the
    // capture draws.
    const Image screen = renderer().readScreen();

    ASSERT_TRUE(captureScreen(stage, true));
    EXPECT_TRUE(*getLastScreenShotImage() == screen);
    EXPECT_AT(stage->getPosition(), 0, 0);
    EXPECT_AT(stage->getAnchorPoint(), 0.5, 0.5);
    EXPECT_EQ(stage->getScale(), 1.f);

    // The square lies around the window's upper right corner at 160, 40, one pixel to a point.
    // Pixels come top row first, so the single red one, inside the window, is third.
    EXPECT_EQ(captureScreen(stage, Rect(159, 39, 2, 2))->getSize(), Size(2, 2));
    EXPECT_THAT(getLastScreenShotImage()->getPixels(), ElementsAre(kBlue, kBlue, kRed, kBlue));
    // The held texture must survive a sweep of unused textures; releasing it also takes it out of
    // the cache.
    textures().removeUnused();
    EXPECT_TRUE(getLastScreenShotTexture());
    releaseLastScreenShot();
    EXPECT_FALSE(getLastScreenShotTexture());
    EXPECT_FALSE(textures().find("_K_QX_SC"));
}

TEST_F(Screenshot, SavingLeavesTheHeldImageAlone)
{
    captureScreen(ColorLayer::create({200, 100, 0, 128}));
    const Image held = *getLastScreenShotImage();
    host.answers[HostAction::TemporaryFolder] = path("");
    // Saving as PNG twice covers writing over an existing file. JPEG stores no alpha, so that
    // picture comes back opaque, and its loss is why the colour has a tolerance.
    for (const bool jpg : {false, false, true}) {
        const std::string saved = saveLastScreenShot(jpg, true);
        EXPECT_EQ(saved, path(jpg ? "screenshot.jpg" : "screenshot.png"));
        const Rgba pixel = Image::load(saved, false)->getPixel(5, 5);
        EXPECT_NEAR(pixel.r, 200, 3);
        EXPECT_EQ(pixel.a, jpg ? 255 : 128);
    }
    EXPECT_TRUE(*getLastScreenShotImage() == held);

    // With no folder, or one that does not exist, the returned path is empty.
    for (const std::string& folder : {std::string(), path("no/such/")}) {
        host.answers[HostAction::TemporaryFolder] = folder;
        EXPECT_EQ(saveLastScreenShot(true, false), "");
    }
}

TEST_F(Screenshot, TheAlbumHearsOnlyOfPicturesThatWereSaved)
{
    host.answers[HostAction::AlbumFolder] = folder();
    EXPECT_FALSE(saveLastScreenShotToSystemAlbum("", true, false));

    writePicture("photo.png", 4, 4, kRed);
    ASSERT_TRUE(captureScreenFromFile("photo.png"));
    EXPECT_TRUE(saveLastScreenShotToSystemAlbum("My/Pets", true, false));
    // The slash is dropped from the album name, which would otherwise point into a subfolder, and
    // the time is appended. FF D8 are the bytes that open a JPEG file.
    EXPECT_TRUE(files::read(path("MyPets20260314090000.jpg"))->starts_with("\xFF\xD8"));

    for (const std::string& album : {std::string(), path("no/such")}) {
        host.answers[HostAction::AlbumFolder] = album;
        EXPECT_FALSE(saveLastScreenShotToSystemAlbum("", false, false));
    }
    EXPECT_THAT(host.textsOf(HostAction::AddToAlbum), ElementsAre(path("MyPets20260314090000.jpg")));
    // The failed saves above send neither action, so one successful save accounts for both counts.
    EXPECT_EQ(host.countOf(HostAction::AlbumSaveEnded), 1);
}

TEST_F(Screenshot, FilesAreCopiedWholeOrNotAtAll)
{
    const std::string target = getWritableFolderPath("a/b") + "target";
    EXPECT_EQ(target, path("data/a/b/target"));
    ASSERT_TRUE(files::write(target, "kept"));
    // A copy without a source must leave the target as it was, and copying a file onto itself must
    // not empty it. The last line proves both, since "copy" is made from that target.
    EXPECT_FALSE(copyFile(path("absent"), target));
    copyFile(target, target);
    EXPECT_TRUE(copyFile(target, path("copy")));
    EXPECT_EQ(deleteFile(target), 0);
    EXPECT_NE(deleteFile(target), 0);
    EXPECT_EQ(files::read(path("copy")), "kept");
}

TEST_F(Screenshot, TheHostListsFolders)
{
    // Each name ends with a bar, so the last one, which has none, is dropped.
    host.answers[HostAction::ListFolder] = "b|a|unfinished";
    EXPECT_THAT(getFolderFiles("/sd", "", FileOrder::Reversed, {"/x"}), ElementsAre("/sd/a", "/sd/b", "/x"));
    EXPECT_THAT(getFolderFiles("/sd", "", FileOrder::Ascending), ElementsAre("/sd/a", "/sd/b"));
    // The host's answer is still set, yet none of its names appear for this path.
    EXPECT_THAT(getFolderFiles("/data/data/no/such", ""), ElementsAre());
}

} // namespace
} // namespace mirel
