/*
 * Plays the on-screen helpers through simulated taps and elapsed time: the guest who makes a wish,
 * the pet that reminds of it, the mask with a hole, and the tutor who hands over when her line
 * ends. The wish travels through GameSaveData: asking the guest for an icon stores a key there,
 * and the pet's checks compare menus and shelves with that key. Tests therefore plant a wish in
 * the save to put a component into a given state. Waits are set just before or after an expected
 * change, and counters of callbacks and floor taps show what got through.
 */
#include "CastTest.h"
#include "components/menus/ScrollLayer.h"
#include "components/tips/GameTech.h"
#include "components/tips/MainGuestNeed.h"
#include "components/tips/MaskTeach.h"
#include "components/tips/Pettips.h"
#include "config/ScrollItemsConfig.h"
#include "engine/render/ColorLayer.h"
#include "services/GameSaveData.h"
#include "support/Pixels.h"

#include <set>

namespace mirel {
namespace {

constexpr char kHatIcon[] = "game/03_minigames/p008/icon/hat/002.png";
constexpr char kBubble[] = "game/skeleton/common/air/air";
// Tapped to learn whether touches get through to the floor.
constexpr Vec2 kCorner{340.f, 20.f};

class TipsTest : public CastTest {
protected:
    // The same instance that the components use, so a test can plant a wish here and read back the
    // one that was chosen.
    GameSaveData* save = GameSaveData::getInstance();
};

TEST_F(TipsTest, GuestHoldsTheActivityBackUntilItsButtonIsTapped)
{
    addFloor();
    auto* guest = add(MainGuestNeed::create(2, GameNumber::PetDress));
    int started = 0;
    guest->setCookCallBack([&] { ++started; });
    guest->showGuestNeed(1.5f);
    wait(1.4f);
    // At 1.4 s of the 1.5 s delay the model is in the scene but still wholly below the lower edge.
    EXPECT_LT(findShown("elephant_model")->getWorldBoundingBox().maxY(), 0.f);
    EXPECT_FALSE(findShown("cook"));
    // Must be swallowed although the guest has not come up yet; the floor count of 0 further down
    // covers this tap too.
    tap(kCorner);

    wait(1.f);
    EXPECT_EQ(dynamic_cast<QXSprite&>(*findShown("icon")).getSpriteFileName(), save->getSaveGuestNeedIconPath());
    tapOn("elephant_model");
    EXPECT_FALSE(dynamic_cast<Model&>(*findShown("elephant_model")).isIdle());
    // The Back key must not dismiss the guest, or the button would be gone for the next tap.
    press(Key::Back);
    tapOn("cook");
    // A second tap on the button must not start the activity again.
    tapOn("cook");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(floorTaps, 0);

    // Once the guest has had time to leave, touches reach the floor again at both points.
    wait(0.3f);
    tap(kCorner);
    tap({1056.f, 440.f});
    EXPECT_EQ(floorTaps, 2);
}

// The save's index sets the turn. Starting from 0, draws 2, 6, 10 and so on must give an item that
// costs hearts, and the other draws a free one.
TEST_F(TipsTest, EveryThirdOfFourWishesCostsHeartsAndNoneIsWornOrOutOfReach)
{
    // Dresses the sheep in hat 4, which therefore must not be wished for.
    Plist(Plist::Dict{{"pets_hat", 4}}).save(Model::getDressFile("sheep"));
    // An owned item counts as free whatever its row says, which is why the loop does not look up
    // the rule of this key.
    save->setItemGetted("pets_hat_6");
    const Ref guest = MainGuestNeed::create(0, GameNumber::PetDress);
    save->setNeedIconIndex(0);

    std::set<std::string> wished;
    for (int wish = 0; wish < 400; ++wish) {
        guest->getNeedIcon(GameNumber::PetDress);
        // insert() returns the element whether or not it is new, so this is the current wish even
        // when it repeats an earlier one.
        const std::string key = *wished.insert(save->getSaveGuestNeedKey()).first;
        const auto lock =
            key == "pets_hat_6" ? UnlockRule::Free : ConfigDataTemplate<ScrollItemsConfig>::Tem(key)->unlockType;
        ASSERT_EQ(lock, wish % 4 == 2 ? UnlockRule::Hearts : UnlockRule::Free) << key;
    }
    EXPECT_THAT(wished, testing::IsSupersetOf({"pets_dress_4", "pets_hat_6"}));
    EXPECT_FALSE(wished.contains("pets_hat_4"));

    // Once all is bought, the third wish makes do with what there is.
    save->setItemGetted("p007_bathbombs_2");
    save->setItemGetted("p007_bathbombs_4");
    // Index 2 is the turn that would otherwise ask for an item that costs hearts.
    save->setNeedIconIndex(2);
    EXPECT_THAT(guest->getNeedIcon(GameNumber::Care), testing::HasSubstr("p007/guesticon/00"));

    // A game without wishes gives an empty path and leaves the save alone: the index stays at the
    // 3 that the previous call moved it to, and the key is still that call's.
    EXPECT_EQ(guest->getNeedIcon(GameNumber::Horoscope), "");
    EXPECT_EQ(save->getNeedIconIndex(), 3);
    EXPECT_THAT(save->getSaveGuestNeedKey(), testing::StartsWith("p007_bathbombs_"));
}

TEST_F(TipsTest, KnowsTheWishedItem)
{
    EXPECT_FALSE(Pettips::isRightItem(""));
    save->setSaveGuestNeedKey("p004_cream_3");
    Node* shelf = Node::create();
    // The saved key is p004_cream_3 and the children carry only its tail, so cream_2 is no match
    // and cream_3 is.
    shelf->addChild(Node::create(), 0, "cream_2");
    EXPECT_FALSE(Pettips::isNeedShowPettips(GameNumber::Cake, shelf));
    shelf->addChild(Node::create(), 0, "cream_3");
    EXPECT_TRUE(Pettips::isNeedShowPettips(GameNumber::Cake, shelf));
    // A matching child is not enough: the same shelf fails when asked for another game.
    EXPECT_FALSE(Pettips::isNeedShowPettips(GameNumber::Wings, shelf));

    ScrollLayer* menu = ScrollLayer::create(_eDirection::Right, "pets_hat", scene());
    // A menu is judged by its category, so the cream wish does not concern the hats but pets_hat_3
    // does.
    EXPECT_FALSE(Pettips::isNeedShowPettips(menu));
    save->setSaveGuestNeedKey("pets_hat_3");
    EXPECT_TRUE(Pettips::isNeedShowPettips(menu));
}

TEST_F(TipsTest, PetComesFromAnySideWithItsOwnBubbleEvenWithNoVisitor)
{
    auto* tips = add(Pettips::create(kHatIcon));
    for (const SKE_DIR side : {SKE_DIR::Left, SKE_DIR::Right, SKE_DIR::Up}) {
        tips->show(side);
        Node* pet = findShown("sheep_model");
        // Right after show() the pet is placed but wholly outside the view; a second later its
        // icon must be inside.
        EXPECT_FALSE(view().getVisibleRect().intersects(pet->getWorldBoundingBox()));
        wait(1.f);
        EXPECT_TRUE(view().getVisibleRect().contains(findShown("icon", pet)->getWorldPosition()));
        EXPECT_EQ(dynamic_cast<QXSkeletonAnimation&>(*findShown("air", pet)).getPlayingAnimationName(), "aniIdle");
    }
}

// Runs one scenario over both forms: the pet that flies in by itself, and the one whose layer,
// bubble and icon are supplied by the caller and which has its own set of methods ending in 2.
TEST_F(TipsTest, RemindsUntilTheWishIsMetInEitherForm)
{
    for (const bool flying : {true, false}) {
        SCOPED_TRACE(flying);
        // Removes the first form's nodes, so that the search for an icon cannot find a leftover.
        scene()->removeAllChildren();
        auto* tips = add(Pettips::create(kHatIcon));
        if (!flying) {
            tips->setHideLayer(add(QXLayer::create()));
            QXSprite* icon = add(QXSprite::create());
            icon->setName("icon");
            icon->setPosition(600.f, 400.f);
            tips->initJsonBubble(add(QXSkeletonAnimation::createWithFile(kBubble)), icon);
        }
        const auto show = [&] { flying ? tips->show(SKE_DIR::Up) : tips->show2(); };
        const auto complete = [&] { flying ? tips->complete() : tips->complete2(); };
        // Being shown is not enough, since a pet waiting outside the view has an icon too; the
        // icon must also lie within the view.
        const auto remindsAfter = [&](float seconds) {
            wait(seconds);
            const Node* icon = findShown("icon");
            return icon && view().getVisibleRect().contains(icon->getWorldPosition());
        };

        // Completing before the first show does not count.
        complete();
        EXPECT_FALSE(tips->isComplete());
        show();
        // Counted from show(), the icon is absent at 0.4 s, there at 4.4 s, gone at 5 s, still
        // gone at 14.9 s and back at 15.9 s.
        EXPECT_FALSE(remindsAfter(0.4f));
        EXPECT_TRUE(remindsAfter(4.f));
        EXPECT_FALSE(remindsAfter(0.6f));
        EXPECT_FALSE(remindsAfter(9.9f));
        EXPECT_TRUE(remindsAfter(1.f));
        tips->hideBubble();
        // With no time passed, hiding the bubble takes away the icon of the supplied form only.
        EXPECT_EQ(remindsAfter(0.f), flying);
        tips->showBubble();
        flying ? tips->hide() : tips->hide2();
        // Longer than the pause after which the reminder came back above, so hiding has ended the
        // cycle.
        EXPECT_FALSE(remindsAfter(15.f));

        // Completing while hidden does not keep the next show from reminding; completing right
        // after a show does end it.
        complete();
        show();
        EXPECT_TRUE(remindsAfter(0.8f));
        EXPECT_FALSE(remindsAfter(2.5f));
        show();
        complete();
        EXPECT_FALSE(remindsAfter(1.f));
        EXPECT_TRUE(tips->isComplete());
    }
}

TEST_F(TipsTest, MaskEndsOnlyByATapInItsHole)
{
    addFloor();
    add(ColorLayer::create(paints::kPaper));
    const Vec2 hole{1200.f, 150.f};
    auto* mask = add(MaskTeach::create());
    int ended = 0;
    mask->setEndTechCallBack([&] { ++ended; });
    mask->setMaskEndPos(hole);
    mask->beginTeach();

    // Comes right after the start, too early to end the lesson.
    tap(hole);
    wait(1.f);
    // About 113 units from the centre, outside the hole. The drag after it ends in the hole but
    // begins elsewhere, so it does not count either.
    tap(hole + Vec2{80.f, 80.f});
    drag(kCorner, hole);
    wait(1.f);
    EXPECT_THAT(pixelAt(hole), LooksLike(paints::kPaper));
    // Inside the hole the paper keeps its colour, while 110 units above the centre the shade
    // brings red down to about 51 of 255.
    EXPECT_NEAR(pixelAt(hole + Vec2{0.f, 110.f}).r, 51, 2);
    EXPECT_EQ(ended, 0);

    tap(hole);
    // The second tap must not call back again, and neither may reach the floor.
    tap(hole);
    wait(0.9f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(floorTaps, 0);
    tap(kCorner);
    EXPECT_EQ(floorTaps, 1);
}

// Builds a host whose placeholder holds a bubble and an icon under the names that GameTech::create
// receives. The count of hand-overs runs on through a test, so later expectations include earlier
// calls.
class TutorTest : public CastTest {
protected:
    TutorTest()
    {
        QXLayer* host = add(QXLayer::create());
        Node* placeholder = Node::create();
        host->addChild(placeholder, 10, "mirel");
        placeholder->addChild(QXSkeletonAnimation::createWithFile(kBubble), 0, "air");
        placeholder->addChild(QXSprite::create(kHatIcon), 0, "icon");
        tutor = add(GameTech::create(host, "mirel", "air", "icon"));
    }

    void speakIn(GameNumber game)
    {
        tutor->showBubble(game, [this] { ++done; });
    }
    bool isTalking() { return dynamic_cast<Model&>(*findShown("mirel_model")).getSkeleton()->isAnimationLoop(1); }

    GameTech* tutor = nullptr;
    int done = 0;
};

TEST_F(TutorTest, HandsOverAfterHerLineInTheAlbumOnly)
{
    speakIn(GameNumber::Spa);
    EXPECT_FALSE(findShown("icon"));
    wait(10.f);
    EXPECT_TRUE(findShown("icon"));

    speakIn(GameNumber::Album);
    wait(0.5f);
    EXPECT_TRUE(isTalking());
    // Still 0, so the ten seconds in the spa did not hand over.
    EXPECT_EQ(done, 0);
    wait(10.f);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(done, 1);
}

TEST_F(TutorTest, HandsOverWhenHerVoiceIsCutOffOrCannotStart)
{
    speakIn(GameNumber::Album);
    // Cutting the voice off must hand over within two frames, as if the line had ended.
    audio().stopAll();
    step(2);
    EXPECT_EQ(done, 1);

    writeAsset(ConfigDataTemplate<SoundTemplate>::Tem("P003:002")->files, "no sound");
    // Drops the sounds already loaded, so that the next line has to read the file just spoiled.
    Common::sound.clearAllExcept();
    speakIn(GameNumber::Album);
    step(2);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(done, 2);
    missing::clear();
}

} // namespace
} // namespace mirel
