/*
 * Checks how pets visit the hub, how they are replaced, and how met wishes, queued gifts and
 * level-ups are paid. Most tests write what is owed into the save, enter the hub and compare
 * hearts, experience and bubbles at chosen moments. The save is the shared state: comeBackTo picks
 * the pet and its wish, and meetWish and queueGifts build on that. Several tests leave the hub
 * midway, because the totals must not depend on how much of the show was seen.
 */
#include "components/gifts/LevelUp.h"
#include "flow/hub/HubTest.h"
#include "services/Common.h"

#include <set>

namespace mirel {
namespace {

class HubVisitTest : public HubTest {
protected:
    // The last two flags make this a wish that was met. With a heart count alone, as in the test
    // with the cow, the hearts are paid but the pet stays.
    static void meetWish(int stars)
    {
        comeBackTo("kitty", GameNumber::Cake);
        save().setMiniGameHeartCount(stars);
        save().setIsCompleteGame(true);
        save().setIsGameInFromGuest(true);
    }
    // The item stands between the two lots of hearts so that the order of showing can be checked:
    // 5 hearts, the shoes, then 3 more.
    static void queueGifts()
    {
        comeBackTo("kitty", GameNumber::Cake);
        save().addDailyBonusData(_DailybonusST::Type::Hearts, "5");
        save().addDailyBonusData(_DailybonusST::Type::Item, "pets_shoes_8");
        save().addDailyBonusData(_DailybonusST::Type::Hearts, "3");
    }
    /// Null while the character's bubble is shut.
    static QXSprite* thoughtOf(std::string_view model)
    {
        // The model has to be on the map already, since only a shut bubble is answered with null.
        auto* icon = Player::find(model)->getChildByName("left_model_air")->getChildByName<QXSprite>("icon");
        return icon->isShown() ? icon : nullptr;
    }
};

TEST_F(HubVisitTest, PetsThatAreSentAwayMakeRoomForOthersWithOtherWishes)
{
    enterLiveHub();
    std::set<std::string> pets;
    std::set<int> wishes;
    for (int visit = 0; visit < 5; ++visit) {
        pets.insert(save().getSavePetsName());
        wishes.insert(save().getSavePetsGameNo());
        steps::sendPetAway(player());
    }
    // Sets drop duplicates, so five visits that leave five pets and the five wishes 4 to 8 mean
    // that nothing was repeated.
    EXPECT_EQ(pets.size(), 5U);
    EXPECT_EQ(wishes, (std::set{4, 5, 6, 7, 8}));
}

TEST_F(HubVisitTest, SecondThoughtsKeepThePetAndItsWish)
{
    comeBackTo("dog", GameNumber::PetDress);
    enterLiveHub();
    tapAndWait("dog_model");
    tapAndWait("out");
    // While the question about sending the pet away is open, the button that accepts its wish must
    // be gone.
    EXPECT_FALSE(Player::find("go"));
    tapAndWait("cancel", 2.f);
    tapAndWait("close");
    ASSERT_TRUE(thoughtOf("dog_model"));

    tapAndWait(thoughtOf("dog_model"));
    tapAndWait("go", 0.1f);
    EXPECT_TRUE(save().getIsGameInFromGuest());
    EXPECT_TRUE(save().getIsFormPetsToP008());
    EXPECT_FALSE(hub().isEnabled());
}

TEST_F(HubVisitTest, AWishThatWasMetIsPaidAfterThePetsJoyAndMayBringALevel)
{
    meetWish(2);
    save().setExpCnt(1);
    enterHub();
    wait(2.8f);
    EXPECT_EQ(thoughtOf("kitty_model")->getSpriteFileName(), "game/01_common/emoji002.png");
    // The joy is shown before the payment, so at this moment the hearts are still missing and the
    // hub takes no clicks.
    EXPECT_EQ(save().getGameHeartCnt(), 0);
    EXPECT_FALSE(hub().isCanClick());

    wait(1.f);
    EXPECT_EQ(save().getGameHeartCnt(), 2);
    // A met wish adds one point of experience, so the saved 1 becomes 2, which is enough for level
    // 2 here.
    EXPECT_EQ(save().getRoleLevel(), 2);
    EXPECT_TRUE(Player::find<LevelUp>());
    EXPECT_FALSE(Player::find("kitty_model"));
    steps::reachHub(player());
    EXPECT_TRUE(Player::find("button_deco"));
}

TEST_F(HubVisitTest, HeartsFromAnotherGameLeaveThePetAndItsWish)
{
    comeBackTo("cow", GameNumber::Wings);
    save().setMiniGameHeartCount(1);
    enterLiveHub();
    EXPECT_EQ(save().getGameHeartCnt(), 1);
    EXPECT_EQ(save().getExpCnt(), 0);
    EXPECT_EQ(thoughtOf("cow_model")->getSpriteFileName(), "game/01_common/peticon/006.png");
}

TEST_F(HubVisitTest, WhatIsOwedIsPaidExactlyOnceWheneverTheHubIsLeft)
{
    // With the first hearts in the air, with the item on show, during the pet's joy, and after it all.
    for (const float seconds : {0.f, 2.f, 6.f, 12.f}) {
        // All four rounds share one save, so hearts and experience are put back before each.
        save().setGameHeartCnt(1);
        save().setExpCnt(0);
        queueGifts();
        // As the gift box leaves a purse: its hearts are stored already, and only have to fly in.
        save().addDailyBonusData(_DailybonusST::Type::Hearts, "7", 7);
        save().setGameHeartCnt(1 + 7);
        meetWish(3);
        enterHub();
        wait(seconds);
        goTo(GameNumber::Title);
        // The sum is 19. The 7 was in the save before the hub was entered, and paying it again
        // when its hearts fly in would give 26.
        EXPECT_EQ(save().getGameHeartCnt(), 1 + 7 + 5 + 3 + 3) << seconds;
        EXPECT_EQ(save().getExpCnt(), 1) << seconds;
        EXPECT_EQ(save().getMiniGameHeartCount(), 0) << seconds;
        EXPECT_TRUE(save().getDailyBonusList().empty());
    }
}

TEST_F(HubVisitTest, GiftsAreShownInTurnAndAnItemFliesToWhereItIsWorn)
{
    queueGifts();
    save().setGameHeartCnt(1);
    enterHub();
    const auto findItem = [] {
        return Player::findAll([](Node& node) {
            const auto* sprite = dynamic_cast<QXSprite*>(&node);
            return sprite && sprite->getSpriteFileName().ends_with("dailybonus/pets_shoes_8.png");
        });
    };
    player().waitUntil("the item", [&] { return !findItem().empty(); });
    // The Ref keeps the item alive after the hub has dropped it, so that its last position can
    // still be read below.
    const Ref<Node> item = findItem().front();
    // The first 5 hearts are added to the saved 1 before the item appears. The last 3 then make 9.
    EXPECT_EQ(save().getGameHeartCnt(), 6);
    EXPECT_FALSE(hub().isCanClick());

    player().waitUntil("the last hearts", [] { return save().getGameHeartCnt() == 9; });
    EXPECT_AT(item->getPosition() - onMap("p008")->getWorldPosition(), 0, 0);
    steps::reachHub(player());
}

TEST_F(HubVisitTest, MirelSuggestsEachOfHerIdeasInTurnAndOneOfThemOpensTheBar)
{
    comeBackTo("cow", GameNumber::Wings);
    save().setIsShowMirelBubble(true);
    enterHub();

    std::set<int> ideas;
    for (int turn = 0; turn < 4; ++turn) {
        player().waitUntil("an idea", [] { return thoughtOf("mirel_model"); });
        const int game = static_cast<int>(thoughtOf("mirel_model")->getUserTag());
        ideas.insert(game);
        // Idea 2 is the one that can be tapped without leaving the hub, as it only opens the bar.
        if (game == 2) {
            tapAndWait(thoughtOf("mirel_model"));
            EXPECT_TRUE(Player::find<ScrollDoubleLayer>()->isMenuShown());
        }
        wait(6.f);
        // The bubble must be shut before the next turn, or the same idea would be collected twice.
        // Four turns then have to yield four different ideas.
        EXPECT_FALSE(thoughtOf("mirel_model"));
    }
    EXPECT_EQ(ideas, (std::set{1, 2, 3, 9}));
}

TEST_F(HubVisitTest, TheHeartsOfAHighLevelArePaidOnceWheneverTheHubIsLeft)
{
    // During the pet's joy, with the dialog open, and after closing it.
    for (const auto& [seconds, closes] : {std::pair{1.f, false}, {4.f, false}, {7.f, true}}) {
        save().setGameHeartCnt(1);
        save().setRoleLevel(10);
        save().setExpCnt(3);
        meetWish(3);
        enterHub();
        wait(seconds);
        if (closes)
            tap(Common::getVisibleRect().center());
        goTo(GameNumber::Title);
        EXPECT_EQ(save().getRoleLevel(), 11) << seconds;
        // The sum is 9: the saved 1, 3 for the wish and 5 for reaching level 11. Leaving before
        // the dialog opens must pay the same as closing it.
        EXPECT_EQ(save().getGameHeartCnt(), 1 + 3 + 5) << seconds;
    }
}

TEST_F(HubVisitTest, APetThatIsSentAwayDuringTheGiftsHasOneSuccessor)
{
    // A player without hearts may tap the pet at once.
    comeBackTo("kitty", GameNumber::Cake);
    save().addDailyBonusData(_DailybonusST::Type::Item, "pets_shoes_8");
    enterHub();
    tapAndWait("kitty_model", 0.6f);
    tapAndWait("out", 0.6f);
    // The 10 seconds cover the rest of the gifts and the next pet's arrival, so a second successor
    // would show up as a third model.
    tapAndWait("cancel_0", 10.f);

    EXPECT_EQ(Player::findAll([](Node& node) { return node.getName().ends_with("_model"); }).size(), 2U)
        << "Mirel and one pet";
}

} // namespace
} // namespace mirel
