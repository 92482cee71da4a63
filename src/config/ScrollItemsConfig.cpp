/*
 * Generates one row for each numbered item from a short description of its category. buildRows()
 * walks kSeries and calls makeItem() for each number, which expands the path patterns and lets
 * setUnlock() look up how the item is obtained. The category name ties it all together: it starts
 * the item's key and finds its entries in kUnlocks and kFreeAtZero, so a misspelt name there
 * leaves the items free without an error. InitData() hands the builder to ConfigDataTemplate.
 */
#include "config/ScrollItemsConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mirel {
namespace {

/// The numbered items of one category. In a path, {0} stands for the item's number.
struct Series {
    std::string_view category;
    // Leaves out cancel and reset items, which get no rows here: pets_dujiao is "9+2" among the
    // categories but 9 here.
    int count;
    bool wishedFor;
    float scale;
    std::string_view root;
    // {0:03} pads to three digits and {0} doesn't: for item 2, "bgicon/{0:03}.png" ends in
    // "002.png" while "bg/{0}/" becomes "bg/2/". The index is written out because a pattern may
    // use the number twice.
    std::string_view itemFile;
    std::string_view resource = {}; ///< when it is not the item file itself
};

constexpr bool yes = true;
constexpr bool no = false;
constexpr std::string_view kHub = "game/02_main/";
constexpr std::string_view kGames = "game/03_minigames/";
// More than a path: makeItem() treats a series with this root as models, so other kinds of item
// can't be given it.
constexpr std::string_view kPetSkeletons = "game/skeleton/p007/";
// Ordered by skeleton number, starting at 1. The names are also the keys of the pets in
// ModelConfig.cpp, so both must change together.
constexpr std::array kPets{"sheep", "unicorn", "elephant", "kitty", "mouse", "cow", "dog"};

// clang-format off
constexpr Series kSeries[] = {
    {"mirel_dress",    11, no,  1.2f, kGames, "p001/icon/dress/{0:03}.png"},
    {"mirel_hair",     13, no,  1.2f, kGames, "p001/icon/hair/{0:03}.png"},
    {"mirel_hat",       9, no,  1.2f, kGames, "p001/icon/hat/{0:03}.png"},
    {"mirel_mask",     10, no,  1.2f, kGames, "p001/icon/mask/{0:03}.png"},
    {"mirel_shoes",     9, no,  1.2f, kGames, "p001/icon/shoes/{0:03}.png"},
    {"p002_bg",         4, no,  1.2f, kHub,   "bgicon/{0:03}.png",             "bg/{0}/"},
    {"p002_building",   4, no,  1.2f, kHub,   "buildingicon/{0:03}.png",       "building/{0}/"},
    {"p002_deco",       7, no,  1.2f, kHub,   "decoicon/{0:03}.png"},
    {"p004_bing",       5, no,  0.4f, kGames, "p004/{0:03}.png"},
    {"p004_cream",      3, yes, 1.0f, kGames, "p004/creamtool{0:03}.png"},
    {"p004_eye",        8, yes, 1.0f, kGames, "p004/decoicon/eye/{0:03}.png",  "p004/deco/eye/{0:03}.png"},
    {"p004_ear",        8, yes, 1.0f, kGames, "p004/decoicon/ear/{0:03}.png",  "p004/deco/ear/{0:03}.png"},
    {"p004_horn",       8, yes, 1.0f, kGames, "p004/decoicon/horn/{0:03}.png", "p004/deco/horn/{0:03}.png"},
    {"p004_deco",      11, yes, 1.2f, kGames, "p004/decoicon/deco/{0:03}.png", "p004/deco/deco/{0:03}.png"},
    {"p004_pet",        7, no,  0.4f, kPetSkeletons, "pet{0:03}/pet{0:03}"},
    {"p005_deco",      10, yes, 1.2f, kGames, "p005/decoicon/{0:03}.png",      "p005/deco/{0:03}.png"},
    {"p005_pattern",    8, yes, 1.0f, kGames, "p005/patternbrush/{0:03}.png"},
    {"p006_deco",      10, yes, 1.2f, kGames, "p006/decoicon/{0:03}.png"},
    {"p006_pattern_1",  6, yes, 1.0f, kGames, "p006/patternPen/{0:03}.png"},
    {"p006_pattern_2",  6, yes, 1.0f, kGames, "p006/patternPen/{0:03}.png"},
    {"p006_pattern_3",  6, yes, 1.0f, kGames, "p006/patternPen/{0:03}.png"},
    {"p006_pattern_4",  6, yes, 1.0f, kGames, "p006/patternPen/{0:03}.png"},
    {"p006_pattern_5",  6, yes, 1.0f, kGames, "p006/patternPen/{0:03}.png"},
    {"p006_pet",        7, no,  0.4f, kPetSkeletons, "pet{0:03}/pet{0:03}"},
    {"p006_star",       8, yes, 1.0f, kGames, "p006/starsPen/{0:03}.png"},
    {"p006_style",      5, yes, 3.0f, kGames, "p006/styleIcon/{0:03}.png"},
    {"p007_bathbombs",  4, yes, 1.0f, kGames, "p007/ball/{0:03}.png"},
    {"pets_dujiao",     9, yes, 1.2f, kGames, "p008/icon/dujiao/{0:03}.png"},
    {"pets_dress",     12, yes, 1.2f, kGames, "p008/icon/dress/{0:03}.png"},
    {"pets_hat",        8, yes, 1.2f, kGames, "p008/icon/hat/{0:03}.png"},
    {"pets_shoes",      8, yes, 1.2f, kGames, "p008/icon/shoes/{0:03}.png"},
};

// One way to obtain an item. What param means depends on the type: a price for Hearts, the level
// to reach for Level.
struct Unlock {
    int item;
    UnlockRule type;
    int param;
};

// These helpers keep the table below short and fix the parameter where it doesn't vary: star(11)
// is {11, StarBonus, 9} and daily(13) is {13, DailyBonus, 0}.
constexpr Unlock hearts(int item, int price) { return {item, UnlockRule::Hearts, price}; }
constexpr Unlock level(int item, int from)   { return {item, UnlockRule::Level, from}; }
constexpr Unlock daily(int item)             { return {item, UnlockRule::DailyBonus, 0}; }
constexpr Unlock star(int item)              { return {item, UnlockRule::StarBonus, 9}; }

/// Every item that is not listed here is free.
const std::map<std::string_view, std::vector<Unlock>> kUnlocks{
    {"mirel_dress",    {hearts(3, 8), hearts(6, 10), level(7, 7), level(9, 9), star(11)}},
    {"mirel_hair",     {hearts(3, 4), hearts(6, 5), level(7, 4), level(9, 9), hearts(11, 5), daily(13)}},
    {"mirel_hat",      {hearts(3, 3), hearts(5, 5), level(6, 3), level(8, 6), daily(9)}},
    {"mirel_mask",     {hearts(3, 3), hearts(5, 3), level(6, 2), hearts(7, 5), level(9, 10), daily(10)}},
    {"mirel_shoes",    {hearts(3, 3), hearts(6, 4), level(7, 8), daily(9)}},
    {"p002_bg",        {hearts(2, 8), star(3)}},
    {"p002_building",  {hearts(2, 8), level(3, 10)}},
    {"p002_deco",      {hearts(3, 5), hearts(5, 6), level(6, 8)}},
    {"p004_cream",     {hearts(2, 5)}},
    {"p004_eye",       {hearts(3, 5), hearts(6, 5)}},
    {"p004_ear",       {hearts(3, 3), hearts(6, 5)}},
    {"p004_horn",      {hearts(3, 5), hearts(6, 5)}},
    {"p004_deco",      {hearts(3, 3), hearts(5, 4), hearts(8, 5)}},
    {"p005_deco",      {hearts(4, 3), hearts(7, 4), hearts(8, 5), hearts(10, 5)}},
    {"p005_pattern",   {hearts(3, 5), hearts(5, 5), hearts(7, 5), hearts(8, 6)}},
    {"p006_deco",      {hearts(3, 3), hearts(6, 3), hearts(8, 4), hearts(10, 5)}},
    {"p006_pattern_1", {hearts(3, 5), hearts(5, 5), hearts(6, 5)}},
    {"p006_pattern_2", {hearts(3, 5), hearts(5, 5), hearts(6, 5)}},
    {"p006_pattern_3", {hearts(3, 5), hearts(5, 5), hearts(6, 5)}},
    {"p006_pattern_4", {hearts(3, 5), hearts(5, 5), hearts(6, 5)}},
    {"p006_pattern_5", {hearts(3, 5), hearts(5, 5), hearts(6, 5)}},
    {"p006_star",      {hearts(3, 5), hearts(7, 5), hearts(8, 5)}},
    {"p006_style",     {hearts(4, 3), hearts(5, 5)}},
    {"p007_bathbombs", {hearts(2, 5), hearts(4, 5)}},
    {"pets_dujiao",    {hearts(3, 3), hearts(5, 4), level(6, 3), hearts(8, 5), daily(9)}},
    {"pets_dress",     {hearts(3, 7), hearts(5, 8), level(6, 6), hearts(8, 10), level(9, 5), level(11, 10), star(12)}},
    {"pets_hat",       {hearts(3, 4), hearts(5, 4), level(6, 5), level(8, 4)}},
    {"pets_shoes",     {hearts(3, 4), hearts(5, 6), level(6, 7), daily(8)}},
};

/// Free items whose parameter is "0" rather than empty.
const std::map<std::string_view, std::vector<int>> kFreeAtZero{
    {"mirel_dress", {1, 2}},
    {"mirel_hair",  {1, 2, 5}},
    {"mirel_hat",   {1, 2}},
    {"mirel_mask",  {1, 2}},
    {"mirel_shoes", {1, 2, 5}},
    {"p005_deco",   {1, 2, 3, 5, 6}},
};
// clang-format on

void setUnlock(ScrollItemsConfig& item, std::string_view category, int number)
{
    // Comes before the rules, so an item that is in both maps ends up with its rule's parameter.
    // Free items outside this map, such as item 9 of p005_deco, are left as they were.
    const auto zeros = kFreeAtZero.find(category);
    if (zeros != kFreeAtZero.end() && std::ranges::count(zeros->second, number) > 0)
        item.unlockParam = "0";

    // Some categories have no rules at all, p004_bing for one; their items stay free.
    const auto unlocks = kUnlocks.find(category);
    if (unlocks == kUnlocks.end())
        return;

    // Compares the number with each entry's item field and takes the first match, so a second rule
    // for the same item would have no effect.
    const auto unlock = std::ranges::find(unlocks->second, number, &Unlock::item);
    if (unlock != unlocks->second.end()) {
        item.unlockType = unlock->type;
        // Stored as text: hearts(3, 8) gives "8". A daily item gets "0", just like the free items
        // above, so the parameter alone can't tell them apart; the type has to be read too.
        item.unlockParam = std::to_string(unlock->param);
    }
}

ScrollItemsConfig makeItem(const Series& series, int number)
{
    // The pattern comes from the table at run time, so it needs fmt::runtime and isn't checked by
    // the compiler; a malformed one throws while the rows are built. The root is put in front
    // afterwards and isn't formatted. Item 3 of p004_eye gets the resource
    // "game/03_minigames/p004/deco/eye/003.png".
    const auto path = [&](std::string_view pattern) {
        return std::string(series.root) + fmt::format(fmt::runtime(pattern), number);
    };

    ScrollItemsConfig item;
    item.key = ScrollItemsConfig::keyOf(series.category, number);
    item.isGuestNeed = series.wishedFor;
    item.scale = series.scale;
    item.offset = "{-30, 30}";
    item.itemFile = path(series.itemFile);
    // Falls back on itemFile, which must therefore be set first.
    item.resourcePath = series.resource.empty() ? item.itemFile : path(series.resource);
    setUnlock(item, series.category, number);

    // Comes last because it replaces the general offset. For these items the file is a skeleton
    // path without extension, and number 4 gives the same path that ModelConfig.cpp builds for
    // kitty.
    if (series.root == kPetSkeletons) {
        item.dragoutKind = DragoutKind::Model;
        // Numbers start at 1 and the array at 0, so item 4 takes index 3. A series longer than
        // kPets makes at() throw instead of reading past the end.
        item.modelName = kPets.at(number - 1);
        item.animation = "aniIdle";
        item.offset = "{0, 0}";
    }
    return item;
}

std::vector<ScrollItemsConfig> buildRows()
{
    std::vector<ScrollItemsConfig> items;
    for (const Series& series : kSeries) {
        // Starts at 1 because the number goes straight into keys, file names and unlock rules.
        for (int number = 1; number <= series.count; ++number)
            items.push_back(makeItem(series, number));
    }
    // A default row ends the list, so code that walks all rows must expect one with no category or
    // number.
    items.emplace_back();
    return items;
}

} // namespace

// Must not be reached from another file's static initialiser: kUnlocks and kFreeAtZero are maps
// filled at program start and might still be empty then.
void ScrollItemsConfig::InitData()
{
    ConfigDataTemplate<ScrollItemsConfig>::ensureBuilt(buildRows);
}

std::string ScrollItemsConfig::keyOf(std::string_view category, int number)
{
    // Not padded, unlike the file names: "mirel_hair_3". A category may itself end in a number, so
    // item 2 of p006_pattern_1 is "p006_pattern_1_2", and only the part after the last '_' is the
    // item.
    return fmt::format("{}_{}", category, number);
}

} // namespace mirel
