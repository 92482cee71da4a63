#include "flow/Activity.h"

#include "flow/Loading.h"
#include "services/animation/JTTipHelper.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr int kRibbonCount = 4;
constexpr std::string_view kTipTimer = "updateTip";

} // namespace

ParticleSystem* Activity::needEffect(std::string_view name)
{
    auto* effect = need<ParticleSystem>(name);
    if (effect)
        effect->stopSystem();
    return effect;
}

Activity::Ribbons Activity::needRibbons()
{
    Ribbons ribbons;
    for (int number = 1; number <= kRibbonCount; ++number) {
        if (ParticleSystem* ribbon = needEffect(fmt::format("caidai{:02}", number)))
            ribbons.emplace_back(ribbon);
    }
    return ribbons;
}

void Activity::goOnTo(GameNumber next) const
{
    // Home switches the scene off at once, and leaves a moment later.
    if (isEnabled())
        Loading::gotoScene(next);
}

void Activity::onSnapshotBefore()
{
    PBase::onSnapshotBefore();
    updateTip();
    // Each round of the hint shows the finger anew, and it would be drawn over the photo.
    schedule(kTipTimer, 0.f, [this](float) { updateTip(); });
}

void Activity::onSnapshotClosed()
{
    PBase::onSnapshotClosed();
    unschedule(kTipTimer);
    ArrowTipVisi(true);
}

void Activity::ArrowTipVisi(bool visible)
{
    if (Node* finger = getChildByName(JTTipHelper::kDragFinger))
        finger->setVisible(visible);
}

} // namespace mirel
