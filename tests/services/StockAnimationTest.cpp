/*
 * Checks the ready-made node animations: presets that end in the saved pose, slides on and off the
 * screen, returns to the saved pose, drifting clouds, throws and the scroll demonstration. Nodes
 * from box() have saved their pose, which is what the presets and the return restore. A test
 * starts an animation, moves stepped time into it or past it and compares position, scale,
 * rotation, running actions and callbacks.
 */
#include "ServiceTest.h"
#include "framework/ui/QXScrollLayer.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/ParabolaMove.h"

namespace mirel {
namespace {

using namespace JTActionHelper;
using StockAnimation = ServiceTest;

TEST_F(StockAnimation, PlayingOneAgainMidwayRestartsItAndItEndsInTheSavedPose)
{
    const std::function<void(Node*)> presets[] = {
        [](Node* node) { playBounceAction(node); },
        [](Node* node) { playJumpDeformationAction(node); },
        [](Node* node) { playWhereaboutsAction(node); },
        [](Node* node) { playClockSwingAction(node, 1.f); },
        [](Node* node) { playJumpInSituAction(node, 30.f); },
        [](Node* node) { playFallFromSkyAction(node, {500.f, 300.f}); },
    };
    for (const auto& play : presets) {
        // A saved scale of 2 exposes a preset that falls back to 1.
        QXSprite* node = box({500.f, 300.f}, 2.f);
        play(node);
        wait(0.15f);
        // The second start must come while the node is visibly out of its pose; otherwise a preset
        // that took the current pose as its home would pass.
        EXPECT_TRUE(node->getScaleY() != 2.f || node->getPositionY() != 300.f || node->getRotation() != 0.f);
        play(node);
        EXPECT_EQ(node->getRunningActionCount(), 1);
        wait(4.f);
        EXPECT_EQ(node->getRunningActionCount(), 0);
        EXPECT_AT(node->getPosition(), 500.f, 300.f);
        EXPECT_AT(node->getScaleXY(), 2.f, 2.f);
        EXPECT_NEAR(node->getRotation(), 0.f, 0.01f);
        // A null node must be accepted by every preset.
        play(nullptr);
    }
}

TEST_F(StockAnimation, ANodeSlidesInUntouchableAndStopsHoveringToSlideOut)
{
    QXSprite* node = box();
    int arrivals = 0;
    playEaseMoveInScreenAction(node, _eDirection::Left, {400.f, 300.f}, 1.f, [&] { ++arrivals; });
    wait(0.9f);
    // The node waits out its delay of one second off the screen, by its width and a gap of 100.
    // Neither the sound nor the move may begin before the delay ends.
    EXPECT_AT(node->getPosition(), Common::getVisibleOrigin().x - 200.f, 300.f);
    EXPECT_FALSE(node->isEnabled());
    EXPECT_TRUE(playing().empty());
    wait(0.2f);
    EXPECT_TRUE(Common::sound.isPlaying("Common:006"));
    wait(0.5f);
    EXPECT_AT(node->getPosition(), 400.f, 300.f);
    EXPECT_TRUE(node->isEnabled());

    playSuspenAction(node);
    playEaseMoveOutScreenAction(node, _eDirection::Top, 0.f, [&] { ++arrivals; });
    // Starting the exit ends the hovering and puts the node back at its resting place.
    EXPECT_AT(node->getPosition(), 400.f, 300.f);
    wait(1.f);
    EXPECT_AT(node->getPosition(), 400.f, 768.f + 150.f);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(StockAnimation, OnlyATimedReturnHomeRestoresTheZOrder)
{
    for (const float duration : {0.f, 0.3f}) {
        QXSprite* node = box();
        node->setPosition(0.f, 0.f);
        node->setOpacity(9);
        node->setLocalZOrder(7);
        bool home = false;
        restoreNodeToSavedProperty(node, duration, [&] { home = true; });
        // Without a duration the callback runs inside the call; otherwise it comes when the move
        // ends.
        EXPECT_EQ(home, duration == 0.f);
        wait(0.4f);
        EXPECT_TRUE(home);
        EXPECT_AT(node->getPosition(), 500.f, 300.f);
        EXPECT_EQ(node->getOpacity(), kOpaque);
        EXPECT_EQ(node->getLocalZOrder(), duration == 0.f ? 7 : 0);
    }
    // This node never saved a pose, so there is nothing to return to and no callback.
    restoreNodeToSavedProperty(add(Node::create()), 0.f, [] { FAIL(); });
}

TEST_F(StockAnimation, ACloudKeepsDriftingAndNeverStraysFar)
{
    QXSprite* cloud = box();
    playCloudMoveAction(cloud);
    const Rect screen = Common::getVisibleRect();
    for (int leg = 0; leg < 50; ++leg) {
        const float from = cloud->getPositionX();
        // Finishing a leg starts the next one under the same tag, so the reference keeps this leg
        // alive for the checks below.
        const Ref<Action> drift = cloud->getActionByTag(kCloudTag);
        ASSERT_TRUE(drift);
        // A leg of 400 at a speed of 20 lasts 20 seconds, so the action is driven directly instead
        // of waiting.
        drift->advance(drift->getDuration());
        EXPECT_GE(std::abs(cloud->getPositionX() - from), 399.9f);
        EXPECT_NEAR(std::abs(cloud->getPositionX() - from), 20.f * drift->getDuration(), 0.1f);
        EXPECT_LE(std::abs(cloud->getPositionX() - screen.midX()), screen.width / 2.f + 300.f);
    }
}

TEST_F(StockAnimation, AThrowIsNeitherFeebleNorWildAndRemovesItsNode)
{
    // The larger part is brought into 500 to 1000 and the other keeps its ratio: (1500, 300)
    // shrinks to (1000, 200) and (100, 50) grows to (500, 250).
    const std::pair<Vec2, Vec2> cases[] = {
        {{1500, 300}, {1000, 200}}, {{100, 50}, {500, 250}}, {{0.05f, -1200}, {0, -1000}}, {{700, 0}, {700, 0}}};
    for (const auto& [given, used] : cases)
        EXPECT_AT(ParabolaMove::create(1.f, given)->getVelocity(), used.x, used.y);
    // Without a velocity both parts are chosen at random, with sizes from 300 to 800.
    const Vec2 random = glm::abs(ParabolaMove::create(1.f, {})->getVelocity());
    EXPECT_TRUE(Rect(300, 300, 500, 500).contains(random));

    // A weak reference does not keep the node alive, so it can show the removal.
    const Weak<Node> node = box();
    playThrowAction(node, {600.f, 100.f}, 1.f);
    wait(1.2f);
    // After one second the throw has gone 600 across and 100 up while falling 245: 300 + 100 - 245
    // = 155.
    EXPECT_AT(node->getPosition(), 1100.f, 155.f);
    wait(0.5f);
    EXPECT_FALSE(node);
}

TEST_F(StockAnimation, AListIsDemonstratedOnceForEachKey)
{
    QXScrollItems items;
    for (int i = 0; i < 9; ++i)
        items.emplace_back(QXScrollItem::create(box(), 100.f, 100.f));
    QXScrollLayer* list = add(QXVScrollLayer::create());
    list->initWithItems(items, {0, 0, 100, 300});
    const float travel = list->getMaxPosition() - list->getMinPosition();
    ASSERT_GT(travel, 300.f);

    const float seconds = playScrollBarDemoAction(list, 0.5f, "menu");
    // The scroll covers 600 units a second after the wait, so a travel of 600 would give 1.5
    // seconds.
    EXPECT_NEAR(seconds, 0.5f + travel / 600.f, 0.01f);
    EXPECT_TRUE(list->isScrollPaused());
    wait(seconds + 0.2f);
    EXPECT_FALSE(list->isScrollPaused());
    EXPECT_NEAR(list->getPositionY(), list->getMinPosition(), 0.01f);

    // The key has been used, so just the wait comes back and the list stays put. Without a key the
    // demonstration runs again.
    EXPECT_EQ(playScrollBarDemoAction(list, 0.5f, "menu"), 0.5f);
    EXPECT_NEAR(list->getPositionY(), list->getMinPosition(), 0.01f);
    EXPECT_EQ(playScrollBarDemoAction(list, 0.5f), seconds);
}

} // namespace
} // namespace mirel
