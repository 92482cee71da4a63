/*
 * Plays keyframe timelines on a ball and checks its place, its events and its end callbacks frame
 * by frame. The ball has key 1, the key of the track that run() builds, and the timeline runs on
 * the ball's parent. Where x equals the frame number, the position tells the current frame.
 */
#include "engine/timeline/Timeline.h"
#include "engine/actions/Easing.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

class TimelineTest : public EngineTest {
protected:
    TimelineTest() : EngineTest({64, 64})
    {
        root->addChild(ball);
        ball->setTimelineKey(1);
    }

    static Keyframe at(int index, float x) { return {index, keyed::Position{{x, 0.f}}}; }

    Timeline* run(std::vector<Keyframe> frames)
    {
        auto* timeline = make<Timeline>(Timeline::Score{60, 1.f, {{1, std::move(frames)}}});
        root->runAction(timeline);
        return timeline;
    }

    // Member initialisers run before the constructor's body, so both nodes exist when it joins
    // them.
    Node* root = add(Node::create());
    Ref<Node> ball = Node::create();
};

TEST_F(TimelineTest, GlidesByEachKeyframesEasing)
{
    struct Case {
        bool tweens;
        int easing;
        float xAtAQuarter;
    };
    // The custom curve has x = t and y = t cubed.
    const std::vector<Vec2> cube{{0, 0}, {1 / 3.f, 0}, {2 / 3.f, 0}, {1, 1}};
    for (const Case& expected : {Case{true, 0, 16}, Case{true, static_cast<int>(Ease::QuadIn), 4}, Case{true, 999, 16},
                                 Case{true, Keyframe::kCustomEasing, 1}, Case{false, 0, 0}}) {
        root->stopAllActions();
        // Frame 40 is given before frame 0, so the timeline has to order them itself. Ten of forty
        // frames make t = 0.25: 64 * 0.25 = 16 in a straight line, 64 * 0.0625 = 4 for QuadIn and
        // 64 / 64 = 1 for the cube. The unknown easing 999 runs straight.
        run({at(40, 64), {0, keyed::Position{}, expected.tweens, expected.easing, cube}})->gotoFrameAndPlay(0, false);
        step(10);
        EXPECT_AT(ball->getPosition(), expected.xAtAQuarter, 0);
    }
}

TEST_F(TimelineTest, TheLastFrameListenerFiresOnceAndMayPlayOn)
{
    Timeline* timeline = run({at(0, 0), at(60, 60)});
    int ends = 0;
    timeline->setLastFrameCallFunc([&] {
        // play() is called from inside the callback, and the jump to frame 40 shows within the
        // same step.
        if (++ends == 1)
            timeline->play(FrameRange{40, 50}, false);
    });
    timeline->play(FrameRange{0, 20}, false);
    step(19);
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_AT(ball->getPosition(), 40, 0);
    step(60);
    EXPECT_EQ(ends, 2);
    EXPECT_AT(ball->getPosition(), 50, 0);
}

TEST_F(TimelineTest, AFastLoopMissesNoEventAndHearsNoneFromOutsideItsRange)
{
    Timeline* timeline = run({{5, keyed::Event{"before"}},
                              {10, keyed::Event{"a"}},
                              {11, keyed::Event{"b"}},
                              {20, keyed::Event{"c"}},
                              {21, keyed::Event{"after"}}});
    std::string heard;
    timeline->setFrameEventCallFunc([&](const std::string& event, Node*) { heard += event; });
    timeline->setLastFrameCallFunc([&] { heard += "|"; });
    timeline->setTimeSpeed(7.f);
    timeline->play(FrameRange{10, 20}, true);
    step(3);
    // Three steps of seven frames from 10 reach 17, then 24, which wraps to 14, then 21, which
    // wraps to 11. So c and the end come twice, a and b three times.
    EXPECT_EQ(heard, "abc|abc|ab");
}

TEST_F(TimelineTest, ARangeThatHoldsANodeStillLeavesItToOneThatMovesIt)
{
    Timeline* moving = run({at(0, 0), at(40, 40)});
    moving->play(FrameRange{0, 40}, false);
    Timeline* resting = moving->clone();
    root->runAction(resting);
    // Past the last keyframe this clone would hold the ball at x = 40, and it was started last,
    // yet the ball has to follow the other timeline.
    resting->play(FrameRange{50, 55}, true);
    for (int frame = 1; frame <= 20; ++frame) {
        step();
        EXPECT_AT(ball->getPosition(), frame, 0);
    }
}

} // namespace
} // namespace mirel
