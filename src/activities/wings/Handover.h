#pragma once

#include "services/GameSaveData.h"
#include "services/ModelFiles.h"

#include <string>
#include <string_view>

/// What the wing design leaves for the flight.
namespace mirel::wings {

/// The stored stars that meeting the pet's wish has earned.
inline constexpr std::string_view kWishStarsKey = "m_starBar";
inline constexpr int kNoWishStars = -1;

/// The full path of one of the visiting pet's wings.
inline std::string paintedFile(std::string_view ending)
{
    return modelFiles::painting(GameSaveData::getInstance()->getSavePetsName(), ending);
}

} // namespace mirel::wings
