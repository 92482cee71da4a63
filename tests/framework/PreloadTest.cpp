/*
 * Checks that preloading a layout or a skeleton puts what it needs into the caches before the
 * callback, and that requests complete even when files are damaged or absent. Requests run while
 * the test steps frames; start and complete events are recorded with the caller's data pointer,
 * and finish waits until both lists are equally long. Caches are emptied along the way, so a
 * request cannot rely on what an earlier one left behind.
 */
#include "engine/render/TextureCache.h"
#include "framework/LayoutFixtures.h"
#include "framework/layout/QXLayerJsonPreload.h"

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PreloadTest : public LayoutFixtures {
protected:
    // The listener keeps a reference to the vector, which must outlive it.
    static Listener record(std::string_view event, std::vector<void*>& into)
    {
        return events().on(event, [&into](const std::any& data) { into.push_back(std::any_cast<void*>(data)); });
    }

    // The limit of 1000 frames turns a request that hangs into a failure. Purging after each step
    // checks that requests under way cope with a cache that is being emptied.
    void finish()
    {
        for (int frame = 0; frame < 1000 && completed.size() < started.size(); ++frame) {
            step();
            purgeCachedData();
        }
        ASSERT_EQ(completed.size(), started.size());
        EXPECT_EQ(preloader.getTaskCount(), 0);
    }

    QXLayerJsonPreload& preloader = *QXLayerJsonPreload::getInstance();
    QXSkeletonDataCache& skeletons = *QXSkeletonDataCache::getInstance();
    std::vector<void*> started;
    std::vector<void*> completed;
    // Listeners are declared after the vectors they fill, so they are destroyed first and cannot
    // write to a vector that is gone.
    Listener onStart = record(QXLayerJsonPreload::kStartEvent, started);
    Listener onComplete = record(QXLayerJsonPreload::kCompleteEvent, completed);
};

TEST_F(PreloadTest, BothFormatsHaveTheirPicturesAndSkeletonsReadyAtTheCallback)
{
    struct Case {
        const char* file;
        std::vector<std::string> pictures;
    };
    for (const Case& expected : {Case{"room.json", {"red.png", "green.png", "blue.png", "toy/puppet.png"}},
                                 Case{"old/shop.json", {"red.png", "green.png", "toy/puppet.png"}}}) {
        // Emptying both caches keeps the pictures of the first case from being counted in the
        // second.
        skeletons.removeAllSkeletonData();
        purgeCachedData();
        int calls = 0;
        preloader.asyncPreload(expected.file, &calls, [&](const std::string& file, void* data) {
            ++*static_cast<int*>(data);
            EXPECT_EQ(file, expected.file);
            EXPECT_TRUE(skeletons.getSkeletonData("toy/puppet.json"));
            std::vector<std::string> cached;
            for (const char* picture : {"red.png", "green.png", "blue.png", "guide.png", "toy/puppet.png"})
                if (textures().find(picture))
                    cached.emplace_back(picture);
            EXPECT_EQ(cached, expected.pictures);
        });
        // The start event has been sent by the time the call returns, but the callback waits for a
        // later step. It writes to "calls", so finish must run before that variable goes out of
        // scope.
        EXPECT_EQ(started.back(), &calls);
        EXPECT_EQ(calls, 0);
        finish();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(PreloadTest, ANestedLayoutIsARequestOfItsOwnAndACircleEnds)
{
    int mine = 0;
    preloader.asyncPreload("room.json", &mine);
    finish();
    // The null entry is the clock, requested by the room without data of its own. The clock names
    // the room and itself, yet no third request starts.
    EXPECT_THAT(started, ElementsAre(&mine, nullptr));
    EXPECT_THAT(completed, UnorderedElementsAre(&mine, nullptr));
}

TEST_F(PreloadTest, WhateverIsMissingOrDamagedTheRequestCompletes)
{
    // The files exist but cannot be decoded, so the skeleton has no page picture and must not be
    // kept.
    for (const char* picture : {"red.png", "green.png", "toy/puppet.png"})
        writeAsset(picture, "no picture");
    preloader.asyncPreload("old/shop.json");
    preloader.asyncPreload("nowhere.json");
    preloader.asyncPreloadSpine("toy/puppet.json", "nowhere.atlas");
    finish();
    EXPECT_FALSE(skeletons.getSkeletonData("toy/puppet.json"));
}

TEST_F(PreloadTest, AWorkerNeverLoadsAPageItself)
{
    // Without its empty line the page is not seen in time, though the atlas can still be read.
    writeAsset("toy/late.atlas", kAtlas + 1);
    std::string atlasReported;
    skeletons.addSkeletonDataAsync("toy/puppet.json", "toy/late.atlas", nullptr,
                                   [&](const std::string&, const std::string& atlas, void*) {
                                       atlasReported = atlas;
                                       EXPECT_FALSE(textures().find("toy/puppet.png"));
                                   });
    finish();
    EXPECT_EQ(atlasReported, "toy/late.atlas");
    EXPECT_FALSE(skeletons.getSkeletonData("toy/puppet.json"));
    // The same files load on the main thread, which may create the page's texture itself, so the
    // earlier refusal was not due to the files.
    EXPECT_TRUE(skeletons.addSkeletonData("toy/puppet.json", "toy/late.atlas"));
}

TEST_F(PreloadTest, ManyRequestsCompleteWhileTheMainThreadUsesTheCache)
{
    for (int i = 0; i < 40; ++i) {
        preloader.asyncPreload(i % 2 ? "room.json" : "old/shop.json");
        preloader.asyncPreloadSpine("toy/puppet.json", "toy/puppet.atlas");
        for (int frame = 0; frame < 5; ++frame) {
            step();
            skeletons.removeAllSkeletonData();
            EXPECT_TRUE(skeletons.addSkeletonData("toy/puppet.json", "toy/puppet.atlas"));
            skeletons.removeUnusedSkeletonData();
        }
    }
    finish();
    // Twenty shops make 20 requests, twenty rooms with their nested clocks 40, and the skeletons
    // 40 more.
    EXPECT_EQ(completed.size(), 100U);
}

} // namespace
} // namespace mirel
