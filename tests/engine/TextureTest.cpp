/*
 * Checks how pictures are decoded, shared through the texture cache and loaded in the background.
 * The tests write their own image files and then go through Image::decode or the engine's cache.
 * Background loads answer through callbacks that run during a frame step, so nothing can be read
 * from them before step().
 */
#include "engine/core/Missing.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

#include <fmt/core.h>

namespace mirel {
namespace {

using namespace paints;
using testing::ElementsAre;

class Pictures : public EngineTest {
protected:
    Pictures() : EngineTest({64, 64}) {}
};

TEST_F(Pictures, DecodeWholeOrNotAtAll)
{
    for (const std::string name : {"a.png", "a.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(quarters(64, 32).save(name));
        const std::string bytes = *files::read(files::writableFolder() + name);
        const auto image = Image::decode(bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getSize(), Size(64, 32));
        // The pixel lies well inside one colour, and the tolerance of 8 leaves room for the loss
        // of JPEG compression.
        EXPECT_LE(distanceBetween(image->getPixel(56, 8), kGreen), 8);

        for (std::size_t length = 0; length + 8 < bytes.size(); length += 7)
            EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << length;

        std::string huge = bytes;
        // Byte 18 is the low half of a PNG's width, and a JPEG's height begins five bytes after
        // its FF C0 marker. Either becomes 0xf0f0, or 61680, which the data cannot fill.
        const std::size_t sizeAt = name == "a.png" ? 18 : bytes.find("\xff\xc0") + 5;
        huge.replace(sizeAt, 2, "\xf0\xf0");
        EXPECT_FALSE(Image::decode(huge));
    }
}

TEST_F(Pictures, TheCacheSharesThemAndDropsOnlyWhatNobodyHolds)
{
    writePicture("held.png", 4, 4);
    writePicture("idle.png", 8, 8);
    const Ref<Texture> held = textures().load("held.png");
    EXPECT_EQ(textures().load(files::fullPath("held.png")), held);
    EXPECT_FALSE(textures().load("held.png", false)->isPremultiplied());
    textures().load("idle.png");
    textures().add("key", Image(2, 2));
    EXPECT_TRUE(textures().find("key"));

    textures().removeUnused();
    EXPECT_EQ(textures().find("held.png"), held);
    EXPECT_FALSE(textures().find("idle.png") || textures().find("key"));
    textures().remove("held.png");
    EXPECT_FALSE(textures().find("held.png"));
    // Removal takes the entry out of the cache but not away from its holder, so the 4 by 4 texture
    // still counts with four bytes a pixel, 64 in all.
    EXPECT_EQ(Texture::totalBytes(), 4U * 4 * 4);
    EXPECT_THAT(missing::list(), testing::IsEmpty());
}

TEST_F(Pictures, BackgroundLoadsAnswerOnceEachAndInOrder)
{
    writeAsset("bad.png", "noise");
    std::vector<std::string> names{"bad.png", "absent.png"};
    for (int i = 1; i <= 9; ++i)
        writePicture(names.emplace_back(fmt::format("{}.png", i)), i, 300 - 30 * i);
    names.emplace_back("1.png");

    std::vector<int> widths;
    for (const std::string& name : names)
        textures().loadAsync(
            name, [&](Texture* texture) { widths.push_back(texture->getWidth()); }, [&] { widths.push_back(0); });
    EXPECT_THAT(widths, testing::IsEmpty());
    step();
    // A failure adds 0 and a success its width, so the list shows the order of the answers.
    EXPECT_THAT(widths, ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1));
    EXPECT_THAT(missing::list(), ElementsAre("file absent.png", "file bad.png"));

    textures().loadAsync("absent.png", {}, [] { ADD_FAILURE() << "called back after the engine closed"; });
    restartEngine();
}

} // namespace
} // namespace mirel
