/*
 * Leads the player from a chosen wing style through painting and stickers to two saved pictures. A
 * tap on Next counts when nextOffered_ is set; onNextButtonClick then clears it, moves step_ on,
 * puts away the tools of the step that ends and brings in those of the next. Paint and stickers
 * are both stacked inside wings_, so painting that one node into a picture takes in the whole
 * design. Menus arrive half a second after they are made, and step_ tells which of them belongs on
 * the screen. Voice reminders run as delayed actions on sceneJson_ and renew themselves.
 */
#include "activities/wings/Design.h"

#include "activities/wings/Handover.h"
#include "activities/wings/PolygonShape.h"
#include "components/tips/Pettips.h"
#include "components/util/MyUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "flow/Loading.h"
#include "services/Common.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

// The way through the steps, the saved pictures, the hints and the wish.

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p006_wings001.json";
const PLoader kLoader = sceneLoader<P006, kLayout>(GameNumber::Wings);

// The tag lets a waiting step reminder be stopped without touching other actions on sceneJson_,
// such as the delay that LoopSound runs there.
constexpr int kStepVoiceTag = 50;
constexpr int kMaxStickers = 200;
constexpr int kStyleWishStars = 2;

constexpr Size kLeftPicture{472, 668};
constexpr Size kRightPicture{472, 688};
/// How much of the right wing the left picture takes in.
constexpr float kSeamOverlap = 22.f;

/// How the wings lie in their pictures.
struct Framing {
    float scale;
    /// Of their middle, as a share of the left picture's.
    float height;
};
constexpr Framing kFirstStyleFraming{0.9f, 0.415f};
constexpr Framing kUsualFraming{1.f, 0.5f};

// Needs a node with at least one child, as back() on an empty list is undefined. It takes the last
// child's order for the highest: if that is 3, the result is 4.
int aboveChildrenOf(const Node& node)
{
    return node.getChildren().back()->getLocalZOrder() + 1;
}

void closeMenu(ScrollLayer* menu)
{
    if (!menu)
        return;
    menu->setEnabled(false, true);
    menu->hide();
}

} // namespace

std::string P006::assetPath(std::string_view name)
{
    return fmt::format("game/03_minigames/p006/{}", name);
}

// The number is padded to three digits: folder "style", number 3 and suffix "_s" give
// "game/03_minigames/p006/style/003_s.png".
std::string P006::picturePath(std::string_view folder, int number, std::string_view suffix)
{
    return assetPath(fmt::format("{}/{:03}{}.png", folder, number, suffix));
}

bool P006::init()
{
    if (!PBase::init())
        return false;
    // A play that was left halfway must not pass its stars on to this one.
    GameSaveData::getInstance()->setDdata(wings::kWishStarsKey, wings::kNoWishStars);

    initSceneJson(kLayout);
    // The order of the test matters: takeParts looks for nodes of the layout and is not reached
    // without one. The calls below work on the parts it has found.
    if (!sceneJson_ || !takeParts())
        return false;
    initSelectWings();
    initSelect();
    initParticlePlist();
    return true;
}

bool P006::takeParts()
{
    styleList_ = need<QXScrollLayer>("selectList");
    // Names count from 1 and the vector from 0, so style_3 ends up in styles_[2]. The tags and the
    // bounds check in DesignStyles.cpp rest on this order.
    for (int number = 1; number <= kStyleCount; ++number)
        styles_.emplace_back(need<QXLayer>(fmt::format("style_{}", number)));
    brush_ = need("brush");
    eraser_ = need("eraser");
    wingPictures_ = {need("wings001"), need("wings002")};
    wings_ = need<QXLayer>("wings");
    return isLayoutWhole();
}

void P006::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    if (isLayoutWhole())
        showAllGuitar();
}

void P006::onExit()
{
    PBase::onExit();
    PolygonShape::reset();
}

void P006::startGame()
{
    PBase::startGame();
    if (!isLayoutWhole())
        return;
    initDrawStar();
    styleList_->setEnabled(true);
    setEnabled4guitar(true);
    starBar_->show(true, 1.f, false);
    LoopSound();
    initTextureSoundPlay();
}

