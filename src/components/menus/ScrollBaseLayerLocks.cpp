/*
 * Works out which items are locked, shows it on their cells, and opens the dialogs that explain a
 * lock or offer to buy it off. A timer runs refreshItems, which reads each item's state from its
 * row; refreshItem acts only when that differs from itemStates_, and then marks, wraps or
 * celebrates. Bought items and revealed prizes take the same path: the gain is stored first, and
 * refreshItems then finds the item available. An icon with no entry in itemStates_ counts as
 * available.
 */
#include "components/menus/ScrollBaseLayer.h"

#include "components/dialogs/Questions.h"
#include "components/menus/LockMark.h"
#include "engine/actions/Actions.h"
#include "engine/storage/Files.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/ui/NVModalDialog.h"
#include "framework/util/Chance.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

// What the player cannot have yet, and how it becomes theirs.

namespace mirel {

namespace {

constexpr std::string_view kRefreshTimer = "refreshItems";
constexpr float kRefreshInterval = 0.5f;
constexpr int kFanfareThrottleMs = 500;
constexpr int kLastPrizeIndex = 49;

constexpr float kMarkLeaveSeconds = 0.3f;
constexpr Vec2 kMarkLeaveOffset{25.f, 0.f};

/// A prize stays wrapped until it is won.
std::string wrappingFile(_eItemState state, std::string_view category)
{
    if (state == _eItemState::DailyBonus)
        return fmt::format("game/01_common/dailybonus/bonus_{}.png", category);
    const std::string common = fmt::format("game/01_common/dailybonus/starbonus_{}.png", category);
    // The common picture is preferred; the fallback path is returned without a look at whether it
    // exists.
    return files::exists(common) ? common : fmt::format("game/03_minigames/p009/bonusicon/starbonus_{}.png", category);
}

} // namespace

_eItemState ScrollBaseLayer::getItemState(const ItemIcon* icon) const
{
    const auto state = itemStates_.find(icon->getKey());
    return state == itemStates_.end() ? _eItemState::Available : state->second;
}

void ScrollBaseLayer::setIsRefresh(bool on, float wait)
{
    constexpr std::string_view kStartTimer = "startRefreshing";
    // Both timers go first, so repeated calls do not stack up and switching off also works during
    // the wait. With a wait of 2, the half-second timer starts two seconds from now.
    unschedule(kStartTimer);
    unschedule(kRefreshTimer);
    if (on)
        scheduleOnce(kStartTimer, wait,
                     [this] { schedule(kRefreshTimer, kRefreshInterval, [this](float) { refreshItems(); }); });
}

void ScrollBaseLayer::refreshItems()
{
    for (const ItemIcon* icon : getIcons()) {
        const ScrollItemsConfig item = getItemConfig(icon);
        if (item.unlockType != UnlockRule::Free)
            refreshItem(icon->getCell(), stateOf(item), item.unlockParam, loading_);
    }
}

void ScrollBaseLayer::refreshItem(QXSprite* cell, _eItemState state, std::string_view text, bool createMark)
{
    ItemIcon* icon = cell ? ItemIcon::on(cell) : nullptr;
    if (!icon || icon->getIndex() < 1 || state == getItemState(icon))
        return;
    // Stored before the switch, so that clickedItem, reached through celebrateUnlock, already
    // finds the item available. An item going from Hearts to Available celebrates once, as the
    // next refresh sees no change.
    itemStates_[icon->getKey()] = state;

    switch (state) {
    case _eItemState::Available: celebrateUnlock(*cell, *icon); break;
    case _eItemState::Hearts:
    case _eItemState::Level: LockMark::show(*cell, state, text, createMark); break;
    case _eItemState::DailyBonus:
    case _eItemState::StarBonus: icon->loadSpriteTexture(wrappingFile(state, icon->getCategory())); break;
    }
}

void ScrollBaseLayer::celebrateUnlock(QXSprite& cell, ItemIcon& icon)
{
    // One refresh may unlock several items, each passing here; the throttle keeps their fanfares
    // from piling up.
    if (JTUtils::canClick("Common:017", kFanfareThrottleMs))
        Common::sound.play("Common:016");
    playParticleOn(cell, "unlock");

    // Hearts and Level locks have a mark, which slides off and removes itself last, after starting
    // the closing effect. Without a mark the icon may be a wrapped prize, so its own picture,
    // opacity and colour are put back.
    if (QXSprite* mark = LockMark::on(cell)) {
        mark->runAction(sequence(together(fadeOut(kMarkLeaveSeconds), moveBy(kMarkLeaveSeconds, kMarkLeaveOffset)),
                                 call([this, &cell] { playParticleOn(cell, "unlockend"); }), removeSelf()));
    } else {
        icon.loadSpriteTexture(getCategoryConfig(&icon).itemIcon(icon.getIndex()));
        icon.setOpacity(kOpaque);
        icon.setColor(kWhite);
    }

    // The player was reaching for it, and should not have to ask twice.
    if (&icon == lastClickedIcon_) {
        clickedItem(&icon);
        waitGetItems_ = GameSaveData::getInstance()->getWaitGetItems();
    }
}

void ScrollBaseLayer::playParticleOn(const Node& cell, std::string_view name)
{
    if (Node* effect = isIconVisible(&cell) ? JTUtils::playParticle(name, this) : nullptr)
        effect->setPosition(centreOf(cell));
}

void ScrollBaseLayer::refreshWaitGetItems()
{
    if (itemList_->isScrollPaused())
        return;
    // Prizes out of view stay in waitGetItems_ for a later call. refreshItems may replace that
    // list by way of celebrateUnlock, which does no harm here, as the loop runs over the icons and
    // looks each key up afresh.
    for (const ItemIcon* icon : getIcons()) {
        if (icon->isCancelItem() || icon->getIndex() > kLastPrizeIndex || !isIconVisible(icon->getCell()))
            continue;
        const std::string key = unlockKeyOf(getItemConfig(icon));
        // Erasing drops every copy of the key, so a prize listed twice is still unlocked once.
        if (std::erase(waitGetItems_, key) > 0) {
            GameSaveData::getInstance()->setItemGetted(key);
            refreshItems();
        }
    }
}

// Dialogs

void ScrollBaseLayer::explainLock(const ItemIcon& icon)
{
    const ScrollItemsConfig item = getItemConfig(&icon);
    // Goes by the state refreshItem last recorded, which can lag behind the stored progress until
    // the next refresh.
    switch (getItemState(&icon)) {
    case _eItemState::Hearts: offerForHearts(item); break;
    case _eItemState::DailyBonus: GameUtils::showDialog(DialogType::DailyTip, item.unlockParam, {}, getParent()); break;
    case _eItemState::StarBonus:
        GameUtils::showDialog(DialogType::HoroscopeTip, std::to_string(icon.getIndex()), {}, getParent());
        break;
    case _eItemState::Level: GameUtils::showDialog(DialogType::LevelTooLow, item.unlockParam, {}, getParent()); break;
    case _eItemState::Available: break;
    }
}

void ScrollBaseLayer::offerForHearts(const ScrollItemsConfig& item)
{
    // A price of 30 can be paid with exactly 30 hearts; with 29 the other dialog opens.
    const bool affordable = GameSaveData::getInstance()->getGameHeartCnt() >= QXUtils::leadingInt(item.unlockParam);
    // The dialog may outlive the menu, so the row is copied and the menu held weakly. The purchase
    // is made before the menu is checked; if the menu is gone, only the refresh is left out.
    const auto onAnswer = [menu = Weak<ScrollBaseLayer>(this), item](const std::string&, const std::string& answer) {
        if (answer == GameUtils::kAnswerYes && buyWithHearts(item) && menu)
            menu->refreshItems();
    };
    GameUtils::showDialog(affordable ? DialogType::UseStars : DialogType::NotEnoughStars, unlockKeyOf(item), onAnswer,
                          getParent());
}

NVModalDialog* ScrollBaseLayer::showDialog(QXLayerJson* layout, std::string_view key, AnswerCallback callback,
                                           Node* parent, Node* menuNode)
{
    NVModalDialog* dialog = layout ? GameUtils::presentDialog(layout, parent) : nullptr;
    if (!dialog)
        return nullptr;

    dialog->setClickOutsideClose(true);
    const std::string& file = layout->getJsonFileName();
    if (menuNode && file.ends_with("usestar.json"))
        GameUtils::updateMenuPositionInUseStarDialog(menuNode, layout, "bg");
    else if (menuNode && file.ends_with("nolevel.json"))
        GameUtils::updateMenuPositionInUseStarDialog(menuNode, layout, "words");

    if (auto* cancel = layout->findSubNode<QXSprite>("cancel"))
        cancel->setOnClick([dialog](Node*, QXTouchEvent*) {
            Common::sound.play("Common:close");
            dialog->close();
        });
    if (auto* sure = layout->findSubNode<QXSprite>("sure"))
        sure->setOnClick([dialog, key = std::string(key), callback = std::move(callback)](Node*, QXTouchEvent*) {
            Common::sound.play("Common:button");
            // The answer goes out before the dialog closes, since closing may destroy the button
            // and with it this callback and its key.
            if (callback)
                callback(key, std::string(GameUtils::kAnswerYes));
            dialog->close();
        });
    return dialog;
}

NVModalDialog* ScrollBaseLayer::showGetFromMinigameDialog(GameNumber game, Node* parent,
                                                          std::function<void(GameNumber)> gotoScene)
{
    // The swap comes before anything else, so that the icon, the reported key and the scene opened
    // all belong to the same game.
    if (game == GameNumber::Wings && QXUtils::randomInt(2) == 0)
        game = GameNumber::Horoscope;

    QXLayerJson* layout = QXLayerJson::create("game/json/getpet.json");
    if (const Node* icons = layout ? layout->getSubLayer("games_icon") : nullptr)
        for (Node* icon : icons->getChildren())
            icon->setVisible(icon->getName() == fmt::format("p{:03}_icon", toInt(game)));

    const auto go = [game, gotoScene = std::move(gotoScene)](const std::string&, const std::string&) {
        gotoScene(game);
    };
    return showDialog(layout, std::to_string(toInt(game)), go, parent);
}

} // namespace mirel
