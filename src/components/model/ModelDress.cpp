// What a model wears: items, hairstyles, the stored outfit and the player's paintings.

#include "components/model/Model.h"

#include "config/DressConfig.h"
#include "engine/core/Missing.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/Mishaps.h"
#include "framework/nodes/QXSprite.h"
#include "framework/util/Text.h"
#include "services/ModelFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mirel {
namespace {

/// A picture that the player painted for one of the slots.
struct Painting {
    std::string_view ending;
    const char* slot;
    bool upsideDown;
};

constexpr std::array kPaintings{
    Painting{modelFiles::kRightWing, "wingr", false},
    Painting{modelFiles::kLeftWing, "wingl", false},
    Painting{modelFiles::kFacePaint, "mask", true},
};
constexpr std::string_view kFaceBone = "mask";

// Every name but elephant and mouse gets 101.
int ownHornOf(std::string_view pet)
{
    if (pet == "elephant")
        return 102;
    return pet == "mouse" ? 103 : 101;
}

// Stays silent about an unknown name, which suits the check of a stored outfit; getCategory also
// notes the miss.
const DressConfig* findCategory(std::string_view category)
{
    // The table ends in a blank row.
    return category.empty() ? nullptr : ConfigDataTemplate<DressConfig>::Tem(category);
}

const DressConfig* getCategory(std::string_view category)
{
    const DressConfig* config = findCategory(category);
    if (!config)
        missing::note("dress category", category);
    return config;
}

// "a#b" gives a and b. An empty list gives no pieces, so loops over it do nothing.
std::vector<std::string> piecesOf(std::string_view list)
{
    return list.empty() ? std::vector<std::string>{} : QXUtils::split(list, "#");
}

// At least two digits: item 3 ends in "03", item 12 in "12" and item 100 in "100".
std::string skinOf(const DressConfig& config, int index)
{
    return fmt::format("{}{:02}", config.skinPrefix, index);
}

/// Whether an entry of a stored outfit means anything to this model.
bool fits(const Model& model, std::string_view category, int index)
{
    const DressConfig* config = findCategory(category);
    // The prefix keeps a pet's item off Mirel, and hers off a pet. Callers turn an unreadable
    // value into -1, which fails here.
    if (!config || index < 0 || category.starts_with("pets_") != model.isAnimal())
        return false;
    if (!config->skinPrefix.empty())
        return model.getSkeleton()->hasSkin(skinOf(*config, index));

    const std::vector<std::string> slots = piecesOf(config->slots);
    // getSlotFile falls back to the empty picture when the item has no file, so another answer
    // means that a picture exists.
    const auto isDrawn = [&](const std::string& slot) {
        const bool withFolder = slots.size() > 1;
        return model.getSlotFile(category, slot, index, withFolder) !=
               model.getSlotEmputyFile(category, slot, withFolder);
    };
    return index == 0 || std::ranges::any_of(slots, isDrawn);
}

} // namespace

void Model::changeDressUp(std::string_view category, int index, bool save)
{
    const DressConfig* config = getCategory(category);
    if (!config || (category.ends_with("dress") && index <= 0))
        return;

    if (config->skinPrefix.empty()) {
        if (index > 0) {
            // Only putting something on ousts its rivals; index 0 leaves them. Each loses its
            // entry as well as its pictures, or it would be saved though it no longer shows.
            for (const std::string& rival : piecesOf(config->resetCategories)) {
                dressMap_.erase(rival);
                changeDressItem(rival, 0);
            }
        }
        changeDressItem(config->key, index);
    } else if (index != getCategorySelectedIndex(config->key)) {
        // Every other garment has to be put on again after this, so the same item is skipped. The
        // comparison needs the old item in dressMap_, which is why the new one is noted further
        // down.
        changeSkin(config->key, skinOf(*config, index));
    }

    // Set after the change, because changeSkin comes back into this method for the other garments,
    // and each leaves its own name here.
    lastCategory_ = config->key;
    dressMap_[config->key] = index;
    if (save)
        saveDataToFile();
    purgeCachedData();
}

void Model::changeSkin(std::string_view category, const std::string& skin)
{
    skeleton_->setSkin("");
    skeleton_->setToSetupPose();
    skeleton_->setSkin(skin);

    // The set-up pose took off whatever was not painted into the atlas.
    slotFiles_.clear();
    // A copy, since changeDressUp alters dressMap_ during the walk. The changed category is left
    // out, as its skin is already on.
    Plist::Dict clothes = dressMap_;
    clothes.erase(std::string(category));
    refreshWithDataMap(clothes);
    skeleton_->update(0.f);
}

void Model::changeDressItem(std::string_view category, int index)
{
    const DressConfig* config = getCategory(category);
    if (!config)
        return;

    const std::vector<std::string> slots = piecesOf(config->slots);
    for (const std::string& slot : slots) {
        std::string file = getSlotFile(category, slot, index, slots.size() > 1);
        if (file == slotFiles_[slot])
            continue;
        // The attachment is tried first. If that fails the slot itself takes the picture, or the
        // placeholder when there is no file: getSlotFile does not check that its fallback exists.
        if (!skeleton_->setSlotAttachmentTexture(slot, getSlotAttchmentName(slot), file)) {
            if (!files::exists(file))
                file = QXSprite::kPlaceholderFile;
            skeleton_->setSlotTexture(slot, file);
        }
        // Notes what was really put on. After a placeholder the names differ, so the next call
        // tries the item's picture again.
        slotFiles_[slot] = std::move(file);
    }
}

