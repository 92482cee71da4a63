/*
 * Keeps a picture in a render texture and lets a pen draw on it, either directly or by way of a
 * stroke texture lying above it. A continuous line goes from beginContinuousLine through pairs of
 * beginDraw and endDraw to endContinuousLine, which lays the stroke on the picture or, for a
 * committed preview, just hides it. A double pen draws into two further textures, which endDraw
 * merges into the stroke. Undo keeps images of the whole picture, and a resize makes new textures
 * and carries the old picture over, centred.
 */
#include "framework/draw/QXCanvas.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "framework/draw/QXPenDouble.h"
#include "framework/util/Chance.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

// From back to front: the picture, the stroke being drawn, the two halves of a double pen, and the
// pen itself.
constexpr int kPictureZ = 0;
constexpr int kStrokeZ = 10;
constexpr int kOuterPenZ = 98;
constexpr int kInnerPenZ = 99;
constexpr int kPenZ = 100;
constexpr std::string_view kLogTag = "QXUtils";

void wipe(RenderTexture& render, Rgba color = {})
{
    // The canvas's mode holds just for the clearing; between uses the textures are left with the
    // queue mode on.
    render.setQueueRenderMode(QXCanvas::isUseRenderQueueMode());
    render.clear(color);
    render.setQueueRenderMode(true);
}

/// Draws one of the canvas's textures into another, texel on texel even where a side is odd.
void overlay(RenderTexture& source)
{
    source.visit(renderer(), {.origin = source.getSize().center() - source.getPosition()});
}

} // namespace

QXCanvas* QXCanvas::create(float width, float height)
{
    return makeWith<QXCanvas>([&](QXCanvas& canvas) {
        if (!canvas.init())
            return false;
        // The sizes are cut to whole pixels, so 0.5 becomes 0. An impossible size is ignored there
        // and leaves no render, which makes the creation fail below.
        canvas.setCanvasSize(static_cast<int>(width), static_cast<int>(height));
        return canvas.getRender() != nullptr;
    });
}

bool QXCanvas::init()
{
    if (!QXLayer::init())
        return false;
    QXUtils::randomize();
    return true;
}

void QXCanvas::setCanvasSize(int width, int height)
{
    const bool possible = std::min(width, height) >= 1 && std::max(width, height) <= Image::kMaxSide;
    if (!possible || (width == width_ && height == height_))
        return;
    width_ = width;
    height_ = height;
    // A resize opens the whole canvas to touches again, so a narrower touch area has to be set
    // after it.
    touchRect_ = {Vec2{}, getCanvasSize()};
    setContentSize(getCanvasSize());
    recreateRender(true);
    // The pen textures exist only once a double pen has begun a line. What they held is not
    // carried over.
    if (outerPenRender_)
        recreatePenRender();
}

void QXCanvas::setPen(QXPen* pen)
{
    if (pen == pen_)
        return;
    // Keeps the canvas alive to the end of this method, whatever the calls below let go of.
    const Ref<QXCanvas> self(this);
    if (!pen)
        abandonStroke();
    // A stroke under the finger is finished with the old pen, which must still be in place, and
    // goes on below with the new one.
    if (touchDrawing_)
        endContinuousLine(true);

    removeChild(pen_);
    pen_ = pen;
    addChild(pen, kPenZ);

    if (touchDrawing_ && pen) {
        // The new part starts from the last point alone, so smoothing won't redraw the old pen's
        // part with the new pen. The colour is saved for the same redraw.
        touchPoints_ = {lastPoint_};
        pen->backupPenColor();
        beginContinuousLine(true);
    }
}

void QXCanvas::beginDraw()
{
    if (!pen_)
        return;
    const bool continuous = pen_->isDrawContinuousLine();
    if (continuous && pen_->isDoublePen() && outerPenRender_) {
        // Each of the two pens begins its own texture.
        outerPenRender_->setVisible(true);
        innerPenRender_->setVisible(true);
        return;
    }
    // Previewed and smoothed lines must stay off the picture, because they may still be dropped or
    // drawn anew.
    openTarget_ = continuous && (mode_.preview || mode_.smooth) ? strokeRender_ : render_;
    openTarget_->setQueueRenderMode(s_useRenderQueueMode);
    openTarget_->begin();
}

void QXCanvas::beginDrawWithClear(float r, float g, float b, float a)
{
    clear(r, g, b, a);
    beginDraw();
}

void QXCanvas::endDraw()
{
    // Taking the target out of the field means a second endDraw doesn't end it again.
    if (const Ref<RenderTexture> target = std::exchange(openTarget_, nullptr)) {
        target->end();
        target->setQueueRenderMode(true);
    } else if (outerPenRender_ && outerPenRender_->isVisible()) {
        // The halves are wiped when a line begins, not between its pieces, so the stroke is
        // rebuilt from them each time. The outer one goes first, so that the inner one lies over
        // the whole of it and not just over its own piece.
        wipe(*strokeRender_);
        strokeRender_->begin();
        for (RenderTexture* half : {outerPenRender_.get(), innerPenRender_.get()}) {
            overlay(*half);
            // Visible halves are the sign that a double pen's drawing is open, so hiding them
            // closes it. The merged stroke shows in their place.
            half->setVisible(false);
        }
        strokeRender_->end();
    }
}

