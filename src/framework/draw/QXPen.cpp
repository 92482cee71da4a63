/*
 * Draws lines and curves by stamping a sprite at even distances. Curves are cut into short lines
 * for `_drawLine`, which places the stamps, and `_visitSprite` gives each one its colour, rotation
 * and size before drawing it. `nesting_`, `freshLine_` and `lastStamp_` carry the spacing from one
 * piece to the next, so drawing belongs between a begin call and its matching end. A continuous
 * line holds the outermost level open, which makes separate calls join up.
 */
#include "framework/draw/QXPen.h"

#include "engine/render/Renderer.h"
#include "framework/draw/QXCanvas.h"
#include "framework/util/Chance.h"
#include "framework/util/Plane.h"

#include <algorithm>
#include <cstdlib>

namespace mirel {
namespace {

constexpr Vec2 kNowhere{-99999.f, -99999.f};
/// A canvas scaled to nothing maps every touch out of the world, and a line to there would never be finished.
constexpr float kLongestLine = 65536.f;
constexpr int kPointsPerCurveSample = 4;
constexpr int kTapDirectionSpread = 10;

/// `angle` is 180 degrees where the line runs straight on, and 0 where it folds back.
float tensionForCorner(float angle)
{
    constexpr float kFullTension = 1.f / 3.f;
    constexpr float kSharp = 15.f;
    constexpr float kBlunt = 135.f;
    // Without tension both control points fall on the corner itself, which therefore stays sharp.
    if (angle <= kSharp)
        return 0.f;
    return angle >= kBlunt ? kFullTension : (angle - kSharp) / 90.f * kFullTension;
}

std::uint8_t randomChannel()
{
    return static_cast<std::uint8_t>(QXUtils::randomInt(256));
}

} // namespace

QXPenSprite* QXPenSprite::create(std::string_view file)
{
    return makeWith<QXPenSprite>([&](QXPenSprite& sprite) { return sprite.initWithFile(file); });
}

QXPenSprite* QXPenSprite::createWithTexture(Texture* texture)
{
    return makeWith<QXPenSprite>([&](QXPenSprite& sprite) { return sprite.initWithTexture(texture); });
}

bool QXPen::init(std::string_view file)
{
    stamp_ = QXPenSprite::create(file);
    // Kept so that `clone` can load the same stamp again.
    file_ = file;
    setAnchorPoint({0.5f, 0.5f});
    return stamp_ != nullptr;
}

QXPen* QXPen::clone() const
{
    QXPen* copy = create(file_);
    if (!copy)
        return nullptr;
    copy->setPenSize(getPenSize());
    // `setPenSize` has just made both limits equal, so the range has to be copied after it.
    copy->leastSize_ = leastSize_;
    copy->mostSize_ = mostSize_;
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(step_);
    return copy;
}

void QXPen::drawLine(Vec2 from, Vec2 to)
{
    // On its own this starts a fresh line. Within a continuous line the level is already open, and
    // the stamps go on from the last one.
    beginDraw();
    _drawLine(from, to);
    endDraw();
}

void QXPen::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
{
    beginDraw();
    _drawBezier(start, control1, control2, end);
    endDraw();
}

void QXPen::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end)
{
    beginDraw();
    _drawQuadraticBezier(start, control, end);
    endDraw();
}

void QXPen::drawSmoothLine(std::span<const Vec2> points, float tension)
{
    if (points.empty())
        return;
    // A single point becomes a line of no length, which is a dot, and two points a straight line.
    // A path that returns to its first point is closed, and the repeated point is dropped.
    if (points.size() < 3)
        drawLine(points.front(), points.back());
    else if (points.front() == points.back())
        drawClosedCurve(points.first(points.size() - 1), tension);
    else
        drawOpenCurve(points, tension);
}

void QXPen::drawOpenCurve(std::span<const Vec2> points, float tension)
{
    const auto handlesAt = [&](std::size_t i) {
        return computeControlPoint(points[i - 1], points[i], points[i + 1], tension);
    };
    // Needs at least three points, or the index would wrap below zero. The end pieces have a
    // control point on one side only and are quadratic. Five points give a quadratic piece, two
    // cubic ones and a quadratic one; three give just the two quadratic ones.
    const std::size_t lastInner = points.size() - 2;
    drawQuadraticBezier(points[0], handlesAt(1).before, points[1]);
    for (std::size_t i = 1; i < lastInner; ++i)
        drawBezier(points[i], handlesAt(i).after, handlesAt(i + 1).before, points[i + 1]);
    drawQuadraticBezier(points[lastInner], handlesAt(lastInner).after, points.back());
}

void QXPen::drawClosedCurve(std::span<const Vec2> corners, float tension)
{
    const auto corner = [&](std::size_t i) { return corners[i % corners.size()]; };
    const auto handlesAt = [&](std::size_t i) {
        // Adding the size before taking 1 away keeps the unsigned index from wrapping at the first
        // corner.
        return computeControlPoint(corner(i + corners.size() - 1), corner(i), corner(i + 1), tension);
    };
    for (std::size_t i = 0; i < corners.size(); ++i)
        drawBezier(corner(i), handlesAt(i).after, handlesAt(i + 1).before, corner(i + 1));
}

