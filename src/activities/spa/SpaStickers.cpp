// The last step: stickers go on the face, and the face is saved for the pet to wear.

#include "activities/spa/Spa.h"

#include "components/tips/Pettips.h"
#include "engine/actions/Actions.h"
#include "flow/Loading.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/ModelFiles.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

constexpr std::string_view kStickerCategory = "p005_deco";
constexpr int kMostStickers = 100;
/// From the finger to the sticker that it carries.
constexpr Vec2 kCarryOffset{-30.f, 30.f};
// The sticker sparkles are numbered from 1 to this count.
constexpr int kSparkleKinds = 6;
constexpr int kHintTag = 10010;
constexpr float kShortestFinale = 1.5f;

} // namespace

// The pet's wish

bool P005::isWishIn(ScrollBaseLayer* menu) const
{
    // False when there is no pettips_, so callers may use it once this has returned true.
    return pettips_ && Pettips::isNeedShowPettips(menu);
}

// Needs pettips_, which both callers check through isWishIn. It saves and lights two stars,
// whether the wish was a pattern or a sticker.
void P005::grantWish()
{
    pettips_->complete2();
    GameSaveData::getInstance()->setp005HeartNum(2);
    starBar_->lightToStar(2);
    playHappyAnim();
}

void P005::playHappyAnim()
{
    playOnce("aniHappy");
}

void P005::checkIsNeed(const ItemIcon* item)
{
    // A wrong sticker leaves the chance open, unlike a wrong pattern: the flag is set only when
    // the right one is placed.
    if (stickerTipDone_ || !isWishIn(stickerMenu_) || !Pettips::isRightItem(item->getKey()))
        return;
    stickerTipDone_ = true;
    grantWish();
}

// Stickers

void P005::initDecorBar()
{
    // The area is shown just while the sticker layer is made from it, then hidden again.
    stickerArea_->setVisible(true);
    stickers_ = DecorationLayer::create(stickerArea_, true, true);
    stickerArea_->setVisible(false);
    attachToBone(stickers_, kMaskBone);
    stickers_->setMaxDecorations(kMostStickers);

    stickerMenu_ = ScrollLayer::create(_eDirection::Right, kStickerCategory, this);
    if (!stickerMenu_)
        return;
    stickerMenu_->updataCloseBtn();
    stickerMenu_->onItemClicked = [this](ItemIcon* item, QXTouchEvent*) {
        if (step_ == Step::Stickers)
            onStickerTapped(item);
    };
    stickerMenu_->onDragoutNodeEnded = [this](ItemIcon* item, QXTouchEvent* event) {
        if (step_ == Step::Stickers)
            handleDecoreteDragEvent(item, event->touch);
        // The menu gets its scrolling back in whatever step the drag ends.
        stickerMenu_->resumeScroll(item);
    };
}

void P005::showStickerMenu()
{
    if (!stickerMenu_)
        return;
    stickerMenu_->showWithDragTip(kStickerCategory, skeleton_->getBoneWorldPosition(kMaskBone), 1.f);
    if (isWishIn(stickerMenu_))
        runAction(after(kTipWait, [this] { pettips_->show2(); }));
}

void P005::onStickerTapped(const ItemIcon* item)
{
    // The cancel item removes the newest sticker. It does not count as a sticker action, so it
    // cannot bring up the next button.
    if (item->isCancelItem()) {
        stickers_->deleteLatestDecoration();
    } else if (const Node* sticker = addSticker(item, DecorationLayer::kRandomSpot)) {
        playPinchTip(sticker->getWorldPosition());
        noteStickerAction();
    }
}

void P005::handleDecoreteDragEvent(const ItemIcon* item, const Touch& touch)
{
    if (stickerArea_->getWorldBoundingBox().contains(touch.location)) {
        // A touch at 300, 200 puts the sticker at 270, 230, where it was seen under the finger.
        const Vec2 spot = touch.location + kCarryOffset;
        // True only when the spot is allowed and still no sticker was made. A spot that is not
        // allowed gives false, so the pinch tip plays there too.
        const bool isFull = stickers_->isAddDecorationEnable(spot) && !addSticker(item, spot);
        if (!isFull)
            playPinchTip(touch.location);
    }
    // Runs for a drop outside the face as well, so a finished drag is enough to show the next
    // button.
    noteStickerAction();
}

