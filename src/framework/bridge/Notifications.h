#pragma once

#include <string>
#include <string_view>

namespace mirel {
namespace QXUtils {

void addLocalNotification(std::string_view message, float seconds, bool flag, std::string_view extra = {});
void clearAllLocalNotifications();

} // namespace QXUtils

/// Where the app's life would set and clear its reminders. This game has none.
namespace NVLocalNotification {

inline void registerNotification() {}
inline void clearLocalNotification() {}
inline void setLocalNotification() {}

constexpr int getNotificationDelay(long /*now*/, int /*index*/)
{
    return 100;
}

inline std::string getNotificationMessage(int /*index*/)
{
    return {};
}

} // namespace NVLocalNotification
} // namespace mirel
