#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "journeys/Steps.h"
#include "support/GameTest.h"

namespace mirel {
namespace {

class RoundsTest : public GameTest {
protected:
    /// Into the scene, which gets a while to show what it has, and by its home button back to the hub.
    void visit(GameNumber game)
    {
        goTo(game);
        wait(3.f);
        if (Player::find("cook"))
            steps::passWishDialog(player());
        wait(6.f);
        steps::pressHome(player());
    }

    /// The live objects and the bytes of textures. Pets and their wishes differ in size, and what is on the screen
    /// changes by the second, so both are counted in a hub that has just been built for the same guest.
    std::pair<std::size_t, std::size_t> weighHub()
    {
        save().setSavePetsIndex(0);
        save().setSavePetsGameNo(toInt(GameNumber::Spa));
        rng::fixSeed(1);
        goTo(GameNumber::Hub);
        wait(0.5f);
        return {Object::liveCount(), Texture::totalBytes()};
    }
};

TEST_F(RoundsTest, TwentyRoundsFromTheHubLeaveNothingBehind)
{
    using enum GameNumber;
    constexpr std::array kRounds{DressUp,  Cake,      Album,     Spa,        Wings,    WingFlight,     Care,
                                 CareBath, CareTowel, PetDress,  CakeMixing, CakeOven, CakeDecorating, CakeServing,
                                 Spa,      Wings,     Horoscope, Care,       PetDress, DressUp};
    steps::reachHub(player());
    for (const GameNumber game : std::span(kRounds).first(2))
        visit(game);
    const auto afterTheSecond = weighHub();

    for (const GameNumber game : std::span(kRounds).subspan(2))
        visit(game);
    EXPECT_EQ(weighHub(), afterTheSecond);
}

} // namespace
} // namespace mirel