QXPen::ControlPoints QXPen::computeControlPoint(Vec2 previous, Vec2 point, Vec2 next, float tension)
{
    const float behind = glm::distance(previous, point);
    const float around = behind + glm::distance(point, next);
    // All three points coincide, and the shares below would divide by zero.
    if (around == 0.f)
        return {point, point};
    // Zero asks for a tension that suits the angle at this point.
    if (tension == 0.f) {
        tension = tensionForCorner(QXUtils::subDegree(QXUtils::twoPointDegreeNormal(previous, point),
                                                      QXUtils::twoPointDegreeNormal(next, point)));
    }
    // Both control points lie on a line parallel to the one between the neighbours, so the curve
    // passes through without a kink, and the nearer neighbour gets the shorter handle. For (0,0),
    // (30,0), (90,0) and a tension of 1/3, the share is 1/9 and the control points are (20,0) and
    // (50,0).
    const float shareBehind = tension * behind / around;
    const Vec2 backward = previous - next;
    return {point + shareBehind * backward, point - (tension - shareBehind) * backward};
}

void QXPen::beginDrawContinuousLine()
{
    continuous_ = true;
    // A stamp that turns with the line has no direction at the first point, so it is owed until
    // the line moves or ends.
    firstStampPending_ = autoRotate_;
    nesting_ = 0;
    beginDrawStep();
}

void QXPen::endDrawContinuousLine()
{
    if (firstStampPending_) {
        // The line never got far enough to have a direction, so the owed stamp gets a random one.
        // `continuous_` is still set here, because `beginDraw` and `endDraw` open and close the
        // pen's own texture only then.
        const Vec2 direction{QXUtils::randomInt(kTapDirectionSpread), QXUtils::randomInt(kTapDirectionSpread)};
        beginDraw();
        _visitSprite(lastStamp_, lastStamp_, lastStamp_ + direction);
        endDraw();
        firstStampPending_ = false;
    }
    continuous_ = false;
    endDrawStep();
}

void QXPen::setDrawStep(int step)
{
    // A step of 0 would keep the loop in `_drawLine` from ever advancing.
    if (step >= 1)
        step_ = step;
}

void QXPen::beginDraw()
{
    if (ownRender_ && continuous_) {
        ownRender_->setQueueRenderMode(QXCanvas::isUseRenderQueueMode());
        ownRender_->begin();
    }
    beginDrawStep();
}

void QXPen::endDraw()
{
    if (ownRender_ && continuous_) {
        ownRender_->end();
        ownRender_->setQueueRenderMode(true);
    }
    endDrawStep();
}

void QXPen::beginDrawStep()
{
    // Only the outermost level starts a fresh line; inner ones keep the spacing.
    if (++nesting_ == 1) {
        freshLine_ = true;
        lastStamp_ = kNowhere;
    }
}

void QXPen::endDrawStep()
{
    // A stroke may be ended that never began, and the lines after it must still be fresh ones.
    nesting_ = std::max(nesting_ - 1, 0);
}

bool QXPen::_drawLine(Vec2 from, Vec2 to)
{
    if (freshLine_)
        lastStamp_ = from;
    // Measured from the last stamp and not from `from`, to keep the spacing across pieces. With a
    // step of 5, a fresh line from 0 to 12 stamps 0, 5 and 10, and a following one to 16 stamps
    // 15.
    const Vec2 start = lastStamp_;
    const float length = glm::distance(start, to);
    const auto step = static_cast<float>(step_);
    // The negated comparison also turns away a length that is not a number. False tells the caller
    // that `to` has not been used up.
    if (!(length <= kLongestLine) || (length < step && !freshLine_))
        return false;

    if (length < step) {
        if (!autoRotate_)
            _visitSprite(to, to, to);
        lastStamp_ = to;
    } else {
        // `length` is at least one step here, so the division below is never by zero.
        const bool stampsStart = freshLine_ && !autoRotate_;
        for (int along = stampsStart ? 0 : step_; static_cast<float>(along) <= length; along += step_) {
            const Vec2 point = start + (to - start) * (static_cast<float>(along) / length);
            // The owed stamp goes down at the start, turned towards the first point reached, and
            // is owed no longer.
            if (std::exchange(firstStampPending_, false))
                _visitSprite(start, start, point);
            _visitSprite(point, lastStamp_, point);
            lastStamp_ = point;
        }
    }
    freshLine_ = false;
    return true;
}

void QXPen::_drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
{
    const float reach =
        glm::distance(start, control1) + glm::distance(control1, control2) + glm::distance(control2, end);
    if (!(reach <= kLongestLine))
        return;
    // The path over the control points is at least as long as the curve. A reach of 100 gives 25
    // samples, and one below 4 gives none and leaves a straight line.
    const int samples = static_cast<int>(reach) / kPointsPerCurveSample;
    Vec2 previous = start;
    for (int i = 0; i < samples; ++i) {
        const Vec2 point =
            cubicBezier(start, control1, control2, end, static_cast<float>(i) / static_cast<float>(samples));
        if (_drawLine(previous, point))
            previous = point;
    }
    _drawLine(previous, end);
}

