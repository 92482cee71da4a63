#pragma once

#include "engine/storage/Files.h"

#include <array>
#include <string>
#include <string_view>

/// What is stored for a model in the writable folder: its outfit, and the pictures that the player painted for it.
namespace mirel::modelFiles {

// A painting's file has the model's name and one of these endings.
inline constexpr std::string_view kLeftWing = "_wingleft.png";
inline constexpr std::string_view kRightWing = "_wingright.png";
inline constexpr std::string_view kFacePaint = "_pet_face.png";
inline constexpr std::string_view kFaceStickers = "_pet_face2.png";
inline constexpr std::array kPaintings{kLeftWing, kRightWing, kFacePaint, kFaceStickers};

inline std::string painting(std::string_view model, std::string_view ending)
{
    return std::string(files::writableFolder()).append(model).append(ending);
}

inline std::string dress(std::string_view model)
{
    return std::string(files::writableFolder()).append("dress_").append(model).append(".plist");
}

} // namespace mirel::modelFiles