// The steps

void P006::offerNext()
{
    nextOffered_ = true;
    showNextButton();
}

// Besides the button, applyStyle calls this with two null pointers to leave the style step, so
// neither argument may be relied on here.
void P006::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    // The button is still there while it fades, for a second tap to skip a step with.
    if (!std::exchange(nextOffered_, false))
        return;
    PBase::onNextButtonClick(node, event);
    for (Node* host : std::initializer_list<Node*>{this, patternMenu_, starMenu_})
        MyUtils::stopArrowTip(host);
    // While the brush slides away, onSnapshotBefore reads this disabled state to tell that it is
    // leaving.
    wings_->setEnabled(false);
    hidePetTip();

    // Each working case sets step_ before it does anything else, so getCurrentMenu already answers
    // for the new step while the old tools are still moving out.
    switch (step_) {
    case Step::Style:
        step_ = Step::Patterns;
        MoveInTool();
        initDrawLayer();
        break;
    case Step::Patterns:
        step_ = Step::Stars;
        closeMenu(patternMenu_);
        swapEraser();
        putBrushAway(330.f, true);
        protectPaint();
        initChooseStar();
        break;
    case Step::Stars:
        step_ = Step::Stickers;
        closeMenu(starMenu_);
        initDecoration();
        putBrushAway(300.f, false);
        protectPaint();
        putEraserAway();
        break;
    case Step::Stickers:
        step_ = Step::Done;
        finishDesign();
        break;
    case Step::Done: break;
    }
}

void P006::initDrawLayer()
{
    drawLayer_ = JTDrawLayer::create(wings_->getContentSize());
    if (!drawLayer_)
        return;
    // With anchor and position at zero and the size of wings_, a point has the same coordinates in
    // the paint layer as in the wings.
    drawLayer_->setAnchorPoint({0.f, 0.f});
    drawLayer_->setPosition({0.f, 0.f});
    wings_->addChild(drawLayer_, aboveChildrenOf(*wings_));
    // Each mask must first serve to build its region and can then leave the layout. A new style
    // therefore has to put its mask pictures in place before this runs.
    for (std::size_t side = 0; side < kWingRegions.size(); ++side) {
        drawLayer_->addRenderTexture(kWingRegions.at(side), sceneJson_->getSubSprite(kWingMasks.at(side)));
        sceneJson_->removeSubNode(kWingMasks.at(side));
    }

    // style_ must be final by now, since it picks the set of patterns: style 3 opens
    // "p006_pattern_3".
    patternMenu_ = openMenu(fmt::format("p006_pattern_{}", style_));
    if (!patternMenu_)
        return;
    patternMenu_->onItemClicked = std::bind_front(&P006::onStarsTouchBeginOne, this);
    patternMenu_->onDragoutNodeCreated = std::bind_front(&P006::onStarsTouchBegin, this);
    patternMenu_->onDragoutNodeMoving = std::bind_front(&P006::onStarsTouchMove, this);
    patternMenu_->onDragoutNodeEnded = std::bind_front(&P006::onStarsTouchEnd, this);
}

void P006::initChooseStar()
{
    starMenu_ = openMenu("p006_star");
    if (!starMenu_)
        return;
    starMenu_->onItemClicked = std::bind_front(&P006::onDrawTouchBeginOne, this);
    starMenu_->onDragoutNodeCreated = std::bind_front(&P006::onDrawTouchBegin, this);
    starMenu_->onDragoutNodeMoving = std::bind_front(&P006::onDrawTouchMove, this);
    starMenu_->onDragoutNodeEnded = std::bind_front(&P006::onDrawTouchEnd, this);
}

