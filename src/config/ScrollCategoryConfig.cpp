/*
 * Expands a compact table of menu categories into full ScrollCategoryConfig rows. buildRows()
 * joins each root with its folder and icon and turns the selection mode into two flags, and
 * InitData() hands the result to ConfigDataTemplate. The item count stays text, so numberedItems()
 * has to extract the number, while itemIcon() builds on the folder that was joined here. A blank
 * row ends the list.
 */
#include "config/ScrollCategoryConfig.h"

#include <fmt/format.h>

#include <cstdlib>

namespace mirel {
namespace {

/// How many items of a category can be selected at once.
enum Selection { One, OneOrNone, Many };

// The source form of a category. Its values are given by position, so a new field has to be added
// to each line of kRows in the same place.
struct Row {
    const char* key;
    // The part before any '+' must equal the category's count in kSeries of ScrollItemsConfig.cpp,
    // which creates the items themselves: "11+1" here goes with 11 there.
    const char* itemCount;
    bool wishedFor;
    Selection selection;
    std::string_view root;
    std::string_view itemFolder;
    // Relative to root like itemFolder. Empty for a category without a button of its own.
    std::string_view icon;
};

constexpr bool yes = true;
constexpr bool no = false;
// The roots end in '/', as do the item folders, because the parts are joined without a separator.
constexpr std::string_view kCommon = "game/01_common/";
constexpr std::string_view kHub = "game/02_main/";
constexpr std::string_view kGames = "game/03_minigames/";

// clang-format off
constexpr Row kRows[] = {
    {"mirel_hat",      "9",    no,  OneOrNone, kGames,  "p001/icon/hat/",            "p001/icon/hat.png"},
    {"mirel_hair",     "13",   no,  One,       kGames,  "p001/icon/hair/",           "p001/icon/hair.png"},
    {"mirel_dress",    "11",   no,  OneOrNone, kGames,  "p001/icon/dress/",          "p001/icon/dress.png"},
    {"mirel_mask",     "10",   no,  OneOrNone, kGames,  "p001/icon/mask/",           "p001/icon/mask.png"},
    {"mirel_shoes",    "9",    no,  One,       kGames,  "p001/icon/shoes/",          "p001/icon/shoes.png"},
    {"pets_hat",       "8",    yes, OneOrNone, kGames,  "p008/icon/hat/",            "p008/icon/hat.png"},
    {"pets_dujiao",    "9+2",  yes, One,       kGames,  "p008/icon/dujiao/",         "p008/icon/dujiao.png"},
    {"pets_dress",     "12",   yes, OneOrNone, kGames,  "p008/icon/dress/",          "p008/icon/dress.png"},
    {"pets_shoes",     "8",    yes, One,       kGames,  "p008/icon/shoes/",          "p008/icon/shoes.png"},
    {"p002_bg",        "4",    no,  One,       kHub,    "bgicon/",                   "mainicon/bg.png"},
    {"p002_building",  "4",    no,  One,       kHub,    "buildingicon/",             "mainicon/building.png"},
    {"p002_deco",      "7",    no,  Many,      kHub,    "decoicon/",                 "mainicon/deco.png"},
    {"p004_bing",      "5",    no,  One,       kGames,  "p004/bingicon/",            ""},
    {"p004_deco",      "11+1", yes, One,       kGames,  "p004/decoicon/deco/",       "p004/decoicon/decoicon.png"},
    {"p004_eye",       "8",    yes, OneOrNone, kGames,  "p004/decoicon/eye/",        "p004/decoicon/eyeicon.png"},
    {"p004_ear",       "8",    yes, OneOrNone, kGames,  "p004/decoicon/ear/",        "p004/decoicon/earicon.png"},
    {"p004_horn",      "8",    yes, OneOrNone, kGames,  "p004/decoicon/horn/",       "p004/decoicon/hornicon.png"},
    {"p004_pet",       "7",    no,  Many,      kCommon, "character/pet/",            ""},
    {"p005_pattern",   "8",    yes, One,       kGames,  "p005/patternicon/",         ""},
    {"p005_deco",      "10+1", yes, One,       kGames,  "p005/decoicon/",            ""},
    {"p006_style",     "5",    yes, One,       kGames,  "p006/styleIcon/",           ""},
    {"p006_pattern_1", "6",    yes, One,       kGames,  "p006/patternIcon/Icon001/", ""},
    {"p006_pattern_2", "6",    yes, One,       kGames,  "p006/patternIcon/Icon002/", ""},
    {"p006_pattern_3", "6",    yes, One,       kGames,  "p006/patternIcon/Icon003/", ""},
    {"p006_pattern_4", "6",    yes, One,       kGames,  "p006/patternIcon/Icon004/", ""},
    {"p006_pattern_5", "6",    yes, One,       kGames,  "p006/patternIcon/Icon005/", ""},
    {"p006_star",      "8",    yes, One,       kGames,  "p006/starsIcon/",           ""},
    {"p006_deco",      "10+1", yes, One,       kGames,  "p006/decoicon/",            ""},
    {"p006_pet",       "7",    no,  Many,      kCommon, "character/pet/",            ""},
    {"p007_bathbombs", "4",    yes, Many,      kGames,  "p007/guesticon/",           ""},
    {"p004_cream",     "3",    yes, Many,      kGames,  "p004/guesticon/",           ""},
};
// clang-format on

std::vector<ScrollCategoryConfig> buildRows()
{
    std::vector<ScrollCategoryConfig> categories;
    for (const Row& row : kRows) {
        // Designated initialisers must follow the order in which the struct declares its fields.
        // The two flags come from one mode: One sets neither, OneOrNone sets just
        // isClickCancelAble, and Many sets both. An empty icon is kept empty, since joining it
        // would leave the bare root, which no longer tests as empty.
        categories.push_back({
            .key = row.key,
            .isGuestNeed = row.wishedFor,
            .itemCount = row.itemCount,
            .isMultiSelect = row.selection == Many,
            .isClickCancelAble = row.selection != One,
            .isRemoveOnDragout = false,
            .iconPath = row.icon.empty() ? "" : fmt::format("{}{}", row.root, row.icon),
            .itemFolder = fmt::format("{}{}", row.root, row.itemFolder),
            .floatValue = 30.f,
        });
    }
    // Made from the struct's defaults, so its key is empty and its floatValue is 0, not the 30 of
    // the rows above.
    categories.emplace_back();
    return categories;
}

} // namespace

void ScrollCategoryConfig::InitData()
{
    ConfigDataTemplate<ScrollCategoryConfig>::ensureBuilt(buildRows);
}

int ScrollCategoryConfig::numberedItems() const
{
    // atoi stops at the first character that isn't a digit, so "9+2" gives 9 and "12" gives 12.
    // The blank closing row has an empty count and gives 0.
    return std::atoi(itemCount.c_str());
}

std::string ScrollCategoryConfig::itemIcon(int number) const
{
    // Pads to at least three digits: item 3 of pets_hat is
    // "game/03_minigames/p008/icon/hat/003.png". The number isn't checked against numberedItems().
    return fmt::format("{}{:03}.png", itemFolder, number);
}

} // namespace mirel
