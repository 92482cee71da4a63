/*
 * Asks the host for Android permissions or whether they are held, writing the numbers as a list
 * parted by commas. The list last requested is kept here, since the request itself returns
 * nothing.
 */
#include "framework/bridge/Permissions.h"

#include "framework/bridge/Wire.h"
#include "framework/util/Text.h"

#include <fmt/ranges.h>

namespace mirel::QXUtils {
namespace {

std::vector<AndroidPermission> lastRequested;

} // namespace

void requestAndroidPermission(std::vector<AndroidPermission> permissions)
{
    // Stored before anything is sent, so that an answer arriving during the call already finds the
    // new list.
    lastRequested = std::move(permissions);
    const std::string text = permission2Str(lastRequested);
    callaction_void(HostAction::RequestPermissions, text);
    wire::log("QXUtils Request Android Permission : {}.", text);
}

void requestAndroidPermission(AndroidPermission permission)
{
    requestAndroidPermission(std::vector{permission});
}

// The reference is to the stored list itself, whose contents change with the next request.
const std::vector<AndroidPermission>& permissionListCache()
{
    return lastRequested;
}

bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions)
{
    return wire::saysYes(HostAction::HasPermissions, permission2Str(permissions));
}

bool hasAndroidPermission(AndroidPermission permission)
{
    return hasAndroidPermission(std::vector{permission});
}

std::string permission2Str(const std::vector<AndroidPermission>& permissions)
{
    return fmt::format("{}", fmt::join(permissions, ","));
}

std::vector<AndroidPermission> str2Permission(std::string_view text)
{
    std::vector<AndroidPermission> permissions;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(','));
        permissions.push_back(leadingInt(piece));
        // The comma goes with its piece, and the limit covers the last piece, which has none:
        // "12,7" loses three characters, then one. A comma at the end adds no element.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return permissions;
}

} // namespace mirel::QXUtils
