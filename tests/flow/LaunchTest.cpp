/*
 * Follows the game from its start through the title and the story to the hub, and reads the
 * effects from the requests that the host records. Waits are counted in game time, while the wall
 * clock is set by hand to show what obeys it: the splash does not, but the rule for new sessions
 * does. Answers of the host, such as the store's name, are set before the title appears.
 */
#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "flow/Loading.h"
#include "flow/TestGameMenu.h"
#include "flow/launch/CGMovie.h"
#include "flow/launch/Title.h"
#include "framework/bridge/Sound.h"
#include "framework/ui/NVToolbar.h"
#include "services/Common.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Launch : public GameTest {
protected:
    bool canPlay()
    {
        const auto* play = dynamic_cast<QXBase*>(Player::find("play"));
        // Finding the button is not enough, as it may be disabled, or the intro may still be
        // there.
        return play && play->isEnabled() && !Player::find("intro");
    }
    Vec2 skipButton() { return player().pointOf("button_skip"); }
};

TEST_F(Launch, ShowsTheTitleAfterThreeSecondsWhateverTheClockSays)
{
    clock::setWallMs(0);
    wait(2.9f);
    EXPECT_EQ(host().countOf(HostAction::SplashEnded), 0);
    EXPECT_FALSE(PBase::getRunning());

    wait(0.2f);
    EXPECT_EQ(host().countOf(HostAction::SplashEnded), 1);
    EXPECT_NO_THROW(running<P011>());
}

TEST_F(Launch, BeginsANewSessionAfterNinetySecondsAway)
{
    wait(2.1f);
    EXPECT_EQ(host().countOf(HostAction::CheckRating), 1);

    // The counts add up over both rounds. An absence of 89,999 ms leaves the first session
    // running, so they stay at 1, and 90,000 ms is just enough for the second.
    for (const auto& [awayMs, sessions] : {std::pair{89'999, 1}, {90'000, 2}}) {
        engine().enterBackground();
        clock::setWallMs(clock::nowMs() + awayMs);
        engine().enterForeground();
        wait(2.1f);
        EXPECT_EQ(host().countOf(HostAction::CheckRating), sessions);
        EXPECT_EQ(host().countOf(HostAction::UpdateMoreGames), sessions);
    }
}

TEST_F(Launch, AsksForNoRatingWhereTheStoreForbidsIt)
{
    host().answers[HostAction::StoreName] = "Huawei_InTouch";
    waitForScene(GameNumber::Title);
    EXPECT_EQ(host().countOf(HostAction::CheckRating), 0);
    wait(31.f);
    // After 31 seconds the story is over, so a missing info button is due to the store and not to
    // a wait that was too short.
    EXPECT_FALSE(Player::find("button_info"));
    EXPECT_TRUE(Player::find("button_music"));
}

TEST_F(Launch, EchoesTheHostsListOfGamesWithSounds)
{
    events().post(hostEvent::kMoreGames, std::string("shown"));
    EXPECT_FALSE(Common::sound.isPlaying("Common:popup"));
    events().post(hostEvent::kMoreGames, std::string("selected"));
    EXPECT_TRUE(Common::sound.isPlaying("Common:button"));
}

