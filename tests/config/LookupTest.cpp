/*
 * Pins down how the keyed tables are built, cached and searched, using a small table that counts
 * its own builds, and how the current language is chosen. The two belong together because a change
 * to a language of another name makes a table build again.
 */
#include "config/ConfigTest.h"
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Fruit {
    std::string key;
    int build = 0;

    static inline int builds = 0;

    static void InitData()
    {
        ConfigDataTemplate<Fruit>::ensureBuilt([] {
            // The count goes into the first row, so a reader can tell a fresh build from a cached
            // one. The second red:plum must lose to the first.
            ++builds;
            return std::vector<Fruit>{{"red:plum", builds}, {"red:plum", -1}, {"red:7"}, {"red"}, {"reddish:fig"}};
        });
    }
};
using Fruits = ConfigDataTemplate<Fruit>;

std::vector<std::string> keysOf(const std::string& group)
{
    std::vector<std::string> keys;
    for (const Fruit* fruit : Fruits::Lis(group))
        keys.push_back(fruit->key);
    return keys;
}

using LookupTest = ConfigTest;

TEST_F(LookupTest, ATableIsBuiltAgainOnlyForAnotherLanguageNameOrAfterARelease)
{
    // Not assumed to be 1, since the counter is static and outlives a single test.
    const int first = row<Fruit>("red:plum").build;
    EXPECT_GT(first, 0) << "the first row of a key stays";
    EXPECT_EQ(row<Fruit>("red:plum").build, first);

    // 13 has no name, so the name changes once here and not again for 6.
    speak(13);
    EXPECT_EQ(row<Fruit>("red:plum").build, first + 1);
    speak(6); // has no name either
    EXPECT_EQ(row<Fruit>("red:plum").build, first + 1);

    Fruits::Release();
    EXPECT_EQ(row<Fruit>("red:plum").build, first + 2);
}

TEST_F(LookupTest, KeysAndGroupsMatchWhole)
{
    EXPECT_EQ(Fruits::Tem("red:plu"), nullptr);
    // Rows come sorted by key. A group takes in the bare key and those with a colon after it, so
    // reddish:fig stays out.
    EXPECT_THAT(keysOf("red"), ElementsAre("red", "red:7", "red:plum"));
    EXPECT_EQ(keysOf("red:"), keysOf("red"));
    EXPECT_THAT(keysOf("re"), IsEmpty());
    EXPECT_THAT(keysOf(""), IsEmpty());
}

TEST_F(LookupTest, TheStoredLanguageOutlivesARestartAndWithoutOneTheDeviceDecides)
{
    // The device speaks French, yet the stored Korean must win after the restart.
    setenv("LANG", "fr_FR.UTF-8", 1);
    speak(Language::kKorean);
    Language::release();
    restartEngine();
    EXPECT_EQ(Language::instance()->getCurLanguageName(), "Korean");

    // -1 leaves the choice to the device.
    settings().setInt("LanguageType", -1);
    EXPECT_EQ(Language::instance()->queryUsedLanguage(), Language::kFrench);
    EXPECT_EQ(Language::instance()->getCurLanguageName(), "French");

    settings().setInt("LanguageType", -7);
    // Forces the next instance to read the stored number, which has no name.
    Language::release();
    EXPECT_EQ(Language::instance()->getCurLanguageName(), "Default");
}

} // namespace
} // namespace mirel
