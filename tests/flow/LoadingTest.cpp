/*
 * Tests the switch from one scene to the next across the loading screen: its timing, the wait for
 * preloads, the sound that survives and the ads that follow. The fixture registers two loaders
 * that build empty layers, one of them after two preloads. gotoScene() just starts a switch;
 * frames then have to pass before the scene is built and the loading screen goes.
 */
#include "flow/Loading.h"

#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "framework/bridge/Sound.h"
#include "services/Common.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

// The two numbers that have no scene of their own. Both count as later steps of an activity.
constexpr GameNumber kQuick = GameNumber::Spa2;
constexpr GameNumber kSlow = GameNumber::Spa3;

int scenesBuilt = 0;

Node* buildScene(void* /*userData*/)
{
    ++scenesBuilt;
    return Layer::create();
}

class Switching : public GameTest {
protected:
    static bool isOnLoadingScreen() { return Player::find<Loading>() != nullptr; }
    static void completePreload() { events().post(QXLayerJsonPreload::kCompleteEvent); }
    void finishSwitch()
    {
        player().waitUntil("the switch", [] { return !Loading::isSwitching(); });
    }

private:
    const PLoader quick_{kQuick, &buildScene};
    // Two start events mean that two completions have to arrive before the scene is built, unless
    // the time runs out.
    const PLoader slow_{kSlow, &buildScene, [] {
                            events().post(QXLayerJsonPreload::kStartEvent);
                            events().post(QXLayerJsonPreload::kStartEvent);
                        }};
};

TEST_F(Switching, StaysHalfASecondWhateverTheClockSays)
{
    Loading::gotoScene(kQuick);
    wait(0.85f);
    clock::setWallMs(0);
    wait(0.4f);
    // At 1.25 seconds the new scene exists while the loading screen is still up, and by 1.45 the
    // screen is gone. Setting the wall clock back in between must not prolong that.
    EXPECT_EQ(scenesBuilt, 1);
    EXPECT_TRUE(isOnLoadingScreen());
    wait(0.2f);
    EXPECT_FALSE(isOnLoadingScreen());
    EXPECT_THAT(missing::list(), testing::IsEmpty());
}

TEST_F(Switching, WaitsForEveryPreload)
{
    Loading::gotoScene(kSlow);
    wait(9.f);
    completePreload();
    wait(9.f);
    EXPECT_EQ(scenesBuilt, 0) << "progress starts the ten seconds afresh";
    completePreload();
    step();
    EXPECT_FALSE(isOnLoadingScreen());
}

TEST_F(Switching, GivesUpOnAPreloadAndBuildsOnlyOnce)
{
    Loading::gotoScene(kSlow);
    wait(10.7f);
    // The ten seconds do not count from the request, so nothing is built at 10.7, but the scene is
    // there at 11.1.
    EXPECT_EQ(scenesBuilt, 0);
    wait(0.4f);
    EXPECT_EQ(scenesBuilt, 1);
    // These completions come too late and must not build the scene again.
    completePreload();
    completePreload();
    wait(2.f);
    EXPECT_EQ(scenesBuilt, 1);
}

TEST_F(Switching, IgnoresRequestsUntilItHasEnded)
{
    Loading::gotoScene(kQuick);
    for (int frame = 0; frame < 120; ++frame) {
        Loading::gotoScene(kQuick);
        step();
    }
    // The extra time would bring out a request that had been queued instead of dropped.
    wait(3.f);
    EXPECT_EQ(scenesBuilt, 1);
    EXPECT_FALSE(Loading::isSwitching());
}

TEST_F(Switching, KeepsOnlyTheMusicAndOnlyForALaterStep)
{
    Common::sound.playBackgroundMusic("BGM:005");
    const int music = QXUtils::getBackgroundMusicId();
    Common::sound.play("Title:001", 0.f, 0.2f);
    Loading::gotoScene(kQuick);
    wait(0.5f);
    EXPECT_FALSE(Common::sound.isPlaying("Title:001"));
    finishSwitch();
    EXPECT_TRUE(QXUtils::isEffectPlaying(music));

    // The title is not a later step of an activity, so the music stops as soon as the switch is
    // requested.
    Loading::gotoScene(GameNumber::Title);
    EXPECT_FALSE(QXUtils::isEffectPlaying(music));
}

TEST_F(Switching, AsksForAFullScreenAdAfterEveryThirdGame)
{
    save().addOnceShowDialogTimes();
    save().addOnceShowDialogTimes();
    goTo(GameNumber::Title);
    goTo(GameNumber::Hub);
    EXPECT_EQ(host().countOf(HostAction::ShowCrossPromotion), 0);

    for (const int ads : {0, 0, 1, 1}) {
        goTo(GameNumber::Album);
        goTo(GameNumber::Hub);
        EXPECT_EQ(host().countOf(HostAction::ShowInterstitial), ads);
    }
    // The four rounds make eight switches: one asked for the interstitial and the other seven for
    // a cross promotion.
    EXPECT_EQ(host().countOf(HostAction::ShowCrossPromotion), 7);
}

} // namespace
} // namespace mirel
