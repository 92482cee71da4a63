/*
 * Lets the player rub one of three creams over the cake. Clones of the layout's tools slide in,
 * and the first one touched or paid for becomes chosenTool_ while the others leave. Its touches
 * paint the unseen paintCanvas_, which cuts the cream's picture to shape in paintTexture_. A timer
 * counts the pixels there, and finishCream swaps in the whole picture and opens the decorations.
 * createRender must come before the tools are enabled, because their touch handlers use the canvas
 * and the texture unchecked.
 */
#include "activities/cake/Decorating.h"

#include "activities/cake/TZRender.h"
#include "components/tips/Pettips.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Collision.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

// Covering the cake with cream.

namespace mirel {
namespace {

constexpr int kPricedTool = 2;
constexpr int kChosenToolZ = 9999;
/// From the tool's lower left corner.
constexpr Vec2 kCreamParticlePosition{79.9f, -12.8f};
constexpr Vec2 kNozzleFromFinger{-57.21f, -55.575f};
constexpr float kPenSize = 1.5f;
/// Keeps what lies under the paint, and nothing else.
constexpr Blend kStencilBlend{BlendFactor::Zero, BlendFactor::SrcAlpha};

constexpr std::string_view kCheckTimer = "checkComplete";
constexpr float kCheckInterval = 0.5f;
constexpr double kCoveredShare = 0.9;

} // namespace

void P004_4::initTools()
{
    toolShelf_->setVisible(false);
    creamParticle_->stopSystem();
    for (int number = 1; number <= kCreams; ++number) {
        auto* tool = dynamic_cast<QXSprite*>(toolModels_.at(number - 1)->clone(false, true));
        creamTools_.at(number - 1) = tool;
        // Added to the layout, not to the shelf, since a child of the hidden shelf would be hidden
        // with it. The tool takes no touches until offerTools.
        sceneJson_->addChild(tool, stand_->getLocalZOrder() + 1);
        tool->setVisible(false);
        tool->setEnabled(false, true);
        tool->noClickMoveEffect();
        tool->setOnTouchAble([this, number](Node*, QXTouchEvent* event) { return onThingTouchBegin(number, *event); });
        tool->setOnWillMoveTo([this](Node*, QXTouchEvent* event) { return onThingTouchMove(*event); });
        tool->setOnTouchEnded([this](Node*, QXTouchEvent* event) { onThingTouchEnd(*event); });
    }
}

void P004_4::startScrawlCake()
{
    // A clone comes without labels.
    if (Node* charge = creamTools_.at(kPricedTool - 1)->getChildByName("charge"))
        charge->addChild(price_);
    // The loop starts at index 1, so the first tool is not given to initlockItem.
    for (int index = kPricedTool - 1; index < kCreams; ++index)
        initlockItem(index, creamTools_.at(index));

    runActionDelay(1.5f, [this] {
        moveToolsIn();
        runActionDelay(1.f, [this] { offerTools(); });
    });
}

void P004_4::moveToolsIn()
{
    for (int index = 0; index < kCreams; ++index) {
        QXSprite* tool = creamTools_.at(index);
        tool->setPosition(toolModels_.at(index)->getWorldPosition());
        // The home place has to be saved before the tool is put off the screen: both the slide in
        // and the return after a stroke aim at the saved position.
        tool->saveCurrentProperties();
        JTUtils::setNodeOutScreen(tool, _eDirection::Right);
        moveInItem(tool, tool->getPosition(), tool->getSavedPosition(), 0.5f, kSlideSeconds);
    }
}

void P004_4::moveToolsOut()
{
    for (QXSprite* tool : creamTools_) {
        if (!tool->isVisible())
            continue;
        tool->setEnabled(false, true);
        const Vec2 beyond{visibleRect_.maxX() + 2.f * tool->getBoundingBox().width, tool->getPositionY()};
        moveOutItem(tool, tool->getPosition(), beyond, 0.5f, kSlideSeconds);
    }
}

void P004_4::reParentTools()
{
    for (QXSprite* tool : creamTools_)
        JTUtils::reorderNodeToOtherParent(tool, this);
}

void P004_4::hideToolsExcept(int number)
{
    // A number outside 1 to 3, such as 0, hides all three.
    for (int other = 1; other <= kCreams; ++other)
        if (other != number)
            creamTools_.at(other - 1)->setVisible(false);
}

void P004_4::offerTools()
{
    createRender();
    // Without a texture there is no canvas, and the tools stay disabled.
    if (!paintCanvas_)
        return;
    showDragTip(toolModels_.front()->getWorldPosition(), colorHint_->getPosition());
    for (QXSprite* tool : creamTools_)
        tool->setEnabled(true, true);
    if (Pettips::isNeedShowPettips(getStarGameNumber(), toolShelf_))
        remindOfWish();
}

void P004_4::createRender()
{
    const Rect cake = plainCake_->getBoundingBox();
    paintTexture_ = RenderTexture::create(cake.size());
    if (!paintTexture_)
        return;
    paintTexture_->begin();
    // The whole plain cake is drawn once, just to count its pixels: this is the full measure that
    // checkComplete compares with.
    TZRender::visitNode(*plainCake_, cake);
    paintTexture_->end();
    barePixels_ = TZRender::getNotAlphaPixelCount(*paintTexture_);

    paintTexture_->clear();
    paintTexture_->setPosition(cake.center());
    paintTexture_->getTexture()->setSmooth(true);
    sceneJson_->addChild(paintTexture_, plainCake_->getLocalZOrder() + 1);

    paintCanvas_ = QXCanvas::create(cake.size());
    paintCanvas_->setAnchorIgnored(false);
    paintCanvas_->setAnchorPoint({0.5f, 0.5f});
    paintCanvas_->setPosition(cake.center());
    paintCanvas_->setVisible(false);
    // The tool feeds it its touches; it must not take a second finger for itself.
    paintCanvas_->setEnabled(false);
    paintCanvas_->setTouchDrawOffset(kNozzleFromFinger);
    // The pattern's pixels are multiplied by the paint's alpha: 1 leaves them, 0.5 halves them, 0
    // clears them.
    paintCanvas_->getCanvasSprite()->setBlendFunc(kStencilBlend);
    if (QXPen* pen = QXPen::create("pen/solid_brush.png")) {
        pen->setPenSize(kPenSize);
        paintCanvas_->setPen(pen);
    }
    sceneJson_->addChild(paintCanvas_, plainCake_->getLocalZOrder() + 1);

    // Coverage is looked at by the clock, not by the strokes, so the painting can be declared done
    // while the finger is still moving.
    schedule(kCheckTimer, kCheckInterval, [this](float) { checkComplete(); });
}

void P004_4::enableItemClicked(UnlockType outcome, const std::string& /*itemName*/, int index)
{
    // Once a tool has been chosen, a payment that comes through late changes nothing here.
    if (outcome == UnlockType::Paid && !chosenTool_)
        chooseTools(index);
}

/// The choice is final.
void P004_4::chooseTools(int number)
{
    chosenTool_ = creamTools_.at(number - 1);
    chosenTool_->setLocalZOrder(kChosenToolZ);
    GameSaveData::getInstance()->setp004CakeIndex(number);
    for (QXSprite* tool : creamTools_) {
        if (tool == chosenTool_)
            continue;
        tool->setEnabled(false, true);
        JTActionHelper::playEaseMoveOutScreenAction(tool, _eDirection::Right);
    }

    chosenTool_->addChild(creamParticle_);
    creamParticle_->setPosition(kCreamParticlePosition);
    creamParticle_->setVisible(true);

    patternSprite_ = QXSprite::create(getCreamPatternFile(number));
    // Should the cream's file fail to load, a sprite with the plain cake's picture stands in for
    // it.
    if (!patternSprite_)
        patternSprite_ = QXSprite::createWithTexture(plainCake_->getTexture());
    patternSprite_->setPosition(plainCake_->getPosition());
    patternSprite_->setVisible(false);
    sceneJson_->addChild(patternSprite_, stand_->getLocalZOrder(), "creamed_cake");

    const std::string key = fmt::format("p{:03}_{}", toInt(getStarGameNumber()), chosenTool_->getName());
    if (!checkIsNeed(key) && pettips_)
        pettips_->hide();
    stopDragTip();
    JTActionHelper::playSuspenAction(chosenTool_);
}

bool P004_4::onThingTouchBegin(int number, const QXTouchEvent& event)
{
    // This comes before the choice: a touch that TzClickItem claims must not fix the cream.
    if (TzClickItem(creamTools_.at(number - 1)))
        return false;
    if (!chosenTool_)
        chooseTools(number);

    // Picking up first stops the hovering or the glide home, which would otherwise pull against
    // the finger.
    pickUp(*chosenTool_, event);
    creamParticle_->resetSystem();
    paintCanvas_->setTouchDrawEnabled(true);
    paintCanvas_->doTouchBegan(event.touch);
    return true;
}

bool P004_4::onThingTouchMove(const QXTouchEvent& event)
{
    // The cake may have been finished in the middle of this stroke; the touch is ended so that the
    // leaving tool no longer follows the finger.
    if (paintDone_) {
        chosenTool_->endThisTouch(event.touch);
        return false;
    }

    paintCanvas_->doTouchMoved(event.touch);
    const Rect cake = plainCake_->getBoundingBox();
    // Redrawn from nothing at each move, the pattern first and the canvas over it as a stencil. In
    // the other order the pattern would show whole.
    paintTexture_->beginWithClear();
    TZRender::visitNode(*patternSprite_, cake);
    TZRender::visitNode(*paintCanvas_, cake);
    paintTexture_->end();

    if (GameUtils::isTouchInsideNode(event.touch, patternSprite_) && !Common::sound.isPlaying("P004:027"))
        Common::sound.play("P004:027");
    return true;
}

void P004_4::onThingTouchEnd(const QXTouchEvent& event)
{
    paintCanvas_->doTouchEnded(event.touch);
    paintCanvas_->setTouchDrawEnabled(false);
    creamParticle_->stopSystem();
    if (paintDone_)
        return;
    chosenTool_->stopAllActions();
    Interaction::moveWithEndFunc(chosenTool_, NVAniTypeMove::Quick, chosenTool_->getSavedPosition(),
                                 [this] { JTActionHelper::playSuspenAction(chosenTool_); });
}

/// Goes by the number of pixels, not by where they are: every pattern has the plain cake's silhouette.
void P004_4::checkComplete()
{
    // With nothing counted, 0 >= 0 would finish the cake at once, hence the test of barePixels_.
    // If the plain cake has 100000 pixels, 90000 creamed ones are enough.
    if (chosenTool_ && barePixels_ > 0 &&
        TZRender::getNotAlphaPixelCount(*paintTexture_) >= kCoveredShare * barePixels_)
        finishCream();
}

void P004_4::finishCream()
{
    // The timer goes first, so that the finish is not run again at the next check.
    unschedule(kCheckTimer);
    paintDone_ = true;
    creamParticle_->stopSystem();
    chosenTool_->stopAllActions();
    chosenTool_->setEnabled(false, true);
    JTActionHelper::playEaseMoveOutScreenAction(chosenTool_, _eDirection::Right, 0.2f,
                                                [this] { chosenTool_->setVisible(false); });

    // What the strokes missed is filled in by showing the whole picture instead of the painted
    // texture. The plain cake is hidden but kept, since its box still marks the cake for drops.
    paintTexture_->setVisible(false);
    plainCake_->setVisible(false);
    patternSprite_->setVisible(true);
    Common::sound.play("Common:056");
    initScrollDecorate();
    // Only now: the decoration layer has just taken the cake's outline from its picture.
    if (Node* puff = JTUtils::playParticle("magic004", patternSprite_, kHeldZ))
        puff->setScale(1.5f);
}

} // namespace mirel
