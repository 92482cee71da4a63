#pragma once

#include "framework/draw/QXCanvas.h"

namespace mirel {

/// Stands in for a node with a copy of its picture that a finger rubs away, and tells when enough of it is gone.
/// Progress is measured on a grid: a cell is cleared once the picture is transparent at its centre.
class JTEraserLayer final : public QXLayer {
public:
    static constexpr std::string_view kSolidBrush = "pen/solid_brush.png";

    /// Hides the target, and joins its parent just above it. Null without a target, or when it or a cell has no size.
    static JTEraserLayer* create(Node* target, Size cellSize) { return make<JTEraserLayer>(target, cellSize); }
    bool init(Node* target, Size cellSize);

    QXCanvas* getCanvas() const { return canvas_; }
    /// A brush that cannot be loaded leaves the pen as it is.
    void setPen(std::string_view file, float size, float rotation);
    /// Adds the node's picture, and starts counting anew.
    void renderNodeInCanvas(Node* target);

    /// `offset` leads from the finger to the tool's tip.
    void eraseTouchBegin(const QXTouchEvent* event, Vec2 offset = {});
    void eraseTouchMove(const QXTouchEvent* event);
    void eraseTouchEnd(const QXTouchEvent* event);
    /// Stamps once, unless the last check found nothing there or the last stamp is within a cell's width.
    bool erasePoint(Vec2 worldPoint);
    void eraseAll();

    /// Whether `percent` (0 to 1) of the cells are cleared. Asked again within `intervalMs`, it says no unseen.
    bool isEraseFinish(int intervalMs, float percent) { return isEraseFinish(false, intervalMs, percent); }
    /// A `fullPass` looks at every cell, even once the answer is known.
    bool isEraseFinish(bool fullPass, int intervalMs, float percent);
    /// How many cells there were to clear.
    int getCellCount() const { return cellCount_; }

private:
    bool initCanvas();

    Ref<QXCanvas> canvas_;
    Image canvasImage_;
    Size cellSize_;
    /// The centres of the cells that have not been found clear yet.
    std::vector<Vec2> cells_;
    int cellCount_ = 0;
    Vec2 lastErasePoint_;
};

} // namespace mirel
