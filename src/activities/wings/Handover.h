#pragma once

#include "engine/storage/Files.h"
#include "services/GameSaveData.h"

#include <string>
#include <string_view>

/// What the wing design leaves for the flight.
namespace mirel::wings {

/// The stored stars that meeting the pet's wish has earned.
inline constexpr std::string_view kWishStarsKey = "m_starBar";
inline constexpr int kNoWishStars = -1;

inline constexpr std::string_view kLeftEnding = "_wingleft.png";
inline constexpr std::string_view kRightEnding = "_wingright.png";

/// The full path of one of the visiting pet's wings.
inline std::string paintedFile(std::string_view ending)
{
    return files::writableFolder() + GameSaveData::getInstance()->getSavePetsName().append(ending);
}

} // namespace mirel::wings
