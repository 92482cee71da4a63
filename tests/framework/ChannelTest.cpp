/*
 * Feeds answers from the host into receiveAnswer and records in `heard`, in order, what reaches
 * the game. An answer may go to the one callback registered by the latest message request, become
 * a named event for listeners, or act at once. The first two need frames to pass, so the tests
 * check that nothing is heard straight away and then step or wait.
 */
#include "framework/bridge/Channel.h"
#include "engine/render/TextureCache.h"
#include "framework/bridge/Messages.h"
#include "framework/bridge/Permissions.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mirel {
namespace {

using namespace QXUtils;
using testing::ElementsAre;

class Channel : public EngineTest {
protected:
    Channel()
    {
        // Registers the callback that most tests start with. A later message request takes its
        // place.
        showMessage3Button("", 0, [this](int result, const std::string& text) {
            heard.push_back(fmt::format("answer {} {}", result, text));
        });
    }

    void listenFor(const std::string& event)
    {
        listeners.push_back(events().on(event, [this, event](const std::any& data) {
            const auto* text = std::any_cast<std::string>(&data);
            const auto* number = std::any_cast<int>(&data);
            // Writes "event text" for a string, "event #5" for the number 5 and the bare name for
            // anything else.
            heard.push_back(event + (text ? " " + *text : number ? fmt::format(" #{}", *number) : ""));
        }));
    }

    RecordingHost host;
    std::vector<Listener> listeners;
    std::vector<std::string> heard;
};

TEST_F(Channel, OnlyTheLatestAnswerArrivesAndNewsDoesNotDisturbIt)
{
    listenFor("nvOfferwallNotifi");
    // Types 27 and 3 go to the same callback, so "second" replaces "first" before a frame delivers
    // it. The two news answers in between and after take another route.
    receiveAnswer(AnswerType{27}, 1, "first");
    receiveAnswer(AnswerType{91}, 50);
    receiveAnswer(AnswerType{3}, 2, "second");
    receiveAnswer(AnswerType{122}, 9, "ad");
    EXPECT_THAT(heard, ElementsAre());
    wait(1.f);
    EXPECT_THAT(heard, ElementsAre("answer 2 second", "nvOfferwallNotifi #50"));
    EXPECT_EQ(getLastActionCallbackType(), 27);

    heard.clear();
    receiveAnswer(AnswerType{3}, 3, "again");
    step();
    // The old callback was still in place after its first answers, and only this new request
    // removes it.
    showMessage("This takes the callback's place.");
    receiveAnswer(AnswerType{7});
    step();
    EXPECT_THAT(heard, ElementsAre("answer 3 again"));
}

TEST_F(Channel, ACallbackMayMakeTheNextRequest)
{
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> alive = token;
    // The token lives inside the callback, so `alive` tells whether the callback still exists.
    // Making a request from within replaces it while it is running, and it must not be destroyed
    // until it has returned.
    showMessageYesNo("", 0, [&, token = std::move(token)](int, const std::string& text) {
        showMessageYesNo("", 0, [&](int, const std::string& next) { heard.push_back(next); });
        receiveAnswer(AnswerType{3}, 0, "second");
        heard.push_back(alive.expired() ? "destroyed" : text);
    });
    receiveAnswer(AnswerType{3}, 0, "first");
    step(2);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_TRUE(alive.expired());
}

TEST_F(Channel, NewsBecomesEventsATenthOfASecondLater)
{
    for (const char* event : {"nvMoreGameEvent", "nvInterstitialClosedNotif", "nvInterstitialFailNotif", "nvAdsClick",
                              "nvAndroidPermissionNotif"})
        listenFor(event);
    requestAndroidPermission({4, 5});

    const std::tuple<int, const char*, const char*> table[] = {
        {68, "", "nvMoreGameEvent show"},
        {69, "", "nvMoreGameEvent close"},
        {70, "", "nvMoreGameEvent selected"},
        {120, "a", "nvInterstitialClosedNotif a"},
        {121, "b", "nvInterstitialFailNotif b"},
        {122, "c", "nvAdsClick c"},
        {6002, "Y", "nvAndroidPermissionNotif 4,5"},
        {6002, "N", "nvAndroidPermissionNotif "},
    };
    for (const auto& [type, text, expected] : table) {
        heard.clear();
        receiveAnswer(AnswerType{type}, 0, text);
        // Five frames are too early and seven are enough, which brackets the delay.
        step(5);
        EXPECT_THAT(heard, ElementsAre());
        step(2);
        EXPECT_THAT(heard, ElementsAre(expected));
    }
}

TEST_F(Channel, AFullScreenAdHoldsTheGameUntilItCloses)
{
    listenFor("_nvGetFreeStartedQXBase");
    listenFor("nvInterstitialStartedNotif");
    receiveAnswer(AnswerType{119}, 0, "ad");
    // Even a full second brings nothing while the ad is open; answer 120 closes it and releases
    // both events in order.
    wait(1.f);
    EXPECT_THAT(heard, ElementsAre());
    receiveAnswer(AnswerType{120});
    wait(0.2f);
    EXPECT_THAT(heard, ElementsAre("_nvGetFreeStartedQXBase", "nvInterstitialStartedNotif ad"));
}

TEST_F(Channel, SomeAnswersActAtOnceAndReachNoCallback)
{
    listenFor("news");
    listenFor("");
    for (const char* text : {"news,a,b", "news,", "news", ",news"})
        receiveAnswer(AnswerType{56}, 0, text);
    // The text is split at the first comma, so "news,a,b" gives "a,b" and "news," gives an empty
    // text. Without a comma or without a name, nothing is sent. No step is needed before this
    // check.
    EXPECT_THAT(heard, ElementsAre("news a,b", "news "));

    textures().add("idle", Image(1, 1));
    // With 15 this answer only drops the unused texture; without a number it makes the game quit.
    receiveAnswer(AnswerType{16}, 15);
    EXPECT_FALSE(textures().find("idle"));
    EXPECT_FALSE(director().isQuitting());
    receiveAnswer(AnswerType{16});
    EXPECT_TRUE(director().isQuitting());
    // A frame passes so that anything wrongly queued for the callback would now be heard.
    step();
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
} // namespace mirel
