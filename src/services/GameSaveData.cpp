/*
 * Reads and writes the player's progress straight through the settings, under fixed keys. Numbers
 * that play produces go through two small wrappers: one clamps a count into its range, the other
 * replaces an invalid choice by its default, and both report a stored value that had to be
 * changed. Item lists are kept as one text joined by "#", and new photos as a text of delimited
 * marks. Owned and waiting items are separate lists, and taking ownership updates both in one
 * transaction. The object itself is created on first request and can be dropped without touching
 * what is stored.
 */
#include "services/GameSaveData.h"

#include "config/ScrollCategoryConfig.h"
#include "engine/input/Events.h"
#include "engine/storage/Mishaps.h"
#include "framework/bridge/Folders.h"
#include "framework/util/Text.h"
#include "services/Calendar.h"
#include "services/util/Lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace mirel {
namespace {

/// More than any player reaches, and little enough to be added to and multiplied safely.
constexpr int kLargestCount = 9'999'999;

/// Mentions a stored value that did not read as it was stored.
int checked(std::string_view key, int value)
{
    // The fallback ~value always differs from value, so an entry that exists but cannot be read as
    // a number is reported too. A key that was never stored is not.
    if (settings().has(key) && settings().getInt(key, ~value) != value)
        mishaps::reportAbsurd(key);
    return value;
}

/// A stored count, which reads as the nearest value that play could have produced.
struct Count {
    std::string_view key;
    // Both the default and the lower bound: a missing level and a stored level of 0 each read as
    // 1.
    int first = 0;

    int get() const { return checked(key, std::clamp(settings().getInt(key, first), first, kLargestCount)); }
    void set(int value) const { settings().setInt(key, value); }
    // Builds on the clamped reading, so a damaged -5 in a count from 0 is stored as 1, not as -4.
    void addOne() const { set(get() + 1); }
};

/// A stored choice, which reads as never made when it is none of those on offer.
struct Choice {
    std::string_view key;
    // May lie outside the offered range, as it does for a birthday that was never given.
    int unset = 0;

    int get(int lowest, int highest) const
    {
        const int value = settings().getInt(key, unset);
        // Unlike a count, a bad choice is not moved to the nearest bound: month 13 reads as unset,
        // not as 12.
        return checked(key, value >= lowest && value <= highest ? value : unset);
    }
    void set(int value) const { settings().setInt(key, value); }

    /// Gives the choice, and stores the next of `count`.
    int takeTurn(int count) const
    {
        // With 18 slots and a default of 2, the first call gives 2 and stores 3; a stored 17 is
        // given out and followed by 0.
        const int turn = get(0, count - 1);
        set((turn + 1) % count);
        return turn;
    }
};

constexpr Count kHearts{"Heart_Count"};
constexpr Count kLevel{"ROLE_LEVEL", 1};
constexpr Count kExperience{"ROLE_EXP"};
constexpr Count kLastLevel{"LAST_ROLE_LEVEL"};
constexpr Count kLoginDays{"LOGIN_DAY", 1};
constexpr Count kIntroSkips{"skip_times"};
constexpr Count kIntroShowings{"start_animation_times"};
constexpr Count kDialogShowings{"SHOW_DIALOG_TIMES"};

constexpr Choice kAlbumSlot{"P004AlbumIndex", 2};
constexpr Choice kEatingEffect{"Effect_Json_Index"};
constexpr Choice kBuilding{"Main_Building_Index"};
constexpr Choice kBackground{"Main_Bg_Index"};
constexpr Choice kBubbleIcon{"Mirel_Bubble_icon"};
constexpr Choice kBirthMonth{"BIRTHDAY", RunState::kNone};
constexpr Choice kBirthDay{"BIRTHDAYT", RunState::kNone};

constexpr std::string_view kGiftDateKey = "Dailybonus";
constexpr std::string_view kOwnedKey = "getted_items";
constexpr std::string_view kWaitingKey = "waitget_items";
constexpr std::string_view kNewPhotosKey = "SaveNewImageList";

constexpr int kEatingEffects = 7;
constexpr int kLastGiftDay = 99;

std::optional<GameSaveData>& instance()
{
    // The holder outlives everything, while the object inside it can be reset and made anew.
    return immortal<std::optional<GameSaveData>>();
}

std::vector<std::string> readList(std::string_view key)
{
    return JTUtils::split(settings().getString(key), "#");
}

bool contains(const std::vector<std::string>& list, std::string_view item)
{
    return std::ranges::find(list, item) != list.end();
}

/// Patterns are asked for both with and without leading zeros.
std::string normalised(std::string_view item)
{
    if (!item.starts_with("p003_pattern"))
        return std::string(item);
    // Both p003_pattern_07 and p003_pattern_7 become p003_pattern_7, since only the number after
    // the last underscore is kept.
    return fmt::format("p003_pattern_{}", QXUtils::leadingInt(QXUtils::split(item, "_").back()));
}

std::string celebratedKey(std::string_view item)
{
    return fmt::format("Effect_Ani_{}", item);
}

std::string decorationKey(int index)
{
    return fmt::format("Main_Deco_Index_{}", index);
}

std::string newPhotoMark(int photo)
{
    // Closed at both ends, so that looking for photo 1 does not match inside the mark of photo 11.
    return fmt::format("_{}|", photo);
}

int lastStyleOf(std::string_view category)
{
    const ScrollCategoryConfig* row = ConfigDataTemplate<ScrollCategoryConfig>::Tem(category);
    // A menu of 8 styles gives 7. Without a row only style 0 remains valid.
    return row ? row->numberedItems() - 1 : 0;
}

} // namespace

