/*
 * Stands animated characters on a test scene and checks how they answer taps, idle, talk, think in
 * bubbles and wear outfits. Tests get a character from stand(), let frames pass with step(),
 * wait() or waitUntilIdleIs(), and then read the skeleton, the sounds being played or the screen.
 * Outfits are compared by a hash of the rendered picture, so a test can say "same look" without
 * naming pixels. Saved outfits and paintings lie in files that a later character reads when it is
 * created with loadSaved, which makes the order of saving and standing matter.
 */
#include "CastTest.h"
#include "engine/storage/Files.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

using testing::ElementsAre;

class ModelTest : public CastTest {
protected:
    static constexpr Vec2 kFeet{800.f, 20.f};
    // Works out to (800, 220), a point on the body where a tap hits a character standing at kFeet.
    static constexpr Vec2 kTummy = kFeet + Vec2{0.f, 200.f};

    // Several models stood in one test share the same spot, so a later one is drawn over the
    // earlier ones.
    Model* stand(std::string_view name, bool loadSaved = false)
    {
        Model* model = add(Model::create(nullptr, name, loadSaved));
        model->setPosition(kFeet);
        return model;
    }

    static std::string playing(const Model* model, int track = 0)
    {
        return model->getSkeleton()->getPlayingAnimationName(track);
    }

    /// The seconds until the model is idle, or busy; a minute at most.
    float waitUntilIdleIs(const Model* model, bool idle)
    {
        // 3600 frames at 60 a second make the minute. A model already in the wanted state gives 0,
        // and one that stays out of it gives exactly 60, which a test can use to show that nothing
        // happened.
        int frames = 0;
        for (; model->isIdle() != idle && frames < 3600; ++frames)
            step();
        return static_cast<float>(frames) / 60.f;
    }

    /// A fingerprint of the model's picture at the start of its idle.
    static std::size_t looks(Model* model)
    {
        // Restarting the idle and updating by zero seconds puts the skeleton into its first pose.
        // Without this the hash would depend on how long the model had been animating. The model
        // is left playing its idle afterwards.
        model->playAnimation("aniIdle", true);
        model->getSkeleton()->update(0.f);
        RenderTexture* picture = RenderTexture::create(1663, 1000);
        picture->paint(model);
        const Image image = picture->readImage();
        std::size_t hash = 0;
        // Hashing each third row, 334 of the 1000, saves time and still notices a garment.
        // Multiplying by 31 before adding makes the order of the rows count.
        for (int y = 0; y < image.getHeight(); y += 3) {
            const auto row = std::as_bytes(image.getRow(y));
            hash = hash * 31 + std::hash<std::string_view>{}({reinterpret_cast<const char*>(row.data()), row.size()});
        }
        return hash;
    }
};

TEST_F(ModelTest, StandsJustBehindItsPlaceholder)
{
    Node* placeholder = add(Node::create(), 30);
    placeholder->setPosition(500.f, 100.f);
    // The negative x scale mirrors the model, so the skeleton's point (100, 100) lands at 500 - 50
    // = 450 across and 100 + 50 = 150 up.
    placeholder->setScale(-0.5f, 0.5f);
    const Model* sheep = Model::create(placeholder, "sheep");

    EXPECT_EQ(sheep->getParent(), scene());
    // One below the placeholder's own order of 30.
    EXPECT_EQ(sheep->getLocalZOrder(), 29);
    EXPECT_EQ(sheep->getWorldBoundingBox(), Rect(340, 100, 320, 460));
    EXPECT_AT(sheep->getSkeleton()->toWorld({100.f, 100.f}), 450, 150);

    // A name without a model gives null and is noted in the list of missing things, which is
    // emptied again here.
    EXPECT_FALSE(Model::create(placeholder, "dragon"));
    EXPECT_THAT(missing::list(), ElementsAre("model dragon"));
    missing::clear();
}

TEST_F(ModelTest, AnswersTapsInTurnWhenIdleAndLetsThemThrough)
{
    addFloor();
    Model* sheep = stand("sheep");
    int answered = 0;
    sheep->onModelClicked = [&] { ++answered; };
    sheep->isPlayClickVoice = true;
    sheep->clickParticleName = "love.plist";
    sheep->setClickAnimationNames({"aniClick", "aniHappy"});
    // The second argument keeps the sheep deaf for its first second, so the tap right after this
    // line goes unanswered.
    sheep->setClickAnimationEnable(true, 1.f);

    tap(kTummy);
    wait(1.f);
    // By now the second is over, but this tap lands at (1200, 320), beside the sheep.
    tap(kTummy + Vec2{400.f, 100.f});
    EXPECT_EQ(answered, 0);

    tap(kTummy);
    // The turn starts with the second name of the list and then comes round to the first, while
    // the voices start with 001.
    EXPECT_EQ(playing(sheep), "aniHappy");
    EXPECT_TRUE(isHeard("Common:sheep_001"));
    EXPECT_EQ(sheep->getChildrenCount(), 2);
    // The sheep is still busy with its animation, so this tap does not count as answered.
    tap(kTummy);
    EXPECT_EQ(answered, 1);

    waitUntilIdleIs(sheep, true);
    tap(kTummy);
    EXPECT_EQ(playing(sheep), "aniClick");
    EXPECT_TRUE(isHeard("Common:sheep_002"));
    // Five taps were made, answered or not, and the floor below received each of them.
    EXPECT_EQ(floorTaps, 5);
}

