/*
 * Moves a list along one axis behind a window that stays put, and brings it to rest within its
 * bounds. A touch stops the running settle, moves beyond a bound are damped, and the release goes
 * to updateScrollPosition, which picks a return, a fling or a page flip. The bounds come from
 * firstPagePosition_, contentLength_ and the two spaces. After a change of entries
 * refreshScrollContent has to run before startPaging, which divides the same length into pages.
 */
#include "framework/ui/QXScrollLayer.h"

#include "engine/actions/Actions.h"
#include "framework/ui/QXTrackBar.h"

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

/// A remainder of no more than this share of a page does not get a page of its own.
constexpr float kPageSlack = 0.05f;
constexpr float kPageFlipDrag = 100.f;

/// This far beyond a bound, the list follows half of the finger's movement.
constexpr float kRubberBandGive = 50.f;

constexpr float kFlingDrag = 30.f;
constexpr std::int64_t kFlingLongestMs = 299;
/// A fling goes on by the whole drag for each time that the drag's duration fits into this.
constexpr std::int64_t kFlingMs = 200;
constexpr float kOvershoot = 50.f;
constexpr float kOvershootSeconds = 0.1f;
constexpr float kGlideSeconds = 0.3f;
constexpr float kReturnSeconds = 0.2f;

constexpr float kResumeDelay = 0.1f;
/// Stands for no limit across the scroll axis.
constexpr float kFarAway = 10000.f;

} // namespace

QXScrollLayer::QXScrollLayer(bool horizontal)
{
    setMoveAble(true);
    setHorizontalMove(horizontal);
    setVerticalMove(!horizontal);
    setMoveEffect(false);
    setRelativeMove(false);
}

void QXScrollLayer::onEnter()
{
    QXLayer::onEnter();
    loadFirstPageOnce(true, false);
}

// The window and the bounds

void QXScrollLayer::setWindow(const Rect& viewRect, const Rect& touchRect)
{
    viewRect_ = viewRect;
    touchRect_ = touchRect;
    setCustomizeTouchRect(touchRect_, true);
}

void QXScrollLayer::setScrollRect(const Rect& rect)
{
    setWindow(rect, rect);
    if (isClipAreaEnabled())
        setClipArea(rect, true);
    updateScrollPosition();
}

void QXScrollLayer::resetScrollRectWithBoundingBox()
{
    // Taken first, because the bounds are measured from it and setScrollRect already settles the
    // list against them.
    firstPagePosition_ = getPosition();
    setScrollRect(getBoundingBox());
}

void QXScrollLayer::setScrollFirstLastSpace(float first, float last)
{
    firstSpace_ = first;
    lastSpace_ = last;
    updateScrollPosition();
}

void QXScrollLayer::refreshScrollContent()
{
    contentLength_ = lengthOfFirst(getItemCount());
    if (!scrollPaused_)
        updateScrollPosition();
}

void QXScrollLayer::setLimitScroll(bool on, float extraAfterMax, float extraBeforeMin)
{
    limitScroll_ = on;
    setMoveAbleRect(on ? Rect::between(withAlong(Vec2(-kFarAway), getMinPosition() - extraBeforeMin),
                                       withAlong(Vec2(kFarAway), getMaxPosition() + extraAfterMax))
                       : Rect{});
}

float QXScrollLayer::getTravel() const
{
    // Content of 1000 in a page of 400 can travel 600, plus lastSpace_. Content shorter than the
    // page has only lastSpace_.
    return std::max(contentLength_ - getPageLength(), 0.f) + lastSpace_;
}

float QXScrollLayer::getMinPosition() const
{
    // A horizontal list goes towards smaller x to show its end, a vertical one towards larger y.
    // With a start of 0, a travel of 600 and a first space of 10, the bounds are -600 to 10 for a
    // horizontal list and -10 to 600 for a vertical one.
    return along(firstPagePosition_) - (isHScrollbox() ? getTravel() : firstSpace_);
}

float QXScrollLayer::getMaxPosition() const
{
    return along(firstPagePosition_) + (isHScrollbox() ? firstSpace_ : getTravel());
}

float QXScrollLayer::withinBounds(float position) const
{
    const float min = getMinPosition();
    // The lower bound wins if negative spaces push the two past each other, a case that std::clamp
    // does not allow.
    return position < min ? min : std::min(position, getMaxPosition());
}

Vec2 QXScrollLayer::getLastPagePosition() const
{
    return withAlong(getPosition(), isHScrollbox() ? getMinPosition() : getMaxPosition());
}

float QXScrollLayer::getItemScrollPosition(int index) const
{
    const float length = lengthOfFirst(index + 1);
    return isHScrollbox() ? std::max(-length, getMinPosition()) : std::min(length, getMaxPosition());
}

// Dragging

bool QXScrollLayer::containsTouchLocation(const Touch& touch)
{
    const HitArea& area = getHitArea();
    if (!area.custom)
        return QXLayer::containsTouchLocation(touch);
    // The window stays put while the layer moves, so here "node space" is the parent's.
    return area.rect.contains(area.inNodeSpace ? toParent(touch.location) : touch.location);
}

