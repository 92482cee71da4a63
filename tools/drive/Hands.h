#pragma once

#include "engine/core/Color.h"
#include "engine/input/Events.h"
#include "engine/platform/Engine.h"

#include <span>
#include <string>

namespace mirel {

/// Plays an engine on the stepped clock, through its real input. Each gesture runs the frames that deliver it.
class Hands {
public:
    virtual ~Hands() = default;
    virtual Engine& engine() = 0;

    void step(int frames = 1);
    void wait(float seconds);

    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    /// Moves a finger that is down in a straight line, one move a frame.
    void slide(Vec2 to, float seconds, int finger = 0);
    void up(int finger = 0);

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds = 0.5f);
    /// One stroke through all the points.
    void stroke(std::span<const Vec2> points, float secondsBetween = 0.2f);
    /// Holds one finger on `pivot` and drags a second.
    void pinch(Vec2 pivot, Vec2 from, Vec2 to, float seconds = 0.5f);

    void press(Key key);
    void type(std::string text);
    /// A trip to the background and back.
    void leaveFor(float seconds);

    /// Draws the screen as it is now and reads the pixel at a design point.
    Rgba pixelAt(Vec2 point);
    /// Draws the screen as it is now into a PNG file.
    bool saveShot(const std::string& path);

protected:
    /// Every frame passes here, for those who watch or time them.
    virtual void runFrame(bool rasterise);

private:
    unsigned frames_ = 0;
    /// The most that textures have taken since the screen was last rasterised.
    std::size_t mostTextureBytes_ = 0;
};

} // namespace mirel
