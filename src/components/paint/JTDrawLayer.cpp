/*
 * Lets a finger paint or erase inside the regions of a picture. A touch first draws on a hidden
 * canvas; before each frame a changed stroke is combined with masks and fills in the stroke
 * texture, which shows above the regions. When the finger lifts, the result is printed into the
 * regions' own textures. The eraser skips the stroke texture and works on the regions directly.
 * Strokes take effect only from drawTouchAble to drawTouchEnd, and regions must be added before
 * there is anything to paint in.
 */
#include "components/paint/JTDrawLayer.h"

#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace mirel {
namespace {

// Protected paint lies under the regions, and the stroke in progress over them.
constexpr int kProtectedZ = 10;
constexpr int kRegionZ = 20;
constexpr int kStrokeZ = 30;
constexpr int kSolidZ = 100;
constexpr int kCheckerZ = 1000;
constexpr std::size_t kShortestRegionName = 3;

/// What is drawn replaces what was there, and takes on its outline.
constexpr Blend kFillBlend{BlendFactor::DstAlpha, BlendFactor::Zero};
/// What was there stays only under what is drawn.
constexpr Blend kCutBlend{BlendFactor::Zero, BlendFactor::SrcAlpha};

/// From the layer's space to that of one of its textures.
Affine into(const RenderTexture& texture)
{
    // A 100 by 100 texture at (300, 200) gets the origin (-250, -150), so the layer's point (300,
    // 200) lands on its middle, (50, 50).
    return {.origin = texture.getSize().center() - texture.getPosition()};
}

// For nodes that serve only as sources: visible for this one drawing, and hidden from the layer's
// ordinary visit.
void visitHidden(Node& node, const Affine& toTarget)
{
    node.setVisible(true);
    node.visit(renderer(), toTarget);
    node.setVisible(false);
}

} // namespace

bool JTDrawLayer::init(Size size)
{
    if (!QXLayer::init())
        return false;
    setContentSize(size);
    setAnchorIgnored(false);
    if (QXSprite* solid = QXSprite::create("pen/solid_32.png")) {
        solid->setVisible(false);
        addChild(solid, kSolidZ);
    }
    strokeTexture_ = createRender(size, size.center(), kStrokeZ);
    return strokeTexture_ && initCanvas();
}

bool JTDrawLayer::initCanvas()
{
    canvas_ = QXCanvas::create(getContentSize());
    if (!canvas_)
        return false;
    canvas_->setAnchorIgnored(false);
    canvas_->setPosition(getContentSize().center());
    // Exactly over the stroke texture, also where a side is odd: an edge that it missed would show the bare mask.
    canvas_->getRender()->setPosition(canvas_->getCanvasSize().center());
    canvas_->setVisible(false);
    canvas_->saveCurrentProperties();
    canvas_->setPen(QXPen::create(JTEraserLayer::kSolidBrush));
    addChild(canvas_);
    return true;
}

RenderTexture* JTDrawLayer::createRender(Size size, Vec2 centre, int z)
{
    RenderTexture* texture = RenderTexture::create(size);
    if (texture) {
        texture->setPosition(centre);
        addChild(texture, z);
    }
    return texture;
}

RenderTexture* JTDrawLayer::addRenderTexture(std::string_view name, Node* mask)
{
    if (!mask)
        return nullptr;
    const Size size = mask->getContentSize();
    const Vec2 misfit = glm::abs(size.toVec2() - getContentSize().toVec2());
    // A mask within one unit of the layer's size counts as covering it and is centred: 400 by 300
    // in a layer of 401 by 300 goes to (200, 150). Others stay at their own position.
    const Vec2 centre = misfit.x <= 1.f && misfit.y <= 1.f ? size.center() : mask->getPosition();
    RenderTexture* texture = createRender(size, centre, kRegionZ);
    if (!texture)
        return nullptr;

    Region& region = regions_[std::string(name)];
    // A name that comes again keeps its first paint and gets a new mask.
    if (!region.paint)
        region.paint = texture;
    removeChild(std::exchange(region.mask, nullptr));
    QXBase* original = convertToQXBase(mask);
    // A hidden copy is used, so the caller's mask stays where it is. One that cannot be cloned
    // leaves the region without a mask.
    if (const QXBase* copy = original ? original->clone() : nullptr) {
        region.mask = copy->nodeInstance();
        region.mask->setPosition(centre);
        region.mask->setVisible(false);
        addChild(region.mask);
    }
    return texture;
}

