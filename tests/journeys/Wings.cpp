/*
 * Plays the wings game from the choice of a style through painting and stickers to the flight with
 * friends, and checks the saved pictures, the price and the stars. One round is `makeWings`, whose
 * steps must run in order, because each ends on the page where the next begins. `play` repeats
 * rounds until there are hearts enough for the priced style, then plays one more to buy it.
 */
#include "drive/Journey.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "journeys/Lists.h"
#include "journeys/Sight.h"
#include "journeys/Steps.h"
#include "services/Common.h"
#include "services/GameSaveData.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirel {
namespace {

using namespace steps;

constexpr auto keyOf = &ScrollItemsConfig::keyOf;

constexpr int kPricedStyle = 4;
constexpr int kStylePrice = 3;
constexpr Vec2 kPenTip{-50.f, 94.f};
constexpr float kDialogSeconds = 1.1f;

// Drags until the style is within 150 units of the middle, then taps it where it really stands, as
// it need not be centred exactly.
void chooseStyle(Player& player, int number)
{
    const Node& style = part(fmt::format("style_{}", number));
    const Vec2 middle = Common::getVisibleRect().center();
    const auto wayToGo = [&] { return middle.x - style.getWorldPosition().x; };
    const auto pull = [&] {
        // The drag is laid evenly around the middle and spans at most 700 units. A style 900 to
        // the right gives -900, clamped to -700, so the finger goes from 350 right of the middle
        // to 350 left of it.
        const Vec2 half{std::clamp(wayToGo(), -700.f, 700.f) / 2.f, 0.f};
        player.drag(middle - half, middle + half);
        player.wait(0.4f);
    };
    player.wait(2.f);
    player.repeatUntil("the styles to scroll", pull, [&] { return std::abs(wayToGo()) < 150.f; });
    player.shot("styles");
    player.tap(style.getWorldPosition());
}

/// Colours a band across both wings, between two heights from their middle.
void paintBand(Player& player, float low, float high)
{
    // The touch is shifted so that the pen's tip, not the finger, meets the wings: it lands 50 to
    // the right of and 94 below the point to be painted.
    const Vec2 seam = part("wings").getWorldPosition() - kPenTip;
    player.down(seam + Vec2{0.f, (low + high) / 2.f});
    player.rub(Rect::between(seam + Vec2{-380.f, low}, seam + Vec2{380.f, high}), 45.f);
    player.up();
    player.wait(0.7f);
}

// Covers two pages, patterns and then stars, and leaves each with `pressNext`. The three pattern
// bands do not overlap, so each pattern stays visible in the shot.
void paint(Player& player, int style)
{
    const std::string patterns = fmt::format("p006_pattern_{}", style);
    scrollToItem(player, keyOf(patterns, 1));
    player.shot("bare-wings");
    tapItem(player, keyOf(patterns, 1));
    paintBand(player, 80.f, 290.f);
    tapItem(player, keyOf(patterns, 2));
    paintBand(player, -60.f, 40.f);
    tapItem(player, keyOf(patterns, 4));
    paintBand(player, -230.f, -90.f);
    player.shot("patterns");
    pressNext(player);

    tapItem(player, keyOf("p006_star", style == kPricedStyle ? 6 : 1));
    paintBand(player, -200.f, 260.f);
    // The eraser goes to a spot inside the band of stars just painted, which reaches from -200 to
    // 260, so there is something to rub out.
    player.drag("eraser", part("wings").getWorldPosition() + Vec2{-120.f, -120.f});
    player.wait(0.7f);
    player.shot("painted-stars");
    pressNext(player);
}

// Drags one sticker to either side and taps the one given, so both ways of placing are used.
void stick(Player& player, int wished)
{
    const Vec2 seam = part("wings").getWorldPosition();
    dragOut(player, keyOf("p006_deco", 1), seam + Vec2{-200.f, 110.f});
    dragOut(player, keyOf("p006_deco", 2), seam + Vec2{260.f, 110.f});
    tapItem(player, keyOf("p006_deco", wished));
    player.shot("stickers");
    pressNext(player);
    player.wait(1.f);
    player.shot("finished");

    // The two wings are saved with different heights, 668 and 688, so each side has its own
    // expected size.
    for (const auto& [side, size] : {std::pair{"left", Size{472, 668}}, {"right", Size{472, 688}}}) {
        const auto wing =
            Image::load(fmt::format("{}{}_wing{}.png", files::writableFolder(), saved().getSavePetsName(), side));
        Player::expect(wing && wing->getSize() == size, fmt::format("the {} wing to be saved", side));
    }
}

void fly(Player& player)
{
    waitForScene(player, GameNumber::WingFlight);
    // The saved index counts from 0 while the pet items count from 1.
    const int own = saved().getSavePetsIndex() + 1;
    scrollToItem(player, keyOf("p006_pet", 1));
    player.shot("winged-pet");

    const Vec2 perch = player.pointOf(saved().getSavePetsName() + "_model");
    player.drag(perch, perch + Vec2{0.f, 40.f});
    for (int pet = 1; pet <= 7; ++pet) {
        if (pet == own)
            continue;
        // Exactly one friend is dragged and the others are tapped: the pet after the visitor,
        // wrapping round at 7. Visitor 3 gives 4, and visitor 7 gives 7 % 7 + 1 = 1.
        if (pet == own % 7 + 1)
            dragOut(player, keyOf("p006_pet", pet), {1070.f, 256.f});
        else
            tapItem(player, keyOf("p006_pet", pet));
        Player::expect(Player::find(GameSaveData::getSavePetsName(pet - 1) + "_model"), "a friend to join");
    }
    player.wait(1.f);
    player.shot("friends");

    for (int effect = 1; effect <= 4; ++effect) {
        player.tap(fmt::format("icon00{}", effect));
        Player::expect(part(fmt::format("Particle0{}", effect)).isVisible(), "an effect to be switched on");
    }
    player.wait(3.f);
    player.shot("effects");
    pressNext(player);
    player.wait(1.5f);
    player.shot("ribbons");
}

/// From the hub and back, meeting the pet's wish where that costs nothing.
void makeWings(Player& player, bool buying)
{
    passWishDialog(player);
    const std::string wish = saved().getSaveGuestNeedKey();
    // The number follows the last underscore, so "p006_deco_2" gives 2.
    const int wished = std::stoi(wish.substr(wish.rfind('_') + 1));
    const bool isFree = ConfigDataTemplate<ScrollItemsConfig>::Tem(wish)->unlockType == UnlockRule::Free;
    const bool stickerWish = isFree && wish.starts_with("p006_deco");
    // A free wish that is not for a sticker is taken as a style number. A wish that costs
    // something is left unmet, and style 1 is used.
    const int style = buying ? kPricedStyle : isFree && !stickerWish ? wished : 1;

    const int hearts = saved().getGameHeartCnt();
    chooseStyle(player, style);
    if (buying) {
        player.wait(kDialogSeconds);
        player.shot("price");
        player.tap("sure");
        Player::expect(saved().getGameHeartCnt() == hearts - kStylePrice, "the style to be paid for");
    }
    paint(player, style);
    stick(player, stickerWish ? wished : 4);
    fly(player);

    // The hub pays one heart for each star, so a round adds 2 or 3 hearts.
    Player::expect(finishWithStars(player) == (stickerWish ? 3 : 2), "a third star for the wished sticker alone");
}

void play(Player& player)
{
    enterByWish(player, GameNumber::Wings);
    makeWings(player, false);
    // Starting from nothing, a first round with 2 stars leaves 2 hearts, below the price of 3; one
    // more round is then enough.
    while (saved().getGameHeartCnt() < kStylePrice) {
        enterFromMap(player, GameNumber::Wings);
        makeWings(player, false);
    }
    // The buying round expects a price dialog and a payment, so it is left out when the style is
    // already owned.
    if (!saved().isItemGetted("p006__style_4__4")) {
        enterFromMap(player, GameNumber::Wings);
        makeWings(player, true);
    }
}

const Journey kWings("wings", &play);

} // namespace
} // namespace mirel
