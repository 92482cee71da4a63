/*
 * Sends the host what concerns ratings, the maker's other games, web pages and analytics, nearly
 * all of it one way. Each function packs its arguments into one text, parted by commas or, for the
 * award and parents' pages, by "|". The rating functions meet in `callRating` and the analytics
 * functions in `umengEvent`, so a change to either format is made in one place.
 */
#include "framework/bridge/Promotion.h"

#include "framework/bridge/Messages.h"
#include "framework/bridge/Startup.h"
#include "framework/bridge/Wire.h"

namespace mirel::QXUtils {
namespace {

constexpr std::string_view kMakerPage = "https://www.example.com/";

} // namespace

void callRating(bool byPlayer, std::string_view first, std::string_view second, std::string_view link, bool flag)
{
    // Both actions carry the same four fields; `byPlayer` alone picks between prompting and
    // checking.
    wire::send(byPlayer ? HostAction::PromptForRating : HostAction::CheckRating, "{},{},{},{}", first, second, link,
               wire::flag(flag));
}

void checkRatingOnStartup(std::string_view first, std::string_view second, std::string_view link, bool flag)
{
    callRating(false, first, second, link, flag);
}

void firstTimeRating(std::string_view first, std::string_view second, std::string_view link)
{
    callRating(false, first, second, link, false);
}

void promptForRating(std::string_view first, std::string_view second, std::string_view link, bool flag)
{
    callRating(true, first, second, link, flag);
    // Only the prompt is counted in analytics; the checks go straight to `callRating` and leave no
    // event.
    umengEvent("initiativeRate");
}

void setRateClickCallbackEnabled(bool enabled)
{
    callaction_void(HostAction::ReportRatingClicks, wire::flag(enabled));
}

bool isMoreGameEnabled()
{
    // Anything but "0" counts as enabled, including the "" that is the answer when there is no
    // host.
    return callaction_retstr(HostAction::IsMoreGamesEnabled) != "0";
}

void updateMoreGameData(std::string_view data, bool flag, std::string_view appId)
{
    // The message is only a warning and does not end the call: the update still goes out if
    // `requireStarted` agrees. Like every message box, it takes the place of the stored answer
    // callback.
    if (appId.empty() || appId == "debug_appid")
        showMessage("ERROR", "please set APPID");
    if (requireStarted("updateMoreGameData"))
        wire::send(HostAction::UpdateMoreGames, "{},{},{}", data, wire::flag(flag), appId);
}

void showMoreGameButton(int x, int y, int width, int height, std::string_view appId, std::string_view link,
                        QXAlignment alignment, char position)
{
    // A negative coordinate is passed on unscaled, so -1 reaches the host as -1, while 0 and above
    // are converted as positions. `position` is a char and is written as that character, '1' as 1
    // and not as its code.
    wire::send(HostAction::ShowMoreGamesButton, "{},{},{},{},{},{},{}", x >= 0 ? design2RuntimeX(x, alignment) : x,
               y >= 0 ? design2RuntimeY(y, alignment) : y, design2RuntimeW(width), design2RuntimeH(height), position,
               appId, link);
}

void hideMoreGameButton()
{
    callaction_void(HostAction::HideMoreGamesButton);
}

void showMoreGameDialog(std::string_view appId, std::string_view link)
{
    wire::send(HostAction::ShowMoreGames, "{},{}", appId, link);
}

void setMoreGameFolder(std::string_view folder)
{
    callaction_void(HostAction::SetMoreGamesFolder, folder);
}

void setMoreGameDialogClickCallbackEnabled(bool enabled)
{
    callaction_void(HostAction::ReportMoreGamesClicks, wire::flag(enabled));
}

void setMoreGameEventCallbackEnabled()
{
    callaction_void(HostAction::ReportMoreGamesEvents);
}

void openURL(std::string_view url)
{
    callaction_void(HostAction::OpenUrl, url);
}

void openMakerPage(std::string_view link)
{
    openURL(link.empty() ? kMakerPage : link);
}

void showAwardDialog(std::string_view appId, std::string_view link)
{
    wire::send(HostAction::ShowAwardPage, "{}|{}", appId, link);
}

void showForParentDialog(std::string_view appId, std::string_view link)
{
    wire::send(HostAction::ShowParentsPage, "{}|{}", appId, link);
}

void umengEvent(std::string_view event, std::initializer_list<std::string_view> parameters)
{
    std::string text(event);
    // Each parameter brings its own comma, so an event without any is sent as the bare name, and
    // "level" with "3" becomes "level,3".
    for (const std::string_view parameter : parameters)
        text.append(",").append(parameter);
    callaction_void(HostAction::AnalyticsEvent, text);
}

void umengEvent0(std::string_view event)
{
    umengEvent(event);
}

void umengEvent1(std::string_view event, std::string_view value)
{
    umengEvent(event, {value});
}

} // namespace mirel::QXUtils
