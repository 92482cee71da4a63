/*
 * Checks how nodes are placed, faded and moved between parents, and how whole scenes replace one
 * another. Scenes under test write their lifecycle calls into one log owned by the fixture, so
 * comparing a single list proves the order across several scenes. The tests move time themselves
 * with step and wait, which lets them look at a chosen moment inside a fade.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/View.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::ElementsAre;

// Hooks call the base class first and note the call afterwards, so a log entry means the scene's
// own handling has finished. The log is held by reference and must outlive the scene.
class Witness final : public Scene {
public:
    Witness(std::string name, std::vector<std::string>* log) : log_(*log) { setName(name); }

    void onEnter() override
    {
        Scene::onEnter();
        note("enters");
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        note("is in");
    }
    void onExit() override
    {
        Scene::onExit();
        note("exits");
    }
    void update(float dt) override { lastDt = dt; }

    float lastDt = 0.f;

private:
    void note(const std::string& what) { log_.push_back(getName() + " " + what); }

    std::vector<std::string>& log_;
};

class SceneTest : public EngineTest {
protected:
    // Clearing in the destructor body matters: scenes that exit here still write to log, and
    // members are destroyed only after the body.
    ~SceneTest() override { director().clear(); }
    Witness* witness(const char* name) { return make<Witness>(name, &log); }

    std::vector<std::string> log;
};

TEST_F(SceneTest, ANodeIsPlacedByItsAnchorAndTurnsClockwise)
{
    Node* parent = add(Node::create());
    parent->setContentSize({100, 40});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(300, 200);
    parent->setScale(2.f);
    parent->setRotation(90.f);

    // The anchor lies at (50, 20), so this point is (50, 0) away from it. Doubled that is (100,
    // 0), and a quarter turn clockwise makes it (0, -100) from (300, 200).
    EXPECT_AT(parent->toWorld({100, 20}), 300, 100);
    EXPECT_AT(parent->toLocal({340, 200}), 50, 40);
    EXPECT_AT(parent->getBoundingBox().origin(), 260, 100);

    parent->setAnchorIgnored(true);
    // The position now places the lower left corner, yet turning and scaling still pivot on the
    // anchor. The anchor itself therefore lands at (300 + 50, 200 + 20), its offset unscaled.
    EXPECT_AT(parent->toWorld({50, 20}), 350, 220);
}

TEST_F(SceneTest, OpacityReachesChildrenOnlyThroughCascadingParents)
{
    Node* parent = add(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 x 128 / 255 is 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(parent->getProtectedNode()->getDisplayedOpacity(), 128);
}

/// Moves itself to a shelter as soon as it is taken out of the scene.
class Runaway final : public Node {
public:
    explicit Runaway(Node* shelter) : shelter_(shelter) {}

    void onExit() override
    {
        Node::onExit();
        if (shelter_->getParent())
            shelter_->addChild(this);
    }

private:
    Node* shelter_;
};

TEST_F(SceneTest, ANodeThatChangesParentsInItsExitHookKeepsItsNewPlaceAndActions)
{
    Node* shelter = add(Node::create());
    Node* home = add(Node::create());
    Node* runaway = make<Runaway>(shelter);
    home->addChild(runaway);
    int beats = 0;
    runaway->runAction(forever(after(0.1f, [&] { ++beats; })));
    step();

    // The hook adds the node to the shelter in the middle of this removal. What remains of the
    // removal must then neither clear the new parent nor stop the actions, although cleanup was
    // asked for.
    runaway->removeFromParent(true);
    EXPECT_EQ(runaway->getParent(), shelter);
    ASSERT_EQ(shelter->getChildren().size(), 1u);
    EXPECT_EQ(shelter->getChildren().front(), runaway);
    EXPECT_TRUE(home->getChildren().empty());
    EXPECT_TRUE(runaway->isRunning());
    wait(0.55f);
    EXPECT_GE(beats, 5);
}

TEST(ViewTest, ANarrowScreenShowsTheMiddleOfTheDesign)
{
    View narrow;
    narrow.setFrameSize({2048, 1536});
    narrow.setDesignSize({1663, 768});
    // Height decides the scale: 1536 / 768 = 2. That leaves 2048 / 2 = 1024 units of width, and
    // (1663 - 1024) / 2 = 319.5 are cut off on each side.
    EXPECT_EQ(narrow.getVisibleRect(), Rect(319.5f, 0, 1024, 768));
    EXPECT_AT(narrow.toDesign({0, 0}), 319.5f, 768);
}

TEST_F(SceneTest, AFadeGoesThroughBlackTakesNoInputAndTellsTheScenesInOrder)
{
    director().replaceScene(witness("old"));
    step();
    add(ColorLayer::create({255, 0, 0, 255}));
    int touches = 0;
    const Listener listener = events().onTouch(nullptr, {.began = [&](const Touch&) { return ++touches > 0; }});

    Scene* next = witness("new");
    next->addChild(ColorLayer::create({0, 255, 0, 255}));
    director().replaceScene({next, 1.f});
    // A quarter of the one-second fade dims the old red by half; 30 frames later the new green is
    // half way up.
    step(16);
    EXPECT_NEAR(pixelAt({9, 9}).r, 127, 3);
    step(30);
    EXPECT_NEAR(pixelAt({9, 9}).g, 127, 3);
    tap({9, 9});
    EXPECT_EQ(touches, 0);
    EXPECT_THAT(log, ElementsAre("old enters", "old is in", "new enters"));

    wait(0.5f);
    tap({9, 9});
    EXPECT_EQ(touches, 1);
    EXPECT_THAT(log, ElementsAre("old enters", "old is in", "new enters", "old exits", "new is in"));
}

TEST_F(SceneTest, ASwapDuringAFadeEndsThatFadeAndLeaksNothing)
{
    step();
    const int objects = Object::liveCount();
    director().replaceScene({witness("a"), 1.f});
    wait(0.2f);
    // The closure holds the scene that runs it, a cycle that is broken only if the scene's actions
    // are dropped when it leaves.
    scene()->runAction(forever(after(1.f, [held = Ref<Node>(scene())] {})));
    Scene* passedOver = witness("never");
    passedOver->scheduleOnce("step", 1.f, [held = Ref(passedOver)] {});
    director().replaceScene(passedOver);
    director().replaceScene({witness("b"), 1.f});
    wait(1.5f);
    EXPECT_THAT(log, ElementsAre("a enters", "a is in", "b enters", "a exits", "b is in"));
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(SceneTest, AStoppedLoopStandsStillAndDtIsNeitherZeroNorThePause)
{
    Witness* watched = witness("a");
    director().replaceScene(watched);
    watched->scheduleUpdate();
    step();
    director().stop();
    wait(5.f);
    EXPECT_EQ(watched->lastDt, 0.f);

    director().restart();
    engine().frame(false);
    EXPECT_GT(watched->lastDt, 0.f);
    // A jump of 100 s must reach update as 0.1 s at most.
    clock::advance(100.);
    engine().frame(false);
    EXPECT_LE(watched->lastDt, 0.1f);
}

} // namespace
} // namespace mirel
