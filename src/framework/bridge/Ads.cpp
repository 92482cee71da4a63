/*
 * Turns the game's wishes for ads into text commands for the host, and decides when a full-screen
 * ad is due. Banner, full-screen and interstitial requests pass through one gate that drops them
 * while ads are disabled; hiding a banner, cross-promotion and the offerwall do not. The automatic
 * interstitials share one counter, whichever moment they are asked for at.
 */
#include "framework/bridge/Ads.h"

#include "engine/storage/Numbers.h"
#include "engine/storage/Settings.h"
#include "framework/bridge/Startup.h"
#include "framework/bridge/Wire.h"
#include "framework/util/Text.h"
#include "framework/util/Time.h"

namespace mirel::QXUtils {
namespace {

constexpr std::string_view kFirstPlayKey = "isFirstPlay";
constexpr int kPlayButtonThrottleMs = 3000;

bool adsDisabled = false;
int lastBannerY = -1;
int interstitialCount = 0;

void sendUnlessDisabled(HostAction action, std::string_view text = {})
{
    if (!adsDisabled)
        callaction_void(action, text);
}

} // namespace

void setAdsDisabled(bool disabled)
{
    adsDisabled = disabled;
}

bool isAdsDisabled()
{
    return adsDisabled;
}

void showAds(std::string_view adId, char position, int x, int y, int width, int height, QXAlignment alignment,
             Vec2 offset)
{
    if (!requireStarted("showAds"))
        return;
    // Kept before the gate and before conversion, so getAdsLastPosY gives the design value even
    // when the request is dropped.
    lastBannerY = y;

    // Negative values, and sizes of 0, go through unconverted, so -1 reaches the host as -1 at any
    // screen scale.
    const int left = x >= 0 ? design2RuntimeX(x, alignment) : x;
    const int bottom = y >= 0 ? design2RuntimeY(y, alignment) : y;
    const int across = width > 0 ? design2RuntimeW(width) : width;
    const int high = height > 0 ? design2RuntimeH(height) : height;
    const int offsetX = design2RuntimeW(static_cast<int>(offset.x));
    const int offsetY = design2RuntimeH(static_cast<int>(offset.y));
    sendUnlessDisabled(HostAction::ShowBanner, fmt::format("{},{},{},{},{},{},{},{}", position, left, bottom, across,
                                                           high, adId, offsetX, offsetY));
}

void hideAds()
{
    callaction_void(HostAction::HideBanner);
}

int getAdsLastPosY()
{
    return lastBannerY;
}

bool isAdsVisible()
{
    return wire::saysYes(HostAction::IsBannerShown);
}

bool isAdsReallyVisible()
{
    return wire::saysYes(HostAction::IsBannerOnScreen);
}

Size getAdsSize(char position)
{
    // The view covers just the one character. An answer that cannot be parsed gives a size made
    // from (0, 0).
    const Vec2 pixels = parsePositionString(callaction_retstr(HostAction::BannerSize, {&position, 1})).value_or(Vec2());
    return {runtime2DesignW(saturate<int>(pixels.x)), runtime2DesignH(saturate<int>(pixels.y))};
}

void prepareAdsFullScreen(std::string_view text)
{
    sendUnlessDisabled(HostAction::PrepareFullScreenAd, text);
}

void showAdsFullScreen()
{
    sendUnlessDisabled(HostAction::ShowFullScreenAd);
}

bool isInterstitialReady(QXChartboostLocation /*location*/)
{
    return !adsDisabled && callaction_retstr(HostAction::IsInterstitialReady) == "1";
}

void showChartboost(QXChartboostLocation location)
{
    sendUnlessDisabled(HostAction::ShowInterstitial, fmt::to_string(static_cast<int>(location)));
}

void showChartboost(int everyN, bool force, bool forceAlso, QXChartboostLocation location)
{
    // With everyN at 3 the first two calls do nothing and the third shows an ad and returns the
    // count to 0. A forced second call shows one too, and the next then comes three calls later.
    // The count restarts even if the gate drops the ad.
    if (++interstitialCount == everyN || force || forceAlso) {
        showChartboost(location);
        interstitialCount = 0;
    }
}

void showChartboostOnAppStartup(bool skip, bool force, bool forceAlso, int everyN)
{
    // A skipped startup or a first launch does not add to the shared count.
    if (!skip && !isFirstRunAfterInstall())
        showChartboost(everyN, force, forceAlso, QXChartboostLocation::Start);
}

void showChartboostOnAppResume(bool force, bool forceAlso, int everyN)
{
    showChartboost(everyN, force, forceAlso, QXChartboostLocation::Resume);
}

void showChartboostOnPlayButton(bool /*ignored*/, bool force, bool forceAlso, int everyN)
{
    // Checked first, so a press that comes too soon neither uses up the first-play exemption nor
    // adds to the count.
    if (!canClick("playClick", kPlayButtonThrottleMs))
        return;
    if (settings().getBool(kFirstPlayKey, true)) {
        settings().setBool(kFirstPlayKey, false);
        // Flushed at once, so the exemption is not given again if the game is killed soon after.
        settings().flush();
    } else {
        showChartboost(everyN, force, forceAlso, QXChartboostLocation::Start);
    }
}

void showVarnokCrossInterstitial()
{
    callaction_void(HostAction::ShowCrossPromotion);
}

void setChartboostParentControlEnabled()
{
    callaction_void(HostAction::EnableParentControl);
}

bool isOfferwallReady()
{
    return callaction_retstr(HostAction::IsOfferwallReady) == "1";
}

void showOfferwall()
{
    callaction_void(HostAction::ShowOfferwall);
}

void checkOfferwallRewardOnStartup()
{
    callaction_void(HostAction::CheckOfferwallReward);
}

} // namespace mirel::QXUtils
