/*
 * Tests what the game's scenes have in common: corner buttons, leaving, stars, locked items and
 * the photo panel. Bare opens up protected calls of the base class and records what that class
 * reports back. Each test shows one through enter(), under a game number that decides part of the
 * behaviour, then acts through taps or direct calls and reads positions, saved data and host
 * requests. Pauses matter, since the panel drops a tap that follows another too soon.
 */
#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "flow/Loading.h"
#include "flow/Stage.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A scene with nothing of its own, under any number.
class Bare final : public PBase {
public:
    explicit Bare(GameNumber game) : game_(game) {}
    GameNumber getGameNumber() const override { return game_; }

    using PBase::hideNextButton, PBase::showNextButton, PBase::showDecoButton;
    using PBase::initlockItem, PBase::TzClickItem;
    using PBase::initSceneJson, PBase::showEffect, PBase::showStar;

    int starts = 0;
    std::vector<std::string> outcomes;

private:
    void startGame() override
    {
        PBase::startGame();
        ++starts;
    }
    void enableItemClicked(UnlockType outcome, const std::string& name, int index) override
    {
        // Kept as outcome, name and index; an empty name leaves two spaces in a row, as in "3
        // -1".
        outcomes.push_back(fmt::format("{} {} {}", static_cast<int>(outcome), name, index));
    }

    GameNumber game_;
};

class SceneBase : public GameTest {
protected:
    /// Returns once the buttons have come in.
    Bare& enter(GameNumber game)
    {
        // The director's scene keeps the object alive once this Ref is gone, so the returned
        // reference is good only until another scene takes over. GoesHomeOnceAndIsFreed holds a
        // Weak to see that end.
        const auto bare = Ref<Bare>::construct(game);
        bare->init();
        bare->initSceneJson("game/json/loading.json");
        director().replaceScene(stage::sceneOf(bare));
        wait(1.2f);
        return *bare;
    }

    static Vec2 placeOf(std::string_view name)
    {
        const Node* node = Player::find(name);
        // A missing node gives the origin, so a comparison of places fails instead of crashing.
        return node ? node->getWorldPosition() : Vec2{};
    }

    /// The panel takes one tap in two seconds.
    void tapAndRest(const std::string& name)
    {
        player().tap(name);
        wait(2.3f);
    }
    void takePhoto()
    {
        // With this setting off, the lesson of the first photo does not start. It would leave the
        // album button as the only one in reach.
        settings().setBool("IsUseCarmer", false);
        tapAndRest("button_camera");
    }

    static QXBase* addItem(Bare& scene, std::string_view price)
    {
        // The price is the text of a label "number" inside a child "charge". The index 2 given
        // below turns up as 3 in the outcomes and in the saved key p006__style__3.
        QXLayer* item = QXLayer::create();
        QXLayer* charge = QXLayer::create();
        charge->addChild(Label::create(price, {}, 20.f), 0, "number");
        item->addChild(charge, 0, "charge");
        scene.getSceneJson()->addChild(item, 0, "style");
        scene.initlockItem(2, item);
        return item;
    }
};

// The screen shows x from 148.5 to 1514.5.

TEST_F(SceneBase, LaysOutTheCornersAndMakesRoomForNext)
{
    Bare& scene = enter(GameNumber::CakeOven);
    EXPECT_AT(placeOf("button_home"), 200.5, 708);
    EXPECT_AT(placeOf("badge_heart"), 299.5, 712);
    EXPECT_AT(placeOf("badge_level"), 200.5, 598);
    EXPECT_AT(placeOf("button_camera"), 1462.5, 708);
    EXPECT_FALSE(Player::find("button_next"));

    scene.showNextButton();
    wait(0.6f);
    EXPECT_AT(placeOf("button_next"), 1462.5, 708);
    // Next takes the camera's place at the right edge and pushes it 104 to the left, from 1462.5
    // to 1358.5. Tapping next undoes both.
    EXPECT_AT(placeOf("button_camera"), 1358.5, 708);

    player().tap("button_next");
    wait(0.6f);
    EXPECT_FALSE(Player::find("button_next"));
    EXPECT_AT(placeOf("button_camera"), 1462.5, 708);
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SceneBase, GoesHomeOnceAndIsFreed)
{
    const Weak<Bare> scene = &enter(GameNumber::CakeDecorating);
    takePhoto();
    tapAndRest("snapshot_close");
    // Two requests to leave in a row, by key and by button, must give a single analytics event.
    press(Key::Back);
    player().tap("button_home");
    waitForScene(GameNumber::Hub);

    // The scene was CakeDecorating, but a later step is noted under its activity, Cake.
    EXPECT_EQ(PBase::getLastGame(), GameNumber::Cake);
    EXPECT_EQ(save().getLastGameNumber(), GameNumber::Cake);
    EXPECT_THAT(host().textsOf(HostAction::AnalyticsEvent), Contains("gameBack_free,p004_cake").Times(1));
    EXPECT_FALSE(scene);
}

