/*
 * Sends an analytics event for a moment in an activity, with the event's name and argument drawn
 * from a fixed table. A game without a row is passed over silently.
 */
#include "flow/Analytics.h"

#include "framework/bridge/Promotion.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

struct Activity {
    GameNumber game;
    std::string_view key;
    std::string_view tier;
};

// A new activity is reported only once it has a row here.
constexpr Activity kActivities[] = {
    {GameNumber::DressUp, "p001_mireldress", "free"}, {GameNumber::Album, "p003_album", "free"},
    {GameNumber::Cake, "p004_cake", "free"},          {GameNumber::Spa, "p005_face", "pack"},
    {GameNumber::Wings, "p006_wings", "pack"},        {GameNumber::Care, "p007_care", "pack"},
    {GameNumber::PetDress, "p008_petdress", "free"},  {GameNumber::Horoscope, "p009_Constellation", "free"},
};

} // namespace

void reportActivity(std::string_view moment, GameNumber game)
{
    const auto* activity = std::ranges::find(kActivities, game, &Activity::game);
    // The moment "open" in GameNumber::Cake sends "open_free" with "p004_cake".
    if (activity != std::end(kActivities))
        QXUtils::umengEvent1(fmt::format("{}_{}", moment, activity->tier), activity->key);
}

} // namespace mirel
