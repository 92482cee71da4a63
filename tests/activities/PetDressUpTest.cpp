/*
 * Plays the pet dressing scene from the choice of a pet to the way home. A pet is picked by its
 * rope, or is given beforehand by a wish in the save data, in which case the ropes are skipped.
 * After the wish dialog the wardrobe opens, and the items put on there earn up to three stars, for
 * variety and for the wished item. The helpers wait out the scene's animations and must be called
 * in that order.
 */
#include "activities/petdress/PetDressUp.h"

#include "components/tips/Pettips.h"
#include "engine/scene/View.h"
#include "journeys/Wardrobe.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace mirel {
namespace {

// The pet's index in the save data, which is not its rope number: the elephant hangs on the fourth
// rope.
constexpr int kElephant = 2;
// Lets the back key rest after it has closed the snapshot, so that a second press counts as a new
// one.
constexpr float kBackKeyRest = 2.1f;

class PetDressUpTest : public GameTest {
protected:
    void reachRopes()
    {
        goTo(GameNumber::PetDress);
        player().waitFor("button_next");
        player().wait(1.f);
    }
    void pick(int rope)
    {
        player().tap(fmt::format("tag{:03}", rope));
        player().wait(1.1f);
    }
    void reachWish()
    {
        player().waitFor("cook");
        player().wait(1.f);
    }
    void startDressing()
    {
        reachWish();
        player().tap("cook");
        wardrobe::menu(player());
    }
    void enterByWishOf(int pet)
    {
        save().setSavePetsIndex(pet);
        save().setIsFormPetsToP008(true);
        goTo(GameNumber::PetDress);
    }
    static std::string markedRopes()
    {
        std::string names;
        // The names of all marked ropes are joined, so a mark left behind shows up as
        // "rope005rope001", and no mark as an empty text.
        for (const Node* mark : Player::findAll([](Node& node) { return node.getName() == "choosen"; }))
            names += mark->getParent()->getName();
        return names;
    }
    static int stars() { return running().getStarBar()->getStarCount(); }
};

TEST_F(PetDressUpTest, EachRopeBringsItsPetAndTakesTheMark)
{
    reachRopes();
    EXPECT_EQ(wardrobe::model().getModelName(), "sheep");
    EXPECT_EQ(markedRopes(), "rope005");

    // The pets are listed in rope order, and the number is raised only after its last use in the
    // pass.
    for (int rope = 1; const char* pet : {"dog", "cow", "unicorn", "elephant", "sheep", "kitty", "mouse"}) {
        pick(rope);
        EXPECT_EQ(wardrobe::model().getModelName(), pet);
        EXPECT_EQ(markedRopes(), fmt::format("rope{:03}", rope++));
    }
    // The reference keeps the first mouse alive. A newly built model could otherwise land at the
    // same address and pass for the old one.
    const Ref<Model> mouse = &wardrobe::model();
    pick(7);
    EXPECT_EQ(&wardrobe::model(), mouse.get());
}

TEST_F(PetDressUpTest, AfterNextThePickedPetStaysAndGivesTheTips)
{
    reachRopes();
    pick(6);
    player().tap("button_next");
    // The second tap must not skip a stage, and the pick after it must no longer change the pet.
    player().tap("button_next");
    pick(1);
    EXPECT_EQ(running<P008>().getStage(), P008::Stage::Dressing);
    EXPECT_EQ(wardrobe::model().getModelName(), "kitty");

    startDressing();
    // The ropes still exist while dressing but hang above the screen: the lower edge of each lies
    // over the upper edge of the view.
    for (Node* rope : Player::findAll([](Node& node) { return node.getName().starts_with("tag0"); }))
        EXPECT_GT(Player::areaOf(*rope).minY(), view().getVisibleRect().maxY());
    const Node* tipsLayout = Player::find<Pettips>()->getChildren().front();
    EXPECT_TRUE(tipsLayout->getChildByName("kitty_model"));
}

TEST_F(PetDressUpTest, VarietyEarnsTwoStarsAndTheWishTheThird)
{
    enterByWishOf(kElephant);
    startDressing();
    EXPECT_FALSE(Player::find("tag004"));
    // Set only once dressing has begun, so that the wish is known to the test: the second dress.
    save().setSaveGuestNeedKey("pets_dress_2");

    wardrobe::tapItem(player(), "pets_dujiao", 1);
    EXPECT_EQ(stars(), 1);
    // Item 0 takes the chosen horn off, and the elephant gets back the one it was born with.
    wardrobe::tapItem(player(), "pets_dujiao", 0);
    EXPECT_EQ(wardrobe::model().getCategorySelectedIndex("pets_dujiao"), 102) << "its own horn";
    wardrobe::dragItem(player(), "pets_hat", 1);
    wardrobe::tapItem(player(), "pets_dress", 1);
    EXPECT_EQ(stars(), 2);
    // The wished dress replaces another dress and so adds no new kind of item; the third star
    // comes from the wish alone.
    wardrobe::dragItem(player(), "pets_dress", 2);
    EXPECT_EQ(stars(), 3);
}

TEST_F(PetDressUpTest, AWishMetFirstStillEndsInThreeStars)
{
    enterByWishOf(kElephant);
    startDressing();
    save().setSaveGuestNeedKey("pets_hat_2");

    // The first item that is also the wished one lights two stars at once, and an item of a second
    // kind then brings the third.
    wardrobe::tapItem(player(), "pets_hat", 2);
    EXPECT_EQ(stars(), 2);
    wardrobe::tapItem(player(), "pets_shoes", 1);
    EXPECT_EQ(stars(), 3);
}

TEST_F(PetDressUpTest, TheCameraAndTheWayHomeWorkAtEveryStep)
{
    const std::function<void()> steps[] = {
        [this] { player().wait(1.1f); },
        [this] { player().waitFor("button_next"), player().wait(1.f); },
        [this] { player().tap("button_next"), player().wait(0.6f); },
        [this] { reachWish(); },
        [this] { startDressing(); },
    };
    // Each pass starts afresh and goes one step further: pass 0 only waits, pass 4 runs all five
    // steps.
    for (std::size_t last = 0; last < std::size(steps); ++last) {
        SCOPED_TRACE(last);
        save().setIsFormPetsToP008(false);
        goTo(GameNumber::PetDress);
        for (const auto& step : std::span(steps).first(last + 1))
            step();

        player().tap("button_camera");
        player().wait(2.5f);
        EXPECT_TRUE(running().isSnapshotOpen());
        player().press(Key::Back);
        player().wait(kBackKeyRest);
        // Passes 0, 2 and 4 leave by the button and passes 1 and 3 by the back key.
        if (last % 2 == 0)
            player().tap("button_home");
        else
            player().press(Key::Back);
        ASSERT_NO_THROW(waitForScene(GameNumber::Hub, 6.f));
    }
}

} // namespace
} // namespace mirel