GameSaveData* GameSaveData::getInstance()
{
    // Pointers handed out earlier must not be used after destroy(), which ends the object they
    // point to.
    return instance() ? &*instance() : &instance().emplace();
}

void GameSaveData::destroy()
{
    instance().reset();
}

int GameSaveData::getGameHeartCnt() const
{
    return kHearts.get();
}

void GameSaveData::setGameHeartCnt(int hearts, bool notify)
{
    // Stored before the event is posted, so a listener that asks for the hearts gets the new
    // count.
    kHearts.set(hearts);
    if (notify)
        events().post(kHeartsChangedEvent);
}

int GameSaveData::getRoleLevel() const
{
    return kLevel.get();
}

void GameSaveData::setRoleLevel(int level)
{
    kLevel.set(level);
}

int GameSaveData::getExpCnt() const
{
    return kExperience.get();
}

void GameSaveData::setExpCnt(int points)
{
    kExperience.set(points);
}

int GameSaveData::getLastLevel() const
{
    return kLastLevel.get();
}

void GameSaveData::setLastLevel(int level)
{
    kLastLevel.set(level);
}

bool GameSaveData::isItemGetted(std::string_view key) const
{
    return contains(readList(kOwnedKey), normalised(key));
}

void GameSaveData::setItemGetted(std::string_view key)
{
    const std::string item = normalised(key);
    std::vector<std::string> owned = readList(kOwnedKey);
    if (contains(owned, item))
        return;

    // Each list is flushed by its own save; the batch keeps the disk from ever holding the item as
    // owned and still waiting.
    const auto bothLists = transaction();
    owned.push_back(item);
    saveVectorValue(owned, kOwnedKey);
    setItemWaitGet(item, false);
}

std::vector<std::string> GameSaveData::getWaitGetItems() const
{
    return readList(kWaitingKey);
}

bool GameSaveData::isWaitItemGetted(std::string_view key) const
{
    return contains(getWaitGetItems(), key);
}

void GameSaveData::setItemWaitGet(std::string_view key, bool add)
{
    std::vector<std::string> waiting = getWaitGetItems();
    // Removal takes out each copy of the key. Adding a key that already waits returns early, which
    // spares a write and a flush.
    if (!add)
        std::erase(waiting, key);
    else if (contains(waiting, key))
        return;
    else if (!isItemGetted(key))
        waiting.emplace_back(key);
    saveVectorValue(waiting, kWaitingKey);
}

bool GameSaveData::isPlayItemAni(std::string_view item) const
{
    return settings().getBool(celebratedKey(item));
}

void GameSaveData::setPlayedItemAni(std::string_view item)
{
    settings().setBool(celebratedKey(item), true);
    // Flushed at once, so a crash after the celebration does not make it play again.
    settings().flush();
}

bool GameSaveData::isNewDay()
{
    // The day count is tested first: at 100 no gift is due, whatever the date says. Before the
    // first gift the date is empty, which is no date and so counts as a new day.
    return kLoginDays.get() <= kLastGiftDay && isNewDaySince(settings().getString(kGiftDateKey));
}

int GameSaveData::getLoginDays() const
{
    return kLoginDays.get();
}

void GameSaveData::setLoginDays(int days)
{
    kLoginDays.set(days);
}

std::string GameSaveData::getDailybonusDate() const
{
    return settings().getString(kGiftDateKey);
}

void GameSaveData::setDailybonusDate(std::string_view date)
{
    settings().setString(kGiftDateKey, date);
}

int GameSaveData::getP003AlbumIndex()
{
    return kAlbumSlot.takeTurn(kAlbumSlots);
}

