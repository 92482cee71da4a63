#pragma once

#include "framework/nodes/QXLayer.h"
#include "framework/ui/QXScrollItem.h"

namespace mirel {

class QXTrackBar;

/// How `initWithItems` lays a list out and how its entries answer a finger.
struct QXScrollOptions {
    /// Where a finger may take hold, in the parent's space; the view rectangle unless given.
    std::optional<Rect> touchRect;
    /// Only the entries of the page in view and of its two neighbours are shown and loaded.
    bool lazyLoad = false;
    /// The entries' press look; opaque white is none.
    std::uint8_t effectOpacity = kOpaque;
    Rgb effectColor = kWhite;
    bool clickable = false;
    /// An entry that is a layer can be hit across the whole breadth of the list.
    bool itemTouchRect = false;
    bool clip = true;
    /// The gap after each entry, and the one before the first.
    float itemSpace = 0.f;
    float firstOffset = 0.f;
};

/// A row or column of entries that scrolls by moving itself behind a window fixed in its parent's space. Its scroll
/// position is its own x or y; a page is one window long; each entry's node is tagged with its index.
class QXScrollLayer : public QXLayer {
public:
    using ScrollCallback = std::function<void(QXScrollLayer*)>;
    using PageCallback = std::function<void(Node*, int page, int previousPage)>;

    struct PageItems {
        /// Both -1 in an empty list.
        int first = -1;
        int last = -1;
        /// Where the first entry starts, measured from the position of the first page.
        float offset = 0.f;
    };

    static constexpr int kSettleTag = 3101;
    /// In the protected node: the background that a layout gave the list.
    static constexpr int kLayoutBackgroundTag = 32020;

    virtual bool isHScrollbox() const = 0;

    // Building

    /// Replaces all children with these entries.
    void initWithItems(QXScrollItems items, const Rect& viewRect, const QXScrollOptions& options = {});
    /// Makes an entry of each framework child where it stands. The window is the layer's bounding box.
    void initWithSubNodes(bool clip);
    /// For the entries of the next `initWithItems`.
    void setSpriteItemSelectedSuffix(std::string_view suffix, std::string_view extra = {});

    /// The later entries make room, then the new one joins at the position that is returned.
    Vec2 insertItem(int index, QXScrollItem* item, float seconds = 0.f, ScrollCallback callback = {}, float wait = 0.f);
    Vec2 addItem(QXScrollItem* item, float seconds = 0.f, ScrollCallback callback = {}, float wait = 0.f);
    /// The later entries close the gap. What is not in the list is ignored, and gives no callback.
    void removeItem(int index, float seconds = 0.f, bool removeNode = true, ScrollCallback callback = {});
    void removeItem(QXScrollItem* item, float seconds = 0.f, bool removeNode = true, ScrollCallback callback = {});
    void removeItem(Node* node, float seconds = 0.f, bool removeNode = true, ScrollCallback callback = {});

    void setBackground(QXBase* background, Vec2 position);
    /// Keeps the layout's background in the middle of the window from now on.
    void lockLayerJsonBackground();

    // Entries

    const QXScrollItems& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Null outside the list.
    QXScrollItem* getItem(int index) const;
    QXScrollItem* getItem(const Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(const Node* node) const { return node->getTag(); }

    int getSelectedItem() const { return selection_.current; }
    int getPreSelectedItem() const { return selection_.previous; }
    void setSelectedItem(int index);
    /// Set it before `initWithItems`, and the entries are clickable.
    void setSelectOnClick(bool on) { selectOnClick_ = on; }
    void setOnItemClick(TouchCallback callback) { onItemClick_ = std::move(callback); }
    void onItemClick(Node* node, QXTouchEvent* event);

    // The window and the bounds

    Rect getScrollRect() const { return viewRect_; }
    Rect getTouchRect() const { return touchRect_; }
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    /// Extra travel before the first entry and after the last.
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length) { contentLength_ = length; }
    /// Measures the entries again, and settles.
    void refreshScrollContent();
    /// A hard stop at the present bounds, in place of the rubber band.
    void setLimitScroll(bool on, float extraAfterMax = 0.f, float extraBeforeMin = 0.f);

    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const { return firstPagePosition_; }
    Vec2 getLastPagePosition() const;
    /// The position at which the entry has just scrolled out.
    virtual float getItemScrollPosition(int index) const;

    // Scrolling

    /// Comes to rest after a drag of this length and duration: a fling, a page flip, or back inside the bounds.
    void updateScrollPosition(float drag = 0.f, std::int64_t durationMs = 0);
    void pauseScroll();
    /// Takes effect a tenth of a second later.
    void resumeScroll();
    bool isScrollPaused() const { return scrollPaused_; }
    void setOnScrollStoped(ScrollCallback callback) { onScrollStopped_ = std::move(callback); }

    // Pages

    /// In page-view mode a drag flips a whole page.
    bool isPageViewMode() const { return pageViewMode_; }
    void setPageViewMode(bool on) { pageViewMode_ = on; }
    /// When off, the list cannot be dragged, and its pages jump and wrap around.
    bool getIsPageScrollAni() const { return pageScrollAni_; }
    void setIsPageScrollAni(bool on);

