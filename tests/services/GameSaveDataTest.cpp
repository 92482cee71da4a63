/*
 * Checks what the save data keeps, in which form, and how it reads values that play could not have
 * written. Many tests compare the raw text or number under a settings key as well as the getter,
 * because existing saves depend on both the key and the format. Restarts and copies of the folder
 * stand in for the app being closed or killed.
 */
#include "services/GameSaveData.h"

#include "ServiceTest.h"
#include "engine/storage/Files.h"
#include "services/util/Lists.h"

#include <climits>
#include <set>

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveData : public ServiceTest {
protected:
    static GameSaveData* save() { return GameSaveData::getInstance(); }

    /// What a start after a kill at this very moment would read.
    static Settings::Value onDisk(std::string_view key)
    {
        // Opens a copy, so the live database is left alone and changes that have not been written
        // yet stay unseen.
        const TemporaryFolder copy;
        std::filesystem::copy(files::writableFolder(), copy.path());
        Settings other;
        other.open(copy.path() / "settings.db");
        // INT_MIN marks a key that holds no number; such a key is then read as text.
        if (const int number = other.getInt(key, INT_MIN); number != INT_MIN)
            return number;
        return other.getString(key);
    }
};

TEST_F(SaveData, ProgressSurvivesARestartUnderItsKeysAndTheRunsStateDoesNot)
{
    save()->setGameHeartCnt(42);
    save()->setRoleLevel(3);
    save()->setExpCnt(4);
    save()->setLastLevel(2);
    save()->setLoginDays(9);
    save()->setBuildingIndex(3);
    save()->setBgIndex(1);
    save()->setBirthDay(12);
    save()->setBirthDayT(31);
    save()->setMirelIconIndex(5);
    save()->setIsDeco(7, true);
    save()->setPlayedItemAni("hat");
    save()->skipStartAnimation();
    save()->addOnceShowDialogTimes();
    save()->playStartAnimation();
    save()->setSavePetsIndex(4);

    // The singleton is dropped along with the engine, or values still held in memory could pass
    // for stored ones.
    GameSaveData::destroy();
    restartEngine();

    const std::pair<const char*, int> stored[] = {
        {"Heart_Count", 42},      {"ROLE_LEVEL", 3},        {"ROLE_EXP", 4},
        {"LAST_ROLE_LEVEL", 2},   {"LOGIN_DAY", 9},         {"Main_Building_Index", 3},
        {"Main_Bg_Index", 1},     {"BIRTHDAY", 12},         {"BIRTHDAYT", 31},
        {"Mirel_Bubble_icon", 5}, {"Main_Deco_Index_7", 1}, {"Effect_Ani_hat", 1},
        {"skip_times", 1},        {"SHOW_DIALOG_TIMES", 1}, {"start_animation_times", 1}};
    // A renamed key would make existing players lose that piece of progress, so the keys are
    // spelled out here.
    for (const auto& [key, value] : stored)
        EXPECT_EQ(settings().getInt(key), value) << key;
    EXPECT_EQ(save()->getGameHeartCnt(), 42);
    EXPECT_EQ(save()->getBuildingIndex(), 3);
    EXPECT_EQ(save()->getBirthDayT(), 31);
    // The count goes on from the stored 1, while the pet chosen above is forgotten with the run.
    EXPECT_EQ(save()->playStartAnimation(), 2);
    EXPECT_FALSE(save()->isHadPets());
}

TEST_F(SaveData, APurchaseReachesTheDiskWholeOrNotAtAll)
{
    using Value = Settings::Value;
    save()->setGameHeartCnt(10);
    // Lets the 10 reach the disk first, so that the check inside the transaction has an old value
    // to find.
    step();
    {
        const auto purchase = GameSaveData::transaction();
        save()->setGameHeartCnt(4);
        save()->setPlayedItemAni("hat");
        // Both the hearts and the mark are already set in memory, yet the disk must show the old
        // count until the transaction's scope ends.
        EXPECT_EQ(onDisk("Heart_Count"), Value(10));
        save()->setItemGetted("hat");
    }
    EXPECT_EQ(onDisk("Heart_Count"), Value(4));
    EXPECT_EQ(onDisk("getted_items"), Value("hat"));
}

