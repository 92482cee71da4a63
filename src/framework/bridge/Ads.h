#pragma once

#include "engine/core/Geometry.h"
#include "framework/bridge/Pixels.h"

#include <string_view>

namespace mirel {

/// The moments at which a full-screen ad may be shown.
enum class QXChartboostLocation { AfterPhoto = 0, Start = 1, Resume = 2, BackInHub = 3 };

namespace QXUtils {

/// While ads are disabled, every request for one is dropped.
void setAdsDisabled(bool disabled);
bool isAdsDisabled();

// The banner

/// In design points. A negative x or y, and a size of 0, leave the matter to the host.
void showAds(std::string_view adId, char position, int x, int y, int width = 0, int height = 0,
             QXAlignment alignment = QXAlignment::AsIs, Vec2 offset = {});
void hideAds();
/// The y last given to `showAds`; -1 at first.
int getAdsLastPosY();
bool isAdsVisible();
bool isAdsReallyVisible();
/// In design points.
Size getAdsSize(char position);

// Full-screen ads

void prepareAdsFullScreen(std::string_view text);
void showAdsFullScreen();
bool isInterstitialReady(QXChartboostLocation location);
void showChartboost(QXChartboostLocation location);
/// Shows one at every nth call from anywhere, or when forced, which starts the count again.
void showChartboost(int everyN, bool force, bool forceAlso, QXChartboostLocation location);
/// Never during the first launch.
void showChartboostOnAppStartup(bool skip, bool force, bool forceAlso, int everyN);
void showChartboostOnAppResume(bool force, bool forceAlso, int everyN);
/// Never at the first press after installation, and once in three seconds at most.
void showChartboostOnPlayButton(bool ignored, bool force, bool forceAlso, int everyN);
void showVarnokCrossInterstitial();
void setChartboostParentControlEnabled();

// The offerwall, whose results come as hostEvent::kOfferwall

bool isOfferwallReady();
void showOfferwall();
void checkOfferwallRewardOnStartup();

} // namespace QXUtils
} // namespace mirel
