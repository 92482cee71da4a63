#pragma once

#include "framework/nodes/QXLayer.h"

#include <vector>

namespace mirel {

/// A clipped row of nodes that the player drags sideways: freely, page by page, or round and round.
class JTScrollLayer : public QXLayer {
public:
    /// A `cyclic` row is an endless ring. Any other can be pulled `bounce` points past its ends; a negative `bounce`
    /// also starts the row that far to the left.
    static JTScrollLayer* create(Size viewSize, const std::vector<Node*>& items, bool cyclic = false, int bounce = 0)
    {
        return make<JTScrollLayer>(viewSize, items, cyclic, bounce);
    }
    virtual bool init(Size viewSize, const std::vector<Node*>& items, bool cyclic, int bounce);

    /// Appends the items edge to edge, taking them from their parents.
    void addSubnodes(const std::vector<Node*>& items);

    /// A page is as wide as the view, and in a ring it is one item. Pages count from 1.
    void setPagingEnable(bool on);
    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    /// Ignored while a page is turning.
    void turnToPage(int page);
    void turnToPrePage();
    void turnToNextPage();

    /// Where the first item's left edge is in the view.
    float getScrollOffset() const;
    /// An `elastic` move may go past the ends, ever more slowly.
    void scrollWithOffset(float dx, float duration = 0.f, bool elastic = false);
    /// Lays a ring's items out around the one in view.
    void resetSubNodesPosition();

    void update(float dt) override;

private:
    bool scrollWillMove(const QXTouchEvent& event);
    void scrollTouchEnd(const QXTouchEvent& event);
    void releasePage(const QXTouchEvent& event);
    void spinRing(float dx, float duration);
    void showRingPage();
    void closeRing();
    /// Counts round the ring, either way.
    Node& itemAt(int index) const;
    float getViewWidth() const { return getContentSize().width; }

    Ref<QXLayer> container_;
    Ref<QXLayer> scrollTouchLayer_;
    std::vector<Ref<Node>> items_;
    bool cyclic_ = false;
    float bounce_ = 0.f;
    float contentLength_ = 0.f;

    bool paging_ = false;
    bool turning_ = false;
    int currentPage_ = 1;
    int pageCount_ = 0;

    float glideRemaining_ = 0.f;
    float glideVelocity_ = 0.f;
};

} // namespace mirel
