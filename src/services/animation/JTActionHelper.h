#pragma once

#include "engine/core/Geometry.h"
#include "services/Callback.h"
#include "services/Direction.h"
#include "services/animation/Endless.h"

#include <string_view>

namespace mirel {
class Node;
class QXScrollLayer;
} // namespace mirel

/// Ready-made animations. Each runs under its own tag, so playing it again restarts it and `stopActionByTag` ends it.
/// They play around a framework node's saved pose: save it first. A null node is skipped.
namespace mirel::JTActionHelper {

inline constexpr int kJumpDeformationTag = 32131;
inline constexpr int kWhereaboutsTag = 32132;
inline constexpr int kBlinkTag = 32133;
inline constexpr int kFallFromSkyTag = 32134;
inline constexpr int kMoveInTag = 32135;
inline constexpr int kMoveOutTag = 32136;
inline constexpr int kBounceTag = 32137;
inline constexpr int kBreathTag = 32138;
inline constexpr int kSuspenTag = 32139;
inline constexpr int kClockSwingTag = 32140;
inline constexpr int kJumpInSituTag = 32141;
inline constexpr int kCloudTag = 32142;
inline constexpr int kScrollDemoTag = 32143;
inline constexpr int kThrowTag = 32144;
inline constexpr int kScaleRotateInTag = 32145;
inline constexpr int kMoveRotateInTag = 32146;

// On the spot

/// A squashy hop, with 3 s of rest after each. The shadow shrinks while the node is in the air.
void playJumpDeformationAction(Node* node, unsigned times = 1, Node* shadow = nullptr);
/// A wobble of 0.6 s, with 3 s of rest after each.
void playBounceAction(Node* node, unsigned times = 1, bool withSound = false);
/// The squash of something that has just landed.
void playWhereaboutsAction(Node* node);
void playBlinkForeverAction(Node* node);
/// To `factor` and back every 2 s, for ever; with `alternateAxes`, width and height take turns.
void playBreathAction(Node* node, bool alternateAxes = false, float factor = 0.95f);
/// Hovers for ever.
void playSuspenAction(Node* node);
/// Swings 10 degrees each way; `period` is the seconds of one whole swing.
void playClockSwingAction(Node* node, float period, unsigned times = 1);
/// Two hops in half a second, each time.
void playJumpInSituAction(Node* node, float height, unsigned times = 1);
/// Drifts left and right for ever.
void playCloudMoveAction(Node* node);

// Entrances and exits, after `wait` seconds. A framework node takes no touches while it falls or slides in.

/// Spins in from nothing to scale 1.
void playScaleRotateInAction(Node* node, float wait = 0.f, Callback then = {});
void playFallFromSkyAction(Node* node, Vec2 target, float wait = 0.f, Callback then = {});
void playEaseMoveInScreenAction(Node* node, _eDirection from, Vec2 target, float wait = 0.f, Callback then = {},
                                bool withSound = true);
/// Also ends hovering and hopping.
void playEaseMoveOutScreenAction(Node* node, _eDirection to, float wait = 0.f, Callback then = {},
                                 bool withSound = true);
/// Flings the node away and removes it. See ParabolaMove for the velocity.
void playThrowAction(Node* node, Vec2 velocity, float duration);

// Going home. For a plain node these do nothing, and do not call back.

/// Stops all the node's actions and returns it to its saved pose. The z-order comes back too, unless it is at once.
void restoreNodeToSavedProperty(Node* node, float duration = 0.f, Callback then = {});
/// Moves to the saved position while turning upright.
void moveRotateInAction(Node* node, float duration, float wait = 0.f, Callback then = {});

/// Shows that a list scrolls, by running through it. A `key` makes that happen once in a run; later calls only put the
/// list at its start. Gives the seconds until it is over.
float playScrollBarDemoAction(QXScrollLayer* list, float wait = 0.f, std::string_view key = {});

} // namespace mirel::JTActionHelper
