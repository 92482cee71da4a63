/*
 * Plays the cake game from bowl to table as a player would, with taps, drags and waits, and checks
 * the scene and the saved data after them. The tests enter a step with goTo or let the step before
 * lead into it, so what is carried over goes through the save. Wishes and hearts are therefore
 * written to the save before the step that reads them is opened. Many waits sit close to the
 * length of an animation, so a change to the game's timing can break a test without any change in
 * its rules.
 */
#include "components/decorations/DecorationLayer.h"
#include "components/tips/Pettips.h"
#include "engine/core/Missing.h"
#include "journeys/CakeSteps.h"
#include "journeys/Steps.h"
#include "services/Common.h"
#include "support/GameTest.h"

namespace mirel {
namespace {

using namespace steps;
using namespace steps::cake;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSheep = 0;
constexpr Vec2 kNowhere{1150.f, 620.f};

/// On the narrowest screen, where everything must still be within reach.
class CakeTest : public GameTest {
protected:
    CakeTest() : GameTest({1024, 768}) {}
    // Runs after each test, so a test also fails if it left an entry in the list of missing
    // things.
    void TearDown() override { EXPECT_THAT(missing::list(), IsEmpty()); }

    static int zOf(std::string_view name) { return part(name).getLocalZOrder(); }
    // The part must be a framework node, because the converted pointer is used without a check.
    static bool isReady(std::string_view name) { return QXBase::convertToQXBase(&part(name))->isEnabled(); }

    /// It must stay under the finger, and come home from a miss and from a mere tap.
    void missWith(std::string_view name)
    {
        SCOPED_TRACE(name);
        Node* thing = awaitReady(player(), name);
        const Vec2 home = thing->getWorldPosition();
        // The grip is off the middle by (15, 20), which is a distance of 25. The limit of 30 below
        // leaves 5 for lag, so a thing that kept lying where it was would fail.
        player().down(player().pointOf(thing) + Vec2{15.f, 20.f});
        player().slide(kNowhere, 0.3f);
        EXPECT_LT(glm::distance(Player::areaOf(*thing).center(), kNowhere), 30.f);
        player().up();
        player().wait(1.f);
        player().tap(player().pointOf(awaitReady(player(), name)) + Vec2{15.f, 20.f});
        player().wait(1.f);
        EXPECT_LT(glm::distance(thing->getWorldPosition(), home), 16.f); // a cream tool hovers
    }

    /// No menu or finger may be in it, and the menu must come back.
    void takePhoto()
    {
        settings().setBool("IsUseCarmer", false);
        player().wait(2.1f);
        // Not each step has a menu, so its state is noted here and compared once the photo is
        // closed.
        const bool hadMenu = Player::find<ScrollBaseLayer>() != nullptr;
        player().tap(awaitReady(player(), "button_camera"));
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(running().isSnapshotOpen());
        EXPECT_FALSE(Player::find<ScrollBaseLayer>());
        EXPECT_FALSE(Player::find("finger_drag_tip"));
        player().wait(1.5f);
        player().tap("snapshot_close");
        player().wait(1.f);
        ASSERT_FALSE(running().isSnapshotOpen());
        EXPECT_EQ(Player::find<ScrollBaseLayer>() != nullptr, hadMenu);
    }

    // The icon is a path below p004 without its ending: "guesticon/002" is saved as
    // "game/03_minigames/p004/guesticon/002.png".
    static void wishFor(std::string_view key, std::string_view icon)
    {
        save().setSavePetsIndex(kSheep);
        save().setSaveGuestNeedKey(key);
        save().setSaveGuestNeedIconPath(fmt::format("game/03_minigames/p004/{}.png", icon));
    }

    static bool isReminding() { return Player::find("sheep_model") != nullptr; }

    void stackCake()
    {
        goTo(GameNumber::CakeDecorating);
        for (int item = 1; item <= 5; ++item)
            stackLayer(player(), item);
    }

