/*
 * Shows a hand that demonstrates dragging, placing, pointing, touching or pinching. Each hint is a
 * named child of the host, found again by that name, so a repeated play reuses the finger instead
 * of adding another. The drag-like hints build a cycle from strokes and hand it to
 * startDragging(), which poses the finger and runs the cycle under the hint's tag. Most stops fade
 * the finger and leave it in the host for the next play. The pinch also remembers for which games
 * it was shown, and stays away until that is cleared.
 */
#include "services/animation/JTTipHelper.h"

#include "framework/nodes/QXSkeletonAnimation.h"
#include "framework/nodes/QXSprite.h"
#include "services/animation/Preset.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace mirel::JTTipHelper {
namespace {

constexpr std::string_view kFingerFile = "game/01_common/ui/finger_001.png";
constexpr Vec2 kFingertip{0.3f, 1.f};
constexpr float kFadeSeconds = 0.1f;
constexpr float kStopSeconds = 0.2f;
constexpr float kDragSpeed = 250.f;
constexpr float kLongestDrag = 1.5f;

/// A finger that moves between two points.
struct Dragger {
    std::string_view name;
    int z;
    int tag;
};

constexpr Dragger kDrag{kDragFinger, 900000, kDragTag};
constexpr Dragger kDragOnce{kDragOnceFinger, 500, kDragOnceTag};
constexpr Dragger kPlace{kPlaceFinger, 500, kPlaceTag};

struct Pointer {
    float rotation;
    // Where the finger rests relative to the point. A poke goes halfway in: with an offset of -16
    // it moves from x - 16 to x - 8 and back.
    Vec2 offset;
};

/// In the order of PointSide.
constexpr std::array<Pointer, 5> kPointers{{
    {90.f, {-16.f, 0.f}},
    {-90.f, {16.f, 0.f}},
    {180.f, {0.f, 16.f}},
    {0.f, {0.f, -16.f}},
    {-135.f, {16.f, 16.f}},
}};
constexpr int kPointZ = 10000;

constexpr std::string_view kPinchSkeleton = "game/skeleton/common/finger/finger";
constexpr std::string_view kPinchAnimation = "aniTips";
constexpr int kPinchZ = 100;
// How many passes of the looping animation fit between the fades.
constexpr float kPinches = 4.f;

// The games whose pinch hint has had its turn; the play and both clearing functions share this one
// set.
struct PinchesShown : std::set<GameNumber> {};

std::string pointerName(std::size_t side)
{
    return fmt::format("finger_point_tip_{}", side);
}

QXSprite* findFinger(const Node* host, std::string_view name)
{
    return host ? host->getChildByName<QXSprite>(name) : nullptr;
}

QXSprite* findOrMakeFinger(Node* host, std::string_view name, int z)
{
    // A null host finds nothing and leaves by the same return as a finger that already exists.
    QXSprite* finger = findFinger(host, name);
    if (finger || !host)
        return finger;
    finger = QXSprite::create(kFingerFile);
    if (finger) {
        finger->setAnchorPoint(kFingertip);
        host->addChild(finger, z, name);
    }
    return finger;
}

/// The fade takes the hint's tag, so that a restart is not faded out by it.
void fadeAway(const Node* host, std::string_view name, int tag, float seconds = kStopSeconds)
{
    if (QXSprite* finger = findFinger(host, name)) {
        finger->stopAllActions();
        finger->runAction(fadeOut(seconds), tag);
    }
}

float dragSeconds(Vec2 from, Vec2 to, float moveTime)
{
    // By distance, 250 units take 1 second; 500 would take 2 but are held to 1.5. A time given by
    // the caller is not capped.
    return moveTime != kByDistance ? moveTime : std::min(glm::distance(from, to) / kDragSpeed, kLongestDrag);
}

Action* stroke(Vec2 from, Vec2 to, float moveTime)
{
    // The jump back to the start comes after the fade, so it is not seen and the next stroke can
    // begin at once.
    return sequence(fadeIn(kFadeSeconds), moveTo(dragSeconds(from, to, moveTime), to), fadeOut(kFadeSeconds),
                    placeAt(from));
}

QXSprite* startDragging(Node* host, const Dragger& dragger, Vec2 from, Vec2 to, float wait, Action* cycles)
{
    QXSprite* finger = findOrMakeFinger(host, dragger.name, dragger.z);
    if (!finger)
        return nullptr;
    const Vec2 way = glm::abs(to - from);
    // A way that is more vertical than horizontal turns the finger: from (0, 0) to (30, 100) gives
    // -90 degrees. A perfect diagonal keeps 0.
    finger->setRotation(way.y > way.x ? -90.f : 0.f);
    finger->setPosition(from);
    // The cycles open with a fade-in. A reused finger must therefore start transparent, or it
    // would stay in view during the wait.
    finger->setOpacity(0);
    finger->setUserTag(0.f);
    preset::restart(finger, dragger.tag, sequence(delay(wait), cycles));
    return finger;
}

} // namespace

QXSprite* playFingerDragTip(Node* host, Vec2 from, Vec2 to, float wait, unsigned times, Callback onCycleStart,
                            float moveTime, float pause, Callback onCycleEnd)
{
    if (QXSprite* finger = findFinger(host, kDrag.name))
        finger->stopAllActions();
    // One cycle is two strokes with a short rest between them, and the callbacks enclose the pair.
    // showSelf() is needed because two of the stops for this finger hide it.
    Action* cycle = sequence(call(std::move(onCycleStart)), showSelf(), stroke(from, to, moveTime), delay(0.3f),
                             stroke(from, to, moveTime), call(std::move(onCycleEnd)), delay(pause));
    return startDragging(host, kDrag, from, to, wait, repeat(cycle, times));
}

