#pragma once

#include "engine/core/Geometry.h"
#include "services/Callback.h"
#include "services/Direction.h"
#include "services/GameNumber.h"
#include "services/animation/Endless.h"

#include <string_view>

namespace mirel {
class Node;
class QXSkeletonAnimation;
class QXSprite;
} // namespace mirel

/// Hints that show a child what to do. A finger is a named child of its host, made on first use and kept, so a scene
/// needs no pointer to stop it. Points are in the host's space unless said. A null host or node is skipped.
namespace mirel::JTTipHelper {

inline constexpr std::string_view kDragFinger = "finger_drag_tip";
inline constexpr std::string_view kDragOnceFinger = "finger_dragOnce_tip";
inline constexpr std::string_view kPlaceFinger = "finger_place_tip";
inline constexpr std::string_view kTouchFinger = "finger_touch_tip";
inline constexpr std::string_view kPinchFinger = "finger_pinch_tip";

inline constexpr int kBounceTag = 52321;
inline constexpr int kRepeatFadeTag = 52322;
inline constexpr int kDragTag = 52323;
inline constexpr int kDragOnceTag = 52324;
inline constexpr int kPlaceTag = 52325;
inline constexpr int kPointTag = 52326;

/// As a move time: 250 points a second, but 1.5 s at most.
inline constexpr float kByDistance = 0.f;

// Dragging fingers. After `wait` seconds they run `times` cycles, with `pause` seconds after each.

/// A cycle is two strokes.
QXSprite* playFingerDragTip(Node* host, Vec2 from, Vec2 to, float wait = 0.f, unsigned times = kEndless,
                            Callback onCycleStart = {}, float moveTime = kByDistance, float pause = 5.f,
                            Callback onCycleEnd = {});
/// Fades out.
void stopFingerDragTip(Node* host);
/// Vanishes at once.
void stopFingerDragTip2(Node* host);
/// Vanishes until its next cycle. `flag` is ignored.
void stopFingerDragTip3(Node* host, bool flag = false);

/// A cycle is one stroke.
QXSprite* playFingerDragOnceTip(Node* host, Vec2 from, Vec2 to, float wait = 0.f, unsigned times = kEndless,
                                Callback onCycleStart = {}, float moveTime = kByDistance, float pause = 5.f);
void stopFingerDragOnceTip(Node* host);

/// A cycle rubs there and back twice.
QXSprite* playFingerPlaceTip(Node* host, Vec2 from, Vec2 to, float wait = 0.f, unsigned times = kEndless,
                             float moveTime = kByDistance, float pause = 5.f);
void stopFingerPlaceTip(Node* host);

// Other fingers

/// Where a pointing finger comes from.
enum class PointSide { Left = 0, Right = 1, Top = 2, Bottom = 3, TopRight = 4 };

/// Pokes at the point four times a cycle. Each side has a finger of its own.
QXSprite* playFingerPointTip(Node* host, PointSide side, Vec2 worldPoint, float wait = 0.f, float pause = 5.f,
                             unsigned times = kEndless);
/// Of every side.
void stopFingerPointTip(Node* host);

/// Blinks on the point for 2 s, then hides for `interval` seconds, for ever.
QXSprite* playFingerTouchTip(Node* host, Vec2 point, float interval = 5.f, int z = 1000);
void stopFingerTouchTip(Node* host);

/// Shown once for each game in a run; null after that. `extra` is ignored.
QXSkeletonAnimation* playFingerPinchTip(GameNumber game, Node* host, Vec2 point, int extra = 0);
/// Lets the pinch be shown again, for one game or for all.
void clearFingerPinchTipsState(GameNumber game);
void clearFingerPinchTipsState();

// Drawing the eye to a node itself

/// Three pulses and a rest, each time. The sound comes every second time.
void playBounceTip(Node* node, unsigned times = kEndless, bool withSound = false);
/// Glows and dims for ever.
void playRepeatFadeTip(Node* node, float wait = 0.f);
/// Slides a framework node in to its saved position, where it wobbles and then hovers.
void playMoveinScaleSupenTip(Node* node, _eDirection from, float wait = 0.f);
/// Stops all of a framework node's actions and returns it to its saved pose.
void stopPropertyTip(Node* node, bool animated = false);

/// The picture of a ring and a copy of it take turns to close in on their middle, `interval` seconds apart.
void playCircleTip(QXSprite* ring, float interval);
void stopCircleTip(QXSprite* ring);
/// One closing of the ring.
void runCircleScaleAction(QXSprite* ring);

} // namespace mirel::JTTipHelper