    // Lists the pictures below the cake but not the cake's own. A sprite comes before those that
    // hang on it, so the result has a fixed order that ElementsAre can check.
    static std::vector<std::string> picturesOn(const Node& cake)
    {
        std::vector<std::string> files;
        for (Node* child : cake.getChildren()) {
            // std::size counts the literal's closing zero too. That makes 28 for 27 letters, and
            // the extra one removes the slash, so ".../p004/deco/eye/002.png" becomes
            // "eye/002.png".
            if (const auto* sprite = dynamic_cast<QXSprite*>(child))
                files.push_back(sprite->getSpriteFileName().substr(std::size("game/03_minigames/p004/deco")));
            std::ranges::copy(picturesOn(*child), std::back_inserter(files));
        }
        return files;
    }

    void sitDownWithSheep()
    {
        save().setSavePetsIndex(kSheep);
        goTo(GameNumber::CakeServing);
        player().waitFor("sheep_helping");
    }
};

TEST_F(CakeTest, TheBowlIsStackedInTheOrderPouredAndStaysSoInTheNextStep)
{
    goTo(GameNumber::Cake);
    for (const char* ingredient : {"bakingpowder", "salt", "milk"}) {
        missWith(ingredient);
        // The second group of ingredients must not be out while one of the first is still to be
        // poured.
        EXPECT_FALSE(Player::find("sugar"));
        pour(player(), ingredient);
        EXPECT_FALSE(isReady("milk") || isReady("salt")) << "one at a time";
    }
    for (const char* ingredient : {"butter", "sugar", "eggspine"}) {
        missWith(ingredient);
        takePhoto();
        pour(player(), ingredient);
    }
    // Looks the parts up by name at each call, so the same check works in this scene and again in
    // the next. Equal orders pass as well, since is_sorted accepts neighbours of the same value.
    const auto expectStacked = [] {
        EXPECT_TRUE(std::ranges::is_sorted(std::array{zOf("bakingpower"), zOf("saltpowder"), zOf("milk01"),
                                                      zOf("butterpiece03"), zOf("butterpiece01"), zOf("sugarpowder"),
                                                      zOf("egg01"), zOf("bowl_f")}));
    };

    player().waitFor("egg01");
    EXPECT_LT(glm::distance(part("eggspine").getWorldPosition(), middleOf("bowl") + Vec2{4.f, 250.f}), 1.f)
        << "the egg is opened above the bowl";
    expectStacked();

    waitForScene(GameNumber::CakeMixing);
    // The save holds one name per ingredient, so the butter appears once here although two of its
    // pieces are checked above.
    EXPECT_THAT(save().getp004PutIntoSeq(),
                ElementsAre("bakingpower", "saltpowder", "milk01", "butterpiece01", "sugarpowder", "egg01"));
    expectStacked();
}

TEST_F(CakeTest, OnlyTheColouredBatterWinsTheFirstStar)
{
    const PBase& scene = goTo(GameNumber::CakeMixing);
    missWith("flourbox");
    takePhoto();
    // The tool must wait for the flour, which the next line brings.
    EXPECT_FALSE(isReady("shaizi"));
    player().drag("flourbox", middleOf("flourpanel"));
    for (const char* tool : {"shaizi", "tool"}) {
        player().tap(awaitReady(player(), tool));
        EXPECT_FALSE(isReady(tool)) << "a second tap must do nothing";
    }

    missWith("sesu");
    EXPECT_EQ(scene.getStarBar()->getStarCount(), 0);
    player().drag("sesu", middleOf("bowl"));
    // The tool is needed a second time, now for the coloured batter. The star is then read in the
    // oven scene, which shows that it was carried over.
    player().tap(awaitReady(player(), "tool"));
    EXPECT_EQ(waitForScene(GameNumber::CakeOven).getStarBar()->getStarCount(), 1);
}

TEST_F(CakeTest, AnyMoveSendsTheMouldInAndOnlyThenTheSwitchWorks)
{
    goTo(GameNumber::CakeOven);
    Node* front = awaitReady(player(), "muzi_f");
    EXPECT_TRUE(part("arrowup").isVisible());
    // Noted before the mould moves, as the starting point for the rise measured below.
    const Vec2 outside = middleOf("muzi_f");
    player().tap("oven_off");
    takePhoto();
    EXPECT_FALSE(Player::find("oven_on"));

    // The second swipe must change nothing. One rise is 173.85, so a mould that was sent in twice
    // would stand far off the expected place.
    for (int swipe = 0; swipe < 2; ++swipe)
        player().drag(front, outside + Vec2{30.f, -10.f}, 0.1f);
    player().tap(awaitReady(player(), "oven_off"));
    EXPECT_LT(glm::distance(middleOf("muzi_f"), outside + Vec2{0.f, 173.85f}), 0.1f);

    player().wait(3.5f);
    // 128 is about half of 255, so both pictures are caught halfway through their fade.
    EXPECT_NEAR(part("purple").getOpacity(), 128, 8);
    EXPECT_NEAR(part("ziseroll").getOpacity(), 128, 8);
    // Without this, the check that Back silences the sound would also pass if it had never begun.
    ASSERT_TRUE(Common::sound.isPlaying("P004:011"));
    player().press(Key::Back);
    waitForScene(GameNumber::Hub);
    EXPECT_FALSE(Common::sound.isPlaying("P004:011"));
}

TEST_F(CakeTest, LayersStayOnlyOnTheirOwnPlacesAndTheFifthWinsTheSecondStar)
{
    goTo(GameNumber::CakeDecorating);
    stackLayer(player(), 3);
    takePhoto();
    // Layer 4 is dropped on the place of layer 3, where it must not stay.
    dragOut(player(), "p004_bing_4", placeOfLayer(3));
    EXPECT_FALSE(Player::find("p004_bing_4_placed"));

    // The layers go on in a mixed order, so the height and the drawing order checked below must
    // come from the layer and not from its turn.
    for (const int item : {4, 1, 2})
        stackLayer(player(), item);
    const Node* top = Player::find("p004_bing_3_placed");
    const Node* bottom = Player::find("p004_bing_4_placed");
    EXPECT_EQ(top->getPositionY() - bottom->getPositionY(), 240.f);
    EXPECT_GT(top->getLocalZOrder(), bottom->getLocalZOrder());
    EXPECT_FALSE(Player::find("p004_bing_3")) << "it has left the menu";
    EXPECT_LT(save().getp004HeartNum(), 2);

    stackLayer(player(), 5);
    EXPECT_EQ(save().getp004HeartNum(), 2);
    takePhoto();
}

TEST_F(CakeTest, TheBackKeyStillLeadsHomeWhenALayerIsDroppedRightAfterIt)
{
    goTo(GameNumber::CakeDecorating);
    stackLayer(player(), 1);
    const Vec2 icon = player().pointOf(scrollToItem(player(), "p004_bing_2"));
    player().down(icon);
    // The sideways slide pulls the layer out of the menu. Back is pressed while the finger still
    // holds it, and the drop follows when the scene is already on its way out.
    player().slide(icon - Vec2{200.f, 0.f}, 0.2f);
    player().press(Key::Back);
    player().up();
    waitForScene(GameNumber::Hub, 10.f);
}

TEST_F(CakeTest, ThePricedCreamIsBoughtOnceAndMeetsTheWish)
{
    wishFor("p004_cream_2", "guesticon/002");
    save().setGameHeartCnt(7);
    stackCake();
    player().tap(awaitReady(player(), "cream_2"));
    player().wait(1.1f);
    EXPECT_TRUE(isReminding());
    // The star for the wish must wait for the purchase, and comes before any cream is spread.
    EXPECT_EQ(save().getp004HeartNum(), 2);
    player().tap("sure");
    player().wait(2.f);

    // The cream costs 5 of the 7 hearts. The same 2 are expected after the creaming, so using it
    // must not charge again.
    EXPECT_EQ(save().getGameHeartCnt(), 2);
    EXPECT_TRUE(save().isItemGetted("p004__cream_2__2"));
    EXPECT_EQ(save().getp004HeartNum(), 3);
    EXPECT_FALSE(Player::find("cream_1")) << "the choice is final";
    // The function passed in is run when the cream is half spread.
    cream(player(), 2, [this] {
        player().wait(1.f);
        EXPECT_FALSE(Player::find("creamed_cake")) << "half is not enough";
    });
    EXPECT_EQ(save().getGameHeartCnt(), 2);
}

TEST_F(CakeTest, AStickerWishIsRecalledAndOnlyThatStickerWinsTheThirdStar)
{
    wishFor("p004_deco_10", "decoicon/deco/010");
    stackCake();
    missWith("cream_3");
    EXPECT_FALSE(isReminding());
    cream(player(), 3);
    player().waitUntil("the reminder", isReminding, 3.f);

    openCategory(player(), "p004_deco");
    // Neither another sticker nor the right one dropped off the cake may count, so the total stays
    // at 2 until the tap on number 10.
    tapItem(player(), "p004_deco_1");
    dragOut(player(), "p004_deco_10", kNowhere);
    EXPECT_EQ(save().getp004HeartNum(), 2);
    tapItem(player(), "p004_deco_10");
    EXPECT_EQ(save().getp004HeartNum(), 3);
    takePhoto();
}

TEST_F(CakeTest, TheCakeIsServedJustAsItWasLeft)
{
    save().setSavePetsIndex(kSheep);
    stackCake();
    cream(player(), 3);
    openCategory(player(), "p004_eye");
    EXPECT_FALSE(Player::find("button_next"));
    tapItem(player(), "p004_eye_1");
    tapItem(player(), "p004_eye_2"); // replaces it
    // A miss must not disturb the choice already made, so eye 2 stays selected.
    dragOut(player(), "p004_eye_4", kNowhere);
    EXPECT_TRUE(Player::find<ScrollBaseLayer>()->getItemIsSelected("p004_eye", 2));
    openCategory(player(), "p004_horn");
    tapItem(player(), "p004_horn_1");
    tapItem(player(), "p004_horn_1"); // takes it off
    openCategory(player(), "p004_deco");
    // The first 0 finds nothing to undo. Then 1 and 2 are stuck on and the last 0 removes 2, which
    // leaves sticker 1 for the table.
    for (const char* item : {"p004_deco_0", "p004_deco_1", "p004_deco_2", "p004_deco_0"}) // 0 undoes a sticker
        tapItem(player(), item);
    // Read before the scene changes, because the layer that holds the sticker goes with it.
    const Vec2 sticker =
        Player::find<DecorationLayer>()->getDecorations(DecorationLayer::kCommonCategory).at(0)->getPosition();
    player().tap(awaitReady(player(), "button_next"));

    waitForScene(GameNumber::CakeServing);
    player().waitFor("sheep_helping");
    tapItem(player(), "p004_pet_2");
    for (const char* name : {"sheep_helping", "unicorn_helping"}) {
        auto* helping = dynamic_cast<QXSprite*>(player().waitFor(name));
        EXPECT_THAT(helping->getSpriteFileName(), testing::EndsWith("pattern/003.png"));
        // The replaced eye, the horn that was taken off and the undone sticker must all be absent.
        EXPECT_THAT(picturesOn(*helping), ElementsAre("eye/002.png", "deco/001.png"));
        // Looks for exactly one node at the sticker's old place, carried over into the space of
        // this helping.
        EXPECT_THAT(Player::findAll([&](Node& node) {
                        return glm::distance(node.getWorldPosition(), helping->toWorld(sticker)) < 0.1f;
                    }),
                    testing::SizeIs(1));
    }

    feed(player(), "sheep");
    player().tap(awaitReady(player(), "button_next"));
    player().waitFor("star_result");
    // No wish was set, so the third star is out of reach.
    EXPECT_EQ(save().getMiniGameHeartCount(), 2);
}

TEST_F(CakeTest, TheTableSeatsTwoAndAMissedHelpingGlidesBack)
{
    sitDownWithSheep();
    takePhoto();
    dragOut(player(), "p004_pet_2", middleOf("Panel_1"));
    EXPECT_FALSE(Player::find("unicorn_model")) << "that seat is taken";
    dragOut(player(), "p004_pet_2", middleOf("Panel_2"));

    const Vec2 dish = player().pointOf("unicorn_helping");
    // The helping is let go 80 below its place, away from a pet, and must glide back.
    player().drag(dish, dish + Vec2{0.f, -80.f});
    player().wait(1.f);
    EXPECT_LT(glm::distance(player().pointOf("unicorn_helping"), dish), 0.1f);
    EXPECT_FALSE(Player::find("button_next"));

    // Both answers to the question must leave the table as it was, with two pets seated.
    for (const char* button : {"ok", "cancel"}) {
        tapItem(player(), "p004_pet_3");
        player().wait(1.f);
        player().tap(button);
        player().wait(1.f);
        EXPECT_FALSE(Player::find("elephant_model"));
        EXPECT_EQ(Player::find<ScrollBaseLayer>()->getSelectedIcons().size(), 2U);
    }
}

TEST_F(CakeTest, APetSentAwayWhileItEatsLeavesItsSeatToTheNext)
{
    sitDownWithSheep();
    scrollToItem(player(), "p004_pet_1");
    feed(player(), "sheep");
    // Long enough for the meal to have begun, but not to have ended.
    player().wait(0.6f);
    tapItem(player(), "p004_pet_1");
    EXPECT_FALSE(Player::find("sheep_model"));
    tapItem(player(), "p004_pet_2");
    // Gives the broken-off meal time to run out. Anything it still did to the seat would now hit
    // the unicorn.
    player().wait(8.f);
    EXPECT_TRUE(Player::find("unicorn_model"));
    EXPECT_TRUE(Player::find("unicorn_helping"));
}

TEST_F(CakeTest, WithoutVisitorOrCakeTheSeatsAreFreeAndTheCakeIsPlain)
{
    goTo(GameNumber::CakeServing);
    player().wait(3.f);
    EXPECT_FALSE(Player::find<Model>());
    tapItem(player(), "p004_pet_2");
    EXPECT_THAT(dynamic_cast<QXSprite*>(player().waitFor("unicorn_helping"))->getSpriteFileName(),
                testing::EndsWith("plain.png"));
    feed(player(), "unicorn");
    player().waitUntil("the table to empty", [] { return !Player::find<Model>(); });

    player().tap(awaitReady(player(), "button_next"));
    // The result is due between 1.8 and 2.1 seconds after the tap, so it may not be there yet and
    // must come within the next 0.3.
    player().wait(1.8f);
    EXPECT_FALSE(Player::find("star_result"));
    player().waitFor("star_result", 0.3f);
}

TEST_F(CakeTest, HomeWinsOverAStepThatIsAboutToEnd)
{
    goTo(GameNumber::CakeOven);
    player().drag(awaitReady(player(), "muzi_f"), kNowhere, 0.1f);
    player().tap(awaitReady(player(), "oven_off"));
    player().waitUntil("the cake to be done", [] { return Common::sound.isPlaying("Common:057"); });
    // Back falls into the short time between the sound and the step's own end, so two scene
    // changes compete.
    player().wait(1.4f);
    player().press(Key::Back);
    waitForScene(GameNumber::Hub);
}

TEST_F(CakeTest, EveryStepLeadsHomeAndIsFreed)
{
    bool byKey = false;
    for (const GameNumber step : {GameNumber::Cake, GameNumber::CakeMixing, GameNumber::CakeOven,
                                  GameNumber::CakeDecorating, GameNumber::CakeServing}) {
        // The flag flips twice per step, so each step is left by the button first and by the key
        // second.
        for (int way = 0; way < 2; ++way, byKey = !byKey) {
            // Holds no share in the layout, so it turns empty once the scene is freed. If it is
            // still set in the hub, something kept the old scene alive.
            const Weak<Node> layout = goTo(step).getSceneJson();
            if (step == GameNumber::Cake && save().isHadPets())
                steps::passWishDialog(player());
            player().wait(5.f);
            if (byKey)
                player().press(Key::Back);
            else
                player().tap("button_home");
            waitForScene(GameNumber::Hub);
            EXPECT_FALSE(layout) << toInt(step);
        }
    }
}

} // namespace
} // namespace mirel
