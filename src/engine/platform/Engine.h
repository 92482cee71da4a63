#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mirel {

class Window;

struct EngineOptions {
    std::string title;
    /// In pixels.
    Size frameSize{1366, 768};
    bool offScreen = false;
    bool fullScreen = false;
    std::string assetFolder;
    /// Where settings and saved files go; made when missing.
    std::string dataFolder;
};

/// Opens the window, the renderer, sound and storage, runs frames, and closes all again. One at a time.
class Engine {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    /// Null when it cannot start; `problem` then says why in one plain sentence.
    static std::unique_ptr<Engine> open(const EngineOptions& options, std::string& problem);
    ~Engine();

    /// The assets that belong to this build: MIREL_ASSETS, else those installed or baked beside the library.
    static std::string defaultAssetFolder();
    /// Whether the folder has been given its assets, going by the one that every game needs: the system font.
    static bool hasAssets(const std::string& folder);
    /// From "1366x768"; nothing for any other form, or a size that cannot be drawn.
    static std::optional<Size> parseFrameSize(const std::string& text);

    bool launch(std::unique_ptr<Application> application);

    /// One frame: input, actions, updates, timers, the scene swap, drawing, then the release of autoreleased objects
    /// and the commit of the settings. dt is the clock's time since the last frame, but never 0 or the length of a
    /// pause. Without `rasterise` the screen is left as it is. The caller presents the window.
    void frame(bool rasterise = true);
    /// Moves the stepped clock on by 1/60 s and runs that frame.
    void step(bool rasterise = false);
    /// Draws the screen again without letting time pass.
    void redraw();

    void enterBackground();
    void enterForeground();

    Window& getWindow() { return *window_; }

private:
    Engine();
    void run(float dt, bool rasterise);
    void draw(bool rasterise);

    std::unique_ptr<Window> window_;
    std::unique_ptr<Application> application_;
    std::optional<std::int64_t> lastFrameMs_;
    bool inBackground_ = false;
};

} // namespace mirel