void QXCanvas::drawLine(Vec2 from, Vec2 to)
{
    if (pen_)
        pen_->drawLine(from, to);
}

void QXCanvas::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
{
    if (pen_)
        pen_->drawBezier(start, control1, control2, end);
}

void QXCanvas::drawSmoothLine(std::span<const Vec2> points, float tension)
{
    if (pen_)
        pen_->drawSmoothLine(points, tension);
}

void QXCanvas::beginContinuousLine(bool direct)
{
    if (!pen_)
        return;
    auto* doublePen = dynamic_cast<QXPenDouble*>(pen_.get());
    if (doublePen) {
        createPenRender();
        clearPenRenders();
        doublePen->setPenRender(outerPenRender_, innerPenRender_);
    }
    if (doublePen || !direct || mode_.preview || mode_.smooth) {
        createTempRender();
        wipe(*strokeRender_);
        // Its visibility also tells endContinuousLine that there is a stroke to lay on the
        // picture.
        strokeRender_->setVisible(true);
    }
    pen_->beginDrawContinuousLine();
}

void QXCanvas::endContinuousLine(bool commit)
{
    if (!pen_)
        return;
    // First, so that the one stamp which a turning pen makes of a tap is part of the stroke.
    closePenLine();

    if (strokeRender_->isVisible()) {
        // Smoothing needs the whole line, so it waits for the end, and a preview goes without it.
        if (commit && mode_.smooth && !mode_.preview)
            redrawSmoothly();
        // Only a preview that is committed leaves the picture untouched; in the other cases the
        // stroke is painted onto it.
        if (!(commit && mode_.preview)) {
            render_->begin();
            overlay(*strokeRender_);
            render_->end();
        }
        strokeRender_->setVisible(false);
    }
    // The pen gives the textures back, as a resize may replace them before its next line.
    if (auto* doublePen = dynamic_cast<QXPenDouble*>(pen_.get()))
        doublePen->setPenRender(nullptr, nullptr);
}

void QXCanvas::closePenLine()
{
    // Only a pen that turns by itself may still draw when its line ends, so only then is a target
    // opened around the call.
    const bool mayStamp = pen_->isPenAutoRotate();
    if (mayStamp)
        beginDraw();
    pen_->endDrawContinuousLine();
    if (mayStamp)
        endDraw();
}

void QXCanvas::redrawSmoothly()
{
    // The second drawing has to start from the colour saved for the first.
    pen_->restorePenColor();
    smoothPoints_ = computeBezierCurveKeyPoint(touchPoints_);
    // The rough line must be gone from the halves as well, or endDraw would merge it into the
    // smooth one.
    if (pen_->isDoublePen())
        clearPenRenders();
    wipe(*strokeRender_);

    // The caller has already closed the pen's line, so the smooth version needs one of its own.
    pen_->beginDrawContinuousLine();
    beginDraw();
    drawSmoothLine(smoothPoints_, 0.f);
    endDraw();
    closePenLine();
}

void QXCanvas::clearPenRenders()
{
    wipe(*outerPenRender_);
    wipe(*innerPenRender_);
}

void QXCanvas::clear(float r, float g, float b, float a)
{
    wipe(*render_, {toChannel(r * 255.f), toChannel(g * 255.f), toChannel(b * 255.f), toChannel(a * 255.f)});
}

void QXCanvas::clearWithRandomColor()
{
    if (clearColors_.empty())
        clear(rng::unit(), rng::unit(), rng::unit(), 1.f);
    else
        wipe(*render_, withAlpha(clearColors_[QXUtils::randomInt(static_cast<int>(clearColors_.size()))]));
}

void QXCanvas::drawSprite(Node* sprite, Vec2 position)
{
    if (!sprite)
        return;
    sprite->setPosition(position);
    render_->paint(sprite);
}

void QXCanvas::setEnableUndo(bool enable, int capacity, UndoStack adopted)
{
    if (!enable) {
        releaseUndoTextures();
        return;
    }
    undo_ = std::move(adopted);
    // At least one picture is kept, even for a capacity of 0 or less.
    undoCapacity_ = std::max(capacity, 1);
}