bool QXScrollLayer::doEventTouchAble(Node* node, QXTouchEvent* event)
{
    // Without this the settle would go on moving the list under the finger. A settle stopped here
    // does not report its end.
    stopActionByTag(kSettleTag);
    lastTouchPoint_ = toParent(event->touch.location);
    return QXLayer::doEventTouchAble(node, event);
}

bool QXScrollLayer::doEventWillMoveTo(Node* node, QXTouchEvent* event)
{
    if (!limitScroll_) {
        const Vec2 point = toParent(event->touch.location);
        // The last point is stored even within the bounds, so that the first move beyond one is
        // measured from the previous touch point and not from the start of the drag.
        const float step = along(point - std::exchange(lastTouchPoint_, point));
        const float position = getScrollPosition();
        if (const float beyond = std::abs(position - withinBounds(position)); beyond > 0.f) {
            // At 50 beyond the bound a step of 10 moves the list by 5, at 150 by 2.5, so it gets
            // heavier the further it is pulled.
            const float held = position + step * kRubberBandGive / (beyond + kRubberBandGive);
            event->setPosition(withAlong(event->position(), held));
        }
    }
    return QXLayer::doEventWillMoveTo(node, event);
}

void QXScrollLayer::doEventMoveEnded(Node* node, QXTouchEvent* event)
{
    QXLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !scrollPaused_)
        updateScrollPosition(along(Vec2{event->offsetWorldX, event->offsetWorldY}), event->duration);
}

void QXScrollLayer::pauseScroll()
{
    scrollPaused_ = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false);
}

void QXScrollLayer::resumeScroll()
{
    scheduleOnce("resumeScroll", kResumeDelay, [this] {
        scrollPaused_ = false;
        setHorizontalMove(isHScrollbox());
        setVerticalMove(!isHScrollbox());
        setEnabled(true);
    });
}

// Settling

void QXScrollLayer::updateScrollPosition(float drag, std::int64_t durationMs)
{
    if (!pageScrollAni_)
        return;
    if (pageViewMode_) {
        flipPage(drag);
        return;
    }

    // The lower limit of 1 ms keeps the next line from dividing by zero.
    const bool flung = durationMs >= 1 && durationMs <= kFlingLongestMs && std::abs(drag) > kFlingDrag;
    // The division drops the fraction: a drag of -90 in 60 ms adds 3 times -90, so a position of
    // -100 becomes -370, while a drag of 250 ms adds nothing.
    const float target = getScrollPosition() + (flung ? static_cast<float>(kFlingMs / durationMs) * drag : 0.f);
    const float rest = withinBounds(target);

    // With a lower bound of -300 that fling runs on to -350 and then back to -300. A limited list
    // goes straight to the bound.
    if (flung && rest != target && !limitScroll_) {
        const Vec2 beyond = withAlong(getPosition(), rest + std::copysign(kOvershoot, target - rest));
        runSettle(sequence(eased(Ease::SineIn, moveTo(kOvershootSeconds, beyond)), glideTo(kGlideSeconds, rest)));
    } else if (flung || rest != target) {
        runSettle(glideTo(flung ? kGlideSeconds : kReturnSeconds, rest));
    } else {
        doEventScrollStoped(this);
    }

    if (lazyLoad_)
        lazyLoadPage(getPageFromPosition(rest), true);
}

void QXScrollLayer::flipPage(float drag)
{
    // The finger pulls the next page in from the far end.
    const float pull = isHScrollbox() ? -drag : drag;
    if (pull > kPageFlipDrag)
        showNextPage();
    else if (pull < -kPageFlipDrag)
        showPrevPage();
    else
        showCurrPage();
}

Action* QXScrollLayer::glideTo(float seconds, float position) const
{
    return eased(Ease::SineOut, moveTo(seconds, withAlong(getPosition(), position)));
}

void QXScrollLayer::runSettle(Action* move)
{
    // One tag for all settles means that a new one replaces the old, whose end is then not
    // reported.
    stopActionByTag(kSettleTag);
    runAction(sequence(move, call([this] { doEventScrollStoped(this); })), kSettleTag);
}

void QXScrollLayer::doEventScrollStoped(Node* /*node*/)
{
    if (const ScrollCallback callback = onScrollStopped_)
        callback(this);
}

// Pages

void QXScrollLayer::startPaging()
{
    const float pages = getPageLength() > 0.f ? contentLength_ / getPageLength() : 0.f;
    // Content of 1030 in pages of 400 is 2.575 pages and counts as 3; content of 810 is 2.025 and
    // counts as 2.
    pageCount_ = std::floor(pages) + (pages - std::floor(pages) > kPageSlack ? 1.f : 0.f);
    currentPage_ = lastPage_ = 0.f;
    firstPageLoaded_ = false;
}

void QXScrollLayer::setIsPageScrollAni(bool on)
{
    pageScrollAni_ = on;
    setMoveAbleFlag(on);
}

