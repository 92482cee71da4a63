/*
 * Supplies the fixed list that pairs each place in the level order with an item key, and hands its
 * builder to ConfigDataTemplate through InitData.
 */
#include "config/ScrollItemsConfigMapLevel.h"

namespace mirel {
namespace {

// Keys run from "1" to kCount without gaps. A new pair goes before the empty row, takes the next
// number and needs kCount raised with it.
std::vector<ScrollItemsConfigMapLevel> buildRows()
{
    // clang-format off
    return {
        {"1",  "mirel_dress_7"},   {"2",  "mirel_dress_9"},
        {"3",  "mirel_hair_7"},    {"4",  "mirel_hair_9"},
        {"5",  "mirel_hat_6"},     {"6",  "mirel_hat_8"},
        {"7",  "mirel_mask_6"},    {"8",  "mirel_mask_9"},
        {"9",  "mirel_shoes_7"},
        {"10", "p002_building_3"}, {"11", "p002_deco_6"},
        {"12", "pets_dujiao_6"},
        {"13", "pets_dress_6"},    {"14", "pets_dress_9"}, {"15", "pets_dress_11"},
        {"16", "pets_hat_6"},      {"17", "pets_hat_8"},
        {"18", "pets_shoes_6"},
        {},
    };
    // clang-format on
}

} // namespace

void ScrollItemsConfigMapLevel::InitData()
{
    ConfigDataTemplate<ScrollItemsConfigMapLevel>::ensureBuilt(buildRows);
}

} // namespace mirel
