#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <span>
#include <string_view>

namespace mirel {
class QXSprite;
}

// Ready-made movements of panels, fingers and tools. A null node or action is skipped.

namespace mirel::GameUtils {

/// Counts three, two, one, go in the middle of the screen, and calls back after five seconds.
void playBeginNum(Node* parent, std::function<void()> done = {});
/// Unless it is still playing.
void playSound(std::string_view key);

void moveInSlaverLayer(Node* node, Vec2 target, float wait, float seconds, Action* then = nullptr,
                       std::string_view soundKey = {});
void moveOutSlaverLayer(Node* node, Vec2 target, float wait, float seconds, Action* then = nullptr);
/// Takes a board away, has `whileAway` change what is on it, and brings it home.
void changeBoardKind(Node* node, Vec2 home, Vec2 away, Action* whileAway, Action* then = nullptr);
/// Pulls one sprite a little out of its row, and puts the others back.
void moveOutSelectItem(int index, std::span<QXSprite* const> sprites);

/// The finger makes `count` strokes (three for less than one); when `endless`, again after each `interval`.
void playFingerTip(Node* finger, Vec2 from, Vec2 to, float wait, float interval, bool endless, int count = 0);
/// The same with strokes there and back, at `speed` points a second.
void playFingerTipRound(Node* finger, Vec2 from, Vec2 to, float wait, float interval, bool endless, int count,
                        float speed);
void stopFingerTip(Node* finger);

// These four are for framework nodes only.

/// Swings the node about its saved rotation.
void playToolAnimation(Node* node, float wait = 0.f);
void stopToolAnimation(Node* node);
void spriteFadeInOut(Node* node, float wait = 0.f);
void spriteStopFadeInOut(Node* node);

/// Sparkles over a newly won item while its lock slides off and goes.
void playUnlockPaticles(Node* node, Node* lockIcon = nullptr);

} // namespace mirel::GameUtils
