/*
 * Puts stickers on the wings, at a random spot for a tapped item or where a dragged one is
 * dropped, and lets a sprite be dragged by a copy of itself. Both ways of adding meet in
 * addSticker, which also gives the stars. The three drag methods share the sprite's user
 * reference: it holds the copy from the first touch until the copy has flown back, and marks the
 * sprite as busy meanwhile.
 */
#include "activities/wings/Design.h"

#include "components/util/MyUtils.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Particles.h"

// The last step: stickers, tapped or dragged out of their menu. And the dragging of an item by its copy.

namespace mirel {
namespace {

constexpr int kDraggedCopyZ = 10;

} // namespace

void P006::onTextureClickEnd(ItemIcon* item, QXTouchEvent* /*event*/)
{
    offerNext();
    MyUtils::stopArrowTip(this);
    MyUtils::stopArrowTip(stickerMenu_);
    // The menu's cancel item takes back the newest sticker instead of adding one.
    if (item->isCancelItem())
        stickerLayer_->deleteLatestDecoration();
    else
        addSticker(item, DecorationLayer::kRandomSpot);
}

void P006::onTextureTouchBegin(ItemIcon* /*item*/, QXTouchEvent* /*event*/)
{
    MyUtils::stopArrowTip(this);
    MyUtils::stopArrowTip(stickerMenu_);
    setToolInUse(true);
}

void P006::onTextureTouchEnd(ItemIcon* item, QXTouchEvent* /*event*/)
{
    offerNext();
    Node* dragged = item->getDragoutNode();
    if (stickerLayer_->isAddDecorationEnable(dragged->getWorldPosition())) {
        addSticker(item, dragged->getWorldPosition());
        stickerMenu_->resumeScroll(item);
    } else {
        // A drop that the layer refuses adds nothing: the dragged node glides back for 0.3 seconds
        // before the menu scrolls again. The weak reference keeps the animation from holding on to
        // the item.
        JTActionHelper::restoreNodeToSavedProperty(dragged, 0.3f,
                                                   [this, item = Weak(item)] { stickerMenu_->resumeScroll(item); });
    }
}

void P006::addSticker(const ItemIcon* item, Vec2 world)
{
    // The flag lets only the first sticker light a star of its own. A wished-for item can add
    // another right after it, counted from the bar as it then stands.
    if (!std::exchange(firstStickerStarGiven_, true))
        starBar_->lightToStar(starBar_->getStarCount() + 1);
    checkIsNeed(item);

    QXBase* sticker = convertToQXBase(stickerLayer_->addDecoration(picturePath("deco", item->getIndex()), world));
    if (!sticker)
        return;
    sticker->setZoomAble(false);
    sticker->setRotateAble(true);
    Node* sparkle = JTUtils::orderPlayParticle(sceneJson_, {"particles/deco003.plist", "particles/deco004.plist",
                                                            "particles/deco005.plist", "particles/deco006.plist"});
    if (sparkle)
        sparkle->setPosition(sticker->getPositionInNode(sceneJson_));
    setToolInUse(true);
}

bool P006::touchAbleWithDragItem(QXSprite* item, const QXTouchEvent* event, float scale, Vec2 offset)
{
    // The reference is cleared only when the way back has ended, so a second touch during that
    // half second is refused too.
    if (item->getUserRef())
        return false;
    QXBase* copy = item->cloneToNode(this, kDraggedCopyZ);
    // These saved properties are where touchEndedWithDragItem brings the copy back to, so they
    // must be taken before the lift changes scale and position.
    copy->saveCurrentProperties();
    item->setUserRef(copy->nodeInstance());
    item->setVisible(false);
    setSceneJsonNodeShadowIsVisible(item, false);

    constexpr float kLiftSeconds = 0.15f;
    copy->nodeInstance()->runAction(together(Common::soundAction("Common:005"), scaleTo(kLiftSeconds, scale),
                                             moveTo(kLiftSeconds, toLocal(event->touch.location) + offset)));
    return true;
}

void P006::touchMoveWithDragItem(QXSprite* item, const QXTouchEvent* event)
{
    // Moving by the touch's change, not to its location, keeps the copy's distance from the
    // finger.
    if (Node* copy = item->getUserRef<Node>())
        copy->setPosition(copy->getPosition() + event->delta());
}

void P006::touchEndedWithDragItem(QXSprite* item, Callback done)
{
    Node* copy = item->getUserRef<Node>();
    if (!copy)
        return;
    // The sprite is held by a strong reference until the half second is over. The callback shows
    // it again before the copy goes, and done runs last, when the sprite can already be dragged
    // anew. Without a copy, done is not called.
    JTActionHelper::restoreNodeToSavedProperty(copy, 0.5f, [this, copy, item = Ref(item), done = std::move(done)] {
        item->restoreSavedPosition();
        item->restoreSavedScale();
        item->setVisible(true);
        copy->removeFromParent();
        item->setUserRef(nullptr);
        setSceneJsonNodeShadowIsVisible(item, true);
        if (done)
            done();
    });
}

void P006::setSceneJsonNodeShadowIsVisible(const Node* item, bool visible)
{
    // A shadow is found by name: the node with key "a" has its shadow under "a_shadow". Nodes
    // without one are left alone.
    if (Node* shadow = sceneJson_->findSubNode(sceneJson_->getSubKeyByNode(item) + "_shadow"))
        shadow->setVisible(visible);
}

} // namespace mirel
