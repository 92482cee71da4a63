/*
 * Plays the pet care game through its scenes for tidying, bath and towel, and checks stars, props
 * and saved data. The fixture saves a pet before a test starts, and its helpers bring a scene to
 * the point where a test begins. One parameterized suite plays whole visits for each pet and
 * screen width, another cuts into each step with a photo, Home and Back. Stars are kept in the
 * save between scenes, which is why some tests read them there.
 */
#include "flow/Loading.h"
#include "journeys/CareSteps.h"
#include "support/GameTest.h"

#include "engine/core/Missing.h"
#include "engine/scene/View.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using namespace steps;
using namespace steps::care;

constexpr std::string_view kStars = "m_starBar007";
/// Touches no prop and no target.
constexpr Vec2 kNowhere{560.f, 690.f};

class CareTest : public GameTest {
protected:
    // The pet is saved before the body of a derived constructor or test runs, and a test may still
    // replace it.
    explicit CareTest(Size screen = {1366, 768}) : GameTest(screen) { save().setSavePetsIndex(1); }

    void wishFor(int salt)
    {
        save().setSaveGuestNeedKey("p007_" + saltName(salt));
        save().setSaveGuestNeedIconPath(fmt::format("game/03_minigames/p007/guesticon/{:03}.png", salt));
    }
    void startTidying()
    {
        goTo(GameNumber::Care);
        steps::passWishDialog(player());
    }
    void reachSalts()
    {
        goTo(GameNumber::CareBath);
        fillBath(player());
        awaitSalts(player());
    }
    static int stars() { return running().getStarBar()->getStarCount(); }
    static Node* node(std::string_view name) { return running().getSceneJson()->getSubNode(name); }
    static bool isReady(std::string_view name) { return QXBase::convertToQXBase(node(name))->isEnabled(); }

    /// Holds the prop away from its target for longer than a hover lasts, and lets go.
    void expectToFollowAndReturn(std::string_view name)
    {
        SCOPED_TRACE(name);
        Node* prop = awaitReady(player(), name);
        const Vec2 home = prop->getWorldPosition();
        player().down(home);
        player().slide(kNowhere, 0.05f);
        // Three waits of 0.8 make 2.4 seconds under the finger, with a check after each.
        for (int second = 0; second < 3; ++second) {
            player().wait(0.8f);
            EXPECT_LT(glm::distance(prop->getWorldPosition(), kNowhere), 2.f);
        }
        player().up();
        // The flight is caught twice. After 0.25 seconds the prop must still be over 40 away, and
        // after 0.6 it must be within 45 of home, which leaves room for hovering.
        player().wait(0.25f);
        EXPECT_GT(glm::distance(prop->getWorldPosition(), home), 40.f) << "it flies, and does not jump";
        player().wait(0.35f);
        EXPECT_LT(glm::distance(prop->getWorldPosition(), home), 45.f);
        EXPECT_TRUE(isReady(name));
    }
};

struct Visit {
    int pet;
    int screenWidth;
    bool getsItsWish;
};

class CareVisitTest : public CareTest, public testing::WithParamInterface<Visit> {
protected:
    CareVisitTest() : CareTest({GetParam().screenWidth, 768}) {}
};

TEST_P(CareVisitTest, ThePetIsCaredForAndTheWishedSaltGivesTheThirdStar)
{
    const int earned = GetParam().getsItsWish ? 3 : 2;
    save().setSavePetsIndex(GetParam().pet);
    startTidying();
    // Set after the wish dialog has been passed, so this is the wish that the bath will find.
    wishFor(3);
    binRubbish(player());
    EXPECT_EQ(stars(), 1);

    waitForScene(GameNumber::CareBath);
    fillBath(player());
    awaitSalts(player());
    player().wait(1.f);
    dropSalt(player(), GetParam().getsItsWish ? 3 : 1);
    // Tidying gave one star and washing will give another. The salt adds one if it was wished for,
    // so 2 or 1 is expected here.
    EXPECT_EQ(stars(), earned - 1);
    washPet(player());
    EXPECT_EQ(stars(), earned);

    dryPet(player());
    player().waitFor("star_result");
    EXPECT_EQ(save().getMiniGameHeartCount(), earned);
    waitForScene(GameNumber::Hub);
    // A finished visit must clear its stored stars, or the next one would start with them.
    EXPECT_EQ(save().getDdata(kStars), -1);
    EXPECT_THAT(missing::list(), testing::IsEmpty());
}

std::vector<Visit> everyPetOnEveryScreen()
{
    std::vector<Visit> visits;
    for (int pet = 0; pet < GameSaveData::kPetCount; ++pet) {
        // The list's length so far decides the wish, so the outcomes alternate. With three widths
        // the first pet gets yes, no, yes and the second no, yes, no, so each pet meets both.
        for (const int width : {1024, 1366, 1663})
            visits.push_back({pet, width, visits.size() % 2 == 0});
    }
    return visits;
}