float QXScrollLayer::getCurrentPage() const
{
    return pageViewMode_ ? currentPage_ : getPageFromPosition(getScrollPosition());
}

float QXScrollLayer::getPageFromPosition(float position) const
{
    // The result may lie between pages, such as 1.5 halfway through the second. It is capped at
    // the last page, but before the first one it is negative.
    const float page = along(forward(along(firstPagePosition_) - position)) / getPageLength();
    return page < pageCount_ ? page : pageCount_ - 1.f;
}

QXScrollLayer::PageItems QXScrollLayer::getPageItems(float page) const
{
    const float scale = along(getScaleXY());
    PageItems found;
    float withGaps = 0.f;
    float withoutGaps = 0.f;
    for (const QXScrollItem* item : items_) {
        const float extent = along(item->getSize()) * scale;
        withGaps += extent + itemSpace_ * scale;
        withoutGaps += extent;
        ++found.last;
        // A page starts with the first entry that lies more than half inside it.
        if (found.first < 0 && withoutGaps - getPageLength() * page > extent / 2.f)
            found.first = found.last;
        // The 1 lets a sum that rounding left just short still end the page. With entries of 100,
        // no gaps and pages of 400, page 1 runs from the fifth entry, as 500 - 400 exceeds 50, to
        // the eighth, which reaches 800.
        if (withGaps >= getPageLength() * (page + 1.f) - 1.f)
            break;
    }
    if (found.first < 0)
        found.first = found.last;
    found.offset = lengthOfFirst(found.first) - along(forward(along(firstPagePosition_)));
    return found;
}

void QXScrollLayer::lazyLoadPage(float page, bool async)
{
    // One page on either side is loaded as well, so a short drag finds pictures there. Entries
    // further away are hidden, but not unloaded here.
    const int first = getPageItems(page > 0.f ? page - 1.f : page).first;
    const int last = getPageItems(page < pageCount_ - 1.f ? page + 1.f : page).last;
    for (int i = 0; i < getItemCount(); ++i) {
        const bool near = i >= first && i <= last;
        if (near)
            items_[i]->getContentBase()->loadSpriteTexture(async);
        items_[i]->getContentNode()->setVisible(near);
    }
}

void QXScrollLayer::showPage(float page, bool async, bool animated)
{
    // With page animation on, going past an end stays at that end. With it off the list wraps, so
    // of 5 pages, page 5 becomes 0 and -1 becomes 4.
    const float finalPage = std::max(pageCount_ - 1.f, 0.f);
    if (page < 0.f)
        page = pageScrollAni_ ? 0.f : finalPage;
    else if (page >= pageCount_)
        page = pageScrollAni_ ? finalPage : 0.f;

    currentPage_ = page;
    const float position = items_.empty() ? getScrollPosition() : -along(forward(getPageItems(page).offset));
    if (lazyLoad_)
        lazyLoadPage(page, async);
    if (pageScrollAni_ && animated) {
        runSettle(glideTo(kGlideSeconds, position));
    } else {
        setPosition(withAlong(getPosition(), position));
        doEventScrollStoped(this);
    }

    firstPageLoaded_ = true;
    // lastPage_ is brought up to date before the page callback, so a showPage called from there
    // compares with the right page. In an animated change the callback runs as the glide starts,
    // not when it ends.
    const float previousPage = std::exchange(lastPage_, currentPage_);
    if (currentPage_ == previousPage)
        return;
    if (QXTrackBar* trackBar = getPageChangedTrackbar())
        trackBar->setSelectIndex(static_cast<int>(currentPage_));
    if (const PageCallback callback = onPageChange_)
        callback(this, static_cast<int>(currentPage_), static_cast<int>(previousPage));
}

void QXScrollLayer::showLast(bool async, bool animated)
{
    if (pageViewMode_) {
        showPage(pageCount_ - 1.f, async, animated);
    } else {
        setPosition(getLastPagePosition());
        updateScrollPosition();
    }
}

void QXScrollLayer::showPageAndHideOther(float page)
{
    showPage(page, lazyLoad_, false);
    // currentPage_ is used in place of page because showPage may have clamped or wrapped it.
    const PageItems shown = getPageItems(currentPage_);
    for (int i = 0; i < getItemCount(); ++i)
        if (i < shown.first || i > shown.last)
            items_[i]->getContentNode()->setVisible(false);
}

void QXScrollLayer::loadFirstPageOnce(bool async, bool animated)
{
    if (!firstPageLoaded_)
        showPage(currentPage_, async, animated);
}

QXTrackBar* QXScrollLayer::getPageChangedTrackbar() const
{
    return static_cast<QXTrackBar*>(trackBar_.get());
}

void QXScrollLayer::setPageChangedTrackbar(QXTrackBar* trackBar)
{
    trackBar_ = trackBar;
    if (!trackBar)
        return;
    // The track bar is given the count as it is now, so startPaging has to come before this call.
    trackBar->setCount(static_cast<int>(pageCount_));
    trackBar->setSelectIndex(static_cast<int>(getCurrentPage()));
    trackBar->setVisible(pageCount_ > 1.f);
}

} // namespace mirel
