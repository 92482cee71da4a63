/*
 * Runs the behaviour that framework nodes share: selection, fades, moves, following, cloning,
 * actions, and the hit and clip areas of layers. Callbacks made by note leave a word that heard
 * returns and forgets, so an empty answer means nothing was called since the last look. Timed
 * effects need waiting, but some set their starting state at once, and the tests check that before
 * a frame has passed.
 */
#include "NodeTest.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "framework/bridge/Screenshot.h"
#include "framework/nodes/QXActions.h"

#include <set>

namespace mirel {
namespace {

using BehaviourTest = NodeTest;

TEST_F(BehaviourTest, ASelectedNodeKeepsItsLookThroughATouch)
{
    QXSprite* node = box({200, 200}, scene());
    node->setClickAble(true);
    node->defaultClickMoveEffect();
    node->setOnSelected(note("selected"));
    node->setIsSelected(true);
    tap({200, 200});
    // The click effect must give back the look of the selected node, and the tap must not report a
    // second selection.
    EXPECT_EQ(node->getOpacity(), 180);
    EXPECT_EQ(heard(), "selected");
}

TEST_F(BehaviourTest, ALayerThatDoesNotCascadeFadesItsChildrenOneByOne)
{
    QXLayer* layer = add(QXLayer::create());
    layer->setCascadeOpacityEnabled(false);
    QXSprite* own = box({}, layer);
    Node* plain = Node::create();
    layer->addChild(plain);
    own->setSavedOpacity(100);

    layer->runActionFadeInSavedOpacity(1.f);
    // The fade starts from 0 at once, before the first frame. It ends at the saved 100 for the
    // framework child, and at full opacity for the plain node, which has no saved value.
    EXPECT_EQ(own->getOpacity(), 0);
    wait(1.1f);
    EXPECT_EQ(own->getOpacity(), 100);
    EXPECT_EQ(plain->getOpacity(), kOpaque);

    own->runActionFadeInCurrentOpacity(1.f);
    wait(0.5f);
    EXPECT_NEAR(own->getOpacity(), 50, 3);

    layer->runActionFadeOut(0.2f, 0.1f, true, 0, true);
    wait(1.f);
    // The fade went to the children, so the layer's own opacity is untouched even though the layer
    // is hidden.
    EXPECT_EQ(layer->getOpacity(), kOpaque);
    EXPECT_EQ(own->getOpacity(), 0);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(own->isVisible()) << "hiding does not reach below depth 0";
    EXPECT_FALSE(plain->isVisible());
}

TEST_F(BehaviourTest, ANodeIsDisabledOnItsWayHome)
{
    QXSprite* node = box({100, 100}, scene());
    QXSprite* child = box({}, node);
    node->setScale(2.f, 3.f);
    node->setRotation(30.f);
    node->saveCurrentProperties();
    node->setPosition(500, 100);
    node->setScale(1.f);
    node->setRotation(0.f);

    node->restoreSavedRotation();
    node->restoreSavedScale(0.3f);
    node->restoreSavedPosition(0.4f, false, true, true, 0.2f, note("home"));
    wait(0.4f);
    EXPECT_FALSE(child->isEnabled());
    // After the delay of 0.2 s, half of the 0.4 s move is done: midway between 500 and 100.
    // Children stay disabled until the node arrives.
    EXPECT_NEAR(node->getPositionX(), 300, 20);
    wait(0.3f);
    EXPECT_TRUE(child->isEnabled());
    EXPECT_AT(node->getScaleXY(), 2, 3);
    EXPECT_EQ(node->getRotation(), 30.f);
    EXPECT_EQ(heard(), "home");
}

TEST_F(BehaviourTest, SlidingOutAndInLeavesANodeWhereItWas)
{
    QXSprite* node = box({100, 100}, scene());
    node->runActionMoveOut(0.2f, {0, 300});
    wait(0.3f);
    EXPECT_FALSE(node->isVisible());
    node->runActionMoveIn(0.2f, {300, 0}, 0.1f);
    // Moving out must have put the hidden node back at home; otherwise moving in, which starts 300
    // to the right of it, would begin at y 400.
    EXPECT_AT(node->getPosition(), 400, 100);
    node->runActionRepeat(0.1f, 2, note("tick"));
    wait(0.4f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_AT(node->getPosition(), 100, 100);
    EXPECT_EQ(heard(), "tick tick");
}

TEST_F(BehaviourTest, AFollowerMatchesItsLeaderAcrossSpacesAndOutlivesIt)
{
    Node* big = add(Node::create());
    big->setScale(2.f);
    QXSprite* follower = box({}, big);
    QXSprite* leader = box({300, 200}, scene());
    leader->setScale(3.f);
    leader->setRotation(40.f);

    follower->followNode(leader, {5, 0}, true, true);
    step();
    // The leader's (300, 200) is halved by the parent's scale and the offset is added in the
    // parent's space: 150 + 5. Scale 3 becomes 1.5 in the same way.
    EXPECT_AT(follower->getPosition(), 155, 100);
    EXPECT_EQ(follower->getScale(), 1.5f);
    EXPECT_EQ(follower->getRotation(), 40.f);

    follower->removeFromParent();
    add(follower);
    step();
    EXPECT_AT(follower->getPosition(), 305, 200);

    leader->removeFromParent();
    step(3);
    EXPECT_EQ(follower->getFollowingNode(), nullptr);
}

TEST_F(BehaviourTest, ACloneLooksTheSameInAnotherParentAndTakesOnlyWhatIsAskedFor)
{
    QXSprite* original = box({300, 200});
    add(original, 7)->setRotation(20.f);
    original->setOnClick(note("click"));
    original->setUserTag(4.f);
    box({}, original)->setTag(1);
    original->addChild(ColorLayer::create(kRed, {10, 20}), -1, 2);
    Node* target = add(Node::create(), 9);
    target->setPosition(50, 50);
    target->setScale(2.f);
    target->setRotation(90.f);

    QXBase* bare = original->cloneToNode(target);
    const Vec2 corner = original->toWorld({100, 0});
    // A point away from the origin shows position, scale and rotation at once: all three must make
    // up for the target's own.
    EXPECT_AT(bare->nodeInstance()->toWorld({100, 0}), corner.x, corner.y);
    EXPECT_EQ(bare->nodeInstance()->getLocalZOrder(), 7);
    EXPECT_EQ(bare->getUserTag(), 4.f);
    EXPECT_FALSE(bare->isClickAble());
    EXPECT_TRUE(bare->nodeInstance()->getChildByTag(1));
    // The plain engine child is left out unless asked for.
    EXPECT_FALSE(bare->nodeInstance()->getChildByTag(2));

    Node* full = original->cloneToNode(target, 0, true, true)->nodeInstance();
    original->removeFromParent();
    ASSERT_TRUE(full->getChildByTag<ColorLayer>(2));
    EXPECT_EQ(full->getChildByTag(2)->getContentSize(), Size(10, 20));
    // The original is gone and the bare copy takes no clicks, so the word can only come from the
    // full copy.
    tap({300, 200});
    EXPECT_EQ(heard(), "click");
}

TEST_F(BehaviourTest, FrameworkActionsWorkOnTheirOwnTargets)
{
    QXLayer* layer = add(QXLayer::create());
    QXSprite* child = box({}, layer);
    QXSprite* badge = box({}, scene());
    // An action given a node works on that node, not on the layer running it: the badge is hidden
    // and the layer stays visible. The last box is first used after the delay, and the test itself
    // does not hold it.
    layer->runAction(sequence(QXActionShow::create(box()), delay(0.1f), QXActionHide::create(badge),
                              QXActionSetEnabled::create(false, true), QXActionSetZOrder::create(3),
                              QXActionSetUserTag::create(8.f), QXActionShow::create(box())));
    wait(0.2f);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(child->isEnabled());
    EXPECT_EQ(layer->getLocalZOrder(), 3);
    EXPECT_EQ(layer->getUserTag(), 8.f);
}

TEST_F(BehaviourTest, ARandomDelayDrawsAgainOnEveryPass)
{
    Action* pause = QXActionDelayTimeRandom::create(0.5f, 1.5f);
    std::set<float> lengths;
    scene()->runAction(repeat(sequence(pause, call([&] { lengths.insert(pause->getDuration()); })), 5));
    // Five passes of at most 1.5 s take 7.5 s. The set keeps distinct lengths, so a size of five
    // means a new draw on each pass.
    wait(8.f);
    ASSERT_EQ(lengths.size(), 5u);
    EXPECT_GE(*lengths.begin(), 0.5f);
    EXPECT_LT(*lengths.rbegin(), 1.5f);
}

using LayerTest = NodeTest;

TEST_F(LayerTest, ALayerIsHitAroundItsFrameworkChildrenOrElseAllOver)
{
    QXLayer* layer = add(QXLayer::create());
    layer->setPosition(10, 10);
    layer->setOnClick(note("click"));
    layer->addChild(Node::create());
    tap({700, 500});
    EXPECT_EQ(heard(), "click");

    box({100, 100}, layer);
    box({300, 200}, layer);
    // The boxes are 100 wide and centred at (110, 110) and (310, 210) in the world. The hit area
    // is the rectangle around both, so a tap in the gap between them counts.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(60, 60, 300, 200));
    tap({700, 500});
    EXPECT_EQ(heard(), "");
    tap({210, 160});
    EXPECT_EQ(heard(), "click");
}

TEST_F(LayerTest, ClipsNestAndAreTheSameInAScreenshotAsOnTheScreen)
{
    QXLayer* outer = add(QXLayer::create());
    outer->setPosition(100, 0);
    outer->setClipArea({0, 100, 200, 200}, false);
    QXLayer* inner = QXLayer::create();
    outer->addChild(inner);
    inner->setPosition(-300, -300);
    // With true the rectangle is measured in the parent's space, with false in the node's own.
    // Here it spans x 200 to 600 and y 0 to 200 in the world; the outer one spans 100 to 300 both
    // ways, so x 200 to 300 and y 100 to 200 remain.
    inner->setClipArea({100, 0, 400, 200}, true);
    inner->addChild(ColorLayer::create(kRed, {2000, 2000}));
    box({600, 500}, scene(), kBlue.rgb());

    ASSERT_TRUE(QXUtils::captureScreen(scene(), Rect{50, 50, 750, 550}));
    const Image& shot = *QXUtils::getLastScreenShotImage();

    const std::pair<Vec2, Rgba> probes[] = {{{202, 102}, kRed},   {{297, 197}, kRed},  {{197, 150}, kEmpty},
                                            {{302, 150}, kEmpty}, {{250, 97}, kEmpty}, {{250, 202}, kEmpty},
                                            {{600, 500}, kBlue}};
    for (const auto& [point, color] : probes) {
        EXPECT_EQ(pixelAt(point), color) << point.x << ", " << point.y;
        // The shot starts at (50, 50) and its row 0 is the top, at y 599.
        EXPECT_EQ(shot.getPixel(point.x - 50, 599 - point.y).rgb(), color.rgb()) << point.x << ", " << point.y;
    }

    // This clip lies at x 400 to 500, clear of the outer one, so nothing may be drawn in either.
    inner->setClipArea({300, 0, 100, 600}, true);
    EXPECT_EQ(pixelAt({250, 150}), kEmpty);
    EXPECT_EQ(pixelAt({450, 150}), kEmpty);
}

} // namespace
} // namespace mirel