    float getPageCount() const { return pageCount_; }
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    virtual PageItems getPageItems(float page) const;
    QXScrollItem* getCurrentPageFirstItem() const { return getItem(getPageItems(getCurrentPage()).first); }

    void showPage(float page, bool async = true, bool animated = true);
    void showCurrPage(bool animated = true) { showPage(currentPage_, true, animated); }
    void showNextPage() { showPage(currentPage_ + 1.f); }
    void showPrevPage() { showPage(currentPage_ - 1.f); }
    void showLast(bool async = true, bool animated = true);
    void showPageAndHideOther(float page);
    void lazyLoadPage(float page, bool async);
    void loadFirstPageOnce(bool async, bool animated);
    void setFirstPageLoaded(bool loaded) { firstPageLoaded_ = loaded; }

    void setOnPageChange(PageCallback callback) { onPageChange_ = std::move(callback); }
    QXTrackBar* getPageChangedTrackbar() const;
    void setPageChangedTrackbar(QXTrackBar* trackBar);

    void onEnter() override;
    void update(float dt) override;
    bool containsTouchLocation(const Touch& touch) override;
    bool doEventTouchAble(Node* node, QXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QXTouchEvent* event) override;
    void doEventMoveEnded(Node* node, QXTouchEvent* event) override;
    virtual void doEventScrollStoped(Node* node);

protected:
    explicit QXScrollLayer(bool horizontal);

    /// For a list that lays its entries out by itself.
    QXScrollItems& editItems() { return items_; }
    float getItemSpace() const { return itemSpace_; }

private:
    struct Selection {
        int current = -1;
        int previous = -2;
    };

    /// The part of a point or size that lies on the scroll axis.
    float along(Vec2 v) const { return isHScrollbox() ? v.x : v.y; }
    float along(Size size) const { return along(size.toVec2()); }
    /// `v` with that part replaced.
    Vec2 withAlong(Vec2 v, float value) const { return isHScrollbox() ? Vec2{value, v.y} : Vec2{v.x, value}; }
    /// `distance` towards the end of the list, which is rightwards or downwards.
    Vec2 forward(float distance) const { return isHScrollbox() ? Vec2{distance, 0.f} : Vec2{0.f, -distance}; }
    float getScrollPosition() const { return along(getPosition()); }
    float getPageLength() const { return along(viewRect_.size()); }
    Vec2 windowStart() const { return {viewRect_.minX(), viewRect_.maxY()}; }
    /// How far the list can scroll on from its first page.
    float getTravel() const;
    float withinBounds(float position) const;
    /// The scaled length of the first `count` entries with their gaps.
    float lengthOfFirst(int count) const;

    void setWindow(const Rect& viewRect, const Rect& touchRect);
    void startPaging();
    void letTouchesThrough(QXBase& content) const;
    /// Gives how far into the entry its anchor lies.
    float placeEntry(const QXScrollItem& item, Vec2 start);
    void prepareEntry(QXBase& content, const QXScrollOptions& options);
    void widenHitArea(const QXScrollItem& item, float lead) const;
    Vec2 insertionPoint(int index) const;
    void welcomeEntry(const QXScrollItem& item, Vec2 position);
    void shiftEntries(int from, int tagChange, Vec2 offset, float seconds, float wait);
    void finishChange(const ScrollCallback& callback);

    void flipPage(float drag);
    Action* glideTo(float seconds, float position) const;
    void runSettle(Action* move);

    QXScrollItems items_;
    bool createdFromSubNodes_ = false;
    bool lazyLoad_ = false;
    float itemSpace_ = 0.f;
    PictureSuffix itemSuffix_;
    Weak<Node> background_;

    Rect viewRect_;
    Rect touchRect_;
    float contentLength_ = 0.f;
    float firstSpace_ = 0.f;
    float lastSpace_ = 0.f;
    Vec2 firstPagePosition_;
    Vec2 lastTouchPoint_;
    bool scrollPaused_ = false;
    bool limitScroll_ = false;

    float pageCount_ = 0.f;
    float currentPage_ = 0.f;
    float lastPage_ = 0.f;
    bool pageViewMode_ = false;
    bool pageScrollAni_ = true;
    bool firstPageLoaded_ = false;
    Weak<Node> trackBar_;

    Selection selection_;
    bool selectOnClick_ = false;

    TouchCallback onItemClick_;
    PageCallback onPageChange_;
    ScrollCallback onScrollStopped_;
};

/// Entries from left to right.
class QXHScrollLayer : public QXScrollLayer {
public:
    static QXHScrollLayer* create() { return make<QXHScrollLayer>(); }
    QXHScrollLayer() : QXScrollLayer(true) {}
    bool isHScrollbox() const final { return true; }
};

/// Entries from top to bottom.
class QXVScrollLayer : public QXScrollLayer {
public:
    static QXVScrollLayer* create() { return make<QXVScrollLayer>(); }
    QXVScrollLayer() : QXScrollLayer(false) {}
    bool isHScrollbox() const final { return false; }
};

} // namespace mirel
