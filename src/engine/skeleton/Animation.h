#pragma once

#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace mirel {

class Skeleton;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Tint = glm::vec4;

/// The way from one key to the next.
struct KeyCurve {
    enum class Kind { Straight, Step, Bezier };

    Kind kind = Kind::Straight;
    Vec2 handle1;
    Vec2 handle2;

    float apply(float share) const;
};

/// One value over time. Its first key holds before it and its last one after it.
template <class T> struct Channel {
    struct Key {
        float time = 0.f;
        T value{};
        KeyCurve curve;
    };

    /// In the order of their times.
    std::vector<Key> keys;

    bool isKeyed() const { return !keys.empty(); }

    T sample(float time) const
    {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return next->value;
        const Key& key = *std::prev(next);
        if (next == keys.end())
            return key.value;
        return glm::mix(key.value, next->value, key.curve.apply((time - key.time) / (next->time - key.time)));
    }
};

struct AnimationEvent {
    float time = 0.f;
    std::string name;
    std::optional<std::string> text;
};

struct Animation {
    /// Relative to the bone's set-up.
    struct BoneKeys {
        std::size_t bone = 0;
        Channel<Vec2> move;
        Channel<float> turn;
        Channel<Vec2> scale;
    };

    struct SlotKeys {
        struct Show {
            float time = 0.f;
            /// Empty for nothing.
            std::string attachment;
        };

        std::size_t slot = 0;
        Channel<Tint> tint;
        std::vector<Show> shows;
    };

    std::string name;
    /// Seconds.
    float duration = 0.f;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<AnimationEvent> events;

    /// Keyed bones, then keyed slots, then the events count as its timelines.
    int getEventTimelineIndex() const { return static_cast<int>(bones.size() + slots.size()); }

    // Each of these touches only what is keyed. Placements and tints can be mixed; attachments cannot.

    void pose(Skeleton& skeleton, float time) const;
    void unpose(Skeleton& skeleton) const;
    void showAttachments(Skeleton& skeleton, float time) const;
    void restoreAttachments(Skeleton& skeleton) const;
};

} // namespace mirel
