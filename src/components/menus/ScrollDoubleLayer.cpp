/*
 * Runs a column of category icons and a bar of items that folds and unfolds by its scale.
 * initCategoryIcons builds the column, and a tap or pull on an icon goes through chooseCategory to
 * clickedCategory, unless a hook replaces the latter. clickedCategory marks the icon, folds the
 * bar, loads the new items while it is small and unfolds it. selectedCategoryIcon_ remembers the
 * open category, but the highlight belongs to the cell, which is the icon's parent.
 */
#include "components/menus/ScrollDoubleLayer.h"

#include "engine/actions/Actions.h"
#include "framework/bridge/Ads.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Pacing.h"

#include <algorithm>

namespace mirel {

namespace {

constexpr int kUnfoldTag = 222;
constexpr float kFoldedScale = 0.01f;
constexpr float kFoldSeconds = 0.2f;
constexpr float kUnfoldSeconds = 0.3f;
constexpr int kCategoryThrottleMs = 800;

constexpr Vec2 kColumnMargin{10.f, 20.f};
constexpr float kColumnLastSpace = 10.f;
constexpr float kIgnoredSpacing = 50.f;

} // namespace

ScrollDoubleLayer* ScrollDoubleLayer::create(_eDirection direction, Node* parent)
{
    auto* menu = make<ScrollDoubleLayer>(MenuType::Double, direction, parent);
    if (menu)
        menu->setItemsBar(false, false);
    return menu;
}

void ScrollDoubleLayer::initCategoryIcons(const std::vector<std::string>& keys, float spacing, float firstOffset)
{
    // Counted from the keys and not from the icons made: "hat", "dress" and "hat_cancel" give 2
    // even if an icon cannot be loaded.
    categoryCount_ =
        static_cast<int>(std::ranges::count_if(keys, [](const std::string& key) { return !key.ends_with("_cancel"); }));
    clearSelection();
    // Dropped along with the old column, or the next selection would reach for the parent of an
    // icon whose cell may be gone.
    selectedCategoryIcon_ = nullptr;
    categoryIcons_.clear();

    QXScrollItems entries;
    for (const std::string& key : keys) {
        QXSprite* cell = createCell(*getCategoryBg());
        if (!cell)
            break;
        const Size size = cell->getContentSize();
        entries.emplace_back(QXScrollItem::create(cell, size.width, size.height));
        // A key without an icon still keeps its blank cell, so positions in categoryIcons_ can
        // differ from those in the column.
        if (QXSprite* icon = createCategoryIcon(key)) {
            icon->setPosition(size.center());
            cell->addChild(icon);
            categoryIcons_.emplace_back(icon);
        }
    }

    QXVScrollLayer* column = getCategoryList();
    // The margin is taken off both corners: a background of 120 by 600 leaves a window from (10,
    // 20) to (110, 580).
    column->initWithItems(std::move(entries),
                          Rect::between(kColumnMargin, getCategoryBg()->getContentSize().toVec2() - kColumnMargin),
                          {.effectColor = kPressedColor,
                           .itemSpace = spacing > kIgnoredSpacing ? spacing : 0.f,
                           .firstOffset = firstOffset});
    column->setScrollFirstLastSpace(0.f, kColumnLastSpace);
}

QXSprite* ScrollDoubleLayer::createCategoryIcon(const std::string& key)
{
    const auto* category = ConfigDataTemplate<ScrollCategoryConfig>::Tem(key);
    QXSprite* icon = category ? QXSprite::create(category->iconPath) : nullptr;
    if (!icon)
        return nullptr;

    icon->setName(key);
    icon->setUserString(key);
    icon->setTouchSwallowsTouches(false);
    icon->noClickMoveEffect();
    icon->setOnTouchAble([this](Node*, QXTouchEvent* event) {
        cancelAutoHide();
        return getCategoryList()->containsTouchLocation(event->touch);
    });
    icon->setOnWillMoveTo([this, icon](Node*, QXTouchEvent* event) {
        if (isDragoutGesture(*event)) {
            // Cancelled before the choice, so that one pull does not choose again with every
            // further move.
            icon->cancelThisTouch(event->touch);
            chooseCategory(icon, event);
        }
        return false;
    });
    icon->setOnTouchEnded([this, icon](Node*, QXTouchEvent* event) {
        if (event->isClick())
            chooseCategory(icon, event);
        dealAutoHide();
    });
    return icon;
}

// The hooks are copied so that one may replace itself while it runs.
void ScrollDoubleLayer::chooseCategory(QXSprite* icon, QXTouchEvent* event)
{
    if (const CategoryCallback touched = onCategoryTouched)
        touched(icon, event);
    if (const CategoryCallback clicked = onCategoryClicked)
        clicked(icon, event);
    else
        clickedCategory(icon);
}

bool ScrollDoubleLayer::clickedCategory(QXSprite* icon, bool playSound)
{
    // The 800 ms outlast the 0.2 s fold and 0.3 s unfold, so taps do not cut a change short. A
    // refused tap gives neither sound nor bounce.
    if (!JTUtils::canClick("click_category", kCategoryThrottleMs))
        return false;
    if (playSound)
        Common::sound.play("Common:010");
    JTActionHelper::playBounceAction(icon);
    // A tap on the open category is still heard and seen, but loads nothing.
    if (icon == selectedCategoryIcon_)
        return false;

    const std::string category = icon->getUserString();
    setCurrentCategory(category);
    setCategoryIconIsSelected(icon, true);
    // The banner would cover the feet.
    if (category.ends_with("shoes") || category.ends_with("socks"))
        QXUtils::hideAds();

    // The old items take no more touches: a choice among them would be noted under the new category.
    getItemList()->pauseScroll();
    // An earlier change that is still folding would otherwise load its own category after this
    // one.
    getItemsBg()->stopActionByTag(kUnfoldTag);
    // The items are exchanged at a scale of 0.01, where the change is hardly seen.
    getItemsBg()->runAction(sequence(scaleTo(kFoldSeconds, kFoldedScale),
                                     call([this, category] { loadItemsWithCategory(category); }),
                                     scaleTo(kUnfoldSeconds, 1.f)),
                            kUnfoldTag);
    return true;
}

void ScrollDoubleLayer::showSecendMenu()
{
    // Goes through the same throttle as a tap, so it does nothing right after another category was
    // chosen.
    if (!categoryIcons_.empty())
        clickedCategory(categoryIcons_.front(), false);
}

void ScrollDoubleLayer::hideSecendMenu()
{
    setItemsBar(false, false);
    for (QXSprite* icon : categoryIcons_)
        convertToQXBase(icon->getParent())->setIsSelected(false);
    // Without this, choosing the same category next time would count as already open and leave the
    // bar folded.
    selectedCategoryIcon_ = nullptr;
}

void ScrollDoubleLayer::setItemsBar(bool open, bool animated)
{
    const float scale = open ? 1.f : kFoldedScale;
    // This also drops a load that clickedCategory still has waiting, so hidden items are not
    // replaced afterwards.
    getItemsBg()->stopAllActions();
    if (animated)
        getItemsBg()->runAction(scaleTo(kFoldSeconds, scale));
    else
        getItemsBg()->setScale(scale);
}

void ScrollDoubleLayer::setCategoryIconIsSelected(QXSprite* icon, bool selected)
{
    // The old cell is cleared first, so passing the icon already selected still ends with the
    // wanted state. A null icon just clears the selection.
    if (selectedCategoryIcon_)
        convertToQXBase(selectedCategoryIcon_->getParent())->setIsSelected(false);
    selectedCategoryIcon_ = icon;
    if (icon)
        convertToQXBase(icon->getParent())->setIsSelected(selected);
}

bool ScrollDoubleLayer::isCategoryIconSelected(const QXSprite* icon)
{
    const QXBase* cell = icon ? convertToQXBase(icon->getParent()) : nullptr;
    return cell && cell->isSelected();
}

} // namespace mirel