INSTANTIATE_TEST_SUITE_P(Pets, CareVisitTest, testing::ValuesIn(everyPetOnEveryScreen()), [](const auto& visit) {
    // The width is part of the name because test names must differ within a suite.
    return fmt::format("{}At{}", GameSaveData::getSavePetsName(visit.param.pet), visit.param.screenWidth);
});

TEST_F(CareTest, EveryPropStaysUnderTheFingerAndFliesBackAfterAMiss)
{
    startTidying();
    expectToFollowAndReturn("trash005");

    // The second time round, each is hovering.
    const auto missTwice = [this](std::string_view name) {
        expectToFollowAndReturn(name);
        player().wait(0.5f);
        expectToFollowAndReturn(name);
    };
    goTo(GameNumber::CareBath);
    missTwice("bucket");
    fillBath(player());
    awaitSalts(player());
    missTwice(saltName(3));
    dropSalt(player(), 3);
    seatPet(player());
    missTwice("soap");
    // 150 moves are more than the hundred bubbles needed, so the shower head comes into play.
    scrub(player(), 150);
    missTwice("head");

    goTo(GameNumber::CareTowel);
    missTwice("towel");
}

TEST_F(CareTest, RubbishMovesOnePieceAtATime)
{
    startTidying();
    player().drag("trash001", kNowhere, 0.2f);
    // The first piece is still flying home when the second is dragged, so this drag must be
    // refused.
    player().drag("trash002", "bin", 0.1f);
    player().wait(1.f);
    EXPECT_NE(node("trash002")->getParent(), node("bin"));

    player().drag("trash002", "bin", 0.1f);
    player().wait(1.f);
    // Places in the bin are given by turn: the second piece is the first to arrive and gets pos01.
    EXPECT_EQ(node("trash002")->getWorldPosition(), node("pos01")->getWorldPosition());
}

TEST_F(CareTest, ABathThatWasLeftDoesNotLendItsStarToTheNext)
{
    wishFor(3);
    reachSalts();
    dropSalt(player(), 3);
    // Makes sure there is a star to lend. If it leaked into the second bath, the last line would
    // find 3 and not 2.
    ASSERT_EQ(save().getDdata(kStars), 2);
    steps::pressHome(player());

    wishFor(3);
    reachSalts();
    dropSalt(player(), 1);
    washPet(player());
    EXPECT_EQ(stars(), 2);
}

TEST_F(CareTest, AMissedSaltStaysOutOnceAnotherIsIn)
{
    reachSalts();
    player().drag(saltName(1), kNowhere, 0.1f);
    // Dropped in while the first salt is still on its way back to the shelf.
    player().drag(saltName(3), "bath", 0.1f);
    player().wait(0.45f);
    EXPECT_FALSE(isReady(saltName(1)));

    player().wait(2.f);
    // The salt's lower edge is above the top of the screen, so it is wholly out of sight.
    EXPECT_GT(node(saltName(1))->getWorldBoundingBox().minY(), view().getVisibleRect().maxY());
}

TEST_F(CareTest, APricedSaltStaysOnItsShelfUntilItIsPaidFor)
{
    wishFor(2);
    save().setGameHeartCnt(4);
    reachSalts();
    // Dropping it in the bath only raises the question of payment. After the refusal it must hang
    // on its own shelf again.
    player().drag(saltName(2), "bath");
    player().wait(1.f);
    player().tap("cancel");
    player().wait(1.1f);
    EXPECT_EQ(node(saltName(2))->getParent(), node("shelf002"));

    save().setGameHeartCnt(7);
    player().tap(saltName(2));
    player().wait(1.1f);
    player().tap("sure");
    washPet(player());
    // The price is 5, so 7 hearts leave 2. The 4 from before would not have been enough.
    EXPECT_EQ(save().getGameHeartCnt(), 2);
    EXPECT_TRUE(save().isItemGetted("p007__bathbombs_2__2"));
    EXPECT_EQ(stars(), 3);
}

TEST_F(CareTest, WashingTakesAHundredBubblesAndEndsWithTheLastOfThem)
{
    reachSalts();
    dropSalt(player(), 1);
    seatPet(player());

    player().down(player().pointOf(awaitReady(player(), "soap")));
    circle(player(), {1100.f, 200.f}, {40.f, 40.f}, 30);
    player().up();
    EXPECT_THAT(foam(), testing::IsEmpty()) << "beside the pet";

    scrub(player(), 100);
    // The first move lays no bubble, so 100 moves give 99.
    ASSERT_EQ(foam().size(), 99U);
    scrub(player(), 1100);
    // 1200 moves in all would give far more, so the foam stops growing at 1001.
    EXPECT_EQ(foam().size(), 1001U);

    player().drag(awaitReady(player(), "head"), petFace() + Vec2{130.f, 0.f});
    player().wait(3.f);
    // Beside the face the water reaches part of the foam. Some bubbles must go and some stay, and
    // the star has to wait for the last of them.
    EXPECT_THAT(foam().size(), testing::AllOf(testing::Gt(0U), testing::Lt(1001U)));
    EXPECT_EQ(stars(), 1);
    rinse(player());
    waitForScene(GameNumber::CareTowel);
}

