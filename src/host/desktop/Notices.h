#pragma once

#include <string>

namespace mirel {

/// What the desktop host has to say for itself.
enum class Notice {
    AskQuit,
    NoRating,
    NoSharing,
    NoAwardPage,
    NoParentsPage,
    NoBrowser,
    NoMail,
    NoAlbum,
    NotHere,
    AskAge
};

/// In the game's language when that is Chinese, else in English.
std::string wordsOf(Notice notice);

} // namespace mirel
