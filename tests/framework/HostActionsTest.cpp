/*
 * Pins down the text that the bridge functions exchange with the host, and how they read its
 * replies. RecordingHost logs outgoing calls in `calls` and replies from `answers`, which is keyed
 * by action. takeCalls turns the log into one line and empties it, so each check sees only what
 * happened since the last one. The later tests cover the state kept between calls: the known
 * device, the count of launches, the spacing of ads and the switch that disables them.
 */
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "framework/bridge/Ads.h"
#include "framework/bridge/Device.h"
#include "framework/bridge/Folders.h"
#include "framework/bridge/Media.h"
#include "framework/bridge/Messages.h"
#include "framework/bridge/Notifications.h"
#include "framework/bridge/Permissions.h"
#include "framework/bridge/Promotion.h"
#include "framework/bridge/Screenshot.h"
#include "framework/bridge/Sharing.h"
#include "framework/bridge/Startup.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mirel {
namespace {

using namespace QXUtils;
using testing::ElementsAre;

/// Two pixels to a point, with the viewport's origin at (-100, 0).
class HostActions : public EngineTest {
protected:
    // The scales are 400 / 300 and 200 / 100, and the larger, 2, is used. The viewport is then 600
    // pixels wide and starts at (400 - 600) / 2 = -100.
    HostActions() : EngineTest({400, 200}) { view().setDesignSize({300, 100}); }

    /// "1 text" for what was sent, "33? text" for a question and "3#tag text" for a request.
    std::string takeCalls()
    {
        std::vector<std::string> lines;
        // The exchange leaves the log empty for the next check.
        for (const auto& call : std::exchange(host.calls, {})) {
            // Indexed by the call's kind, so the order has to match that enum: sent, question,
            // request.
            const std::string marks[] = {"", "?", fmt::format("#{}", call.tag)};
            lines.push_back(fmt::format("{}{}{}{}", static_cast<int>(call.action), marks[static_cast<int>(call.kind)],
                                        call.text.empty() ? "" : " ", call.text));
        }
        return fmt::format("{}", fmt::join(lines, "; "));
    }

