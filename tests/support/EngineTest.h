#pragma once

#include "engine/input/Events.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace mirel {

/// The real engine, off screen, on the stepped clock (14 March 2026, 9:00), with a fixed seed, a fresh data folder and
/// an empty running scene. A point is a pixel. The baked assets are found, and before them whatever `writeAsset` adds.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Size frameSize = {1663, 768});
    ~EngineTest() override;

    Engine& engine() { return *engine_; }
    Scene* scene() { return director().getRunningScene(); }
    /// Adds the node to the running scene.
    template <class T> T* add(T* node, int z = 0)
    {
        scene()->addChild(node, z);
        return node;
    }

    void step(int frames = 1);
    void wait(float seconds);

    // Each of these runs the frame that delivers it.
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(int finger = 0);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds = 0.5f);
    void press(Key key);
    void type(std::string text);

    /// Draws the screen as it is now and reads one pixel of it.
    Rgba pixelAt(Vec2 point);
    /// Draws the screen as it is now into a PNG file.
    void saveShot(const std::string& path);

    /// A folder that goes with the test.
    const std::filesystem::path& folder() const { return folder_; }
    void writeAsset(const std::string& name, std::string_view contents);
    /// A PNG of one colour.
    void writePicture(const std::string& name, int width, int height, Rgba color = {255, 255, 255, 255});

    /// Closes the engine and opens it again on the same data folder.
    void restartEngine();

private:
    void openEngine();

    Size frameSize_;
    std::filesystem::path folder_;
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
