#pragma once

#include "framework/nodes/QXSkeletonAnimation.h"
#include "framework/nodes/QXSprite.h"

#include <optional>
#include <string_view>

namespace mirel {

/// The bubble over one of the hub's characters, and the picture that floats in it.
class ThoughtBubble final {
public:
    /// Takes the two from among a layout node's children, puts the icon into the bubble and hides both.
    static std::optional<ThoughtBubble> takeFrom(const Node* thinker);

    QXSkeletonAnimation* getBubble() const { return bubble_; }
    QXSprite* getIcon() const { return icon_; }

    /// The game that the icon stands for.
    int getGame() const { return static_cast<int>(icon_->getUserTag()); }
    /// Shows the game's picture from a folder of "game/01_common".
    void setGame(std::string_view folder, int game);

    /// Swells, still empty.
    void open(bool withSound = true);
    /// Floats on with the icon in it.
    void hold();
    void close();

    float getOpeningSeconds() const { return bubble_->getAnimationDuration("aniStart"); }
    float getClosingSeconds() const { return bubble_->getAnimationDuration("aniEnd"); }

private:
    ThoughtBubble(QXSkeletonAnimation* bubble, QXSprite* icon) : bubble_(bubble), icon_(icon) {}

    Ref<QXSkeletonAnimation> bubble_;
    Ref<QXSprite> icon_;
};

} // namespace mirel
