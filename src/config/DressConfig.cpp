/*
 * Supplies the dressing rules for the girl's and the pets' categories as fixed rows, which
 * InitData() hands to ConfigDataTemplate. Rows are filled by position, so their values must keep
 * the field order of DressConfig. Hair goes on as a whole skin, so its row has a skin prefix and
 * no slots. A blank row closes the list.
 */
#include "config/DressConfig.h"

namespace mirel {
namespace {

// The '#' that ends the first piece is needed: adjacent literals join, and without it two slots
// would merge into "qipaoxqiul1".
constexpr char kGirlDressSlots[] = "arml#armlh#armr#armrh#body#bodyh#bodyq#bodys#qipaos#qipaox#"
                                   "qiul1#qiul2#qiur1#qiur2#skirt#skirth";
constexpr char kPetDressSlots[] = "arml#armr#body#bodyq#legl#legr#ling#skirt#skirth#skirtq#skirtyu";

std::vector<DressConfig> buildRows()
{
    // clang-format off
    return {
        // key          skin     resets slots                            offset
        {"mirel_dress", "",      "",    kGirlDressSlots,                 "{0, 360}"},
        {"mirel_hair",  "mirel", "",    "",                              "{0, 670}"},
        {"mirel_hat",   "",      "",    "hat",                           "{0, 670}"},
        {"mirel_mask",  "",      "",    "mask#maskx",                    "{0, 570}"},
        {"mirel_shoes", "",      "",    "shoesl#shoeslh#shoesr#shoesrh", "{0, 30}"},
        {"pets_dujiao", "",      "",    "dujiao",                        "{0, 700}"},
        {"pets_hat",    "",      "",    "hat#hath",                      "{0, 700}"},
        {"pets_dress",  "",      "",    kPetDressSlots,                  "{0, 220}"},
        {"pets_shoes",  "",      "",    "shoesl#shoesr",                 "{0, 0}"},
        {"pets_mask",   "",      "",    "mask",                          "{0, 400}"},
        {},
    };
    // clang-format on
}

} // namespace

void DressConfig::InitData()
{
    ConfigDataTemplate<DressConfig>::ensureBuilt(buildRows);
}

} // namespace mirel