void JTDrawLayer::setPen(std::string_view file, float size, float step)
{
    QXPen* pen = QXPen::create(file);
    if (!pen)
        return;
    pen->setPenSize(size);
    pen->setDrawStep(static_cast<int>(step));
    canvas_->setPen(pen);
    setDrawMode(DrawMode::Pen);
}

void JTDrawLayer::changeCommonSprite(std::string_view file)
{
    QXSprite* sprite = QXSprite::create(file);
    if (!sprite)
        return;
    sprite->setBlendFunc(kFillBlend);
    sprite->setPosition(getContentSize().center());
    commonSprite_ = sprite;
    setDrawMode(DrawMode::CommonFill);
    purgeCachedData();
}

void JTDrawLayer::changeRenderSprite(std::string_view name, QXSprite* sprite)
{
    const auto found = regions_.find(name);
    if (found == regions_.end())
        missing::note("region", name);
    if (found == regions_.end() || !sprite)
        return;
    sprite->setBlendFunc(kFillBlend);
    sprite->setPosition(found->second.paint->getPosition());
    found->second.fill = sprite;
    setDrawMode(DrawMode::RegionFill);
    purgeCachedData();
}

void JTDrawLayer::changeToEraser(float /*size*/, bool allRegions)
{
    eraseAllRegions_ = allRegions;
    setDrawMode(DrawMode::Eraser);
}

void JTDrawLayer::setDrawMode(DrawMode mode)
{
    drawMode_ = mode;
    // A change of mode in mid-stroke applies the whole stroke so far again, in the new mode.
    strokeChanged_ = true;
}

void JTDrawLayer::drawTouchAble(const QXTouchEvent* event, std::string_view region, Vec2 offset)
{
    regionName_ = region;
    drawing_ = strokeChanged_ = true;
    canvas_->setTouchDrawOffset(offset);
    canvas_->doTouchBegan(event->touch);
    if (finishChecker_)
        finishChecker_->eraseTouchBegin(event, offset);
}

void JTDrawLayer::drawTouchMove(const QXTouchEvent* event)
{
    strokeChanged_ = true;
    canvas_->doTouchMoved(event->touch);
    if (finishChecker_)
        finishChecker_->eraseTouchMove(event);
}

void JTDrawLayer::drawTouchEnd(const QXTouchEvent* event)
{
    canvas_->doTouchEnded(event->touch);
    if (finishChecker_)
        finishChecker_->eraseTouchEnd(event);
    // The last move, or the whole of a quick tap, may have come since the last frame.
    applyStroke();
    drawing_ = false;

    // The eraser has already changed the regions, while paint is so far only in the stroke
    // texture.
    if (drawMode_ != DrawMode::Eraser) {
        for (const auto& [name, region] : regions_) {
            if (!isPaintedIn(name))
                continue;
            region.paint->begin();
            strokeTexture_->visit(renderer(), into(*region.paint));
            region.paint->end();
        }
    }
    // Both are emptied after printing, or the next stroke would bring this one along.
    strokeTexture_->clear();
    canvas_->clear();
    purgeCachedData();
}

void JTDrawLayer::showFullContent()
{
    // Acts as a stroke over the whole canvas. applyStroke works only while a touch is under way,
    // and in a painting mode drawTouchEnd prints the result.
    canvas_->clear(1.f, 0.f, 0.f, 1.f);
    strokeChanged_ = true;
    applyStroke();
    canvas_->clear();
}