    RecordingHost host;
};

TEST_F(HostActions, EachGoesOutWithItsNumberAndExactText)
{
    using enum QXAlignment;
    // Each row pairs the expected log with a function that takes no arguments. Empty fields keep
    // their separators, as in "2 |||", because the host tells fields apart by position. Where one
    // action makes several calls, they appear in order, joined by "; ".
    const std::pair<const char*, void (*)()> table[] = {
        {"1 http://a", [] { openURL("http://a"); }},
        {"1 https://www.example.com/", [] { openMakerPage(); }},
        {"2 to|re|a|b|/p", [] { sendEMail("to", "re", "a|b", "/p"); }},
        {"2 |||", [] { sendEMail("", "", ""); }},
        {"8 id|/p|hi", [] { facebookUploadPhoto("/p", "hi", "id"); }},
        {"8 |/p|hi", [] { richSharePhoto("/p", "hi"); }},
        {"12 5,-2,-1,0,0,,0,0", [] { showAds("", '5', -2, -1); }},
        {"12 1,-180,40,60,80,ad,2,-4",
         [] {
             // Points become pixels: 20, 30 and 40 double to 40, 60 and 80. The x of 10 becomes 20
             // - 100 = -80, and PlusOrigin takes off another 100. The offsets are cut to whole
             // numbers before doubling, so 1.9 gives 2 and -2.9 gives -4. The special positions -2
             // and -1 in the row for '5' go out unscaled.
             showAds("ad", '1', 10, 20, 30, 40, PlusOrigin, {1.9f, -2.9f});
         }},
        {"13", hideAds},
        {"17 /p; 34", [] { addToSystemAlbum("/p"); }},
        {"19 -80,-1,148,-2,1,id,link", [] { showMoreGameButton(10, -1, 74, -1, "id", "link", AsIs, '1'); }},
        {"20", hideMoreGameButton},
        {"21 data,1,id", [] { updateMoreGameData("data", true, "id"); }},
        {"7#-1 ERROR|please set APPID; 21 ,0,debug_appid", [] { updateMoreGameData("", false, "debug_appid"); }},
        {"22 ,b,link,1", [] { checkRatingOnStartup("", "b", "link", true); }},
        {"22 a,b,link,0", [] { firstTimeRating("a", "b", "link"); }},
        {"23 a,b,link,0; 43 initiativeRate", [] { promptForRating("a", "b", "link", false); }},
        {"24 folder", [] { setMoreGameFolder("folder"); }},
        {"25 a,b", [] { showMoreGameDialog("a", "b"); }},
        {"29 a|b", [] { showAwardDialog("a", "b"); }},
        {"31 3", [] { showChartboost(QXChartboostLocation::BackInHub); }},
        {"41 text", [] { prepareAdsFullScreen("text"); }},
        {"42", showAdsFullScreen},
        {"43 e,a,,c",
         [] {
             // The empty value is kept as an empty field, so "c" stays in third place.
             umengEvent("e", {"a", "", "c"});
         }},
        {"43 e; 43 e,v", [] { umengEvent0("e"), umengEvent1("e", "v"); }},
        {"46", talkingStopRecord},
        {"48 1", [] { talkingStopPlaying(true); }},
        {"49", clearAllLocalNotifications},
        {"50 hi|1.500000|0|", [] { addLocalNotification("hi", 1.5f, false); }},
        {"63 a|b", [] { showForParentDialog("a", "b"); }},
        {"83 1", [] { setMoreGameDialogClickCallbackEnabled(true); }},
        {"86 0", [] { setRateClickCallbackEnabled(false); }},
        {"89", setMoreGameEventCallbackEnabled},
        {"92", showOfferwall},
        {"96", checkOfferwallRewardOnStartup},
        {"97", setChartboostParentControlEnabled},
        {"117", playVibrateEffect},
        {"133 2", [] { playUIImpactFeedback(2); }},
        {"135", showVarnokCrossInterstitial},
        {"6001 4; 6001 1,2",
         [] {
             requestAndroidPermission(4), requestAndroidPermission({1, 2});
         }},

        {"5? Mirel", [] { saveLastScreenShotToSystemAlbum("Mirel", true, false); }},
        {"28? /sd|.png", [] { getFolderFiles("/sd", ".png"); }},
        {"33?; 78?; 126?", [] { getDeviceType(), getPlatformStoreName(), getVarnokChannel(); }},
        {"40?", [] { getTemporaryFolderPath(); }},
        {"80?; 106?; 107?", [] { getSystemUptime(), getDeviceOSFullname(), getHarborBIStyleDeviceType(); }},
        {"102? 5", [] { getAdsSize('5'); }},
        {"114? key", [] { getLocalizedString("key"); }},
        {"6000? 1,2",
         [] {
             hasAndroidPermission({1, 2});
         }},

        {"3#4 sure?; 3#5 t|m", [] { showMessageYesNo("sure?", 4, {}), showMessageYesNo("t", "m", 5, {}); }},
        {"7#-1 m; 7#-1 t|m", [] { showMessage("m"), showMessage("t", "m"); }},
        {"27#1 |m|a", [] { showMessage3Button("", "m", "a", "", "", 1, {}); }},
        {"27#1 t|m|a|b|c", [] { showMessage3Button("t", "m", "a", "b", "c", 1, {}); }},
        {"30#2 t|1|0|0|1|1|x", [] { showARCamera(2, "t", true, false, false, true, {}, true, "x"); }},
        {"30#2 |0|0|0|0|0|OPEN_ALBUM,1", [] { selectPhotoFromDeviceAlbum(2, {}, true); }},
        {"30#2 |0|0|0|0|0|OPEN_CAMERA,0", [] { selectPhotoFromDeviceCamera(2, {}, false); }},
        {"45#6 1.000000,2.000000,3.000000,1,0.250000", [] { talkingStartRecord(1, 2, 3, true, 0.25f, 6, {}); }},
        {"47#6 100000.000000", [] { talkingStartPlayLast(1e5f, 6, {}); }},
        {"90#0 v|skip|20,40,60,80|0,0,0,0",
         [] {
             // This rectangle is only doubled, without the viewport's shift that showAds applies.
             playVideo("v", {}, "skip", {10, 20, 30, 40});
         }},
    };
    // Needed before the table runs, because showAds makes the game quit if nothing has been
    // started.
    start();
    for (const auto& [expected, act] : table) {
        act();
        EXPECT_EQ(takeCalls(), expected);
    }
}

TEST_F(HostActions, EachQuestionHasItsOwnYesAndNo)
{
    // The replies are not read alike. "1x" counts as yes for 32, while 118 takes "1" but not "11",
    // and 36 takes "Y" but not "Yes". Question 79 is the reverse of the others: an empty reply
    // means yes and "0" means no.
    const struct {
        int action;
        bool (*ask)();
        const char* yes;
        const char* no;
    } table[] = {
        {32, backPressed, "1x", ""},
        {36, isAdsVisible, "Y", "Yes"},
        {57, isAdsReallyVisible, "Y", "1"},
        {64, isNetworkAvailable, "Y", ""},
        {79, isMoreGameEnabled, "", "0"},
        {93, isOfferwallReady, "1", "Y"},
        {104, isWifiNetworkAvailable, "Y", "y"},
        {118, [] { return isInterstitialReady(QXChartboostLocation::Start); }, "1", "11"},
        {6000, [] { return hasAndroidPermission(1); }, "Y", "N"},
    };
    for (const auto& [action, ask, yes, no] : table) {
        // Assigning the whole map removes the previous reply, so each question is tested with just
        // its own.
        host.answers = {{HostAction{action}, yes}};
        EXPECT_TRUE(ask()) << action;
        host.answers = {{HostAction{action}, no}};
        EXPECT_FALSE(ask()) << action;
    }

    EXPECT_EQ(getAdsSize('5'), Size());
    host.answers[HostAction::BannerSize] = "{640.9,101}";
    // The width is cut to 640 before it is halved to 320, while 101 gives 50.5.
    EXPECT_EQ(getAdsSize('5'), Size(320, 50.5));
    // An empty entry between commas reads as 0, but a comma at the end adds nothing.
    EXPECT_THAT(str2Permission("3,,12,"), ElementsAre(3, 0, 12));
}

TEST_F(HostActions, TheDeviceIsAskedAboutUntilItIsKnown)
{
    EXPECT_FALSE(isIPhone5());
    host.answers[HostAction::DeviceType] = "iPhone5";
    EXPECT_TRUE(isSmallScreen());
    EXPECT_FALSE(isIPhone5());
    EXPECT_FALSE(isLowPerformanceDevice());
    // Four checks lead to two questions: the first got no reply and was not kept, the second was
    // answered, and the last two use what it brought.
    EXPECT_EQ(host.countOf(HostAction::DeviceType), 2);

    EXPECT_EQ(getFullPackageName("game"), "game");
    host.answers[HostAction::StoreChannel] = "HUAWEI_GAME";
    EXPECT_EQ(getFullPackageName("game"), "game.game.huawei");
    // The channel's suffix is added once, so a name that already ends with it stays as it is.
    EXPECT_EQ(getFullPackageName("a.game.huawei"), "a.game.huawei");
}

TEST_F(HostActions, TheFirstLaunchIsToldFromLaterOnes)
{
    EXPECT_TRUE(isInstallRun());
    start();
    // The second start ends the install run, yet isFirstRunAfterInstall remains true, and so the
    // startup ad is held back even with an interval of 1.
    start();
    EXPECT_FALSE(isInstallRun());
    EXPECT_TRUE(isFirstRunAfterInstall());
    showChartboostOnAppStartup(false, true, true, 1);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(HostActions, TheSecondLaunchMayOpenWithAnAd)
{
    // Stands in for an earlier launch, so that this start no longer counts as the first.
    settings().setBool("isFirstRunAfterInstall2", false);
    start();
    EXPECT_FALSE(isFirstRunAfterInstall());
    showChartboostOnAppStartup(true, true, true, 1);
    showChartboostOnAppStartup(false, false, false, 1);
    EXPECT_EQ(takeCalls(), "31 1");
}

TEST_F(HostActions, InterstitialsComeEveryNthTimeAndNeverAtTheFirstPlay)
{
    std::string shown;
    // Each character is one call, and 'f' sets the second flag. With an interval of 3, call 3
    // shows an ad, the flagged call 5 shows one early and starts the count again, and so the next
    // comes at call 8.
    for (const char call : std::string_view("....f...")) {
        showChartboostOnAppResume(false, call == 'f', 3);
        shown += takeCalls() == "31 2" ? 'X' : '-';
    }
    EXPECT_EQ(shown, "--X-X--X");

    // The first press shows nothing, nor does one a second later, even with an interval of 1. The
    // press 2.1 seconds after that does.
    for (const auto& [seconds, expected] : {std::pair{0.f, ""}, {1.f, ""}, {2.1f, "31 1"}}) {
        wait(seconds);
        showChartboostOnPlayButton(false, true, true, 1);
        EXPECT_EQ(takeCalls(), expected);
    }
}

TEST_F(HostActions, AdsNeedTheStartAndStopWhenDisabled)
{
    showAds("", '5', -2, 7);
    EXPECT_TRUE(director().isQuitting());
    // The refused call leaves the stored position at its initial -1.
    EXPECT_EQ(getAdsLastPosY(), -1);

    start();
    setAdsDisabled(true);
    showAds("", '5', -2, 7);
    prepareAdsFullScreen("");
    showAdsFullScreen();
    showChartboostOnAppResume(true, true, 1);
    EXPECT_FALSE(isInterstitialReady(QXChartboostLocation::Start));
    // The position is still stored while ads are disabled, although nothing goes out. The empty
    // log also shows that isInterstitialReady said no without asking the host.
    EXPECT_EQ(getAdsLastPosY(), 7);
    EXPECT_EQ(takeCalls(), "");
}

} // namespace
} // namespace mirel
