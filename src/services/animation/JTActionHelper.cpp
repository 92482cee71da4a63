/*
 * Ready-made animations for nodes: hops, bounces and endless loops, entrances and exits, and the
 * scroll demo of a list. The usual path is to take the rest pose or a given target, build one
 * sequence of steps with absolute goals, and hand it to `restart` under a tag of its own.
 * Entrances that slide or fall in go through `enter`, which also holds back touches. The keys of
 * lists already demonstrated are the only state kept between calls.
 */
#include "services/animation/JTActionHelper.h"

#include "framework/nodes/QXActions.h"
#include "framework/ui/QXScrollLayer.h"
#include "framework/util/Chance.h"
#include "services/Common.h"
#include "services/animation/ParabolaMove.h"
#include "services/animation/Preset.h"
#include "services/util/Placement.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace mirel::JTActionHelper {

using namespace preset;

namespace {

constexpr float kRestSeconds = 3.f;
constexpr float kSlideSeconds = 0.5f;
constexpr std::string_view kSlideSound = "Common:006";

constexpr ScaleKey kBounce[] = {{0.15f, 0.8f}, {0.15f, 1.1f}, {0.15f, 0.9f}, {0.15f, 1.f}};
// Timed to match the hop in playJumpDeformationAction: both last 0.9 s, and the shadow is smallest
// after 0.4 s, when the node is at its highest. Change the two together.
constexpr ScaleKey kShadowOfAHop[] = {{0.1f, 1.1f}, {0.3f, 0.6f}, {0.3f, 1.f}, {0.1f, 1.1f}, {0.1f, 1.f}};

constexpr float kCloudSpeed = 20.f;
constexpr float kShortestDrift = 400.f;
/// How far beyond the screen's edges a cloud may go.
constexpr float kCloudMargin = 300.f;

constexpr float kDemoSpeed = 600.f;
constexpr float kShortestDemo = 0.3f;
constexpr float kLongestDemo = 1.5f;

// A type of its own gives `immortal` a separate instantiation, where a bare set of strings would
// be shared with any other user of that type.
struct DemonstratedLists : std::set<std::string> {};

/// Runs an entrance, during which a framework node takes no touches.
void enter(Node* node, int tag, Action* entrance, Callback then)
{
    QXBase* base = QXBase::convertToQXBase(node);
    // Switched off at once rather than inside the sequence, so touches are refused during the
    // entrance's wait as well. The node is enabled again before `then` runs, which leaves `then`
    // free to disable it.
    if (base)
        base->setEnabled(false);
    restart(node, tag, sequence(entrance, base ? QXActionSetEnabled::create(true) : nullptr, call(std::move(then))));
}

/// The next leg of a cloud at `x`: more likely towards the side with more room, and 0 when there is none.
float chooseDrift(float x)
{
    const Rect screen = Common::getVisibleRect();
    // Room is what remains beyond the shortest leg. On a screen from 0 to 1000 a cloud at 200 has
    // 200 + 300 - 400 = 100 to the left and 1300 - 200 - 400 = 700 to the right, so it goes left
    // one time in eight. The two always add up to the screen width less 200, so a wider screen has
    // room on at least one side.
    const float roomLeft = x - (screen.minX() - kCloudMargin) - kShortestDrift;
    const float roomRight = (screen.maxX() + kCloudMargin) - x - kShortestDrift;
    const auto leg = [](float room) {
        return kShortestDrift + static_cast<float>(QXUtils::randomInt(static_cast<int>(room)));
    };

    if (roomLeft > 0.f && roomRight > 0.f)
        return rng::unit() < roomLeft / (roomLeft + roomRight) ? -leg(roomLeft) : leg(roomRight);
    if (roomLeft > 0.f)
        return -leg(roomLeft);
    return roomRight > 0.f ? leg(roomRight) : 0.f;
}

} // namespace

void playJumpDeformationAction(Node* node, unsigned times, Node* shadow)
{
    if (!node)
        return;
    const Pose rest = restPoseOf(node);
    const float size = rest.scale.x;
    // A lambda, because the hop squashes twice and each squash needs an action object of its own.
    const auto squash = [size] { return scaleTo(0.1f, 1.1f * size, 0.9f * size); };
    Action* rise = together(scaleTo(0.3f, 0.9f * size, 1.1f * size), moveTo(0.2f, rest.position + Vec2{0.f, 20.f}));
    Action* hop = sequence(squash(), rise, moveTo(0.3f, rest.position), squash(), scaleTo(0.1f, size));

    restart(node, kJumpDeformationTag, repeat(sequence(hop, delay(kRestSeconds)), times));
    // The shadow is scaled around the node's size, not around its own.
    restart(shadow, kJumpDeformationTag,
            repeat(sequence(scaleThrough(kShadowOfAHop, Vec2(size)), delay(kRestSeconds)), times));
}

