/*
 * Drives horizontal and vertical scroll lists through simulated touches and direct calls, then
 * checks where their entries and the layer itself end up. Most tests build a list with list(),
 * which fills the window with entries 100 long, so positions follow by arithmetic from the
 * window's edge at 100. Scrolling moves the layer while the entries keep their places in it, hence
 * the separate checks of node and layer positions. Waits let flings, springs and slides finish
 * before the result is read.
 */
#include "../nodes/NodeTest.h"

#include "framework/ui/QXScrollLayer.h"
#include "framework/ui/QXTrackBar.h"

#include <fmt/format.h>

namespace mirel {
namespace {

/// Three boxes wide or high.
constexpr Rect kWindow{100, 100, 300, 300};

class ScrollTest : public NodeTest {
protected:
    static QXScrollItem* entry(float length = 100.f) { return QXScrollItem::create(box({250, 250}), length, length); }

    template <class List = QXHScrollLayer> List* list(int count, const QXScrollOptions& options = {})
    {
        QXScrollItems items;
        for (int i = 0; i < count; ++i)
            items.push_back(entry());
        List* made = List::create();
        made->initWithItems(items, kWindow, options);
        return add(made);
    }

    // The index must name an existing entry, as the item is dereferenced without a check.
    static Node* nodeOf(const QXScrollLayer* list, int index) { return list->getItem(index)->getContentNode(); }
};

TEST_F(ScrollTest, EntriesRunRightwardsOrDownwardsBehindTheWindow)
{
    const QXScrollLayer* row = list(5);
    // Entry i is centred at 100 + 100 * i + 50, so entry 2 stands at 350. Five entries are 500
    // long against a window of 300, which leaves a far limit of -200.
    EXPECT_AT(nodeOf(row, 2)->getPosition(), 350, 250);
    EXPECT_EQ(row->getMinPosition(), -200.f);
    // Entry 0 starts at 100 and reads -100; entry 4 starts at 500 but reads -200, held at the far
    // limit.
    EXPECT_EQ(row->getItemScrollPosition(0), -100.f);
    EXPECT_EQ(row->getItemScrollPosition(4), -200.f);
    EXPECT_EQ(pixelAt({395, 250}), withAlpha(kWhite));
    EXPECT_EQ(pixelAt({405, 250}), kEmpty);

    QXScrollLayer* column = list<QXVScrollLayer>(5, {.itemSpace = 10, .firstOffset = 5});
    // A column is filled from the top edge at 400 downwards: 400 less the offset 5, one entry of
    // 100 and the gap of 10 gives 285.
    EXPECT_EQ(nodeOf(column, 1)->getBoundingBox().maxY(), 285.f);
    column->setScrollFirstLastSpace(20, 30);
    EXPECT_EQ(column->getMinPosition(), -20.f);
    EXPECT_EQ(column->getMaxPosition(), 280.f);
    // The finger also moves 50 sideways, which a column ignores.
    drag({250, 150}, {300, 250});
    EXPECT_AT(column->getPosition(), 0, 100);
}

TEST_F(ScrollTest, AFlingGoesOnByWholeDragsAndStopsOnce)
{
    QXScrollLayer* row = list(30);
    row->setOnScrollStoped(note("stopped"));
    struct Case {
        float drag;
        int ms;
        float travel;
    };
    // The extra travel is a whole multiple of the drag: -40 in 150 ms adds one more, 40 in 90 ms
    // adds two. A drag that is too slow, too short or took no time adds nothing, yet still reports
    // one stop.
    for (const Case& c : {Case{-40, 150, -40}, Case{40, 90, 80}, Case{-40, 250, 0}, Case{-40, 300, 0}, Case{-40, 0, 0},
                          Case{-30, 50, 0}}) {
        // With 30 entries the far limit is -2700, so -1000 leaves room for travel both ways
        // without an end interfering.
        row->setPositionX(-1000);
        row->updateScrollPosition(c.drag, c.ms);
        wait(0.4f);
        EXPECT_NEAR(row->getPositionX(), -1000 + c.travel, 0.01) << c.drag << " in " << c.ms;
        EXPECT_EQ(heard(), "stopped");
    }

    row->setPositionX(0);
    drag({350, 250}, {250, 250}, 0.15f);
    wait(0.4f);
    // The finger itself moves the row by -100, and the fling adds the same again.
    EXPECT_NEAR(row->getPositionX(), -200, 0.01);

    drag({350, 250}, {250, 250}, 0.15f);
    // Touching a gliding row has to hold it where it is, so the position must not change during
    // the wait.
    down({250, 250});
    const float caught = row->getPositionX();
    wait(0.4f);
    EXPECT_EQ(row->getPositionX(), caught);
}

TEST_F(ScrollTest, TheEndsAreSpringyUnlessLimited)
{
    QXScrollLayer* row = list(5);
    down({150, 250});
    // This step starts at the edge and counts in full, giving 50. The next 20 start beyond the
    // edge and count half, giving 60.
    move({200, 250});
    move({220, 250});
    EXPECT_NEAR(row->getPositionX(), 60, 0.01) << "half of the step, at 50 beyond";
    wait(0.4f);
    up();
    wait(0.25f);
    EXPECT_NEAR(row->getPositionX(), 0, 0.01);

    row->updateScrollPosition(-100, 10);
    wait(0.1f);
    // A fling may overshoot the far limit of -200 too; it is seen here at its furthest before
    // springing back.
    EXPECT_NEAR(row->getPositionX(), -250, 1);
    wait(0.35f);
    EXPECT_NEAR(row->getPositionX(), -200, 0.01);

    row->setLimitScroll(true, 0, 10);
    down({350, 250});
    move({150, 250});
    // A drag of -200 from -200 would reach -400, but the limit allows only 10 past the end.
    EXPECT_NEAR(row->getPositionX(), -210, 0.01);
}

TEST_F(ScrollTest, APausedListStaysStillUntilShortlyAfterResuming)
{
    QXScrollLayer* row = list(9);
    row->pauseScroll();
    drag({350, 250}, {250, 250});
    row->resumeScroll();
    // Resuming takes effect after a short delay, so the list still counts as paused right after
    // the call.
    EXPECT_TRUE(row->isScrollPaused());
    wait(0.15f);
    drag({350, 250}, {300, 200});
    EXPECT_AT(row->getPosition(), -50, 0);
}

TEST_F(ScrollTest, OnlyTapsInsideTheWindowSelectAnEntry)
{
    QXScrollLayer* row = list(5, {.effectOpacity = 100, .clickable = true});
    row->setSelectOnClick(true);
    row->setOnItemClick([this](Node* node, QXTouchEvent*) { note(std::to_string(node->getTag()))(); });
    tap({150, 250});
    tap({350, 250});
    // x 450 lies on entry 3, but the window ends at 400, so the tap must not select it. The drag
    // that follows must not count as a click either.
    tap({450, 250});
    drag({350, 250}, {250, 250});
    EXPECT_EQ(heard(), "0 2");
    EXPECT_EQ(row->getPreSelectedItem(), 0);
    // Choosing entry 2 restores the opacity of entry 0, chosen before it.
    EXPECT_EQ(nodeOf(row, 0)->getOpacity(), kOpaque);
    EXPECT_EQ(nodeOf(row, 2)->getOpacity(), 100);
}

TEST_F(ScrollTest, PagesFlipOnLongDragsAndMoveTheMarker)
{
    writePicture("dot.png", 30, 30);
    QXScrollLayer* row = list(12, {.lazyLoad = true});
    row->setPageViewMode(true);
    row->setOnPageChange([this](Node*, int page, int before) { note(fmt::format("{}>{}", before, page))(); });
    QXTrackBar* bar = add(QXTrackBar::create());
    bar->setSpriteFile("dot.png", "dot.png", 1, 10);
    row->setPageChangedTrackbar(bar);
    // Twelve entries at three to a window make four pages: four dots of 30 and three gaps of 10
    // are 150 wide.
    EXPECT_EQ(bar->getContentSize(), Size(150, 30));
    EXPECT_FALSE(nodeOf(row, 6)->isVisible());

    // Exactly 100 is not enough to flip a page, 101 is. The fifth drag finds the list on its last
    // page and changes nothing, and the sixth goes back, so only four changes are heard.
    for (const float distance : {-100.f, -101.f, -101.f, -101.f, -101.f, 101.f}) {
        drag({250, 250}, {250 + distance, 250});
        wait(0.35f);
    }
    EXPECT_EQ(heard(), "0>1 1>2 2>3 3>2");
    EXPECT_NEAR(row->getPositionX(), -600, 0.01);
    // On page 2 the entries of page 1 stay visible as neighbours, while those of page 0 are
    // hidden.
    EXPECT_FALSE(nodeOf(row, 2)->isVisible());
    EXPECT_TRUE(nodeOf(row, 3)->isVisible());
    EXPECT_TRUE(bar->getChildByTag(3)->isVisible());
    // The dot at the current page is hidden, and the last child stands at 2 * (30 + 10) = 80 in
    // its stead.
    EXPECT_FALSE(bar->getChildByTag(2)->isVisible());
    EXPECT_EQ(bar->getChildren().back()->getPositionX(), 80.f);

    row->setIsPageScrollAni(false);
    // Page numbers wrap round: -1 means the last page, and the page after the last is the first.
    row->showPage(-1);
    row->showNextPage();
    EXPECT_EQ(heard(), "2>3 3>0");
    bar->setCount(3);
    EXPECT_EQ(bar->getSelectedIndex(), 1);
}

TEST_F(ScrollTest, ASliverOfAPageShowsTheLastEntryAndAnEmptyListStaysPut)
{
    QXScrollLayer* row = QXHScrollLayer::create();
    row->setPositionX(12);
    row->setPageViewMode(true);
    add(row)->showLast();
    row->showPage(1, true, false);
    EXPECT_EQ(row->getPositionX(), 12.f);
    EXPECT_EQ(row->getCurrentPageFirstItem(), nullptr);

    // An overhang of 12 past the window is too little to count as a page, while 18 is enough.
    row->initWithItems({entry(200), entry(112)}, kWindow);
    EXPECT_EQ(row->getPageCount(), 1.f);
    row->initWithItems({entry(200), entry(118)}, kWindow);
    EXPECT_EQ(row->getPageCount(), 2.f);
    row->showPage(1, true, false);
    // The strip overhangs by just 18, yet the second page scrolls by 200, bringing the last entry
    // to the window's edge.
    EXPECT_EQ(row->getPositionX(), -200.f);
}

TEST_F(ScrollTest, AListCanBeRebuiltFromItsOwnEntries)
{
    QXScrollLayer* row = list(4);
    row->setBackground(box(), {});
    step();
    // The list is handed its own entries, so they must survive being dropped from the old layout
    // before they join the new one.
    row->initWithItems(row->getItems(), {0, 0, 300, 300});
    step();
    row->setBackground(box(), {});
    // Four entries and one background: the second background must replace the first rather than
    // add to it.
    EXPECT_EQ(row->getChildrenCount(), 5);
    EXPECT_EQ(nodeOf(row, 3)->getPositionX(), 350.f);
}

TEST_F(ScrollTest, NeighboursMakeRoomAndCloseTheGap)
{
    QXScrollLayer* row = list(4);
    const Ref<QXScrollItem> added = entry();
    // The returned place is known at once, but the content gets its parent only after the
    // neighbours have had time to move aside.
    EXPECT_AT(row->insertItem(1, added, 0.2f, note("in"), 0.1f), 250, 250);
    EXPECT_EQ(added->getContentNode()->getParent(), nullptr);
    wait(0.35f);
    EXPECT_EQ(added->getContentNode()->getParent(), row);
    EXPECT_AT(row->getItem(4)->getContentBase()->getSavedPosition(), 550, 250);

    row->showLast();
    // An index out of range is ignored, and its callback is not run.
    row->removeItem(7, 0.f, true, note("never"));
    row->removeItem(nodeOf(row, 0), 0.2f, true, note("out"));
    wait(0.5f);
    EXPECT_EQ(heard(), "in out");
    EXPECT_EQ(row->getItem(added->getContentNode()), added);
    EXPECT_AT(nodeOf(row, 3)->getPosition(), 450, 250);
    // Removing one of five entries moves the far limit from -200 to -100, and the list, standing
    // at its end, follows.
    EXPECT_NEAR(row->getPositionX(), -100, 0.01);

    row->addItem(entry(), 0.2f);
    // Removed before its 0.2 seconds are over, so the pending arrival has to be cancelled as well.
    row->removeItem(4);
    wait(0.3f);
    EXPECT_EQ(row->getChildrenCount(), 4) << "an entry removed on its way in never arrives";
}

TEST_F(ScrollTest, ChildrenBecomeEntriesWhereTheyStandAndTheBackgroundKeepsToTheWindow)
{
    QXScrollLayer* column = QXVScrollLayer::create();
    column->setPosition(100, 100);
    column->setContentSize({200, 300});
    for (const float y : {-100.f, 240.f, 100.f})
        box({100, y}, column);
    Node* background = box({}, column->getProtectedNode());
    background->setTag(QXScrollLayer::kLayoutBackgroundTag);
    column->initWithSubNodes(true);
    add(column)->lockLayerJsonBackground();

    EXPECT_EQ(nodeOf(column, 0)->getPositionY(), 240.f);
    // Neighbours share the space between them halfway: the edge between 240 and 100 is 170, so the
    // first entry spans 300 to 170. The next edge, between 100 and -100, is 0.
    EXPECT_EQ(column->getItem(0)->getSize(), Size(200, 130));
    EXPECT_EQ(column->getItem(1)->getSize(), Size(200, 170));
    EXPECT_AT(column->getPosition(), 100, 100);
    drag({200, 120}, {200, 390});
    wait(0.3f);
    EXPECT_AT(column->getPosition(), 100, 250);
    // The layer has moved up by 150, yet the background stays at the middle of the window, from
    // (100, 100) to (300, 400).
    EXPECT_AT(column->toWorld(background->getPosition()), 200, 250);
}

} // namespace
} // namespace mirel
