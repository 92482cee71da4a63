#pragma once

#include "engine/scene/Node.h"
#include "engine/storage/Json.h"

#include <functional>
#include <vector>

namespace mirel {

/// One named animation of a 1.x layout: an action for each node that it moves.
class QXJsonAnimation final {
public:
    /// From an item of "actionlist". A part whose node `nodeNamed` does not give is left out.
    QXJsonAnimation(const Json& item, const std::function<Node*(std::string_view)>& nodeNamed);

    /// In seconds, of one pass.
    float getDuration() const { return duration_; }
    bool isLoop() const { return loops_; }

    /// Each node first stops all its actions or, without `stopAll`, the one with its part's tag.
    void playAnimation(bool stopAll);
    void stopAnimation();
    bool isAnimationPlaying() const;

private:
    struct Part {
        Weak<Node> node;
        Ref<Action> action;
    };

    Action* readJsonNodeAnimation(const Node& node, const Json& actionNode, float unitTime);

    std::vector<Part> parts_;
    float duration_ = 0.f;
    bool loops_;
};

} // namespace mirel
