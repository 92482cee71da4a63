/*
 * Starts the shared services, runs them frame by frame and closes them again. frame() and step()
 * both end in run(), and differ in where dt comes from: the steady clock, held within limits, or a
 * fixed 1/60 s. The services are reached through functions and are not members, so the destructor
 * has to empty and close them itself, in order. A stopped director turns run() into a no-op.
 */
#include "engine/platform/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/input/Events.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace mirel {
namespace {

constexpr float kShortestFrame = 0.001f;
constexpr float kLongestFrame = 0.1f;

std::filesystem::path libraryFolder()
{
    Dl_info library{};
    // The address of anything inside this library will do; dladdr names the file that was loaded
    // there. canonical() then follows symbolic links, so the folder is the one that holds the real
    // file.
    dladdr(&kShortestFrame, &library);
    std::error_code ignored;
    return std::filesystem::canonical(library.dli_fname, ignored).parent_path();
}

} // namespace

Engine::Engine() = default;

std::unique_ptr<Engine> Engine::open(const EngineOptions& options, std::string& problem)
{
    if (!files::setWritableFolder(options.dataFolder)) {
        problem = fmt::format("The data folder {} cannot be written to.", options.dataFolder);
        return nullptr;
    }
    files::setAssetFolder(options.assetFolder);
    heap::tune();

    auto window = Window::open({options.title, options.frameSize, options.offScreen, options.fullScreen}, problem);
    if (!window)
        return nullptr;
    if (!renderer().open()) {
        problem = "The graphics driver cannot run OpenGL ES 2 programs.";
        return nullptr;
    }

    // Built only when the window and the renderer are open, so an earlier failure returns without
    // running the destructor.
    std::unique_ptr<Engine> engine(new Engine);
    engine->window_ = std::move(window);
    view() = {};
    view().setFrameSize(engine->window_->getFrameSize());
    // Without a store the game still plays, from memory.
    settings().open(files::writableFolder() + "settings.db");
    audio().open();
    return engine;
}

Engine::~Engine()
{
    // Scenes, the application, timers and listeners go while sound, settings and renderer are
    // still open for whatever they release. window_ is a member and outlives this body, so the
    // renderer closes before its window does.
    director().clear();
    application_.reset();
    scheduler().clear();
    events().clear();
    releaseFrameObjects();

    audio().close();
    settings().close();
    renderer().close();
}

std::string Engine::defaultAssetFolder()
{
    if (const char* folder = std::getenv("MIREL_ASSETS"))
        return folder;
    // Installed, the library lies in <prefix>/lib/<game>; built, in build/<preset>/bin.
    const std::filesystem::path library = libraryFolder();
    // Two folders up: /usr/lib/game leads to /usr/share/game, and build/dev/bin to build/assets.
    const std::filesystem::path root = library.parent_path().parent_path();
    return library.filename() == "bin" ? root / "assets" : root / "share" / library.filename();
}

bool Engine::hasAssets(const std::string& folder)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / kSystemFont, ignored);
}

std::optional<Size> Engine::parseFrameSize(const std::string& text)
{
    int width = 0;
    int height = 0;
    char more = 0;
    // The %c catches anything after the height: "1366x768p" yields three items and is refused.
    // Five digits at most keep the numbers from overflowing.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > Image::kMaxSide)
        return std::nullopt;
    return Size(width, height);
}

bool Engine::launch(std::unique_ptr<Application> application)
{
    application_ = std::move(application);
    return application_->applicationDidFinishLaunching();
}

void Engine::frame(bool rasterise)
{
    const std::int64_t now = clock::steadyMs();
    const std::optional<std::int64_t> last = std::exchange(lastFrameMs_, now);
    // The first frame counts as 1/60 s, two within one millisecond as 0.001 s, and a stall of
    // three seconds as 0.1 s.
    run(last ? std::clamp(static_cast<float>(now - *last) / 1000.f, kShortestFrame, kLongestFrame) : kFrameSeconds,
        rasterise);
}

void Engine::step(bool rasterise)
{
    clock::advance(kFrameSeconds);
    run(kFrameSeconds, rasterise);
}

void Engine::run(float dt, bool rasterise)
{
    if (director().isStopped()) {
        // Forgotten, so that the first frame after a stop does not count the time in between.
        lastFrameMs_.reset();
        return;
    }
    // Input comes before the updates that react to it, and drawing after them all. Autoreleased
    // objects live until the drawing is done, and the heap is looked at last, when their memory
    // has been given up.
    events().deliverQueued();
    textures().poll();
    audio().update(dt);
    scheduler().step(dt);
    director().advanceScenes(dt);
    draw(rasterise);
    releaseFrameObjects();
    settings().commit();
    heap::update();
}

void Engine::redraw()
{
    draw(true);
}

void Engine::draw(bool rasterise)
{
    // Asked for at each drawing, so a resized window takes effect at once.
    view().setFrameSize(window_->getFrameSize());
    renderer().beginFrame(view(), rasterise, window_->getMargin());
    director().draw(renderer());
    renderer().endFrame();
}

void Engine::enterBackground()
{
    // The flag makes repeated calls harmless: the application hears of each change once.
    if (std::exchange(inBackground_, true))
        return;
    events().cancelTouches();
    if (application_)
        application_->applicationDidEnterBackground();
    // The process may never be woken again.
    settings().flush();
}

void Engine::enterForeground()
{
    if (!std::exchange(inBackground_, false))
        return;
    // The time spent in the background is not played back; the next frame counts as 1/60 s.
    lastFrameMs_.reset();
    if (application_)
        application_->applicationWillEnterForeground();
    events().post(kForegroundEvent);
}

} // namespace mirel
