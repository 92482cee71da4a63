/*
 * Picks gestures by weighted chance and plays them on the player. The habit that act rolls asks
 * aim for points, mostly inside touchable nodes. The random draws share one seeded generator, so
 * adding or reordering a draw changes all that a seed does afterwards.
 */
#include "drive/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/scene/View.h"

namespace mirel {
namespace {

// Needs 64 bits, because the 1800 days used below come to 155,520,000,000 ms, more than an int
// holds.
constexpr std::int64_t kDayMs = std::int64_t{24} * 3600 * 1000;

bool leadsHome(Vec2 point)
{
    constexpr float kReach = 110.f;
    Node* home = Player::find("button_home");
    return home && glm::distance(point, Player::areaOf(*home).center()) < kReach;
}

} // namespace

void Monkey::act()
{
    struct Habit {
        float share;
        void (Monkey::*act)();
    };
    // The shares add up to 100, so each is a percentage. A roll of 43 leaves 3 after tap and -3
    // after mash, so it becomes a mash.
    static constexpr Habit kHabits[] = {
        {40.f, &Monkey::tap},     {6.f, &Monkey::mash},  {26.f, &Monkey::drag},
        {9.f, &Monkey::scribble}, {4.f, &Monkey::pinch}, {4.f, &Monkey::dragWithInterruption},
        {2.5f, &Monkey::key},     {8.f, &Monkey::pause}, {0.5f, &Monkey::leave},
    };
    float roll = between(0.f, 100.f);
    for (const auto& [share, act] : kHabits)
        if ((roll -= share) <= 0.f)
            return (this->*act)();
}

Vec2 Monkey::within(const Rect& area)
{
    const float x = between(area.minX(), area.maxX());
    return {x, between(area.minY(), area.maxY())};
}

Vec2 Monkey::near(Vec2 point, float reach)
{
    return within(Rect::between(point - reach, point + reach).intersection(view().getVisibleRect()));
}

Vec2 Monkey::aim()
{
    Vec2 point = aimAnywhere();
    while (staying_ && leadsHome(point))
        point = aimAnywhere();
    return point;
}

Vec2 Monkey::aimAnywhere()
{
    const Rect screen = view().getVisibleRect();
    std::vector<Rect> areas;
    for (Node* node : events().getTouchableNodes())
        if (const Rect area = Player::areaOf(*node).intersection(screen); node->isShown() && area.width > 0.f)
            areas.push_back(area);
    // A fifth of the aims ignore the nodes. With no areas at all, going blindly also avoids a
    // modulo by zero below.
    const bool blindly = areas.empty() || between(0.f, 1.f) < 0.2f;
    return within(blindly ? screen : areas[chance_() % areas.size()]);
}

void Monkey::tap()
{
    // The tap of Hands takes the point as it is, whereas the one of Player would throw Stuck for a
    // point off the screen.
    player_.Hands::tap(aim());
    player_.wait(between(0.f, 0.15f));
}

void Monkey::mash()
{
    const Vec2 first = aim();
    player_.down(first, 0);
    player_.down(aim(), 1);
    player_.up(0);
    player_.up(1);
    for (int i = 0; i < 3; ++i)
        player_.Hands::tap(first);
}

void Monkey::drag()
{
    const Vec2 from = aim();
    // Most things want to be brought to the middle.
    const Vec2 to = between(0.f, 1.f) < 0.5f ? near(view().getVisibleRect().center(), 220.f) : aim();
    player_.Hands::drag(from, to, between(0.03f, 0.3f));
}

void Monkey::scribble()
{
    std::vector<Vec2> points{aim()};
    while (points.size() < 8)
        points.push_back(near(view().getVisibleRect().center(), 300.f));
    player_.stroke(points, 0.07f);
}

void Monkey::pinch()
{
    const Vec2 pivot = aim();
    const Vec2 from = near(pivot, 120.f);
    player_.pinch(pivot, from, near(from, 300.f), 0.15f);
}

void Monkey::dragWithInterruption()
{
    player_.down(aim());
    player_.slide(aim(), 0.1f);
    // The first finger is not lifted before what follows: a key in 10% of cases, a trip to the
    // background in 10%, a pause in 30%, a second finger in 50%.
    const float roll = between(0.f, 1.f);
    if (roll < 0.1f) {
        key();
    } else if (roll < 0.2f) {
        leave();
    } else if (roll < 0.5f) {
        pause();
    } else {
        player_.down(aim(), 1);
        player_.up(1);
    }
    player_.slide(aim(), 0.05f);
    player_.up();
}

void Monkey::key()
{
    const float roll = between(0.f, 1.f);
    // One roll serves both choices. While typing, below 0.1 erases, from there to 0.8 types a
    // number from 0 to 12, and the rest presses a key instead.
    if (events().isTyping() && roll < 0.8f)
        player_.type(roll < 0.1f ? "\b" : std::to_string(chance_() % 13));
    else
        player_.press(roll < 0.9f && !staying_ ? Key::Back : Key::Menu);
}

void Monkey::pause()
{
    player_.wait(between(0.2f, 2.f));
}

void Monkey::leave()
{
    // Now and then it finds the device's clock, and sets it up to five years wrong.
    if (between(0.f, 1.f) < 0.2f)
        clock::setWallMs(clock::localMs(2026, 1, 1) + static_cast<int>(between(-1800.f, 1800.f)) * kDayMs);
    player_.leaveFor(between(1.f, 200.f));
}

} // namespace mirel
