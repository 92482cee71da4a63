/*
 * Plays the spa from the dirty face to the finished pet, and compares screen pixels and saved
 * pictures with what was painted and stuck on. The fixture enters with a pet index, and playTo()
 * works through the steps in order and remembers how far it came, so a test can begin at the step
 * it is about. Places on the face are counted from its middle with y up, and onFace() turns them
 * into screen points. Saved faces are read while the spa still runs, because the file name comes
 * from its pet.
 */
#include "drive/Monkey.h"
#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "flow/Loading.h"
#include "journeys/SpaSteps.h"
#include "journeys/Steps.h"
#include "services/Common.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using namespace steps;
using namespace steps::spa;
using Step = P005::Step;
using testing::IsEmpty;

constexpr Vec2 kRightCheek{172.f, -70.f};
constexpr Vec2 kLeftCheek{-172.f, -70.f};
constexpr Size kPortrait{600, 680};

// Adds up the differences of four channels, so a little noise passes: 10 off in each of three
// channels makes 30 and still counts as equal.
bool differ(Rgba a, Rgba b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > 30;
}

/// The middle of where two pictures differ on one side of their own middle, counted from that with y up.
std::optional<Vec2> middleOfChange(const Image& before, const Image& after, float side)
{
    Vec2 sum{};
    float count = 0.f;
    for (int y = 0; y < after.getHeight(); ++y) {
        for (int x = 0; x < after.getWidth(); ++x) {
            // Image rows count downwards, so y is turned: in a picture 680 high, row 0 becomes 340
            // and row 679 becomes -339.
            const Vec2 point = Vec2(x, after.getHeight() - y) - after.getSize().center();
            // The sign of side picks the half, and points at x = 0 belong to neither. Some tests
            // pass an empty picture as the first, so getPixel has to cope with points outside it.
            if (point.x * side > 0.f && differ(before.getPixel(x, y), after.getPixel(x, y))) {
                sum += point;
                ++count;
            }
        }
    }
    return count > 0.f ? std::optional(sum / count) : std::nullopt;
}

/// A new model's face, in the middle of a picture.
Image portraitOf(const std::string& pet, bool loadSaved)
{
    Model* model = Model::create(nullptr, pet, loadSaved);
    // The skeleton is updated once so that its bones have taken up their pose before the mask's
    // place is read.
    model->getSkeleton()->update(0.f);
    // Puts the mask bone on (300, 340): with the bone at (20, 400) the model goes to (280, -60).
    // Faces of different pets can then be measured from the same middle.
    model->setPosition(kPortrait.center() - model->getSkeleton()->getBonePosition("mask"));
    RenderTexture* picture = RenderTexture::create(kPortrait);
    picture->paint(model);
    return picture->readImage();
}

Image savedFace(std::string_view ending)
{
    return Image::load(files::writableFolder() + parlour().getPet()->getModelName() + std::string(ending)).value();
}

class SpaTest : public GameTest {
protected:
    using GameTest::GameTest;

    void enter(int pet)
    {
        save().setSavePetsIndex(pet);
        goTo(GameNumber::Spa);
        if (pet != GameSaveData::kNone)
            steps::passWishDialog(player());
    }

    /// Plays on until that step is ready for the child.
    void playTo(Step goal)
    {
        // True for the steps after the one reached, up to the goal: from Mask to Clock it holds
        // for Cucumbers and Clock. This relies on the order of the Step values and on reached_
        // staying put until the end.
        const auto passes = [&](Step step) { return reached_ < step && step <= goal; };
        if (passes(Step::Wiping))
            awaitReady(player(), "towel001");
        if (passes(Step::Mask)) {
            wipe(player());
            awaitReady(player(), "facial001_icon01");
        }
        if (passes(Step::Cucumbers)) {
            putOnMask(player());
            awaitReady(player(), "huanggua_icon001");
        }
        if (passes(Step::Clock)) {
            putOnCucumbers(player());
            player().wait(3.f);
        }
        if (passes(Step::Removal))
            waitForStep(player(), Step::Removal);
        if (passes(Step::Painting)) {
            takeAllOff(player());
            scrollToItem(player(), "p005_pattern_1");
        }
        if (passes(Step::Stickers)) {
            choosePattern(player(), 1);
            pressNext(player());
            player().wait(4.f);
        }
        // Nothing else moves this on. After a test has pressed next by itself, a further call
        // would replay steps that are already done.
        reached_ = goal;
    }

