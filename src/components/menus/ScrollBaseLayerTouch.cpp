/*
 * Turns touches on items into taps or drags. itemTouchAble decides whether a touch is taken and
 * whether it may drag, itemWillMoveTo waits for a pull and then carries the created node along,
 * and itemTouchEnd settles the gesture as a drop or a tap. In each of the three a hook can stand
 * in for the default. The list's scrolling stays paused while a node is being dragged, and that
 * pause also makes the default test refuse other items.
 */
#include "components/menus/ScrollBaseLayer.h"

#include "components/model/Model.h"
#include "engine/actions/Actions.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Pacing.h"

// Tapping items, and dragging them out.

namespace mirel {

namespace {

constexpr int kTapThrottleMs = 300;

// A pull counts once it has gone this far, without straying too far up or down, and at least this flat.
constexpr float kPullDistance = 10.f;
constexpr float kPullStray = 50.f;
constexpr float kPullAlong = 20.f;

constexpr int kDragoutZ = 100;
constexpr int kGrowTag = 3212;
constexpr float kGrowSeconds = 0.15f;
constexpr float kSeedScale = 0.01f;

/// Takes a copy, since a hook may replace itself.
void notify(ScrollBaseLayer::ItemCallback hook, ItemIcon* icon, QXTouchEvent* event)
{
    if (hook)
        hook(icon, event);
}

// Null when the model or skeleton cannot be made. An animation name of two characters or fewer
// counts as none.
QXBase* createFigure(const ScrollItemsConfig& item)
{
    const bool animated = item.animation.size() > 2;
    const auto dress = [&](QXSkeletonAnimation& skeleton) {
        if (!item.skin.empty())
            skeleton.setSkin(item.skin);
    };

    if (item.dragoutKind == DragoutKind::Model) {
        // Without a placeholder the model joins no parent here; createDragoutNodeInTouch adds it
        // to the menu.
        Model* model = Model::create(nullptr, item.modelName, true);
        if (model)
            dress(*model->getSkeleton());
        if (model && animated)
            model->playAnimation(item.animation, true);
        return model;
    }

    QXSkeletonAnimation* skeleton = QXSkeletonAnimation::createWithFile(item.itemFile);
    if (skeleton)
        dress(*skeleton);
    if (skeleton && animated)
        skeleton->playAnimation(item.animation, true);
    return skeleton;
}

} // namespace

// An item that is not available is only explained: it is remembered as last clicked, but
// onItemClicked is not called.
void ScrollBaseLayer::clickedItem(ItemIcon* icon, QXTouchEvent* event)
{
    lastClickedIcon_ = icon;
    if (getItemState(icon) != _eItemState::Available) {
        explainLock(*icon);
        return;
    }

    if (!icon->isCancelItem()) {
        if (playClickSound)
            Common::sound.play("Common:021");
        // A tap on a selected item that can be cancelled takes the selection back; on one that
        // cannot, it selects it again.
        const bool deselects = icon->getCell()->isSelected() && isCancelAble(*icon);
        setItemIsSelected(currentCategory_, icon->getIndex(), !deselects, icon->getCategory());
        JTActionHelper::playBounceAction(icon);
    }
    notify(onItemClicked, icon, event);
}

// The start of a touch

bool ScrollBaseLayer::itemTouchAble(ItemIcon* icon, QXTouchEvent* event)
{
    cancelAutoHide();
    // Copied for the same reason as in notify.
    const ItemFilter hook = onItemTouchAble;
    return hook ? hook(icon, event) : isItemTouchAble(icon, event);
}

bool ScrollBaseLayer::isItemTouchAble(ItemIcon* icon, QXTouchEvent* event)
{
    // With one item being dragged, a second finger cannot start on another.
    if (itemList_->isScrollPaused())
        return false;
    // Set before the answer is given, since doItemWillMoveTo relies on it. A selected item that
    // can be cancelled is not pulled out, as a tap would deselect it.
    icon->setDragoutAllowed(!icon->isClickAble() && !(icon->isSelected() && isCancelAble(*icon)));
    return icon->isShown() && itemList_->containsTouchLocation(event->touch) && !icon->getDragoutNode();
}

// Its moves

bool ScrollBaseLayer::itemWillMoveTo(ItemIcon* icon, QXTouchEvent* event)
{
    const ItemFilter hook = onItemWillMoveTo;
    return hook ? hook(icon, event) : doItemWillMoveTo(icon, event);
}

bool ScrollBaseLayer::isDragoutGesture(const QXTouchEvent& event) const
{
    // Items are pulled away from the menu's edge: leftwards from a menu on the right, rightwards
    // from one on the left.
    return isOnRight() ? event.isDragOutLeft(kPullAlong, kPullStray, kPullDistance)
                       : event.isDragOutRight(kPullAlong, kPullStray, kPullDistance);
}

bool ScrollBaseLayer::doItemWillMoveTo(ItemIcon* icon, QXTouchEvent* event)
{
    if (!icon->isDragoutAllowed())
        return false;

    // Once the node exists, each move only shifts it by the finger's step, and the gesture is not
    // tested again.
    if (Node* node = icon->getDragoutNode()) {
        node->setPosition(node->getPosition() + event->delta());
        notify(onDragoutNodeMoving, icon, event);
    } else if (isDragoutGesture(*event) && getItemState(icon) != _eItemState::Available) {
        // A pull on a locked item is answered like a tap. Cancelling the touch keeps the following
        // moves from explaining the lock over and over.
        clickedItem(icon, event);
        icon->cancelThisTouch(event->touch);
    } else if (isDragoutGesture(*event)) {
        stopDragTip();
        if (createDragoutNodeInTouch(icon, event))
            notify(onDragoutNodeCreated, icon, event);
    }
    return false;
}

// Its end

void ScrollBaseLayer::itemTouchEnd(ItemIcon* icon, QXTouchEvent* event)
{
    // The hook takes over everything but the auto-hide, so resuming the scroll falls to it as
    // well.
    if (onItemTouchEnded) {
        notify(onItemTouchEnded, icon, event);
    } else {
        stopDragTip();
        doItemTouchEnded(icon, event);
    }
    dealAutoHide();
}

void ScrollBaseLayer::doItemTouchEnded(ItemIcon* icon, QXTouchEvent* event)
{
    // With onDragoutNodeEnded set, that hook decides about the node and the scrolling. Without it
    // the list scrolls again, but the icon keeps its node and takes no touch until that is
    // cleared.
    if (icon->getDragoutNode() && onDragoutNodeEnded)
        notify(onDragoutNodeEnded, icon, event);
    else if (icon->getDragoutNode())
        itemList_->resumeScroll();
    else if (event->isClick() && JTUtils::canClick("fast_click", kTapThrottleMs))
        clickedItem(icon, event);
}

// What is dragged

Node* ScrollBaseLayer::createDragoutNode(ItemIcon* icon)
{
    const ScrollItemsConfig item = getItemConfig(icon);
    if (item.key.empty())
        return nullptr;
    QXBase* made = item.dragoutKind == DragoutKind::Sprite ? QXSprite::create(item.itemFile) : createFigure(item);
    if (!made)
        return nullptr;

    Node* node = made->nodeInstance();
    node->setPosition(centreOf(*icon));
    node->setScale(item.scale);
    // Saved at the item's full scale, before createDragoutNodeInTouch shrinks the node to its seed
    // size.
    made->saveCurrentProperties();
    return node;
}

Node* ScrollBaseLayer::createDragoutNodeInTouch(ItemIcon* icon, QXTouchEvent* event)
{
    itemList_->pauseScroll();
    itemList_->updateScrollPosition();

    // A hook that returns null falls back to the default node.
    Node* node = createDragoutNodeFunc ? createDragoutNodeFunc(icon, event) : nullptr;
    if (!node)
        node = createDragoutNode(icon);
    if (!node) {
        // Each further move of this touch would try again, and pause the list again.
        icon->setDragoutAllowed(false);
        itemList_->resumeScroll();
        return nullptr;
    }

    const ScrollItemsConfig item = getItemConfig(icon);
    icon->setDragoutNode(node);
    addChild(node, kDragoutZ);
    node->setVisible(true);
    node->setScale(kSeedScale);
    node->setOpacity(0);
    // The offset is added to the finger's place: a touch at (200, 300) with an offset of (0, 40)
    // puts the node at (200, 340). An offset that cannot be read counts as zero.
    node->setPosition(toLocal(event->touch.location) + QXUtils::parsePositionString(item.offset).value_or(Vec2{}));
    node->runAction(
        together(scaleTo(kGrowSeconds, item.scale), fadeIn(kGrowSeconds), Common::soundAction("Common:005")), kGrowTag);

    // The item either leaves the list with its node or stays there marked as selected.
    if (getCategoryConfig(icon).isRemoveOnDragout)
        removeScrollItem(icon->getCategory(), icon->getIndex(), true, false);
    else
        setItemIsSelected(currentCategory_, icon->getIndex(), true, icon->getCategory());
    return node;
}

// A null icon only resumes the list. Clearing the icon's node is what lets it be touched again.
void ScrollBaseLayer::resumeScroll(ItemIcon* icon)
{
    if (Node* node = icon ? icon->getDragoutNode() : nullptr) {
        node->removeFromParent();
        icon->setDragoutNode(nullptr);
    }
    itemList_->resumeScroll();
}

} // namespace mirel
