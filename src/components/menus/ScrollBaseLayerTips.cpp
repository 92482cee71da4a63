/*
 * Plays a finger that shows how an item is dragged out, and skips keys already noted as shown. The
 * showWithDragTip overloads open the menu first, while the startDragTip ones leave that to the
 * caller. The request waits in dragTip_ under a tagged action, and showDragTip picks the icon only
 * when the wait is over, from the items as they stand then.
 */
#include "components/menus/ScrollBaseLayer.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"

#include <cmath>
#include <optional>

// The finger that shows how an item is dragged out.

namespace mirel {

namespace {

constexpr int kDragTipTag = 3314;
/// Counted from when the menu is in.
constexpr float kTipWait = 0.5f;
constexpr float kColumnDemoWait = 1.f;
/// An item that has faded this far is on its way out.
constexpr int kFadedOpacity = 100;

// The transparent comparison lets isDragTip look up a string_view without building a string.
struct ShownTips {
    std::set<std::string, std::less<>> keys;
};

struct Stroke {
    Vec2 from;
    Vec2 to;

    // A stroke from (0, 100) to (300, 80) rises 20, whatever its length.
    float rise() const { return std::abs(to.y - from.y); }
};

} // namespace

bool ScrollBaseLayer::isDragTip(std::string_view key)
{
    return !immortal<ShownTips>().keys.contains(key);
}

void ScrollBaseLayer::showWithDragTip(std::string_view key, Vec2 target, float wait)
{
    showWithDragTip({std::string(key), target, {}}, wait);
}

void ScrollBaseLayer::showWithDragTip(std::string_view key, std::vector<Vec2> targets, float wait)
{
    showWithDragTip({std::string(key), {}, std::move(targets)}, wait);
}

void ScrollBaseLayer::showWithDragTip(DragTip tip, float wait)
{
    const float seconds = show(true, wait);
    // A double menu has no open category to point at, so it demonstrates its column instead, once
    // per menu.
    if (menuType_ == MenuType::Single) {
        revealPrizesAfter(seconds);
        startDragTip(std::move(tip), seconds + kTipWait);
    } else if (!std::exchange(dragTipDemoDone_, true)) {
        JTActionHelper::playScrollBarDemoAction(categoryList_, seconds + kColumnDemoWait, tip.key);
    }
}

void ScrollBaseLayer::startDragTip(std::string_view key, Vec2 target, float wait)
{
    startDragTip({std::string(key), target, {}}, wait);
}

void ScrollBaseLayer::startDragTip(std::string_view key, std::vector<Vec2> targets, float wait)
{
    startDragTip({std::string(key), {}, std::move(targets)}, wait);
}

void ScrollBaseLayer::startDragTip(DragTip tip, float wait)
{
    if (!isDragTip(tip.key))
        return;
    if (tip.key == "P004_Album")
        Common::sound.play("P004:001");
    // The action reads dragTip_ when it fires, so a newer request replaces the older tip and
    // restarts the wait.
    dragTip_ = std::move(tip);
    stopActionByTag(kDragTipTag);
    runAction(after(wait, [this] { showDragTip(); }), kDragTipTag);
}

void ScrollBaseLayer::showDragTip()
{
    // Noted here and not at the request, so a tip stopped while waiting can still come later. Keys
    // of one character or none are not noted and may repeat.
    if (dragTip_.key.size() > 1)
        immortal<ShownTips>().keys.insert(dragTip_.key);

    // The flattest stroke is the clearest, and the one that the list will not take for scrolling.
    std::optional<Stroke> best;
    for (const ItemIcon* icon : getIcons()) {
        const QXSprite* cell = icon->getCell();
        const bool offered = !icon->isCancelItem() && getItemState(icon) == _eItemState::Available &&
                             cell->getOpacity() > kFadedOpacity && cell->isVisible() && isIconVisible(cell);
        const std::vector<Vec2>& targets = dragTip_.targets;
        // Indexes count from 1: item 3 goes to targets[2], and with two targets it is passed over.
        if (!offered || (!targets.empty() && icon->getIndex() > std::ssize(targets)))
            continue;

        const Stroke stroke{centreOf(*cell),
                            toLocal(targets.empty() ? dragTip_.target : targets[icon->getIndex() - 1])};
        if (!best || stroke.rise() < best->rise())
            best = stroke;
    }
    if (best)
        JTTipHelper::playFingerDragTip(this, best->from, best->to);
}

void ScrollBaseLayer::stopDragTip()
{
    stopActionByTag(kDragTipTag);
    JTTipHelper::stopFingerDragTip(this);
}

} // namespace mirel
