/*
 * Plays the wing design scene through its steps: a style, then patterns and stars painted with
 * brush and eraser, then stickers. Points are given from the seam between the wings, and the
 * painted result is judged by the pixels of the two pictures that the scene saves, one per wing.
 * Stars, hearts and wishes are checked in the save data. The helpers must find the menu at rest,
 * so they wait after each step.
 */
#include "activities/WingsTest.h"

#include "activities/wings/Design.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "support/Pixels.h"

#include <fmt/core.h>

namespace mirel {
namespace {

using Step = P006::Step;

// Offsets from a tool's position to the point where it touches. To bring the tip to a point, the
// offset is subtracted from that point.
constexpr Vec2 kPenTip{-50.f, 94.f};
constexpr Vec2 kEraserTip{0.f, 65.f};
/// From the seam: inside a panel of every style's right wing.
constexpr Vec2 kOnWing{230.f, 140.f};
// Multiplied with a point measured from the seam, it gives the matching point on the other wing:
// (230, 140) becomes (-230, 140).
constexpr Vec2 kMirror{-1.f, 1.f};

class WingDesignTest : public WingsTest {
protected:
    static P006& design() { return running<P006>(); }
    static Vec2 seam() { return part("wings").getWorldPosition(); }
    static int wishStars() { return save().getDdata(wings::kWishStarsKey); }

