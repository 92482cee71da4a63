#pragma once

/// Everything that may differ from one build of the app to the next.
namespace mirel::app {

/// Turns the for-parents buttons into doors to the developers' scene menu.
inline constexpr bool DEBUG_APP = false;

/// The language number chosen at every launch: Chinese.
inline constexpr int kStartLanguage = 1;

/// The Android package, without a store's suffix.
inline constexpr char kPackageName[] = "com.example.mirel";
/// The app's identifier at the maker's own services: a date and a product abbreviation.
inline constexpr char kAppId[] = "20260314MIRL";
inline constexpr char kSharingServiceAppId[] = "mirel-sharing";

// A package name is appended to each of these two.
inline constexpr char kStoreLinkPrefix[] = "market://store.example.com/details?id=";
inline constexpr char kWebStoreLinkPrefix[] = "https://store.example.com/apps/details?id=";

// The app's page in the vendor's own stores.
inline constexpr char kVendorStoreLink[] = "https://vendor.example.com/app/mirel";
inline constexpr char kChineseVendorStoreLink[] = "https://cn.vendor.example.com/app/mirel";

inline constexpr char kMoreGamesLink[] = "https://store.example.com/search?q=Varnok";
inline constexpr char kAwardPageLink[] = "https://www.example.com/mirel/awards";
inline constexpr char kParentsPageLink[] = "https://www.example.com/mirel/parents";

inline constexpr char kFeedbackAddress[] = "feedback@example.com";
inline constexpr char kContestAddress[] = "contest@example.com";

} // namespace mirel::app