TEST_F(SceneBase, LetsTheVisitorTellItsWishBeforeTheGameStarts)
{
    save().setSavePetsIndex(3);
    // With a visitor the first step holds the game back, while the later step starts at once.
    // Without a visitor the first step starts at once too.
    EXPECT_EQ(enter(GameNumber::Wings).starts, 0);
    EXPECT_EQ(enter(GameNumber::WingFlight).starts, 1);
    save().setSavePetsIndex(GameSaveData::kNone);
    EXPECT_EQ(enter(GameNumber::Wings).starts, 1);
}

// The end of an activity

TEST_F(SceneBase, PaysOneToThreeStarsAndMeetsOnlyTheRightWish)
{
    struct Case {
        int count, stars, wish;
        bool isMet;
    };
    // Counts of 0, 2 and 5 give 1, 2 and 3 stars. Of the wishes, 4 is the one that this activity
    // meets; 6 and -1 are not met.
    for (const Case& each : {Case{0, 1, 6, false}, Case{2, 2, -1, false}, Case{5, 3, 4, true}}) {
        save().setSavePetsGameNo(each.wish);
        Bare& scene = enter(GameNumber::CakeServing);
        int endings = 0;
        scene.showStar(each.count, [&] { ++endings; });
        // A second call while the result is on show must neither change the stars nor run its
        // callback, so endings stops at 1.
        scene.showStar(1, [&] { ++endings; });
        wait(1.f);
        press(Key::Back);
        wait(3.9f);
        EXPECT_FALSE(Loading::isSwitching()) << "the back key must not skip the result";
        EXPECT_TRUE(Player::find(fmt::format("star{0}_{0}", each.stars)));
        EXPECT_EQ(endings, 0);

        wait(0.2f);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(save().getMiniGameHeartCount(), each.stars);
        EXPECT_EQ(save().getIsCompleteGame(), each.isMet);
    }
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SceneBase, PlaysEachOfTheFinalesToItsEnd)
{
    Bare& scene = enter(GameNumber::DressUp);
    // The scene is kept for all seven rounds, so each finale has to leave it fit for the next.
    for (int finale = 0; finale < 7; ++finale) {
        int endings = 0;
        scene.showEffect(1, [&] { ++endings; });
        wait(3.f);
        EXPECT_EQ(endings, 0);
        wait(1.f);
        EXPECT_EQ(endings, 1);
    }
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SceneBase, SellsAnItemOnceAndOnlyForEnoughHearts)
{
    save().setGameHeartCnt(10);
    Bare& scene = enter(GameNumber::WingFlight);
    const auto answer = [&](QXBase* item, const std::string& button) {
        EXPECT_TRUE(scene.TzClickItem(item->nodeInstance()));
        wait(0.6f);
        player().tap(button);
        wait(0.8f);
    };

    answer(addItem(scene, "12"), "cancel");
    QXBase* item = addItem(scene, "8");
    answer(item, "cancel");
    EXPECT_EQ(save().getGameHeartCnt(), 10);
    answer(item, "sure");
    // The item for 12 costs more than the 10 hearts, and its refusal comes without a name and with
    // index -1. The item for 8 is named both when cancelled, as outcome 3, and when bought, as
    // outcome 2. The purchase leaves 10 - 8 = 2 hearts.
    EXPECT_THAT(scene.outcomes, ElementsAre("3  -1", "3 style 3", "2 style 3"));
    EXPECT_EQ(save().getGameHeartCnt(), 2);
    EXPECT_TRUE(save().isItemGetted("p006__style__3"));

    // Ownership is kept in the save, so a newly built item with the same name and index counts as
    // owned too and hides its price.
    for (QXBase* owned : {item, addItem(scene, "8")}) {
        EXPECT_FALSE(scene.TzClickItem(owned->nodeInstance()));
        EXPECT_FALSE(owned->nodeInstance()->getChildByName("charge")->isVisible());
    }
}

// Photos

