#pragma once

#include "framework/nodes/QXBase.h"

#include <concepts>

namespace mirel {

/// An engine node joined with QXBase, which listens for touches while the node is in the running scene.
template <std::derived_from<Node> EngineNode> class QXNode : public EngineNode, public QXBase {
public:
    void onEnter() override
    {
        doOnEnter();
        EngineNode::onEnter();
    }

    void onExit() override
    {
        doOnExit();
        EngineNode::onExit();
    }

protected:
    template <class... Args>
    explicit QXNode(Args&&... args) : EngineNode(std::forward<Args>(args)...), QXBase(static_cast<EngineNode*>(this))
    {
    }
};

} // namespace mirel
