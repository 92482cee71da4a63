/*
 * Lays nodes edge to edge in a container and moves them by touches caught on a separate layer.
 * Drags go through scrollWillMove to scrollWithOffset; a release ends in a page turn, a glide or a
 * return to the row's end. A plain row and a page turn move the container, while a free ring
 * shifts the items themselves and closeRing lays them out again around the one in the middle.
 * During a page turn, turning_ holds off other turns and container moves.
 */
#include "components/widgets/JTScrollLayer.h"

#include "engine/actions/Actions.h"
#include "services/util/Placement.h"

#include <algorithm>
#include <cmath>

namespace mirel {
namespace {

/// A move that takes no longer than this is a jump.
constexpr float kInstant = 0.01f;
constexpr float kFramesPerSecond = 60.f;
/// The share of the view's width that a ring keeps filled on either side, and so may move by in one go.
constexpr float kRingMargin = 0.3f;
/// The overshoot at which an elastic move goes at half speed.
constexpr float kElasticity = 8.f;
/// How much narrower than the view the last page may be.
constexpr float kPageSlack = 10.f;

constexpr std::int64_t kLongestFlingMs = 300;
constexpr std::int64_t kFlingGainMs = 200;
constexpr float kShortestFling = 30.f;
constexpr float kLongestGlide = 500.f;
constexpr float kGlideSeconds = 0.4f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kRingTurnSeconds = 0.2f;
constexpr float kPageTurnSeconds = 0.3f;

/// A flick, a brisk swipe, or a long pull at any speed.
bool turnsPage(float distance, std::int64_t ms, float viewWidth)
{
    // In a view 1000 wide, 60 points turn the page in 150 ms but not in 500 ms, 160 points do in
    // 900 ms, and a slower pull needs more than 400.
    return (distance > 50.f && ms < 200) || (distance > 150.f && ms < 1000) || distance > 0.4f * viewWidth;
}

float widthOf(const Node& item)
{
    return item.getContentSize().width * item.getScaleX();
}

} // namespace

bool JTScrollLayer::init(Size viewSize, const std::vector<Node*>& items, bool cyclic, int bounce)
{
    // The width is a divisor in the page count and in spinRing, so it must be above zero.
    if (!QXLayer::init() || viewSize.width <= 0.f)
        return false;
    cyclic_ = cyclic;
    if (!cyclic) {
        bounce_ = static_cast<float>(std::abs(bounce));
        // The first item is placed at this length: a bounce of -50 starts the row at x = -50 and
        // still allows a pull of 50.
        contentLength_ = static_cast<float>(std::min(bounce, 0));
    }
    const Rect view{Vec2{}, viewSize};
    setAnchorIgnored(false);
    setContentSize(viewSize);
    setClipArea(view, false);

    container_ = QXLayer::create();
    container_->setContentSize(viewSize);
    addChild(container_);

    scrollTouchLayer_ = QXLayer::create();
    scrollTouchLayer_->setContentSize(viewSize);
    scrollTouchLayer_->setTouchSwallowsTouches(false);
    scrollTouchLayer_->setCustomizeTouchRect(view, true);
    scrollTouchLayer_->setOnTouchAble([this](Node*, QXTouchEvent*) {
        // Touching a gliding ring stops it at once. A plain row's glide is an action, which the
        // next scrollWithOffset stops.
        unscheduleUpdate();
        return true;
    });
    scrollTouchLayer_->setOnWillMoveTo([this](Node*, QXTouchEvent* event) { return scrollWillMove(*event); });
    scrollTouchLayer_->setOnTouchEnded([this](Node*, QXTouchEvent* event) { scrollTouchEnd(*event); });
    addChild(scrollTouchLayer_);

    addSubnodes(items);
    return true;
}

void JTScrollLayer::addSubnodes(const std::vector<Node*>& items)
{
    for (Node* item : items) {
        if (!item)
            continue;
        items_.emplace_back(item);
        JTUtils::reorderNodeToOtherParent(item, container_, 0);
        // With the anchor on the left edge, an item's x is where it begins. The ring layout and
        // getScrollOffset rely on this.
        item->setAnchorPoint({0.f, 0.5f});
        item->setPosition(contentLength_, getContentSize().height / 2.f);
        contentLength_ = item->getBoundingBox().maxX();
    }
    if (cyclic_)
        resetSubNodesPosition();
}

void JTScrollLayer::setPagingEnable(bool on)
{
    paging_ = on;
    // A length of 2995 in a view of 1000 makes (2995 + 10) / 1000 = 3 pages. Adding items later
    // does not update the count, so call this after them. Nothing is moved here either: a ring
    // takes on its page layout in resetSubNodesPosition.
    pageCount_ = static_cast<int>((contentLength_ + kPageSlack) / getViewWidth());
}

float JTScrollLayer::getScrollOffset() const
{
    return items_.empty() ? 0.f : container_->getPositionX() + items_.front()->getPositionX();
}

bool JTScrollLayer::scrollWillMove(const QXTouchEvent& event)
{
    scrollWithOffset(event.deltaX, 0.f, bounce_ > 0.f);
    return false;
}

void JTScrollLayer::scrollTouchEnd(const QXTouchEvent& event)
{
    if (paging_) {
        releasePage(event);
    } else if (event.duration > 0 && event.duration < kLongestFlingMs &&
               std::abs(event.offsetWorldX) > kShortestFling) {
        // Whole-number division: 60 ms gives a gain of 3, so a swipe of 100 points glides 300, and
        // 150 ms gives 1.
        const std::int64_t gain = kFlingGainMs / event.duration;
        const float glide = std::clamp(static_cast<float>(gain) * event.offsetWorldX, -kLongestGlide, kLongestGlide);
        scrollWithOffset(glide, kGlideSeconds);
    } else if (bounce_ > 0.f) {
        // A move by nothing still clamps to the ends, which draws an overpulled row back.
        scrollWithOffset(0.f, kSettleSeconds);
    }
}

void JTScrollLayer::releasePage(const QXTouchEvent& event)
{
    int page = currentPage_;
    if (turnsPage(std::abs(event.offsetX), event.duration, getViewWidth()))
        page += event.offsetX < 0.f ? 1 : -1;
    // If the drag was too short this is the current page, and the row slides back to it.
    turnToPage(page);
}

void JTScrollLayer::scrollWithOffset(float dx, float duration, bool elastic)
{
    if (cyclic_ && !paging_) {
        spinRing(dx, duration);
        return;
    }
    // A turn that was cut short would never give the touches back.
    if (turning_)
        return;

    const float from = container_->getPositionX();
    float to = from + dx;
    if (!cyclic_) {
        // A row of 2500 in a view of 1000 may move between -1500 and 0. One shorter than the view
        // stays at 0.
        const float leftmost = std::min(getViewWidth() - contentLength_, 0.f);
        const float overshoot = std::abs(to - std::clamp(to, leftmost, 0.f));
        const float give = elastic ? bounce_ : 0.f;
        // Inside the ends the overshoot is 0 and dx counts in full. From 0, a pull of 8 overshoots
        // by 8 and moves only 8 * 8 / 16 = 4.
        if (elastic)
            to = from + dx * kElasticity / (overshoot + kElasticity);
        to = std::clamp(to, leftmost - give, give);
    }
    container_->stopAllActions();
    if (duration <= kInstant)
        container_->setPositionX(to);
    else
        container_->runAction(eased(Ease::SineOut, moveTo(duration, {to, 0.f})));
}

void JTScrollLayer::spinRing(float dx, float duration)
{
    if (duration > kInstant) {
        glideRemaining_ = std::abs(dx);
        // Points per frame, as update ignores the time passed: 240 points in 0.4 seconds make 10 a
        // frame for 24 frames.
        glideVelocity_ = dx / (duration * kFramesPerSecond);
        scheduleUpdate();
        return;
    }
    // Short steps keep an item under the view's centre, which closeRing needs to start from. In a
    // view of 1000 a step is at most 300, so 700 points take three.
    const auto steps = static_cast<int>(std::ceil(std::abs(dx) / (kRingMargin * getViewWidth())));
    for (int i = 0; i < steps; ++i) {
        for (Node* item : items_)
            item->setPositionX(item->getPositionX() + dx / static_cast<float>(steps));
        closeRing();
    }
}

void JTScrollLayer::update(float /*dt*/)
{
    const float distance = std::min(std::abs(glideVelocity_), glideRemaining_);
    glideRemaining_ -= distance;
    // Without a duration, spinRing shifts the items directly instead of starting another glide.
    scrollWithOffset(std::copysign(distance, glideVelocity_));
    if (glideRemaining_ <= 0.f)
        unscheduleUpdate();
}

void JTScrollLayer::turnToPage(int page)
{
    if (turning_)
        return;
    turning_ = true;
    container_->stopAllActions();
    scrollTouchLayer_->setEnabled(false);

    // The count is 0 until paging is set, and the clamp below needs an upper bound of at least 1.
    const int lastPage = std::max(pageCount_, 1);
    int pagesLeftward = 0;
    if (cyclic_) {
        // Worked out before currentPage_ wraps. Going on from page 3 of 3 asks for page 4, which
        // gives one view leftward; the wrapped page 1 would give the opposite direction.
        pagesLeftward = std::clamp(page - currentPage_, -1, 1);
        currentPage_ = page > lastPage ? 1 : page < 1 ? lastPage : page;
    } else {
        currentPage_ = std::clamp(page, 1, lastPage);
        pagesLeftward = currentPage_ - 1;
    }
    const Vec2 rest{-static_cast<float>(pagesLeftward) * getViewWidth(), 0.f};
    container_->runAction(
        sequence(eased(Ease::SineInOut, moveTo(cyclic_ ? kRingTurnSeconds : kPageTurnSeconds, rest)), call([this] {
                     // Puts the container back to 0 with the new page in the middle, so that the
                     // next turn again has a neighbour on either side.
                     if (cyclic_)
                         resetSubNodesPosition();
                     turning_ = false;
                     scrollTouchLayer_->setEnabled(true);
                 })));
}

void JTScrollLayer::turnToPrePage()
{
    if (cyclic_ || currentPage_ > 1)
        turnToPage(currentPage_ - 1);
}

void JTScrollLayer::turnToNextPage()
{
    if (cyclic_ || currentPage_ < pageCount_)
        turnToPage(currentPage_ + 1);
}

void JTScrollLayer::resetSubNodesPosition()
{
    if (items_.empty())
        return;
    if (paging_)
        showRingPage();
    else
        closeRing();
}

void JTScrollLayer::showRingPage()
{
    container_->setPosition({});
    for (Node* item : items_)
        item->setVisible(false);
    // The current page comes last, because in a short ring it is its own neighbour.
    for (const int side : {-1, 1, 0}) {
        Node& item = itemAt(currentPage_ - 1 + side);
        item.setPositionX(static_cast<float>(side) * getViewWidth());
        item.setVisible(true);
    }
}

void JTScrollLayer::closeRing()
{
    const float viewLeft = -container_->getPositionX();
    const Vec2 centre = getContentSize().center() + Vec2{viewLeft, 0.f};
    const auto middle =
        std::ranges::find_if(items_, [&](const Node* item) { return item->getBoundingBox().contains(centre); });
    if (middle == items_.end())
        return;

    const auto index = static_cast<int>(middle - items_.begin());
    const auto count = static_cast<int>(items_.size());
    const float margin = kRingMargin * getViewWidth();
    float left = (*middle)->getPositionX();
    float right = left + widthOf(**middle);
    // Each item is laid once, on the side with the larger gap, so that a short ring is shared out evenly.
    for (int before = 0, after = 0; before + after + 1 < count;) {
        // Both gaps reach past the view by the margin. With a view of 1000 and items 400 wide, a
        // middle item at 300 leaves 600 on each side; two items on the right and two on the left
        // then fill them.
        const float gapLeft = left - (viewLeft - margin);
        const float gapRight = viewLeft + getViewWidth() + margin - right;
        if (gapLeft <= 0.f && gapRight <= 0.f)
            break;
        if (gapLeft > gapRight) {
            Node& item = itemAt(index - ++before);
            left -= widthOf(item);
            item.setPositionX(left);
        } else {
            Node& item = itemAt(index + ++after);
            item.setPositionX(right);
            right += widthOf(item);
        }
    }
}

Node& JTScrollLayer::itemAt(int index) const
{
    const auto count = static_cast<int>(items_.size());
    // In C++ -1 % 3 is -1, so the count is added and the remainder taken again, giving 2. The list
    // must not be empty; the callers make sure of that.
    return *items_[(index % count + count) % count];
}

} // namespace mirel
