#pragma once

#include "framework/bridge/Device.h"

/// What the store that the game came from lets it show.
namespace mirel::stores {

inline bool allowsParentsPage()
{
    return QXUtils::getPlatformStoreName() != "AIYOUXI";
}

inline bool allowsRating()
{
    const std::string store = QXUtils::getPlatformStoreName();
    return store != "Huawei_InTouch" && store != "AIYOUXI";
}

} // namespace mirel::stores
