#pragma once

#include "engine/storage/Settings.h"
#include "services/RunState.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// The state of the game: the player's stored progress here, and what lasts for one run in RunState.
///
/// Nothing is cached; each call goes to the settings. A damaged store may hold anything, so a count never reads as
/// negative or as large enough to overflow a sum, and an index never reads as negative.
class GameSaveData final : public RunState {
public:
    /// Posted when the hearts change with `notify`.
    static constexpr std::string_view kHeartsChangedEvent = "star_change_notify";
    static constexpr int kAlbumSlots = 18;

    static GameSaveData* getInstance();
    /// Forgets the run's state; the next `getInstance` starts afresh.
    static void destroy();

    GameSaveData() = default;
    GameSaveData(const GameSaveData&) = delete;
    GameSaveData& operator=(const GameSaveData&) = delete;

    /// What is stored while the result lives reaches the disk together or not at all. Hold one around both halves of a
    /// purchase or a gift:
    ///
    ///     const auto purchase = GameSaveData::transaction();
    ///     save->setGameHeartCnt(hearts - price, true);
    ///     save->setItemGetted(key);
    static Settings::Batch transaction() { return Settings::Batch(settings()); }

    // Hearts and level

    int getGameHeartCnt() const;
    void setGameHeartCnt(int hearts, bool notify = false);
    /// From 1.
    int getRoleLevel() const;
    void setRoleLevel(int level);
    int getExpCnt() const;
    void setExpCnt(int points);
    int getLastLevel() const;
    void setLastLevel(int level);

    // Items: owned, or earned and waiting to be unlocked in their menu

    bool isItemGetted(std::string_view key) const;
    /// Also takes it off the waiting list.
    void setItemGetted(std::string_view key);
    std::vector<std::string> getWaitGetItems() const;
    bool isWaitItemGetted(std::string_view key) const;
    /// An item that is owned already is not added.
    void setItemWaitGet(std::string_view key, bool add);
    /// Whether the item's unlocking has been celebrated.
    bool isPlayItemAni(std::string_view item) const;
    void setPlayedItemAni(std::string_view item);

    // The daily gift

    /// Whether a gift is due: the date has moved on since the last one, and fewer than 100 days are counted.
    static bool isNewDay();
    /// From 1.
    int getLoginDays() const;
    void setLoginDays(int days);
    /// Of the last gift, as "20260314"; empty before the first.
    std::string getDailybonusDate() const;
    void setDailybonusDate(std::string_view date);

    // The album

    /// Hands out the next photo slot: each call moves on by one.
    int getP003AlbumIndex();
    /// The photos that are marked as new, oldest first.
    std::vector<int> getNewImageListFromFile() const;
    bool isHaveNewImage() const { return !getNewImageListFromFile().empty(); }
    void addNewImageToFile(int photo);
    void delNewImageFromFile(int photo);

    // The hub's look. Indices count from 0; a style that its menu does not have reads as the first.

    bool getIsDeco(int index) const;
    void setIsDeco(int index, bool placed);
    int getBuildingIndex() const;
    void setBuildingIndex(int index);
    int getBgIndex() const;
    void setBgIndex(int index);
    int getMirelIconIndex() const;
    void setMirelIconIndex(int index);

    // The birthday; kNone until it is given

    /// The month, from 1.
    int getBirthDay() const;
    void setBirthDay(int month);
    /// The day of the month, from 1.
    int getBirthDayT() const;
    void setBirthDayT(int day);

    // Counters

    /// Hands out the next eating effect, from 0 to 6: each call moves on by one.
    int getEffectJsonIndex();
    /// Counts one more showing of the intro, and gives the count.
    int playStartAnimation();
    void skipStartAnimation();
    int getSkipTimes() const;
    void addOnceShowDialogTimes();
    int getShowDialogTimes() const;

    // A scene's own keys. What is read is whatever was stored: check its range.

    int getDdata(std::string_view key, int fallback = 0) const;
    void setDdata(std::string_view key, int value);
    void setDdata(std::string_view key, std::string_view text);
    /// Joined by "#", and flushed.
    void saveVectorValue(const std::vector<std::string>& list, std::string_view key);
};

} // namespace mirel
