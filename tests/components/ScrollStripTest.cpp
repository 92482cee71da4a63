/*
 * Drags a scrolling strip of plain nodes and checks where it comes to rest as a free strip, as
 * pages and as an endless ring. addStrip() builds the strip and keeps its nodes in items, swipe()
 * moves a finger at a chosen speed, and the tests then read the offset, the page or the nodes'
 * places. Offsets run negative as the content moves left, and pages count from 1.
 */
#include "components/widgets/JTScrollLayer.h"
#include "support/EngineTest.h"

namespace mirel {
namespace {

class ScrollStripTest : public EngineTest {
protected:
    /// A view of 400 x 200 at the world's origin.
    JTScrollLayer* addStrip(int count, float itemWidth, bool cyclic, int bounce = 0)
    {
        for (int i = 0; i < count; ++i) {
            items.push_back(Node::create());
            items.back()->setContentSize({itemWidth, 100});
        }
        JTScrollLayer* strip = add(JTScrollLayer::create({400, 200}, items, cyclic, bounce));
        // The strip is placed by its middle, so it covers x 0..400 and y 0..200.
        strip->setPosition(200, 100);
        return strip;
    }

    void swipe(float dx, float seconds)
    {
        // Starting near the edge opposite to the direction leaves up to 380 points for the finger
        // inside the view.
        const Vec2 from{dx < 0 ? 390 : 10, 100};
        drag(from, from + Vec2{dx, 0}, seconds);
    }

    int itemsAt(float x) const
    {
        return static_cast<int>(std::ranges::count_if(items, [x](const Node* item) {
            return item->isVisible() && item->getWorldBoundingBox().contains({x, 100});
        }));
    }

    std::vector<Node*> items;
};

TEST_F(ScrollStripTest, AFreeStripFlingsAndSpringsBack)
{
    JTScrollLayer* strip = addStrip(10, 100, false, 40);
    swipe(-100, 1.f);
    wait(1.f);
    // A slow finger leaves no speed behind, so the strip rests where it was let go.
    EXPECT_NEAR(strip->getScrollOffset(), -100, 0.1);
    swipe(-300, 0.05f);
    wait(1.f);
    // Ten items of 100 in a view of 400 can scroll by 600. The fast swipe alone would end at -400,
    // and the glide carries it to that limit.
    EXPECT_NEAR(strip->getScrollOffset(), -600, 0.1);

    down({390, 100});
    slide({10, 100}, 1.f);
    // While held, the strip gives way by the bounce of 40 beyond its end and no further.
    EXPECT_NEAR(strip->getScrollOffset(), -640, 0.1);
    up();
    wait(0.3f);
    EXPECT_NEAR(strip->getScrollOffset(), -600, 0.1);
}

TEST_F(ScrollStripTest, PagesTurnOnAFlickOrALongPull)
{
    JTScrollLayer* strip = addStrip(3, 400, false);
    strip->setPagingEnable(true);
    const struct {
        float dx, seconds;
        int page;
    } swipes[] = {{-60, 0.5f, 1}, {-60, 0.1f, 2}, {-155, 1.5f, 2}, {-155, 0.5f, 3}, {-300, 0.1f, 3}, {170, 1.5f, 2}};
    for (const auto& [dx, seconds, page] : swipes) {
        swipe(dx, seconds);
        wait(0.4f);
        EXPECT_EQ(strip->getCurrentPage(), page) << dx << " in " << seconds;
        EXPECT_NEAR(strip->getScrollOffset(), -400 * (page - 1), 0.1);
    }
}

TEST_F(ScrollStripTest, ARingOfPagesWrapsBothWays)
{
    JTScrollLayer* strip = addStrip(4, 400, true);
    strip->setPagingEnable(true);
    strip->turnToPrePage();
    // Asked while the first turn is still running, this is ignored: the ring ends on page 4, not
    // 3.
    strip->turnToPrePage();
    wait(0.3f);
    EXPECT_EQ(strip->getCurrentPage(), 4);
    EXPECT_AT(items[3]->getWorldPosition(), 0, 100);
    EXPECT_FALSE(items[1]->isVisible());

    swipe(-200, 0.5f);
    wait(0.3f);
    EXPECT_EQ(strip->getCurrentPage(), 1);
    EXPECT_AT(items[0]->getWorldPosition(), 0, 100);
}

TEST_F(ScrollStripTest, AFlungRingGlidesWithoutGapsAndStops)
{
    for (JTScrollLayer* strip = addStrip(8, 100, true); const float dx : {-310.f, 310.f}) {
        const float before = strip->getScrollOffset();
        swipe(dx, 0.05f);
        for (int frame = 0; frame < 40; ++frame) {
            // Items must also wrap round during the glide, so the view is checked in each frame
            // and not just at rest.
            step();
            // The fractions keep the probes off whole numbers, where two neighbours share an edge
            // and both would count.
            for (const float x : {0.3f, 200.3f, 399.3f})
                ASSERT_EQ(itemsAt(x), 1) << "at " << x << " in frame " << frame;
        }
        // The swipe and the longest glide make a whole turn and 10 points.
        EXPECT_NEAR(strip->getScrollOffset() - before, dx / 31.f, 0.1);
    }
}

} // namespace
} // namespace mirel
