/*
 * Gives scenes the shared sound controller, the usable screen area and thin calls to the host.
 * Origin and size are both taken from one rectangle calculation, so they agree with each other.
 * The store link is read from the configuration at each use, and the rating request leaves a
 * stored mark that keeps it from coming up again.
 */
#include "services/Common.h"

#include "config/CommonTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "framework/bridge/Channel.h"
#include "framework/bridge/Promotion.h"
#include "framework/util/Time.h"

#include <algorithm>

namespace mirel::Common {
namespace {

// A screen whose long side shows the whole design, give or take a point, belongs to a phone with a cut-out.
constexpr float kCutOutAbove = 1660.f;
constexpr float kCutOutBelow = 1665.f;
constexpr float kCutOutInset = 90.1133041f;
constexpr float kLandscapeBottomInset = 43.0080032f;
constexpr float kPortraitBottomInset = 70.9983597f;

constexpr int kClickIntervalMs = 1000;
constexpr char kBannerPosition = '5';
constexpr std::string_view kRatedKey = "first_rate_show";

std::string storeLink()
{
    return CommonTemplate::valueOf("THIS_APP_STORE_URL");
}

} // namespace

NVAudioControllerT<SoundTemplate>& sound = immortal<NVAudioControllerT<SoundTemplate>>();

Action* soundAction(std::string_view key)
{
    // The action runs later, when the caller's text may be gone, so it owns a copy of the key.
    return key.empty() ? nullptr : call([key = std::string(key)] { sound.play(key); });
}

void loadCommonEffect()
{
    for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis("Common"))
        sound.preloadOne(row->key);
}

Rect getVisibleRect()
{
    const Rect all = view().getVisibleRect();
    const float longSide = std::max(all.width, all.height);
    if (longSide <= kCutOutAbove || longSide >= kCutOutBelow)
        return all;
    // Landscape loses the inset at both ends: a width of 1662 leaves about 1481.8.
    if (all.width > all.height)
        return {all.x + kCutOutInset, all.y + kLandscapeBottomInset, all.width - 2.f * kCutOutInset,
                all.height - kLandscapeBottomInset};
    // Portrait loses it once, at the end away from the origin, plus the bottom inset: a height of
    // 1662 leaves about 1500.9.
    return {all.x, all.y + kPortraitBottomInset, all.width, all.height - kCutOutInset - kPortraitBottomInset};
}

Vec2 getVisibleOrigin()
{
    return getVisibleRect().origin();
}

Size getVisibleSize()
{
    return getVisibleRect().size();
}

bool isCanClickObj()
{
    // One shared name means that a tap accepted anywhere holds off the others for 1000 ms.
    return QXUtils::canClick("SCENCE_CLICK", kClickIntervalMs);
}

Size getAdsSize()
{
    return QXUtils::getAdsSize(kBannerPosition);
}

void showChartBoost(QXChartboostLocation location, bool force, bool force2)
{
    QXUtils::showChartboost(1, force, force2, location);
}

void showChartBoostOnPlayButton(bool flag)
{
    QXUtils::showChartboostOnPlayButton(flag, true, true, 1);
}

void showHuaweiSignInButton()
{
    QXUtils::callaction_void(HostAction::ShowSignInButton);
}

void hideHuaweiSignInButton()
{
    QXUtils::callaction_void(HostAction::HideSignInButton);
}

std::string getUniqueDeviceIdentifier()
{
    const std::string id = QXUtils::callaction_retstr(HostAction::DeviceId);
    return id.empty() ? QXUtils::callaction_retstr(HostAction::FallbackDeviceId) : id;
}

void showFirstTimeRate()
{
    if (settings().getInt(kRatedKey) != 0)
        return;
    QXUtils::firstTimeRating({}, {}, storeLink());
    // Marked whatever the player answers, and flushed so that a crash soon after does not bring
    // the question back.
    settings().setInt(kRatedKey, 1);
    settings().flush();
}

void directJumpRate()
{
    QXUtils::openURL(storeLink());
}

} // namespace mirel::Common
