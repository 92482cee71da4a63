/*
 * Reads the command line, checks that the game can run, then builds host, engine and loop in that
 * order and plays until the loop ends. Each check prints its reason and ends the program with a
 * failure code. The data folder is claimed before the engine opens, so a second copy stops before
 * it touches any saves.
 */
#include "engine/platform/Engine.h"
#include "flow/App.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopLoop.h"
#include "host/desktop/UserFolders.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

namespace {

using namespace mirel;

struct Options {
    std::string size;
    bool fullScreen = false;
    std::string data;
};

int fail(std::string_view why)
{
    std::cerr << why << '\n';
    return EXIT_FAILURE;
}

/// Two games on one data folder would undo each other's saves. The claim ends with the process, however that ends.
bool claim(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The descriptor is left open deliberately, because the lock lasts as long as it does.
    // O_CLOEXEC keeps it from programs started by the game; a browser that inherited it would hold
    // the claim after the game has ended.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held by someone else refuses the start. Other errors, such as a file system
    // without locks, let the game go on.
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

int play(const Options& options)
{
    EngineOptions setUp{.title = "Mirel",
                        .fullScreen = options.fullScreen,
                        .assetFolder = Engine::defaultAssetFolder(),
                        .dataFolder = options.data.empty() ? userFolders::data() : options.data};
    if (!options.size.empty()) {
        const auto size = Engine::parseFrameSize(options.size);
        if (!size)
            return fail("--size wants a size such as 1366x768.");
        setUp.frameSize = *size;
    }
    if (!Engine::hasAssets(setUp.assetFolder))
        return fail(fmt::format("The game's pictures and sounds are missing from {}.", setUp.assetFolder));
    // Empty only when there is neither --data, nor an absolute XDG_DATA_HOME, nor an absolute
    // HOME.
    if (setUp.dataFolder.empty())
        return fail("There is no home folder to save in; name a folder with --data.");
    if (!claim(setUp.dataFolder))
        return fail("Mirel is already running.");

    // The host outlives the engine, whose last scene may still speak to it.
    DesktopHost host({.albumFolder = options.data.empty() ? userFolders::album() : "", .launcher = links::launch});
    std::string problem;
    const auto engine = Engine::open(setUp, problem);
    if (!engine)
        return fail(problem);

    // A size given by hand is taken as it is; only the default may shrink to the screen. The loop
    // must exist before the launch, since its constructor settles the frame size for which the
    // scenes are laid out.
    DesktopLoop loop(*engine, options.size.empty());
    if (!engine->launch(createApplication()))
        return fail("The game could not start.");
    host.showSplash();
    loop.run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App commandLine("Mirel: dress up, bake, paint and look after seven pets.");
    commandLine.add_option("--size", options.size, "The window, in pixels; 1366x768 if that fits")->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    commandLine.add_option("--data", options.data, "Keep saves and the album in this folder")->type_name("DIR");
    commandLine.set_version_flag("--version", fmt::format("mirel {}", DesktopHost::version()));
    commandLine.footer(
        "The mouse is a finger and Escape is the back key. To pinch, hold the button and turn the wheel,\n"
        "or drag with Ctrl, Shift or Alt.");
    // This macro returns from main by itself after --help, --version or a wrong argument, so play
    // sees only options that parsed.
    CLI11_PARSE(commandLine, argc, argv);
    return play(options);
}
