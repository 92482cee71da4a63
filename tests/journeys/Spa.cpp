/*
 * Plays a whole spa visit: the face is cleaned and treated, painted, and given stickers. The three
 * stages run in the game's own order, and each begins by waiting for what it needs. decorate tells
 * how many stars to expect, depending on whether the wished sticker could be had, and play holds
 * the finale to that number. The saved pictures of the face are looked for before the spa is left.
 */
#include "drive/Journey.h"
#include "engine/storage/Files.h"
#include "journeys/SpaSteps.h"
#include "journeys/Steps.h"
#include "services/GameSaveData.h"

namespace mirel {
namespace {

using namespace steps;
using namespace steps::spa;

void pamper(Player& player)
{
    awaitReady(player, "towel001");
    player.wait(2.f);
    player.shot("dirty");
    wipe(player);
    putOnMask(player);
    putOnCucumbers(player);
    // Lets the clock run a while for its picture; takeAllOff then waits for the removal step
    // itself.
    player.wait(5.6f);
    player.shot("clock");
    takeAllOff(player);
}

void paint(Player& player)
{
    // A pattern that costs nothing, and not the same one for every pet.
    constexpr std::array kFreePatterns{1, 2, 4, 6};
    // The pet's index wraps round the four patterns: index 5 leaves 1, which is pattern 2.
    const int pattern = kFreePatterns.at(GameSaveData::getInstance()->getSavePetsIndex() % kFreePatterns.size());
    // The finger stays down after this, so the slide that follows is already the first stroke.
    pullOut(player, "p005_pattern_" + std::to_string(pattern), onFace(120.f, -60.f));
    player.slide(onFace(60.f, 100.f), 0.3f);
    player.shot("first-stroke");
    player.up();
    paintWholeFace(player);

    player.down(player.pointOf(awaitReady(player, "eraser")));
    player.slide(onFace(-230.f, -40.f), 0.4f);
    player.shot("erasing");
    player.up();
    // Paints again over the streak that the eraser has just made.
    paintWholeFace(player);
    player.wait(1.f);
    player.shot("painted");
    pressNext(player);
}

/// Now and then the pet wishes for a sticker that costs hearts. False when there are too few.
bool obtain(Player& player, const std::string& key)
{
    ItemIcon* icon = scrollToItem(player, key);
    // Asks for the state at each call, so the same check works before and after the purchase.
    const auto isOwned = [icon] { return Player::find<ScrollLayer>()->getItemState(icon) == _eItemState::Available; };
    if (isOwned())
        return true;
    // Reached only for a sticker that is not owned yet, whose unlock parameter must be a number.
    const int price = std::stoi(ScrollLayer::getItemConfig(icon).unlockParam);
    // A price equal to the hearts at hand can still be paid.
    const bool affordable = GameSaveData::getInstance()->getGameHeartCnt() >= price;
    player.tap(icon);
    player.wait(1.f);
    player.tap(affordable ? "sure" : "cancel");
    player.wait(2.f);
    // Tests both outcomes: a paid sticker must be owned, and a cancelled one must not.
    Player::expect(isOwned() == affordable, "the sticker to be sold for its price");
    return affordable;
}

/// Gives the stars that the stickers have earned.
int decorate(Player& player)
{
    player.wait(3.5f);
    player.shot("sticker-wish");
    const std::string wish = GameSaveData::getInstance()->getSaveGuestNeedKey();
    const bool granted = obtain(player, wish);
    // Without the wished sticker another one takes its place, so the face is decorated either way.
    putSticker(player, granted ? wish : "p005_deco_1", onFace(-170.f, -100.f));
    player.wait(2.f);
    player.tap(scrollToItem(player, "p005_deco_2"));
    player.wait(1.5f);
    player.shot("stickers");
    pressNext(player);
    player.wait(1.f);
    player.shot("finished");
    return granted ? 3 : 2;
}

void play(Player& player)
{
    steps::enterFromMap(player, GameNumber::Spa);
    steps::passWishDialog(player);
    // Built while the spa is running, because parlour() fails in any other scene.
    const std::string pet = files::writableFolder() + parlour().getPet()->getModelName();

    pamper(player);
    paint(player);
    const int stars = decorate(player);
    Player::expect(files::exists(pet + "_pet_face.png") && files::exists(pet + "_pet_face2.png"), "a saved face");
    Player::expect(steps::finishWithStars(player) == stars, "three stars with the wished sticker, else two");
}

const Journey kSpa("spa", &play);

} // namespace
} // namespace mirel
