#include "framework/layout/QXInnerActionFrame.h"

#include "engine/core/Missing.h"
#include "framework/layout/QXLayerJson2x.h"

namespace mirel {

// The key of the name is misspelt in the files.
QXInnerActionFrame::QXInnerActionFrame(const Json& frame)
    : singleFrameIndex_(frame["SingleFrameIndex"].asInt()),
      animationName_(frame["CurrentAniamtionName"].asString(kWholeTimeline))
{
    const std::string type = frame["InnerActionType"].asString();
    if (type == "LoopAction")
        type_ = Type::Loop;
    else if (type == "NoLoopAction")
        type_ = Type::Once;
}

void QXInnerActionFrame::onEnter(Node& node, const Timeline& outer, int frameIndex) const
{
    auto* nested = dynamic_cast<QXLayerJson2x*>(&node);
    QXActionTimeline* inner = nested ? nested->startInnerAction() : nullptr;
    if (!inner)
        return;
    if (type_ == Type::SingleFrame) {
        inner->gotoFrameAndPause(singleFrameIndex_);
        return;
    }

    FrameRange range;
    if (animationName_ == kWholeTimeline)
        range.end = inner->getFrameCount();
    else if (const FrameRange* named = inner->findRange(animationName_))
        range = *named;
    else
        missing::note("animation", animationName_);

    const std::int64_t remaining = std::max<std::int64_t>(std::int64_t{outer.getFrameCount()} - frameIndex, 0);
    range.end = static_cast<int>(std::min<std::int64_t>(range.end, range.start + remaining));
    inner->play(range, type_ == Type::Loop);
}

} // namespace mirel
