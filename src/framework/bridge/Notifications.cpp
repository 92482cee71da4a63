/*
 * Asks the host to add a local notification, described in four fields joined by "|", or to clear
 * them all; neither request has an answer.
 */
#include "framework/bridge/Notifications.h"

#include "framework/bridge/Wire.h"

namespace mirel::QXUtils {

void addLocalNotification(std::string_view message, float seconds, bool flag, std::string_view extra)
{
    wire::send(HostAction::AddNotification, "{}|{:f}|{}|{}", message, seconds, wire::flag(flag), extra);
}

void clearAllLocalNotifications()
{
    callaction_void(HostAction::ClearNotifications);
}

} // namespace mirel::QXUtils