TEST_F(Launch, TellsTheWholeStoryTheFirstTime)
{
    waitForScene(GameNumber::Title);
    wait(5.f);
    // On the first run this tap changes nothing, and Title:002 is still heard ten seconds later.
    tap(skipButton());
    wait(10.f);
    EXPECT_TRUE(Common::sound.isPlaying("Title:002"));

    wait(13.5f);
    EXPECT_TRUE(Player::find("intro"));
    wait(1.f);
    EXPECT_FALSE(Player::find("intro"));
    EXPECT_TRUE(Common::sound.isPlaying("Title:003"));

    wait(2.5f);
    player().tap("play");
    // FIRST_SKIP changes when play is accepted, so it shows that the early tap was ignored.
    EXPECT_TRUE(settings().getBool("FIRST_SKIP", true)) << "it is still spinning in";
    wait(0.5f);
    const int music = QXUtils::getBackgroundMusicId();
    player().tap("play");
    waitForScene(GameNumber::Hub);
    EXPECT_FALSE(settings().getBool("FIRST_SKIP", true));
    // The same id means that the music went on through the switch instead of starting again.
    EXPECT_EQ(QXUtils::getBackgroundMusicId(), music);
    EXPECT_EQ(host().countOf(HostAction::HideMoreGamesButton), 1);
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(Launch, LetsTheStoryBeSkippedLaterOn)
{
    settings().setBool("FIRST_SKIP", false);
    settings().setBool("isFirstInstalledGamed", false);
    waitForScene(GameNumber::Title);
    wait(2.f);
    tap(skipButton());
    EXPECT_EQ(save().getSkipTimes(), 0) << "it has not faded in yet";

    wait(1.f);
    // Two taps in quick succession must count as one skip.
    tap(skipButton());
    tap(skipButton());
    wait(0.7f);
    EXPECT_EQ(save().getSkipTimes(), 1);
    EXPECT_FALSE(Common::sound.isPlaying("Title:001"));
    // Skipping cuts the opening sound and must not set off Title:003, which the full story leads
    // up to.
    EXPECT_FALSE(Common::sound.isPlaying("Title:003"));
    const Node* music = Player::find<NVToolbar>()->getChildByName("button_music");
    EXPECT_EQ(music->getDisplayedOpacity(), 0) << "the toolbar waits unseen";
    wait(3.1f);
    EXPECT_EQ(music->getDisplayedOpacity(), kOpaque);
    EXPECT_TRUE(canPlay());
    wait(30.f);
    EXPECT_EQ(host().countOf(HostAction::ShowMoreGamesButton), 1) << "the story must not end a second time";
}

TEST_F(Launch, LeadsParentsFromTheTitleToTheMaker)
{
    host().answers[HostAction::AppVersion] = "v7";
    waitForScene(GameNumber::Title);
    wait(31.f);
    player().tap("button_forParents");
    EXPECT_EQ(host().countOf(HostAction::ShowParentsPage), 1);

    player().tap("button_info");
    wait(1.f);
    player().tap("contact_us");
    player().tap("rate_us");
    EXPECT_THAT(host().textsOf(HostAction::SendMail), ElementsAre(testing::EndsWith("v7")));
    EXPECT_EQ(host().countOf(HostAction::PromptForRating), 1);

    // The first press closes the info panel and is used up by it. With the panel gone, the second
    // reaches the host as a request to leave.
    for (const int leaves : {0, 1}) {
        press(Key::Back);
        wait(1.f);
        EXPECT_FALSE(Player::find("rate_us"));
        EXPECT_EQ(host().countOf(HostAction::LeaveKey), leaves);
    }
}

TEST_F(Launch, PlaysTheMovieAndThenGoesOn)
{
    writeAsset("movie/cg.mp4", "film");
    director().replaceScene(CGMovie::createScene());
    step();
    EXPECT_THAT(host().textsOf(HostAction::PlayVideo), ElementsAre(testing::HasSubstr("movie/cg.mp4||")))
        << "there is no skipping on the first launch";

    // The test answers in place of the video player, and this answer sets off the move to the next
    // scene.
    QXUtils::receiveAnswer(answerTo(HostAction::PlayVideo));
    waitForScene(GameNumber::DressUp);
}

TEST_F(Launch, JumpsToScenesFromTheDevelopersMenu)
{
    TestGameMenu::show();
    wait(0.6f);
    player().tap("P005Box2d2");
    // This entry starts no switch and leaves the menu open, so Back can still be tapped.
    EXPECT_FALSE(Loading::isSwitching());
    player().tap("Back");
    wait(0.8f);
    EXPECT_FALSE(Player::find("Back"));

    TestGameMenu::show();
    wait(0.6f);
    player().tap("P011Welcome");
    EXPECT_TRUE(Loading::isSwitching());
}

} // namespace
} // namespace mirel
