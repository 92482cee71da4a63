#pragma once

#include "framework/draw/QXPen.h"
#include "framework/nodes/QXLayer.h"

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace mirel {

enum class CanvasUndoType { Cleared = 0, Pushed = 1, Undone = 2, PushedOverOldest = 3 };

/// A picture to paint on with a finger. It takes touches itself once told to, or is fed them through `doTouch...`.
class QXCanvas : public QXLayer {
public:
    using StrokeCallback = std::function<void(QXCanvas*, const Touch&)>;
    using UndoCallback = std::function<void(QXCanvas*, CanvasUndoType)>;
    /// Oldest first, with their rows as the render texture stores them.
    using UndoStack = std::deque<Image>;

    /// The queue mode that render textures are put in while pens draw.
    static inline bool s_useRenderQueueMode = true;
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }

    /// Fractions are cut off. Null for a size that no render texture can have.
    static QXCanvas* create(float width, float height);
    static QXCanvas* create(Size size) { return create(size.width, size.height); }
    bool init() override;

    Size getCanvasSize() const { return {width_, height_}; }
    /// Keeps the picture, centred, and resets the touch rectangle. A size that is not possible is ignored.
    void setCanvasSize(int width, int height);

    QXPen* getPen() const { return pen_; }
    /// In mid-stroke the new pen carries on; with none the stroke is over.
    void setPen(QXPen* pen);

    // Touches

    /// A `preview` stroke vanishes when the finger lifts, and a `smooth` one is then redrawn as curves. With
    /// `noMoveDraw` only the first point is stamped. Switching off ends the stroke in progress.
    void setTouchDrawEnabled(bool enabled, bool preview = false, bool smooth = false, bool noMoveDraw = false);
    bool isTouchDrawEnabled() const { return mode_.enabled; }
    /// Added to every touch, in the canvas's space or else in the world's.
    void setTouchDrawOffset(Vec2 offset, bool afterConversion = true);
    Vec2 getTouchDrawOffset() const { return touchOffset_; }
    void setTouchDrawFlipY(bool flip) { flipY_ = flip; }
    bool isTouchDrawFlipY() const { return flipY_; }
    /// Where a stroke may begin, in the canvas's space; anywhere with `setTouchDrawOutside`.
    void setCustomizeTouchRect(const Rect& rect) { touchRect_ = rect; }
    void setTouchDrawOutside(bool outside) { drawOutside_ = outside; }

    /// These draw whenever there is a pen, whether or not the canvas takes touches itself.
    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    void doTouchEnded(const Touch& touch);
    bool isTouchDrawing() const { return touchDrawing_; }

    /// Before and after the first stamp, after each move that drew, and when the stroke is in the picture.
    void setOnTouchDrawBegan(StrokeCallback callback) { hooks_.began = std::move(callback); }
    void setOnTouchDrawBeganAfter(StrokeCallback callback) { hooks_.beganAfter = std::move(callback); }
    void setOnTouchDrawing(StrokeCallback callback) { hooks_.drawing = std::move(callback); }
    void setOnTouchDrawEnd(StrokeCallback callback) { hooks_.end = std::move(callback); }

    /// Of the last smooth stroke: where the finger went, and the points that its curves go through.
    const std::vector<Vec2>& getTouchDrawPoints() const { return touchPoints_; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return smoothPoints_; }
    /// The ends of a path and its corners.
    static std::vector<Vec2> computeBezierCurveKeyPoint(std::span<const Vec2> path);

    // Drawing with the pen goes between `beginDraw` and `endDraw`. Without a pen nothing happens.

    void beginDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    void drawSmoothLine(std::span<const Vec2> points, float tension);

    /// Joins what is drawn until `endContinuousLine` into one line. Unless `direct`, the stroke texture is shown.
    void beginContinuousLine(bool direct);
    /// `commit` applies the preview and smooth modes; without it the stroke goes into the picture as it is.
    void endContinuousLine(bool commit);

    // The picture

    /// Channels go from 0 to 1.
    void clear(float r = 0.f, float g = 0.f, float b = 0.f, float a = 0.f);
    /// With one of the colours given below, or with any when there are none.
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::span<const Rgb> colors) { clearColors_.assign(colors.begin(), colors.end()); }

    void drawSprite(Node* sprite, Vec2 position);
    /// Nodes visited between these two are drawn into the picture.
    void beginRenderVisit() { render_->begin(); }
    void endRenderVisit(bool /*unused*/ = true) { render_->end(); }

    RenderTexture* getRender() const { return render_; }
    Sprite* getCanvasSprite() const { return render_->getSprite(); }
    /// Top row first.
    Image getCanvasImageNew() const { return render_->readImage(); }
    void readCanvasImage(Image& image) const { image = getCanvasImageNew(); }

    // Undo. While it is on, each stroke first pushes the picture as it was.

    /// Starts from `adopted`, or from an empty stack. A capacity below 1 counts as 1.
    void setEnableUndo(bool enable, int capacity, UndoStack adopted = {});
    bool isEnableUndo() const { return undo_.has_value(); }
    bool isUndoAble() const { return getUndoSize() > 0; }
    int getUndoSize() const { return undo_ ? static_cast<int>(undo_->size()) : 0; }
    void pushUndo();
    /// False when there is nothing to go back to.
    bool undo();
    void clearUndo(bool notify);
    /// Switches undo off.
    void releaseUndoTextures() { undo_.reset(); }
    void setOnUndoChanged(UndoCallback callback) { hooks_.undoChanged = std::move(callback); }
    virtual void doEventUndoChanged(CanvasUndoType type);

    // Render textures: the picture, the stroke in progress ("temp"), and the two of a double pen

    RenderTexture* _createRender() const;
    /// Without `flip` the old picture comes out upside down.
    void recreateRender(bool flip);
    void createTempRender();
    void recreateTempRender();
    void createPenRender();
    void recreatePenRender();

    /// Gives `other` this picture, centred, and a clone of this pen.
    void cloneTo(QXCanvas* other) const;
    QXBase* clone(bool withTouch = false, bool cloneOthers = false) override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    struct Mode {
        bool enabled = false;
        bool preview = false;
        bool smooth = false;
        bool noMoveDraw = false;
    };
    struct Hooks {
        StrokeCallback began;
        StrokeCallback beganAfter;
        StrokeCallback drawing;
        StrokeCallback end;
        UndoCallback undoChanged;
    };

    Vec2 toCanvas(const Touch& touch) const;
    void report(const StrokeCallback& hook, const Touch& touch);
    void abandonStroke();
    void closePenLine();
    void redrawSmoothly();
    void clearPenRenders();
    RenderTexture* addHiddenRender(int z);
    void paintCentred(Texture* stored, bool flip);
    Vec2 getMiddle() const { return {width_ / 2, height_ / 2}; }

    int width_ = 0;
    int height_ = 0;
    Ref<RenderTexture> render_;
    Ref<RenderTexture> strokeRender_;
    Ref<RenderTexture> outerPenRender_;
    Ref<RenderTexture> innerPenRender_;
    /// What `beginDraw` opened. It is remembered because the pen's line may end before `endDraw`.
    Ref<RenderTexture> openTarget_;
    Ref<QXPen> pen_;

    Mode mode_;
    Hooks hooks_;
    Rect touchRect_;
    Vec2 touchOffset_;
    bool offsetAfterConversion_ = true;
    bool flipY_ = false;
    bool drawOutside_ = false;

    bool touchDrawing_ = false;
    Touch lastTouch_;
    Vec2 lastPoint_;
    std::vector<Vec2> touchPoints_;
    std::vector<Vec2> smoothPoints_;

    std::vector<Rgb> clearColors_;
    std::optional<UndoStack> undo_;
    int undoCapacity_ = 1;
};

} // namespace mirel
