#pragma once

#include "components/paint/JTEraserLayer.h"
#include "framework/nodes/QXSprite.h"

#include <map>
#include <string>

namespace mirel {

/// Lets the player paint inside named regions, with the pen's colour or by uncovering a fill picture, and erase again.
///
/// The finger draws on a hidden canvas. While it is down, that is cut to the regions' masks and shown as the stroke;
/// when it lifts, the stroke is added to each region's own texture.
class JTDrawLayer final : public QXLayer {
public:
    enum class DrawMode { Eraser = 0, Pen = 1, CommonFill = 2, RegionFill = 3 };

    static JTDrawLayer* create(Size size) { return make<JTDrawLayer>(size); }
    bool init(Size size);

    QXCanvas* getCanvas() const { return canvas_; }
    DrawMode getDrawMode() const { return drawMode_; }
    bool isDrawing() const { return drawing_; }

    /// Paint may go where `mask`, a framework sprite or layer, is opaque; the layer keeps a copy of it. A name that is
    /// in use gets the new mask and keeps its texture. Null for a mask of no size.
    RenderTexture* addRenderTexture(std::string_view name, Node* mask);
    /// A texture that is shown in this layer.
    RenderTexture* createRender(Size size, Vec2 centre, int z);

    // Each of these chooses a mode. A picture that cannot be loaded, or an unknown region, changes nothing.

    void setPen(std::string_view file, float size, float step);
    void changeCommonSprite(std::string_view file);
    void changeRenderSprite(std::string_view name, QXSprite* sprite);
    /// The eraser is as large as the pen, whatever `size` says.
    void changeToEraser(float size, bool allRegions);

    /// A `region` of fewer than three characters paints in all of them. `offset` leads from the finger to the tip.
    void drawTouchAble(const QXTouchEvent* event, std::string_view region = {}, Vec2 offset = {});
    void drawTouchMove(const QXTouchEvent* event);
    void drawTouchEnd(const QXTouchEvent* event);
    /// Makes the stroke in progress cover everything, until the finger moves again.
    void showFullContent();
    /// Puts the paint of all regions out of the eraser's reach, whatever the name.
    void protectRender(std::string_view name = {});

    /// Starts measuring how much of the common fill picture the strokes have covered.
    void enableDrawFinish(Size cellSize);
    /// See JTEraserLayer::isEraseFinish. False while nothing measures.
    bool isDrawFinish(float percent, int intervalMs = 0);

    void visit(Renderer& renderer, const Affine& parentToTarget = {}) override;

private:
    struct Region {
        Ref<RenderTexture> paint;
        Ref<Node> mask;
        Ref<QXSprite> fill;
    };

    bool initCanvas();
    void setDrawMode(DrawMode mode);
    bool isPaintedIn(std::string_view name) const;
    /// Catches up with what the finger has drawn on the canvas.
    void applyStroke();
    void composeStroke();
    void eraseUnderStroke();

    Ref<QXCanvas> canvas_;
    Ref<RenderTexture> strokeTexture_;
    Ref<RenderTexture> protectTexture_;
    std::map<std::string, Region, std::less<>> regions_;
    Ref<QXSprite> commonSprite_;
    Ref<JTEraserLayer> finishChecker_;

    DrawMode drawMode_ = DrawMode::Pen;
    bool eraseAllRegions_ = false;
    bool drawing_ = false;
    bool strokeChanged_ = false;
    std::string regionName_;
};

} // namespace mirel
