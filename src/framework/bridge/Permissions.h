#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// The host fixes which number is which.
using AndroidPermission = int;

namespace QXUtils {

/// The answer comes as hostEvent::kPermissions.
void requestAndroidPermission(std::vector<AndroidPermission> permissions);
void requestAndroidPermission(AndroidPermission permission);
/// Those last requested.
const std::vector<AndroidPermission>& permissionListCache();

bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions);
bool hasAndroidPermission(AndroidPermission permission);

std::string permission2Str(const std::vector<AndroidPermission>& permissions);
std::vector<AndroidPermission> str2Permission(std::string_view text);

} // namespace QXUtils
} // namespace mirel
