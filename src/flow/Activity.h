#pragma once

#include "flow/PBase.h"

#include <string_view>
#include <vector>

namespace mirel {

/// A scene that plays a story of steps on the nodes of its layout. One whose layout lacks a node never begins, and
/// leaves the child with the home button.
class Activity : public PBase {
protected:
    using Ribbons = std::vector<Ref<ParticleSystem>>;

    /// A node that the scene cannot be played without; null when it is missing.
    template <class T = QXSprite> T* need(std::string_view name) { return insistOn(sceneJson_->getSubNode<T>(name)); }
    /// The same for a direct child, where the name alone does not tell which node is meant.
    template <class T = QXSprite> T* need(const Node* parent, std::string_view name)
    {
        return insistOn(parent ? parent->getChildByName<T>(name) : nullptr);
    }
    /// Stopped, until its moment comes.
    ParticleSystem* needEffect(std::string_view name);
    /// The four showers of confetti that end an activity, stopped.
    Ribbons needRibbons();
    /// Whether the layout is there, and with it everything that was needed so far.
    bool isLayoutWhole() const { return sceneJson_ && !lacksNode_; }

    /// On the layout, so stopping that one's actions calls it off.
    void later(float seconds, Callback step) const { sceneJson_->runActionDelay(seconds, std::move(step)); }
    /// To the activity's next scene, unless the player has just asked for home.
    void goOnTo(GameNumber next) const;

    /// These keep a drag hint that is the scene's own child out of the photo and its panel.
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void ArrowTipVisi(bool visible);

private:
    template <class T> T* insistOn(T* node)
    {
        lacksNode_ = lacksNode_ || !node;
        return node;
    }
    void updateTip() { ArrowTipVisi(false); }

    bool lacksNode_ = false;
};

} // namespace mirel
