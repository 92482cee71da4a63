/*
 * Turns finger touches into strokes of the canvas's pen. A touch that `touchBegan` accepts goes to
 * `doTouchBegan`, and its later events to `doTouchMoved` and `doTouchEnded`, which draw, finish
 * the stroke and call the hooks. `touchDrawing_` and `lastTouch_` tie the stroke to one finger and
 * let `abandonStroke` end it early. Smooth strokes also collect `touchPoints_`, and
 * `computeBezierCurveKeyPoint` reduces a path to its ends and corners.
 */
#include "framework/draw/QXCanvas.h"
#include "framework/util/Plane.h"

namespace mirel {
namespace {

constexpr float kLeastSmoothMove = 5.f;
/// A path has a corner once it has turned by more than this many degrees, and run for more than this many points.
constexpr float kCornerTurn = 5.f;
constexpr float kCornerRun = 10.f;

/// The first of the sharpest points between `first` and `last`; `last` itself when there is none between.
Vec2 sharpestPoint(std::span<const Vec2> path, std::size_t first, std::size_t last)
{
    Vec2 sharpest = path[last];
    float smallest = 999.f;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float angle = QXUtils::subDegree(QXUtils::twoPointDegreeNormal(path[i - 1], path[i]),
                                               QXUtils::twoPointDegreeNormal(path[i + 1], path[i]));
        if (angle < smallest) {
            smallest = angle;
            sharpest = path[i];
        }
    }
    return sharpest;
}

} // namespace

std::vector<Vec2> QXCanvas::computeBezierCurveKeyPoint(std::span<const Vec2> path)
{
    if (path.size() < 3)
        return {path.begin(), path.end()};

    std::vector<Vec2> keys{path.front()};
    std::size_t anchor = 0;
    float heading = 0.f;
    float travelled = 0.f;
    // Takes (0,0), (10,0), (20,0), (20,10), (20,20) to (0,0), (20,0), (20,20): at (20,10) the way
    // back to the anchor has turned by about 27 degrees after a run of 30, and the sharpest point
    // before it is (20,0).
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        travelled += glm::distance(path[i - 1], path[i]);
        const float direction = QXUtils::twoPointDegreeNormal(path[i], path[anchor]);
        if (i == anchor + 1) {
            heading = direction;
        } else if (QXUtils::subDegree(direction, heading) > kCornerTurn && travelled > kCornerRun) {
            keys.push_back(sharpestPoint(path, anchor + 1, i));
            // The search goes on from here and not from the corner just found; the next point sets
            // the new heading.
            anchor = i;
            travelled = 0.f;
        }
    }
    keys.push_back(path.back());
    return keys;
}

void QXCanvas::setTouchDrawEnabled(bool enabled, bool preview, bool smooth, bool noMoveDraw)
{
    const Ref<QXCanvas> self(this);
    // Ended before `mode_` is replaced, so that the stroke finishes under its own preview and
    // smooth flags. `self` keeps the canvas alive if the end callback lets go of it.
    if (mode_.enabled && !enabled)
        abandonStroke();
    mode_ = {enabled, preview, smooth, noMoveDraw};
}

void QXCanvas::setTouchDrawOffset(Vec2 offset, bool afterConversion)
{
    touchOffset_ = offset;
    offsetAfterConversion_ = afterConversion;
}

Vec2 QXCanvas::toCanvas(const Touch& touch) const
{
    Vec2 point =
        offsetAfterConversion_ ? toLocal(touch.location) + touchOffset_ : toLocal(touch.location + touchOffset_);
    // The flip comes after the offset: with a height of 100, a y of 30 and an offset of 5 give 35,
    // and then 65.
    if (flipY_)
        point.y = static_cast<float>(height_) - point.y;
    return point;
}

void QXCanvas::onEnter()
{
    QXLayer::onEnter();
    addTouchEventListener(true, false);
}

void QXCanvas::onExit()
{
    // The finger's end would never be heard.
    if (mode_.enabled)
        abandonStroke();
    removeTouchEventListener();
    QXLayer::onExit();
}

bool QXCanvas::touchBegan(const Touch& touch)
{
    // While one finger draws, a second one is refused.
    if (!mode_.enabled || !isEnabled() || touchDrawing_)
        return false;
    if (!drawOutside_ && !touchRect_.contains(toCanvas(touch)))
        return false;
    QXLayer::touchBegan(touch);
    doTouchBegan(touch);
    return true;
}

void QXCanvas::touchMoved(const Touch& touch)
{
    if (!mode_.enabled)
        return;
    QXLayer::touchMoved(touch);
    if (touchDrawing_ && touch.id == lastTouch_.id)
        doTouchMoved(touch);
}

void QXCanvas::touchEnded(const Touch& touch)
{
    QXLayer::touchEnded(touch);
    if (touchDrawing_ && touch.id == lastTouch_.id)
        doTouchEnded(touch);
}

void QXCanvas::doTouchBegan(const Touch& touch)
{
    if (!pen_)
        return;
    const Ref<QXCanvas> self(this);
    // Set before the callbacks, so that one which switches drawing off finds a stroke to end.
    touchDrawing_ = true;
    lastTouch_ = touch;
    const Vec2 point = toCanvas(touch);
    report(hooks_.began, touch);
    // Before the first stamp, so that undo brings back the picture without this stroke.
    pushUndo();
    if (!touchDrawing_)
        return; // A callback has ended the stroke.

    lastPoint_ = point;
    if (mode_.smooth) {
        touchPoints_ = {point};
        smoothPoints_.clear();
        pen_->backupPenColor();
    }
    beginContinuousLine(true);
    beginDraw();
    drawPoint(point);
    endDraw();
    report(hooks_.beganAfter, touch);
}

void QXCanvas::doTouchMoved(const Touch& touch)
{
    if (!pen_ || mode_.noMoveDraw)
        return;
    lastTouch_ = touch;
    const Vec2 point = toCanvas(touch);
    if (mode_.smooth) {
        // `lastPoint_` stays put when a move is dropped, so slow moves add up: of two moves of 3
        // in one direction, the second is drawn, as a line of 6.
        if (glm::distance(lastPoint_, point) < kLeastSmoothMove)
            return;
        touchPoints_.push_back(point);
    }
    beginDraw();
    drawLine(lastPoint_, point);
    endDraw();
    lastPoint_ = point;
    report(hooks_.drawing, touch);
}

void QXCanvas::doTouchEnded(const Touch& touch)
{
    if (!pen_)
        return;
    endContinuousLine(true);
    // Before the callback, which may well switch drawing off or change the pen.
    touchDrawing_ = false;
    report(hooks_.end, touch);
}

void QXCanvas::abandonStroke()
{
    // A copy, because `doTouchEnded` takes a reference and a callback may begin a stroke that
    // overwrites `lastTouch_`.
    if (touchDrawing_)
        doTouchEnded(Touch(lastTouch_));
}

void QXCanvas::report(const StrokeCallback& hook, const Touch& touch)
{
    // A copy, because it may replace itself.
    if (const StrokeCallback callback = hook)
        callback(this, touch);
}

} // namespace mirel
