/*
 * Plays the hub's map through a simulated player: it glides, is dragged and flung, has its look
 * changed from the bar and is entered again. The tests arrange the save first, then use enterHub
 * to watch the entry itself, or enterLiveHub, which also runs steps::reachHub before the first
 * tap. Results are read from scene nodes, the save, sounds and the hub's flags. The waits are part
 * of each test: long ones let a movement end, short ones catch it midway.
 */
#include "engine/core/Clock.h"
#include "flow/Loading.h"
#include "flow/hub/HubTest.h"
#include "services/Common.h"

namespace mirel {
namespace {

// With the map's ends at -1292 and 0, as in MapPhysicsTest, these are the soft edges 100 inside
// them: -1292 + 100 = -1192 and 0 - 100 = -100.
constexpr float kTop = -1192.f;
constexpr float kBottom = -100.f;

class HubMapTest : public HubTest {
protected:
    // When no button_deco is found, the category is tapped straight away, so a test can call this
    // for several categories in a row.
    void openBar(std::string_view category)
    {
        if (const auto* button = dynamic_cast<QXSprite*>(Player::find("button_deco"))) {
            player().waitUntil("the button to have popped up", [button] { return button->isEnabled(); });
            tapAndWait("button_deco");
        }
        tapAndWait(std::string(category), 3.f);
    }
    static std::string pictureOf(std::string_view sprite) { return onMap<QXSprite>(sprite)->getSpriteFileName(); }
};

TEST_F(HubMapTest, TheFirstEntryGlidesDownAndTakesNoTouchUntilAPetHasWished)
{
    enterHub();
    EXPECT_NEAR(mapY(), kTop, 10.f);
    // The drag goes against the glide's business and must not change where it ends, which is why
    // the map is expected at exactly kBottom afterwards.
    drag({831, 500}, {831, 200}, 1.f);
    wait(2.f);
    EXPECT_FLOAT_EQ(mapY(), kBottom);

    wait(6.2f);
    tapAndWait("p001", 0.1f);
    // This tap comes just before touch is opened, so it is lost: the hub stays enabled, where an
    // accepted entry would disable it. Only 0.4 seconds later may the player click.
    EXPECT_FALSE(hub().isCanClick());
    EXPECT_TRUE(hub().isEnabled());
    wait(0.4f);
    EXPECT_TRUE(hub().isCanClick());

    enterHub();
    EXPECT_FLOAT_EQ(mapY(), kBottom);
}

TEST_F(HubMapTest, AFlingFromAnEntryCoastsOnAndAPullPastTheEndSpringsBack)
{
    enterLiveHub();
    // The finger goes down on an entry on purpose, and the short slide gives the map speed to
    // coast with after the release.
    player().down(player().pointOf("p004"));
    player().slide({831, 300}, 0.2f);
    const float released = mapY();
    player().up();
    wait(2.f);
    EXPECT_LT(mapY(), released - 150.f);
    EXPECT_TRUE(hub().isEnabled()) << "a drag must not count as a tap on the entry";

    player().down({1400, 130});
    player().slide({1400, 760}, 1.f);
    EXPECT_GT(mapY(), kBottom + 20.f);
    player().up();
    wait(3.f);
    // The two bounds together allow -115 to -99, so the spring must bring the map out of the
    // strained zone but need not stop on the exact edge.
    EXPECT_NEAR(mapY(), kBottom, 15.f);
    EXPECT_LE(mapY(), kBottom + 1.f);
}

TEST_F(HubMapTest, MirelsHomeStartsNothing)
{
    enterLiveHub();
    steps::scrollTo(player(), onMap("p002"));
    tapAndWait("p002");
    EXPECT_TRUE(hub().isEnabled());
    EXPECT_FALSE(Loading::isSwitching());
}

TEST_F(HubMapTest, WhatThePlayerChangesSurvivesARestart)
{
    save().setItemGetted("p002_bg_2");
    save().setItemGetted("p002_building_2");
    enterLiveHub();
    for (const std::string category : {"p002_bg", "p002_building", "p002_deco"}) {
        openBar(category);
        tapAndWait(category + "_2", 2.5f);
    }
    EXPECT_NEAR(onMap("deco002")->getWorldPosition().y, 384.f, 1.f);

    // Run before and after the relaunch, so the second run can only pass if the look was saved and
    // is applied on entry, without any wait.
    const auto expectNewLook = [] {
        EXPECT_EQ(pictureOf("bg003"), "game/02_main/bg/002/002_03.png");
        EXPECT_EQ(pictureOf("009"), "game/02_main/building/002/p009.png");
        EXPECT_TRUE(onMap("deco002")->isVisible());
        EXPECT_FALSE(onMap("deco001")->isVisible());
    };
    expectNewLook();
    relaunch();
    enterHub();
    expectNewLook();
}

TEST_F(HubMapTest, AMoveThatIsCutShortByAnotherStillDoesItsWork)
{
    save().setItemGetted("p002_bg_2");
    save().setItemGetted("p002_deco_3");
    enterLiveHub();
    openBar("p002_deco");
    openBar("p002_bg");
    // After 0.1 seconds the map is still gliding and its sound is playing, so the taps that follow
    // interrupt a move in progress.
    tapAndWait("p002_bg_2", 0.1f);
    EXPECT_TRUE(Common::sound.isPlaying("Common:050"));

    tapAndWait("p002_deco", 1.f);
    tapAndWait("p002_deco_1");
    EXPECT_FALSE(Common::sound.isPlaying("Common:050")) << "the glide's sound would loop for ever";

    tapAndWait("p002_deco_3", 0.3f);
    ASSERT_FALSE(hub().isCanClick()) << "the map should still be on its way";
    tapAndWait("p002_deco_2");
    // Toy 3 belongs to the move that was cut off and toy 2 to the one that replaced it. Both must
    // be saved, and the player must be free to click again.
    EXPECT_TRUE(save().getIsDeco(3));
    EXPECT_TRUE(save().getIsDeco(2));
    EXPECT_TRUE(hub().isCanClick());
}

TEST_F(HubMapTest, ATapOnTheBarWhileItShowsHowItScrollsDoesNotSendItAway)
{
    enterLiveHub();
    openBar("p002_bg");
    // The point is taken while the first list is open, because the later tap needs a place on the
    // bar and not a particular item.
    const Vec2 onList = player().pointOf("p002_bg_1");
    tapAndWait("p002_deco", 0.6f);
    tapAndWait(onList);
    EXPECT_TRUE(Player::find("p002_deco"));
}

TEST_F(HubMapTest, EveryFourthNewThingIsPraised)
{
    enterLiveHub();
    openBar("p002_deco");
    // Every other tap takes the swing away again, which does not count.
    for (int taps = 1; taps <= 7; ++taps) {
        tapAndWait("p002_deco_1", 0.5f);
        EXPECT_EQ(save().getIsDeco(1), taps % 2 == 1);
        // Taps 1, 3, 5 and 7 place the swing, so the fourth new thing, and the praise, comes with
        // tap 7.
        EXPECT_EQ(Common::sound.isPlaying("P002:002"), taps == 7) << taps;
        wait(1.f);
    }
}

TEST_F(HubMapTest, EveryStyleAndToyHasItsArt)
{
    save().setIsFirstRunGame(false);
    for (int number = 1; number <= 7; ++number)
        save().setIsDeco(number, true);
    // Entering is enough to test the art: whatever cannot be found is listed as missing, and the
    // fixture's destructor fails the test if that list is not empty.
    for (int style = 0; style < 4; ++style) {
        save().setBgIndex(style);
        save().setBuildingIndex(style);
        enterHub();
    }
    steps::reachHub(player());

    for (const char* name : {"deco001", "deco002", "deco003", "deco004", "deco006"}) {
        auto* toy = onMap<QXSkeletonAnimation>(name);
        steps::scrollTo(player(), toy);
        tapAndWait(toy, 0.1f);
        EXPECT_EQ(toy->getPlayingAnimationName(), "aniClick") << name;
        wait(6.f);
        EXPECT_EQ(toy->getPlayingAnimationName(), "aniIdle") << name;
    }
    steps::scrollTo(player(), onMap("deco005"));
    tapAndWait("deco005", 0.1f);
    EXPECT_TRUE(onMap<ParticleSystem>("005particle")->isEmitting());
}

TEST_F(HubMapTest, ASavedPhotoPutsTheBadgeOnTheAlbum)
{
    settings().setBool("IsUseCarmer", false);
    enterLiveHub();
    EXPECT_FALSE(onMap("new")->isVisible());
    tapAndWait("button_camera", 2.f);
    tapAndWait("snapshot_album", 3.f);
    tapAndWait("snapshot_close", 2.f);
    EXPECT_TRUE(onMap("new")->isVisible());
}

TEST_F(HubMapTest, TheNextDayBringsOneNewGift)
{
    enterLiveHub();
    // The fixture stored 20260314 as the day of the last gift, so a clock on 15 March makes one
    // due. The second entry on the same day must bring none.
    clock::setWallMs(clock::localMs(2026, 3, 15, 9));
    enterHub();
    ASSERT_TRUE(Player::find<Dailybonus>());
    steps::reachHub(player());
    EXPECT_TRUE(save().getGameHeartCnt() > 0 || !save().getWaitGetItems().empty());

    enterHub();
    EXPECT_FALSE(Player::find<Dailybonus>());
}

TEST_F(HubMapTest, AHubThatIsLeftIsFreed)
{
    const Weak<P010> first = &enterLiveHub();
    openBar("p002_deco");
    // Leaving 0.05 seconds after the tap keeps a move under way, so anything in it that held on to
    // the hub would show up as a leak.
    tapAndWait("p002_deco_2", 0.05f);
    goTo(GameNumber::Title);
    step();
    EXPECT_FALSE(first);
}

} // namespace
} // namespace mirel
