// The cases that take in the game as a whole: its launch, and the tour's longest frame and peak memory.

#include "bench/FreshGame.h"
#include "bench/Probes.h"
#include "bench/Stopwatch.h"
#include "drive/Game.h"
#include "drive/Journey.h"
#include "engine/core/Clock.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>

namespace mirel {
namespace {

/// From the start of a process, on a fresh install, until its first frame is drawn.
void launch(benchmark::State& state)
{
    for ([[maybe_unused]] const auto run : state) {
        const double start = steadySeconds();
        const std::vector<double> drawnAt = probes::ask(probes::kFirstFrame);
        if (drawnAt.empty())
            return state.SkipWithError("The game did not start.");
        state.SetIterationTime(drawnAt.front() - start);
    }
}

/// Finds the longest frame of play. To rasterise every one would take a quarter of an hour, so it picks those whose
/// logic was slow, those that draw something else than the one before, and one in every few.
///
/// On the stepped clock a frame waits for the pictures that it asked to be read in the background. In play they are
/// read beside the frames, so a frame's time leaves that wait out; `withWaitsMs` is the longest frame with it.
class HitchWatcher final : public Player {
public:
    using Player::Player;

    void report(benchmark::State& state) const
    {
        state.SetIterationTime(longest_);
        state.counters["over100Ms"] = hitches_;
        state.counters["withWaitsMs"] = 1000. * longestWithWaits_;
        state.SetLabel(where_);
    }

private:
    static constexpr int kFramesBetweenSamples = 60;
    static constexpr double kSlowLogicSeconds = 0.003;
    static constexpr double kHitchSeconds = 0.1;

    void runFrame(bool rasterise) override
    {
        const bool wasInPlay = isInPlay();
        const int scene = game::sceneNumber();
        const double start = steadySeconds();
        clock::BackgroundWait::take();
        engine().step(false);
        const double waited = clock::BackgroundWait::take();
        const double logic = steadySeconds() - start - waited;

        const bool drawsMore = renderer().getDrawCalls() > std::exchange(drawCalls_, renderer().getDrawCalls());
        if (++frames_ % kFramesBetweenSamples == 0 || rasterise || drawsMore || logic > kSlowLogicSeconds)
            engine().redraw();
        renderer().finish();

        const double seconds = steadySeconds() - start - waited;
        if (!wasInPlay)
            return;
        longestWithWaits_ = std::max(longestWithWaits_, seconds + waited);
        hitches_ += seconds > kHitchSeconds;
        if (seconds > longest_) {
            longest_ = seconds;
            where_ = fmt::format("scene {}, frame {}, {:.0f} ms of logic", scene, frames_, 1000. * logic);
        }
    }

    int frames_ = 0;
    int drawCalls_ = 0;
    int hitches_ = 0;
    double longest_ = 0.;
    double longestWithWaits_ = 0.;
    std::string where_;
};

void longestFrame(benchmark::State& state)
{
    for ([[maybe_unused]] const auto once : state) {
        try {
            FreshGame game;
            HitchWatcher player(game.engine());
            player.step();
            Journey::play("tour", player);
            player.report(state);
        } catch (const Stuck& stuck) {
            state.SkipWithError(stuck.what());
        }
    }
}

void memory(benchmark::State& state)
{
    for ([[maybe_unused]] const auto once : state) {
        const std::vector<double> bytes = probes::ask(probes::kTourMemory);
        if (bytes.size() != 2)
            return state.SkipWithError("The tour did not reach its end.");
        state.counters["peakResidentMB"] = bytes[0] / 1e6;
        state.counters["peakTexturesMB"] = bytes[1] / 1e6;
    }
}

BENCHMARK(launch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(longestFrame)->Name("tour/longestFrame")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory)->Name("tour/memory")->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace mirel
