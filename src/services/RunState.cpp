/*
 * Keeps the visiting pet, one node on its way between scenes, and the gifts queued for the hub. A
 * pet is drawn from a shuffled pool that is refilled when empty, and stays until its index is set
 * back to kNone.
 */
#include "services/RunState.h"

#include "engine/storage/Files.h"
#include "services/ModelFiles.h"
#include "services/util/Shuffle.h"

#include <array>

namespace mirel {
namespace {

constexpr std::array<std::string_view, RunState::kPetCount> kPetNames{"sheep", "unicorn", "elephant", "kitty",
                                                                      "mouse", "cow",     "dog"};

void clearDressesAndPaintings()
{
    for (const std::string_view pet : kPetNames) {
        files::remove(modelFiles::dress(pet));
        for (const std::string_view ending : modelFiles::kPaintings)
            files::remove(modelFiles::painting(pet, ending));
    }
}

} // namespace

void RunState::saveGameNode(Node* node)
{
    if (gameNode_)
        holdForFrame(gameNode_);
    // The reference is taken before the node leaves its parent, which may have held the only other
    // one.
    gameNode_ = node;
    if (node)
        node->removeFromParent();
}

std::string RunState::getSavePetsName(int index)
{
    return std::string(index >= 0 && index < kPetCount ? kPetNames[index] : "");
}

std::string RunState::getRandomPetName()
{
    if (!isHadPets()) {
        if (petPool_.empty())
            petPool_ = JTUtils::getShuffleVector(0, kPetCount - 1);
        // The pool holds indices 0 to 6 in random order and is used up from the back; the eighth
        // visitor causes a new shuffle.
        savePetsIndex_ = petPool_.back();
        petPool_.pop_back();
        clearDressesAndPaintings();
    }
    return getSavePetsName();
}

void RunState::addDailyBonusData(_DailybonusST::Type type, std::string_view value, int storedHearts)
{
    dailyBonuses_.push_back({type, std::string(value), storedHearts});
}

int RunState::getHeartsToShow() const
{
    int hearts = 0;
    for (const _DailybonusST& gift : dailyBonuses_)
        hearts += gift.storedHearts;
    return hearts;
}

void RunState::deleteFirstDailyBouns()
{
    if (!dailyBonuses_.empty())
        dailyBonuses_.erase(dailyBonuses_.begin());
}

} // namespace mirel
