/*
 * Checks the hint animations: fingers that drag, point, touch and pinch, bouncing and sliding
 * nodes, and pulsing rings. Starting a finger hint again reuses the finger already in the scene,
 * so the tests count children as well as looking at poses. Restarts and stops are placed in the
 * middle of a wait or a cycle, where a leftover action from the earlier run could still hide or
 * dim the node.
 */
#include "ServiceTest.h"
#include "engine/core/Missing.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"

namespace mirel {
namespace {

using namespace JTTipHelper;
using Tip = ServiceTest;

TEST_F(Tip, ADragTakesItsTimeFromTheDistanceAndTurnsTheFingerWhenSteep)
{
    const struct {
        Vec2 to;
        float moveTime;
        float seconds;
        float rotation;
    } cases[] = {{{100, 0}, 0.f, 0.4f, 0.f}, {{300, 400}, 0.f, 1.5f, -90.f}, {{100, 100}, 2.f, 2.f, 0.f}};
    for (const auto& each : cases) {
        const QXSprite* finger = playFingerDragTip(scene(), {}, each.to, 1.f, kEndless, {}, each.moveTime);
        // Movement begins 1.1 seconds in, after the wait of one second, so this is the middle of
        // the way.
        wait(1.1f + each.seconds / 2.f);
        EXPECT_AT(finger->getPosition(), each.to.x / 2.f, each.to.y / 2.f);
        EXPECT_EQ(finger->getRotation(), each.rotation);
    }
    EXPECT_EQ(scene()->getChildrenCount(), 1);
}

TEST_F(Tip, AHiddenDragFingerReturnsWithItsNextCycleButAStoppedOneDoesNot)
{
    std::string heard;
    const QXSprite* finger = playFingerDragTip(
        scene(), {}, {100.f, 0.f}, 0.f, kEndless, [&] { heard += '('; }, kByDistance, 1.f, [&] { heard += ')'; });
    wait(0.3f);
    // This hides the finger but leaves its cycle running, and the next cycle shows it again.
    stopFingerDragTip3(scene());
    wait(2.f);
    EXPECT_FALSE(finger->isVisible());
    wait(0.5f);
    EXPECT_TRUE(finger->isVisible());

    stopFingerDragTip(scene());
    wait(5.f);
    EXPECT_EQ(finger->getOpacity(), 0);
    // The first cycle ran to its end; the second had begun when the stop cut it off, so its
    // closing callback never came.
    EXPECT_EQ(heard, "()(");
}

TEST_F(Tip, EveryFingerShowsAfterARestartAndIsGoneAfterAStop)
{
    const auto playAll = [this](float wait) {
        playFingerDragOnceTip(scene(), {}, {300.f, 0.f}, wait);
        playFingerPlaceTip(scene(), {}, {300.f, 0.f}, wait);
        playFingerTouchTip(scene(), {});
        for (int side = 0; side <= 4; ++side)
            playFingerPointTip(scene(), PointSide{side}, {}, wait);
    };
    const auto stopAll = [this] {
        for (const auto stop : {stopFingerDragOnceTip, stopFingerPlaceTip, stopFingerTouchTip, stopFingerPointTip})
            stop(scene());
    };

    // The long wait is stopped before it ends. Nothing left of it may hide the fingers that start
    // at once below.
    playAll(3.f);
    stopAll();
    playAll(0.f);
    wait(0.5f);
    // One finger each for drag, place and touch, and five for the sides, with none doubled by the
    // restart.
    ASSERT_EQ(scene()->getChildrenCount(), 8);
    for (const Ref<Node>& finger : scene()->getChildren())
        EXPECT_EQ(finger->getOpacity(), kOpaque) << finger->getName();

    stopAll();
    wait(0.3f);
    // Neither number can be negative, so a sum of 0 means both are 0.
    for (const Ref<Node>& finger : scene()->getChildren())
        EXPECT_EQ(finger->getOpacity() + finger->getRunningActionCount(), 0) << finger->getName();
}

TEST_F(Tip, ThePinchShowsOnceForEachGameUntilItIsCleared)
{
    QXSkeletonAnimation* fingers = playFingerPinchTip(GameNumber::Spa, scene(), {});
    ASSERT_NE(fingers, nullptr);
    wait(0.3f);
    EXPECT_EQ(fingers->getPlayingAnimationName(), "aniTips");
    // The game has had its showing. Another game still gets one, with the same skeleton.
    EXPECT_EQ(playFingerPinchTip(GameNumber::Spa, scene(), {}), nullptr);
    EXPECT_EQ(playFingerPinchTip(GameNumber::Wings, scene(), {}), fingers);

    clearFingerPinchTipsState(GameNumber::Spa);
    // Clearing one game leaves the others marked as shown.
    EXPECT_EQ(playFingerPinchTip(GameNumber::Wings, scene(), {}), nullptr);
    EXPECT_EQ(playFingerPinchTip(GameNumber::Spa, scene(), {}), fingers);
    wait(4.f * fingers->getAnimationDuration("aniTips") + 0.4f);
    EXPECT_EQ(fingers->getOpacity(), 0);
    EXPECT_TRUE(missing::list().empty());
}

TEST_F(Tip, ABounceSoundsEverySecondTime)
{
    playBounceTip(box(), kEndless, true);
    for (const bool sounds : {false, true, false, true}) {
        wait(0.1f);
        EXPECT_EQ(Common::sound.isPlaying("Common:001"), sounds);
        // A bounce lasts 2.4 seconds. Stopping the sound keeps it from being taken for that of the
        // next bounce.
        Common::sound.stop("Common:001");
        wait(2.3f);
    }
}

TEST_F(Tip, ANodeThatSlidesInGetsItsEnabledStateBackAndHovers)
{
    // The slide disables the node, so both starting states are tried to show that the old one is
    // restored rather than simply true.
    for (const bool enabled : {true, false}) {
        QXSprite* node = box();
        node->setEnabled(enabled);
        playMoveinScaleSupenTip(node, _eDirection::Right);
        wait(1.f);
        EXPECT_FALSE(node->isEnabled());
        wait(1.f);
        EXPECT_EQ(node->isEnabled(), enabled);
        EXPECT_NE(node->getActionByTag(JTActionHelper::kSuspenTag), nullptr);
        stopPropertyTip(node);
        EXPECT_AT(node->getPosition(), 500.f, 300.f);
    }
}

TEST_F(Tip, ARingAndItsOneTwinTakeTurnsAndARestartDoesNotDimThem)
{
    QXSprite* ring = box();
    playCircleTip(ring, 0.5f);
    wait(1.5f);
    playCircleTip(ring, 0.5f);
    // The ring and one twin: the restart must not leave a second twin behind.
    ASSERT_EQ(scene()->getChildrenCount(), 2);
    const Node* twin = scene()->getChildren().back();

    wait(0.9f);
    // A restart that took the half-faded opacity of the first run as full would end up darker than
    // this.
    EXPECT_NEAR(ring->getOpacity(), 178, 5);
    EXPECT_FALSE(twin->isVisible());
    wait(0.5f);
    EXPECT_NEAR(twin->getOpacity(), 178, 5);
    EXPECT_LT(ring->getScale(), twin->getScale());

    // The twin leaves the scene after this, so its pointer must not be used any more.
    stopCircleTip(ring);
    wait(2.f);
    EXPECT_EQ(scene()->getChildrenCount(), 1);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(ring->getOpacity(), kOpaque);
}

} // namespace
} // namespace mirel
