/*
 * Checks the entries that depend on where the game runs: store links, which follow the host's
 * answers and the language, and mail templates, whose endings matter because text is added to them
 * later.
 */
#include "config/AppSettings.h"
#include "config/CommonTemplate.h"
#include "config/ConfigTest.h"
#include "config/TextConfig.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::MatchesRegex;

using StoreLinksTest = ConfigTest;

TEST_F(StoreLinksTest, LinksFollowTheStoreAndTheLanguage)
{
    RecordingHost host;
    host.answers = {{HostAction::StoreName, "huaweicn"}, {HostAction::StoreChannel, "XIAOMI"}};
    // Drops a table that may have been built before the host had these answers.
    ConfigDataTemplate<CommonTemplate>::Release();
    const std::string package = app::kPackageName;

    EXPECT_EQ(CommonTemplate::valueOf("THIS_APP_STORE_URL"), app::kStoreLinkPrefix + package + ".mi");
    EXPECT_EQ(CommonTemplate::valueOf("THIS_APP_STORE_URL_LONG"), app::kChineseVendorStoreLink);

    // No release is needed here, as the change of language is enough to renew the links.
    speak(Language::kEnglish);
    EXPECT_EQ(CommonTemplate::valueOf("THIS_APP_STORE_URL_LONG"), app::kWebStoreLinkPrefix + package);
    EXPECT_EQ(CommonTemplate::valueOf("NO_SUCH_ENTRY"), "");
}

TEST_F(StoreLinksTest, EachMailEndsWhereItsReaderAppendsToIt)
{
    for (const int language : {Language::kChinese, Language::kEnglish}) {
        speak(language);
        // The pattern must match the whole text, so it fixes the ending too: " V" for feedback, a
        // bar for the others.
        EXPECT_THAT(CommonTemplate::valueOf("EMAIL_FEEDBACK"), MatchesRegex("[^|]+@[^|]+[|][^|]+ V"));
        EXPECT_THAT(CommonTemplate::valueOf("EMAIL_SHARE"), MatchesRegex("[|][^|]+![|][^|]+%s[|]"));
        EXPECT_THAT(row<TextConfig>("contest_email").text, MatchesRegex("[^|]+@[^|]+[|][^|]+[|][^|]+[|]"));
    }
}

} // namespace
} // namespace mirel
