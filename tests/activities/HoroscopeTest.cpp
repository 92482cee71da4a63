/*
 * Checks the sign table and the fortune arithmetic directly, then plays the horoscope scene
 * through a simulated player. In the scene a birthday, typed into the card or stored beforehand,
 * leads to the ball, the ball to a reading, and closing the reading to a gift that is due. What
 * counts as today comes from the clock set by setDay, so a test sets the day before it enters.
 * Results are read back from the save data, which outlives relaunch.
 */
#include "activities/horoscope/Horoscope.h"

#include "config/ConfigLanguageSetting.h"
#include "config/MessageTemplate.h"
#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "journeys/HoroscopeSteps.h"
#include "journeys/Steps.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <set>

namespace mirel {
namespace {

using namespace steps::horoscope;
using testing::IsEmpty;
using zodiac::Birthday;

// The sign of 8/5, the birthday that enterAsLion stores: 7/23 to 8/22 is the fifth span counted
// from 3/21.
constexpr int kLion = 5;

class HoroscopeTest : public GameTest {
protected:
    HoroscopeTest() { setDay(1); }

    /// Of 2030, which is later than any day that the game has seen.
    static void setDay(int day) { clock::setWallMs(clock::localMs(2030, 1, day, 12)); }

    P009& enter() { return goTo<P009>(GameNumber::Horoscope); }
    // The birthday has to be stored before the scene is entered, so that the scene opens at the
    // ball and not at the empty card.
    P009& enterAsLion()
    {
        zodiac::storeBirthday({8, 5});
        return enter();
    }
    void readAndClose()
    {
        tapBall(player());
        closeReading(player());
    }
    /// As if so many days had been counted, and their gifts opened.
    static void setVisits(int days)
    {
        save().setDdata("m_daysGift", days);
        save().setDdata("mask", 1);
        // Opening whatever is due under the new count leaves no old gift pending. With 6 days the
        // gifts of days 1 and 4 are opened, and a seventh visit then brings only its own.
        for (int gift = 0; gift < visits::kGifts; ++gift) {
            if (visits::isDue(gift))
                visits::open(gift);
        }
    }
    /// What the card's two boxes show, as "month/day".
    static std::string shownBirthday()
    {
        // The boxes are recognised as text fields whose parent is named "pop"; other text fields
        // in the scene are passed over.
        const auto fields = Player::findAll(
            [](Node& node) { return dynamic_cast<TextField*>(&node) && node.getParent()->getName() == "pop"; });
        Player::expect(fields.size() == 2, "both boxes to be shown");
        // The search returns the day's box first and the month's second, hence the swapped
        // indices.
        return dynamic_cast<TextField&>(*fields[1]).getShownText() + '/' +
               dynamic_cast<TextField&>(*fields[0]).getShownText();
    }
};

TEST(ZodiacTest, EverySignRunsFromItsFirstDayToItsLast)
{
    // Ordered by sign number, beginning with 1. The tenth span crosses the end of the year, 12/22
    // to 1/19, so its last day comes before its first within a year.
    constexpr std::pair<Birthday, Birthday> kSpans[] = {{{3, 21}, {4, 19}},  {{4, 20}, {5, 20}},   {{5, 21}, {6, 21}},
                                                        {{6, 22}, {7, 22}},  {{7, 23}, {8, 22}},   {{8, 23}, {9, 22}},
                                                        {{9, 23}, {10, 23}}, {{10, 24}, {11, 22}}, {{11, 23}, {12, 21}},
                                                        {{12, 22}, {1, 19}}, {{1, 20}, {2, 18}},   {{2, 19}, {3, 20}}};
    for (int sign = 1; const auto& [first, last] : kSpans) {
        EXPECT_EQ(zodiac::signOf(first), sign);
        EXPECT_EQ(zodiac::signOf(last), sign);
        // The number is raised only in this last check of a pass, so that the two checks before it
        // still use the same sign.
        EXPECT_EQ(zodiac::rangeText(sign++), fmt::format("{}/{}-{}/{}", first.month, first.day, last.month, last.day));
    }

    EXPECT_EQ(zodiac::signOf({2, 29}), 12);
    EXPECT_EQ(zodiac::signOf({5, 31}), 3);
    // Impossible dates give an empty result rather than the sign around them: 2/30 would otherwise
    // fall into the span from 2/19 to 3/20.
    for (const Birthday never : {Birthday{2, 30}, {4, 31}, {0, 15}, {13, 1}, {1, 0}, {1, 32}, {-1, -1}})
        EXPECT_FALSE(zodiac::signOf(never)) << never.month << '/' << never.day;
}

TEST_F(HoroscopeTest, TheOtherRowsShareTwoToThreeTimesTheRating)
{
    std::set<int> ratings;
    std::set<int> studies;
    bool wasEverFull = false;
    // The checks after the loop need the extreme results to have turned up at least once, which
    // takes many random draws.
    for (int draw = 0; draw < 2000; ++draw) {
        const auto [general, love, study, health] = fortune::CalculateHeart();
        ratings.insert(general);
        studies.insert(study);
        // Becomes true once a single draw has all four rows at five or more.
        wasEverFull = wasEverFull || std::min({general, love, study, health}) == 5;
        ASSERT_TRUE(love >= 1 && love <= 5 && health >= 0 && health <= 5);
        ASSERT_GE(love + study + health, 2 * general);
        // Study can reach 7 while the other rows stop at 5, so it is capped before it is added. A
        // study of 7 beside two fives would give 17, against a limit of 15 for a rating of 5.
        ASSERT_LE(love + std::min(study, 5) + health, 3 * general);
    }
    EXPECT_EQ(ratings, (std::set{2, 3, 4, 5}));
    EXPECT_EQ(*studies.rbegin(), 7);
    EXPECT_TRUE(wasEverFull);
}

TEST_F(HoroscopeTest, AllTenMessagesComeBeforeAnyComesAgain)
{
    // The day is declared outside the inner loop and runs on over all rounds, because a new
    // message is drawn only when turnToToday finds a new date. With ten messages, three rounds use
    // days 1 to 30.
    for (int round = 0, day = 0; round < 3; ++round) {
        std::set<int> messages;
        for (int draw = 0; draw < fortune::kMessagesPerRating; ++draw) {
            setDay(++day);
            ASSERT_TRUE(fortune::turnToToday());
            messages.insert(fortune::ReadTextNumber(3));
        }
        // The set drops duplicates, so it reaches the full size only if no message came twice
        // within the round.
        EXPECT_EQ(std::ssize(messages), fortune::kMessagesPerRating);
    }
}

TEST_F(HoroscopeTest, EveryMessageFitsItsBox)
{
    const QXLayerJson* layout = enter().getSceneJson();
    const auto fits = [layout](std::string_view name, const std::string& text) {
        const Label* box = layout->getSubLabel(name);
        // A label as wide as the box but with height 0 is free to grow, so its content height is
        // what the wrapped text really needs.
        const Label* free = Label::create(text, box->getFont(), box->getFontSize(), {box->getDimensions().width, 0.f});
        // An empty text would fit into any box and is therefore refused separately.
        return !text.empty() && free->getContentSize().height <= box->getDimensions().height;
    };
    using Language = ConfigLanguageSetting;
    for (const int language : {Language::kEnglish, Language::kChinese, Language::kFrench, Language::kKorean}) {
        // The box comes from the scene entered above, while the texts are fetched anew after each
        // change of language.
        Language::instance()->setCurLanguage(language);
        EXPECT_PRED2(fits, "Text002", MessageTemplate::require("p009_Constellation001:text002")->text);
        for (int rating = fortune::kLowestRating; rating <= fortune::kRowHearts; ++rating) {
            for (int message = 1; message <= fortune::kMessagesPerRating; ++message)
                EXPECT_PRED2(fits, "Text", (fortune::Reading{{.general = rating}, message}.getText()));
        }
    }
}

TEST_F(HoroscopeTest, EachBoxKeepsItsDigitsHoweverTheKeyboardCloses)
{
    enter();
    player().wait(1.5f);
    // The third digit is dropped, which leaves 12. The day's box is still empty, so the card shows
    // "12/".
    typeInto(player(), kMonthBox, "123");
    player().type("\n");
    EXPECT_EQ(shownBirthday(), "12/");
    typeInto(player(), kDayBox, "7");
    player().press(Key::Back);
    EXPECT_EQ(shownBirthday(), "12/7");

    // No key ends the typing here: touching the other box, and then the button, has to be enough
    // to keep the digits. The new entry also replaces the old one, so 12/7 becomes 3/21 and not a
    // mixture.
    typeInto(player(), kMonthBox, "3");
    typeInto(player(), kDayBox, "21");
    EXPECT_FALSE(Player::find("checkframe"));
    player().tap("buttonyes");
    EXPECT_EQ(shownBirthday(), "3/21");
    // getBirthDay holds the month and getBirthDayT the day.
    EXPECT_EQ(save().getBirthDay(), 3);
    EXPECT_EQ(save().getBirthDayT(), 21);
}

TEST_F(HoroscopeTest, ABadBirthdayIsRefusedAndNotStored)
{
    enter();
    // In turn: nothing typed, a day that April lacks, a month beyond 12, and text that is no
    // number.
    for (const auto& [month, day] : {std::pair{"", ""}, {"4", "31"}, {"13", "1"}, {"may", "-x"}}) {
        giveBirthday(player(), month, day);
        player().tap("buttonno");
        // Both halves are checked, since a valid month such as 4 must not be stored when its day
        // is refused.
        EXPECT_EQ(save().getBirthDay(), GameSaveData::kNone);
        EXPECT_EQ(save().getBirthDayT(), GameSaveData::kNone);
        EXPECT_FALSE(isBallReady());
    }
}

TEST_F(HoroscopeTest, AReadingAndItsVisitLastUntilALaterDate)
{
    setDay(2);
    enterAsLion();
    tapBall(player());
    const std::string reading = readReading(player());

    // Day 2 is the date of the reading and day 1 an earlier one. Neither is later, so both must
    // bring back the same reading, and after relaunch it can only come from the save data.
    for (const int day : {2, 1}) {
        setDay(day);
        relaunch();
        enter();
        // The panel already stands turned when the scene opens, and so the reading has to follow
        // the ball within half a second.
        EXPECT_EQ(Player::find("panel")->getRotation(), 210.f);
        tapBall(player());
        player().waitFor("reading", 0.5f);
        EXPECT_EQ(readReading(player()), reading);
    }

    closeReading(player());
    player().tap("reset");
    // A second sign on the same date gets a reading of its own, but the visit is not counted
    // again: the days stay at 1.
    giveBirthday(player(), "2", "29");
    readAndClose();
    EXPECT_TRUE(fortune::find(12));
    EXPECT_EQ(visits::getDays(), 1);

    // Days are counted by visit and not by calendar, so 18 days later the count goes from 1 to 2.
    setDay(20);
    enter();
    EXPECT_FALSE(fortune::find(kLion));
    readAndClose();
    EXPECT_EQ(visits::getDays(), 2);
}

TEST_F(HoroscopeTest, AVisitUnderAClockYearsAheadLocksNothing)
{
    clock::setWallMs(clock::localMs(2040, 1, 1, 12));
    enterAsLion();
    tapBall(player());
    readReading(player());

    // Here the clock falls back by ten years, not by one day as in the test above. The stored date
    // no longer holds: the reading is gone and today can be counted again.
    setDay(1);
    relaunch();
    enter();
    EXPECT_FALSE(fortune::find(kLion));
    EXPECT_FALSE(visits::isCountedToday());
}

TEST_F(HoroscopeTest, ThirtyDaysPayTheGiftsOfEveryRound)
{
    const std::vector<std::string> items{"p002_bg_3", "pets_dress_12", "mirel_dress_11"};
    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(day);
        setDay(day);
        enterAsLion();
        const int before = save().getGameHeartCnt();
        readAndClose();
        // A gift on show is not paid yet, so the hearts can be compared only after it has
        // collected itself.
        player().waitUntil("any gift to collect itself", isBallReady);

        // Rounds last seven days: day 7 gives 7, day 8 gives 1 again.
        const int dayOfRound = (day - 1) % 7 + 1;
        // The first and fourth days of a round pay 3 and 5 hearts. The seventh brings an item on
        // days 7, 14 and 21; by day 28 all three are given, and 10 hearts take their place.
        const int hearts = dayOfRound == 1 ? 3 : dayOfRound == 4 ? 5 : day == 28 ? 10 : 0;
        EXPECT_EQ(visits::getDays(), dayOfRound);
        EXPECT_EQ(save().getGameHeartCnt() - before, hearts);
        // The items arrive in list order: day 13 expects one, and day 30 gives 4, capped at the
        // three that exist.
        EXPECT_EQ(save().getWaitGetItems(), std::vector(items.begin(), items.begin() + std::min(day / 7, 3)));
    }
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(HoroscopeTest, TheLastGiftWaitsForWhoLeavesEarlyAndArrivesInTheHub)
{
    steps::reachHub(player());
    // Six days are behind the player, so today's visit is the seventh and earns the item. Leaving
    // before the reading is closed keeps that gift from being handed over.
    setVisits(6);
    enterAsLion();
    tapBall(player());
    player().waitFor("reading");
    steps::pressHome(player());
    EXPECT_FALSE(save().isWaitItemGetted("p002_bg_3"));

    setDay(2);
    enter();
    readAndClose();
    EXPECT_TRUE(save().isWaitItemGetted("p002_bg_3"));
    EXPECT_EQ(visits::getDays(), 1) << "the day of the late gift begins the next round";

    player().waitUntil("the gift to collect itself", isBallReady);
    // The date is that of setDay(2), so the daily bonus is marked for today before the hub is
    // built.
    save().setDailybonusDate("20300102");
    player().tap("button_home");
    waitForScene(GameNumber::Hub);
    player().waitUntil("the hub to show the prize", [] {
        const auto isPrize = [](Node& node) {
            const auto* sprite = dynamic_cast<QXSprite*>(&node);
            return sprite && sprite->getSpriteFileName().ends_with("dailybonus/p002_bg_3.png");
        };
        return !Player::findAll(isPrize).empty();
    });
}

TEST_F(HoroscopeTest, AGiftOnShowIsPaidOnceWhenTheSceneIsLeft)
{
    const int before = save().getGameHeartCnt();
    enterAsLion();
    readAndClose();
    // Had the game been ended now, the gift would still be due, and nothing would have been paid for it.
    ASSERT_TRUE(visits::isDue(0));
    EXPECT_EQ(save().getGameHeartCnt(), before);
    // Relaunching leaves the scene, and this pays the gift on show: 3 hearts for the first day.
    // The second relaunch must add nothing.
    relaunch();
    EXPECT_TRUE(visits::isOpened(0));
    EXPECT_EQ(save().getGameHeartCnt(), before + 3);

    enter();
    EXPECT_TRUE(isBallReady());
    relaunch();
    EXPECT_EQ(save().getGameHeartCnt(), before + 3);
}

TEST_F(HoroscopeTest, GiftsThatAreDueTogetherAreAllPaidAndLeaveTheCoverHarmless)
{
    // Four counted days with no gift opened make those of days 1 and 4 due together, 3 + 5 hearts,
    // already paid by the time the ball has been tapped.
    save().setDdata("m_daysGift", 4);
    const int before = save().getGameHeartCnt();
    enterAsLion();
    tapBall(player());
    EXPECT_EQ(save().getGameHeartCnt(), before + 3 + 5);

    // Collecting stops the layout's timers, and so would keep the reading's button from ever coming.
    player().waitFor("reading");
    player().tap(Vec2{200.f, 20.f});
    closeReading(player());
    EXPECT_TRUE(isBallReady());
}

TEST_F(HoroscopeTest, TheCameraHomeAndTheBackKeyWorkAtEveryStep)
{
    const auto toBall = [this] { giveBirthday(player(), "8", "5"); };
    // Each way builds on an earlier one and starts from the empty card, as the cleared birthday
    // below makes sure.
    const auto toWheel = [&] {
        toBall();
        tapBall(player());
    };
    const auto toReading = [&] {
        toWheel();
        readReading(player());
    };
    const auto toGift = [&] {
        toWheel();
        closeReading(player());
    };
    const std::pair<const char*, Callback> stages[] = {
        {"card", [] {}},
        {"typing", [this] { typeInto(player(), kMonthBox, "8"); }},
        {"error", [this] { giveBirthday(player(), "0", "0"); }},
        {"ball", toBall},
        {"wheel", toWheel},
        {"reading", toReading},
        {"gift", toGift},
    };
    settings().setBool("IsUseCarmer", false);

    // The day rises with every pass and is not reset per stage: 7 stages by 2 ways home use days 1
    // to 14, so no pass meets the reading of an earlier one.
    for (int day = 0; const auto& stage : stages) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, by key: {}", stage.first, byKey));
            setDay(++day);
            zodiac::storeBirthday({});
            // Clearing the count and the first gift's mark makes that gift due again in each pass,
            // which the "gift" stage depends on.
            save().setDdata("m_daysGift", 0);
            save().setDdata("Gif1", GameSaveData::kNone);
            enter();
            player().wait(1.5f);
            stage.second();

            player().tap("button_camera");
            player().wait(1.f);
            EXPECT_FALSE(Player::find("diybar_w"));
            player().tap("snapshot_close");
            player().wait(1.f);
            EXPECT_TRUE(Player::find("diybar_w"));

            // Only a gift on show holds the player back, until it is collected.
            if (stage.first == std::string_view("gift"))
                player().waitUntil("the gift to collect itself", isBallReady);
            byKey ? player().press(Key::Back) : player().tap("button_home");
            waitForScene(GameNumber::Hub, 5.f);
        }
    }
}

} // namespace
} // namespace mirel
