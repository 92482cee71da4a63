/*
 * Measures start-up and peak memory in a child process and passes the figures back as text. ask()
 * starts the program anew and reads numbers from its standard output, while run() is the child's
 * side and prints them there. What went wrong goes to standard error and the exit status, apart
 * from the numbers.
 */
#include "bench/Probes.h"

#include "bench/FreshGame.h"
#include "bench/Stopwatch.h"
#include "drive/Journey.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace mirel::probes {
namespace {

/// getrusage will not do: a new program inherits the peak of the process that started it.
double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0.;
    // Goes word by word up to the label, whose value follows in units of 1024 bytes. Without the
    // label the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return 1024. * kilobytes;
}

class MemoryWatcher final : public Player {
public:
    using Player::Player;

    std::size_t mostTextureBytes = 0;

private:
    void runFrame(bool rasterise) override
    {
        constexpr int kFramesBetweenRasterising = 60;
        // The count stands first in the condition, so that it also goes up on frames that are
        // rasterised anyway.
        Player::runFrame(++frames_ % kFramesBetweenRasterising == 0 || rasterise);
        mostTextureBytes = std::max(mostTextureBytes, Texture::totalBytes());
    }

    int frames_ = 0;
};

void drawFirstFrame()
{
    FreshGame game;
    game.host().showSplash();
    game.engine().step(true);
    renderer().finish();
    // A reading of the clock, not a duration: whoever asks has to subtract the time at which the
    // process was started.
    fmt::print("{}\n", steadySeconds());
}

void playTour()
{
    audio().setAlwaysDecodes(true);
    FreshGame game;
    MemoryWatcher player(game.engine());
    player.step();
    Journey::play("tour", player);
    fmt::print("{} {}\n", peakResidentBytes(), player.mostTextureBytes);
}

} // namespace

int run(std::string_view name)
{
    try {
        Player::expect(name == kFirstFrame || name == kTourMemory, "the name of a probe");
        name == kFirstFrame ? drawFirstFrame() : playTour();
        return EXIT_SUCCESS;
    } catch (const Stuck& stuck) {
        std::cerr << stuck.what() << '\n';
        return EXIT_FAILURE;
    }
}

std::vector<double> ask(std::string_view name)
{
    // The program is found by process number, since /proc/self would mean the shell. With exec the
    // shell becomes the probe, and pclose() gets its exit status directly.
    const std::string command = fmt::format("exec /proc/{}/exe {} {}", getpid(), kFlag, name);
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        return {};
    std::vector<double> numbers;
    for (double number = 0.; std::fscanf(output, "%lf", &number) == 1;)
        numbers.push_back(number);
    return pclose(output) == 0 ? numbers : std::vector<double>{};
}

} // namespace mirel::probes
