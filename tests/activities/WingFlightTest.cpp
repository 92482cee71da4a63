/*
 * Plays the flight scene with taps and drags and checks the stars, the pets' places, their
 * animations and the effects. A test enters the scene, waits for the menu and then acts on items
 * by number. Pets are looked up by node name afresh at each call, so the helpers see whatever the
 * last touch left on the screen. The save data links the scenes: it names the visiting pet, brings
 * in the wish and takes the hearts.
 */
#include "activities/WingsTest.h"

#include "components/model/Model.h"
#include "engine/render/Image.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

// The items of the pets' menu.
constexpr int kSheep = 1;
// Items count from 1 but saved pet indexes from 0, so the visiting index 3 is item 4, the kitty.
constexpr int kUnicorn = 2;
constexpr int kElephant = 3;
constexpr int kKitty = 4;

class WingFlightTest : public WingsTest {
protected:
    void enter()
    {
        goTo(GameNumber::WingFlight);
        awaitMenu();
    }
    static std::vector<Node*> shown(int item)
    {
        const std::string name = GameSaveData::getSavePetsName(item - 1) + "_model";
        return Player::findAll([&name](Node& node) { return node.getName() == name; });
    }
    // Throws when the pet is not out, so an absence has to be checked through shown().
    static Model& pet(int item) { return dynamic_cast<Model&>(*shown(item).at(0)); }
    static Vec2 slot(int number) { return part("pet00" + std::to_string(number)).getPosition(); }
    static std::string playing(int item, int track) { return pet(item).getSkeleton()->getPlayingAnimationName(track); }
};

TEST_F(WingFlightTest, OnlyAMetWishLightsTheThirdStarAndItCountsOnce)
{
    // Three is the one value here that lights the third star. It comes last because its run goes
    // on below to the hub.
    for (const auto& [stored, lit] : {std::pair{2, 2}, {-1, 2}, {77, 2}, {3, 3}}) {
        save().setDdata(wings::kWishStarsKey, stored);
        goTo(GameNumber::WingFlight);
        EXPECT_EQ(litStars(), lit) << stored;
    }
    wait(1.f);
    player().tap("button_next");
    wait(4.2f);
    EXPECT_EQ(save().getMiniGameHeartCount(), 3);
    waitForScene(GameNumber::Hub);
    EXPECT_EQ(save().getDdata(wings::kWishStarsKey), -1);
}

TEST_F(WingFlightTest, EveryPetWearsTheVisitorsWings)
{
    constexpr Rgba kLeft{255, 0, 0, 255};
    constexpr Rgba kRight{0, 0, 255, 255};
    Image(472, 668, kLeft).save(wings::paintedFile(modelFiles::kLeftWing));
    Image(472, 688, kRight).save(wings::paintedFile(modelFiles::kRightWing));
    enter();
    for (const int item : {kKitty, kSheep}) {
        if (item != kKitty) {
            tapItem(kKitty);
            tapItem(item);
            wait(2.f);
        }
        const Vec2 feet = pet(item).getWorldPosition();
        // The offsets shrink with the pet: at a scale of 0.5, (-280, 220) becomes (-140, 110).
        EXPECT_THAT(pixelAt(feet + pet(item).getScale() * Vec2{-280.f, 220.f}), LooksLike(kLeft));
        EXPECT_THAT(pixelAt(feet + pet(item).getScale() * Vec2{300.f, 250.f}), LooksLike(kRight));
    }
}

TEST_F(WingFlightTest, AHiddenPetFreesTheSlotThatItHeld)
{
    enter();
    // The elephant is third in the list and holds no slot; the unicorn is fourth and holds the third.
    tapItem(kSheep);
    pullItem(kElephant, {700.f, 400.f});
    up();
    wait(0.5f);
    tapItem(kUnicorn);
    EXPECT_AT(pet(kElephant).getWorldPosition(), 700.f, 400.f);

    // Hiding and showing is repeated, since a slot that stayed taken would send the unicorn
    // elsewhere the next time.
    for (int round = 0; round < 8; ++round) {
        tapItem(kUnicorn);
        EXPECT_TRUE(shown(kUnicorn).empty());
        tapItem(kUnicorn);
        EXPECT_AT(pet(kUnicorn).getPosition(), slot(3).x, slot(3).y);
    }
    tapItem(kElephant);
    tapItem(kElephant);
    EXPECT_AT(pet(kElephant).getPosition(), slot(4).x, slot(4).y);
}

