/*
 * Checks how hearts, experience, stars and daily gifts are stored and how their badges and dialogs
 * show them. The stored number in GameSaveData changes at once, while a badge catches up as its
 * animation lands, so the tests read both sides separately. Dialogs ignore input while they
 * arrive, hence the waits before taps. The fixture's calls counts finished callbacks; tests that
 * loop over cases reset it for each row.
 */
#include "CastTest.h"
#include "components/badges/Heart.h"
#include "components/badges/Level.h"
#include "components/badges/StarProgressBar.h"
#include "components/gifts/Dailybonus.h"
#include "components/gifts/LevelUp.h"
#include "engine/core/Clock.h"
#include "framework/layout/QXActionTimeline.h"
#include "services/GameSaveData.h"

#include <fmt/format.h>

namespace mirel {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{831.5f, 384.f};

class RewardsTest : public CastTest {
protected:
    static GameSaveData& save() { return *GameSaveData::getInstance(); }
    // The label must be on show, because the result of the search is dereferenced, and a node of
    // another type makes the cast throw.
    std::string textOf(std::string_view label) { return dynamic_cast<Label&>(*findShown(label)).getString(); }

    /// What the heart badge reads, without repeats, over the next seconds.
    std::vector<std::string> watchHearts()
    {
        // Covers three seconds. The first entry is read before a frame has passed, so it tells
        // what the badge showed right after the call under test.
        std::vector<std::string> counts;
        for (int frame = 0; frame < 180; ++frame, step())
            if (const std::string count = textOf("star_lbl"); counts.empty() || count != counts.back())
                counts.push_back(count);
        return counts;
    }

    template <class T> T* addInMiddle(T* dialog)
    {
        dialog->setPosition(kMiddle);
        return add(dialog);
    }

    /// As the hub does it.
    void offerGifts()
    {
        Dailybonus* gifts = addInMiddle(Dailybonus::create());
        gifts->setCloseCallBackDone([this] { ++calls; });
        gifts->playJsonAni("idle", true);
        // The boxes take taps only after the last frame of the entrance, so a test has to wait
        // about two seconds first.
        gifts->playJsonAni("enter")->setLastFrameCallFunc([gifts] {
            gifts->plaRainbowAni();
            gifts->openBoxEnable();
        });
    }

    /// Each prize with the name of a box that holds it.
    std::multimap<std::string, std::string> peekIntoBoxes()
    {
        // The map sorts by prize, so names with "mirel" or "pets" come before the purses, which
        // start with "star". Equal prizes keep an entry each.
        std::multimap<std::string, std::string> boxes;
        for (int number = 1; number <= 7; ++number) {
            const std::string name = fmt::format("gift{:03}", number);
            boxes.emplace(QXBase::convertToQXBase(findShown(name))->getUserString(), name);
        }
        return boxes;
    }

