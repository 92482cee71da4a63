/*
 * Sends scripted fingers at sprites and checks which callbacks come, in what order, and where the
 * node ends up. Most tests share one node of 100 by 100 around (200, 200), whose click and end
 * callbacks write into the log of NodeTest. Asking for the log also empties it, so each check sees
 * only what happened since the one before. The tests go from clicks and drags through the choice
 * of the node that takes a touch and touches ended by code to pinches with two fingers.
 */
#include "NodeTest.h"

#include "engine/core/Clock.h"

namespace mirel {
namespace {

constexpr Vec2 kMiddle{200.f, 200.f};

class TouchTest : public NodeTest {
protected:
    TouchTest()
    {
        node->setOnClick(note("click"));
        node->setOnTouchEnded(note("ended"));
    }

    /// Puts a second finger down at the first point and takes it through the rest, beside one that holds the middle.
    void pinchThrough(std::vector<Vec2> offsets)
    {
        // The first finger begins the touch and never moves, so the second alone sets distance and
        // angle. It is also lifted first, and the touch ends only with the first.
        down(kMiddle);
        down(kMiddle + offsets.front(), 1);
        for (std::size_t i = 1; i < offsets.size(); ++i)
            move(kMiddle + offsets[i], 1);
        up(1);
        up();
    }

