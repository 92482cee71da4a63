/*
 * Tells the first launch after installation from later ones by two stored flags, which count as
 * true until `start` writes them.
 */
#include "framework/bridge/Startup.h"

#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "framework/bridge/Wire.h"

#include <utility>

namespace mirel::QXUtils {
namespace {

constexpr std::string_view kFirstRunKey = "isFirstRunAfterInstall";
constexpr std::string_view kInstallRunKey = "isFirstRunAfterInstall2";

bool started = false;

} // namespace

void start()
{
    if (std::exchange(started, true))
        return;
    // The first launch clears only the install flag, so isFirstRunAfterInstall stays true until
    // the second launch, whose start clears the other one.
    settings().setBool(isInstallRun() ? kInstallRunKey : kFirstRunKey, false);
    settings().flush();
}

bool isFirstRunAfterInstall()
{
    return settings().getBool(kFirstRunKey, true);
}

bool isInstallRun()
{
    return settings().getBool(kInstallRunKey, true);
}

bool requireStarted(std::string_view caller)
{
    if (!started) {
        wire::log("{}: {}", caller, "please call ::start");
        director().quit();
    }
    return started;
}

} // namespace mirel::QXUtils
