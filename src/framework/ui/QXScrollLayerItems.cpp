/*
 * Builds a list's entries, either from given items or from children already in place, and later
 * inserts, removes, selects and clicks them. `items_` holds the entries in list order and each
 * content node's tag repeats its index there; clicks and lookups by node go by that tag, so
 * whatever changes the order must renumber the nodes too. An insertion or removal changes `items_`
 * and the tags at once, lets the neighbours move, and measures the list again in a scheduled task.
 * Lengths are worked out along the scroll axis alone, so the same code serves rows and columns.
 */
#include "framework/ui/QXScrollLayer.h"

#include "engine/actions/Actions.h"
#include "framework/util/Text.h"

#include <algorithm>

// The half of QXScrollLayer that keeps its entries.

namespace mirel {

namespace {

constexpr int kBackgroundZ = -1000;

// Insertions and removals share the counter, so two scheduled changes get different keys and
// several can be pending at once.
std::string nextTaskKey(std::string_view prefix)
{
    static int tasks = 0;
    return QXUtils::stringAddInt(prefix, ++tasks);
}

} // namespace

QXScrollItem* QXScrollLayer::getItem(int index) const
{
    return index >= 0 && index < getItemCount() ? items_[index].get() : nullptr;
}

// Each entry counts with the gap after it, the last one too: three entries of 100 with gaps of 10
// at a scale of 0.5 give 165. A count beyond the list is cut to its size.
float QXScrollLayer::lengthOfFirst(int count) const
{
    float length = 0.f;
    for (int i = 0; i < std::min(count, getItemCount()); ++i)
        length += along(items_[i]->getSize()) + itemSpace_;
    return length * along(getScaleXY());
}

// Building from items

void QXScrollLayer::setSpriteItemSelectedSuffix(std::string_view suffix, std::string_view extra)
{
    itemSuffix_ = {std::string(suffix), std::string(extra)};
}

void QXScrollLayer::initWithItems(QXScrollItems items, const Rect& viewRect, const QXScrollOptions& options)
{
    createdFromSubNodes_ = false;
    setWindow(viewRect, options.touchRect.value_or(viewRect));
    lazyLoad_ = options.lazyLoad;
    itemSpace_ = std::max(options.itemSpace, 0.f);
    selection_ = {};
    items_ = std::move(items);
    removeAllChildren();
    // The background was a child as well and has just been removed with the rest.
    background_ = nullptr;
    if (items_.empty())
        return;

    if (options.clip)
        setClipArea(viewRect_, true);
    Vec2 cursor = windowStart() + forward(options.firstOffset);
    for (int i = 0; i < getItemCount(); ++i) {
        const QXScrollItem& item = *items_[i];
        item.getContentNode()->setTag(i);
        const float lead = placeEntry(item, cursor);
        prepareEntry(*item.getContentBase(), options);
        if (options.itemTouchRect && item.getContentBase()->getQXInstanceType() == QXInstanceType::Layer)
            widenHitArea(item, lead);
        addChild(item.getContentNode());
        cursor += forward(along(item.getSize()) + itemSpace_);
    }
    contentLength_ = lengthOfFirst(getItemCount());
    startPaging();
}

// The node's position is that of its anchor, so the anchor's distance from the entry's leading
// edge is added to `start`. In a column y grows upwards and the leading edge is the top: an entry
// 80 high with its anchor at 0.25 has a lead of 60 and is placed 60 below `start`. The coordinate
// across the axis stays as it was.
float QXScrollLayer::placeEntry(const QXScrollItem& item, Vec2 start)
{
    Node* node = item.getContentNode();
    const float leadingAnchor = isHScrollbox() ? 0.f : 1.f;
    // With a gap the anchor goes to the left or top edge, which makes the lead 0.
    if (itemSpace_ > 0.f)
        node->setAnchorPoint(withAlong(node->getAnchorPoint(), leadingAnchor));
    const float anchor = along(node->getAnchorPoint());
    const float lead = along(item.getSize()) * (isHScrollbox() ? anchor : 1.f - anchor);
    node->setPosition(withAlong(node->getPosition(), along(start + forward(lead))));
    return lead;
}

void QXScrollLayer::prepareEntry(QXBase& content, const QXScrollOptions& options)
{
    // Comes after placeEntry, so that what is saved belongs to the entry as it was laid out.
    content.saveCurrentProperties();
    letTouchesThrough(content);

    if (options.effectOpacity == kOpaque && options.effectColor == kWhite) {
        content.noClickMoveEffect();
    } else {
        content.setEffectOpacity(options.effectOpacity);
        content.setEffectColor(options.effectColor);
    }
    if (!itemSuffix_.suffix.empty())
        content.setSelectedSpriteSuffix(itemSuffix_.suffix, itemSuffix_.extra);

    const bool clickable = options.clickable || selectOnClick_;
    content.setClickAble(clickable);
    // An entry can be dragged out of its list, and outlive it.
    if (clickable)
        content.setOnClick([list = Weak<QXScrollLayer>(this)](Node* node, QXTouchEvent* event) {
            if (list)
                list->onItemClick(node, event);
        });
}

void QXScrollLayer::widenHitArea(const QXScrollItem& item, float lead) const
{
    const Vec2 corner = withAlong(touchRect_.origin() - item.getContentNode()->getPosition(), -lead);
    const Vec2 size = withAlong(touchRect_.size().toVec2(), along(item.getSize()));
    item.getContentBase()->setCustomizeTouchRect(Rect::between(corner, corner + size), true);
}

// A touch on an entry may be the start of a drag, so the content must not swallow it and keep it
// from the list. A list with priority 0 leaves the content's own priority alone.
void QXScrollLayer::letTouchesThrough(QXBase& content) const
{
    content.setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0)
        content.setTouchPriority(getTouchPriority() - 1);
}