    void enter(std::string_view wish = "none")
    {
        goTo(GameNumber::Wings);
        steps::passWishDialog(player());
        // Written after the dialog has been passed, so that the test's own wish replaces the
        // guest's.
        save().setSaveGuestNeedKey(wish);
        wait(1.f);
    }
    void tapStyle(int number)
    {
        Node& style = part(fmt::format("style_{}", number));
        // Shifts the list until the style stands at 800, within reach of a tap: a style at 1200
        // needs the list at -400.
        part("selectList").setPositionX(800.f - style.getPositionX());
        player().tap(&style);
    }
    void advanceTo(Step step, int style = 1)
    {
        // Relies on the order of the steps and does nothing if the step is already reached. The
        // choice of a style moves on by itself after a while, whereas the other steps need an item
        // and then the button.
        while (design().getStep() < step) {
            if (design().getStep() == Step::Style) {
                tapStyle(style);
                wait(3.f);
            } else {
                tapItem(1);
                player().tap("button_next");
            }
            awaitMenu();
        }
    }
    /// Draws the tool's tip level through the point, which is measured from the seam.
    void paintThrough(Vec2 point)
    {
        drag(seam() + point - kPenTip - Vec2{60.f, 0.f}, seam() + point - kPenTip + Vec2{60.f, 0.f});
        wait(2.f);
    }
    void eraseAt(Vec2 point)
    {
        player().drag("eraser", seam() + point - kEraserTip);
        wait(1.f);
    }
    /// As it would be saved now, for a style other than the first.
    static Rgba savedPixel(Vec2 point)
    {
        // Saved anew on each call, so the pixel shows the wings as they are now.
        design().saveWingRender();
        const bool left = point.x < 0.f;
        // Each wing has its own file. In the left one the seam is at column 449, so x = -230 is
        // read at 219; in the right one x is the column itself. Rows count from the top and the
        // seam lies 334 above the bottom: y = 140 in a picture 688 high is row 687 - 474 = 213.
        const Image wing = *Image::load(wings::paintedFile(left ? modelFiles::kLeftWing : modelFiles::kRightWing));
        // A pixel lies right of its coordinate, and so its mirror image lies left of it.
        return wing.getPixel(static_cast<int>(point.x) + (left ? 449 : 0),
                             wing.getHeight() - 1 - static_cast<int>(334.f + point.y));
    }
    static int stickerCount()
    {
        return Player::find<DecorationLayer>()->getDecorationsCount(DecorationLayer::kCommonCategory);
    }
};

TEST_F(WingDesignTest, APricedStyleIsChosenOnlyWhenPaidFor)
{
    save().setGameHeartCnt(4);
    enter();
    // Neither agreeing to style 5 nor declining style 4 may cost any of the 4 hearts or leave the
    // step.
    for (const auto& [style, answer] : {std::pair{5, "sure"}, {4, "cancel"}}) {
        tapStyle(style);
        wait(1.f);
        // An offer without a "sure" button can only be cancelled.
        player().tap(Player::find(answer) ? answer : "cancel");
        wait(4.f);
        EXPECT_EQ(design().getStep(), Step::Style);
        EXPECT_EQ(save().getGameHeartCnt(), 4);
    }

    tapStyle(4);
    wait(1.f);
    player().tap("sure");
    // Style 4 costs 3 hearts, taken with the tap itself and before the animation has run.
    EXPECT_EQ(save().getGameHeartCnt(), 1);
    EXPECT_TRUE(save().isItemGetted("p006__style_4__4"));
    wait(1.1f);
    EXPECT_FALSE(part("selectList").isVisible());
    // 1.1 + 1.6 = 2.7 seconds after the tap the old step still holds, and at 3.0 the next has
    // begun. advanceTo waits 3 seconds for the same change.
    wait(1.6f);
    EXPECT_EQ(design().getStep(), Step::Style);
    wait(0.3f);
    EXPECT_EQ(design().getStep(), Step::Patterns);
    EXPECT_TRUE(part<QXSprite>("wings002").getSpriteFileName().ends_with("style/004.png"));
}

TEST_F(WingDesignTest, WithoutAVisitingPetTheStylesCanStillBeChosen)
{
    save().setSavePetsIndex(GameSaveData::kNone);
    // The scene is entered without the helper, which would try to pass a wish dialog although no
    // pet has come with a wish.
    goTo(GameNumber::Wings);
    wait(3.f);
    tapStyle(2);
    wait(3.f);
    EXPECT_EQ(design().getStep(), Step::Patterns);
}

TEST_F(WingDesignTest, TheWingsArePaintedInMirrorAndAFinishedStepCannotBeErased)
{
    enter();
    advanceTo(Step::Patterns, 3);
    const Rgba bare = savedPixel(kOnWing);
    tapItem(1);
    paintThrough(kOnWing);
    EXPECT_NE(savedPixel(kOnWing), bare);
    // Painting one wing leaves the other bare. The mirror shows only once the matching place is
    // painted too, and then nine points from -40 to 40 have to agree in pairs.
    EXPECT_THAT(savedPixel(kOnWing * kMirror), LooksLike(bare));

    paintThrough(kOnWing * kMirror);
    for (float x = -40.f; x <= 40.f; x += 10.f)
        EXPECT_THAT(savedPixel((kOnWing + Vec2{x, 5.f}) * kMirror), LooksLike(savedPixel(kOnWing + Vec2{x, 5.f})));

    eraseAt(kOnWing * kMirror);
    EXPECT_THAT(savedPixel(kOnWing * kMirror), LooksLike(bare));

    // Taken from the right wing, which the eraser has not touched so far.
    const Rgba painted = savedPixel(kOnWing);
    advanceTo(Step::Stars);
    // The patterns were fixed when their step ended, so the eraser must leave exactly the same
    // colour.
    eraseAt(kOnWing);
    EXPECT_EQ(savedPixel(kOnWing), painted);
}

TEST_F(WingDesignTest, TheBrushStaysUnderTheFingerHoweverItWasTaken)
{
    enter();
    advanceTo(Step::Patterns);
    tapItem(1);
    auto& brush = part<QXSprite>("brush");
    // Puts the tip 220 above the seam, between the wings, where there is nothing to paint.
    const Vec2 offWing = seam() + Vec2{0.f, 220.f} - kPenTip;
    // The brush is grasped off its centre, called by a touch on the wings, or taken along with an
    // item that is pulled out.
    const Callback ways[] = {
        [&] {
            down(player().pointOf(&brush) + Vec2{20.f, -40.f});
        },
        [&] { down(seam()); },
        [&] { pullItem(2, seam()); },
    };
    for (const Callback& take : ways) {
        take();
        move(offWing);
        // Silences what an earlier move may have started, so that a sound heard after the loop
        // could only come from the moves off the wing.
        Common::sound.stop("P006:006");
        for (int frame = 0; frame < 90; frame += 10) {
            // The division is one of whole numbers: the finger creeps up by one unit in every ten
            // frames, from 0 to 8, and the brush must neither lag nor drift.
            move(offWing + Vec2{0.f, frame / 10});
            step(10);
            EXPECT_AT(brush.getWorldPosition(), offWing.x, offWing.y + frame / 10);
        }
        EXPECT_FALSE(Common::sound.isPlaying("P006:006"));
        move(seam() + kOnWing - kPenTip);
        EXPECT_TRUE(Common::sound.isPlaying("P006:006"));
        up();
        wait(0.8f);
        EXPECT_LT(glm::distance(brush.getPosition(), brush.getSavedPosition()), 16.f);
    }
}

TEST_F(WingDesignTest, BothPicturesHaveTheirSizesAndNothingOfTheWingsIsCutOff)
{
    // The second number is the height of the seam above the lower edge of the picture, which is
    // lower for the first style.
    for (const auto& [style, seamY] : {std::pair{1, 277}, {2, 334}}) {
        enter();
        advanceTo(Step::Stickers, style);
        design().saveWingRender();
        EXPECT_AT(part("wings").getScaleXY(), 1.f, 1.f);

        const Image left = *Image::load(files::writableFolder() + "kitty_wingleft.png", false);
        const Image right = *Image::load(files::writableFolder() + "kitty_wingright.png", false);
        EXPECT_EQ(left.getSize(), Size(472, 668));
        // The right picture is 20 higher than the left, so a row must be counted from each
        // picture's own height.
        EXPECT_EQ(right.getSize(), Size(472, 688));
        EXPECT_EQ(left.getPixel(449, 667 - seamY).a, kOpaque);
        // Three columns from the seam on either side, 3 on the right and 449 - 3 = 446 on the
        // left, have to match.
        EXPECT_THAT(right.getPixel(3, 687 - seamY), LooksLike(left.getPixel(446, 667 - seamY)));

        // Starts beyond the last column, so that the first pixel found lowers it.
        int leftmost = left.getWidth();
        for (int y = 0; y < left.getHeight(); ++y) {
            for (int x = 0; x < left.getWidth(); ++x) {
                const Rgba pixel = left.getPixel(x, y);
                if (pixel.a < 40)
                    continue;
                leftmost = std::min(leftmost, x);
                // A visible pixel in the first or last row would mean that the wing runs on past
                // the edge of the picture.
                ASSERT_TRUE(y > 0 && y < left.getHeight() - 1);
                ASSERT_GT(pixel.r + pixel.g + pixel.b, 250) << "a dark fringe at " << x << ", " << y;
            }
        }
        // The wing spans 378 from the seam, and in the first style nine tenths of that, about 340.
        EXPECT_NEAR(450 - leftmost, style == 1 ? 0.9f * 378 : 378, 14);
    }
}

TEST_F(WingDesignTest, TheStoredStarsFollowTheWishAndNotAnEarlierPlay)
{
    struct Case {
        std::string_view wish;
        int lit;
        int stored;
    };
    // All cases share one save, so the -1 of the second also proves that the 3 stored by the first
    // was replaced. The last two wishes are met before the stickers and store 2, although three
    // stars are lit.
    for (const Case& each :
         {Case{"p006_deco_1", 3, 3}, {"p006_deco_2", 2, -1}, {"p006_style_1", 3, 2}, {"p006_pattern_1_1", 3, 2}}) {
        enter(each.wish);
        advanceTo(Step::Stickers);
        tapItem(1);
        EXPECT_EQ(litStars(), each.lit) << each.wish;
        EXPECT_EQ(wishStars(), each.stored) << each.wish;
    }
}

TEST_F(WingDesignTest, StickersStayOnTheWingsCanBeUndoneAndRunOutAtTwoHundred)
{
    enter();
    advanceTo(Step::Stickers);
    // Item 0 takes back the latest sticker. With none placed it finds nothing to remove.
    tapItem(0);
    EXPECT_EQ(litStars(), 1);

    // 250 straight above the seam is off the wings, so that sticker vanishes when it is let go,
    // while the other stays.
    for (const auto& [place, count] : {std::pair{Vec2{0.f, 250.f}, 0}, {kOnWing, 1}}) {
        pullItem(1, seam() + place);
        up();
        wait(1.f);
        EXPECT_EQ(stickerCount(), count);
    }
    tapItem(0);
    EXPECT_EQ(stickerCount(), 0);

    // The clicks go straight to the list, without touches or waiting. The last of the 201 must be
    // refused.
    for (int i = 0; i < 201; ++i)
        Player::find<ScrollLayer>()->clickedItem(item(2));
    EXPECT_EQ(stickerCount(), 200);
}

TEST_F(WingDesignTest, ADoubleTapOnNextAndAPhotoInBetweenLoseNoStep)
{
    enter();
    advanceTo(Step::Patterns);
    tapItem(1);
    auto* next = QXBase::convertToQXBase(Player::find("button_next"));
    // Calling the handler directly lets both clicks and the camera arrive before a single frame
    // has run, closer together than taps by the player could be.
    for (int tap = 0; tap < 2; ++tap)
        next->doEventClick(next->nodeInstance(), nullptr);
    QXBase::convertToQXBase(Player::find("button_camera"))->doEventClick(nullptr, nullptr);
    wait(4.f);
    player().tap("snapshot_close");
    awaitMenu();
    // Two clicks from Patterns advance by one step only; two steps would have ended at the
    // stickers.
    EXPECT_EQ(design().getStep(), Step::Stars);
    EXPECT_FALSE(part("brush").isVisible());
    advanceTo(Step::Stickers);
}

TEST_F(WingDesignTest, TheCameraHomeAndTheBackKeyWorkAtEveryStep)
{
    for (const Step step : {Step::Style, Step::Patterns, Step::Stars, Step::Stickers}) {
        for (const bool byKey : {false, true}) {
            save().setSavePetsIndex(3);
            enter();
            advanceTo(step);
            const bool painting = step == Step::Patterns || step == Step::Stars;
            if (painting)
                tapItem(1);
            takePhoto({"brush", "eraser", "item_menu", "finger_drag_tip"});
            EXPECT_EQ(Player::find("brush") && Player::find("eraser"), painting);
            EXPECT_EQ(Player::find<ScrollLayer>() != nullptr, step != Step::Style);

            // A weak reference does not keep the scene alive, so it turns null once nothing else
            // holds the scene.
            const Weak<Node> scene = &design();
            if (byKey) {
                // The finger still rests on the wings when the key is pressed and is lifted only
                // in the hub, so the scene goes away in the middle of a touch.
                down(seam());
                press(Key::Back);
            } else {
                player().tap("button_home");
            }
            waitForScene(GameNumber::Hub);
            up();
            EXPECT_EQ(scene.get(), nullptr);
        }
    }
}

TEST_F(WingDesignTest, AStyleIsPointedOutAfterTheListHasRested)
{
    enter();
    design().listen2select();
    part("selectList").setPositionX(-600.f);
    // The tip is still absent at 5.5 seconds of rest and present at 6.5. Moving the list has to
    // withdraw it and start the wait again for another style.
    wait(5.5f);
    EXPECT_FALSE(Interaction::isTip(&part("style_3")));
    wait(1.f);
    EXPECT_TRUE(Interaction::isTip(&part("style_3")));

    part("selectList").setPositionX(-2900.f);
    wait(6.5f);
    EXPECT_FALSE(Interaction::isTip(&part("style_3")));
    EXPECT_TRUE(Interaction::isTip(&part("style_5")));
}

TEST_F(WingDesignTest, AnItemCanBeDraggedByItsCopyAndReplaceTheWings)
{
    enter();
    auto* item = &part<QXSprite>("eraser");
    QXTouchEvent event;
    event.touch.location = {700.f, 300.f};
    event.deltaX = 30.f;
    ASSERT_TRUE(design().touchAbleWithDragItem(item, &event, 2.f, {0.f, 50.f}));
    // A second drag is refused as long as the first copy is out.
    EXPECT_FALSE(design().touchAbleWithDragItem(item, &event, 2.f, {}));
    wait(0.2f);
    P006::touchMoveWithDragItem(item, &event);
    EXPECT_FALSE(item->isVisible());
    // The copy, kept as the item's user reference, stands at the touch plus its movement and the
    // offset: 700 + 30 across and 300 + 50 up. The item itself is hidden meanwhile.
    EXPECT_AT(item->getUserRef<Node>()->getWorldPosition(), 730.f, 350.f);

    // The tag chooses the wings that replaceWings puts on: 5 leads to the picture "005_s.png".
    item->setUserTag(5.f);
    design().touchEndedWithDragItem(item, [item] { design().replaceWings(item); });
    wait(1.2f);
    // At the end of the drag the item is shown again and its copy is let go.
    EXPECT_TRUE(item->isVisible() && !item->getUserRef());
    EXPECT_TRUE(part<QXSprite>("wings001_s").getSpriteFileName().ends_with("005_s.png"));
    EXPECT_NE(Player::find("button_next"), nullptr);
}

} // namespace
} // namespace mirel
