#pragma once

#include "framework/bridge/Pixels.h"

#include <initializer_list>
#include <string_view>

/// Ratings, the maker's other games and pages, and analytics.
namespace mirel::QXUtils {

// The two texts before the store's link, and the flag, are the host's to interpret.
void callRating(bool byPlayer, std::string_view first, std::string_view second, std::string_view link, bool flag);
void checkRatingOnStartup(std::string_view first, std::string_view second, std::string_view link, bool flag);
void firstTimeRating(std::string_view first, std::string_view second, std::string_view link);
void promptForRating(std::string_view first, std::string_view second, std::string_view link, bool flag);
void setRateClickCallbackEnabled(bool enabled);

bool isMoreGameEnabled();
void updateMoreGameData(std::string_view data, bool flag, std::string_view appId);
/// In design points. A negative x or y leaves the place to the host.
void showMoreGameButton(int x, int y, int width, int height, std::string_view appId, std::string_view link,
                        QXAlignment alignment = QXAlignment::AsIs, char position = '1');
void hideMoreGameButton();
void showMoreGameDialog(std::string_view appId, std::string_view link);
void setMoreGameFolder(std::string_view folder);
void setMoreGameDialogClickCallbackEnabled(bool enabled);
/// From now on the host reports what becomes hostEvent::kMoreGames.
void setMoreGameEventCallbackEnabled();

void openURL(std::string_view url);
/// The maker's own page when there is no link.
void openMakerPage(std::string_view link = {});
void showAwardDialog(std::string_view appId, std::string_view link);
void showForParentDialog(std::string_view appId, std::string_view link);

void umengEvent(std::string_view event, std::initializer_list<std::string_view> parameters = {});
void umengEvent0(std::string_view event);
void umengEvent1(std::string_view event, std::string_view value);

} // namespace mirel::QXUtils
