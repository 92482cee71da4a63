/*
 * Opens an off-screen engine for each test and writes the assets that the test loads. Clock,
 * random numbers and the list of missing things are reset before the engine opens, so every test
 * starts alike. Written files go to a folder that is searched for assets, and they stay there when
 * the engine is restarted.
 */
#include "support/EngineTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "framework/nodes/QXSkeletonDataCache.h"
#include "support/Tone.h"

#include <fstream>
#include <stdexcept>

namespace mirel {
namespace {

// Names may contain folders. The path is returned so that the call fits inside the one that
// writes.
std::filesystem::path withFolderMade(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    return file;
}

} // namespace

EngineTest::EngineTest(Size frameSize) : frameSize_(frameSize)
{
    clock::useStepped(clock::localMs(2026, 3, 14, 9));
    rng::fixSeed(1);
    missing::clear();
    openEngine();
}

EngineTest::~EngineTest() = default;

void EngineTest::openEngine()
{
    std::string problem;
    engine_ = Engine::open({.frameSize = frameSize_,
                            .offScreen = true,
                            .assetFolder = Engine::defaultAssetFolder(),
                            .dataFolder = folder() / "data"},
                           problem);
    // Throwing from here makes the test fail with the engine's own message instead of running on
    // without an engine.
    if (!engine_)
        throw std::runtime_error(problem);
    files::addSearchPath((folder() / "assets").string());
    director().replaceScene(Scene::create());
    // One frame lets the new empty scene take over before the test adds to it.
    step();
}

void EngineTest::restartEngine()
{
    // Its pictures would not survive the renderer, and a real restart would not have it either.
    QXSkeletonDataCache::getInstance()->removeAllSkeletonData();
    // Opening assigns the new engine after it is built, so the old one must be released first or
    // both would exist at once.
    engine_.reset();
    openEngine();
}

void EngineTest::writeAsset(const std::string& name, std::string_view contents)
{
    // Binary mode keeps the bytes unchanged, and the temporary stream closes the file before the
    // call returns.
    std::ofstream(withFolderMade(folder() / "assets" / name), std::ios::binary) << contents;
}

void EngineTest::writePicture(const std::string& name, int width, int height, Rgba color)
{
    EXPECT_TRUE(Image(width, height, color, false).save(withFolderMade(folder() / "assets" / name)));
}

void EngineTest::writeSound(const std::string& name, float seconds)
{
    writeAsset(name, tone(seconds));
}

} // namespace mirel
