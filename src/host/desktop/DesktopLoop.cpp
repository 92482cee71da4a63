#include "host/desktop/DesktopLoop.h"

#include "engine/core/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace mirel {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kFrameTime =
    std::chrono::duration_cast<Steady::duration>(std::chrono::duration<float>(Engine::kFrameSeconds));
/// A window is put back in shape only once the hand that resizes it has come to rest.
constexpr std::int64_t kResizeRestMs = 500;

Size sizeOf(SDL_Window* window)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

void resize(SDL_Window* window, Size size)
{
    SDL_SetWindowSize(window, static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
}

Size screenSizeOf(SDL_Window* window, int (*getBounds)(int, SDL_Rect*) = SDL_GetDisplayBounds)
{
    SDL_Rect screen{};
    return getBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0 ? Size(screen.w, screen.h) : sizeOf(window);
}

/// Less the desktop's panels.
Size usableSizeOf(SDL_Window* window)
{
    return screenSizeOf(window, SDL_GetDisplayUsableBounds);
}

/// The window's size, or less when that does not fit.
Size shrinkToScreen(SDL_Window* window)
{
    const Size size = sizeOf(window);
    const Size fitted = size.fittedInto(usableSizeOf(window));
    if (fitted.width >= size.width)
        return size;
    resize(window, fitted);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return fitted;
}

void setIcon(SDL_Window* window)
{
    auto icon = Image::load("icon.png", false);
    if (!icon)
        return;
    constexpr int kPixelBytes = sizeof(Rgba);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->getPixels().data(), icon->getWidth(), icon->getHeight(),
                                           kPixelBytes * 8, kPixelBytes * icon->getWidth(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// An input method, or a keyboard on the screen, is woken only for a text field.
void followTextField()
{
    const bool wanted = events().isTyping();
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

DesktopLoop::DesktopLoop(Engine& engine, bool fitScreen) : engine_(engine), input_(engine.getWindow())
{
    Window& window = engine.getWindow();
    setIcon(window.getHandle());
    // A child's first click should count, even when it also wakes the window.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Scenes are laid out for the shape that they find at launch, which must be a landscape.
    shape_ = fitScreen && !window.isFullScreen() ? shrinkToScreen(window.getHandle()) : sizeOf(window.getHandle());
    if (const Size screen = screenSizeOf(window.getHandle()); window.isFullScreen())
        shape_ = screen.width > screen.height ? screen : EngineOptions().frameSize;
    window.keepShape(shape_);
    view().setFrameSize(window.getFrameSize());
}

void DesktopLoop::run()
{
    auto nextFrame = Steady::now();
    while (!director().isQuitting()) {
        SDL_Event event{};
        if (minimised_) {
            if (SDL_WaitEvent(&event))
                handle(event);
            continue;
        }

        while (SDL_PollEvent(&event))
            handle(event);
        regainShape();
        // A stopped game draws nothing by itself, and the window would show an old buffer.
        if (director().isStopped())
            engine_.redraw();
        engine_.frame();
        engine_.getWindow().present();
        followTextField();

        nextFrame = std::max(nextFrame + kFrameTime, Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopLoop::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        director().quit();
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event.window.event);
    else if (!minimised_)
        input_.handle(event);
}

void DesktopLoop::handleWindowEvent(std::uint8_t kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        input_.forgetFingers();
        engine_.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised_ = false;
        engine_.enterForeground();
        break;
    case SDL_WINDOWEVENT_RESIZED: resizedAtMs_ = clock::steadyMs(); break;
    default: break;
    }
}

/// Where the desktop has the last word on the size, the frame keeps its shape between black margins.
void DesktopLoop::regainShape()
{
    if (!resizedAtMs_ || clock::steadyMs() - *resizedAtMs_ < kResizeRestMs)
        return;
    resizedAtMs_.reset();

    SDL_Window* window = engine_.getWindow().getHandle();
    const Size size = sizeOf(window);
    if (shape_.fittedInto(size) == size ||
        (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)))
        return;

    // The area is kept, so that pulling a single edge outwards does make the window larger.
    const float scale = std::sqrt(size.width * size.height / (shape_.width * shape_.height));
    const Size largest = shape_.fittedInto(usableSizeOf(window));
    resize(window, shape_.width * scale < largest.width ? shape_ * scale : largest);
}

} // namespace mirel
