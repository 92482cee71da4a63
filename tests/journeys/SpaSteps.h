/*
 * Carries out the spa's treatment by touch, for whoever drives a Player. Aims are taken from the
 * pet's skeleton at the moment of the call, so they follow wherever the pet stands. Order comes
 * from the game: the steps wait for a node to take touches or for P005 to reach a given step.
 * Those that stroke the face keep the finger down from picking up the tool until the stroking is
 * over.
 */
#pragma once

#include "activities/spa/Spa.h"
#include "journeys/Lists.h"
#include "journeys/Sight.h"

/// The spa's steps as a child plays them. Each waits for its turn, and ends when its work is done.
namespace mirel::steps::spa {

// Looks up the running scene at each call, so no reference has to be kept across a change of
// scene.
inline P005& parlour()
{
    auto* spa = dynamic_cast<P005*>(PBase::getRunning());
    Player::expect(spa, "to be in the spa");
    return *spa;
}

inline Vec2 bone(std::string_view name)
{
    return parlour().getPet()->getSkeleton()->getBoneWorldPosition(name);
}

/// A point on the pet's face, counted from its middle.
inline Vec2 onFace(float x, float y)
{
    return bone("mask") + Vec2{x, y};
}

inline void waitForStep(Player& player, P005::Step step)
{
    player.waitUntil("the spa's next step", [step] { return parlour().getStep() == step; });
}

inline void carry(Player& player, const std::string& name, const Target& to)
{
    player.drag(awaitReady(player, name), to);
}

inline void wipe(Player& player)
{
    player.down(player.pointOf(awaitReady(player, "towel001")));
    player.slide(onFace(-200.f, 110.f), 0.3f);
    player.slide(onFace(0.f, 110.f), 0.3f);
    player.shot("wiping");
    // The first star on the bar is the sign that the wiping is done.
    const auto isClean = [] { return parlour().getStarBar()->getStarCount() > 0; };
    player.repeatUntil(
        "a clean face",
        [&] {
            // Covers the face from 220 left to 220 right of its middle, and from -160 to 140 in
            // height.
            player.rub({onFace(-220.f, -160.f), Size{440, 300}}, 100.f, isClean);
        },
        isClean, 3);
    player.up();
}

inline void putOnMask(Player& player)
{
    awaitReady(player, "facial001_icon01");
    player.shot("mask-in-the-dish");
    carry(player, "facial001_icon01", onFace(0.f, 0.f));
}

inline void putOnCucumbers(Player& player)
{
    awaitReady(player, "huanggua_icon001");
    player.shot("cucumbers-in-the-dish");
    // The bone's position is fixed here, before carry waits for the slice to take touches.
    carry(player, "huanggua_icon001", bone("yanl"));
    carry(player, "huanggua_icon002", bone("yanr"));
    waitForStep(player, P005::Step::Clock);
}

inline void takeAllOff(Player& player)
{
    // Nothing can be taken off while the clock is still running.
    waitForStep(player, P005::Step::Removal);
    // On the face the slices go by other names than in the dish, where they were huanggua_icon001
    // and huanggua_icon002.
    carry(player, "huanggua001", "dish");
    carry(player, "huanggua002", "dish");
    player.wait(0.5f);
    player.shot("cucumbers-off");
    carry(player, "facial001", "dish");
    player.wait(0.5f);
    player.shot("all-off");
    waitForStep(player, P005::Step::Painting);
}

inline void choosePattern(Player& player, int number)
{
    player.tap(scrollToItem(player, "p005_pattern_" + std::to_string(number)));
    // The brush taking touches shows that the pattern has been chosen and painting can begin.
    awaitReady(player, "brush");
}

inline void paintWholeFace(Player& player)
{
    // The brush must be held before the rubbing starts, or the strokes would move nothing.
    player.down(player.pointOf(awaitReady(player, "brush")));
    player.rub({onFace(-220.f, -190.f), Size{480, 370}}, 70.f);
    player.up();
}

inline void putSticker(Player& player, const std::string& key, Vec2 spot)
{
    // Lets go a little beside the spot: for one at (-170, -100) the finger ends at (-140, -130).
    pullOut(player, key, spot + Vec2{30.f, -30.f});
    player.up();
}

} // namespace mirel::steps::spa