// Building from children

void QXScrollLayer::initWithSubNodes(bool clip)
{
    createdFromSubNodes_ = true;
    setWindow(getBoundingBox(), getBoundingBox());
    if (clip)
        setClipArea(viewRect_, true);
    selection_ = {};
    items_.clear();

    // Everything is measured as a distance down the list, from the layer's left or top edge.
    const auto depth = [this](Vec2 point) { return isHScrollbox() ? point.x : getContentSize().height - point.y; };
    const auto nearEdge = [&](const Rect& box) { return depth({box.minX(), box.maxY()}); };
    const auto farEdge = [&](const Rect& box) { return depth({box.maxX(), box.minY()}); };

    Children nodes = getChildren();
    // Sorts a copy, so the layer's children keep their order. Nodes at equal depth enter the list
    // in child order.
    std::ranges::stable_sort(nodes, {}, [&](const Ref<Node>& node) { return depth(node->getPosition()); });

    std::optional<Rect> previous;
    float reach = 0.f;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        QXBase* content = convertToQXBase(nodes[i]);
        if (!content)
            continue;
        // Neighbours share the gap between them.
        const Rect box = nodes[i]->getBoundingBox();
        // The first room starts at 0 and the last ends at its child's far edge. Children from 10
        // to 50 and from 70 to 110 meet at 60, so their rooms are 60 and 50 long.
        const float start = previous ? (farEdge(*previous) + nearEdge(box)) / 2.f : 0.f;
        const float end =
            i + 1 < nodes.size() ? (farEdge(box) + nearEdge(nodes[i + 1]->getBoundingBox())) / 2.f : farEdge(box);
        const Vec2 size = withAlong(getContentSize().toVec2(), end - start);

        letTouchesThrough(*content);
        nodes[i]->setTag(getItemCount());
        items_.emplace_back(QXScrollItem::create(content, size.x, size.y));
        // A child can stretch past one that comes after it, so the content ends at the farthest
        // edge, not at the last child's.
        reach = std::max(reach, farEdge(box));
        previous = box;
    }

    contentLength_ = reach * along(getScaleXY());
    firstPagePosition_ = getPosition();
    startPaging();
}

// Inserting and removing

Vec2 QXScrollLayer::addItem(QXScrollItem* item, float seconds, ScrollCallback callback, float wait)
{
    return insertItem(getItemCount(), item, seconds, std::move(callback), wait);
}

// The entry is in `items_` and tagged at once, but joins the children only when the others have
// finished moving, after `wait` plus `seconds`. An index outside the list is clamped, so -1
// inserts at the front.
Vec2 QXScrollLayer::insertItem(int index, QXScrollItem* item, float seconds, ScrollCallback callback, float wait)
{
    index = std::clamp(index, 0, getItemCount());
    items_.emplace(items_.begin() + index, item);
    // The entry must be in `items_` by now, since it is looked up by its index and the list's size
    // tells whether it is the last.
    const Vec2 position = insertionPoint(index);
    item->getContentNode()->setTag(index);
    shiftEntries(index + 1, 1, forward(along(item->getSize())), seconds, wait);

    scheduleOnce(nextTaskKey("scrollInsertItemKey"), wait + seconds,
                 [this, item = Ref(item), position, callback = std::move(callback)] {
                     // The entry may have been removed while the task was waiting. Then it is not
                     // added, but the list is still measured and the callback still runs.
                     if (std::ranges::find(items_, item.get(), &Ref<QXScrollItem>::get) != items_.end())
                         welcomeEntry(*item, position);
                     finishChange(callback);
                 });
    return position;
}

// Finds where the middle of the content goes. With a room of 100 and content 60 long, that is 30
// into the room at the front, 70 at the back and 50 elsewhere, plus the sizes of the entries
// before it. A sole entry counts as the front one.
Vec2 QXScrollLayer::insertionPoint(int index) const
{
    const QXScrollItem& item = *items_[index];
    const float room = along(item.getSize());
    const float halfContent = along(item.getContentBase()->getContentScaleSize()) / 2.f;

    // The entries at either end sit against that end; the others in the middle of their room.
    float distance = index == 0 ? halfContent : index == getItemCount() - 1 ? room - halfContent : room / 2.f;
    for (int i = 0; i < index; ++i)
        distance += along(items_[i]->getSize());

    // Entries made from children are measured from the layer's own top left corner, others from
    // the window's.
    const Vec2 start = createdFromSubNodes_ ? Vec2{0.f, getContentSize().height} : windowStart();
    return withAlong(item.getContentNode()->getPosition(), along(start + forward(distance)));
}