TEST_F(SaveData, HeartsAreAnnouncedOnlyWhenAsked)
{
    std::vector<int> heard;
    // The callback reads the count itself, so hearing 2 also shows that the new value is set
    // before the event goes out.
    const Listener listener =
        events().on("star_change_notify", [&](const std::any&) { heard.push_back(save()->getGameHeartCnt()); });
    save()->setGameHeartCnt(1, false);
    save()->setGameHeartCnt(2, true);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(SaveData, AnItemWaitsUntilItIsOwnedAndIsOwnedOnce)
{
    // "hat_1" is the beginning of "hat_10", so entries have to be compared whole; the repeated
    // "hat_1" is not added twice.
    for (const char* item : {"hat_1", "hat_10", "hat_1"})
        save()->setItemWaitGet(item, true);
    EXPECT_EQ(settings().getString("waitget_items"), "hat_1#hat_10");

    // Owning an item takes it off the waiting list, and leading zeros in its number are dropped:
    // "05" is stored as 5, and a question about "005" finds it.
    for (const char* item : {"hat_10", "p003_pattern_05", "hat_10"})
        save()->setItemGetted(item);
    // An item already owned must not go back to waiting.
    save()->setItemWaitGet("hat_10", true);

    EXPECT_EQ(settings().getString("getted_items"), "hat_10#p003_pattern_5");
    EXPECT_THAT(save()->getWaitGetItems(), ElementsAre("hat_1"));
    EXPECT_TRUE(save()->isItemGetted("p003_pattern_005"));
    EXPECT_FALSE(save()->isItemGetted("hat_1"));
}

TEST_F(SaveData, PhotoSlotsGoRoundAndNewMarksKeepTheirOrder)
{
    // Each call hands out a slot and moves on. The album starts at 2 and returns to 0 on the 17th
    // call; the effects return to 0 on every 8th. Twenty calls pass both turns.
    for (int taken = 0; taken < 20; ++taken) {
        EXPECT_EQ(save()->getP003AlbumIndex(), (2 + taken) % 18);
        EXPECT_EQ(save()->getEffectJsonIndex(), taken % 7);
    }

    EXPECT_FALSE(save()->isHaveNewImage());
    // The second 3 adds nothing. Taking 3 away must leave 13 alone, which is why each mark has its
    // own beginning and end.
    for (const int photo : {13, 3, 7, 3})
        save()->addNewImageToFile(photo);
    EXPECT_EQ(settings().getString("SaveNewImageList"), "_13|_3|_7|");
    save()->delNewImageFromFile(3);
    EXPECT_THAT(save()->getNewImageListFromFile(), ElementsAre(13, 7));

    // Marks of photos that the album does not have could never be taken away.
    settings().setString("SaveNewImageList", "_99|_-1|_x|_05|_7|_18|");
    // Only 7 is left: slots run from 0 to 17, so 99, -1 and 18 are out of range, "x" is no number,
    // and "05" is not the form in which marks are written.
    EXPECT_THAT(save()->getNewImageListFromFile(), ElementsAre(7));
    save()->delNewImageFromFile(7);
    EXPECT_FALSE(save()->isHaveNewImage());
}

TEST_F(SaveData, AGiftIsDueOnALaterDayAndAWrongClockDoesNotLockIt)
{
    const struct {
        const char* lastGift;
        int days;
        // A gift from the day before is due at 99 login days but no longer at 100. A last gift
        // slightly ahead of the clock has to be waited out, while one years ahead is ignored.
        // Empty, unreadable, overflowing, negative and impossible dates count as no gift yet.
        bool due;
    } cases[] = {{"", 1, true},          {"20260313", 99, true}, {"20260313", 100, false},
                 {"20260314", 1, false}, {"20260315", 1, false}, {"20260410", 1, false},
                 {"20310101", 1, true},  {"soon", 1, true},      {"99999999999", 1, true},
                 {"20261399", 1, true},  {"-5", 1, true}};
    for (const auto& each : cases) {
        save()->setDailybonusDate(each.lastGift);
        save()->setLoginDays(each.days);
        EXPECT_EQ(GameSaveData::isNewDay(), each.due) << each.lastGift << " after " << each.days << " days";
    }
}

TEST_F(SaveData, AbsurdStoredNumbersReadAsOnesThatPlayCouldProduce)
{
    for (const int absurd : {-7, INT_MIN, INT_MAX}) {
        // Written past the setters, and anew for each value, since a call such as
        // `playStartAnimation` stores a corrected count.
        for (const char* key :
             {"Heart_Count", "ROLE_LEVEL", "LOGIN_DAY", "P004AlbumIndex", "Effect_Json_Index", "Main_Building_Index",
              "Main_Bg_Index", "BIRTHDAY", "BIRTHDAYT", "start_animation_times"})
            settings().setInt(key, absurd);

        // Hearts may rightly be 0, so 1 is added to let them share the lower bound of the others.
        for (const int count : {save()->getGameHeartCnt() + 1, save()->getRoleLevel(), save()->getLoginDays(),
                                save()->playStartAnimation()})
            EXPECT_THAT(count, testing::AllOf(testing::Ge(1), testing::Lt(INT_MAX / 100)));
        EXPECT_EQ(save()->getP003AlbumIndex(), 2);
        EXPECT_EQ(save()->getEffectJsonIndex(), 0);
        EXPECT_EQ(save()->getBuildingIndex(), 0);
        EXPECT_EQ(save()->getBgIndex(), 0);
        EXPECT_EQ(save()->getBirthDay(), -1);
        EXPECT_EQ(save()->getBirthDayT(), -1);
    }
}

TEST_F(SaveData, EveryPetVisitsBeforeAnyReturnsAndANewOneClearsAllDressesAndPaintings)
{
    std::set<std::string> visitors{save()->getRandomPetName()};
    for (const char* file : {"dress_cow.plist", "dog_wingleft.png", "dog_wingright.png", "sheep_pet_face.png",
                             "kitty_pet_face2.png", "dress_mirel.plist"})
        files::write(file, "x");
    // The folder holds other files too, such as the settings, so only pictures and plists are
    // counted.
    const auto leftOver = [] {
        std::vector<std::string> names = files::list(files::writableFolder());
        std::erase_if(names,
                      [](const std::string& name) { return !name.ends_with(".png") && !name.ends_with(".plist"); });
        return names;
    };
    // While a pet is visiting, asking again gives the same pet and clears nothing.
    EXPECT_EQ(save()->getRandomPetName(), *visitors.begin());
    EXPECT_EQ(leftOver().size(), 6U);

    for (int visit = 1; visit < 7; ++visit) {
        // -1 means that no pet is visiting, which makes the next call choose a new one.
        save()->setSavePetsIndex(-1);
        visitors.insert(save()->getRandomPetName());
    }
    // Seven visits gave seven different names; the set sorts them, so the random order does not
    // matter.
    EXPECT_THAT(visitors, ElementsAre("cow", "dog", "elephant", "kitty", "mouse", "sheep", "unicorn"));
    // Files of all pets are gone, not just those of the one that left, but Mirel's own dress
    // stays.
    EXPECT_THAT(leftOver(), ElementsAre("dress_mirel.plist"));
    save()->setSavePetsIndex(-1);
    EXPECT_TRUE(visitors.contains(save()->getRandomPetName()));
}

TEST_F(SaveData, TheKeptNodeLivesUntilItIsReplacedOrCleared)
{
    // The handles are weak, so that the test itself does not keep the nodes alive.
    const Weak<Node> first = add(Node::create());
    save()->saveGameNode(first);
    step();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), nullptr);

    const Weak<Node> second = add(Node::create());
    save()->saveGameNode(second);
    step();
    EXPECT_FALSE(first);
    save()->clearGameNode();
    step();
    EXPECT_FALSE(second);
}

