#pragma once

#include "engine/storage/Json.h"
#include "engine/timeline/Timeline.h"

namespace mirel {

/// Visits all below `node`, depth first. A nested layout is visited but not entered.
void foreachNodeDescendant(const Node* node, const std::function<void(Node*)>& visit);

/// A layout's timeline. Unlike a plain one it leaves its node once it has played, and never reaches into nested
/// layouts. Timeline has the listeners: `setLastFrameCallFunc` and `setFrameEventCallFunc`.
class QXActionTimeline final : public Timeline {
public:
    /// The action tag of a layout's timeline and of its clones.
    static constexpr int kTag = 32019;

    static QXActionTimeline* create() { return make<QXActionTimeline>(); }
    /// From the inner "Content" of a 2.x layout; null when that has no frames.
    static QXActionTimeline* createActionTimeline(const Json& content);
    static TimelineTrack readTimeline(const Json& track);

    using Timeline::Timeline;
    /// Without the animation target and the listeners.
    QXActionTimeline* clone() const override;

    bool isDone() const override { return !isPlaying() && hasReachedEnd(); }
    void startWithTarget(Node* target) override;
    /// Shows the nodes below `root` as they are at the frame, without playing.
    void gotoFrame(Node* root, int frame);
    /// From the next start on, every track drives this one node.
    void setAnimationTarget(Node* node) { animationTarget_ = node; }
    /// Stops all actions of the nodes below `root` that have a track here.
    void stopAllNodeAction(const Node* root) const;

    /// In seconds: of the whole for an empty name, and 0 for an unknown one.
    float getAnimationDuration(std::string_view name = {}) const;
    /// Drops the tracks that lie wholly outside the range and, with `trimFrames`, every keyframe outside it.
    void removeOtherAnimationTimeline(std::string_view name, bool trimFrames);

    // Moving the position keyframes

    void setPositionFrameRelative(const Node* node) { setPositionFrameOffset(node->getPosition()); }
    void setPositionFrameOffset(Vec2 offset);
    /// Only of the tracks that already drive a node of that name.
    void setPositionFrameOffset(std::string_view nodeName, Vec2 offset);
    /// Each track starts from where its node stands.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    void setKeyframePosition(int index, Vec2 position);

private:
    Weak<Node> animationTarget_;
};

} // namespace mirel