    /// Touches the face so that the brush's tip is on the point, and gives where the tip then is.
    Vec2 dab(Vec2 point)
    {
        const Node* brush = awaitReady(player(), "brush");
        const Node* tip = brush->getChildByName("brushpanel");
        // The finger does not hold the brush by its tip. With the brush at (500, 300), its tip at
        // (480, 340) and the point (700, 400), the finger goes to (720, 360).
        const Vec2 finger = point + brush->getWorldPosition() - tip->getWorldPosition();
        player().down(finger + Vec2{1.f, 0.f});
        player().move(finger);
        const Vec2 tipPlace = tip->getWorldPosition();
        player().up();
        player().wait(0.4f);
        return tipPlace;
    }

    int finishForStars()
    {
        pressNext(player());
        player().waitUntil("the stars", [] { return save().getMiniGameHeartCount() > 0; });
        return save().getMiniGameHeartCount();
    }

    void takePhoto()
    {
        settings().setBool("IsUseCarmer", false);
        player().tap(awaitReady(player(), "button_camera"));
        player().wait(2.1f);
        ASSERT_TRUE(parlour().isSnapshotOpen());
        EXPECT_FALSE(Player::find("brush") || Player::find<ScrollLayer>());
        player().tap("snapshot_close");
        player().waitUntil("the panel to close", [] { return !parlour().isSnapshotOpen(); });
        player().wait(0.6f);
    }

    static DecorationLayer& stickers() { return *Player::find<DecorationLayer>(); }

private:
    Step reached_ = Step::Waiting;
};

class SpaPetTest : public SpaTest, public testing::WithParamInterface<int> {
protected:
    // Pets are spread over the screens by remainder: 0, 3 and 6 take the first, 1 and 4 the
    // second, 2 and 5 the third.
    static constexpr std::array kScreens{Size{1366, 768}, Size{1024, 768}, Size{1663, 768}};
    SpaPetTest() : SpaTest(kScreens.at(GetParam() % kScreens.size())) {}
};