TEST_F(ModelTest, FidgetsAfterItsFirstIdleAndThenRestsForTheInterval)
{
    Model* cow = stand("cow");
    cow->setAutoAnimationFromConfig();
    cow->setAutoAnimationEnable(true, 0.f, 13);
    // Auto animation is already on, so this second call must not replace the interval of 13
    // seconds; the last expectation on the rest between two fidgets would fail if it did.
    cow->setAutoAnimationEnable(true, 0.f, 1);
    const float idle = cow->getSkeleton()->getAnimationDuration("aniIdle");

    // The first fidget comes when one loop of the idle has ended, within three frames or so.
    EXPECT_NEAR(waitUntilIdleIs(cow, false), idle, 0.05);
    waitUntilIdleIs(cow, true);
    // The upper bound leaves room for one more idle loop on top of the interval, as the rest may
    // run out in the middle of one.
    EXPECT_THAT(waitUntilIdleIs(cow, false), testing::AllOf(testing::Ge(12.95f), testing::Le(13.05f + idle)));

    // Switching off also calls off a switching on that is still waiting.
    cow->setAutoAnimationEnable(false);
    cow->setAutoAnimationEnable(true, 5.f);
    cow->setAutoAnimationEnable(false);
    waitUntilIdleIs(cow, true);
    // Exactly 60 means that the cow stayed idle for all 3600 frames, far beyond the 5 seconds of
    // the cancelled switching on.
    EXPECT_EQ(waitUntilIdleIs(cow, false), 60.f);
}

TEST_F(ModelTest, OneAnimationCallsBackAtItsEndOrAtOnceWhenBusy)
{
    Model* dog = stand("dog");
    dog->setClickAnimationFromConfig();
    std::string done;
    // The first call starts the animation and keeps its callback for the end. The second finds the
    // dog busy and calls back before it returns, which is why "busy " comes first in the text.
    dog->playAnimationOnceFromConfig(false, [&] { done += "played"; });
    dog->playAnimationOnceFromConfig(false, [&] { done += "busy "; });
    dog->playSpecialAnimation("aniSad");
    EXPECT_EQ(done, "busy ");

    wait(dog->getSkeleton()->getAnimationDuration("aniClick") + 0.1f);
    EXPECT_EQ(done, "busy played");
    // The special animation was asked for while the dog was busy, so it neither replaced this one
    // nor waited its turn.
    EXPECT_EQ(playing(dog), "aniClick");
}

TEST_F(ModelTest, MouthAndFootstepsFollowWhatIsGoingOn)
{
    Model* girl = stand("mirel");
    girl->isTalkWithVoice = true;
    const Slot* mouth = girl->getSkeleton()->getSlot("talk");
    Common::sound.play("Common:103");
    bool opened = false;
    while (isHeard("Common:103")) {
        step();
        // The mouth opens and shuts while the voice lasts, so it is enough that some frame showed
        // an attachment.
        opened |= mouth->attachment != nullptr;
    }
    EXPECT_TRUE(opened);
    // Two frames of grace let the model notice that the voice has ended; from then on the mouth
    // must stay shut for a second.
    step(2);
    for (int frame = 0; frame < 60; ++frame, step())
        ASSERT_FALSE(mouth->attachment);

    Model* mouse = stand("mouse");
    mouse->isPlayWalkSound = true;
    step();
    // Sound is enabled but the mouse stands still, and footsteps need the walk animation.
    EXPECT_FALSE(isHeard("Common:043"));
    mouse->playAnimation("aniWalk", true);
    wait(10.f);
    EXPECT_TRUE(isHeard("Common:043"));
}

TEST_F(ModelTest, IdeaBubbleShowsItsPictureFromOpeningUntilItIsEnded)
{
    Model* girl = stand("mirel");
    Node* picture = Node::create();
    // The picture has no parent until the bubble opens, so the callback holds a Ref to it in the
    // meantime.
    girl->onFillIdeaBubble = [picture = Ref(picture)](Node* bubble) { bubble->addChild(picture); };
    girl->startPopIdeaBubble(1.f);
    wait(0.9f);
    EXPECT_FALSE(girl->isPopIdeaVisible());
    wait(0.2f);
    EXPECT_TRUE(girl->isPopIdeaVisible());
    // At 1.1 seconds the bubble has begun to open, but its picture is not on show yet.
    EXPECT_FALSE(picture->isShown());
    // Two minutes show that the bubble does not close by itself.
    wait(120.f);
    EXPECT_TRUE(girl->isPopIdeaVisible() && picture->isShown());

    girl->endPopIdeaBubble();
    EXPECT_FALSE(girl->isPopIdeaVisible() || picture->isShown());
}

