#pragma once

#include "engine/scene/Node.h"
#include "engine/timeline/Keyframe.h"

#include <optional>
#include <vector>

namespace mirel {

/// The keyframes of one property of one node.
class TimelineTrack final {
public:
    TimelineTrack(int key, std::vector<Keyframe> frames);

    /// Names the node that this is meant for; see Node::getTimelineKey.
    int getKey() const { return key_; }
    Node* getNode() const { return node_; }
    void setNode(Node* node);

    /// In the order of their indices, which an edit must keep.
    std::vector<Keyframe>& getFrames() { return frames_; }
    const std::vector<Keyframe>& getFrames() const { return frames_; }

    /// Gives the node its value at `frame`. A value that stands still is written only once, which leaves the node to
    /// whichever other timeline is moving it.
    void show(float frame);
    /// Has the next `show` write in any case.
    void rewind() { shown_.reset(); }

private:
    int key_;
    std::vector<Keyframe> frames_;
    Weak<Node> node_;
    std::optional<std::size_t> shown_;
};

} // namespace mirel