int Model::getCategorySelectedIndex(std::string_view category)
{
    const auto worn = dressMap_.find(category);
    if (worn == dressMap_.end())
        return 0;
    const int index = worn->second.asInt();
    if (index > 0)
        return index;
    // An entry of 0 or less counts as not worn and is dropped, so merely asking can shrink the
    // map.
    dressMap_.erase(worn);
    return 0;
}

// Goes on over what is worn: a category that the outfit does not name keeps its item unless a
// newcomer ousts it. `outfit` must not be dressMap_ itself, which changes under the loop.
void Model::refreshWithDataMap(const Plist::Dict& outfit)
{
    for (const auto& [category, item] : outfit) {
        if (const int index = item.asInt(-1); fits(*this, category, index))
            changeDressUp(category, index);
    }
}

void Model::showWithDefaultConfig(bool save)
{
    if (isAnimal()) {
        changeDressUp("pets_dujiao", ownHornOf(getModelName()), save);
        return;
    }
    for (const char* category : {"mirel_hair", "mirel_dress", "mirel_shoes"})
        changeDressUp(category, 1);
}

void Model::restoreDress(bool loadSaved)
{
    if (loadSaved) {
        const std::string file = getDressFile(getModelName());
        const Plist::Dict outfit = Plist::load(file).asDict();
        const auto makesSense = [this](const auto& worn) { return fits(*this, worn.first, worn.second.asInt(-1)); };
        // The whole outfit is judged before any of it goes on. One bad entry is enough for a
        // report, yet the good ones are still worn. An empty outfit passes.
        if (!std::ranges::all_of(outfit, makesSense))
            mishaps::reportAbsurd(file);
        refreshWithDataMap(outfit);
    }
    if (dressMap_.empty())
        showWithDefaultConfig();

    // Whatever a damaged file left out, Mirel has hair and a dress.
    for (const char* category : {"mirel_hair", "mirel_dress"}) {
        if (!isAnimal() && !dressMap_.contains(category))
            changeDressUp(category, 1);
    }
}

bool Model::saveDataToFile() const
{
    return Plist(dressMap_).save(getDressFile(getModelName()));
}

// Paintings

void Model::forgetPaintings() const
{
    // Lets the next use read the file again instead of taking a cached picture of an earlier
    // painting.
    for (const std::string_view ending : modelFiles::kPaintings)
        textures().remove(modelFiles::painting(getModelName(), ending));
}

void Model::initCustomerData()
{
    const auto load = [this](std::string_view ending) {
        const std::string file = modelFiles::painting(getModelName(), ending);
        return files::exists(file) ? QXSprite::create(file) : nullptr;
    };

    for (const Painting& painting : kPaintings) {
        // Without a file the slot stays as it is. Paintings are not entered in dressMap_, so a
        // saved outfit does not mention them.
        if (const QXSprite* picture = load(painting.ending))
            skeleton_->setSlotTexture(painting.slot, picture->getTexture(), painting.upsideDown);
    }
    if (QXSprite* stickers = load(modelFiles::kFaceStickers)) {
        stickers->setPosition(skeleton_->getBonePosition(kFaceBone));
        skeleton_->addChild(stickers);
        skeleton_->bindNodeToBone(stickers, kFaceBone);
    }
}

// File names

std::string Model::getDressFile(std::string_view name)
{
    return modelFiles::dress(name);
}

// "mirel_dress" and slot "body" end in "p001/clothes/body/", or in "p001/clothes/dress/body/" with
// the folder. A category without an underscore is used whole, since npos + 1 is 0.
std::string Model::getClothesFolder(std::string_view category, std::string_view slot, bool withFolder) const
{
    std::string folder = fmt::format("game/03_minigames/{}/clothes/", isAnimal() ? "p008" : "p001");
    if (withFolder)
        folder += fmt::format("{}/", category.substr(category.rfind('_') + 1));
    return fmt::format("{}{}/", folder, slot);
}

std::string Model::getSlotFile(std::string_view category, std::string_view slot, int index, bool withFolder) const
{
    // Item 7 of slot "hat" is cloth007_hat.png, and item 102 is cloth102_hat.png.
    std::string file = fmt::format("{}cloth{:03}_{}.png", getClothesFolder(category, slot, withFolder), index, slot);
    return files::exists(file) ? file : getSlotEmputyFile(category, slot, withFolder);
}

std::string Model::getSlotEmputyFile(std::string_view category, std::string_view slot, bool withFolder) const
{
    return getClothesFolder(category, slot, withFolder) + "clothes000.png";
}

std::string Model::getSlotAttchmentName(std::string_view slot) const
{
    return fmt::format("{}/{}/clothes000", isAnimal() ? "guest" : "mirel", slot);
}

} // namespace mirel