TEST_F(WingFlightTest, DraggingTheOwnPetsItemMovesThatPet)
{
    enter();
    // Kept as a pointer, because two nodes share the name during the pull and pet() returns
    // whichever is found first.
    const Model* own = &pet(kKitty);
    pullItem(kKitty, {500.f, 300.f});
    EXPECT_EQ(shown(kKitty).size(), 2u);
    up();
    ASSERT_EQ(shown(kKitty).size(), 1u);
    EXPECT_AT(own->getWorldPosition(), 500.f, 300.f);
    EXPECT_EQ(playing(kKitty, 0), "aniFly");
}

TEST_F(WingFlightTest, APetFliesWithinTheScreenAndLandsOnTheGrass)
{
    enter();
    const float height = pet(kKitty).getBoundingBox().height;
    down(pet(kKitty).getWorldPosition() + Vec2{0.f, 10.f});
    slide({800.f, 760.f}, 0.3f);
    // The finger holds a point 10 above the feet and so asks for 750. With a height of 400, the
    // limit stops them at 768 - 100 = 668.
    EXPECT_NEAR(pet(kKitty).getPositionY(), 768.f - 0.25f * height, 0.1f);
    EXPECT_EQ(playing(kKitty, 0), "aniFly");
    slide({800.f, 110.f}, 0.3f);
    up();
    EXPECT_EQ(playing(kKitty, 1), "aniFly01");
    wait(1.5f);
    EXPECT_EQ(playing(kKitty, 0), "aniIdle");

    for (const char* gesture : {"aniClick", "aniHappy"}) {
        player().tap(&pet(kKitty));
        EXPECT_EQ(playing(kKitty, 1), gesture);
        wait(2.2f);
    }
    // Held near its top, the pet is asked to sink to about 15 - height: -385 for a height of 400,
    // where the limit is -240.
    down(pet(kKitty).getWorldPosition() + Vec2{0.f, height - 10.f});
    slide({800.f, 5.f}, 0.3f);
    EXPECT_NEAR(pet(kKitty).getPositionY(), -0.6f * height, 0.1f);
}

TEST_F(WingFlightTest, APetShrinksIntoFlightOverAMomentAndTheEffectsPassInFrontOfIt)
{
    enter();
    Model& kitty = pet(kKitty);
    const auto height = [&kitty] { return kitty.getSkeleton()->getBonePosition("head").y; };
    const float standing = height();
    down(kitty.getWorldPosition() + Vec2{0.f, 40.f});
    slide(kitty.getWorldPosition() + Vec2{0.f, 60.f}, 0.05f);
    EXPECT_EQ(playing(kKitty, 0), "aniFly");
    EXPECT_GT(height(), 0.9f * standing);
    wait(0.5f);
    EXPECT_LT(height(), 0.85f * standing);
    up();

    for (int touch = 0; touch < 5; ++touch)
        player().tap(&kitty);
    EXPECT_GT(part("Particle01").getLocalZOrder(), kitty.getLocalZOrder());
}

TEST_F(WingFlightTest, EffectsToggleAndOutlastAPhotoAndHomeAndTheBackKeyLeave)
{
    for (const bool byKey : {false, true}) {
        enter();
        tapItem(kSheep);
        // One tap switches an effect on and a second switches it off, so the second effect stays
        // and the third does not.
        for (const char* icon : {"icon002", "icon003", "icon003"})
            player().tap(icon);
        takePhoto({"item_menu", "icon001", "finger_pinch_tip"});
        EXPECT_TRUE(part("Particle02").isShown() && part("002_s").isShown());
        EXPECT_FALSE(part("Particle03").isShown() || part("003_s").isShown());
        EXPECT_NE(Player::find<ScrollLayer>(), nullptr);

        // Turns null once the pet is destroyed, which shows that leaving the scene frees it.
        const Weak<Node> sheep = &pet(kSheep);
        if (byKey)
            press(Key::Back);
        else
            player().tap("button_home");
        waitForScene(GameNumber::Hub);
        EXPECT_EQ(sheep.get(), nullptr);
        save().setSavePetsIndex(kKitty - 1);
    }
}

} // namespace
} // namespace mirel
