#pragma once

#include <optional>
#include <string>

/// Each sign's reading of the day: how it is drawn, and how it is kept until the date moves on.
namespace mirel::fortune {

inline constexpr int kRowHearts = 5;
inline constexpr int kLowestRating = 2;
inline constexpr int kMessagesPerRating = 10;

struct Hearts {
    /// The day's rating, which chooses among the messages.
    int general = 0;
    int love = 0;
    /// May be more than a row can show.
    int study = 0;
    int health = 0;

    bool operator==(const Hearts&) const = default;
};

struct Reading {
    Hearts hearts;
    /// From 1, among those of the rating.
    int message = 0;

    std::string getText() const;
    bool operator==(const Reading&) const = default;
};

/// A rating, and two to three times as many hearts shared among the other rows.
Hearts CalculateHeart();
/// Draws a message of that rating and marks it as used: none comes again before all ten have come.
int ReadTextNumber(int rating);

/// Today's reading of the sign, if it has had one.
std::optional<Reading> find(int sign);
/// Draws and stores it.
Reading draw(int sign);

/// Where the wheel came to rest for the sign today; 0 before it has turned.
int getRestingAngle(int sign);
void setRestingAngle(int sign, int degrees);

/// Forgets every reading when a new day has begun, and says whether one has.
bool turnToToday();

} // namespace mirel::fortune
