#pragma once

#include "drive/Player.h"

#include <random>

namespace mirel {

/// Plays like a toddler: at random, but mostly at things that answer.
class Monkey final {
public:
    Monkey(Player& player, unsigned seed) : player_(player), chance_(seed) {}

    /// One tap, drag, scribble, pinch, key, pause or trip to the background.
    void act();
    /// A staying monkey keeps off the ways to the hub, and so gets far into a scene.
    void setStaying(bool staying) { staying_ = staying; }

private:
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(chance_); }
    Vec2 within(const Rect& area);
    Vec2 near(Vec2 point, float reach);
    Vec2 aim();
    Vec2 aimAnywhere();

    void tap();
    void mash();
    void drag();
    void scribble();
    void pinch();
    void dragWithInterruption();
    void key();
    void pause();
    void leave();

    Player& player_;
    std::mt19937 chance_;
    bool staying_ = false;
};

} // namespace mirel
