/*
 * Plays the horoscope from the birthday to the reading, and then asks again on the same day. play
 * keeps the first reading as one string and compares it with the second, after the birthday card
 * has been opened and closed without a change. In between it takes the gift, if one comes. Steps
 * that need the ball wait for it to take touches.
 */
#include "drive/Journey.h"
#include "journeys/HoroscopeSteps.h"
#include "journeys/Steps.h"
#include "services/GameSaveData.h"

#include <cmath>

namespace mirel {
namespace {

using namespace steps::horoscope;

int hearts()
{
    return GameSaveData::getInstance()->getGameHeartCnt();
}

/// Gets it wrong once, and then gives 5 August, under the lion.
void typeBirthday(Player& player)
{
    // The card may be open on entry; otherwise the reset button brings it up, once the ball is
    // ready.
    if (!Player::find("pop")) {
        player.waitUntil("the crystal ball to take taps", isBallReady);
        player.tap("reset");
        player.wait(1.f);
    }
    player.shot("birthday");
    // 2 and 30 make 30 February, a date in no year, so the card must object.
    typeInto(player, kMonthBox, "2");
    player.shot("typing-the-month");
    typeInto(player, kDayBox, "30");
    player.tap("checkbottonT");
    player.shot("birthday-typed");
    player.tap("buttonyes");
    player.waitFor("paycheck");
    player.shot("no-such-day");
    player.tap("buttonno");
    // Typing starts with two backspaces in each box, so 8 and 5 replace the 2 and the 30.
    giveBirthday(player, "8", "5");
    player.waitUntil("the crystal ball to take taps", isBallReady);
    player.shot("crystal-ball");
}

void turnWheel(Player& player)
{
    constexpr float kLionAngle = 210.f;
    tapBall(player);
    player.wait(1.f);
    player.shot("wheel-turns");
    player.wait(4.5f);
    // Drops the full turns: a rotation of 1650 is four turns and 210, which matches the lion.
    const float angle = std::fmod(player.waitFor("panel")->getRotation(), 360.f);
    Player::expect(std::abs(angle - kLionAngle) < 0.1f, "the wheel to stop on the lion");
    player.shot("wheel-stops");
}

/// There is one on the first, the fourth and the seventh day.
void takeGift(Player& player)
{
    // Without a gift the ball takes touches again as soon as the reading is closed.
    if (isBallReady())
        return;
    const int before = hearts();
    player.wait(1.5f);
    player.shot("gift-flies");
    player.wait(1.4f);
    player.shot("gift-bursts");
    player.wait(1.2f);
    player.shot("gift");
    player.tap("gift");
    // A prize is either hearts, seen against the count from before the tap, or an entry in the
    // bonus list.
    Player::expect(hearts() > before || !GameSaveData::getInstance()->getDailyBonusList().empty(), "a prize");
}

void play(Player& player)
{
    steps::enterFromMap(player, GameNumber::Horoscope);
    player.wait(1.5f);
    typeBirthday(player);
    turnWheel(player);
    const std::string reading = readReading(player);
    // 5 August falls within these dates. The label must be read before the reading is closed.
    Player::expect(textOf("date") == "7/23-8/22", "the lion's reading");
    player.shot("reading");
    closeReading(player);
    takeGift(player);

    player.waitUntil("the crystal ball to take taps", isBallReady);
    player.tap("reset");
    player.wait(1.f);
    player.shot("another-birthday");
    player.tap("close");

    tapBall(player);
    Player::expect(readReading(player) == reading, "the same reading for the rest of the day");
    closeReading(player);
    player.shot("until-tomorrow");
    steps::pressHome(player);
}

const Journey kHoroscope("horoscope", &play);

} // namespace
} // namespace mirel
