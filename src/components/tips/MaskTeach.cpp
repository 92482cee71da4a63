/*
 * Lays a dark sheet over the design area with a round hole rubbed out of it, and ends the lesson
 * on a tap in that hole. `setMaskEndPos` makes and places the circle, `beginTeach` shrinks it, and
 * `updateRender` redraws the sheet in each frame in which the circle has changed. A click inside
 * leads to `endTouch`, which widens the hole, and from there to `endTeach`, which hides the sheet
 * and calls back. Without a circle `beginTeach` goes straight to `endTeach`.
 */
#include "components/tips/MaskTeach.h"

#include "components/tips/Overlay.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "services/util/Collision.h"

namespace mirel {
namespace {

constexpr Rgba kDarkness = withAlpha(kBlack, 204);
constexpr float kStartScale = 10.f;
constexpr float kWideOpenScale = 30.f;

} // namespace

bool MaskTeach::init()
{
    const Size window = view().getDesignSize();
    maskTexture_ = RenderTexture::create(window);
    if (!maskTexture_)
        return false;
    takeEveryTouch(*this);

    touchLayer_ = QXLayer::create();
    takeEveryTouch(*touchLayer_);
    touchLayer_->setOnTouchAble([this](Node*, QXTouchEvent*) { return onLayerTouchAble(); });
    touchLayer_->setOnTouchEnded([this](Node*, QXTouchEvent* event) { onLayerTouchEnded(event); });
    addChild(touchLayer_);

    maskTexture_->setPosition(window.center());
    maskTexture_->setVisible(false);
    touchLayer_->addChild(maskTexture_);
    touchLayer_->setEnabled(false, true);
    return true;
}

void MaskTeach::setMaskEndPos(Vec2 world)
{
    if (!circle_) {
        circle_ = QXSprite::create("game/03_minigames/p009/circle.png");
        if (!circle_)
            return;
        circle_->setVisible(false);
        circle_->setScale(kStartScale);
        circle_->setBlendFunc(kEraseBlend);
        touchLayer_->addChild(circle_);
    }
    circle_->setPositionWorld(world);
}

void MaskTeach::beginTeach(float scale)
{
    // With no hole to tap there would be no way out.
    if (!circle_) {
        endTeach();
        return;
    }

    scheduleUpdate();
    // A widening left over from an earlier lesson would otherwise run on and end this one.
    circle_->stopAllActions();
    updateRender();
    setVisible(true);
    maskTexture_->setVisible(true);
    opening_ = false;
    circle_->runAction(
        sequence(eased(Ease::SineOut, scaleTo(1.f, scale)), call([this] { touchLayer_->setEnabled(true, true); })));
}

void MaskTeach::updateRender()
{
    // The hole stands still for as long as the child takes, and a whole screen is dear to draw.
    if (std::exchange(drawnHole_, circle_->getNodeToParent()) == circle_->getNodeToParent())
        return;

    maskTexture_->beginWithClear(kDarkness);
    // The circle shows only while it is drawn into the texture, where its blend rubs out the dark.
    // Left visible, it would be drawn in the scene as well.
    circle_->setVisible(true);
    circle_->visit(renderer());
    circle_->setVisible(false);
    maskTexture_->end();
}

bool MaskTeach::onLayerTouchAble()
{
    if (const auto notify = endTouchedCallBack_)
        notify();
    return true;
}

void MaskTeach::onLayerTouchEnded(const QXTouchEvent* event)
{
    if (!event || !event->isClick())
        return;
    // The radius follows the current scale: a circle 200 wide at scale 1.5 has a box of 300, and
    // so a radius of 150.
    if (GameUtils::isTouchInsideCircle(event->touch, circle_, circle_->getBoundingBox().width / 2.f)) {
        touchLayer_->setEnabled(false, true);
        endTouch();
    }
}

void MaskTeach::endTouch()
{
    // The flag lets only the first call start the widening; `beginTeach` clears it for the next
    // lesson.
    if (circle_ && !std::exchange(opening_, true))
        circle_->runAction(sequence(scaleTo(0.8f, kWideOpenScale), call([this] { endTeach(); })));
}

void MaskTeach::endTeach()
{
    unscheduleUpdate();
    maskTexture_->setVisible(false);
    setVisible(false);
    // The callback is taken out before it runs, so it runs once and may itself set the one for a
    // next lesson.
    if (const auto notify = std::exchange(endTechCallBack_, {}))
        notify();
}

void MaskTeach::onExit()
{
    unscheduleUpdate();
    QXLayer::onExit();
}

} // namespace mirel
