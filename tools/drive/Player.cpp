/*
 * Finds nodes by walking the scene and its overlay, and builds waits, checks and gestures on that
 * search. Targets become points in pointOf, and Hands does the touching. Waiting means stepping
 * frames between checks, so time passes on the engine's clock, and a wait that runs out throws
 * Stuck.
 */
#include "drive/Player.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/nodes/QXBase.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirel {
namespace {

void collect(Node* node, const std::function<bool(Node&)>& matches, std::vector<Node*>& found)
{
    // A hidden node hides its whole branch, whatever its children say of themselves.
    if (!node || !node->isVisible())
        return;
    if (matches(*node))
        found.push_back(node);
    for (Node* child : node->getChildren())
        collect(child, matches, found);
}

bool isOnScreen(Vec2 point)
{
    return view().getVisibleRect().contains(point);
}

} // namespace

std::vector<Node*> Player::findAll(const std::function<bool(Node&)>& matches)
{
    std::vector<Node*> found;
    collect(director().getRunningScene(), matches, found);
    collect(director().getOverlay(), matches, found);
    // Parents were collected before their children and the scene before the overlay, so reversing
    // puts the overlay and the latest, deepest nodes first.
    std::ranges::reverse(found);
    return found;
}

Node* Player::findTopmost(std::initializer_list<std::string_view> names)
{
    const auto nodes = findAll([names](Node& node) {
        return std::ranges::find(names, node.getName()) != names.end() && isOnScreen(areaOf(node).center());
    });
    return nodes.empty() ? nullptr : nodes.front();
}

Rect Player::areaOf(Node& node)
{
    QXBase* base = QXBase::convertToQXBase(&node);
    return base ? base->getContentRectInWorld() : node.getWorldBoundingBox();
}

Vec2 Player::pointOf(const Target& target)
{
    Vec2 point;
    if (const auto* given = std::get_if<Vec2>(&target)) {
        point = *given;
    } else {
        const auto* name = std::get_if<std::string>(&target);
        // A name may take up to kPatience seconds to show. A node given directly is not waited
        // for, and null throws.
        Node* node = name ? waitFor(*name) : std::get<Node*>(target);
        expect(node, "a node to touch");
        point = areaOf(*node).center();
    }
    expect(isOnScreen(point), fmt::format("{:.0f},{:.0f} to be on the screen", point.x, point.y));
    return point;
}

void Player::drag(const Target& from, const Target& to, float seconds)
{
    const Vec2 start = pointOf(from);
    Hands::drag(start, pointOf(to), seconds);
}

void Player::rub(const Rect& area, float rowHeight, const std::function<bool()>& isDone)
{
    constexpr float kPointsPerSecond = 900.f;
    const Rect reach = area.intersection(view().getVisibleRect());
    // An area 100 high in rows of 40 gets int(2.5) + 1 = 3 rows, at 0, 40 and 80 below its top.
    const int rows = static_cast<int>(reach.height / rowHeight) + 1;
    for (int row = 0; row < rows && !(isDone && isDone()); ++row) {
        const float y = reach.maxY() - static_cast<float>(row) * rowHeight;
        const bool rightwards = row % 2 == 0;
        // Moves down on the side where the last row ended. For the first row it brings the finger
        // to the area's corner.
        slide({rightwards ? reach.minX() : reach.maxX(), y}, rowHeight / kPointsPerSecond);
        slide({rightwards ? reach.maxX() : reach.minX(), y}, reach.width / kPointsPerSecond);
    }
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& isSo, float seconds)
{
    // Asks before the first frame, so what is already so costs no time.
    for (float waited = 0.f; !isSo(); waited += Engine::kFrameSeconds) {
        if (waited > seconds)
            throw Stuck(fmt::format("waited {} s in vain for {}", seconds, what));
        step();
    }
}

Node* Player::waitFor(std::string_view name, float seconds)
{
    // During a switch, a node of that name could still belong to the scene that is leaving.
    waitUntil(
        fmt::format("\"{}\" to show", name), [name] { return !director().isSwitching() && find(name); }, seconds);
    return find(name);
}

void Player::repeatUntil(std::string_view what, const std::function<void()>& attempt, const std::function<bool()>& isSo,
                         int mostAttempts)
{
    // The condition is checked again after the last attempt, so a success on the 30th of 30 still
    // counts.
    for (int attempts = 0; !isSo(); ++attempts) {
        if (attempts == mostAttempts)
            throw Stuck(fmt::format("tried {} times in vain for {}", mostAttempts, what));
        attempt();
    }
}

void Player::expect(bool isSo, std::string_view what)
{
    if (!isSo)
        throw Stuck(fmt::format("expected {}", what));
}

void Player::shot(std::string_view name)
{
    // Comes before the watcher, so the step is counted even if the watcher throws, though its
    // picture is then not taken.
    marks_.emplace_back(name);
    if (stepWatcher_)
        stepWatcher_(name);
    if (shotFolder_.empty())
        return;
    std::filesystem::create_directories(shotFolder_);
    const std::string path = shotFolder_ / fmt::format("{:03}-{}.png", ++shots_, name);
    expect(saveShot(path), "to be able to write " + path);
}

int Player::countShots(std::string_view name) const
{
    return static_cast<int>(std::ranges::count(marks_, name));
}

} // namespace mirel