std::vector<int> GameSaveData::getNewImageListFromFile() const
{
    // A stored "_3|_12|" is cut at the bars and stripped of underscores, giving 3 and 12. Empty
    // pieces are passed over without a report.
    std::vector<int> photos;
    for (std::string& mark : GameUtils::splitStringToVect(settings().getString(kNewPhotosKey), "|")) {
        std::erase(mark, '_');
        if (mark.empty())
            continue;
        // Only showing its photo takes a mark away, so one that names no slot would keep the album's badge for good.
        const int photo = QXUtils::leadingInt(mark);
        // Comparing the text again turns away "07" and "5x": each yields a number, but the mark
        // built from that number would not match what is stored, so it could not be deleted.
        if (photo >= 0 && photo < kAlbumSlots && std::to_string(photo) == mark)
            photos.push_back(photo);
        else
            mishaps::reportAbsurd(kNewPhotosKey);
    }
    return photos;
}

void GameSaveData::addNewImageToFile(int photo)
{
    const std::string marks = settings().getString(kNewPhotosKey);
    // A photo already marked keeps its place; a new one goes to the end, which keeps the list
    // oldest first.
    if (const std::string mark = newPhotoMark(photo); marks.find(mark) == std::string::npos)
        settings().setString(kNewPhotosKey, marks + mark);
}

void GameSaveData::delNewImageFromFile(int photo)
{
    const std::string marks = settings().getString(kNewPhotosKey);
    if (const std::string mark = newPhotoMark(photo); marks.find(mark) != std::string::npos)
        settings().setString(kNewPhotosKey, QXUtils::replaceAll(marks, mark, ""));
}

bool GameSaveData::getIsDeco(int index) const
{
    return settings().getBool(decorationKey(index));
}

void GameSaveData::setIsDeco(int index, bool placed)
{
    settings().setBool(decorationKey(index), placed);
}

int GameSaveData::getBuildingIndex() const
{
    // The upper bound follows the menu's configuration, so a stored style that the menu no longer
    // has falls back to 0.
    return kBuilding.get(0, lastStyleOf("p002_building"));
}

void GameSaveData::setBuildingIndex(int index)
{
    kBuilding.set(index);
}

int GameSaveData::getBgIndex() const
{
    return kBackground.get(0, lastStyleOf("p002_bg"));
}

void GameSaveData::setBgIndex(int index)
{
    kBackground.set(index);
}

int GameSaveData::getMirelIconIndex() const
{
    // No menu length is consulted here, so the caller must check the index against the icons it
    // has.
    return kBubbleIcon.get(0, kLargestCount);
}

void GameSaveData::setMirelIconIndex(int index)
{
    kBubbleIcon.set(index);
}

int GameSaveData::getBirthDay() const
{
    return kBirthMonth.get(1, 12);
}

void GameSaveData::setBirthDay(int month)
{
    kBirthMonth.set(month);
}

int GameSaveData::getBirthDayT() const
{
    // Checked on its own, without regard to the month.
    return kBirthDay.get(1, 31);
}

void GameSaveData::setBirthDayT(int day)
{
    kBirthDay.set(day);
}

int GameSaveData::getEffectJsonIndex()
{
    const int effect = kEatingEffect.takeTurn(kEatingEffects);
    // Flushed so that the rotation carries on from here even if the run ends abruptly.
    settings().flush();
    return effect;
}

int GameSaveData::playStartAnimation()
{
    kIntroShowings.addOne();
    settings().flush();
    // Read after the increment, so the first showing gives 1.
    return kIntroShowings.get();
}

void GameSaveData::skipStartAnimation()
{
    kIntroSkips.addOne();
}

int GameSaveData::getSkipTimes() const
{
    return kIntroSkips.get();
}

void GameSaveData::addOnceShowDialogTimes()
{
    kDialogShowings.addOne();
}

int GameSaveData::getShowDialogTimes() const
{
    return kDialogShowings.get();
}

int GameSaveData::getDdata(std::string_view key, int fallback) const
{
    // Bypasses both wrappers: nothing is clamped and nothing is reported.
    return settings().getInt(key, fallback);
}

void GameSaveData::setDdata(std::string_view key, int value)
{
    settings().setInt(key, value);
}

void GameSaveData::setDdata(std::string_view key, std::string_view text)
{
    settings().setString(key, text);
}

void GameSaveData::saveVectorValue(const std::vector<std::string>& list, std::string_view key)
{
    // The items a and b are stored as a#b, so an item must not itself contain "#", or it would
    // read back as two.
    settings().setString(key, fmt::to_string(fmt::join(list, "#")));
    settings().flush();
}

} // namespace mirel
