/*
 * Draws a sign's hearts and message, keeps them in the notes, and clears them when the date
 * changes. draw() picks the hearts first, because their general rating decides which messages are
 * in question, and find() goes back over the keys that draw() wrote. turnToToday() has to run
 * before find(), or a reading from an earlier day would still count as today's. The marks of used
 * messages are shared by the signs and survive that clearing.
 */
#include "activities/horoscope/Fortune.h"

#include "activities/horoscope/Notes.h"
#include "activities/horoscope/Zodiac.h"
#include "config/P009Message.h"
#include "engine/core/Random.h"
#include "framework/bridge/Folders.h"
#include "services/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace mirel::fortune {
namespace {

constexpr std::string_view kDateKey = "data";

// Ties a key name to its member, so writing and reading go through the same table. Love of sign 7
// is kept under "love7".
struct Row {
    std::string_view name;
    int Hearts::*hearts;

    std::string getKey(int sign) const { return fmt::format("{}{}", name, sign); }
};

constexpr Row kRows[] = {
    {"general", &Hearts::general}, {"love", &Hearts::love}, {"study", &Hearts::study}, {"health", &Hearts::health}};

/// Set once the sign has its reading.
std::string signKey(int sign)
{
    return std::to_string(sign);
}

std::string angleKey(int sign)
{
    return fmt::format("runAction{}", sign);
}

std::string usedKey(int rating, int message)
{
    return fmt::format("PassByRand{}{}", rating, message);
}

std::string drawnKey(int sign, int rating)
{
    return fmt::format("PassBy{}{}", sign, rating);
}

std::string shownKey(int sign, int rating, int message)
{
    // The numbers run together but stay distinct: sign 1, rating 2, message 10 ends in 1210, which
    // a two-digit sign could give only with rating 1, below the lowest.
    return fmt::format("textnumber{}{}{}", sign, rating, message);
}

/// Both ends included.
int randomInt(int low, int high)
{
    return low + rng::below(high - low + 1);
}

/// Goes down the rows from a random one to the first that has room; health takes whatever is left.
void giveRest(Hearts& hearts, int rest)
{
    // 1 tries love, study, then health; 2 starts at study; 3 goes straight to health. The rest is
    // never split.
    const int firstRow = randomInt(1, 3);
    if (firstRow == 1 && hearts.love + rest <= kRowHearts)
        hearts.love += rest;
    else if (firstRow <= 2 && hearts.study + rest <= kRowHearts)
        hearts.study += rest;
    else
        hearts.health += rest;
}

/// Forgets which message the sign was shown. The marks of the used ones outlast the day.
void InitializeShow(int sign, const Reading& reading)
{
    notes::erase(drawnKey(sign, reading.hearts.general));
    notes::erase(shownKey(sign, reading.hearts.general, reading.message));
}

void forget(int sign)
{
    // Looked up before anything is erased, since two of the keys are built from its rating and
    // message.
    if (const auto reading = find(sign))
        InitializeShow(sign, *reading);
    if (notes::has(signKey(sign))) {
        notes::erase(signKey(sign));
        for (const Row& row : kRows)
            notes::erase(row.getKey(sign));
    }
    notes::erase(angleKey(sign));
}

} // namespace

std::string Reading::getText() const
{
    const auto* row = ConfigDataTemplate<P009Message>::Tem(fmt::format("{}:{}", hearts.general, message));
    return row ? row->text : std::string();
}

Hearts CalculateHeart()
{
    const int general = randomInt(kLowestRating, kRowHearts);
    const int total = randomInt(2 * general, 3 * general);
    if (total >= 3 * kRowHearts)
        return {general, kRowHearts, kRowHearts, kRowHearts};

    const int share = total / 3;
    // The remainder turns a draw equal to the share into 0, so the tilt stays below the share and
    // love keeps at least 1. Rating 4 and total 11 give share 3; tilt 1 makes 2, 4, 3, and 2
    // hearts are left over.
    const int tilt = randomInt(1, share) % share;
    Hearts hearts{.general = general, .love = share - tilt, .study = share + tilt, .health = share};

    // Reached with share 4 only. Tilt 2 makes 2, 6, 4, then 3, 6, 0, and giveRest() refills
    // health; tilt 3 makes 1, 7, 4, then 2, 7, 5. Study keeps its excess.
    if (const int excess = hearts.study - kRowHearts; excess == 1) {
        hearts.love += 1;
        hearts.health = 0;
    } else if (excess > 1) {
        hearts.love += excess / 2;
        hearts.health += excess / 2;
    }

    if (const int rest = total - hearts.love - hearts.study - hearts.health; rest > 0)
        giveRest(hearts, rest);
    // Total 14 with no tilt makes 4, 4, 4 and a rest of 2 that fits neither love nor study, so
    // health would reach 6.
    hearts.health = std::min(hearts.health, kRowHearts);
    return hearts;
}

int ReadTextNumber(int rating)
{
    std::vector<int> unused;
    for (int message = 1; message <= kMessagesPerRating; ++message) {
        if (!notes::has(usedKey(rating, message)))
            unused.push_back(message);
    }
    // After this refill the message used last may come again at once.
    if (unused.empty()) {
        for (int message = 1; message <= kMessagesPerRating; ++message) {
            notes::erase(usedKey(rating, message));
            unused.push_back(message);
        }
    }

    const int message = unused[rng::below(static_cast<int>(unused.size()))];
    notes::write(usedKey(rating, message), 1);
    return message;
}

std::optional<Reading> find(int sign)
{
    if (!notes::has(signKey(sign)))
        return std::nullopt;

    Reading reading;
    for (const Row& row : kRows)
        reading.hearts.*row.hearts = notes::read(row.getKey(sign));
    const int rating = reading.hearts.general;
    reading.message = notes::read(shownKey(sign, rating, notes::read(drawnKey(sign, rating))));

    const bool isSound = rating >= kLowestRating && rating <= kRowHearts && reading.message >= 1 &&
                         reading.message <= kMessagesPerRating;
    return isSound ? std::optional(reading) : std::nullopt;
}

Reading draw(int sign)
{
    const Hearts hearts = CalculateHeart();
    const int message = ReadTextNumber(hearts.general);

    notes::write(signKey(sign), sign);
    for (const Row& row : kRows)
        notes::write(row.getKey(sign), hearts.*row.hearts);
    notes::write(drawnKey(sign, hearts.general), message);
    notes::write(shownKey(sign, hearts.general, message), message);
    return {hearts, message};
}

int getRestingAngle(int sign)
{
    return std::clamp(notes::read(angleKey(sign)), 0, 360);
}

void setRestingAngle(int sign, int degrees)
{
    notes::write(angleKey(sign), degrees);
}

bool turnToToday()
{
    if (!isNewDaySince(settings().getString(kDateKey)))
        return false;

    GameSaveData::getInstance()->setDdata(kDateKey, QXUtils::getSystemYMD());
    // Signs without a reading are included, as the wheel's resting angle is stored apart from it.
    for (int sign = 1; sign <= zodiac::kSigns; ++sign)
        forget(sign);
    return true;
}

} // namespace mirel::fortune