void playBounceAction(Node* node, unsigned times, bool withSound)
{
    // Without sound this stays null, and the sequence is given the null entry as it is.
    Action* sound = withSound ? Common::soundAction("Common:005") : nullptr;
    Action* bounce = scaleThrough(kBounce, restPoseOf(node).scale);
    restart(node, kBounceTag, repeat(sequence(sound, bounce, delay(kRestSeconds)), times));
}

void playWhereaboutsAction(Node* node)
{
    const Pose rest = restPoseOf(node);
    const auto heightTo = [size = rest.scale.x](float factor) { return scaleTo(0.1f, size, factor * size); };
    Action* rebound = together(heightTo(1.15f), moveTo(0.1f, rest.position + Vec2{0.f, 5.f}));
    restart(node, kWhereaboutsTag,
            sequence(heightTo(0.85f), rebound, moveTo(0.1f, rest.position), heightTo(0.85f), heightTo(1.f)));
}

void playBlinkForeverAction(Node* node)
{
    // Each cycle ends hidden and rests that way for 3 s, so the next one has to start with
    // showSelf.
    restart(node, kBlinkTag, forever(sequence(showSelf(), blink(3.f, 6), hideSelf(), delay(kRestSeconds))));
}

void playBreathAction(Node* node, bool alternateAxes, float factor)
{
    // With a factor of 1.1 both axes grow to 1.1 and return to 1 together. When alternating, width
    // is at 1.1 while height is at 1, and a second later the reverse.
    const ScaleKey breath[] = {{1.f, factor, alternateAxes ? 1.f : factor}, {1.f, 1.f, alternateAxes ? factor : 1.f}};
    restart(node, kBreathTag, forever(scaleThrough(breath, restPoseOf(node).scale)));
}

void playSuspenAction(Node* node)
{
    const Vec2 home = restPoseOf(node).position;
    restart(node, kSuspenTag, forever(sequence(moveTo(1.f, home + Vec2{0.f, 15.f}), moveTo(1.f, home))));
}

void playClockSwingAction(Node* node, float period, unsigned times)
{
    constexpr float kSwing = 10.f;
    const float rest = restPoseOf(node).rotation;
    // Quarter, half, quarter keeps the speed even: with a period of 2 s it turns 10 degrees in 0.5
    // s, 20 back in 1 s and 10 in 0.5 s.
    Action* swing = sequence(rotateTo(0.25f * period, rest + kSwing), rotateTo(0.5f * period, rest - kSwing),
                             rotateTo(0.25f * period, rest));
    restart(node, kClockSwingTag, repeat(swing, times));
}

void playJumpInSituAction(Node* node, float height, unsigned times)
{
    restart(node, kJumpInSituTag, repeat(jumpTo(0.5f, restPoseOf(node).position, height, 2), times));
}

void playCloudMoveAction(Node* node)
{
    if (!node)
        return;
    const float drift = chooseDrift(node->getPositionX());
    // Each leg depends on where the last one ended, so the callback starts a new one instead of a
    // fixed loop. A drift of 500 takes 25 s.
    restart(node, kCloudTag,
            sequence(moveTo(std::abs(drift) / kCloudSpeed, node->getPosition() + Vec2{drift, 0.f}),
                     call([node] { playCloudMoveAction(node); })));
}

void playScaleRotateInAction(Node* node, float wait, Callback then)
{
    if (!node)
        return;
    // Zero scale keeps the node out of sight during the wait. The turns add up to 1080 degrees,
    // three full rounds, so starting from 0 it ends upright, at scale 1 whatever scale it had
    // before.
    node->setScale(0.f);
    node->setRotation(0.f);
    restart(node, kScaleRotateInTag,
            sequence(delay(wait), showSelf(), together(scaleTo(0.4f, 1.6f), rotateBy(0.4f, 720.f)),
                     together(scaleTo(0.2f, 1.f), rotateBy(0.2f, 360.f)), call(std::move(then))));
}

void playFallFromSkyAction(Node* node, Vec2 target, float wait, Callback then)
{
    JTUtils::setNodeOutScreen(node, _eDirection::Top);
    Action* rebound = eased(Ease::BounceOut, moveTo(0.1f, target + Vec2{0.f, 50.f}));
    enter(node, kFallFromSkyTag, sequence(delay(wait), moveTo(0.2f, target), rebound, moveTo(0.1f, target)),
          std::move(then));
}