void QXPen::_drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end)
{
    // The same curve written as a cubic one: (0,0), (30,30), (60,0) gets the control points
    // (20,20) and (40,20).
    const Vec2 control1 = start + (control - start) * (2.f / 3.f);
    _drawBezier(start, control1, control1 + (end - start) / 3.f, end);
}

void QXPen::_visitSprite(Vec2 position, Vec2 previous, Vec2 next)
{
    stamp_->setPosition(position);

    // Random colours take precedence over the gradient, as random rotation does over following the
    // line.
    if (randomColors_)
        setPenColor(getPenRandomColor());
    else if (smoothColors_)
        setPenColor(getNextSmoothPenColor());

    if (randomRotation_)
        setPenRotate(static_cast<float>(rotationRange_ - QXUtils::randomInt(2 * rotationRange_)));
    else if (autoRotate_)
        setPenRotate(-QXUtils::twoPointDegreeNormal(next, previous));

    if (leastSize_ != mostSize_)
        stamp_->setScale(glm::mix(leastSize_, mostSize_, rng::unit()));

    stamp_->visit(renderer());
}

Rgb QXPen::getPenRandomColor() const
{
    if (palette_.empty())
        return {randomChannel(), randomChannel(), randomChannel()};
    return palette_[QXUtils::randomInt(getPaletteSize())];
}

void QXPen::randomPenColor()
{
    // This only moves the place in the gradient; the colour changes with the next stamp.
    if (smoothColors_)
        randomSmoothPenColor();
    else
        setPenColor(getPenRandomColor());
}

void QXPen::setSmoothPenColorEveryPoint(bool on, int steps)
{
    smoothColors_ = on;
    // At least 1, because `getGradientColor` divides by it.
    gradientSteps_ = std::max(steps, 1);
    if (on)
        randomSmoothPenColor();
}

void QXPen::randomSmoothPenColor()
{
    gradient_ = {QXUtils::randomInt(getPaletteSize()), QXUtils::randomInt(gradientSteps_)};
}

void QXPen::setSmoothPenColor(std::int64_t index, std::int64_t step)
{
    if (palette_.empty())
        return;
    if (std::abs(step) > gradientSteps_) {
        // Surplus steps move the index on: with 100 steps, index 1 and step 250 become index 3 and
        // step 50.
        index += step / gradientSteps_;
        step %= gradientSteps_;
        if (step < 1)
            step += gradientSteps_;
    }
    const int count = getPaletteSize();
    // Adding `count` brings a negative index back into the palette: -1 of 5 becomes 4.
    gradient_ = {static_cast<int>((index % count + count) % count), static_cast<int>(step)};
    setPenColor(getGradientColor());
}

Rgb QXPen::getNextSmoothPenColor()
{
    if (palette_.empty())
        return kWhite;
    if (++gradient_.step > gradientSteps_)
        gradient_ = {(gradient_.index + 1) % getPaletteSize(), 0};
    return getGradientColor();
}

Rgb QXPen::getGradientColor() const
{
    // The palette may have been replaced by a shorter one since the index was chosen.
    const Rgb from = palette_[gradient_.index % getPaletteSize()];
    // The last colour blends back into the first. A channel going from 100 to 200 is 125 at step 1
    // of 4. Callers make sure that the palette is not empty.
    const Rgb to = palette_[(gradient_.index + 1) % getPaletteSize()];
    const float share = static_cast<float>(gradient_.step) / static_cast<float>(gradientSteps_);
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::clamp(a + share * (b - a), 0.f, 255.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

void QXPen::backupPenColor()
{
    // The place in the gradient is saved along with the colour, since each stamp may move both on.
    // There is one slot, so a second backup replaces the first.
    savedColor_ = getPenColor();
    savedGradient_ = gradient_;
}

void QXPen::restorePenColor()
{
    setPenColor(savedColor_);
    gradient_ = savedGradient_;
}

void QXPen::setPenSize(float scale)
{
    leastSize_ = mostSize_ = scale;
    stamp_->setScale(scale);
}

void QXPen::setRandomPenSize(float least, float most)
{
    leastSize_ = least;
    mostSize_ = most;
    // `_visitSprite` leaves the scale alone when both limits are equal, so it has to be set here.
    if (least == most)
        setPenSize(least);
}

int QXPen::getPenTextureSize() const
{
    // With random sizes this is the size of the latest stamp, not the largest possible.
    const Size size = stamp_->getContentSize() * stamp_->getScale();
    return static_cast<int>(std::max(size.width, size.height));
}

void QXPen::setRandomPenRotate(bool on, int range)
{
    randomRotation_ = on;
    rotationRange_ = std::max(range, 0);
}

} // namespace mirel