TEST_F(ModelTest, OutfitOutlivesAHairChangeAndARestart)
{
    Model* girl = stand("mirel");
    const std::size_t plain = looks(girl);
    girl->changeDressUp("mirel_dress", 4);
    girl->changeDressUp("mirel_hat", 2);
    const std::size_t dressed = looks(girl);
    EXPECT_NE(dressed, plain);

    // Saving with the hair stores the whole outfit, including the dress and hat that were put on
    // without saving. The model loaded further down wears all three.
    girl->changeDressUp("mirel_hair", 5, true);
    const std::size_t saved = looks(girl);
    EXPECT_NE(saved, dressed);
    girl->changeDressUp("mirel_hair", 1);
    EXPECT_EQ(girl->getLastCategory(), "mirel_hair");
    // A dress cannot be taken off: index 0 leaves the picture as it was, with hair 1, and leaves
    // the stored hair 5 alone too.
    girl->changeDressUp("mirel_dress", 0, true);
    EXPECT_EQ(looks(girl), dressed);

    // What was only tried on does not stick to the next model.
    girl->changeDressUp("mirel_mask", 1);
    EXPECT_EQ(looks(stand("mirel", true)), saved);

    restartEngine();
    EXPECT_EQ(looks(stand("mirel", true)), saved);
    EXPECT_EQ(looks(stand("mirel", false)), plain);
}

TEST_F(ModelTest, TwoOfAKindDressApartAndAHatComesOff)
{
    Model* first = stand("sheep");
    Model* second = stand("sheep");
    const std::size_t bare = looks(first);
    second->changeDressUp("pets_hat", 3);
    EXPECT_NE(looks(second), bare);
    EXPECT_EQ(looks(first), bare);

    // Unlike the dress, a hat does come off at index 0, and the 0 is stored. The file also names
    // the pets_dujiao that the sheep had from the start, since the whole outfit is written.
    second->changeDressUp("pets_hat", 0, true);
    EXPECT_EQ(looks(second), bare);
    EXPECT_EQ(Plist::load(Model::getDressFile("sheep")), Plist(Plist::Dict{{"pets_dujiao", 101}, {"pets_hat", 0}}));
}

TEST_F(ModelTest, WhatMakesNoSenseInADressFileIsLeftOut)
{
    const auto xml = [](Plist::Dict outfit) { return Plist(std::move(outfit)).toXml(); };
    const struct {
        const char* model;
        std::string file;
        const char* category;
        int worn;
    } cases[] = {
        {"mirel", "", "mirel_dress", 1},
        {"elephant", "<plist><dict><key>pets_du", "pets_dujiao", 102},
        {"mouse", xml({}), "pets_dujiao", 103},
        {"cow", xml({{"mirel_hair", 2}, {"", 1}, {"pets_hat", "tall"}}), "pets_dujiao", 101},
        {"sheep", xml({{"pets_cape", 1}, {"pets_dress", 4}}), "pets_dress", 4},
        {"mirel", xml({{"mirel_hair", 99}, {"mirel_dress", 2}}), "mirel_hair", 1},
        {"mirel", xml({{"mirel_hair", 2}, {"mirel_dress", 99}}), "mirel_dress", 1},
    };
    for (const auto& [model, file, category, worn] : cases) {
        files::write(Model::getDressFile(model), file);
        EXPECT_EQ(stand(model, true)->getCategorySelectedIndex(category), worn) << file;
    }
}

TEST_F(ModelTest, WearsTheLatestPaintings)
{
    const auto paint = [](const char* file, const Image& image) { image.save(files::writableFolder() + file); };
    const Vec2 onLeftWing = kFeet + Vec2{-420.f, 400.f};
    paint("cow_wingleft.png", Image(472, 668, paints::kRed));
    // Created without loadSaved, the cow ignores the painting and the point on the wing shows the
    // bare background.
    stand("cow", false);
    EXPECT_THAT(pixelAt(onLeftWing), LooksLike(paints::kNight));
    stand("cow", true);
    EXPECT_THAT(pixelAt(onLeftWing), LooksLike(paints::kRed));

    // The file is written again under the same name, so a picture remembered from the first
    // painting would still show red.
    paint("cow_wingleft.png", Image(472, 668, paints::kGreen));
    paint("cow_pet_face.png", paints::quarters(600, 680));
    // The small second picture lies over the middle of the face paint, so the bone's own position
    // shows blue.
    paint("cow_pet_face2.png", Image(20, 20, paints::kBlue));
    const Vec2 face = stand("cow", true)->getSkeleton()->getBoneWorldPosition("mask");
    EXPECT_THAT(pixelAt(onLeftWing), LooksLike(paints::kGreen));
    EXPECT_THAT(pixelAt(face), LooksLike(paints::kBlue));
    // The face paint is stored upside down.
    EXPECT_THAT(pixelAt(face + Vec2{-200.f, -200.f}), LooksLike(paints::kRed));
}

} // namespace
} // namespace mirel