    // The base class has written "box.png" by the time this member is made, and the member exists
    // before the constructor body sets callbacks on it. The reference keeps the node alive when a
    // test takes it out of the scene.
    Ref<QXSprite> node = box(kMiddle, scene());
};

TEST_F(TouchTest, AClickSurvivesAWobbleButNotFifteenPointsEvenIfTheFingerReturns)
{
    down(kMiddle);
    // Below 15 points the press keeps its darker, fainter look and still counts as a click.
    move(kMiddle + 14.9f);
    EXPECT_EQ(node->getColor(), (Rgb{166, 166, 166}));
    EXPECT_EQ(node->getOpacity(), 200);
    up();
    EXPECT_EQ(heard(), "click ended");
    EXPECT_EQ(node->getColor(), kWhite);

    down(kMiddle);
    // Exactly 15 is already too far. The pressed look goes at once, and coming back does not
    // restore the click.
    move(kMiddle + Vec2{0, 15});
    EXPECT_EQ(node->getOpacity(), kOpaque);
    move(kMiddle);
    up();
    EXPECT_EQ(heard(), "ended");
}

TEST_F(TouchTest, QuickTapsAreDoubleClicksOnlyWhenSomeoneListens)
{
    node->setOnTouchEnded({});
    const std::int64_t start = clock::nowMs();
    const auto tapsAt = [&](std::initializer_list<int> times) {
        for (const int ms : times) {
            down(kMiddle);
            clock::setWallMs(start + ms);
            // Ending the touch by hand lets it happen at exactly the time just set. The up() after
            // it finds no touch to end and writes nothing.
            node->touchEnded({.location = kMiddle});
            up();
        }
        return heard();
    };
    EXPECT_EQ(tapsAt({0, 100}), "click click");
    node->setOnDoubleClick(note("double"));
    // A gap of 250 ms still makes a double click and 251 does not. Each click is measured from the
    // one before, so three quick taps give two doubles.
    EXPECT_EQ(tapsAt({1000, 1250, 1500, 1751}), "click double double click");
    // The gap is negative here, and must not pass for a short one.
    EXPECT_EQ(tapsAt({-60000}), "click") << "the clock was set back";
}

TEST_F(TouchTest, ADragEndsInAMoveEndAndATapInAClick)
{
    // Listening for the end of a move is enough to make the node draggable. A tap remains a click
    // as long as someone listens for clicks, and without that it ends as a move.
    node->setOnMoveEnded(note("dropped"));
    tap(kMiddle);
    EXPECT_EQ(heard(), "click ended");
    drag(kMiddle, {300, 250});
    EXPECT_EQ(heard(), "dropped ended");
    EXPECT_AT(node->getPosition(), 300, 250);

    node->setOnClick({});
    tap({300, 250});
    EXPECT_EQ(heard(), "dropped ended");
}

TEST_F(TouchTest, ARefusedStepIsLostToARelativeDragAndMadeUpByAnAbsoluteOne)
{
    // The step to 230 is refused and the one to 240 allowed. A relative drag adds only the last 10
    // and ends at 210, while an absolute one goes where the finger is.
    node->setOnWillMoveTo([](Node*, QXTouchEvent* event) { return event->offsetX != 30.f; });
    for (const bool relative : {true, false}) {
        node->setPosition(kMiddle);
        node->setRelativeMove(relative);
        down(kMiddle);
        move({230, 200});
        move({240, 200});
        up();
        EXPECT_AT(node->getPosition(), relative ? 210 : 240, 200);
    }
}

TEST_F(TouchTest, ADragWorksInTheParentsSpaceAndKeepsToItsLimitsUnlessSteered)
{
    Node* parent = add(Node::create());
    parent->setScale(2.f);
    parent->addChild(node);
    node->setPosition(100, 100);
    node->setMoveAble(true);
    node->setVerticalMove(false);
    drag(kMiddle, {300, 300});
    // The finger's 100 points are 50 in a parent of twice the size.
    EXPECT_AT(node->getPosition(), 150, 100);

    node->setVerticalMove(true);
    // With no width, the rectangle pins x to 120, and y may run from 50 to 150. The drag would
    // lead to 250 on both axes and is held at (120, 150).
    node->setMoveAbleRect({120, 50, 0, 100});
    drag({300, 200}, {500, 500});
    EXPECT_AT(node->getPosition(), 120, 150);

    node->setOnWillMoveTo([](Node*, QXTouchEvent* event) {
        // The callback's value is taken as it is, even outside the rectangle. The y it leaves
        // alone follows the finger, 20 down on screen and so 10 here.
        event->x = 7.f;
        return true;
    });
    drag({240, 300}, {240, 280});
    EXPECT_AT(node->getPosition(), 7, 140);
}

TEST_F(TouchTest, TheEventMeasuresFromTheStartTheLastStepAndTheLastTurn)
{
    QXTouchEvent last;
    node->setOnMoving([&](Node*, QXTouchEvent* event) { last = *event; });
    down(kMiddle);
    for (const Vec2 point : {Vec2{300, 210}, Vec2{280, 205}, Vec2{250, 205}, Vec2{240, 203}})
        move(point);

    EXPECT_AT(Vec2(last.offsetWorldX, last.offsetWorldY), 40, 3);
    EXPECT_AT(Vec2(last.maxOffsetWorldX, last.maxOffsetWorldY), 100, 10);
    EXPECT_AT(last.delta(), -10, -2);
    // The finger turns back at 300, but that step is not larger than 20. The next one, from 280 to
    // 250, is, so the turn counts from 280: 240 - 280 = -40.
    EXPECT_EQ(last.turnOffsetX, -40.f) << "the step of exactly 20 was no turn, the one of 30 was";
    // Four moves take a frame each, and four sixtieths of a second are about 67 ms.
    EXPECT_NEAR(last.duration, 67, 1);
}

TEST(TouchEventTest, ADragOutIsFarEnoughStraightEnoughAndHasNotWandered)
{
    struct Case {
        Vec2 offset;
        float wanderedY;
        bool left, right, upward;
    };
    // The limits 20, 50 and 10 are for the offset across the direction, the greatest wandering
    // across it, and the distance along it. Exactly 10 is not far enough, and a wandering of 50 is
    // already too much. In the last case the 40 upwards rule out a drag to the right, while the 12
    // sideways still allow one up.
    for (const Case& c : {Case{{11, 0}, 0, false, true, false}, Case{{10, 0}, 0, false, false, false},
                          Case{{-30, 5}, 49, true, false, false}, Case{{-30, 5}, 50, false, false, false},
                          Case{{12, 40}, 40, false, false, true}}) {
        const QXTouchEvent event{.offsetWorldX = c.offset.x,
                                 .offsetWorldY = c.offset.y,
                                 .maxOffsetWorldX = std::abs(c.offset.x),
                                 .maxOffsetWorldY = c.wanderedY};
        SCOPED_TRACE(testing::Message() << c.offset.x << " " << c.wanderedY);
        EXPECT_EQ(event.isDragOutLeft(20, 50, 10), c.left);
        EXPECT_EQ(event.isDragOutRight(20, 50, 10), c.right);
        EXPECT_EQ(event.isDragOutUp(20, 50, 10), c.upward);
        EXPECT_FALSE(event.isDragOutDown(20, 50, 10));
        EXPECT_EQ(event.isDragOut(20, 50, 10), c.left || c.right || c.upward);
    }
}

TEST_F(TouchTest, WhatANodeDoesNotTakeGoesToTheOneBelow)
{
    const std::string below = "click ended";
    struct Case {
        const char* name;
        std::function<void(QXSprite&)> prepare;
        std::string expected;
    };
    // Both rectangles are in the node's own space, whose corner lies at (150, 150). The first ends
    // at 170 and misses the middle, and the hole, from 190 to 210, contains it.
    const Rect corner{0, 0, 20, 20};
    const Rect hole{40, 40, 20, 20};
    const Case cases[] = {
        {"plain", [](QXSprite&) {}, "top"},
        {"disabled", [](QXSprite& top) { top.setEnabled(false); }, below},
        {"refusing", [](QXSprite& top) { top.setOnTouchAble([](auto...) { return false; }); }, below},
        {"hidden parent", [](QXSprite& top) { top.getParent()->setVisible(false); }, below},
        {"hidden but touchable", [](QXSprite& top) { top.setVisible(false), top.setInvisibleTouchAble(true); }, "top"},
        {"own rectangle", [&](QXSprite& top) { top.setCustomizeTouchRect(corner, true); }, below},
        {"world rectangle",
         [](QXSprite& top) {
             // These are world coordinates, and the tap falls exactly on the far corner, which
             // counts as inside.
             top.setCustomizeTouchRect({190, 190, 10, 10}, false);
         },
         "top"},
        {"hole alone", [&](QXSprite& top) { top.setCustomizeHollowTouchRect(hole); }, "top"},
        {"hole",
         [&](QXSprite& top) {
             // The hole only matters together with a rectangle of its own, as the case before this
             // one shows.
             top.setCustomizeTouchRect({0, 0, 99, 99}, true), top.setCustomizeHollowTouchRect(hole);
         },
         below},
        {"not swallowing", [](QXSprite& top) { top.setTouchSwallowsTouches(false); }, "top " + below},
        {"priority set too late", [](QXSprite& top) { top.setTouchPriority(5); }, "top"},
    };
    for (const Case& c : cases) {
        Node* parent = add(Node::create());
        QXSprite* top = box(kMiddle, parent);
        top->setOnClick(note("top"));
        c.prepare(*top);
        tap(kMiddle);
        EXPECT_EQ(heard(), c.expected) << c.name;
        parent->removeFromParent();
    }

    QXSprite* patient = box(kMiddle);
    // Set before the node enters the scene, the priority does take effect. The higher number comes
    // later, so the lower node gets the tap although it is drawn beneath.
    patient->setTouchPriority(5);
    add(patient)->setOnClick(note("top"));
    tap(kMiddle);
    EXPECT_EQ(heard(), below);
}

TEST_F(TouchTest, OneFingerAtATimeUntilItsNodeLetsGo)
{
    const Vec2 there{500, 200};
    QXSprite* other = box(there, scene());
    other->setOnClick(note("other"));
    const auto secondFingerTaps = [&] {
        down(there, 1);
        up(1);
        return heard();
    };

    down(kMiddle);
    EXPECT_EQ(secondFingerTaps(), "");
    // The first finger is still down, but its node has left the scene and with that released the
    // hold on other nodes.
    node->removeFromParent();
    EXPECT_EQ(secondFingerTaps(), "other");
    up();

    add(node.get());
    // This exempts the other node from the rule, and the touch held by the first one goes on
    // undisturbed.
    other->setTouchOneNodeOnce(false);
    down(kMiddle);
    EXPECT_EQ(secondFingerTaps(), "other");
    up();
    EXPECT_EQ(heard(), "click ended");
}

TEST_F(TouchTest, ACancelledTouchStillClicks)
{
    node->setOnTouchCancelled(note("cancelled"));
    down(kMiddle);
    events().cancelTouches();
    step();
    // A cancel runs through the normal end, so a finger that has not travelled clicks here too.
    EXPECT_EQ(heard(), "cancelled click ended");
}

TEST_F(TouchTest, CoveringTheGameEndsADragInTheNextFrame)
{
    node->setOnMoveEnded(note("dropped"));
    down(kMiddle);
    move({250, 200});
    events().post(QXBase::kEndTouchesEvent);
    EXPECT_EQ(heard(), "");
    // The end comes with this frame, before its move is applied, so the node stays at 250. The
    // later lift has nothing left to end.
    move({300, 200});
    EXPECT_EQ(heard(), "dropped ended");
    up();
    EXPECT_EQ(heard(), "");
    EXPECT_AT(node->getPosition(), 250, 200);
}

TEST_F(TouchTest, ATouchEndedAsItBeginsDoesNothingMore)
{
    // The touch is ended while the node is still being asked whether it wants it, and must not
    // leave the pressed look behind.
    node->setOnTouchAble([this](Node*, QXTouchEvent* event) {
        node->endThisTouch(event->touch);
        return true;
    });
    down(kMiddle);
    EXPECT_EQ(node->getColor(), kWhite);
    node->setOnTouchAble({});
    down(kMiddle, 1);
    step(2);
    up(0);
    EXPECT_EQ(heard(), "") << "neither the late step nor the dropped finger may end the new touch";
    up(1);
    EXPECT_EQ(heard(), "click ended");
}

TEST_F(TouchTest, ThePendingEndOfATouchDiesWithItsNode)
{
    down(kMiddle);
    node->endThisTouch(events().getActiveTouches().front());
    const Weak<QXSprite> watched = node;
    // The exchange empties the member, so the last reference dies with this statement. A pending
    // end that held the node would keep it alive.
    std::exchange(node, nullptr)->removeFromParent(false);
    step(3);
    EXPECT_FALSE(watched);
    EXPECT_EQ(heard(), "");
    // Left set, the id would keep other nodes from taking a touch.
    EXPECT_EQ(QXBase::globalMovingTouchId, QXBase::kNoTouch);
}

TEST_F(TouchTest, AnEndFromCodeArrivesWhicheverFingerItNamesAndThoughTheNodeStopsItsTimers)
{
    down(kMiddle, 2);
    node->endThisTouch({.id = 0, .location = kMiddle});
    // The end is still pending at this point, and clearing the node's timers must not lose it.
    node->unscheduleAll();
    step();
    EXPECT_FALSE(node->isTouching());
    EXPECT_EQ(heard(), "click ended");
}

TEST_F(TouchTest, ADroppedTouchIsSilentAndLeavesTheNodeReady)
{
    const std::function<void()> ways[] = {
        [this] { node->cancelThisTouch(); },
        [this] { node->removeTouchEventListener(), node->autoAddTouchEventListener(); },
    };
    // The lift after the drop must find nothing to end, and the tap proves that no remains of the
    // touch block the next one.
    for (const auto& drop : ways) {
        down(kMiddle);
        drop();
        up();
        EXPECT_EQ(heard(), "");
        tap(kMiddle);
        EXPECT_EQ(heard(), "click ended");
    }
}

TEST_F(TouchTest, APinchZoomsWithinItsLimitsAndIsNoClick)
{
    node->setZoomAble(true);
    // The x scale is negative to show that zooming keeps a mirrored node mirrored. The sizes stay
    // between 0.5 and 2, whichever way the fingers go.
    node->setScale(-1.f, 1.f);
    pinchThrough({{90, 0}, {100, 0}, {200, 0}});
    EXPECT_AT(node->getScaleXY(), -1.25, 1.25);
    EXPECT_EQ(heard(), "ended");

    pinchThrough({{90, 0}, {100, 0}, {500, 0}});
    EXPECT_AT(node->getScaleXY(), -2, 2);
    pinchThrough({{500, 0}, {400, 0}, {10, 0}});
    EXPECT_AT(node->getScaleXY(), -0.5, 0.5);
}

TEST_F(TouchTest, APinchTurnsTrulyThroughLevelUprightAndTouchingFingers)
{
    node->setRotateAble(true);
    struct Case {
        std::vector<Vec2> path;
        float rotation;
    };
    // Rotation counts clockwise from 0 to 360, so a turn of 45 the other way reads 315. The fourth
    // path crosses the level line on the left, where the angle jumps from 180 to -180, and must
    // give a quarter turn. In the last the fingers meet, which has no angle, so nothing turns.
    const Case cases[] = {
        {{{80, 0}, {90, 0}, {100, 0}, {100, 100}}, 315},      {{{-80, 90}, {-90, 90}, {-100, 100}, {-100, 0}}, 315},
        {{{80, -90}, {90, -90}, {100, -100}, {0, -100}}, 45}, {{{-80, 90}, {-90, 90}, {-100, 100}, {-100, -100}}, 270},
        {{{80, 80}, {90, 90}, {100, 100}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        node->setRotation(0.f);
        pinchThrough(c.path);
        EXPECT_NEAR(node->getRotation(), c.rotation, 0.01) << c.path.back().x << ", " << c.path.back().y;
    }
}

TEST_F(TouchTest, APinchTakesTheAnchorBetweenTheFingersAndHappensOnceATouch)
{
    node->setZoomAble(true, true);
    const Rect before = node->getBoundingBox();
    down(kMiddle);
    down({240, 220}, 1);
    // The fingers' midpoint is (220, 210), which is 70 and 60 into a box that starts at 150. The
    // position has to shift along with the anchor, or the picture would jump.
    EXPECT_AT(node->getAnchorPoint(), 0.7, 0.6);
    EXPECT_AT(node->getBoundingBox().origin(), before.x, before.y);

    up(1);
    // A second pinch within the same first touch is ignored, so the scale stays as it was.
    down({240, 220}, 1);
    move({300, 220}, 1);
    move({400, 220}, 1);
    EXPECT_EQ(node->getScale(), 1.f);
}

} // namespace
} // namespace mirel
