#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Events.h"

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;

namespace mirel {

class Window;

/// Turns the mouse, a touch screen and the keyboard into the engine's input.
///
/// The left button is a finger. While it is held, the wheel puts a second finger down and slides it nearer or
/// farther; with Ctrl, Shift or Alt the mouse moves that second finger instead of the first.
class DesktopInput final {
public:
    explicit DesktopInput(const Window& window) : window_(window) {}

    void handle(const SDL_Event& event);
    /// The engine has taken every finger off the screen.
    void forgetFingers();

private:
    void press(Vec2 point);
    void moveMouse(Vec2 point);
    void release();
    void spreadTo(Vec2 spread);
    void touch(TouchPhase phase, std::int64_t id, Vec2 fraction);
    Vec2 fromMouse(int x, int y) const;
    Vec2 fromPixels(Vec2 pixels) const;

    const Window& window_;
    Vec2 mouse_;
    /// Where the mouse's finger is, while it is down.
    std::optional<Vec2> finger_;
    /// From there to the second finger, while that is down.
    std::optional<Vec2> spread_;
    /// The engine's number for each of the touch screen's fingers.
    std::map<std::int64_t, int> touches_;
};

} // namespace mirel
