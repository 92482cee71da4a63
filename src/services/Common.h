#pragma once

#include "engine/core/Geometry.h"
#include "framework/bridge/Ads.h"
#include "services/GameNumber.h"
#include "services/NVAudioControllerT.h"

#include <string>
#include <string_view>

namespace mirel {
class Action;
}

/// What nearly every scene needs: sound, the safe part of the screen, and a few errands to the host.
namespace mirel::Common {

/// Never destroyed, so nothing of it runs while the process exits.
extern NVAudioControllerT<SoundTemplate>& sound;

/// A step for a sequence that plays the key. An empty key gives null, which a sequence skips.
Action* soundAction(std::string_view key);
/// Preloads every "Common:" sound.
void loadCommonEffect();

/// The visible area, less the margins that the widest phones lose to their cut-out. Place everything by these.
Rect getVisibleRect();
Vec2 getVisibleOrigin();
Size getVisibleSize();

/// True at most once a second across the whole game: for taps that open something.
bool isCanClickObj();

Size getAdsSize();
void showChartBoost(QXChartboostLocation location, bool force = false, bool force2 = false);
void showChartBoostOnPlayButton(bool flag);
void showHuaweiSignInButton();
void hideHuaweiSignInButton();
std::string getUniqueDeviceIdentifier();
/// Asks for a rating, once in the life of an install.
void showFirstTimeRate();
/// Opens the app's store page.
void directJumpRate();

} // namespace mirel::Common
