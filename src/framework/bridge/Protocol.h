#pragma once

#include <string_view>

namespace mirel {

/// What the game asks of its host. The numbers are shared with the host and never change.
enum class HostAction {
    // Sent, with no answer
    OpenUrl = 1,
    SendMail = 2,
    SharePhoto = 8,
    ShowBanner = 12,
    HideBanner = 13,
    SplashEnded = 14,
    LeaveKey = 16,
    AddToAlbum = 17,
    ShowMoreGamesButton = 19,
    HideMoreGamesButton = 20,
    UpdateMoreGames = 21,
    CheckRating = 22,
    PromptForRating = 23,
    SetMoreGamesFolder = 24,
    ShowMoreGames = 25,
    ShowAwardPage = 29,
    ShowInterstitial = 31,
    AlbumSaveEnded = 34,
    PrepareFullScreenAd = 41,
    ShowFullScreenAd = 42,
    AnalyticsEvent = 43,
    StopRecording = 46,
    StopPlayback = 48,
    ClearNotifications = 49,
    AddNotification = 50,
    ShowParentsPage = 63,
    ReportMoreGamesClicks = 83,
    ReportRatingClicks = 86,
    ReportMoreGamesEvents = 89,
    ShowOfferwall = 92,
    CheckOfferwallReward = 96,
    EnableParentControl = 97,
    ShowSignInButton = 115,
    HideSignInButton = 116,
    Vibrate = 117,
    ImpactFeedback = 133,
    ShowCrossPromotion = 135,
    RequestPermissions = 6001,

    // Answered at once with a text
    AlbumFolder = 5,
    AppVersion = 18,
    ListFolder = 28,
    BackPressed = 32,
    DeviceType = 33,
    IsBannerShown = 36,
    TemporaryFolder = 40,
    IsBannerOnScreen = 57,
    HasNetwork = 64,
    StoreName = 78,
    IsMoreGamesEnabled = 79,
    Uptime = 80,
    IsOfferwallReady = 93,
    BannerSize = 102,
    HasWifi = 104,
    DeviceId = 105,
    SystemName = 106,
    AnalyticsDeviceType = 107,
    FallbackDeviceId = 112,
    LocalizedText = 114,
    IsInterstitialReady = 118,
    StoreChannel = 126,
    HasPermissions = 6000,

    // Answered later, with the action's own number as the answer's type
    AskYesNo = 3,
    ShowMessage = 7,
    AskThreeButtons = 27,
    ShowCamera = 30,
    StartRecording = 45,
    PlayRecording = 47,
    PlayVideo = 90,
};

/// What the host tells the game unasked. An answer of any other type goes to the stored callback.
enum class AnswerType {
    Quit = 16,
    /// The text is the event's name, a comma and its value.
    Event = 56,
    MoreGamesShown = 68,
    MoreGamesClosed = 69,
    MoreGamesSelected = 70,
    OverlayClosed = 76,
    OfferwallResult = 91,
    PauseSound = 94,
    ResumeSound = 95,
    AdStarted = 119,
    AdClosed = 120,
    AdFailed = 121,
    AdClicked = 122,
    Permissions = 6002,
};

constexpr AnswerType answerTo(HostAction action)
{
    return static_cast<AnswerType>(action);
}

/// As the result of an answer of any type, this only asks for memory back.
inline constexpr int kLowMemoryResult = 15;

/// The events that answers turn into. The data of each is a std::string unless it says otherwise.
namespace hostEvent {

/// "show", "close" or "selected".
inline constexpr std::string_view kMoreGames = "nvMoreGameEvent";
/// An int.
inline constexpr std::string_view kOfferwall = "nvOfferwallNotifi";
inline constexpr std::string_view kAdStarted = "nvInterstitialStartedNotif";
inline constexpr std::string_view kAdClosed = "nvInterstitialClosedNotif";
inline constexpr std::string_view kAdFailed = "nvInterstitialFailNotif";
inline constexpr std::string_view kAdClicked = "nvAdsClick";
/// The permissions last asked for when they were granted, else "".
inline constexpr std::string_view kPermissions = "nvAndroidPermissionNotif";

} // namespace hostEvent
} // namespace mirel
