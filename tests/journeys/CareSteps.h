/*
 * Supplies the single steps of pet care, which a journey calls in the order of play. washPet joins
 * seating, scrubbing and rinsing and ends when the towel scene is there. Steps that rub put the
 * finger down themselves, move it with circle or rub, and lift it again, so no finger stays down
 * between steps. Positions on the pet are worked out from petFace.
 */
#pragma once

#include "framework/nodes/QXBase.h"
#include "journeys/Sight.h"
#include "journeys/Steps.h"
#include "services/GameSaveData.h"

#include <fmt/format.h>

/// The steps of pet care, each from waiting for its prop to letting go of it.
namespace mirel::steps::care {

// Without a saved pet the elephant is used, so the name is then "elephant_model".
inline std::string petName()
{
    const GameSaveData& save = *GameSaveData::getInstance();
    return (save.isHadPets() ? save.getSavePetsName() : "elephant") + "_model";
}

inline std::string saltName(int number)
{
    return fmt::format("bathbombs_{}", number);
}

// Searches anew at each call, which lets rinse ask again and again whether any is left.
inline std::vector<Node*> foam()
{
    return Player::findAll([](Node& node) { return node.getName() == "foam"; });
}

/// Between the pet's eyes.
inline Vec2 petFace()
{
    const Rect pet = Player::find(petName())->getWorldBoundingBox();
    return {pet.midX(), pet.minY() + 0.52f * pet.height};
}

/// Goes round with a finger that is down, one move a frame.
inline void circle(Player& player, Vec2 centre, Vec2 radii, int moves)
{
    // Draws a spiral: each move turns by 0.3 radians, about 21 moves a round, while the reach
    // grows from 0.25 to 0.985 of the radii over 50 moves and then starts again. So the inside of
    // the ellipse is covered as well as its rim.
    for (int move = 0; move < moves; ++move) {
        const float angle = 0.3f * static_cast<float>(move);
        const float reach = 0.25f + 0.75f * static_cast<float>(move % 50) / 50.f;
        player.move(centre + radii * reach * Vec2{std::cos(angle), std::sin(angle)});
    }
}

inline void binRubbish(Player& player)
{
    for (int number = 1; number <= 5; ++number) {
        player.drag(awaitReady(player, fmt::format("trash00{}", number)), "bin");
        player.wait(0.6f);
        // Pictures are taken after pieces 1, 3 and 5.
        if (number % 2 == 1)
            player.shot("binned");
    }
}

inline void fillBath(Player& player)
{
    Node* bucket = awaitReady(player, "bucket");
    player.shot("empty-bath");
    player.drag(bucket, "bath");
    player.wait(1.9f);
    player.shot("pouring");
}

inline void awaitSalts(Player& player)
{
    // The fourth salt stands for the whole row; the further second lets the others settle.
    awaitReady(player, saltName(4));
    player.wait(1.f);
}

inline void dropSalt(Player& player, int number)
{
    player.drag(saltName(number), "bath");
    player.wait(2.6f);
    player.shot("dissolving");
}

inline void seatPet(Player& player)
{
    player.wait(2.5f);
    player.shot("petals");
    Node* pet = awaitReady(player, petName());
    player.shot("pet-arrives");
    player.tap(pet);
    player.wait(1.7f);
    player.shot("splash");
}

/// On the brow, clear of the eyes, which take no foam. Leaves a bubble with each move but the first.
inline void scrub(Player& player, int moves)
{
    Node* soap = awaitReady(player, "soap");
    player.shot("soap");
    player.down(player.pointOf(soap));
    player.wait(0.2f);
    // The centre is 62 above the point between the eyes and the ellipse reaches at most 24 down,
    // so the finger stays at least 38 above it.
    circle(player, petFace() + Vec2{0.f, 62.f}, {72.f, 24.f}, moves);
    player.shot("scrubbing");
    player.up();
}

inline void rinse(Player& player)
{
    Node* shower = awaitReady(player, "head");
    player.shot("foamy");
    player.down(player.pointOf(shower));
    player.slide(petFace() + Vec2{90.f, 150.f}, 0.6f);
    player.shot("rinsing");
    // Stops as soon as no foam is left. The finger must stay down until then, as the shower is
    // held by it.
    player.rub(Player::find(petName())->getWorldBoundingBox(), 90.f, [] { return foam().empty(); });
    player.up();
    player.wait(1.6f);
    player.shot("clean");
}

/// From the salt in the water to the towel scene.
inline void washPet(Player& player)
{
    seatPet(player);
    scrub(player, 150);
    rinse(player);
    waitForScene(player, GameNumber::CareTowel);
}

inline void dryPet(Player& player)
{
    Node* towel = awaitReady(player, "towel");
    player.shot("wet");
    const Vec2 neck = petFace() - Vec2{0.f, 110.f};
    player.down(player.pointOf(towel));
    // The towel is held through both rounds, 150 moves in all; they are split only to take a
    // picture midway.
    circle(player, neck, {90.f, 50.f}, 40);
    player.shot("drying");
    circle(player, neck, {90.f, 50.f}, 110);
    player.up();
    player.wait(3.4f);
    player.shot("finale");
}

} // namespace mirel::steps::care
