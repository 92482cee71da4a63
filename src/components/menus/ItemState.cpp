/*
 * Works out from an item's unlock rule and the saved progress what still locks it, and sells items
 * for hearts.
 */
#include "components/menus/ItemState.h"

#include "framework/util/Text.h"
#include "services/GameSaveData.h"

namespace mirel {

_eItemState stateOf(const ScrollItemsConfig& item)
{
    const GameSaveData* save = GameSaveData::getInstance();
    const auto unlessOwned = [&](_eItemState lock) {
        return save->isItemGetted(unlockKeyOf(item)) ? _eItemState::Available : lock;
    };

    switch (item.unlockType) {
    case UnlockRule::Hearts: return unlessOwned(_eItemState::Hearts);
    case UnlockRule::DailyBonus: return unlessOwned(_eItemState::DailyBonus);
    case UnlockRule::StarBonus: return unlessOwned(_eItemState::StarBonus);
    case UnlockRule::Level:
        // Ownership plays no part here: with 5 as the parameter, the item is locked at level 4 and
        // available from level 5.
        return save->getRoleLevel() < QXUtils::leadingInt(item.unlockParam) ? _eItemState::Level
                                                                            : _eItemState::Available;
    default: return _eItemState::Available;
    }
}

const std::string& unlockKeyOf(const ScrollItemsConfig& item)
{
    // A model name of one or two characters does not count. The result refers into the item and
    // must not outlive it.
    return item.modelName.size() > 2 ? item.modelName : item.key;
}

bool buyWithHearts(const ScrollItemsConfig& item)
{
    GameSaveData* save = GameSaveData::getInstance();
    const int change = save->getGameHeartCnt() - QXUtils::leadingInt(item.unlockParam);
    // An owned item is Available and so cannot be paid for twice. A price equal to the balance
    // leaves 0 and is accepted.
    if (stateOf(item) != _eItemState::Hearts || change < 0)
        return false;

    const auto purchase = GameSaveData::transaction();
    save->setGameHeartCnt(change, true);
    save->setItemGetted(unlockKeyOf(item));
    return true;
}

} // namespace mirel
