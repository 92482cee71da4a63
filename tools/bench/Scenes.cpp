// The cases scene/N: what the frames of one scene cost while a journey plays it from start to end.

#include "bench/FreshGame.h"
#include "bench/Stopwatch.h"
#include "drive/Game.h"
#include "drive/Journey.h"
#include "engine/scene/View.h"
#include "services/GameNumber.h"

#include <benchmark/benchmark.h>

namespace mirel {
namespace {

constexpr int kFramesBetweenSamples = 12;
constexpr std::size_t kFewestSamples = 15;

/// Empty for the scene that no child can reach.
std::string_view journeyThrough(GameNumber scene)
{
    switch (starGameOf(scene)) {
    case GameNumber::DressUp: return "dressup";
    case GameNumber::Album: return "album";
    case GameNumber::Cake: return "cake";
    case GameNumber::Spa: return "spa";
    case GameNumber::Wings: return "wings";
    case GameNumber::Care: return "care";
    case GameNumber::Horoscope: return "horoscope";
    case GameNumber::Title: return "intro";
    // Its two visits take in all that the hub does: gifts, guests, wishes, scrolling and rewards.
    case GameNumber::Hub:
    case GameNumber::PetDress: return "petdress";
    default: return {};
    }
}

/// The yardstick: one translucent picture over the whole screen, filtered as any sprite that moves is.
class Layer {
public:
    void draw() const
    {
        constexpr Vec2 kOffThePixelGrid{0.25f, 0.25f};
        renderer().beginFrame(view(), true);
        renderer().drawRect({.texture = picture_, .blend = kPremultipliedBlend}, view().getVisibleRect(),
                            {kOffThePixelGrid, picture_->getSize()}, withAlpha(kWhite), {});
        renderer().endFrame();
    }

private:
    static Image veil()
    {
        return {static_cast<int>(FreshGame::kScreen.width), static_cast<int>(FreshGame::kScreen.height),
                premultiplied({255, 150, 200}, kOpaque / 2)};
    }

    Ref<Texture> picture_ = Texture::create(veil());
};

/// Times every frame of one scene. Some are rasterised, each followed by the layer, so that both meet the same machine.
class SceneWatcher final : public Player {
public:
    SceneWatcher(Engine& engine, int scene) : Player(engine), scene_(scene) {}

    void report(benchmark::State& state)
    {
        expect(frames_.count() >= kFewestSamples, "the journey to stay in the scene for a while");
        state.SetIterationTime(frames_.median());
        state.counters["layers"] = frames_.median() / layers_.median();
        state.counters["layers90"] = frames_.quantile(0.9) / layers_.quantile(0.9);
        state.counters["drawCalls"] = mostDrawCalls_;
        state.counters["logicMs"] = 1000. * logic_.median();
    }

private:
    void runFrame(bool rasterise) override
    {
        if (!isInPlay() || game::sceneNumber() != scene_)
            return Player::runFrame(rasterise);

        const bool isSample = ++framesSeen_ % kFramesBetweenSamples == 0;
        (isSample ? frames_ : logic_).time([&] { engine().step(isSample); });
        if (isInPlay())
            mostDrawCalls_ = std::max(mostDrawCalls_, renderer().getDrawCalls());
        if (isSample)
            layers_.time([this] { layer_.draw(); });
    }

    int scene_;
    int framesSeen_ = 0;
    int mostDrawCalls_ = 0;
    Layer layer_;
    Stopwatch frames_;
    Stopwatch layers_;
    Stopwatch logic_;
};

void scene(benchmark::State& state)
{
    const int number = static_cast<int>(state.range());
    for ([[maybe_unused]] const auto once : state) {
        try {
            FreshGame game;
            SceneWatcher player(game.engine(), number);
            player.step();
            if (const std::string_view journey = journeyThrough(GameNumber{number}); !journey.empty()) {
                Journey::play(journey, player);
            } else {
                game::jumpToScene(player, number);
                player.wait(10.f);
            }
            player.report(state);
        } catch (const Stuck& stuck) {
            state.SkipWithError(stuck.what());
        }
    }
}

BENCHMARK(scene)
    ->DenseRange(toInt(GameNumber::DressUp), toInt(GameNumber::CakeServing))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mirel