void playEaseMoveInScreenAction(Node* node, _eDirection from, Vec2 target, float wait, Callback then, bool withSound)
{
    JTUtils::setNodeOutScreen(node, from);
    Action* sound = withSound ? Common::soundAction(kSlideSound) : nullptr;
    enter(node, kMoveInTag, sequence(delay(wait), sound, eased(Ease::BackOut, moveTo(kSlideSeconds, target))),
          std::move(then));
}

void playEaseMoveOutScreenAction(Node* node, _eDirection to, float wait, Callback then, bool withSound)
{
    if (!node)
        return;
    // Both of these set the node's position and would pull against the slide, so they stop before
    // the start is read.
    node->stopAllActionsByTag(kSuspenTag);
    node->stopAllActionsByTag(kJumpInSituTag);

    const Vec2 start = node->getPosition();
    // setNodeOutScreen moves the node itself, so it serves here to find the goal, and the node is
    // then put back to slide from where it was.
    JTUtils::setNodeOutScreen(node, to);
    const Vec2 goal = node->getPosition();
    node->setPosition(start);

    Action* sound = withSound ? Common::soundAction(kSlideSound) : nullptr;
    restart(node, kMoveOutTag,
            sequence(delay(wait), sound, eased(Ease::BackIn, moveTo(kSlideSeconds, goal)), call(std::move(then))));
}

void playThrowAction(Node* node, Vec2 velocity, float duration)
{
    // The node removes itself at the end, so a caller should not count on it after the throw.
    restart(node, kThrowTag,
            sequence(Common::soundAction("Common:015"), delay(0.1f), ParabolaMove::create(duration, velocity),
                     fadeOut(0.5f), removeSelf()));
}

void restoreNodeToSavedProperty(Node* node, float duration, Callback then)
{
    QXBase* base = QXBase::convertToQXBase(node);
    if (!base)
        return;
    // Stops everything on the node, whatever its tag, since a running loop would fight the way
    // home.
    node->stopAllActions();

    const Pose home = restPoseOf(node);
    // Too short to animate: the values are set directly and `then` runs before this function
    // returns. It comes last, so nothing here touches the node after it.
    if (duration < 0.01f) {
        node->setPosition(home.position);
        node->setScale(home.scale);
        node->setRotation(home.rotation);
        node->setOpacity(base->getSavedOpacity());
        if (then)
            then();
        return;
    }
    Action* goHome = together(moveTo(duration, home.position), scaleTo(duration, home.scale.x, home.scale.y),
                              rotateTo(duration, home.rotation), fadeTo(duration, base->getSavedOpacity()));
    node->runAction(sequence(goHome, call([base] { base->restoreSavedZOrder(); }), call(std::move(then))));
}

void moveRotateInAction(Node* node, float duration, float wait, Callback then)
{
    const QXBase* base = QXBase::convertToQXBase(node);
    if (!base)
        return;
    // Turning by the negative angle unwinds every full turn, so a node at 720 spins back twice.
    // The angle is read now, not after the wait; the final setRotation clears whatever is left
    // over.
    Action* goHome = together(moveTo(duration, base->getSavedPosition()), rotateBy(duration, -node->getRotation()));
    restart(node, kMoveRotateInTag,
            sequence(delay(wait), goHome, call([node] { node->setRotation(0.f); }), call(std::move(then))));
}

float playScrollBarDemoAction(QXScrollLayer* list, float wait, std::string_view key)
{
    if (!list)
        return 0.f;
    list->stopAllActionsByTag(kScrollDemoTag);
    list->setPositionY(list->getMaxPosition());
    const Vec2 goal{list->getPositionX(), list->getMinPosition()};

    // A key counts as seen once its first demo starts. Later calls jump straight to the end
    // position, and an empty key plays every time. Scrolling is resumed here because the stop
    // above may have cut off a demo before its own resume.
    if (!key.empty() && !immortal<DemonstratedLists>().emplace(key).second) {
        list->resumeScroll();
        list->setPosition(goal);
        return wait;
    }

    list->pauseScroll();
    list->showLast(false, false);
    // Distance over speed, kept within limits: 600 units take 1 s, anything under 180 takes 0.3 s
    // and anything over 900 takes 1.5 s.
    const float seconds = std::clamp(std::abs(goal.y - list->getPositionY()) / kDemoSpeed, kShortestDemo, kLongestDemo);
    list->runAction(sequence(delay(wait), moveTo(seconds, goal), call([list] { list->resumeScroll(); })),
                    kScrollDemoTag);
    return wait + seconds;
}

} // namespace mirel::JTActionHelper
