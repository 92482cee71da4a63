/*
 * Walks the asset folder and builds each skeleton and layout found there, so that a broken or
 * missing asset fails here and not in a scene.
 */
#include "engine/core/Missing.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/nodes/QXSkeletonDataCache.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using BakedLayoutsTest = EngineTest;

TEST_F(BakedLayoutsTest, EveryLayoutAndSkeletonBuildsWithNothingMissing)
{
    int built = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::assetFolder())) {
        const auto path = entry.path().lexically_relative(files::assetFolder());
        if (path.extension() == ".atlas") {
            EXPECT_TRUE(QXSkeletonAnimation::createWithFile((path.parent_path() / path.stem()).string())) << path;
        } else if (path.extension() == ".json" && Json::load(path.string()).has("Content")) {
            // JSON files without "Content" are not layouts and are skipped.
            EXPECT_GT(QXLayerJson::create(path.string())->getSubNodeCount(), 0) << path;
        } else {
            continue;
        }
        ++built;
        step();
        // The caches are emptied after each asset, so none is helped by what an earlier one
        // loaded.
        QXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        purgeCachedData();
    }
    // Guards against passing on an empty folder.
    EXPECT_GT(built, 0);
    EXPECT_THAT(missing::list(), testing::IsEmpty());
}

} // namespace
} // namespace mirel