void stopFingerDragTip(Node* host)
{
    fadeAway(host, kDrag.name, kDrag.tag);
}

void stopFingerDragTip2(Node* host)
{
    if (QXSprite* finger = findFinger(host, kDrag.name)) {
        // Without this, the next cycle's showSelf() would bring the finger back.
        finger->stopAllActions();
        finger->setVisible(false);
    }
}

void stopFingerDragTip3(Node* host, bool /*flag*/)
{
    // Only hides the finger. Its actions run on, so a further cycle shows it again.
    if (QXSprite* finger = findFinger(host, kDrag.name))
        finger->setVisible(false);
}

QXSprite* playFingerDragOnceTip(Node* host, Vec2 from, Vec2 to, float wait, unsigned times, Callback onCycleStart,
                                float moveTime, float pause)
{
    Action* cycle = sequence(call(std::move(onCycleStart)), stroke(from, to, moveTime), delay(pause));
    return startDragging(host, kDragOnce, from, to, wait, repeat(cycle, times));
}

void stopFingerDragOnceTip(Node* host)
{
    fadeAway(host, kDragOnce.name, kDragOnce.tag);
}

QXSprite* playFingerPlaceTip(Node* host, Vec2 from, Vec2 to, float wait, unsigned times, float moveTime, float pause)
{
    const float seconds = dragSeconds(from, to, moveTime);
    // There and back twice without fading, so a cycle's movement takes four times `seconds`.
    Action* rub = repeat(sequence(moveTo(seconds, to), moveTo(seconds, from)), 2);
    Action* cycle = sequence(fadeIn(kFadeSeconds), rub, fadeOut(kFadeSeconds), delay(pause));
    return startDragging(host, kPlace, from, to, wait, repeat(cycle, times));
}

void stopFingerPlaceTip(Node* host)
{
    fadeAway(host, kPlace.name, kPlace.tag);
}

QXSprite* playFingerPointTip(Node* host, PointSide side, Vec2 worldPoint, float wait, float pause, unsigned times)
{
    const auto index = static_cast<std::size_t>(side);
    // A side beyond the table gives no finger, and neither does a null host. The check below
    // therefore covers both before the table and the host are used.
    QXSprite* finger = index < kPointers.size() ? findOrMakeFinger(host, pointerName(index), kPointZ) : nullptr;
    if (!finger)
        return nullptr;

    const Pointer& pointer = kPointers[index];
    const Vec2 point = host->toLocal(worldPoint);
    finger->setRotation(pointer.rotation);
    finger->setPosition(point + pointer.offset);
    finger->saveCurrentProperties();
    finger->setOpacity(0);

    // The way back is to the finger's position as it is now, which is the resting place set above.
    Action* poke = sequence(moveTo(0.15f, point + pointer.offset / 2.f), moveTo(0.15f, finger->getPosition()));
    Action* cycle = sequence(fadeIn(kFadeSeconds), repeat(poke, 4), fadeOut(kFadeSeconds), delay(pause));
    preset::restart(finger, kPointTag, sequence(delay(wait), repeat(cycle, times)));
    return finger;
}

void stopFingerPointTip(Node* host)
{
    // The name contains the side, so several fingers can point within one host; all of them are
    // faded.
    for (std::size_t side = 0; side < kPointers.size(); ++side)
        fadeAway(host, pointerName(side), kPointTag);
}

QXSprite* playFingerTouchTip(Node* host, Vec2 point, float interval, int z)
{
    QXSprite* finger = findOrMakeFinger(host, kTouchFinger, z);
    if (!finger)
        return nullptr;
    finger->stopAllActions();
    // A stop fades the finger to nothing, and this play has no fade-in to undo that.
    finger->setOpacity(kOpaque);
    finger->setPosition(point);
    // Four blinks in 2 seconds, then the finger is hidden for the interval.
    finger->runAction(forever(sequence(blink(2.f, 4), hideSelf(), delay(interval))));
    return finger;
}

void stopFingerTouchTip(Node* host)
{
    // The blinking may have left the finger shown; once faded it is hidden too, so that nothing still takes it for a
    // lesson under way. The next play blinks it back by itself.
    if (QXSprite* finger = findFinger(host, kTouchFinger)) {
        finger->stopAllActions();
        finger->runAction(sequence(fadeOut(0.15f), hideSelf()));
    }
}

QXSkeletonAnimation* playFingerPinchTip(GameNumber game, Node* host, Vec2 point, int /*extra*/)
{
    // The host is tested first, so that a call without one does not use up the game's turn.
    if (!host || !immortal<PinchesShown>().insert(game).second)
        return nullptr;

    auto* fingers = host->getChildByName<QXSkeletonAnimation>(kPinchFinger);
    if (!fingers) {
        fingers = QXSkeletonAnimation::createWithFile(kPinchSkeleton);
        if (!fingers)
            return nullptr;
        host->addChild(fingers, kPinchZ, kPinchFinger);
    }
    fingers->stopAllActions();
    fingers->setPosition(point);
    fingers->setOpacity(0);
    // The looping animation does not end by itself, so the delay sets the length: at 1.5 seconds a
    // pass, the fingers fade out after 6.
    fingers->runAction(sequence(fadeIn(0.15f), call([fingers] { fingers->playAnimation(kPinchAnimation, true); }),
                                delay(kPinches * fingers->getAnimationDuration(kPinchAnimation)), fadeOut(0.15f)));
    return fingers;
}

void clearFingerPinchTipsState(GameNumber game)
{
    immortal<PinchesShown>().erase(game);
}

void clearFingerPinchTipsState()
{
    immortal<PinchesShown>().clear();
}

} // namespace mirel::JTTipHelper
