/*
 * Pairs a round and visit day with a gift icon: buildRows() lists the pairs, icon() expands a bare
 * name such as "star04" into its path under bonusicon, and InitData() hands the builder to
 * ConfigDataTemplate.
 */
#include "config/P009PathConfig.h"

namespace mirel {
namespace {

std::string icon(const std::string& name)
{
    return "game/03_minigames/p009/bonusicon/" + name + ".png";
}

std::vector<P009PathConfig> buildRows()
{
    // clang-format off
    return {
        {"1:1", icon("star04")}, {"1:4", icon("star01")}, {"1:7", icon("p002_bg_3")},
        {"2:1", icon("star04")}, {"2:4", icon("star01")}, {"2:7", icon("pets_dress_12")},
        {"3:1", icon("star04")}, {"3:4", icon("star01")}, {"3:7", icon("pets_mask_8")},
        {"4:1", icon("star04")}, {"4:4", icon("star01")}, {"4:7", icon("star02")},
        {":", ""},
    };
    // clang-format on
}

} // namespace

void P009PathConfig::InitData()
{
    ConfigDataTemplate<P009PathConfig>::ensureBuilt(buildRows);
}

} // namespace mirel
