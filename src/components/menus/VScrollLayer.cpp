/*
 * Lays a vertical list out from the top down and animates entries coming and going. insertItem and
 * removeItem change the entries, refreshCoordinate moves every node to its slot, and settle waits
 * out the slide before it refreshes the scroll content and calls back.
 */
#include "components/menus/VScrollLayer.h"

#include "engine/actions/Actions.h"
#include "services/util/Placement.h"

#include <algorithm>

namespace mirel {

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.15f;

} // namespace

void VScrollLayer::refreshCoordinate(bool animated, int index)
{
    // The upper edge of the next slot. With an edge at 580, a height of 100, a middle anchor and a
    // spacing of 10, the node goes to 530 and the next edge is 470.
    float top = getScrollRect().maxY() - originSpace_;
    for (int i = 0; i < getItemCount(); ++i) {
        const QXScrollItem& item = *getItem(i);
        QXBase* content = item.getContentBase();
        Node* node = item.getContentNode();
        const float height = item.getSize().height;
        const Vec2 slot{node->getPositionX(), top - height * (1.f - node->getAnchorPoint().y)};

        // Also ends a fade begun by removeItem, so an entry that stayed in the list comes back.
        node->stopAllActions();
        node->setVisible(true);
        node->setTag(i);
        content->setSavedPosition(slot);
        if (i == index || !animated)
            node->setPosition(slot);
        if (animated) {
            // An entry is enabled only once it has arrived.
            node->runAction(sequence(together(fadeIn(kSlideSeconds), moveTo(kSlideSeconds, slot)),
                                     call([content] { content->setEnabled(true, true); })));
        } else {
            node->setOpacity(kOpaque);
            content->setEnabled(true, true);
        }
        top -= height + getItemSpace();
    }
}

void VScrollLayer::insertItem(int index, QXScrollItem* item, ScrollCallback callback)
{
    index = std::clamp(index, 0, getItemCount());
    QXScrollItems& items = editItems();
    // An item already listed keeps its place and is not added twice.
    if (std::ranges::find(items, item, &Ref<QXScrollItem>::get) == items.end())
        items.emplace(items.begin() + index, item);

    // One that is new to the scene has no place in the world to keep.
    if (Node* node = item->getContentNode(); node->getParent())
        JTUtils::reorderNodeToOtherParent(node, this);
    else
        addChild(node);
    refreshCoordinate(true, index);
    settle(std::move(callback));
}

void VScrollLayer::removeItem(QXScrollItem* item, bool animated, bool removeFromList, ScrollCallback callback)
{
    Node* node = item->getContentNode();
    node->stopAllActions();
    // Disabled at once, so that it takes no touches while fading.
    item->getContentBase()->setEnabled(false, true);
    node->runAction(sequence(fadeOut(kFadeSeconds), hideSelf()));
    if (!removeFromList)
        return;

    // The list may hold the last reference, so the item is not used after this.
    std::erase_if(editItems(), [item](const QXScrollItem* entry) { return entry == item; });
    refreshCoordinate(animated);
    settle(std::move(callback));
}

void VScrollLayer::settle(ScrollCallback callback)
{
    runActionDelay(kSlideSeconds, [this, callback = std::move(callback)] {
        refreshScrollContent();
        if (callback)
            callback(this);
    });
}

} // namespace mirel