TEST_F(CareTest, BothMarksNeedEightyFourRubsAndTheFinalesTakeTurns)
{
    for (const char* finale : {"001", "002", "001"}) {
        const PBase& scene = goTo(GameNumber::CareTowel);
        const auto rub = [this](int moves) {
            player().down(player().pointOf(awaitReady(player(), "towel")));
            // A move counts where the towel was before it, so the first is in vain.
            circle(player(), petFace() - Vec2{0.f, 110.f}, {30.f, 10.f}, moves + 1);
            player().up();
            player().wait(0.6f);
        };
        // With the move added by `rub`, this makes 84 moves of which 83 count. The single one
        // after it completes the work.
        rub(83);
        EXPECT_TRUE(isReady("towel"));
        rub(1);
        EXPECT_FALSE(isReady("towel"));

        player().wait(2.f);
        // Only layers hung directly on the scene's layout are taken, which separates the finale
        // from layers deeper down.
        const auto effects = Player::findAll(
            [&](Node& each) { return each.getParent() == scene.getSceneJson() && dynamic_cast<QXLayerJson*>(&each); });
        ASSERT_EQ(effects.size(), 1U);
        EXPECT_THAT(static_cast<QXLayerJson*>(effects[0])->getJsonFileName(), testing::HasSubstr(finale));
        waitForScene(GameNumber::Hub);
    }
}

/// The parameter is how many steps are done before the interruption.
class CareInterruptionTest : public CareTest, public testing::WithParamInterface<int> {
protected:
    struct Step {
        GameNumber scene;
        std::string prop;
        std::function<void()> play;
    };

    void SetUp() override { settings().setBool("IsUseCarmer", false); }

    /// Plays the steps of its scene that come before it.
    const Step& reachStep()
    {
        const Step& wanted = steps_.at(GetParam());
        if (wanted.scene == GameNumber::Care)
            startTidying();
        else
            goTo(wanted.scene);
        // Steps of other scenes are skipped, since goTo has already passed them. For the soap this
        // plays the bucket, the salt and the seating, but not the rubbish.
        for (const Step* step = steps_.data(); step != &wanted; ++step) {
            if (step->scene == wanted.scene)
                step->play();
        }
        awaitReady(player(), wanted.prop);
        player().wait(1.5f);
        return wanted;
    }

    // The order is the order of play, which reachStep relies on. petName() is evaluated while the
    // fixture is built, after the base class has saved the pet.
    const std::vector<Step> steps_{
        {GameNumber::Care, "trash001", [this] { binRubbish(player()); }},
        {GameNumber::CareBath, "bucket", [this] { fillBath(player()); }},
        {GameNumber::CareBath, saltName(1), [this] { awaitSalts(player()), dropSalt(player(), 1); }},
        {GameNumber::CareBath, petName(), [this] { seatPet(player()); }},
        {GameNumber::CareBath, "soap", [this] { scrub(player(), 150); }},
        {GameNumber::CareBath, "head", [this] { rinse(player()); }},
        {GameNumber::CareTowel, "towel", [this] { dryPet(player()); }},
    };
};

TEST_P(CareInterruptionTest, ThePhotoKeepsTheHintOutAndHomeAndBackLeadToTheHub)
{
    const Step& step = reachStep();
    player().tap("button_camera");
    for (int second = 0; second < 12; ++second) {
        player().wait(1.f);
        EXPECT_FALSE(Player::find("finger_drag_tip"));
    }
    player().tap("snapshot_close");
    player().waitFor("finger_drag_tip");
    player().wait(1.f);

    // The game goes on, and Home cuts into whatever the step has set going.
    step.play();
    // Watches the scene without keeping it alive, so that its release can be checked in the hub.
    const Weak<Node> scene = &running();
    player().tap("button_home");
    waitForScene(GameNumber::Hub, 4.f);
    EXPECT_FALSE(scene);

    player().down(player().pointOf(reachStep().prop));
    player().slide(kNowhere, 0.2f);
    // The prop is still held when Back is pressed, and the finger lifts only in the hub. That late
    // release must not reach the old scene or block the new one.
    player().press(Key::Back);
    waitForScene(GameNumber::Hub, 4.f);
    player().up();
    steps::reachHub(player());
}

// The upper end is left out, so this gives 0 to 6 for the seven steps. A new step needs a higher
// end here.
INSTANTIATE_TEST_SUITE_P(Steps, CareInterruptionTest, testing::Range(0, 7));

} // namespace
} // namespace mirel
