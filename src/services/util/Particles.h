#pragma once

#include "services/ParticleSystemQuadEx.h"

#include <initializer_list>
#include <string_view>

// An effect played here removes itself when it has finished, and is null when its file cannot be read.

namespace mirel::JTUtils {

inline constexpr int kParticleZ = 200;

/// A silent effect in the middle of `parent`. "magic" is short for "particles/magic.plist".
ParticleSystem* playParticle(std::string_view name, Node* parent, int z = kParticleZ);
/// Each call with the same names plays the next of them.
ParticleSystem* orderPlayParticle(Node* parent, std::initializer_list<std::string_view> names);

/// Restarts, or stops and hides, the effects among the node's direct children. They stay for the next time.
void setIsParticlesInNodeVisible(Node* node, bool visible);

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

// These take the whole file name, and can play the effect's own sound.

/// Beside `node` in its parent, at its position plus `offset`, and unaffected by that parent's scale.
ParticleSystemQuadEx* playParticle(Node* node, std::string_view file, Vec2 offset = {}, int z = 999999,
                                   bool withSound = true);
ParticleSystemQuadEx* playParticleToNode(Node* parent, std::string_view file, Vec2 worldPoint, bool withSound = true,
                                         int z = 0);
/// `point` is in the parent's space.
ParticleSystemQuadEx* playParticleToNode2(Node* parent, std::string_view file, Vec2 point, bool withSound = true,
                                          int z = 0);

// An effect that follows a finger, kept as the node's child called `childName`. Points are in the node's space.

/// Moves the child, making it first from "particles/<name>.plist" if there is none.
void onPlayParticle2(Node* node, std::string_view name, Vec2 point, std::string_view childName, int z = 0,
                     float scale = 1.f);
/// Moves the child and restarts it if it has stopped. It makes none, so `file` and `z` are ignored.
void onPlayParticle(Node* node, std::string_view file, Vec2 point, std::string_view childName, int z = 0);
void pauseParticle(Node* node, std::string_view childName);
void updateParticlePostion(Node* node, Vec2 point, std::string_view childName);
void removeParticle(Node* node, std::string_view childName);

} // namespace mirel::GameUtils
