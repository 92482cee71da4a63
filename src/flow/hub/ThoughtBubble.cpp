/*
 * Binds a skeleton bubble and a picture from the layout into one object that the hub's characters
 * think and speak with. takeFrom hides both, and they then go through open, hold and close. Each
 * step only starts an animation and returns, so the caller must time the next one by the opening
 * and closing durations.
 */
#include "flow/hub/ThoughtBubble.h"

#include "engine/core/Missing.h"
#include "services/Common.h"
#include "services/util/Placement.h"

#include <fmt/core.h>

namespace mirel {
namespace {

constexpr float kPopSoundDelay = 0.3f;

} // namespace

std::optional<ThoughtBubble> ThoughtBubble::takeFrom(const Node* thinker)
{
    if (!thinker)
        return std::nullopt;
    auto* bubble = thinker->getChildByName<QXSkeletonAnimation>("left_model_air");
    auto* icon = thinker->getChildByName<QXSprite>("icon");
    // Both parts are required; the note names the icon if the bubble was found, and otherwise the
    // bubble.
    if (!bubble || !icon) {
        missing::note("node", thinker->getName() + (bubble ? "/icon" : "/left_model_air"));
        return std::nullopt;
    }

    bubble->stopAllAnimation();
    bubble->setSlotsToSetupPose();
    bubble->setVisible(false);
    icon->setVisible(false);
    JTUtils::reorderNodeToOtherParent(icon, bubble);
    icon->saveCurrentScale();
    bubble->update(0.f);
    bubble->bindNodeToBone(icon, "air");
    return ThoughtBubble(bubble, icon);
}

void ThoughtBubble::setGame(std::string_view folder, int game)
{
    icon_->loadSpriteTexture(fmt::format("game/01_common/{}/{:03}.png", folder, game));
    // The number travels as a float tag, from which getGame reads it back; small whole numbers
    // survive this exactly.
    icon_->setUserTag(static_cast<float>(game));
}

void ThoughtBubble::open(bool withSound)
{
    if (withSound)
        Common::sound.play("Common:014", 0.f, kPopSoundDelay);
    bubble_->playAnimation("aniStart");
    // Posed at once, or it would flash at full size for a frame.
    bubble_->update(0.f);
    bubble_->setVisible(true);
}

void ThoughtBubble::hold()
{
    bubble_->playAnimation("aniIdle", true);
    icon_->setVisible(true);
}

// The picture vanishes at once, but the bubble node stays visible after its closing animation
// until a caller hides it.
void ThoughtBubble::close()
{
    bubble_->playAnimation("aniEnd");
    icon_->setVisible(false);
}

} // namespace mirel
