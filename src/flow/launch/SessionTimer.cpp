/*
 * Waits two seconds after a start or a resume, then asks the host to refresh the data on other
 * games and to check whether to ask for a rating. Both entry points end in the same callback,
 * under separate timer names.
 */
#include "flow/launch/SessionTimer.h"

#include "config/CommonTemplate.h"
#include "engine/scene/Scheduler.h"
#include "framework/bridge/Device.h"
#include "framework/bridge/Promotion.h"

namespace mirel {
namespace {

constexpr float kSettleSeconds = 2.f;

} // namespace

void SessionTimer::sessionStart()
{
    scheduler().scheduleOnce(this, "start", kSettleSeconds, &onSessionStartTimer);
}

void SessionTimer::sessionResume()
{
    scheduler().scheduleOnce(this, "resume", kSettleSeconds, &onSessionResumeTimer);
}

void SessionTimer::onSessionStartTimer()
{
    // Leaving here skips both requests for this store, not just the rating.
    if (QXUtils::getPlatformStoreName() == "Huawei_InTouch")
        return;
    QXUtils::updateMoreGameData("", true, CommonTemplate::valueOf("THIS_APP_ID"));
    QXUtils::checkRatingOnStartup({}, "", CommonTemplate::valueOf("THIS_APP_STORE_URL"), false);
}

} // namespace mirel
