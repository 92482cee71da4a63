/*
 * Zooms and turns a node with two fingers. The first finger belongs to the one-finger handlers,
 * which keep finger_ up to date; the handlers here look for a second one and store it in pinch_.
 * Each measured move compares the span between the fingers with the previous one and passes the
 * change to zoomBy and turnTo. A pinch therefore needs a touch that touchBegan has already
 * accepted.
 */
#include "framework/nodes/QXBase.h"

#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "framework/util/Nodes.h"

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

constexpr double kFullTurn = 360.;

} // namespace

void QXBase::setZoomAble(bool able, bool anchorToFingers)
{
    abilities_.zoom = able;
    preparePinch(able, anchorToFingers);
}

void QXBase::setRotateAble(bool able, bool anchorToFingers)
{
    abilities_.rotate = able;
    preparePinch(able, anchorToFingers);
}

void QXBase::preparePinch(bool able, bool anchorToFingers)
{
    pinchAnchorToFingers_ = anchorToFingers;
    // The first finger is tracked by the one-finger listener, which is registered for clicks or
    // drags. Turning the pinch off leaves clicking as it is.
    if (able)
        setClickAble(true);
}

void QXBase::touchesBegan(std::span<const Touch> touches)
{
    // The second finger's id outlives stopPinch and is cleared by the next touchBegan, so one held
    // finger gets one pinch at most.
    if (!finger_.touching || !(abilities_.zoom || abilities_.rotate) || pinch_.secondFinger != kNoTouch)
        return;
    const auto second = std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != finger_.id; });
    if (second == touches.end())
        return;

    pinch_ = {.secondFinger = second->id, .active = true, .happened = true};
    finger_.clickCandidate = false;
    if (pinchAnchorToFingers_ && !node_->isAnchorIgnored())
        anchorBetweenFingers(second->location);
}

void QXBase::anchorBetweenFingers(Vec2 secondWorld)
{
    // The anchor is a fraction of the content size: a middle at (50, 20) in a node of 200 by 100
    // gives (0.25, 0.2). A side of zero would divide by zero, so the anchor is then left alone.
    const Vec2 middle = node_->toLocal((finger_.lastWorld + secondWorld) / 2.f);
    const Size size = node_->getContentSize();
    if (size.width != 0.f && size.height != 0.f)
        QXUtils::setNodeAnchorPoint2(node_, middle / size.toVec2());
}

void QXBase::touchesMoved(std::span<const Touch> touches)
{
    if (!finger_.touching || !pinch_.active || finger_.endedByCode)
        return;
    // If the second finger is not in this batch, the old distance is kept, and the next
    // measurement includes what the first finger did meanwhile.
    const auto second = std::ranges::find(touches, pinch_.secondFinger, &Touch::id);
    if (second == touches.end())
        return;

    const glm::dvec2 span = second->location - finger_.lastWorld;
    const double distance = glm::length(span);
    // Fingers on one spot point nowhere; measuring starts again once they part.
    if (distance == 0.) {
        pinch_.distance = pinch_.angle = std::nullopt;
        return;
    }
    // The first move just records the distance; the second zooms and records the angle; the third
    // is the first that can turn the node.
    if (pinch_.distance && abilities_.zoom)
        zoomBy(distance - *pinch_.distance);
    if (pinch_.distance && abilities_.rotate)
        turnTo(glm::degrees(std::atan2(span.y, span.x)));
    pinch_.distance = distance;
}

void QXBase::zoomBy(double spread)
{
    // With a design width of 1000, fingers that part by 50 give a factor of 1.1. The limits apply
    // to the size without its sign, so a mirrored node at -1 goes to -1.1 and stays mirrored.
    const auto factor = static_cast<float>(1. + 2. * spread / view().getDesignSize().width);
    const auto zoomed = [&](float scale) {
        const float size =
            std::min(std::max(std::abs(scale * factor), abilities_.zoomMinScale), abilities_.zoomMaxScale);
        return std::copysign(size, scale * factor);
    };
    node_->setScale(zoomed(node_->getScaleX()), zoomed(node_->getScaleY()));
}

void QXBase::turnTo(double angle)
{
    if (pinch_.angle) {
        // The remainder takes the short way across the jump of atan2 at 180 degrees: from 179 to
        // -179 is a turn of 2, not -358. It is subtracted because node rotation runs against the
        // angle of atan2.
        double rotation = node_->getRotation() - std::remainder(angle - *pinch_.angle, kFullTurn);
        if (rotation > kFullTurn)
            rotation -= kFullTurn;
        else if (rotation < 0.)
            rotation += kFullTurn;
        node_->setRotation(static_cast<float>(rotation));
    }
    pinch_.angle = angle;
}

void QXBase::touchesEnded(std::span<const Touch> /*touches*/)
{
    stopPinch();
}

void QXBase::touchesCancelled(std::span<const Touch> touches)
{
    logDebug("QXUtils", "touchesCancelled: touches cancelled");
    touchesEnded(touches);
}

// Leaves pinch_.happened set, so that the finger still down cannot end as a click; releaseFinger
// clears it.
void QXBase::stopPinch()
{
    pinch_.active = false;
    pinch_.distance = pinch_.angle = std::nullopt;
}

} // namespace mirel
