/*
 * Covers the running scene with a white layer that fades in, holds and fades out, calling back at
 * the peak and at the end.
 */
#include "services/util/Flash.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/bridge/Ads.h"
#include "framework/nodes/QXLayer.h"

namespace mirel::JTUtils {
namespace {

constexpr int kFlashZ = 100;
constexpr int kFlashTouchPriority = -9999;
constexpr float kPhaseSeconds = 0.5f;

} // namespace

void changeScene(Callback whileWhite, Callback afterwards, float wait)
{
    QXUtils::hideAds();
    Scene* scene = director().getRunningScene();
    // Without a scene neither callback runs, though the ads are hidden by then.
    if (!scene)
        return;

    QXLayer* flash = QXLayer::create();
    scene->addChild(flash, kFlashZ);
    flash->setTouchPriority(kFlashTouchPriority);
    flash->addChild(ColorLayer::create(withAlpha(kWhite)));
    flash->setOpacity(0);
    // With no wait, `whileWhite` runs at 0.5 s, the fade-out starts at 1 s, and `afterwards` runs
    // at 1.5 s. Removal is last because the layer itself runs the sequence.
    flash->runAction(sequence(delay(wait), fadeIn(kPhaseSeconds), call(std::move(whileWhite)), delay(kPhaseSeconds),
                              fadeOut(kPhaseSeconds), call(std::move(afterwards)), removeSelf()));
}

} // namespace mirel::JTUtils
