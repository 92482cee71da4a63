/*
 * Runs a script of commands against the game off screen, with the clock stepped and the random
 * seed fixed so that a run can be repeated. The command line fills the options, and drive checks
 * them, opens and launches the engine, then feeds lines to the Script one at a time. The first
 * failure ends the run with a message on standard error and a failing exit code.
 */
#include "drive/Script.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "flow/App.h"
#include "host/desktop/DesktopHost.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iostream>

namespace {

using namespace mirel;

// Empty data or script means not given: drive then uses the temporary folder or standard input.
struct Options {
    std::string data;
    std::string size = "1366x768";
    unsigned seed = 1;
    std::string now = "2026-03-14T09:00";
    std::string script;
};

int fail(std::string_view why)
{
    std::cerr << why << '\n';
    return EXIT_FAILURE;
}

/// A crash in a long unattended run should at least say where it happened. The addresses are resolved afterwards,
/// with addr2line on the same build.
void sayWhereAndDie(int signal)
{
    // The frames sit on the stack and are written straight to the descriptor, since the heap may
    // be broken by now. Only the innermost 64 are kept.
    std::array<void*, 64> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    backtrace_symbols_fd(frames.data(), depth, STDERR_FILENO);
    // With the default action back, raising the signal again ends the process by that same signal,
    // so the parent still sees a crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void tellCrashes()
{
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction current {};
        // A sanitizer has a better handler of its own.
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(signal, sayWhereAndDie);
    }
}

int runLines(std::istream& lines, Script& script)
{
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            script.run(line);
        } catch (const std::exception& error) {
            return fail(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
    return EXIT_SUCCESS;
}

int drive(const Options& options)
{
    tellCrashes();
    const auto now = Script::parseTime(options.now);
    if (!now)
        return fail("--now wants a time such as 2026-03-14T09:00.");
    // Clock and seed are set before the engine opens, so launch already runs under them.
    clock::useStepped(*now);
    rng::fixSeed(options.seed);

    const auto size = Engine::parseFrameSize(options.size);
    if (!size)
        return fail("--size wants a size such as 1366x768.");

    const std::string assets = Engine::defaultAssetFolder();
    if (!Engine::hasAssets(assets))
        return fail(fmt::format("The game's pictures and sounds are missing from {}.", assets));

    // Declared before the engine, so it is destroyed after it and the folder outlasts its user.
    const TemporaryFolder fresh;
    DesktopHost host({});
    std::string problem;
    const auto engine = Engine::open({.frameSize = *size,
                                      .offScreen = true,
                                      .assetFolder = assets,
                                      .dataFolder = options.data.empty() ? fresh.path().string() : options.data},
                                     problem);
    if (!engine)
        return fail(problem);
    if (!engine->launch(createApplication()))
        return fail("The game could not start.");

    Player player(*engine);
    player.step();
    Script script(player, options.seed, std::cout);
    std::ifstream file(options.script);
    return runLines(options.script.empty() ? std::cin : file, script);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App commandLine("Plays Mirel off screen, on a stepped clock, from a script of one command a line.");
    commandLine.add_option("--data", options.data, "Where saves go; a fresh folder when not given");
    commandLine.add_option("--size", options.size, "The screen, in pixels")->capture_default_str();
    commandLine.add_option("--seed", options.seed, "The same seed and script give the same run")->capture_default_str();
    commandLine.add_option("--now", options.now, "The local time at launch")->capture_default_str();
    commandLine.add_option("script", options.script, "Standard input when not given")->check(CLI::ExistingFile);
    // On a bad option or a call for help, this macro returns from main with the parser's exit
    // code.
    CLI11_PARSE(commandLine, argc, argv);
    return drive(options);
}
