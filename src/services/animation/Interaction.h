#pragma once

#include "engine/core/Geometry.h"
#include "services/Callback.h"

#include <string_view>

namespace mirel {

class Action;
class Node;

enum class NVAniTypeChange { Press = 0, Release = 1 };
enum class NVAniTypeIdle { Breathe = 0, Pulse = 1, Jelly = 2 };
enum class NVAniTypeShow { Pop = 0, FadeIn = 1, ShrinkIn = 2, ElasticPop = 3, PopToScale = 4 };
enum class NVAniTypeHide { ShrinkToPoint = 0, FadeOut = 1, Puff = 2, PopAndHide = 3 };
enum class NVAniTypeTip {
    Pulse = 0,
    GlowBlink = 1,
    PictureFlash = 2,
    DimBlink = 3,
    Shake = 4,
    Swing = 5,
    ShowAndFade = 6,
};
/// Quick takes 0.2 s, Slow 0.5 s, Linear 0.1 s and Medium 0.3 s. DropIn falls from above the window and rebounds.
enum class NVAniTypeMove { Quick = 0, Slow = 1, Linear = 2, Medium = 3, DropIn = 4 };
enum class NVAniTypeScore { Quick = 0, Slow = 1 };

/// Animations grouped by what they are for. Each group has its own tags, so it can be asked about and stopped alone.
///
/// Unless said they take framework nodes only, and play around the saved scale; for any other node they do nothing.
/// `wait` is the seconds before the start, and `pace` stretches the time: 2 takes twice as long. A number that comes
/// back is the seconds until the end.
namespace Interaction {

inline constexpr int kChangeTag = 100000;
inline constexpr int kIdleWaitTag = 99999;
inline constexpr int kIdleTag = 99998;
inline constexpr int kShowTag = 99997;
inline constexpr int kHideTag = 99996;
inline constexpr int kTipWaitTag = 99995;
inline constexpr int kPulseTag = 99994;
inline constexpr int kGlowTag = 99993;
inline constexpr int kFlashTag = 99992;
inline constexpr int kDimTag = 99991;
inline constexpr int kTurnTag = 99990;
inline constexpr int kMoveTag = 99989;
inline constexpr int kShowAndFadeTag = 99988;

/// As the point that a node shrinks to: where it stands.
inline constexpr Vec2 kInPlace{-9999.f, -9999.f};
inline constexpr float kFadeInSeconds = 0.3f;
inline constexpr float kTipInterval = 5.f;
inline constexpr std::string_view kScoreFont = "fonts/textnum.fnt";

/// A press leaves the node a little smaller until its release.
float change(Node* node, NVAniTypeChange type, float wait = 0.f, float pace = 1.f, Callback end = {});
bool isChange(const Node* node);

/// Loops for ever around the scale that the node has now.
Action* idle(Node* node, NVAniTypeIdle type, float wait = 0.f, float pace = 1.f, Callback eachCycle = {});
void stopIdle(Node* node);
bool isIdle(const Node* node);

/// `fadeSeconds` serves FadeIn only. For PopToScale, `pace` is the scale to end at.
float show(Node* node, NVAniTypeShow type, float wait = 0.f, float pace = 1.f, float fadeSeconds = kFadeInSeconds,
           Callback start = {}, Callback end = {});
float showWithStartFunc(Node* node, NVAniTypeShow type, Callback start);
float showWithEndFunc(Node* node, NVAniTypeShow type, Callback end);
bool isShow(const Node* node);

/// `target` serves ShrinkToPoint only. For PopAndHide, `pace` is the scale to end at.
float hide(Node* node, NVAniTypeHide type, float wait = 0.f, float pace = 1.f, Vec2 target = kInPlace,
           bool removeAfter = false, Callback start = {}, Callback end = {});
float hideWithStartFunc(Node* node, NVAniTypeHide type, Callback start);
float hideWithEndFunc(Node* node, NVAniTypeHide type, Callback end);
bool isHide(const Node* node);

/// A pass is `start`, `count` beats (0 for the usual three or four) and `end`; passes repeat `interval` seconds apart.
/// PictureFlash needs a QXSprite whose picture has a "_blink" sister.
Action* tip(Node* node, NVAniTypeTip type, float wait = 0.f, int count = 0, bool repeatForever = true,
            float interval = kTipInterval, float pace = 1.f, Callback start = {}, Callback end = {});
Action* tipWithStartFunc(Node* node, NVAniTypeTip type, Callback start);
Action* tipWithEndFunc(Node* node, NVAniTypeTip type, Callback end);
/// Also undoes what the tip had changed; a glow is left transparent.
void stopTip(Node* node);
bool isTip(const Node* node);

/// The GlowBlink tip, for any node.
Action* tip2(Node* node, float wait = 0.f, int count = 0, bool repeatForever = true, float interval = kTipInterval,
             float pace = 1.f, Callback start = {}, Callback end = {});
void stopTip2(Node* node);

/// Moves any node to `target` plus `offset`. With `seconds` of 0 it takes the type's own time.
float move(Node* node, NVAniTypeMove type, Vec2 target, float wait = 0.f, float seconds = 0.f, Vec2 offset = {},
           float pace = 1.f, Callback start = {}, Callback end = {});
float moveWithStartFunc(Node* node, NVAniTypeMove type, Vec2 target, Callback start);
float moveWithEndFunc(Node* node, NVAniTypeMove type, Vec2 target, Callback end);
float moveDelayWithEndFunc(Node* node, NVAniTypeMove type, Vec2 target, float wait, Callback end);
bool isMove(const Node* node);

/// Floats `count` labels such as "+1" up from any node, one after another; `start` runs as each appears.
void score(Node* node, NVAniTypeScore type, Vec2 offset = {}, std::string_view font = kScoreFont, int value = 1,
           int count = 1, const Callback& start = {});

} // namespace Interaction
} // namespace mirel
