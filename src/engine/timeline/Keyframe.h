#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace mirel {

class Node;
class Timeline;

/// What a keyframe can say about its node.
namespace keyed {

struct Visibility {
    bool value = true;
};
struct Position {
    Vec2 value;
};
struct Scale {
    Vec2 value{1.f, 1.f};
};
struct RotationSkew {
    Vec2 value;
};
struct Anchor {
    Vec2 value;
};
struct Color {
    Rgb value = kWhite;
};
struct Alpha {
    std::uint8_t value = kOpaque;
};
struct ZOrder {
    int value = 0;
};
/// A sprite frame's name or a file, for a sprite.
struct Picture {
    std::string value;
};
/// A name for the timeline's event listener.
struct Event {
    std::string value;
};

/// Something to do when the playhead comes to the keyframe.
class Trigger {
public:
    virtual ~Trigger() = default;
    virtual void onEnter(Node& node, const Timeline& timeline, int frameIndex) const = 0;
};

using Value = std::variant<Visibility, Position, Scale, RotationSkew, Anchor, Color, Alpha, ZOrder, Picture, Event,
                           std::shared_ptr<const Trigger>>;

} // namespace keyed

struct Keyframe {
    /// The easing that follows `easingPoints` instead of an Ease.
    static constexpr int kCustomEasing = -1;

    int index = 0;
    keyed::Value value;
    /// Glides to the next keyframe, if its kind of value can; otherwise it holds until then.
    bool tweens = true;
    /// The number of an Ease, or kCustomEasing.
    int easing = 0;
    /// The four points of a cubic Bezier curve from (0, 0) to (1, 1).
    std::vector<Vec2> easingPoints;
};

} // namespace mirel
