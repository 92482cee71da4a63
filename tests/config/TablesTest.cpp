/*
 * Cross-checks the shipped tables: each row that another table refers to must exist, and totals
 * must agree so that nothing is left over. The row() helper throws on an unknown key, so following
 * a reference is itself a check. The fixed counts have to be updated along with the tables.
 */
#include "config/ConfigTest.h"
#include "config/DressConfig.h"
#include "config/ModelConfig.h"
#include "config/P009Message.h"
#include "config/P009PathConfig.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "config/ScrollItemsConfigMapLevel.h"
#include "config/SoundTemplate.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::Pair;

using TablesTest = ConfigTest;

TEST_F(TablesTest, EverySoundGroupIsWhole)
{
    // The sizes add up to the 206 rows expected below, so no sound lies outside these groups.
    const std::map<std::string, std::size_t> groups{
        {"Common", 90}, {"Effect", 8}, {"Title", 4}, {"BGM", 6},   {"P001", 2}, {"P002", 2}, {"P003", 6},
        {"P004", 29},   {"P005", 14},  {"P006", 9},  {"P007", 18}, {"P008", 3}, {"P009", 15}};
    for (const auto& [group, size] : groups)
        EXPECT_EQ(ConfigDataTemplate<SoundTemplate>::Lis(group).size(), size) << group;
    EXPECT_EQ(ConfigDataTemplate<SoundTemplate>::rows().size(), 206u);

    // A row may list several files, parted by colons.
    EXPECT_EQ(row<SoundTemplate>("Common:046").files, "sound/quilla_003.mp3:sound/quilla_002.mp3");
    EXPECT_EQ(row<SoundTemplate>("Common:kitty_004").files, "sound/cat_004.mp3");
    // A row without files still counts as a known key, unlike a key that has no row.
    EXPECT_EQ(row<SoundTemplate>("Common:049").files, "");
    EXPECT_TRUE(hasSoundTemplateKey("Common:049"));
    EXPECT_FALSE(hasSoundTemplateKey("Common:064"));
}

TEST_F(TablesTest, CategoriesAndItemsAgree)
{
    const auto categories = keyedRows<ScrollCategoryConfig>();
    EXPECT_EQ(categories.size(), 31u);

    int items = 0;
    for (const ScrollCategoryConfig& category : categories) {
        items += category.numberedItems();
        for (int number = 1; number <= category.numberedItems(); ++number) {
            // Throws if the category promises more items than the table has.
            const auto& item = row<ScrollItemsConfig>(ScrollItemsConfig::keyOf(category.key, number));
            EXPECT_EQ(item.isGuestNeed, category.isGuestNeed) << item.key;
            // An item dragged out as a model must name the same skeleton as the model's own row.
            if (item.dragoutKind == DragoutKind::Model) {
                EXPECT_EQ(item.itemFile, row<ModelConfig>(item.modelName).skeletonPath);
            }
        }
        if (category.key.starts_with("mirel_") || category.key.starts_with("pets_")) {
            const auto& dress = row<DressConfig>(category.key);
            // Exactly one of the two may be filled: a category dresses either by slots or by skin.
            EXPECT_NE(dress.slots.empty(), dress.skinPrefix.empty()) << dress.key;
        }
    }
    EXPECT_EQ(items, 236);
    // Each numbered item was found above, so equal totals leave no item without a category.
    EXPECT_EQ(keyedRows<ScrollItemsConfig>().size(), 236u);

    EXPECT_EQ(row<ScrollItemsConfig>("p002_bg_2").resourcePath, "game/02_main/bg/2/");
    EXPECT_EQ(row<ScrollCategoryConfig>("pets_dress").itemIcon(12), row<ScrollItemsConfig>("pets_dress_12").itemFile);
}

TEST_F(TablesTest, EveryItemThatOpensByLevelIsAnnouncedOnce)
{
    // Multisets keep repeats, so an item announced twice would make the comparison below fail.
    std::map<UnlockRule, std::multiset<std::string>> keys;
    for (const ScrollItemsConfig& item : keyedRows<ScrollItemsConfig>())
        keys[item.unlockType].insert(item.key);
    EXPECT_EQ(keys[UnlockRule::Hearts].size(), 70u);
    EXPECT_EQ(keys[UnlockRule::DailyBonus].size(), 6u);
    EXPECT_THAT(keys[UnlockRule::StarBonus], ElementsAre("mirel_dress_11", "p002_bg_3", "pets_dress_12"));

    std::multiset<std::string> announced;
    std::map<int, int> giftsByLevel;
    for (int ordinal = 1; ordinal <= ScrollItemsConfigMapLevel::kCount; ++ordinal) {
        const auto& item = row<ScrollItemsConfig>(row<ScrollItemsConfigMapLevel>(std::to_string(ordinal)).itemKey);
        announced.insert(item.key);
        // The parameter of an item that opens by level is the level itself, as a number.
        ++giftsByLevel[std::stoi(item.unlockParam)];
    }
    EXPECT_EQ(announced, keys[UnlockRule::Level]);
    // One gift at level 2, two at each of levels 3 to 9 and three at level 10, 18 in all.
    EXPECT_THAT(giftsByLevel, ElementsAre(Pair(2, 1), Pair(3, 2), Pair(4, 2), Pair(5, 2), Pair(6, 2), Pair(7, 2),
                                          Pair(8, 2), Pair(9, 2), Pair(10, 3)));
}

// Tables keep a row under an empty key, or under a lone colon where keys have two parts. Looking
// it up gives empty values instead of throwing, and keyedRows() leaves it out.
TEST_F(TablesTest, BlankRowsAnswerTheirKey)
{
    EXPECT_EQ(row<DressConfig>("").slots, "");
    EXPECT_EQ(row<ScrollCategoryConfig>("").numberedItems(), 0);
    EXPECT_EQ(row<ScrollItemsConfig>("").scale, 0.f);
    EXPECT_EQ(row<ScrollItemsConfigMapLevel>("").itemKey, "");
    EXPECT_EQ(row<P009Message>(":").text, "");
    EXPECT_EQ(row<P009PathConfig>(":").iconPath, "");
}

TEST_F(TablesTest, EveryHoroscopeReadingIsDifferentAndInTheCurrentLanguage)
{
    std::set<std::string> readings;
    for (const int language : {Language::kChinese, Language::kFrench}) {
        speak(language);
        for (int rating = 2; rating <= 5; ++rating) {
            for (int number = 1; number <= 10; ++number) {
                const std::string& text = row<P009Message>(fmt::format("{}:{}", rating, number)).text;
                // Only the Chinese readings open with two full-width spaces.
                EXPECT_EQ(text.starts_with("　　"), language == Language::kChinese) << text;
                readings.insert(text);
            }
        }
        EXPECT_EQ(keyedRows<P009Message>().size(), 40u);
    }
    // Two languages, four ratings and ten readings each make 80, so a text shared by any two of
    // them would lower the count.
    EXPECT_EQ(readings.size(), 80u);
    // The language is still French here, and this reading is in English.
    EXPECT_EQ(row<P009Message>("5:10").text, "Awesome!\nEverything's gonna be alright today. Just enjoy!");
}

} // namespace
} // namespace mirel