void QXCanvas::pushUndo()
{
    if (!undo_)
        return;
    const bool full = getUndoSize() >= undoCapacity_;
    // Room is made before the new picture comes in: with a capacity of 3 and three stored, the
    // oldest goes and three remain.
    if (full) {
        undo_->pop_front();
        logDebug(kLogTag, fmt::format("pushUndo: pop first: {}", undo_->size()));
    }
    // The rows stay in the texture's own order, so undo can put them back without turning the
    // picture over.
    Image picture = render_->readImage(RenderTexture::Rows::AsStored);
    if (picture.isEmpty()) {
        logDebug(kLogTag, "pushUndo: get render image failed.");
        return;
    }
    undo_->push_back(std::move(picture));
    doEventUndoChanged(full ? CanvasUndoType::PushedOverOldest : CanvasUndoType::Pushed);
    logDebug(kLogTag, fmt::format("pushUndo: push undo: {}", getUndoSize()));
}

bool QXCanvas::undo()
{
    if (!undo_ || undo_->empty())
        return false;
    logDebug(kLogTag, fmt::format("undo: undo: {}", undo_->size()));
    if (undo_->back().getSize() == getCanvasSize()) {
        render_->replaceFromImage(std::move(undo_->back()));
    } else {
        // From before a resize: it is centred, as the picture itself was.
        wipe(*render_);
        paintCentred(Texture::create(undo_->back()), true);
    }
    // Dropped only now, because both branches above still read the last entry.
    undo_->pop_back();
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void QXCanvas::clearUndo(bool notify)
{
    if (!undo_)
        return;
    undo_->clear();
    if (notify)
        doEventUndoChanged(CanvasUndoType::Cleared);
}

void QXCanvas::doEventUndoChanged(CanvasUndoType type)
{
    // Called through a copy, so the callback may replace the canvas's hooks while it runs.
    if (const UndoCallback callback = hooks_.undoChanged)
        callback(this, type);
}

RenderTexture* QXCanvas::_createRender() const
{
    RenderTexture* render = RenderTexture::create(width_, height_);
    if (render)
        render->setPosition(getMiddle());
    return render;
}

void QXCanvas::recreateRender(bool flip)
{
    // The reference keeps the old texture alive after its removal, until its picture is painted
    // into the new one.
    const Ref<RenderTexture> old = std::exchange(render_, _createRender());
    removeChild(old);
    addChild(render_, kPictureZ);
    if (old)
        paintCentred(old->getTexture(), flip);
    // The stroke texture must match the new size too; a stroke it held is lost.
    recreateTempRender();
}

void QXCanvas::createTempRender()
{
    if (!strokeRender_)
        strokeRender_ = addHiddenRender(kStrokeZ);
}

void QXCanvas::recreateTempRender()
{
    removeChild(std::exchange(strokeRender_, nullptr));
    createTempRender();
}

void QXCanvas::createPenRender()
{
    if (outerPenRender_)
        return;
    outerPenRender_ = addHiddenRender(kOuterPenZ);
    innerPenRender_ = addHiddenRender(kInnerPenZ);
}

void QXCanvas::recreatePenRender()
{
    // The outer one must be cleared first, since createPenRender does nothing while it is set.
    removeChild(std::exchange(outerPenRender_, nullptr));
    removeChild(std::exchange(innerPenRender_, nullptr));
    createPenRender();
}

RenderTexture* QXCanvas::addHiddenRender(int z)
{
    RenderTexture* render = _createRender();
    if (render) {
        render->setVisible(false);
        addChild(render, z);
    }
    return render;
}

void QXCanvas::paintCentred(Texture* stored, bool flip)
{
    Sprite* sprite = Sprite::createWithTexture(stored);
    if (!sprite)
        return;
    sprite->setFlippedY(flip);
    // By its corner, on a whole pixel: half a pixel off would blur the picture.
    sprite->setAnchorPoint({});
    // A stored side of 101 has its centre at 50.5, cut to 50, so with the canvas's middle at 100
    // the corner lies on pixel 50.
    drawSprite(sprite, getMiddle() - glm::floor(stored->getSize().center()));
}

void QXCanvas::cloneTo(QXCanvas* other) const
{
    if (!other || other == this)
        return;
    other->clear();
    other->paintCentred(render_->getTexture(), true);
    // The other canvas gets a pen of its own, or none, and loses the one it had.
    other->setPen(pen_ ? pen_->clone() : nullptr);
}

QXBase* QXCanvas::clone(bool withTouch, bool cloneOthers)
{
    QXCanvas* copy = create(getCanvasSize());
    if (!copy)
        return nullptr;
    copy->setAnchorIgnored(isAnchorIgnored());
    copyProperties(this, copy, withTouch);
    cloneTo(copy);
    copy->mode_ = mode_;
    copy->setTouchDrawOffset(touchOffset_);
    copy->flipY_ = flipY_;
    copy->drawOutside_ = drawOutside_;
    // The switch and the capacity are handed on, but not the stored pictures.
    copy->setEnableUndo(isEnableUndo(), undoCapacity_);
    // Set after the creation, which opened the whole canvas to touches.
    copy->touchRect_ = touchRect_;
    if (withTouch)
        copy->hooks_ = hooks_;
    cloneSubNodes(this, copy, withTouch, cloneOthers);
    return copy;
}

} // namespace mirel
