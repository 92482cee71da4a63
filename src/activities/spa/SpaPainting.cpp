// The brush uncovers the chosen pattern on the pet's face, and the eraser takes it off again.

#include "activities/spa/Spa.h"

#include "components/tips/Pettips.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Collision.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

namespace mirel {
namespace {

// These two names must match the art: the first picks the menu's category, the second is the
// skeleton slot that handleDragEventMove fills with the painted texture.
constexpr std::string_view kPatternCategory = "p005_pattern";
constexpr std::string_view kPaintSlot = "mask";

constexpr float kPenSize = 2.f;
// The painting pen's settings, which createCanvasAndRender03 hands to the canvas that the brush
// and the eraser share.
constexpr int kPenStep = 10;
// From a finger to the canvas, whose right edge these count from. The tools are drawn with their tips where this lands.
constexpr Vec2 kBrushOffset{48.f, 0.f};
constexpr Vec2 kEraserOffset{146.f, -64.f};
/// Keeps the target only where what is drawn is opaque.
constexpr Blend kStencilBlend{BlendFactor::Zero, BlendFactor::SrcAlpha};

constexpr float kEraserWait = 1.f;
constexpr float kBrushTipPause = 10.5f;

constexpr std::string_view kIdleVoice = "P005:002";
// After 8 seconds of counting, update speaks the line once, then leaves repeats to an action that
// waits 12.5 seconds between them.
constexpr float kIdlePatience = 8.f;
constexpr float kIdleVoiceInterval = 12.5f;

// Both tools call this while they move over the face, so it starts the sound only when it is not
// already playing. Otherwise the sound would start again on each move.
void keepBrushSound()
{
    constexpr std::string_view kBrushSound = "P005:012";
    if (!Common::sound.isPlaying(kBrushSound))
        Common::sound.play(kBrushSound);
}

} // namespace

void P005::initTouch03()
{
    const auto pickUpBrush = [this](const QXTouchEvent& event) {
        handleDragEventBegin(event);
        holdIdleVoice();
        Common::sound.play(kPickUpSound);
    };
    // Returns false because handleDragEventMove has already placed the brush. The eraser's handler
    // below does not place its tool, and returns true.
    const auto moveBrush = [this](const QXTouchEvent& event) {
        handleDragEventMove(event);
        return false;
    };
    const auto dropBrush = [this](const QXTouchEvent& event) {
        handleDragEventEnd(event);
        restartIdleCount();
    };
    setDragHandlers(*brush_, pickUpBrush, moveBrush, dropBrush);

    const auto moveEraser = [this](const QXTouchEvent& event) {
        onEraserMoved(event);
        return true;
    };
    setDragHandlers(*eraser_, std::bind_front(&P005::onEraserBegan, this), moveEraser,
                    std::bind_front(&P005::onEraserEnded, this));
}

// Builds what painting needs before the step changes. If the mask, the canvas or the menu cannot
// be made, it returns with step_ untouched, and onPatternTapped goes on ignoring taps.
void P005::gotoStep03()
{
    if (!createMask() || !createCanvasAndRender03())
        return;
    createUIBar();
    if (!patternMenu_)
        return;

    step_ = Step::Painting;
    scheduleUpdate();
    patternMenu_->showWithDragTip(kPatternCategory, skeleton_->getBoneWorldPosition(kFacialBone), kTipWait);
    if (isWishIn(patternMenu_))
        pettips_->show2();
    // The brush wakes up when the tip is due, but chooseTexture enables it sooner if a pattern is
    // picked before that.
    runAction(after(kTipWait, [this] { brush_->setEnabled(true); }));
}

bool P005::createMask()
{
    // This hidden sprite is the shape of the paintable face. The tools are tested against it, and
    // initDecorBar later builds the sticker layer from it.
    stickerArea_ = QXSprite::create(getPetFile("decopanel/{:03}.png"));
    if (!stickerArea_)
        return false;
    stickerArea_->setVisible(false);
    sceneJson_->addChild(stickerArea_, brush_->getLocalZOrder() + 1);
    attachToBone(stickerArea_, kMaskBone);

    // A finger on the face calls the brush to it.
    paintTouchLayer_ = QXLayer::create();
    paintTouchLayer_->setContentSize(stickerArea_->getContentSize());
    paintTouchLayer_->setAnchorIgnored(false);
    paintTouchLayer_->setAnchorPoint({0.5f, 0.5f});
    sceneJson_->addChild(paintTouchLayer_, pet_->getLocalZOrder() + 1);
    attachToBone(paintTouchLayer_, kMaskBone);
    const auto moved = [this](const QXTouchEvent& event) {
        handleDragEventMove(event);
        return false;
    };
    // The same three handlers serve the brush, so a stroke started on the face runs like one
    // started on the brush, but without the pick-up sound.
    setDragHandlers(*paintTouchLayer_, std::bind_front(&P005::handleDragEventBegin, this), moved,
                    std::bind_front(&P005::handleDragEventEnd, this));
    return true;
}

void P005::createUIBar()
{
    patternMenu_ = ScrollLayer::create(_eDirection::Right, kPatternCategory, this);
    if (!patternMenu_)
        return;
    patternMenu_->updataCloseBtn();
    patternMenu_->onItemClicked = [this](ItemIcon* item, QXTouchEvent*) { onPatternTapped(item); };
    // Dragging a pattern out of the menu is a brush stroke too: the drag goes through the same
    // begin, move and end handlers as the brush.
    patternMenu_->onDragoutNodeCreated = [this](ItemIcon* item, QXTouchEvent* event) {
        onPatternDragged(item, *event);
    };
    patternMenu_->onDragoutNodeMoving = [this](ItemIcon*, QXTouchEvent* event) { handleDragEventMove(*event); };
    patternMenu_->onDragoutNodeEnded = [this](ItemIcon* item, QXTouchEvent* event) {
        handleDragEventEnd(*event);
        patternMenu_->resumeScroll(item);
        restartIdleCount();
        // Cleared at once here, without waiting for movePenToSrc to bring the brush home.
        penInUse_ = false;
    };
}

bool P005::createCanvasAndRender03()
{
    // All of a pet's patterns have one size.
    const Sprite* sample = Sprite::create(getPetFile("pattern/pet{:03}/cloth001_mask.png"));
    // Both are needed: the sample gives the size for the buffers and the canvas, the pen gives the
    // dabs.
    QXPen* pen = QXPen::create("pen/solid_brush.png");
    if (!sample || !pen)
        return false;
    const Size size = sample->getBoundingBox().size();

    // The face buffer is what the pet wears, earlierStrokes is a copy of it from the end of the
    // last line, and stroke holds the line being drawn. They share one size and centre so that one
    // can be painted over another without shifting.
    for (Ref<RenderTexture>* buffer : {&paint_.stroke, &paint_.earlierStrokes, &paint_.face}) {
        *buffer = RenderTexture::create(size);
        if (!*buffer)
            return false;
        (*buffer)->getTexture()->setSmooth(true);
        (*buffer)->setPosition(size.center());
    }

    // It has no parent and its corner is on the origin, so it takes touches as they are in the world.
    paint_.canvas = QXCanvas::create(size);
    if (!paint_.canvas)
        return false;
    pen->setPenSize(kPenSize);
    pen->setDrawStep(kPenStep);
    paint_.canvas->setPen(pen);
    // The canvas draws upside down, to agree with the pattern that chooseTexture flips.
    paint_.canvas->setTouchDrawFlipY(true);
    return true;
}

// Choosing a pattern

void P005::onPatternTapped(ItemIcon* item)
{
    if (step_ != Step::Painting)
        return;
    // A tap chooses the pattern and dips the brush, but paints nothing. The brush goes back to its
    // saved place and the tip shows where to drag it.
    chooseTexture(item);
    delayMoveInEraser(kEraserWait);
    holdIdleVoice();
    restartIdleCount();
    patternMenu_->stopDragTip();

    // The menu's drag node is created here for its picture, which dipBrush copies onto the brush.
    dipBrush(patternMenu_->createDragoutNode(item));
    brush_->stopAllActions();
    brush_->setVisible(true);
    brush_->restoreSavedPosition();
    penInUse_ = false;
    playBrushTip();
    JTActionHelper::playSuspenAction(brush_);
    brushSparkle_->stopSystem();
}

void P005::onPatternDragged(ItemIcon* item, const QXTouchEvent& event)
{
    holdIdleVoice();
    dipBrush(item->getDragoutNode());
    // The brush follows the finger in place of the menu's own picture, so that picture is hidden.
    item->getDragoutNode()->setVisible(false);
    // The pattern is set before the stroke begins, so the first move already paints with the new
    // one.
    chooseTexture(item);
    handleDragEventBegin(event);
}

void P005::chooseTexture(const ItemIcon* item)
{
    // The exchange returns the old flag and sets it, so the next button appears on the first
    // choice and later choices skip this.
    if (!std::exchange(nextShownInPainting_, true))
        showNextButton();
    paintTouchLayer_->setEnabled(true);
    brush_->setEnabled(true);

    // The first choice made while the wish is in this menu uses up the chance, right or wrong,
    // since the flag is set before the key is compared.
    if (isWishIn(patternMenu_) && !std::exchange(patternTipTested_, true) && Pettips::isRightItem(item->getKey()))
        grantWish();

    const std::string folder = getPetFile("pattern/pet{:03}/");
    // With item index 7 the file is cloth007_mask.png in the pet's folder. If it cannot be loaded,
    // the pattern chosen before stays in use.
    if (Sprite* pattern = Sprite::create(fmt::format("{}cloth{:03}_mask.png", folder, item->getIndex()))) {
        pattern->setFlippedY(true);
        pattern->setPosition(paint_.face->getSize().center());
        paint_.pattern = pattern;
    }
}

void P005::dipBrush(const Node* picture)
{
    // A picture that is null or not a sprite leaves the brush looking as it did.
    if (const auto* sprite = dynamic_cast<const Sprite*>(picture))
        brush_->setTexture(sprite->getTexture());
}

// What the brush and the eraser share

void P005::beginLine(Vec2 offset, const Touch& touch)
{
    QXCanvas& canvas = *paint_.canvas;
    // The tool offsets count from the right edge, so the width comes off here. On a canvas 400
    // wide, the brush's 48 becomes -352.
    canvas.setTouchDrawOffset(offset - Vec2{canvas.getCanvasSize().width, 0.f});
    canvas.setTouchDrawEnabled(true);
    // Drops the previous line's dabs. They would otherwise be drawn again as part of the new line,
    // in the new pattern or as erasing.
    canvas.clear();
    canvas.doTouchBegan(touch);

    stopDragTip();
    JTTipHelper::stopFingerDragTip(patternMenu_);
}

// Copies the finished face into earlierStrokes before the next line. After erasing, this also
// keeps the next brush stroke from bringing back what was taken off, since strokes are rebuilt
// from that copy.
void P005::endLine(const Touch& touch)
{
    render(*paint_.face, *paint_.earlierStrokes);
    paint_.canvas->doTouchEnded(touch);
    paint_.canvas->setTouchDrawEnabled(false);
}

// Replaces the target's content with the source. Without the clear, the old picture would show
// through where the source is transparent.
void P005::render(RenderTexture& source, RenderTexture& target)
{
    target.clear();
    target.paint(&source);
}

// The brush

void P005::handleDragEventBegin(const QXTouchEvent& event)
{
    brushSparkle_->resetSystem();
    beginLine(kBrushOffset, event.touch);
    brush_->setVisible(true);
    brush_->stopAllActions();
    brush_->setPositionWorld(event.touch.location);
    // The first stroke or tap sends the eraser in, and later calls do nothing.
    delayMoveInEraser(kEraserWait);
    penInUse_ = true;
}

void P005::handleDragEventMove(const QXTouchEvent& event)
{
    brush_->setPositionWorld(event.touch.location);
    // The brush follows the finger anywhere, but paints only while its tip touches the face area
    // and a pattern has been chosen.
    if (!GameUtils::isNodeIntersectOtherNode(brushTip_, stickerArea_) || !paint_.pattern)
        return;
    keepBrushSound();
    // One dab for each move, with no line between them.
    paint_.canvas->doTouchBegan(event.touch);

    paint_.canvas->getCanvasSprite()->setBlendFunc(kStencilBlend);
    // The pattern goes in first and the dabs cut it: where a dab is half opaque, half of the
    // pattern's opacity is left, and where there is no dab, nothing is.
    paint_.stroke->beginWithClear();
    paint_.pattern->visit(renderer());
    paint_.canvas->getRender()->visit(renderer());
    paint_.stroke->end();

    // The canvas holds the whole line so far, so the face is rebuilt from the earlier strokes on
    // each move. Painted onto the face repeatedly instead, soft edges would harden: one
    // half-opaque layer over another is already 75 percent opaque.
    render(*paint_.earlierStrokes, *paint_.face);
    paint_.face->paint(paint_.stroke);
    skeleton_->setSlotTexture(kPaintSlot, paint_.face->getTexture());
}

void P005::handleDragEventEnd(const QXTouchEvent& event)
{
    endLine(event.touch);
    movePenToSrc();
    brushSparkle_->stopSystem();
}

void P005::movePenToSrc()
{
    // The brush cannot be picked up while it flies home. The callback enables it again and shows
    // the tip, unless the eraser is in use.
    brush_->setEnabled(false);
    moveThinsToSrc(brush_, [this] {
        JTActionHelper::playSuspenAction(brush_);
        brush_->setEnabled(true);
        penInUse_ = false;
        if (!eraserInUse_)
            playBrushTip();
    });
}

void P005::playBrushTip()
{
    playDragTip(brush_->getSavedPosition(), getBonePoint(kFacialBone), kTipWait, kBrushTipPause);
}

// The eraser

void P005::delayMoveInEraser(float wait)
{
    // The flag is set on the first call, so the eraser slides in once however many strokes and
    // taps follow.
    if (std::exchange(eraserHasCome_, true))
        return;
    eraserSparkle_->stopSystem();
    JTActionHelper::playEaseMoveInScreenAction(eraser_, _eDirection::Left, eraser_->getSavedPosition(), wait,
                                               [this] { JTActionHelper::playSuspenAction(eraser_); });
}

void P005::onEraserBegan(const QXTouchEvent& event)
{
    eraserSparkle_->resetSystem();
    beginLine(kEraserOffset, event.touch);
    eraser_->stopAllActions();
    // Set until moveEraserToSrc lands, so a brush that gets home in the meantime does not show its
    // tip.
    eraserInUse_ = true;
    jumpToTouch(eraser_, event);
    Common::sound.play(kPickUpSound);
    holdIdleVoice();
}

void P005::onEraserMoved(const QXTouchEvent& event)
{
    if (GameUtils::isNodeIntersectOtherNode(stickerArea_, eraser_))
        keepBrushSound();
    // The eraser continues its line, where the brush sets single dabs with doTouchBegan.
    paint_.canvas->doTouchMoved(event.touch);
    paint_.canvas->getCanvasSprite()->setBlendFunc(kEraseBlend);
    // Erases straight from the face buffer, whose texture the brush has already put in the slot.
    // The copy in earlierStrokes catches up in endLine.
    paint_.face->paint(paint_.canvas->getRender());
    Common::sound.play("P005:013");
}

void P005::onEraserEnded(const QXTouchEvent& event)
{
    endLine(event.touch);
    restartIdleCount();
    moveEraserToSrc();
}

void P005::moveEraserToSrc()
{
    Interaction::moveWithEndFunc(eraser_, NVAniTypeMove::Slow, eraser_->getSavedPosition(), [this] {
        JTActionHelper::playSuspenAction(eraser_);
        eraserSparkle_->stopSystem();
        eraserInUse_ = false;
        // The mirror of the check in movePenToSrc: the brush's tip waits while the other tool is
        // busy.
        if (!penInUse_)
            playBrushTip();
    });
}

// Mirel encourages a child who has stopped painting

void P005::update(float dt)
{
    if (!idleVoice_.counting)
        return;
    // The frame that passes the limit only adds its time. At 7.99 seconds a step of 0.02 makes
    // 8.01, and the next frame speaks.
    if (idleVoice_.seconds < kIdlePatience) {
        idleVoice_.seconds += dt;
        return;
    }
    idleVoice_.seconds = 0.f;
    // Counting stops here, so update does not start a second repeating action on top of this one.
    idleVoice_.counting = false;
    Common::sound.stop(kIdleVoice);
    Common::sound.play(kIdleVoice);
    // The repeats run on their own node, so holdIdleVoice can stop everything on it without
    // touching the scene's other actions.
    idleVoice_.repeater->runAction(forever(sequence(delay(kIdleVoiceInterval), Common::soundAction(kIdleVoice))));
}

// Stops the repeats and the count, but not a line that is already being spoken; endPainting stops
// that itself.
void P005::holdIdleVoice()
{
    idleVoice_.repeater->stopAllActions();
    idleVoice_.counting = false;
}

// Starts the count from zero but leaves running repeats alone, so the tools call holdIdleVoice
// when picked up and this when let go.
void P005::restartIdleCount()
{
    idleVoice_.seconds = 0.f;
    idleVoice_.counting = true;
}

// On to the stickers

void P005::endPainting()
{
    step_ = Step::Stickers;
    Common::sound.play(kStepDoneSound);
    unscheduleUpdate();
    // Unscheduling update ends the count, but the repeats run as an action and have to be stopped
    // separately.
    holdIdleVoice();
    Common::sound.stop(kIdleVoice);

    initDecorBar();
    const float reaction = modelPlayAnim();
    JTUtils::playParticle("yellowstar", sceneJson_);
    stopDragTip();

    const auto putAway = [](QXSprite* tool, _eDirection side) {
        // Stops a flight home or an idle sway first, so that it does not pull against the move off
        // the screen.
        tool->stopAllActions();
        tool->setEnabled(false);
        JTActionHelper::playEaseMoveOutScreenAction(tool, side, 0.5f);
    };
    putAway(eraser_, _eDirection::Left);
    eraserSparkle_->stopSystem();
    putAway(brush_, _eDirection::Right);
    paintTouchLayer_->setEnabled(false);
    patternMenu_->hide();
    if (pettips_)
        pettips_->hide2();

    // The menu comes in one second before the pet's reaction ends: after 2 seconds for a reaction
    // of 3, and without delay for one of half a second.
    runAction(after(std::max(reaction - 1.f, 0.f), [this] { showStickerMenu(); }));
}

} // namespace mirel