TEST_F(SceneBase, TeachesTheAlbumButtonWithTheFirstPhoto)
{
    enter(GameNumber::DressUp);
    tapAndRest("button_camera");
    player().tap("snapshot_close");
    EXPECT_TRUE(running().isSnapshotOpen()) << "only the album button can be reached";
    player().tap("snapshot_album");
    wait(3.5f);

    // The first photo goes to slot 2; the album shows slots 0 and 1 even when no photo is stored
    // there.
    EXPECT_THAT(save().getNewImageListFromFile(), ElementsAre(2));
    EXPECT_TRUE(files::exists((folder() / "temporary/cache_P003_2.png").string()));
    EXPECT_EQ(host().countOf(HostAction::ShowMessage), 1);
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SceneBase, LeavesNoFingerOnThePanelOnceTheLessonHasEnded)
{
    // The hole takes taps two seconds after the photo. A quarter of a second apart, one of these ends the lesson
    // while its finger is blinking on, and the other while it is blinking off.
    for (const float tappedAfter : {2.1f, 2.35f}) {
        settings().setBool("IsUseCarmer", true);
        enter(GameNumber::DressUp);
        player().tap("button_camera");
        wait(tappedAfter);
        player().tap("snapshot_album");
        wait(1.f);
        EXPECT_FALSE(Player::find("finger_touch_tip")) << "tapped " << tappedAfter << " s after the photo";

        // By now the panel takes taps again, so the close button can show that the lesson no
        // longer blocks it.
        wait(2.3f);
        tapAndRest("snapshot_close");
        EXPECT_FALSE(running().isSnapshotOpen());
        EXPECT_FALSE(Player::find("finger_touch_tip"));
    }
}

TEST_F(SceneBase, EndsTheLessonWhenTheBackKeyClosesThePanel)
{
    enter(GameNumber::DressUp);
    tapAndRest("button_camera");
    // Unlike the close button, the back key works during the lesson; it closes the panel and saves
    // nothing.
    press(Key::Back);
    wait(2.3f);
    EXPECT_THAT(save().getNewImageListFromFile(), IsEmpty());
    tapAndRest("button_camera");
    EXPECT_TRUE(running().isSnapshotOpen());
}

TEST_F(SceneBase, SaysNothingOfAPhotoThatCouldNotBeSaved)
{
    enter(GameNumber::DressUp);
    takePhoto();
    // Without this folder the photo cannot be written. remove() throws on a folder that is not
    // empty, so the test also relies on nothing having been stored there yet.
    std::filesystem::remove(folder() / "temporary");
    tapAndRest("snapshot_album");
    EXPECT_THAT(save().getNewImageListFromFile(), IsEmpty());
    EXPECT_EQ(host().countOf(HostAction::ShowMessage), 0);

    std::filesystem::create_directory(folder() / "temporary");
    tapAndRest("snapshot_album");
    EXPECT_TRUE(save().isHaveNewImage());
}

TEST_F(SceneBase, RemembersWhatBecameOfTheButtonsDuringAPhoto)
{
    Bare& scene = enter(GameNumber::DressUp);
    for (const bool shown : {true, false}) {
        takePhoto();
        // The change comes while the buttons are out of sight and has to wait until the panel
        // closes. The first round brings the next button in, and the second takes that same button
        // away.
        shown ? scene.showNextButton() : scene.hideNextButton();
        wait(1.f);
        EXPECT_FALSE(Player::find("button_next"));
        EXPECT_FALSE(Player::find("button_home"));
        tapAndRest("snapshot_close");
        EXPECT_EQ(Player::find("button_next") != nullptr, shown);
        EXPECT_TRUE(Player::find("button_home"));
    }

    Bare& hub = enter(GameNumber::Hub);
    takePhoto();
    hub.showDecoButton();
    wait(1.f);
    EXPECT_FALSE(Player::find("button_deco"));
    tapAndRest("snapshot_close");
    player().tap("button_deco");
    EXPECT_FALSE(Player::find("button_deco"));
}

TEST_F(SceneBase, SharesAPhotoAndExplainsTheContestOnce)
{
    enter(GameNumber::DressUp);
    takePhoto();
    tapAndRest("snapshot_contest");
    EXPECT_EQ(host().countOf(HostAction::SendMail), 0);
    // The first tap on the contest button just explained it, and go sends the mail. From then on
    // the button sends at once, so together with the email button there are three mails. Facebook
    // goes through a request of its own.
    for (const char* button : {"go", "snapshot_contest", "snapshot_email", "snapshot_facebook"})
        tapAndRest(button);

    // A leftover %s would mean that the text was sent without its value filled in.
    const auto isPhoto = testing::AllOf(testing::EndsWith(".jpg"), testing::Not(testing::HasSubstr("%s")));
    EXPECT_THAT(host().textsOf(HostAction::SendMail), ElementsAre(isPhoto, isPhoto, isPhoto));
    EXPECT_EQ(host().countOf(HostAction::SharePhoto), 1);
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SceneBase, OffersTheHubsMenuAsTheStoreAllows)
{
    // The store's name is set before the hub is built, so that it is known when the menu chooses
    // its buttons.
    host().answers[HostAction::StoreName] = "AIYOUXI";
    enter(GameNumber::Hub);
    player().tap("button_menu");
    wait(1.f);
    EXPECT_TRUE(Player::find("button_music_on"));
    EXPECT_FALSE(Player::find("button_rate"));
    player().tap("button_home");
    waitForScene(GameNumber::Title);
}

} // namespace
} // namespace mirel
