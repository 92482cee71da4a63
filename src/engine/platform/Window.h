#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace mirel {

struct WindowOptions {
    std::string title;
    /// In pixels.
    Size size;
    bool offScreen = false;
    bool fullScreen = false;
};

/// A window, or a surface that nobody sees, with its OpenGL ES 2 context made current.
class Window final {
public:
    /// Null when there is no display or no GL; `problem` then says which in one plain sentence.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& problem);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The part that is drawn on, in pixels, as it is now: all of the window, or as much as has the kept shape.
    Size getFrameSize() const;
    /// The pixels between the frame and the window's edges, on each side.
    Vec2 getMargin() const;
    /// From now on the frame has these proportions, whatever becomes of the window.
    void keepShape(Size shape) { shape_ = shape; }
    /// Pixels to one unit of the mouse's coordinates.
    float getPixelDensity() const;

    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);

    /// Shows what has been drawn.
    void present();

    SDL_Window* getHandle() const { return window_; }

private:
    Window() = default;
    Size getDrawableSize() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Size shape_;
};

} // namespace mirel