void JTDrawLayer::protectRender(std::string_view /*name*/)
{
    if (!protectTexture_)
        protectTexture_ = createRender(getContentSize(), getContentSize().center(), kProtectedZ);
    // Not cleared first, so paint protected earlier stays. The regions are emptied afterwards; the
    // eraser works only on them and cannot reach what was moved here.
    protectTexture_->begin();
    for (const auto& [name, region] : regions_)
        region.paint->visit(renderer(), into(*protectTexture_));
    protectTexture_->end();
    for (const auto& [name, region] : regions_)
        region.paint->clear();
}

void JTDrawLayer::enableDrawFinish(Size cellSize)
{
    // Needs a picture from changeCommonSprite first. The checker is made once and keeps that
    // picture when the common one changes later.
    if (finishChecker_ || !commonSprite_)
        return;
    finishChecker_ = JTEraserLayer::create(QXSprite::create(commonSprite_->getSpriteFileName()), cellSize);
    if (!finishChecker_)
        return;
    finishChecker_->setPosition(getContentSize().center());
    finishChecker_->setVisible(false);
    addChild(finishChecker_, kCheckerZ);
}

bool JTDrawLayer::isDrawFinish(float percent, int intervalMs)
{
    return finishChecker_ && finishChecker_->isEraseFinish(intervalMs, percent);
}

void JTDrawLayer::visit(Renderer& renderer, const Affine& parentToTarget)
{
    // First, so that the paint keeps up with the finger.
    applyStroke();
    QXLayer::visit(renderer, parentToTarget);
}

bool JTDrawLayer::isPaintedIn(std::string_view name) const
{
    // With "" or "ab" as the touched region every region is painted in; with "hat", only that one.
    return regionName_.size() < kShortestRegionName || regionName_ == name;
}

void JTDrawLayer::applyStroke()
{
    // The flag is taken only while drawing, and several moves within a frame cost one pass.
    if (!drawing_ || !std::exchange(strokeChanged_, false))
        return;
    if (drawMode_ == DrawMode::Eraser)
        eraseUnderStroke();
    else
        composeStroke();
}

void JTDrawLayer::composeStroke()
{
    const Affine toStroke = into(*strokeTexture_);
    strokeTexture_->beginWithClear();
    for (const auto& [name, region] : regions_) {
        if (region.mask && isPaintedIn(name))
            visitHidden(*region.mask, toStroke);
    }

    // A pen's own colour is laid on the masks' alpha. For a fill the canvas only cuts the masks
    // down to the stroke, and the picture then takes on what is left: a mask of 1 under a stroke
    // of 0.5 leaves 0.5, so the picture comes out half transparent.
    canvas_->getCanvasSprite()->setBlendFunc(drawMode_ == DrawMode::Pen ? kFillBlend : kCutBlend);
    visitHidden(*canvas_, toStroke);

    if (drawMode_ == DrawMode::CommonFill)
        commonSprite_->visit(renderer(), toStroke);
    for (const auto& [name, region] : regions_) {
        if (drawMode_ == DrawMode::RegionFill && region.fill && isPaintedIn(name))
            region.fill->visit(renderer(), toStroke);
    }
    strokeTexture_->end();
}

void JTDrawLayer::eraseUnderStroke()
{
    canvas_->getCanvasSprite()->setBlendFunc(kEraseBlend);
    for (const auto& [name, region] : regions_) {
        // The name must match exactly here: a short one does not stand for all regions as in
        // isPaintedIn, because eraseAllRegions_ does that.
        if (!eraseAllRegions_ && name != regionName_)
            continue;
        region.paint->begin();
        visitHidden(*canvas_, into(*region.paint));
        region.paint->end();
    }
}

} // namespace mirel
