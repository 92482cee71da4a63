/*
 * Builds a category's entries, fills the item list with them, and keeps track of which are removed
 * and which are selected. loadItemsWithCategory takes the entries from the delegate, or else from
 * createScrollItems; loadItems lays them out and then puts selection, removals and locks back on
 * the new icons. currentItems_ keeps an entry even when removeScrollItem takes it out of
 * itemList_, which is how insertScrollItem can find it again. removedItems_ and selectedItems_
 * hold string keys, not icons, and so outlast each load.
 */
#include "components/menus/ScrollBaseLayer.h"

#include "engine/actions/Actions.h"
#include "engine/storage/Files.h"
#include "framework/util/Text.h"
#include "services/animation/JTActionHelper.h"

#include <fmt/format.h>

#include <algorithm>

// What the menu holds, and which of it is selected.

namespace mirel {

namespace {

constexpr std::string_view kCancelFile = "game/01_common/ui/cancel.png";
constexpr std::string_view kResetFile = "game/03_minigames/p008/reset.png";

// The list's window, from the lower left and the upper right corner of its bar.
constexpr Vec2 kLowMargin{10.f, 26.f};
constexpr Vec2 kHighMargin{10.f, 24.f};
constexpr float kUsualItemSpace = 1.f;
constexpr float kSpaceAbove = 20.f;
constexpr float kSpaceBelow = 35.f;

constexpr int kRevealTag = 3315;
constexpr float kDemoWait = 0.5f;
/// A list stays paused a moment beyond its demonstration, and a paused one reveals nothing.
constexpr float kResumeSeconds = 0.2f;

template <class Row> Row rowOrBlank(std::string_view key)
{
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    return row ? *row : Row{};
}

int indexOf(const QXScrollItem* item)
{
    return static_cast<int>(item->getContentBase()->getUserTag());
}

// Category "hat" and index 7 give "hat_007"; the zeros only pad, so 1000 keeps its four digits.
std::string selectionKey(std::string_view prefix, int index)
{
    return fmt::format("{}_{:03}", prefix, index);
}

/// Laying a list out shows all its entries, and so also those that are gone but keep their place.
void hideRemoved(const VScrollLayer& list, const std::set<std::string, std::less<>>& removed)
{
    for (const QXScrollItem* item : list.getItems()) {
        Node* cell = item->getContentNode();
        if (const ItemIcon* icon = ItemIcon::on(cell); icon && removed.contains(icon->getKey())) {
            cell->stopAllActions();
            cell->setVisible(false);
        }
    }
}

/// An icon may have a sister picture for when it is selected.
void showSelectedPicture(ItemIcon& icon, bool selected)
{
    const std::string& shown = icon.getSpriteFileName();
    // For "hat.png" the selected picture is "hat_s.png". Selecting again asks for "hat_s_s.png",
    // and the icon stays as it is when no such file exists.
    const std::string wanted =
        selected ? QXUtils::replace(shown, ".png", "_s.png") : QXUtils::replace(shown, "_s.png", ".png");
    if (wanted != shown && files::exists(wanted))
        icon.loadSpriteTexture(wanted);
}

} // namespace

QXScrollItems ScrollBaseLayerDelegate::createScrollItems(ScrollBaseLayer* menu, std::string_view category)
{
    return menu->createScrollItems(category);
}

// Building

QXSprite* ScrollBaseLayer::createCell(const QXSprite& bar)
{
    QXSprite* cell = QXSprite::create(QXUtils::replace(bar.getSpriteFileName(), ".png", "a.png"));
    if (cell) {
        cell->setSelectedSpriteSuffix("_", "l");
        cell->noClickMoveEffect();
        cell->setPositionX(bar.getContentSize().width / 2.f);
    }
    return cell;
}

QXScrollItem* ScrollBaseLayer::createScrollItem(std::string_view category, std::string_view iconFile, int index,
                                                bool clearBackground)
{
    QXSprite* cell = createCell(*itemsBg_);
    ItemIcon* icon = ItemIcon::create(iconFile, category, index);
    if (!cell || !icon)
        return nullptr;

    // The size is read before the placeholder goes in and set again after it, so a cleared plate
    // takes as much room in the list as an ordinary one.
    const Size size = cell->getContentSize();
    if (clearBackground) {
        cell->setSelectedSpriteSuffix({});
        cell->loadSpriteTexture(QXSprite::kPlaceholderFile);
        cell->setContentSize(size);
    }
    cell->setName(icon->getKey());
    cell->setUserTag(icon->getUserTag());
    cell->setUserString(category);
    cell->addChild(icon);

    icon->setPosition(size.center());
    icon->setTouchSwallowsTouches(false);
    icon->noClickMoveEffect();
    icon->setClickAble(icon->isCancelItem());
    // The icon keeps these callbacks itself, so they hold it by plain pointer; a Ref would make
    // the icon keep itself alive.
    icon->setOnTouchAble([this, icon](Node*, QXTouchEvent* event) { return itemTouchAble(icon, event); });
    icon->setOnWillMoveTo([this, icon](Node*, QXTouchEvent* event) { return itemWillMoveTo(icon, event); });
    icon->setOnTouchEnded([this, icon](Node*, QXTouchEvent* event) { itemTouchEnd(icon, event); });
    return QXScrollItem::create(cell, size.width, size.height);
}

QXScrollItems ScrollBaseLayer::createScrollItems(std::string_view category)
{
    const auto row = rowOrBlank<ScrollCategoryConfig>(category);
    QXScrollItems items;
    const auto add = [&](std::string_view file, int index, bool clearBackground) {
        QXScrollItem* item = createScrollItem(category, file, index, clearBackground);
        if (item)
            items.emplace_back(item);
        return item != nullptr;
    };

    // A count ending in "+2" puts a reset item first, on a cleared plate, and one ending in "+1" a
    // cancel item on an ordinary plate. If that first item cannot be made, the category stays
    // empty.
    const bool resets = row.itemCount.ends_with("+2");
    if ((resets || row.itemCount.ends_with("+1")) &&
        !add(resets ? kResetFile : kCancelFile, ItemIcon::kCancelIndex, resets))
        return items;

    // The pictures' numbers may have gaps; the items' have none.
    const int count = row.numberedItems();
    int picture = 0;
    for (int index = 1; index <= count; ++index) {
        // Each search tries at most count numbers past the last picture. With a count of 3 and
        // pictures 1, 2 and 4, item 3 tries 3, then takes 4. When nothing is found the last number
        // is used anyway, its icon cannot be made, and the loop ends with the items so far.
        const int lastTry = picture + count;
        do
            ++picture;
        while (picture < lastTry && !files::exists(row.itemIcon(picture)));
        if (!add(row.itemIcon(picture), index, false))
            break;
    }
    return items;
}

// Loading

void ScrollBaseLayer::loadItemsWithCategory(std::string_view category)
{
    // Set before the load, because loadItems looks up the selection under currentCategory_;
    // whoever calls loadItems directly gets that of the category set last.
    currentCategory_ = category;
    loadItems(delegate ? delegate->createScrollItems(this, currentCategory_) : createScrollItems(currentCategory_));
}

void ScrollBaseLayer::loadItems(QXScrollItems items)
{
    // Must come while currentItems_ still holds the old entries, as their icons are the ones with
    // drag-out nodes to remove.
    takeBackDragouts();
    // While this is set, refreshItems asks for lock marks to be created; its later calls from the
    // timer do not.
    loading_ = true;
    currentItems_ = std::move(items);

    itemList_->initWithItems(currentItems_,
                             Rect::between(kLowMargin, itemsBg_->getContentSize().toVec2() - kHighMargin),
                             {.effectColor = kPressedColor,
                              .itemSpace = itemSpace < 0.f ? kUsualItemSpace : itemSpace,
                              .firstOffset = kSpaceAbove});
    itemList_->setOriginSpace(kSpaceAbove);
    itemList_->setScrollFirstLastSpace(0.f, kSpaceBelow);
    refreshItemsSelectState(currentCategory_);

    // The new icons carry no marks yet. Were the old states kept, refreshItem would find nothing
    // changed and leave locked items looking free.
    itemStates_.clear();
    for (const ItemIcon* icon : getIcons())
        if (removedItems_.contains(icon->getKey()))
            removeScrollItem(icon->getCategory(), icon->getIndex(), false, true);
    refreshItems();

    if (menuType_ == MenuType::Double)
        demonstrateScrolling();
    loading_ = false;
}

void ScrollBaseLayer::takeBackDragouts()
{
    for (ItemIcon* icon : getIcons())
        if (icon->getDragoutNode())
            resumeScroll(icon);
}

void ScrollBaseLayer::demonstrateScrolling()
{
    const float seconds = JTActionHelper::playScrollBarDemoAction(itemList_, kDemoWait, currentCategory_);
    revealPrizesAfter(seconds);
}

void ScrollBaseLayer::revealPrizesAfter(float demoSeconds)
{
    // A new load replaces a reveal still waiting instead of adding a second. After a demonstration
    // of 1.5 seconds the reveal comes at 1.7.
    stopActionByTag(kRevealTag);
    runAction(after(demoSeconds + kResumeSeconds, [this] { refreshWaitGetItems(); }), kRevealTag);
}

// Taking items out and putting them back

void ScrollBaseLayer::removeScrollItem(std::string_view category, int index, bool animated, bool removeFromList)
{
    // Recorded even for a category that is not on show; loadItems then takes the entry out when
    // that category comes up.
    removedItems_.insert(ScrollItemsConfig::keyOf(category, index));
    if (QXScrollItem* item = category == currentCategory_ ? findItem(index) : nullptr)
        itemList_->removeItem(item, animated, removeFromList);
    // Entries removed earlier with removeFromList false still have their place in the list and
    // must be hidden again.
    if (removeFromList)
        hideRemoved(*itemList_, removedItems_);
}

bool ScrollBaseLayer::insertScrollItem(std::string_view category, int index)
{
    // Erased first, or hideRemoved below would hide the very entry being put back. For another
    // category, the item returns with its next load.
    removedItems_.erase(ScrollItemsConfig::keyOf(category, index));
    QXScrollItem* item = category == currentCategory_ ? findItem(index) : nullptr;
    if (!item) {
        resumeBothLists();
        return false;
    }

    const QXScrollItems& listed = itemList_->getItems();
    // The entry goes before the first one whose index is not lower. With 1, 2 and 5 listed, 3 goes
    // in at position 2, while 6 finds none and goes to the end. This relies on the list being in
    // index order.
    const auto next =
        std::ranges::find_if(listed, [index](const QXScrollItem* other) { return indexOf(other) >= index; });
    itemList_->insertItem(static_cast<int>(next - listed.begin()), item, [this](QXScrollLayer*) { resumeBothLists(); });
    hideRemoved(*itemList_, removedItems_);
    return true;
}

void ScrollBaseLayer::addItem(int position, QXScrollItem* item)
{
    // Keeps an entry from being held twice. The position counts in the list alone; in
    // currentItems_ a new entry goes last.
    if (std::ranges::find(currentItems_, item, &Ref<QXScrollItem>::get) == currentItems_.end())
        currentItems_.emplace_back(item);
    item->getContentNode()->setPositionX(itemsBg_->getContentSize().width / 2.f);
    itemList_->insertItem(position, item, [this](QXScrollLayer*) { resumeBothLists(); });
    hideRemoved(*itemList_, removedItems_);
}

void ScrollBaseLayer::removeItem(QXScrollItem* item, bool animated)
{
    // Keeps the item alive while currentItems_ drops its reference, as the list still has to work
    // with it.
    const Ref<QXScrollItem> leaver = item;
    std::erase_if(currentItems_, [item](const QXScrollItem* other) { return other == item; });
    itemList_->removeItem(leaver, animated, true);
    hideRemoved(*itemList_, removedItems_);
}

void ScrollBaseLayer::resumeBothLists()
{
    itemList_->resumeScroll();
    if (categoryList_)
        categoryList_->resumeScroll();
}

void ScrollBaseLayer::setItemsClickAble(bool able)
{
    for (ItemIcon* icon : getIcons())
        icon->setClickAble(able);
}

void ScrollBaseLayer::setOnScrollStoped(QXScrollLayer::ScrollCallback callback)
{
    itemList_->setOnScrollStoped(std::move(callback));
}

// Finding items

std::vector<Ref<ItemIcon>> ScrollBaseLayer::getIcons() const
{
    // The vector holds its own references, so a caller may change currentItems_ while looping.
    // Entries taken out by removeScrollItem are included; those without an icon are not.
    std::vector<Ref<ItemIcon>> icons;
    for (const QXScrollItem* item : currentItems_)
        if (ItemIcon* icon = ItemIcon::on(item->getContentNode()))
            icons.emplace_back(icon);
    return icons;
}

QXScrollItem* ScrollBaseLayer::findItem(int index) const
{
    const auto item = std::ranges::find(currentItems_, index, indexOf);
    return item == currentItems_.end() ? nullptr : item->get();
}

ItemIcon* ScrollBaseLayer::getItemIconFramCache(int index) const
{
    const QXScrollItem* item = findItem(index);
    return item ? ItemIcon::on(item->getContentNode()) : nullptr;
}

ItemIcon* ScrollBaseLayer::getIconInScrollByModelName(std::string_view name) const
{
    for (ItemIcon* icon : getIcons())
        if (!icon->isCancelItem() && getItemConfig(icon).modelName == name)
            return icon;
    return nullptr;
}

int ScrollBaseLayer::getIconIndexInScroll(std::string_view modelName) const
{
    const ItemIcon* icon = getIconInScrollByModelName(modelName);
    return icon ? icon->getIndex() : -1;
}

bool ScrollBaseLayer::isContainIconInScorll(std::string_view itemKey) const
{
    return std::ranges::any_of(getIcons(), [itemKey](const ItemIcon* icon) { return icon->getKey() == itemKey; });
}

bool ScrollBaseLayer::isIconVisible(const Node* sprite) const
{
    // The sprite's rectangle goes by way of the world into the space of the list's parent, where
    // it is held against the scroll window. Only the place counts: a hidden sprite inside the
    // window passes.
    const Affine toWindow = itemList_->getParent()->getWorldToNode() * sprite->getNodeToWorld();
    return toWindow.apply(Rect{Vec2{}, sprite->getContentSize()}).intersects(itemList_->getScrollRect());
}

Vec2 ScrollBaseLayer::centreOf(const Node& node) const
{
    return toLocal(node.toWorld(node.getContentSize().center()));
}

std::string ScrollBaseLayer::getItemConfigKey(const ItemIcon* icon)
{
    const int index = icon->getIndex();
    // An index outside the numbered items falls back on the row of item 1; with 12 items, 13 reads
    // that of 1.
    const bool known = index >= 0 && index <= getCategoryConfig(icon).numberedItems();
    return ScrollItemsConfig::keyOf(icon->getCategory(), known ? index : 1);
}

ScrollItemsConfig ScrollBaseLayer::getItemConfig(const ItemIcon* icon)
{
    return rowOrBlank<ScrollItemsConfig>(getItemConfigKey(icon));
}

ScrollCategoryConfig ScrollBaseLayer::getCategoryConfig(const ItemIcon* icon)
{
    return rowOrBlank<ScrollCategoryConfig>(icon->getCategory());
}

// Selection

void ScrollBaseLayer::setItemIsSelected(std::string_view category, int index, bool selected, std::string_view prefix)
{
    const auto row = rowOrBlank<ScrollCategoryConfig>(category);
    if (row.isRemoveOnDragout)
        return;

    Keys& selection = selectedItems_[std::string(category)];
    // A prefix serves a list of mixed categories: category "all", prefix "hat" and index 4 store
    // "hat_004" in the set of "all", where isInSelection finds it for an icon of "hat".
    // getItemIsSelected looks for "all_004" and does not.
    const std::string key = selectionKey(prefix.empty() ? category : prefix, index);
    // With single selection everything goes first, so even deselecting one item clears the whole
    // category.
    if (!row.isMultiSelect)
        selection.clear();
    if (selected)
        selection.insert(key);
    else
        selection.erase(key);
    refreshItemsSelectState(category);
}

bool ScrollBaseLayer::getItemIsSelected(std::string_view category, int index) const
{
    const auto selection = selectedItems_.find(category);
    return selection != selectedItems_.end() && selection->second.contains(selectionKey(category, index));
}

std::vector<Ref<ItemIcon>> ScrollBaseLayer::getSelectedIcons() const
{
    std::vector<Ref<ItemIcon>> icons = getIcons();
    std::erase_if(icons, [this](const ItemIcon* icon) { return !isInSelection(*icon); });
    return icons;
}

bool ScrollBaseLayer::isInSelection(const ItemIcon& icon) const
{
    const auto selection = selectedItems_.find(currentCategory_);
    return selection != selectedItems_.end() &&
           selection->second.contains(selectionKey(icon.getCategory(), icon.getIndex()));
}

void ScrollBaseLayer::refreshItemsSelectState(std::string_view category)
{
    if (category != currentCategory_)
        return;
    for (ItemIcon* icon : getIcons()) {
        const bool selected = isInSelection(*icon);
        icon->getCell()->setIsSelected(selected);
        icon->setIsSelected(selected);
        showSelectedPicture(*icon, selected);
    }
}

void ScrollBaseLayer::setClickCancelAbleCategories(std::vector<std::string> categories)
{
    clickCancelAbleCategories_ = std::move(categories);
}

bool ScrollBaseLayer::isCancelAble(const ItemIcon& icon) const
{
    // The row is that of the icon's own category, while the scene's list is matched against the
    // category on show; the two can differ.
    return getCategoryConfig(&icon).isClickCancelAble ||
           std::ranges::count(clickCancelAbleCategories_, currentCategory_) > 0;
}

} // namespace mirel