void P006::initDecoration()
{
    stickerLayer_ = DecorationLayer::create(wings_, false, false);
    stickerLayer_->setMaxDecorations(kMaxStickers);
    // The paint layer was the topmost child until now; one order higher puts the stickers over the
    // paint.
    JTUtils::reorderNodeToOtherParent(stickerLayer_, wings_, aboveChildrenOf(*wings_));

    schedule("updateTipStop", 0.f, std::bind_front(&P006::updateTipStop, this));
    // The direct call covers the time until the schedule first fires.
    updateTipStop(0.f);

    stickerMenu_ = openMenu("p006_deco");
    if (!stickerMenu_)
        return;
    stickerMenu_->onItemClicked = std::bind_front(&P006::onTextureClickEnd, this);
    stickerMenu_->onDragoutNodeCreated = std::bind_front(&P006::onTextureTouchBegin, this);
    stickerMenu_->onDragoutNodeEnded = std::bind_front(&P006::onTextureTouchEnd, this);
}

void P006::finishDesign()
{
    setEnabled(false, true);
    JTUtils::playParticle("particles/complete.plist", sceneJson_);
    Common::sound.play("Common:057");
    // Saving happens at once, well before the scene changes 2.5 seconds later, because the next
    // scene flies on these pictures.
    saveWingRender();
    closeMenu(stickerMenu_);
    runActionDelay(2.5f, [] { Loading::gotoScene(GameNumber::WingFlight); });
}

ScrollLayer* P006::openMenu(std::string_view category)
{
    ScrollLayer* menu = ScrollLayer::create(_eDirection::Right, category, this);
    if (!menu)
        return nullptr;
    menu->updataCloseBtn();
    // The delay also lets the caller store the returned pointer first. Without it, patternMenu_
    // would still be null in the comparison below, and the pattern menu would be taken for another
    // one.
    menu->runActionDelay(0.5f, [this, menu] {
        menu->show(true, 1.f, true);
        MyUtils::ArrowTip(menu, menu->getPosition(), wings_->getPosition(), kHintWait);
        if (pettips_ && Pettips::isNeedShowPettips(menu))
            pettips_->show(SKE_DIR::Up);
        // The step before may have ended with the flag still set, which would silence the reminder
        // started below.
        toolInUse_ = false;
        if (menu != patternMenu_)
            LoopSoundSteps();
    });
    return menu;
}

// Null in the first and last steps, which have no menu, and also when the step's menu could not be
// made, so callers must check.
ScrollLayer* P006::getCurrentMenu() const
{
    switch (step_) {
    case Step::Patterns: return patternMenu_;
    case Step::Stars: return starMenu_;
    case Step::Stickers: return stickerMenu_;
    default: return nullptr;
    }
}

void P006::protectPaint()
{
    for (const std::string_view region : kWingRegions)
        drawLayer_->protectRender(region);
}

// The saved pictures

void P006::saveWingRender()
{
    const auto showLeavingStickers = [this](bool visible) {
        if (stickerLayer_)
            stickerLayer_->setDecorationsDeletingIsVisible(visible);
    };
    const Vec2 position = wings_->getPosition();
    // The first style is drawn at 0.9 of its size with its middle at 0.415 * 668 = 277.22; the
    // others keep full size with the middle at 334.
    const Framing framing = style_ == 1 ? kFirstStyleFraming : kUsualFraming;
    wings_->setScale(framing.scale);
    showLeavingStickers(false);

    // Both pictures use the left one's height here, although the right one is 20 taller, so that
    // the two halves lie equally high above the lower edge.
    const float y = framing.height * kLeftPicture.height;
    // The middle of the wings goes to x = 472 - 22 = 450 in the left picture, leaving 22 units
    // beyond it, and to x = 0 in the right one, which thus starts exactly at the middle.
    saveWing(kLeftPicture, {kLeftPicture.width - kSeamOverlap, y}, {}, modelFiles::kLeftWing);
    saveWing(kRightPicture, {0.f, y}, {1000.f, 0.f}, modelFiles::kRightWing);

    // saveWing leaves the wings where it last put them, so their place, noted before the first
    // call, is given back after both.
    wings_->setPosition(position);
    wings_->restoreSavedScale();
    showLeavingStickers(true);
}

