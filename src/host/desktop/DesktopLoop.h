#pragma once

#include "host/desktop/DesktopInput.h"

#include <cstdint>
#include <optional>

namespace mirel {

class Engine;

/// Runs an engine in its window, 60 frames a second, and looks after that window.
class DesktopLoop final {
public:
    /// The window keeps the shape that it has after this. With `fitScreen` it first shrinks to fit the screen.
    DesktopLoop(Engine& engine, bool fitScreen);

    /// Until the window is closed or the game quits.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(std::uint8_t kind);
    void regainShape();

    Engine& engine_;
    DesktopInput input_;
    Size shape_;
    std::optional<std::int64_t> resizedAtMs_;
    bool minimised_ = false;
};

} // namespace mirel
