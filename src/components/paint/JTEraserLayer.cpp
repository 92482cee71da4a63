/*
 * Copies a node's picture onto a canvas and rubs it away with an eraser pen, either under a finger
 * or stamp by stamp. renderNodeInCanvas draws the picture and lists the centres of the grid cells.
 * isEraseFinish then reads the canvas back into canvasImage_ and strikes off the cells found
 * transparent. That image is as old as the last check, and erasePoint decides from it too.
 */
#include "components/paint/JTEraserLayer.h"

#include "services/util/Pacing.h"
#include "services/util/Pixels.h"

namespace mirel {

bool JTEraserLayer::init(Node* target, Size cellSize)
{
    if (!QXLayer::init() || !target || cellSize.width <= 0.f || cellSize.height <= 0.f)
        return false;
    // Size and cell size have to be set before the canvas is made and the picture drawn, as both
    // steps read them.
    cellSize_ = cellSize;
    setContentSize(target->getContentSize());
    setAnchorIgnored(target->isAnchorIgnored());
    setAnchorPoint(target->getAnchorPoint());
    setPosition(target->getPosition());
    setScale(target->getScaleXY());
    if (!initCanvas())
        return false;

    if (Node* parent = target->getParent())
        parent->addChild(this, target->getLocalZOrder() + 1);
    renderNodeInCanvas(target);
    target->setVisible(false);
    return true;
}

bool JTEraserLayer::initCanvas()
{
    canvas_ = QXCanvas::create(getContentSize());
    if (!canvas_)
        return false;
    canvas_->setAnchorIgnored(false);
    canvas_->setPosition(getContentSize().center());
    canvas_->setTouchDrawOutside(true);
    canvas_->setTouchSwallowsTouches(false);
    addChild(canvas_);
    setPen(kSolidBrush, 1.f, 0.f);
    return true;
}

void JTEraserLayer::setPen(std::string_view file, float size, float rotation)
{
    QXPen* pen = QXRotatePen::create(file);
    if (!pen)
        return;
    pen->setPenRotate(rotation);
    pen->setPenSize(size);
    pen->setPenEraserMode(true);
    canvas_->setPen(pen);
}

void JTEraserLayer::renderNodeInCanvas(Node* target)
{
    const Size size = getContentSize();
    const Vec2 position = target->getPosition();
    const Vec2 scale = target->getScaleXY();
    const Vec2 anchor = target->getAnchorPoint();
    const bool anchorIgnored = target->isAnchorIgnored();

    // The picture is drawn unscaled about its middle, so that it fills this layer, which has taken
    // over the target's scale itself. The target's own placement is put back afterwards.
    target->setAnchorIgnored(false);
    target->setAnchorPoint({0.5f, 0.5f});
    target->setScale(1.f);
    canvas_->drawSprite(target, size.center());

    target->setAnchorIgnored(anchorIgnored);
    target->setAnchorPoint(anchor);
    target->setScale(scale);
    target->setPosition(position);

    cells_.clear();
    // Rounded up, so that a partial cell at the edge counts: 100 wide with cells of 30 gives four
    // columns, centred at 15, 45, 75 and 105.
    const Vec2 grid = glm::ceil(size.toVec2() / cellSize_.toVec2());
    for (int row = 0; row < static_cast<int>(grid.y); ++row) {
        for (int column = 0; column < static_cast<int>(grid.x); ++column)
            cells_.push_back(Vec2(column, row) * cellSize_.toVec2() + cellSize_.center());
    }
    // Where the picture is empty from the start there is nothing to earn.
    isEraseFinish(true, 0, 1.f);
    // Counted only after the full pass has dropped the empty cells: of 60 cells with 20 empty from
    // the start, progress is measured against 40.
    cellCount_ = static_cast<int>(cells_.size());
}

void JTEraserLayer::eraseTouchBegin(const QXTouchEvent* event, Vec2 offset)
{
    canvas_->setTouchDrawOffset(offset);
    canvas_->doTouchBegan(event->touch);
}

void JTEraserLayer::eraseTouchMove(const QXTouchEvent* event)
{
    canvas_->doTouchMoved(event->touch);
}

void JTEraserLayer::eraseTouchEnd(const QXTouchEvent* event)
{
    canvas_->doTouchEnded(event->touch);
}

bool JTEraserLayer::erasePoint(Vec2 worldPoint)
{
    const Vec2 point = toLocal(worldPoint);
    if (glm::distance(point, lastErasePoint_) <= cellSize_.width ||
        JTUtils::isPointTransparentInImage(point, canvasImage_))
        return false;
    // Moves on only when a stamp is made, so refused points do not shift the distance test.
    lastErasePoint_ = point;
    canvas_->beginDraw();
    canvas_->drawPoint(canvas_->toLocal(worldPoint));
    canvas_->endDraw();
    return true;
}

void JTEraserLayer::eraseAll()
{
    // With no cells left, the next check finds nothing covered and reports the erasing as
    // finished.
    cells_.clear();
    canvas_->clear();
}

bool JTEraserLayer::isEraseFinish(bool fullPass, int intervalMs, float percent)
{
    if (intervalMs > 0 && !JTUtils::canClick("erase_check", intervalMs))
        return false;
    // With 40 cells and a percent of 0.75, ten may still be covered.
    const auto mayRemain = static_cast<int>(static_cast<float>(cellCount_) * (1.f - percent));
    canvas_->readCanvasImage(canvasImage_);
    const Size size = canvasImage_.getSize();

    int covered = 0;
    std::erase_if(cells_, [&](Vec2 centre) {
        // One covered cell too many settles the answer, so the rest stay listed without being
        // looked at. A cell found clear leaves the list for good, which makes later checks
        // shorter.
        const bool answered = !fullPass && covered > mayRemain;
        if (answered || centre.x >= size.width || centre.y >= size.height)
            return false;
        const bool cleared = JTUtils::isPointTransparentInImage(centre, canvasImage_);
        covered += cleared ? 0 : 1;
        return cleared;
    });
    return covered <= mayRemain;
}

} // namespace mirel