    int calls = 0;
};

TEST_F(RewardsTest, HeartsAreStoredAtOnceAndCountedAsTheyLand)
{
    save().setGameHeartCnt(7);
    Heart* badge = add(Heart::create());
    badge->addHeart(kMiddle, {}, 0, [this] { ++calls; });
    // Neither zero hearts nor an empty list of nodes adds anything or calls back, which leaves 7 +
    // 3 = 10 and a single call.
    badge->addHeart(std::vector<Node*>{}, 5, [this] { ++calls; });
    badge->addHeart(kMiddle, {}, 3, [this] { ++calls; });
    EXPECT_EQ(save().getGameHeartCnt(), 10);
    const std::vector<std::string> counts = watchHearts();
    EXPECT_EQ(counts.front(), "07");
    EXPECT_EQ(counts.back(), "10");
    // More than two readings mean that the badge counted up in steps instead of jumping from 07 to
    // 10.
    EXPECT_GT(counts.size(), 2U);
    EXPECT_EQ(calls, 1);

    save().setGameHeartCnt(998, true);
    badge->addHeart(kMiddle, {}, 5);
    // The store stops at 999, so of the five hearts one counts.
    EXPECT_THAT(watchHearts(), ElementsAre("998", "999"));
    EXPECT_EQ(save().getGameHeartCnt(), 999);
}

TEST_F(RewardsTest, APurseIsStoredWithTheDaysGiftAndCountedOnlyAsItFliesIn)
{
    save().setGameHeartCnt(995);
    Heart* badge = add(Heart::create());
    badge->onEnterTransitionDidFinish();
    offerGifts();
    wait(2.f);
    const auto boxes = peekIntoBoxes();
    // Which prizes are offered can differ, so the test looks for a purse instead of a fixed box.
    const auto purse = std::ranges::find_if(boxes, [](const auto& box) { return box.first.starts_with("star"); });
    ASSERT_NE(purse, boxes.end());
    tapOn(purse->second);
    // Were the game ended now, its hearts, as many as fit, would be there when it starts again.
    const _DailybonusST won = save().getDailyBonusList().back();
    // A purse of 10 on top of 995 would make 1005, so the total is 999 and storedHearts is 4.
    const int total = std::min(995 + std::stoi(won.value), Heart::kMaxHearts);
    EXPECT_EQ(save().getGameHeartCnt(), total);
    EXPECT_EQ(won.storedHearts, total - 995);
    EXPECT_EQ(textOf("star_lbl"), "995");

    save().deleteFirstDailyBouns();
    bool landed = false;
    // These hearts are in the store already. The flight moves only the badge, and adding them
    // again would break the check of the stored total.
    badge->flyInStored(kMiddle, std::stoi(won.value), won.storedHearts, [&landed] { landed = true; });
    const std::vector<std::string> counts = watchHearts();
    EXPECT_EQ(counts.front(), "995");
    EXPECT_EQ(counts.back(), std::to_string(total));
    EXPECT_EQ(save().getGameHeartCnt(), total);
    EXPECT_TRUE(landed);
}

TEST_F(RewardsTest, AFlightCountsOnFromWhatIsLeftAfterSpending)
{
    save().setGameHeartCnt(30);
    Heart* badge = add(Heart::create());

    // The flag makes the badge follow the spending at once, so the next flight counts on from 22
    // and not from 30.
    save().setGameHeartCnt(22, true);
    badge->addHeart(kMiddle, {}, 1);
    EXPECT_THAT(watchHearts(), ElementsAre("22", "23"));

    // Taking 50 from 23 stops at zero instead of going negative.
    badge->addHeartCnt(-50);
    badge->addHeart(kMiddle, {}, 1);
    EXPECT_THAT(watchHearts(), ElementsAre("00", "01"));
}

TEST_F(RewardsTest, ExperienceRaisesTheLevelByOneAtMost)
{
    const struct {
        int level, points, gain, newLevel, newPoints;
        float bar;
    } cases[] = {
        {1, 0, 1, 1, 1, 50.f},   {1, 0, 7, 2, 0, 0.f},     {3, 1, 1, 4, 0, 0.f},
        {6, 2, 1, 7, 0, 0.f},    {7, 2, 1, 7, 3, 75.f},    {10, 3, 1, 11, 0, 0.f},
        {11, 3, 1, 11, 4, 80.f}, {100, 4, 1, 100, 0, 0.f}, {4, 1, 1, 4, 2, 200.f / 3.f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        save().setRoleLevel(row.level);
        save().setExpCnt(row.points);
        calls = 0;
        Level* badge = add(Level::create());
        badge->addExp(badge, {100, 100}, row.gain, [this] { ++calls; });

        // Read before a frame has passed: points, level and bar are right at once, and just the
        // callback waits for the animation.
        EXPECT_EQ(save().getExpCnt(), row.newPoints);
        EXPECT_EQ(textOf("numberlevel_lbl"), std::to_string(row.newLevel));
        EXPECT_EQ(badge->isLevelUp(), row.newLevel > row.level);
        EXPECT_FLOAT_EQ(dynamic_cast<ProgressBar&>(*findShown("exp_bar")).getPercentage(), row.bar);
        wait(2.f);
        EXPECT_EQ(calls, 1);
        // Otherwise the search by name in the next row could find the labels of this badge.
        badge->removeFromParent();
    }
}

TEST_F(RewardsTest, TheStarBarSlidesInAndLightsUpToThreeStars)
{
    StarProgressBar* bar = StarProgressBar::create(scene());
    const auto lit = [this] {
        wait(1.5f);
        // A star counts when it is on show, has finished growing to its full scale and lies within
        // the visible screen. A bar that has slid out therefore counts as zero, whatever it has
        // lit.
        return std::ranges::count_if(std::array{"star001", "star002", "star003"}, [this](const char* name) {
            const Node* star = findShown(name);
            return star && star->getScale() == 1.f && Common::getVisibleRect().contains(star->getWorldPosition());
        });
    };

    // Lighting works while the bar is hidden: the two stars are there as soon as it slides in.
    bar->lightToStar(2, true, false);
    EXPECT_EQ(lit(), 0) << "it starts off the screen";
    bar->show();
    EXPECT_EQ(lit(), 2);
    // Neither 4 nor 0 is a possible target, and both leave the count at two.
    bar->lightToStar(4);
    bar->lightToStar(0);
    EXPECT_EQ(bar->getStarCount(), 2);
    bar->lightStar();
    // The first call lights the third star, and this one finds the bar full and changes nothing.
    bar->lightStar();
    EXPECT_EQ(lit(), 3);
    EXPECT_EQ(bar->getStarCount(), 3);
    bar->clearStars();
    bar->lightToStar(1);
    EXPECT_EQ(lit(), 1);
    bar->hide();
    EXPECT_EQ(lit(), 0);
}

TEST_F(RewardsTest, ANewLevelShowsWhatItOpensAndPastTenGivesHearts)
{
    const struct {
        int level;
        int gifts;
        float deafSeconds;
        int hearts;
    } cases[] = {{2, 1, 4.5f, 0}, {10, 3, 4.5f, 0}, {11, 0, 3.f, 5}};

    addFloor();
    Heart* badge = add(Heart::create());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        save().setGameHeartCnt(0, true);
        calls = 0;
        LevelUp* party = addInMiddle(LevelUp::create());
        party->setObject(badge);
        party->closeCallBack = [this] { ++calls; };
        party->show(row.level - 1, row.level);

        // Stops 0.3 seconds before the dialog starts to listen, so the tap and the back key must
        // both be ignored. The later wait of 0.4 ends 0.1 seconds after that moment.
        wait(row.deafSeconds - 0.3f);
        tap(kMiddle);
        press(Key::Back);
        EXPECT_EQ(calls, 0);
        for (int number = 1; number <= 3; ++number) {
            const Node* gift = findShown(fmt::format("gift{:03}", number));
            // Numbers beyond the level's gifts may be absent or simply not enlarged; both count as
            // not given.
            EXPECT_EQ(gift && gift->getScale() > 1.f, number <= row.gifts);
        }

        wait(0.4f);
        tap(kMiddle);
        // A second tap on the closing dialog must not call back or pay the hearts again.
        tap(kMiddle);
        wait(2.f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(save().getGameHeartCnt(), row.hearts);
        EXPECT_EQ(textOf("star_lbl"), fmt::format("{:02}", row.hearts));
        floorTaps = 0;
        tap(kMiddle);
        // Once the dialog is gone it no longer holds back touches, so the floor hears this one.
        EXPECT_EQ(floorTaps, 1);
    }
}

TEST_F(RewardsTest, OneGiftBoxOpensADay)
{
    addFloor();
    ASSERT_TRUE(GameSaveData::isNewDay());
    const int days = save().getLoginDays();
    offerGifts();
    const auto boxes = peekIntoBoxes();
    // The first key in sorted order is an item as long as one is on offer, and the last is a
    // purse.
    const std::string item = boxes.begin()->first;
    ASSERT_TRUE(item.starts_with("mirel") || item.starts_with("pets"));

    wait(1.f);
    tapOn("gift001");
    EXPECT_TRUE(GameSaveData::isNewDay()) << "the boxes are still arriving";
    wait(1.f);
    tapOn(boxes.begin()->second);
    // Tapped right after the first box, this one must stay shut; the list below holds one prize,
    // the item.
    tapOn(boxes.rbegin()->second);
    wait(4.f);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(floorTaps, 0);
    EXPECT_FALSE(findShown("daily_gift"));
    ASSERT_EQ(save().getDailyBonusList().size(), 1U);
    EXPECT_EQ(save().getDailyBonusList().front().value, item);

    restartEngine();
    // A won item is kept across a restart as waiting to be fetched.
    EXPECT_THAT(save().getWaitGetItems(), ElementsAre(item));
    EXPECT_EQ(save().getLoginDays(), days + 1);
    EXPECT_FALSE(GameSaveData::isNewDay());
    clock::advance(24 * 3600);
    EXPECT_TRUE(GameSaveData::isNewDay());
}

TEST_F(RewardsTest, TheBoxesHoldOnlyWhatIsNotWonYetAndPursesPayWhatTheyShow)
{
    save().setItemGetted("mirel_hat_9");
    save().setItemWaitGet("mirel_mask_10", true);
    offerGifts();
    using testing::Key;
    // The hat already owned and the mask still waiting to be fetched are left out. Four items and
    // three purses fill the seven boxes.
    EXPECT_THAT(peekIntoBoxes(), ElementsAre(Key("mirel_hair_13"), Key("mirel_shoes_9"), Key("pets_dujiao_9"),
                                             Key("pets_shoes_8"), Key("star01"), Key("star02"), Key("star03")));

    // With these four taken as well, no item is left to win and each kind of purse turns up,
    // star04 included.
    for (const char* item : {"mirel_hair_13", "mirel_shoes_9", "pets_dujiao_9", "pets_shoes_8"})
        save().setItemGetted(item);
    for (const auto& [purse, hearts] : {std::pair{"star01", "5"}, {"star02", "10"}, {"star03", "7"}, {"star04", "3"}}) {
        // Clears away the earlier dialog, so that the search by name finds the new boxes.
        scene()->removeAllChildren();
        offerGifts();
        wait(2.f);
        tapOn(peekIntoBoxes().find(purse)->second);
        EXPECT_EQ(save().getDailyBonusList().back().type, _DailybonusST::Type::Hearts);
        EXPECT_EQ(save().getDailyBonusList().back().value, hearts);
    }
}

} // namespace
} // namespace mirel
