#pragma once

#include "drive/Hands.h"
#include "drive/TemporaryFolder.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace mirel {

/// The real engine, off screen, on the stepped clock (14 March 2026, 9:00), with a fixed seed, a fresh data folder and
/// an empty running scene. A point is a pixel. The baked assets are found, and before them whatever `writeAsset` adds.
/// Hands has the gestures, the waits and the screenshots.
class EngineTest : public testing::Test, public Hands {
protected:
    explicit EngineTest(Size frameSize = {1663, 768});
    ~EngineTest() override;

    Engine& engine() override { return *engine_; }
    Scene* scene() { return director().getRunningScene(); }
    /// Adds the node to the running scene.
    template <class T> T* add(T* node, int z = 0)
    {
        scene()->addChild(node, z);
        return node;
    }

    /// A folder that goes with the test.
    const std::filesystem::path& folder() const { return folder_.path(); }
    void writeAsset(const std::string& name, std::string_view contents);
    /// A PNG of one colour.
    void writePicture(const std::string& name, int width, int height, Rgba color = {255, 255, 255, 255});
    /// A WAV of silence.
    void writeSound(const std::string& name, float seconds);

    /// Closes the engine and opens it again on the same data folder.
    void restartEngine();

private:
    void openEngine();

    Size frameSize_;
    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
};

} // namespace mirel

/// Both coordinates within a hundredth of a point.
#define EXPECT_AT(actual, expectedX, expectedY)                                                                        \
    do {                                                                                                               \
        const mirel::Vec2 point_ = (actual);                                                                           \
        EXPECT_NEAR(point_.x, expectedX, 0.01);                                                                        \
        EXPECT_NEAR(point_.y, expectedY, 0.01);                                                                        \
    } while (false)
