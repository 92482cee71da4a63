/*
 * Tests the dressing room through taps and drags on the wardrobe menu, comparing what the model
 * wears, what the menu marks and what is saved. Worn items are read from the model as indices,
 * where 0 means that nothing is worn. The outfit outlives a restart once the next button has been
 * used, while leaving by home or the back key writes no dress file.
 */
#include "flow/dress/DressingRoom.h"

#include "engine/storage/Files.h"
#include "journeys/Wardrobe.h"
#include "services/Common.h"
#include "services/animation/JTTipHelper.h"
#include "support/GameTest.h"

namespace mirel {
namespace {

class DressingRoomTest : public GameTest {
protected:
    void enter()
    {
        goTo(GameNumber::DressUp);
        wardrobe::menu(player());
    }
    static int stars() { return running().getStarBar()->getStarCount(); }
    static int worn(std::string_view category) { return wardrobe::model().getCategorySelectedIndex(category); }
    bool showsHint()
    {
        player().wait(4.5f);
        return Player::find(JTTipHelper::kDragFinger) != nullptr;
    }
};

TEST_F(DressingRoomTest, StarsCountCategoriesAndTheOutfitOutlivesARestart)
{
    // Stars follow the number of categories in use, not the changes made: one or two categories
    // give 1 star, three or four give 2 and five give 3. Three hair styles in a row therefore stay
    // at 1.
    const struct {
        const char* category;
        int item;
        int stars;
    } changes[] = {{"mirel_hair", 2, 1}, {"mirel_hair", 4, 1},  {"mirel_hair", 5, 1}, {"mirel_hat", 1, 1},
                   {"mirel_mask", 2, 2}, {"mirel_dress", 2, 2}, {"mirel_shoes", 4, 3}};
    enter();
    EXPECT_FALSE(Player::find("button_next"));
    for (const auto& change : changes) {
        wardrobe::tapItem(player(), change.category, change.item);
        EXPECT_EQ(stars(), change.stars) << change.category << change.item;
    }
    player().tap("button_next");
    player().waitFor("star_result");
    EXPECT_EQ(save().getMiniGameHeartCount(), 3);

    relaunch();
    enter();
    EXPECT_EQ(worn("mirel_hair"), 5);
    // The first three entries are all hair, of which the last one survives and is checked above.
    for (const auto& change : std::span(changes).subspan(3))
        EXPECT_EQ(worn(change.category), change.item);
}

TEST_F(DressingRoomTest, ASecondTapTakesOffAHatButNeverTheDress)
{
    enter();
    for (const char* category : {"mirel_hat", "mirel_hat", "mirel_dress", "mirel_dress"})
        wardrobe::tapItem(player(), category, 2);
    EXPECT_EQ(worn("mirel_hat"), 0);
    EXPECT_EQ(worn("mirel_dress"), 2);
}

TEST_F(DressingRoomTest, EveryFifthChangeDrawsARemark)
{
    enter();
    wardrobe::openCategory(player(), "mirel_hair");
    for (int change = 1; change <= 5; ++change) {
        // The icon is brought into reach before the wait for silence, so that just the tap lies
        // between the silence and the sound check.
        ItemIcon* icon = wardrobe::reach(player(), "mirel_hair", wardrobe::somethingNew("mirel_hair"));
        // She also talks by herself.
        player().waitUntil("silence", [] { return !Common::sound.isPlaying("P001:001"); });
        player().tap(icon);
        EXPECT_EQ(Common::sound.isPlaying("P001:001"), change == 5) << change;
        player().wait(0.4f);
    }
}

TEST_F(DressingRoomTest, AMissedDropIsSelectedButNotWornAndFreesTheMenu)
{
    enter();
    wardrobe::carry(player(), "mirel_hat", 2, {450.f, 400.f});
    player().up();
    player().wait(0.5f);
    EXPECT_EQ(worn("mirel_hat"), 0);
    // The menu's mark and the worn item part company here: hat 2 is marked as selected, yet the
    // model wears none. The drag below shows that the menu takes input again.
    EXPECT_TRUE(wardrobe::menu(player()).getItemIsSelected("mirel_hat", 2));

    wardrobe::dragItem(player(), "mirel_hat", 1);
    EXPECT_EQ(worn("mirel_hat"), 1);
}

TEST_F(DressingRoomTest, AnItemStillFlyingAtNextIsNotWorn)
{
    enter();
    wardrobe::tapItem(player(), "mirel_hat", 1);
    wardrobe::carry(player(), "mirel_hat", 2, player().pointOf(&wardrobe::model()));
    player().up();
    // Next is tapped before the dropped hat has landed, so hat 1 has to stay on and hat 2 must not
    // arrive a moment later.
    player().tap("button_next");
    player().wait(1.f);

    EXPECT_EQ(worn("mirel_hat"), 1);
    EXPECT_FALSE(Player::find("button_next"));
}

TEST_F(DressingRoomTest, LeavingSavesNoDressAndTheHintEndsWithTheFirstCategory)
{
    enter();
    EXPECT_TRUE(showsHint());
    player().tap("button_home");
    waitForScene(GameNumber::Hub);

    enter();
    EXPECT_TRUE(showsHint());
    // The hint came back on this second visit because nothing had been picked on the first. This
    // pick ends it for the third visit, even though the outfit itself is not saved.
    wardrobe::tapItem(player(), "mirel_hat", 1);
    player().press(Key::Back);
    waitForScene(GameNumber::Hub);
    EXPECT_FALSE(files::exists(Model::getDressFile("mirel")));

    enter();
    EXPECT_FALSE(showsHint());
}

TEST_F(DressingRoomTest, APhotoLeavesTheMenuAsItWas)
{
    const auto takePhoto = [this] {
        player().tap("button_camera");
        player().wait(2.5f);
        EXPECT_TRUE(running().isSnapshotOpen());
        // The menu is gone while the panel is open. Closing the panel has to restore what was
        // there before: the menu while dressing, and no menu after next.
        EXPECT_FALSE(Player::find<ScrollDoubleLayer>());
        player().press(Key::Back);
        EXPECT_FALSE(running().isSnapshotOpen());
    };
    enter();
    wardrobe::tapItem(player(), "mirel_hat", 1);
    takePhoto();
    EXPECT_TRUE(Player::find<ScrollDoubleLayer>());

    player().tap("button_next");
    player().wait(1.f);
    takePhoto();
    EXPECT_FALSE(Player::find<ScrollDoubleLayer>());
    waitForScene(GameNumber::Hub);
}

TEST_F(DressingRoomTest, ThePlaceholderSceneLeadsHome)
{
    EXPECT_TRUE(goTo(GameNumber::Placeholder).getSceneJson());
    player().wait(1.5f);
    player().tap("button_home");
    waitForScene(GameNumber::Hub);
}

} // namespace
} // namespace mirel
