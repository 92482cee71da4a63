/*
 * Brings up SDL's video subsystem, a window and an ES 2 context, and later takes them down in
 * reverse. The order in `open` matters: driver hints come before the subsystem starts, GL
 * attributes before the window is made, and the swap interval after the context is current. The
 * frame's size and margin are worked out afresh from the drawable size at each call, so a resize
 * needs no bookkeeping.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace mirel {

namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

/// The video drivers worth trying for a window. Left to itself, SDL would settle for one that shows nothing.
std::string displayDrivers()
{
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        const bool showsNothing = name == "offscreen" || name == "dummy" || name == "evdev";
        // Wayland looks for its socket in that directory, so without it the driver could not
        // connect.
        const bool wouldComplain = name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR");
        if (!showsNothing && !wouldComplain)
            names += name + ",";
    }
    return names;
}

void askForEs2()
{
    // GLX has no ES configurations on some servers; EGL always has.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Nothing here is drawn with a depth test, so the buffer that SDL asks for by default would be
    // wasted memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Uint32 flagsFor(const WindowOptions& options)
{
    // Off screen, `fullScreen` has no effect.
    if (options.offScreen)
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return options.fullScreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& problem)
{
    const auto fail = [&problem](std::string_view sentence) {
        // SDL's own words go to the log only; the caller gets the plain sentence.
        logDebug("Window", SDL_GetError());
        problem = sentence;
        return nullptr;
    };

    if (options.offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads a quit event off screen, so a signal must end the process by itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // A driver named in the environment still comes first.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // The reset above also lifts the override left by an earlier off-screen window, which a
        // hint of normal priority could not replace.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("There is no display to show the game on.");
    // Made only once the subsystem has started, because the destructor quits it. A failure from
    // here on cleans up through that destructor, which allows for a missing window or context.
    std::unique_ptr<Window> window(new Window);

    askForEs2();
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                       flagsFor(options));
    window->context_ = window->window_ ? SDL_GL_CreateContext(window->window_) : nullptr;
    if (!window->context_)
        return fail("The game needs OpenGL ES 2, which this machine does not offer.");

    if (!options.offScreen) {
        SDL_SetWindowMinimumSize(window->window_, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
    return window;
}

Window::~Window()
{
#ifdef __SANITIZE_ADDRESS__
    // Now rather than at exit: once the graphics driver is unloaded, all that it kept would look lost.
    __lsan_do_leak_check();
#endif
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::getFrameSize() const
{
    // An empty shape means that none is kept.
    const Size all = getDrawableSize();
    return shape_ == Size() ? all : shape_.fittedInto(all);
}

Vec2 Window::getMargin() const
{
    // A drawable of 1920 by 1080 with a frame of 1440 by 1080 gives (960, 540) less (720, 540), a
    // margin of (240, 0).
    return getDrawableSize().center() - getFrameSize().center();
}

Size Window::getDrawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

float Window::getPixelDensity() const
{
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A window 1280 units wide with 2560 pixels gives 2. A width of zero gives 1 rather than a
    // division by zero.
    return width > 0 ? getDrawableSize().width / static_cast<float>(width) : 1.f;
}

bool Window::isFullScreen() const
{
    // The desktop kind of full screen contains this bit too, so the test holds for both kinds.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool fullScreen)
{
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::present()
{
    SDL_GL_SwapWindow(window_);
}

} // namespace mirel
