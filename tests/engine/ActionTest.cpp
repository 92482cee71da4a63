/*
 * Exercises actions and timers on a node in a running scene, moving time on by frames or seconds
 * and then comparing positions and a counter of callbacks. The expected values depend on frames of
 * a sixtieth of a second and on time left over in one step passing to the next. Later tests cover
 * callbacks that remove or restart what is running, and nodes that leave the scene.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

namespace mirel {
namespace {

class ActionTest : public EngineTest {
protected:
    Ref<Node> node = add(Node::create());
    int calls = 0;
    Action* count()
    {
        return call([this] { ++calls; });
    }
};

TEST_F(ActionTest, ASequenceCarriesLeftoverTimeAndStartsEachStepFromTheLast)
{
    node->runAction(sequence(moveTo(0.025f, {10, 0}), scaleTo(0.f, 2.f), moveBy(1.f, {0, 600}), count()));
    // Two frames last 0.0333 s. The first move takes 0.025 s and the scaling none, so 0.0083 s go
    // to the last move, which at 600 a second gives 5.
    step(2);
    EXPECT_AT(node->getPosition(), 10, 5);
    EXPECT_EQ(node->getScale(), 2.f);
    wait(1.f);
    EXPECT_AT(node->getPosition(), 10, 600);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getRunningActionCount(), 0);
}

TEST_F(ActionTest, MovesThatRunTogetherAddUp)
{
    node->runAction(moveTo(1.f, {100, 0}));
    node->runAction(together(jumpBy(1.f, {20, 0}, 50.f), bezierBy(0.5f, {.end = {0, 7}})));
    wait(0.5f);
    // Halfway, x is 50 from the move plus 10 from the jump; y is the jump's peak of 50 plus the 7
    // of the finished curve.
    EXPECT_AT(node->getPosition(), 60, 57);
    wait(0.5f);
    EXPECT_AT(node->getPosition(), 120, 7);
}

TEST_F(ActionTest, RotateToFoldsOnceOnly)
{
    // From 10 to 350 is 340, more than half a turn, so it becomes -20 and ends at -10. 1110 loses
    // a single turn and ends at 750. 370 to 20 ends at 20, not at 380.
    for (const auto& [from, to, end] : {std::tuple{10.f, 350.f, -10.f}, {0.f, 1110.f, 750.f}, {370.f, 20.f, 20.f}}) {
        node->setRotation(from);
        node->runAction(rotateTo(0.1f, to));
        wait(0.1f);
        EXPECT_FLOAT_EQ(node->getRotation(), end);
    }
}

TEST_F(ActionTest, RepeatsCountCyclesAndNeverSpin)
{
    node->runAction(repeat(sequence(delay(0.1f), count()), 3));
    wait(1.f);
    EXPECT_EQ(std::exchange(calls, 0), 3);

    // The count is just below the 32-bit limit, so the action has to be stopped by its tag; ten
    // cycles fit into the second before that.
    node->runAction(repeat(sequence(delay(0.1f), count()), 4294967294u), 7);
    wait(1.f);
    node->stopActionByTag(7);
    wait(1.f);
    EXPECT_EQ(std::exchange(calls, 0), 10);

    // An action without duration runs once a frame; otherwise repeating it would never return.
    node->runAction(forever(count()));
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, EasingOvershootsThroughAGroupAndStillEndsASequence)
{
    node->runAction(eased(Ease::BackOut, together(moveTo(1.f, {100, 0}), fadeOut(1.f))));
    node->runAction(eased(Ease::SineIn, sequence(delay(0.3f), count(), delay(0.7f), count())));
    wait(0.6f);
    // The easing runs past its target before the end, so x exceeds 100 while the opacity stays at
    // 0 instead of wrapping round.
    EXPECT_GT(node->getPositionX(), 105.f);
    EXPECT_EQ(node->getOpacity(), 0);
    // A sine start has covered about 0.41 of the sequence by 0.6 s, beyond the first delay of 0.3
    // but short of the second callback.
    EXPECT_EQ(calls, 1);
    wait(0.4f);
    EXPECT_AT(node->getPosition(), 100, 0);
    EXPECT_EQ(calls, 2);
}

TEST(EasingTest, CurvesHitTheirLandmarks)
{
    for (int ease = 0; ease <= static_cast<int>(Ease::BounceInOut); ++ease) {
        EXPECT_NEAR(applyEase(Ease{ease}, 0.001f), 0.f, 0.05f) << ease;
        EXPECT_NEAR(applyEase(Ease{ease}, 0.999f), 1.f, 0.05f) << ease;
    }
    EXPECT_FLOAT_EQ(applyEase(Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(applyEase(Ease::CubicInOut, 0.25f), 0.0625f);
    // The bounce first touches 1 at 4/11 and dips to 0.75 at 6/11.
    EXPECT_NEAR(applyEase(Ease::BounceOut, 4.f / 11), 1.f, 1e-4f);
    EXPECT_NEAR(applyEase(Ease::BounceOut, 6.f / 11), 0.75f, 1e-4f);
    // Control points on the diagonal make the curve a straight line, so the input comes back.
    EXPECT_NEAR(bezierEase({0.3f, 0.3f}, {0.9f, 0.9f}, 0.4f), 0.4f, 1e-3f);
}

TEST_F(ActionTest, ACallbackMayRemoveItsNodeOrRestartItsOwnAction)
{
    const Weak<Node> doomed = add(Node::create());
    // Once the node has removed itself, neither the rest of its sequence nor its timer may run,
    // and the node must be freed.
    doomed->runAction(sequence(repeat(sequence(removeSelf(), count()), 2), count()));
    doomed->scheduleOnce("later", 0.f, [this] { ++calls; });
    step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(doomed);

    Action* again = nullptr;
    // The callback captures the pointer by reference, as it is set only when runAction returns. It
    // restarts the action from the action's own last step, giving three runs.
    again = node->runAction(sequence(count(), delay(0.1f), call([&] {
                                         if (calls < 3)
                                             node->runAction(again);
                                     })));
    wait(1.f);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, ActionsAndTimersWaitOutsideTheSceneAndSurviveAChangeOfParent)
{
    node->runAction(moveBy(1.f, {60, 0}));
    node->scheduleOnce("once", 1.f, [this] { ++calls; });
    wait(0.5f);
    // Passing false keeps actions and timers; they stand still for the 2 s outside and then finish
    // their second half under the new parent.
    node->removeFromParent(false);
    wait(2.f);
    EXPECT_AT(node->getPosition(), 30, 0);
    EXPECT_EQ(calls, 0);

    add(Node::create())->addChild(node);
    wait(0.5f);
    EXPECT_AT(node->getPosition(), 60, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, TimersKeepTheirPaceAreReplacedByKeyAndDieWithTheirOwner)
{
    auto owner = Ref<Object>::construct();
    scheduler().schedule(owner, "tick", {.interval = 0.1f}, [this](float) { calls += 100; });
    // The same owner and key replace the first timer, whose hundreds must never show up. The first
    // call comes after the delay and the tenth at 1.0 s; rounding each interval up to seven whole
    // frames would allow only nine by 1.05 s.
    scheduler().schedule(owner, "tick", {.interval = 0.11f, .delay = 0.01f}, [this](float) { ++calls; });
    wait(1.05f);
    EXPECT_EQ(calls, 10);
    // The timer does not keep its owner alive and ends with it.
    owner = nullptr;
    wait(1.f);
    EXPECT_EQ(calls, 10);
}

} // namespace
} // namespace mirel