TEST_P(SpaPetTest, IsPaintedUnderTheBrushAndWearsItAfterwards)
{
    enter(GetParam());
    const std::string pet = GameSaveData::getSavePetsName(GetParam());
    playTo(Step::Painting);
    choosePattern(player(), 1);

    const Vec2 cheek = onFace(kRightCheek.x, kRightCheek.y);
    const Vec2 otherCheek = onFace(kLeftCheek.x, kLeftCheek.y);
    const Rgba bare = player().pixelAt(cheek);
    const Rgba otherBare = player().pixelAt(otherCheek);
    const Vec2 tip = dab(cheek) - onFace(0.f, 0.f);
    EXPECT_TRUE(differ(player().pixelAt(cheek), bare));
    EXPECT_FALSE(differ(player().pixelAt(otherCheek), otherBare));
    pressNext(player());

    // Even pets also get the sticker they wished for, which earns the third star; odd ones get
    // just another sticker and two stars.
    const bool grantsWish = GetParam() % 2 == 0;
    const std::string wish = save().getSaveGuestNeedKey();
    const std::string other = wish == "p005_deco_1" ? "p005_deco_2" : "p005_deco_1";
    player().wait(4.f);
    // Stickers go on the left cheek and paint on the right, so the pictures below can tell them
    // apart by side.
    putSticker(player(), other, onFace(kLeftCheek.x, kLeftCheek.y));
    if (grantsWish)
        putSticker(player(), wish, onFace(kLeftCheek.x, kLeftCheek.y));
    player().wait(2.5f);
    EXPECT_EQ(finishForStars(), grantsWish ? 3 : 2);

    // The file is upside down. The edges of the face and the muzzle may trim the dab a little.
    const auto stored = middleOfChange({}, savedFace("_pet_face.png"), 1.f);
    ASSERT_TRUE(stored);
    // A tip at (170, -68) is therefore looked for at (170, 68).
    EXPECT_LT(glm::distance(*stored, tip * Vec2{1.f, -1.f}), 14.f);

    const Image plain = portraitOf(pet, false);
    const Image worn = portraitOf(pet, true);
    EXPECT_LT(glm::distance(middleOfChange(plain, worn, 1.f).value(), kRightCheek), 30.f) << "the paint";
    EXPECT_LT(glm::distance(middleOfChange(plain, worn, -1.f).value(), kLeftCheek), 20.f) << "the stickers";

    waitForScene(GameNumber::Hub);
    EXPECT_THAT(missing::list(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryPet, SpaPetTest, testing::Range(0, 7));

class SpaStepTest : public SpaTest, public testing::WithParamInterface<Step> {};

TEST_P(SpaStepTest, TakesAPhotoAndGoesHome)
{
    enter(1);
    playTo(GetParam());
    const Weak<Node> spa = &parlour();
    const Weak<Node> pet = parlour().getPet();
    takePhoto();
    EXPECT_EQ(Player::find<ScrollLayer>() != nullptr, GetParam() >= Step::Painting);
    EXPECT_FALSE(Player::find("brush") || Player::find("eraser")) << "no pattern is chosen, or painting is over";

    // The two ways home take turns.
    if (static_cast<int>(GetParam()) % 2 == 0)
        player().press(Key::Back);
    else
        player().tap("button_home");
    waitForScene(GameNumber::Hub);
    EXPECT_FALSE(spa || pet);
    EXPECT_FALSE(Common::sound.isPlaying("P005:007") || Common::sound.isPlaying("P005:008"));
    EXPECT_EQ(save().getMiniGameHeartCount(), 0);
}

/// From the spa's door a monkey would seldom get past the towel before it found the way home.
TEST_P(SpaStepTest, StandsUpToAMonkey)
{
    enter(2);
    playTo(GetParam());
    // The reference keeps the button alive after the spa is gone, so the loop can still ask
    // whether it is running.
    const Ref<QXButton> home = dynamic_cast<QXButton*>(Player::find("button_home"));
    Monkey monkey(player(), static_cast<unsigned>(GetParam()));
    for (int events = 0; events < 250 && home->isRunning(); ++events) {
        // Repeated before each event, so that it holds even if the game has enabled the button in
        // between.
        home->setEnabled(false);
        monkey.act();
    }
    EXPECT_THAT(missing::list(), IsEmpty());
    home->setEnabled(true);
    steps::reachHub(player());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SpaStepTest,
                         testing::Values(Step::Wiping, Step::Mask, Step::Cucumbers, Step::Clock, Step::Removal,
                                         Step::Painting, Step::Stickers));

TEST(SpaDirt, ClearShareLooksAtOnePixelInSixteen)
{
    // The share is taken at (0, 0), (4, 0), (0, 4) and (4, 4). Their alphas are 255, 255, 31 and
    // 30, and 30 still counts as clear while 31 does not, which gives 1 of 4. The clear pixel at
    // (1, 1) is not looked at.
    Image dirt(5, 5, {0, 0, 0, 255});
    dirt.setPixel(4, 4, {0, 0, 0, 30});
    dirt.setPixel(0, 4, {0, 0, 0, 31});
    dirt.setPixel(1, 1, {});
    EXPECT_FLOAT_EQ(P005::getClearShare(dirt), 0.25f);
}

TEST_F(SpaTest, WithoutAVisitorTheCowIsPamperedInItsOwnPictures)
{
    enter(GameSaveData::kNone);
    EXPECT_EQ(parlour().getPet()->getModelName(), "cow");
    playTo(Step::Removal);
    const auto* mask = dynamic_cast<QXSprite*>(Player::find("facial001"));
    EXPECT_THAT(mask->getSpriteFileName(), testing::EndsWith("facial006.png"));
    EXPECT_LT(glm::distance(mask->getWorldPosition(), onFace(0.f, 0.f)), 3.f);

    playTo(Step::Stickers);
    EXPECT_FALSE(Player::find("air"));
    EXPECT_FALSE(Player::find("button_next"));
    player().tap(scrollToItem(player(), "p005_deco_1"));
    EXPECT_EQ(finishForStars(), 2);
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SpaTest, WhatMissesItsPlaceGoesBackAndNothingComesOffEarly)
{
    enter(3);
    const auto expectBack = [this](const std::string& name, Vec2 drop) {
        const Vec2 home = player().pointOf(awaitReady(player(), name));
        carry(player(), name, drop);
        player().wait(0.6f);
        EXPECT_LT(glm::distance(player().pointOf(awaitReady(player(), name)), home), 20.f) << name;
    };
    const Vec2 corner{520.f, 40.f};

    playTo(Step::Wiping);
    expectBack("towel001", onFace(0.f, -120.f));
    EXPECT_EQ(parlour().getStarBar()->getStarCount(), 0) << "half of the face is still dirty";
    playTo(Step::Mask);
    expectBack("facial001_icon01", corner);

    playTo(Step::Cucumbers);
    carry(player(), "huanggua_icon002", bone("yanl"));
    // The other piece lies on that eye already, so this one has to go back.
    expectBack("huanggua_icon001", bone("yanl"));
    // Before the removal step, neither the piece on the eye nor the mask may come off.
    player().drag(bone("yanl"), "dish");
    player().drag(onFace(0.f, -150.f), "dish");
    EXPECT_TRUE(Player::find("huanggua001") && Player::find("facial001"));
    carry(player(), "huanggua_icon001", bone("yanr"));

    waitForStep(player(), Step::Removal);
    expectBack("huanggua002", corner);
    expectBack("facial001", corner);
    EXPECT_EQ(Player::find("facial001")->getOpacity(), kOpaque);
}

TEST_F(SpaTest, TwoQuickLastDropsEndTheRemovalOnce)
{
    enter(0);
    playTo(Step::Removal);
    player().drag(onFace(0.f, -150.f), "dish");
    player().drag(bone("yanl"), "dish", 0.03f);
    player().drag(bone("yanr"), "dish", 0.03f);
    player().wait(0.5f);
    // The pet's two reactions take turns, and the first went to the towel.
    EXPECT_EQ(parlour().getPet()->getSkeleton()->getPlayingAnimationName(), "aniHappy");
    waitForStep(player(), Step::Painting);
    player().wait(4.f);
    // Ending the step twice would add a second menu.
    EXPECT_EQ(
        std::ranges::count_if(parlour().getChildren(), [](Node* node) { return dynamic_cast<ScrollLayer*>(node); }), 1);
    EXPECT_TRUE(parlour().getPet()->isIdle());
}

TEST_F(SpaTest, EarlierStrokesStayUntilTheEraserTakesThem)
{
    enter(6);
    playTo(Step::Painting);
    const Vec2 right = onFace(kRightCheek.x, kRightCheek.y);
    const Vec2 left = onFace(kLeftCheek.x, kLeftCheek.y);
    const Vec2 brow = onFace(0.f, 120.f);
    choosePattern(player(), 1);
    dab(right);
    dab(brow);
    choosePattern(player(), 2);
    dab(left);

    takePhoto();
    Node* eraser = awaitReady(player(), "eraser");
    // The eraser cleans at its particle node, not where it is held, so the finger's targets are
    // shifted by this offset.
    const Vec2 reach = eraser->getChildByName("Particle_clean")->getWorldPosition() - eraser->getWorldPosition();
    player().down(player().pointOf(eraser));
    player().slide(Vec2{450.f, brow.y} - reach, 0.2f);
    player().move(brow - reach); // one leap: the eraser draws a line
    player().up();
    pressNext(player());
    player().tap(scrollToItem(player(), "p005_deco_1"));
    finishForStars();

    const Image face = savedFace("_pet_face.png");
    // The saved face is upside down and the pattern is upright. For the right cheek, (172, -70),
    // that means row 270 here and row 409 below, both in column 472.
    const auto paintAt = [&](Vec2 point) { return face.getPixel(300 + point.x, 340 + point.y); };
    const auto patternAt = [](std::string_view file, Vec2 point) {
        const auto pattern = Image::load("game/03_minigames/p005/pattern/pet007/" + std::string(file));
        return pattern->getPixel(300 + point.x, 339 - point.y);
    };
    EXPECT_FALSE(differ(paintAt(kRightCheek), patternAt("cloth001_mask.png", kRightCheek)));
    EXPECT_FALSE(differ(paintAt(kLeftCheek), patternAt("cloth002_mask.png", kLeftCheek)));
    EXPECT_EQ(paintAt({0.f, 120.f}).a, 0);
    // This point lies on the way of the leap, 40 left of its end, where no touch event fell.
    EXPECT_EQ(paintAt({-40.f, 120.f}).a, 0);
}

TEST_F(SpaTest, MirelSpeaksUpOnlyWhileNobodyPaints)
{
    enter(2);
    playTo(Step::Painting);
    choosePattern(player(), 1);
    const auto isHeardWithin = [this](float seconds) {
        // Stopped first, so that just a new start counts. The loop then steps 60 frames for a
        // second, up to 450 for 7.5 seconds, and ends early once the line is heard.
        Common::sound.stop("P005:002");
        for (int frame = 0; frame < seconds * 60 && !Common::sound.isPlaying("P005:002"); ++frame)
            player().step();
        return Common::sound.isPlaying("P005:002");
    };
    // The line first comes between 7.5 and 8.5 seconds after this point, and again 12 to 13
    // seconds later. The last check listens for 14 seconds with a finger on the brush, longer than
    // either pause.
    EXPECT_FALSE(isHeardWithin(7.5f));
    EXPECT_TRUE(isHeardWithin(1.f));
    EXPECT_FALSE(isHeardWithin(12.f));
    EXPECT_TRUE(isHeardWithin(1.f));
    player().down(player().pointOf("brush"));
    EXPECT_FALSE(isHeardWithin(14.f));
}

TEST_F(SpaTest, AStickerThatIsFlyingOffIsNotSaved)
{
    enter(4);
    playTo(Step::Stickers);
    putSticker(player(), "p005_deco_1", onFace(kLeftCheek.x, kLeftCheek.y));
    putSticker(player(), "p005_deco_2", onFace(kRightCheek.x, kRightCheek.y));
    player().wait(2.5f);
    // This tap undoes the latest sticker, the one on the right cheek. Finishing follows at once,
    // so the face is saved while that sticker is still counted.
    player().tap(scrollToItem(player(), "p005_deco_0"));
    ASSERT_EQ(stickers().getDecorationsCount(), 2) << "the undone sticker is still in the air";
    finishForStars();

    const Image saved = savedFace("_pet_face2.png");
    EXPECT_TRUE(middleOfChange({}, saved, -1.f));
    EXPECT_FALSE(middleOfChange({}, saved, 1.f));
}

TEST_F(SpaTest, ADropOnAFullFaceStillFreesTheMenuAndShowsNext)
{
    enter(5);
    playTo(Step::Stickers);
    // The layer is filled without touches until it refuses, which makes the drop below one too
    // many.
    while (stickers().addDecoration("game/03_minigames/p005/deco/001.png")) {
    }
    putSticker(player(), "p005_deco_2", onFace(0.f, 0.f));
    player().wait(0.5f);

    EXPECT_EQ(stickers().getDecorationsCount(), 100);
    // A refused drop still has to let go of the menu, or the list would stay paused.
    EXPECT_FALSE(Player::find<ScrollLayer>()->getItemList()->isScrollPaused());
    // No pinch has been shown, and the end must do without its finger.
    EXPECT_EQ(finishForStars(), 2);
}

} // namespace
} // namespace mirel
