/*
 * Answers questions about the device and the store by asking the host, and derives yes-or-no
 * traits from the device type it names. The type, store and channel are kept in one map by action,
 * which the model checks and the package name then read. Network state, uptime and localized text
 * are asked for afresh at each call.
 */
#include "framework/bridge/Device.h"

#include "engine/core/Object.h"
#include "framework/bridge/Wire.h"
#include "framework/util/Text.h"

#include <algorithm>
#include <map>

namespace mirel::QXUtils {
namespace {

struct StoreSuffix {
    std::string_view channel;
    std::string_view suffix;
};

constexpr StoreSuffix kStoreSuffixes[] = {
    {"MEIZU", ".mz"},
    {"HUAWEI", ".huawei"},
    {"HUAWEI_GAME", ".game.huawei"},
    {"HIAPP", ".huawei.hiapp"},
    {"M4399", ".m4399"},
    {"XIAOMI", ".mi"},
    {"ALI", ".uc"},
    {"WANDOUJIA", ".wdj"},
    {"OPPO", ".nearme.gamecenter"},
    {"VIVO", ".vivo"},
};

std::string askUntilKnown(HostAction action)
{
    // A reference into the map, so the assignment below also stores the answer. An empty answer
    // leaves the entry empty, and the next call asks again.
    std::string& known = immortal<std::map<HostAction, std::string>>()[action];
    if (known.empty())
        known = callaction_retstr(action);
    return known;
}

bool deviceIsOneOf(std::initializer_list<std::string_view> types)
{
    // Compares whole names: "iPhone" in a list does not match "iPhone5".
    return std::ranges::find(types, getDeviceType()) != types.end();
}

} // namespace

std::string getDeviceType()
{
    return askUntilKnown(HostAction::DeviceType);
}

std::string getPlatformStoreName()
{
    return askUntilKnown(HostAction::StoreName);
}

std::string getVarnokChannel()
{
    return askUntilKnown(HostAction::StoreChannel);
}

std::string getFullPackageName(std::string_view package)
{
    std::string name(package);
    const auto* store = std::ranges::find(kStoreSuffixes, getVarnokChannel(), &StoreSuffix::channel);
    // For channel "VIVO", "com.a.b" becomes "com.a.b.vivo", and a name that already ends so is
    // left alone. An unlisted or empty channel adds nothing.
    if (store != std::end(kStoreSuffixes) && !name.ends_with(store->suffix))
        name += store->suffix;
    return name;
}

bool isIPhone5()
{
    // Worked out at the first call and then fixed, so the host must be able to name the device by
    // then; an empty type would settle it as false. The two functions below follow the same rule.
    static const bool answer = deviceIsOneOf({"iPhone5"});
    return answer;
}

bool isLowPerformanceDevice()
{
    // Mixes two tests: the exact name "iPhone", but anything that begins with "Android".
    static const bool answer = deviceIsOneOf({"iPhone"}) || getDeviceType().starts_with("Android");
    return answer;
}

bool isIosLowPerformanceDevice()
{
    static const bool answer = deviceIsOneOf({"iPhone", "iPad1"});
    return answer;
}

bool isSmallScreen()
{
    // A prefix test, so "iPhone5" and "iPhoneX" both count as small and "iPad2" does not.
    return getDeviceType().starts_with("iPhone");
}

bool isIosLowPerformanceDeviceIPad2()
{
    // Compared anew at each call, so a type that the host names late still counts.
    return deviceIsOneOf({"iPhone", "iPad1", "iPad2"});
}

bool isIosLowPerformanceDeviceIPad2Mini1()
{
    return deviceIsOneOf({"iPhone", "iPad1", "iPad2", "iPadMini1"});
}

std::string getDeviceOSFullname()
{
    return callaction_retstr(HostAction::SystemName);
}

std::string getHarborBIStyleDeviceType()
{
    return callaction_retstr(HostAction::AnalyticsDeviceType);
}

std::string getLocalizedString(std::string_view key)
{
    return callaction_retstr(HostAction::LocalizedText, key);
}

int getSystemUptime()
{
    return leadingInt(callaction_retstr(HostAction::Uptime));
}

bool isNetworkAvailable()
{
    return wire::saysYes(HostAction::HasNetwork);
}

bool isWifiNetworkAvailable()
{
    return wire::saysYes(HostAction::HasWifi);
}

bool backPressed()
{
    // Only the first character matters, so text after the 1 is allowed.
    return callaction_retstr(HostAction::BackPressed).starts_with('1');
}

int getDeviceOSVersion()
{
    return 0;
}

std::string getDeviceOrientation()
{
    return "0";
}

std::string getStatusBarOrientation()
{
    return "0";
}

bool isIosRetina()
{
    return true;
}

int getIOSDisplayScaleTimes()
{
    return 1;
}

std::string getSystemLanguage()
{
    return "EN";
}

} // namespace mirel::QXUtils
