/*
 * Swaps scenes in two steps: `replaceScene` only stores the wish in `pending_`, and
 * `advanceScenes` later turns it into `fade_` and ends that when its time is up. `scene_` is the
 * new scene from the start of the fade, while the old one lives on in `fade_` until `finishSwap`.
 */
#include "engine/scene/Director.h"

#include "engine/input/Events.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <limits>

namespace mirel {
namespace {

// Far above any global z that a scene would use.
constexpr float kCurtainZ = std::numeric_limits<float>::max() / 2.f;

void endScene(Node* scene)
{
    if (!scene)
        return;
    scene->onExit();
    scene->cleanup();
}

} // namespace

void Director::replaceScene(Fade fade)
{
    if (!fade.scene)
        return;
    // A scene that loses its turn may be held by its own waiting steps, which would now wait for ever.
    const std::optional<Fade> passedOver = std::exchange(pending_, std::move(fade));
    // A scene that is asked for again, or is still running, keeps its actions.
    if (passedOver && passedOver->scene != pending_->scene && !passedOver->scene->isRunning())
        passedOver->scene->cleanup();
}

Node* Director::getOverlay()
{
    if (!overlay_) {
        overlay_ = Node::create();
        // The overlay has no parent to pass these on, so it is entered by hand.
        overlay_->onEnter();
        overlay_->onEnterTransitionDidFinish();
    }
    return overlay_;
}

void Director::advanceScenes(float dt)
{
    if (fade_) {
        fade_->elapsed += dt;
        // A waiting swap cuts the fade short, and then begins in this same call.
        if (pending_ || fade_->elapsed + kTimeTolerance >= fade_->seconds)
            finishSwap();
    }
    if (pending_)
        beginSwap(*std::exchange(pending_, std::nullopt));
    events().setBlocked(fade_.has_value());
}

void Director::beginSwap(const Fade& fade)
{
    if (fade.scene == scene_)
        return;
    if (scene_)
        scene_->onExitTransitionDidStart();

    // Set even for a swap without a fade, because `finishSwap` takes the old scene from here.
    fade_ = RunningFade{.leaving = std::exchange(scene_, fade.scene), .seconds = fade.seconds};
    scene_->onEnter();
    if (fade.seconds <= 0.f)
        return finishSwap();

    fade_->curtain = ColorLayer::create(withAlpha(fade.color));
    fade_->curtain->setGlobalZOrder(kCurtainZ);
}

void Director::finishSwap()
{
    endScene(std::exchange(fade_, std::nullopt)->leaving);
    scene_->onEnterTransitionDidFinish();
}

void Director::draw(Renderer& renderer)
{
    if (fade_) {
        const float progress = fade_->elapsed / fade_->seconds;
        if (Node* shown = progress < 0.5f ? fade_->leaving : scene_)
            shown->visit(renderer);
        // The factor falls from 1 to 0 at half time and rises again: at a quarter it is 0.5. The
        // curtain is opaque just when the scenes change over.
        fade_->curtain->setOpacity(mixChannel(kOpaque, 0, std::abs(2.f * progress - 1.f)));
        fade_->curtain->visit(renderer);
    } else if (scene_) {
        scene_->visit(renderer);
    }
    if (overlay_)
        overlay_->visit(renderer);
}

void Director::clear()
{
    // The leaving scene heard that its exit began in `beginSwap`, so it is only ended.
    if (fade_)
        endScene(fade_->leaving);
    if (scene_)
        scene_->onExitTransitionDidStart();
    endScene(scene_);
    endScene(overlay_);
    *this = {};
}

Director& director()
{
    return immortal<Director>();
}

} // namespace mirel
