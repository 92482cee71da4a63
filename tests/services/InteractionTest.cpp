/*
 * Runs the ready-made animations in simulated time: entrances, exits, presses, idles, tips, moves
 * and floating scores. The calls mostly return their length in seconds, and the tests wait just
 * short of or just past it to see the state on either side. A recurring rule is that stopping or
 * replacing an animation brings the node back to its resting look.
 */
#include "ServiceTest.h"
#include "engine/text/Label.h"
#include "services/animation/InteractionDefaults.h"

namespace mirel {
namespace {

using namespace Interaction;
using Interactions = ServiceTest;

TEST_F(Interactions, EachEntranceTakesTheTimeItGivesAndEndsInFullView)
{
    using enum NVAniTypeShow;
    // The 0.5 passed below is the delay. The 2 stretches the animation, so that Pop with its own
    // 0.3 takes 0.5 + 2 * 0.3 = 1.1; for PopToScale it is the final scale instead.
    const std::tuple<NVAniTypeShow, float, float> cases[] = {{Pop, 1.1f, 0.5f},
                                                             {FadeIn, 1.1f, 0.5f},
                                                             {ShrinkIn, 0.9f, 0.5f},
                                                             {ElasticPop, 1.64f, 0.5f},
                                                             {PopToScale, 0.8f, 2.f}};
    for (const auto& [type, seconds, scale] : cases) {
        QXSprite* node = box({}, 0.5f);
        node->setVisible(false);
        std::string heard;
        // Builds callbacks that append a mark, so one string shows both whether and in which order
        // the start and the end were reported.
        const auto note = [&heard](char mark) { return [&heard, mark] { heard += mark; }; };
        EXPECT_NEAR(show(node, type, 0.5f, 2.f, 0.3f, note('('), note(')')), seconds, 0.001f);
        // Still inside the delay of 0.5: nothing may show yet, though ShrinkIn already reports its
        // start.
        wait(0.4f);
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(heard, type == ShrinkIn ? "(" : "");
        // Together with the 0.4 before, this ends 0.05 after the stated length.
        wait(seconds - 0.35f);
        EXPECT_EQ(heard, "()");
        EXPECT_TRUE(node->isVisible() && node->getOpacity() == kOpaque && !isShow(node));
        EXPECT_AT(node->getScaleXY(), scale, scale);
    }
}

TEST_F(Interactions, AnExitShrinksInPlaceOrToAPointAndCanRemoveItsNode)
{
    QXSprite* stays = box();
    // Held by a reference, because the node is removed from the scene and its position is still
    // read afterwards.
    const Ref<QXSprite> leaves = box();
    EXPECT_EQ(hide(stays, NVAniTypeHide::ShrinkToPoint), 0.5f);
    hide(leaves, NVAniTypeHide::ShrinkToPoint, 0.f, 1.f, {10.f, 20.f}, true);
    wait(0.6f);
    EXPECT_AT(stays->getPosition(), 500.f, 300.f);
    EXPECT_AT(leaves->getPosition(), 10.f, 20.f);
    EXPECT_FALSE(stays->isVisible());
    EXPECT_EQ(scene()->getChildrenCount(), 1);
}

TEST_F(Interactions, PressesAndIdlesDoNotCompound)
{
    QXSprite* node = box({}, 2.f);
    int cycles = 0;
    // The first press is cut short after 0.1 by the next. The result must be 2 * 0.9 = 1.8;
    // presses that compounded would reach about 1.46.
    for (const float seconds : {0.1f, 1.f, 1.f}) {
        change(node, NVAniTypeChange::Press);
        wait(seconds);
    }
    EXPECT_NEAR(node->getScale(), 1.8f, 0.001f);
    wait(change(node, NVAniTypeChange::Release) + 0.1f);

    idle(node, NVAniTypeIdle::Pulse);
    wait(0.8f);
    EXPECT_NEAR(node->getScale(), 2.2f, 0.01f);
    // Begins while Pulse has the node enlarged to about 2.2. The resting scale must still be taken
    // as 2, which the last check confirms.
    idle(node, NVAniTypeIdle::Jelly, 1.f, 1.f, [&] { ++cycles; });
    EXPECT_TRUE(isIdle(node));
    wait(7.5f);
    EXPECT_EQ(cycles, 2);
    stopIdle(node);
    EXPECT_FALSE(isIdle(node));
    EXPECT_AT(node->getScaleXY(), 2.f, 2.f);
}

TEST_F(Interactions, StoppingATipMidwayUndoesIt)
{
    using enum NVAniTypeTip;
    // PictureFlash swaps in this smaller picture, so its effect shows up in the width.
    writePicture("box_blink.png", 10, 10);
    const auto lookOf = [](const QXSprite* node) {
        // The plus turns the opacity into an int, matching the tuple that it is compared with.
        return std::tuple(node->getScale(), node->getRotation(), +node->getOpacity(), node->getContentSize().width);
    };
    for (const NVAniTypeTip type : {Pulse, GlowBlink, PictureFlash, DimBlink, Shake, Swing}) {
        SCOPED_TRACE(static_cast<int>(type));
        QXSprite* node = box();
        // GlowBlink rests fully transparent; the others rest opaque.
        const auto atRest = std::tuple(1.f, 0.f, type == GlowBlink ? 0 : 255, 100.f);
        tip(node, type, 0.2f);
        wait(0.9f);
        EXPECT_TRUE(isTip(node));
        EXPECT_NE(lookOf(node), atRest);
        stopTip(node);
        EXPECT_FALSE(isTip(node));
        EXPECT_EQ(lookOf(node), atRest);
    }
}

TEST_F(Interactions, StoppingATipCancelsItsDelayedStart)
{
    QXSprite* sprite = box();
    Node* plain = add(Node::create());
    tip(sprite, NVAniTypeTip::Pulse, 1.f);
    tip2(plain, 1.f);
    stopTip(sprite);
    stopTip2(plain);
    // Waits past the delay of 1 second, when a start that was not cancelled would have shown.
    wait(1.5f);
    EXPECT_FALSE(isTip(sprite));
    EXPECT_FALSE(isTip(plain));
    // A node under `tip2` is left transparent when the tip is stopped.
    EXPECT_EQ(plain->getOpacity(), 0);
}

TEST_F(Interactions, ATipRepeatsAfterItsIntervalUnlessToldNotTo)
{
    int repeated = 0;
    int once = 0;
    tipWithEndFunc(box(), NVAniTypeTip::Pulse, [&] { ++repeated; });
    tipNotRepeat(box(), NVAniTypeTip::Pulse, {}, {}, {}, {}, {}, [&] { ++once; });
    // The second round ends between 6.7 and 6.9 seconds, so the two checks enclose the interval
    // between rounds.
    wait(6.7f);
    EXPECT_EQ(repeated, 1);
    wait(0.2f);
    EXPECT_EQ(repeated, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(Interactions, ANewMoveReplacesTheOldAndEveryKindArrives)
{
    using enum NVAniTypeMove;
    const std::pair<NVAniTypeMove, float> cases[] = {
        {Quick, 1.4f}, {Slow, 2.f}, {Linear, 1.2f}, {Medium, 1.6f}, {DropIn, 2.1f}};
    for (const auto& [type, seconds] : cases) {
        Node* node = add(Node::create());
        // This move is replaced at once, so its end callback must not run; if it does, the test
        // fails.
        moveWithEndFunc(node, Slow, {-500.f, 0.f}, [] { FAIL(); });
        EXPECT_NEAR(Interaction::move(node, type, {100.f, 50.f}, 1.f, 0.f, {5.f, 5.f}, 2.f), seconds, 0.001f);
        wait(seconds + 0.05f);
        // The node arrives at the target plus the offset: 100 + 5 and 50 + 5.
        EXPECT_AT(node->getPosition(), 105.f, 55.f);
        EXPECT_FALSE(isMove(node));
    }
}

TEST_F(Interactions, WrongNodesTypesAndArgumentsCountAsNone)
{
    QXSprite* node = box();
    // A plain node is not a sprite, so it cannot be shown this way; like null and unknown types,
    // it gives a length of 0 or no action.
    EXPECT_EQ(show(add(Node::create()), NVAniTypeShow::Pop), 0.f);
    EXPECT_EQ(hide(nullptr, NVAniTypeHide::Puff), 0.f);
    EXPECT_EQ(show(node, NVAniTypeShow{9}), 0.f);
    EXPECT_EQ(idle(node, NVAniTypeIdle{-1}), nullptr);
    EXPECT_EQ(tip(node, NVAniTypeTip{7}), nullptr);
    EXPECT_EQ(node->getRunningActionCount(), 0);

    // The loose arguments are matched by type. A float 2 is taken as the delay, giving 2 + 0.3,
    // while an int 2 counts as not given and leaves 0.3; the text is ignored.
    EXPECT_NEAR(showDefault(node, NVAniTypeShow::Pop, 2.f, "slow"), 2.3f, 0.001f);
    EXPECT_NEAR(showDefault(node, NVAniTypeShow::Pop, 2), 0.3f, 0.001f);
}

TEST_F(Interactions, ScoresFloatUpInTurnAndRemoveThemselves)
{
    QXSprite* node = box();
    int shown = 0;
    score(node, NVAniTypeScore::Quick, {}, "no/font.ttf");
    score(node, NVAniTypeScore::Quick, {}, kScoreFont, 5, 3, [&] { ++shown; });
    // The sprite and three labels: the call with a font that does not exist adds none.
    ASSERT_EQ(scene()->getChildrenCount(), 4);
    EXPECT_EQ(dynamic_cast<Label&>(*scene()->getChildren().back()).getString(), "+5");
    wait(0.4f);
    // The labels start one after another, so at 0.4 seconds only two of the three have reported.
    EXPECT_EQ(shown, 2);
    wait(0.9f);
    EXPECT_EQ(scene()->getChildrenCount(), 1);
}

} // namespace
} // namespace mirel