TEST_F(SaveData, StoredListsTolerateAnyIndex)
{
    using namespace GameUtils;
    EXPECT_THAT(getListByKey("k"), IsEmpty());
    removeDataFromListByKey("k", 0);
    // Places outside the list are moved to the nearest end when adding: 7, then 7,9, then 7,-5,9.
    addDataToListByKey("k", 7, -1);
    addDataToListByKey("k", 9, 99);
    addDataToListByKey("k", -5, 1);
    // With `true` the number is added, with `false` it replaces: 7 becomes 8 and 9 becomes 4.
    // Place 3 does not exist, and here it is ignored rather than moved.
    updateListByKey("k", 0, 1, true);
    updateListByKey("k", 2, 4, false);
    updateListByKey("k", 3, 1, true);
    EXPECT_EQ(settings().getString("k"), "8,-5,4");

    // Removing also goes to the nearest end: 99 takes the last entry, 4, and -3 the first, 8.
    removeDataFromListByKey("k", 99);
    removeDataFromListByKey("k", -3);
    EXPECT_THAT(getListByKey("k"), ElementsAre(-5));
}

TEST(Lists, TextsSplitAndReadBack)
{
    using namespace GameUtils;
    // Four underscores are two separators with an empty part between them; a single one does not
    // split.
    EXPECT_THAT(splitStringToVect("a____b_c", "__"), ElementsAre("a", "", "b_c"));
    EXPECT_THAT(JTUtils::split("", "#"), IsEmpty());
    EXPECT_EQ(getStringFromVector({1, -2}), "1|-2|");
    // The closing separator adds no extra number, while empty or unreadable parts before it read
    // as 0.
    EXPECT_THAT(getVectorFromString("1|-2|"), ElementsAre(1, -2));
    EXPECT_THAT(getVectorFromString("x||3"), ElementsAre(0, 0, 3));
    EXPECT_THAT(getVectorFromString(getStringFromVector({})), IsEmpty());
}

} // namespace
} // namespace mirel