Node* P005::addSticker(const ItemIcon* item, Vec2 world)
{
    Node* sticker = stickers_->addDecoration(ScrollBaseLayer::getItemConfig(item).resourcePath, world);
    // Null when the layer made no sticker. Then there is no sparkle and the wish is not checked.
    if (sticker) {
        playAddDecoParticle(sticker);
        checkIsNeed(item);
    }
    return sticker;
}

void P005::playPinchTip(Vec2 world)
{
    JTTipHelper::playFingerPinchTip(getGameNumber(), this, toLocal(world));
}

void P005::noteStickerAction()
{
    if (!std::exchange(stickerDone_, true))
        showNextButton();
}

void P005::playAddDecoParticle(Node* sticker)
{
    Common::sound.play("P005:014");
    // Runs through 1 to 6 and starts over: 0 gives 1, 5 gives 6, and 6 gives 1 again.
    stickerSparkle_ = stickerSparkle_ % kSparkleKinds + 1;
    JTUtils::playParticle(fmt::format("deco{:03}", stickerSparkle_), sticker);
}

// The end

void P005::finish()
{
    step_ = Step::Finished;
    // Hides the hints that exist at this moment; each of the three may be null.
    for (Node* hint :
         {static_cast<Node*>(fingerTip_), getChildByTag(kHintTag), getChildByName(JTTipHelper::kPinchFinger)}) {
        if (hint)
            hint->setVisible(false);
    }

    GameSaveData& save = *GameSaveData::getInstance();
    // One star more than saved so far: 2 after the wiping alone, 3 if the wish was granted too.
    const int stars = save.getp005HeartNum() + 1;
    save.setp005HeartNum(stars);
    starBar_->lightToStar(stars);

    const float reaction = modelPlayAnim();
    saveFacePaint();
    playEndParticle();
    Common::sound.play(kStepDoneSound);
    Common::sound.play("P005:015", 0.f, 0.5f);
    // The stars wait for the pet's reaction, but at least 1.5 seconds: a reaction of 0.8 waits
    // 1.5, one of 3 waits 3.
    runAction(after(std::max(reaction, kShortestFinale),
                    [this, stars] { showStar(stars, [] { Loading::gotoScene(GameNumber::Hub); }); }));
}

// Saves two pictures under the model's name, the paint and then the stickers. If the capture layer
// or its texture is not there, only the paint is saved.
void P005::saveFacePaint()
{
    const std::string& name = pet_->getModelName();
    paint_.face->save(modelFiles::painting(name, modelFiles::kFacePaint));

    QXLayer* capture = sceneJson_->getSubLayer("captrue_layer");
    RenderTexture* picture = capture ? RenderTexture::create(capture->getBoundingBox().size()) : nullptr;
    if (!picture)
        return;
    // The layer lies over the face while the stickers are copied into it, so that they keep their
    // places on the face. Their delete buttons are hidden for that time, to stay out of the
    // picture.
    capture->setPosition(getBonePoint(kMaskBone));
    stickers_->setDecorationsDeletingIsVisible(false);
    stickers_->cloneToNode(capture, kSameZOrder, false, true);
    stickers_->setDecorationsDeletingIsVisible(true);

    // Moved to the middle of the texture for the drawing, and visible only while it is painted.
    capture->setPosition(picture->getSize().center());
    capture->setVisible(true);
    picture->paint(capture);
    capture->setVisible(false);
    picture->save(modelFiles::painting(name, modelFiles::kFaceStickers));
}

void P005::playEndParticle()
{
    for (ParticleSystem* ribbon : ribbons_) {
        // Moved from their old parent to the scene's root before they start.
        JTUtils::reorderNodeToOtherParent(ribbon, this);
        ribbon->resetSystem();
    }
}

} // namespace mirel
