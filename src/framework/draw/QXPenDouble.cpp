/*
 * Draws each line or Bezier twice, first with the base pen's own brush and then with a second pen
 * held as a child, so that both follow one path. The overrides hand the same arguments to both,
 * which keeps size, step and an open continuous line alike in the two. The forwarding relies on
 * the inner pen, so init has to succeed before other calls.
 */
#include "framework/draw/QXPenDouble.h"

namespace mirel {

bool QXPenDouble::init(std::string_view outerFile, std::uint8_t outerOpacity, std::string_view innerFile)
{
    if (!QXPen::init(outerFile))
        return false;
    setPenOpacity(outerOpacity);
    inner_ = QXPen::create(innerFile);
    addChild(inner_, 1);
    return inner_ != nullptr;
}

void QXPenDouble::setPenRender(RenderTexture* outer, RenderTexture* inner)
{
    setDrawContinuousLineRender(outer);
    inner_->setDrawContinuousLineRender(inner);
}

void QXPenDouble::drawLine(Vec2 from, Vec2 to)
{
    QXPen::drawLine(from, to);
    inner_->drawLine(from, to);
}

void QXPenDouble::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
{
    QXPen::drawBezier(start, control1, control2, end);
    inner_->drawBezier(start, control1, control2, end);
}

void QXPenDouble::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end)
{
    QXPen::drawQuadraticBezier(start, control, end);
    inner_->drawQuadraticBezier(start, control, end);
}

void QXPenDouble::beginDrawContinuousLine()
{
    QXPen::beginDrawContinuousLine();
    inner_->beginDrawContinuousLine();
}

void QXPenDouble::endDrawContinuousLine()
{
    QXPen::endDrawContinuousLine();
    inner_->endDrawContinuousLine();
}

void QXPenDouble::setPenSize(float scale)
{
    QXPen::setPenSize(scale);
    inner_->setPenSize(scale);
}

void QXPenDouble::setDrawStep(int step)
{
    // Both pens ignore a step below 1, so a refused value leaves their spacing equal.
    QXPen::setDrawStep(step);
    inner_->setDrawStep(step);
}

} // namespace mirel
