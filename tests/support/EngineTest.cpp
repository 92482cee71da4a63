#include "support/EngineTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "framework/nodes/QXSkeletonDataCache.h"

#include <fstream>
#include <stdexcept>

namespace mirel {
namespace {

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
    if (!engine_)
        throw std::runtime_error(problem);
    files::addSearchPath((folder() / "assets").string());
    director().replaceScene(Scene::create());
    step();
}

void EngineTest::restartEngine()
{
    // Its pictures would not survive the renderer, and a real restart would not have it either.
    QXSkeletonDataCache::getInstance()->removeAllSkeletonData();
    engine_.reset();
    openEngine();
}

void EngineTest::writeAsset(const std::string& name, std::string_view contents)
{
    std::ofstream(withFolderMade(folder() / "assets" / name), std::ios::binary) << contents;
}

void EngineTest::writePicture(const std::string& name, int width, int height, Rgba color)
{
    EXPECT_TRUE(Image(width, height, color, false).save(withFolderMade(folder() / "assets" / name)));
}

void EngineTest::writeSound(const std::string& name, float seconds)
{
    const auto number = [](std::size_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += static_cast<char>(value >> 8 * i);
        return text;
    };
    const auto chunk = [&](const std::string& id, const std::string& body) {
        return id + number(body.size(), 4) + body;
    };

    // Uncompressed, one channel, two bytes a sample.
    constexpr int kRate = 8000;
    const std::string format =
        number(1, 2) + number(1, 2) + number(kRate, 4) + number(kRate * 2, 4) + number(2, 2) + number(16, 2);
    const std::string samples(static_cast<std::size_t>(seconds * kRate) * 2, '\0');
    writeAsset(name, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)));
}

} // namespace mirel