// A node that is already a child is only moved. Saving comes last, so that it records the new
// position.
void QXScrollLayer::welcomeEntry(const QXScrollItem& item, Vec2 position)
{
    Node* node = item.getContentNode();
    if (node->getParent() != this)
        addChild(node);
    node->setPosition(withAlong(node->getPosition(), along(position)));
    item.getContentBase()->saveCurrentPosition();
}

void QXScrollLayer::removeItem(int index, float seconds, bool removeNode, ScrollCallback callback)
{
    const Ref<QXScrollItem> item = getItem(index);
    if (!item)
        return;
    // Has to run before the erase, because `index + 1` counts the entry that is leaving. If that
    // one is 100 long with a gap of 10, the later ones move back by 110.
    shiftEntries(index + 1, -1, -forward(along(item->getSize()) + itemSpace_), seconds, 0.f);
    if (removeNode)
        item->getContentNode()->removeFromParent();
    items_.erase(items_.begin() + index);
    scheduleOnce(nextTaskKey("scrollRemoveItemKey"), seconds,
                 [this, callback = std::move(callback)] { finishChange(callback); });
}

void QXScrollLayer::removeItem(QXScrollItem* item, float seconds, bool removeNode, ScrollCallback callback)
{
    // An item that is not found gives the list's size as its index; getItem returns null for that,
    // and nothing is removed.
    const auto index = std::ranges::find(items_, item, &Ref<QXScrollItem>::get) - items_.begin();
    removeItem(static_cast<int>(index), seconds, removeNode, std::move(callback));
}

void QXScrollLayer::removeItem(Node* node, float seconds, bool removeNode, ScrollCallback callback)
{
    removeItem(getItemIndex(node), seconds, removeNode, std::move(callback));
}

// The tags change before the movement starts, to agree with `items_`. The position is saved at the
// end of the sequence, when the entry has arrived.
void QXScrollLayer::shiftEntries(int from, int tagChange, Vec2 offset, float seconds, float wait)
{
    for (int i = from; i < getItemCount(); ++i) {
        Node* node = items_[i]->getContentNode();
        node->setTag(node->getTag() + tagChange);
        node->runAction(sequence(delay(wait), moveBy(seconds, offset),
                                 call([content = items_[i]->getContentBase()] { content->saveCurrentPosition(); })));
    }
}

void QXScrollLayer::finishChange(const ScrollCallback& callback)
{
    // Measuring comes first, so the callback meets the new bounds.
    refreshScrollContent();
    if (callback)
        callback(this);
}

// Clicks and the selection

void QXScrollLayer::onItemClick(Node* node, QXTouchEvent* event)
{
    // `touchRect_` is in the parent's space, so the touch is converted before the test. It keeps
    // the part of an entry that lies outside from reacting. A call without an event skips the
    // test.
    if (event && !touchRect_.contains(toParent(event->touch.location)))
        return;
    if (selectOnClick_)
        setSelectedItem(getItemIndex(node));
    // Calls a copy, so the callback may replace `onItemClick_` while it runs. It already sees the
    // new selection.
    if (const TouchCallback callback = onItemClick_)
        callback(node, event);
}

// The old entry is deselected first, so choosing the same one again leaves it selected. An index
// outside the list selects nothing: after 2, 5 and then -1, the previous index is 5 and the
// current one -1.
void QXScrollLayer::setSelectedItem(int index)
{
    selection_.previous = selection_.current;
    if (const QXScrollItem* item = getItem(selection_.previous))
        item->getContentBase()->setIsSelected(false);
    selection_.current = index;
    if (const QXScrollItem* item = getItem(index))
        item->getContentBase()->setIsSelected(true);
}

// Backgrounds

void QXScrollLayer::setBackground(QXBase* background, Vec2 position)
{
    if (background_)
        background_->removeFromParent();
    background_ = background ? background->nodeInstance() : nullptr;
    if (background_) {
        background_->setPosition(position);
        addChild(background_, kBackgroundZ);
    }
}

void QXScrollLayer::lockLayerJsonBackground()
{
    if (hasProtectedNode())
        scheduleUpdate();
}

void QXScrollLayer::update(float dt)
{
    QXLayer::update(dt);
    if (!hasProtectedNode())
        return;
    // The list moves while the window stands still, so the window's centre is converted into the
    // layer's space again on each update. With an unscaled layer whose origin is at x = -300 and a
    // window centred on x = 200, the background goes to 500.
    const Vec2 middle = getNodeToParent().inverse().apply(viewRect_.center());
    for (Node* child : getProtectedNode()->getChildren())
        if (child->getTag() == kLayoutBackgroundTag)
            child->setPosition(middle);
}

} // namespace mirel
