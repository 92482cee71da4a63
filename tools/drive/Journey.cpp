/*
 * Keeps journeys in a map by name, filled by the constructor, and plays one whole or up to a step.
 * A partial play ends by an exception thrown from the step watcher.
 */
#include "drive/Journey.h"

#include <fmt/core.h>

#include <map>

namespace mirel {
namespace {

using Journeys = std::map<std::string, void (*)(Player&), std::less<>>;

} // namespace

Journey::Journey(std::string_view name, void (*play)(Player&))
{
    immortal<Journeys>().emplace(name, play);
}

void Journey::play(std::string_view name, Player& player)
{
    const auto journey = immortal<Journeys>().find(name);
    if (journey == immortal<Journeys>().end())
        throw Stuck(fmt::format("there is no journey called \"{}\"", name));
    journey->second(player);
}

void Journey::begin(std::string_view name, int steps, Player& player)
{
    struct FarEnough {};
    // The former watcher does not hear the steps of this play.
    Player::StepWatcher former = player.watchSteps([&steps](std::string_view) {
        if (--steps <= 0)
            throw FarEnough{};
    });
    try {
        play(name, player);
    } catch (const FarEnough&) {
        // Each up runs a frame, which can change the list of touches, so the loop walks a copy.
        for (const Touch& touch : std::vector(events().getActiveTouches()))
            player.up(touch.id);
    }
    player.watchSteps(std::move(former));
}

} // namespace mirel
