#pragma once

#include "engine/storage/Json.h"
#include "engine/timeline/Keyframe.h"

#include <string>
#include <string_view>

namespace mirel {

/// A keyframe that plays the timeline of a nested layout, for no longer than the outer timeline has left.
class QXInnerActionFrame final : public keyed::Trigger {
public:
    enum class Type { Loop, Once, SingleFrame };

    /// As the name of a range: the whole timeline.
    static constexpr std::string_view kWholeTimeline = "-- ALL --";

    explicit QXInnerActionFrame(const Json& frame);

    void onEnter(Node& node, const Timeline& outer, int frameIndex) const override;

private:
    Type type_ = Type::SingleFrame;
    int singleFrameIndex_;
    std::string animationName_;
};

} // namespace mirel