// Moves wings_ to the seam, given in the picture's own coordinates, and paints them; what falls
// outside the size is cut off. If no picture can be made, that wing is skipped and the wings stay
// put.
void P006::saveWing(Size size, Vec2 seam, Vec2 keptAt, std::string_view ending)
{
    RenderTexture* picture = RenderTexture::create(size);
    if (!picture)
        return;
    wings_->setPosition(seam);
    picture->paint(wings_);
    picture->save(wings::paintedFile(ending));

    // The picture stays in the scene as a hidden sibling of wings_. With the usual framing the
    // left one is kept at (450, 334) and the right one at (1000, 334).
    picture->setVisible(false);
    picture->setPosition(seam + keptAt);
    wings_->getParent()->addChild(picture, aboveChildrenOf(*wings_->getParent()));
}

// Photos

void P006::onSnapshotBefore()
{
    Activity::onSnapshotBefore();
    if (!isLayoutWhole())
        return;
    eraser_->setVisible(false);
    // One that is on its way out must not come back.
    brushWasVisible_ = brush_->isVisible() && wings_->isEnabled();
    brush_->setVisible(false);
    for (ScrollLayer* menu : {patternMenu_, starMenu_, stickerMenu_})
        if (menu)
            menu->setVisible(false);
}

void P006::onSnapshotClosed()
{
    Activity::onSnapshotClosed();
    if (!isLayoutWhole())
        return;
    eraser_->setVisible(true);
    brush_->setVisible(brushWasVisible_);
    // All existing menus were hidden for the photo, but only the current step's returns; those
    // closed earlier stay away.
    if (ScrollLayer* menu = getCurrentMenu())
        menu->setVisible(true);
}

// Hints and voices

void P006::updateTipStop(float /*dt*/)
{
    JTTipHelper::stopFingerDragTip2(this);
    MyUtils::setVisArrowTip(patternMenu_);
    MyUtils::setVisArrowTip(starMenu_);
}

void P006::LoopSound()
{
    // The interval starts at 0, so the first reminder does not wait; the following ones come 12
    // seconds apart. The check is made after the wait, so a choice made meanwhile ends the chain
    // silently.
    sceneJson_->runActionDelay(styleVoiceInterval_, [this] {
        if (styleChosen_)
            return;
        JTUtils::playVoice("P006:001");
        styleVoiceInterval_ = kVoiceInterval;
        LoopSound();
    });
}

void P006::LoopSoundSteps()
{
    const auto remind = [this] {
        if (toolInUse_)
            return;
        JTUtils::playVoice("P006:002");
        stepVoiceInterval_ = kVoiceInterval;
        LoopSoundSteps();
    };
    // Removing the waiting reminder first keeps a single chain running however often this is
    // called. The first wait lasts 1 second, and 12 once a reminder has been spoken.
    sceneJson_->stopAllActionsByTag(kStepVoiceTag);
    sceneJson_->runAction(after(stepVoiceInterval_, remind), kStepVoiceTag);
}

// Taking up a tool drops the waiting reminder; laying it down starts a full new wait.
void P006::setToolInUse(bool inUse)
{
    toolInUse_ = inUse;
    if (inUse)
        sceneJson_->stopAllActionsByTag(kStepVoiceTag);
    else
        LoopSoundSteps();
}

// The wish

void P006::hidePetTip()
{
    if (pettips_)
        pettips_->hide();
}

void P006::checkIsNeed(const QXLayer* style)
{
    // chooseStyle has just lit one star for choosing at all, so a style that meets the wish is
    // worth one more.
    if (Pettips::isRightItem("p006_" + style->getName()))
        rewardWish(kStyleWishStars);
}

void P006::checkIsNeed(const QXSprite* item)
{
    // The key joins the item's user string and tag: "a" and 3 give "a_3". The star count grows by
    // one but stops at the end of the bar.
    if (Pettips::isRightItem(fmt::format("{}_{}", item->getUserString(), static_cast<int>(item->getUserTag()))))
        rewardWish(std::min(starBar_->getStarCount() + 1, StarProgressBar::kStars));
}

// The star and the saved count do not depend on the pet's tip being there. The saved value is the
// bar's new star count, under the key that init resets.
void P006::rewardWish(int stars)
{
    if (pettips_)
        pettips_->complete();
    starBar_->lightToStar(stars);
    GameSaveData::getInstance()->setDdata(wings::kWishStarsKey, stars);
}

} // namespace mirel
