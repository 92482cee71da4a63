/*
 * Builds the game's application object for the host and runs its life from launch, through the
 * background, to the return. Launch sets the design size and the language before it makes the
 * first scene, then loads the common sounds and starts the random numbers, the session timer and
 * the listener for the host's news. Going to the background notes the time, and coming back
 * compares with it: a short absence goes on with the session, a long one begins another.
 */
#include "flow/App.h"

#include "config/AppSettings.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "flow/DesignSize.h"
#include "flow/launch/SessionTimer.h"
#include "flow/launch/Splash.h"
#include "framework/bridge/Device.h"
#include "framework/bridge/Notifications.h"
#include "framework/bridge/Promotion.h"
#include "framework/bridge/Protocol.h"
#include "framework/bridge/Sound.h"
#include "framework/bridge/Startup.h"
#include "framework/util/Chance.h"
#include "framework/util/Time.h"
#include "services/Common.h"

#include <fmt/format.h>

#include <array>

namespace mirel {
namespace {

/// An absence of this length or more begins a new session.
constexpr std::int64_t kSessionGapMs = 90'000;

/// By language number. English is what lies in the asset folder itself.
constexpr std::array<std::string_view, 13> kLanguageFolders{"",       "zh-cn/", "fr-fr/", "it-it/", "de-de/",
                                                            "es-es/", "nl-nl/", "ru-ru/", "ko-kr/", "ja-jp/",
                                                            "hu-hu/", "pt-pt/", "ar-sa/"};

// The two scales stay at 1 until this has run, so it comes before anything that places nodes by
// them. A visible width of 831.5, for instance, gives a width scale of 0.5.
void setUpView()
{
    view().setDesignSize(kDesignSize);
    TO_SCALE_WIDTH = Common::getVisibleSize().width / kDesignSize.width;
    TO_SCALE_HEIGHT = Common::getVisibleSize().height / kDesignSize.height;
}

void setUpLanguage()
{
    ConfigLanguageSetting* setting = ConfigLanguageSetting::instance();
    setting->setCurLanguage(app::kStartLanguage);
    // The cast turns a negative number into a huge one, so the upper bound refuses it too. Number
    // 0 needs no extra path, 2 adds "fr-fr/", and 13 or more adds nothing.
    const auto language = static_cast<std::size_t>(setting->getCurLanguage());
    if (language > 0 && language < kLanguageFolders.size())
        files::addSearchPath(kLanguageFolders.at(language), true);
}

void playMoreGamesSound(const std::any& data)
{
    // The pointer form gives null instead of throwing when the data is not a std::string. A text
    // other than the three below makes no sound.
    const auto* news = std::any_cast<std::string>(&data);
    if (!news)
        return;
    if (*news == "show")
        Common::sound.play("Common:popup");
    else if (*news == "close")
        Common::sound.play("Common:close");
    else if (*news == "selected")
        Common::sound.play("Common:button");
}

class App final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        setUpView();
        setUpLanguage();
        director().replaceScene(Splash::createScene());

        QXUtils::start();
        QXUtils::randomize();
        sessionTimer_.sessionStart();
        Common::loadCommonEffect();

        QXUtils::setMoreGameEventCallbackEnabled();
        moreGamesListener_ = events().on(hostEvent::kMoreGames, &playMoreGamesSound);
        NVLocalNotification::clearLocalNotification();
        logDebug("QXUtils", "applicationDidFinishLaunching: -- APP TARGET Google --");
        return true;
    }

    void applicationDidEnterBackground() override
    {
        director().stop();
        QXUtils::pauseSound3x();
        leftAtMs_ = QXUtils::millisecond();
        NVLocalNotification::setLocalNotification();
    }

    void applicationWillEnterForeground() override
    {
        director().restart();
        QXUtils::resumeSound();

        // The bound itself counts as new: 90,000 ms away begins a session, 89,999 does not.
        // `onAppResume` below hears of either case.
        const bool isNewSession = QXUtils::millisecond() - leftAtMs_ >= kSessionGapMs;
        if (isNewSession) {
            if (QXUtils::getPlatformStoreName() != "YunOS")
                QXUtils::showChartboostOnAppResume(true, false, 1);
            sessionTimer_.sessionResume();
        } else {
            logDebug("QXUtils",
                     fmt::format("applicationWillEnterForeground: session resume less than: {}", kSessionGapMs));
        }
        NVLocalNotification::clearLocalNotification();
        QXUtils::onAppResume(isNewSession);
    }

private:
    SessionTimer sessionTimer_;
    Listener moreGamesListener_;
    std::int64_t leftAtMs_ = 0;
};

} // namespace

std::unique_ptr<Application> createApplication()
{
    logDebug("QXUtils", "createApplication: app init");
    return std::make_unique<App>();
}

} // namespace mirel
