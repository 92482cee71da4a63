#pragma once

#include "services/GameSaveData.h"

/// The numbers that the horoscope stores under keys of its own. What is read may be anything: check its range.
namespace mirel::notes {

inline constexpr int kAbsent = GameSaveData::kNone;

inline int read(std::string_view key)
{
    return GameSaveData::getInstance()->getDdata(key, kAbsent);
}

inline bool has(std::string_view key)
{
    return read(key) != kAbsent;
}

inline void write(std::string_view key, int value)
{
    GameSaveData::getInstance()->setDdata(key, value);
}

inline void erase(std::string_view key)
{
    write(key, kAbsent);
}

} // namespace mirel::notes
