/*
 * Lets the player paint the two wings with a brush and rub at them with an eraser. A touch on the
 * brush, on the wings or on a pen pulled from a menu reaches the same brush handlers, and those,
 * like the eraser's, go through beginStroke, continueStroke and endStroke on the shared
 * drawLayer_. A hidden copy of the tool, kept as its user reference, lasts as long as the stroke
 * and tells the later calls that one is under way. initSelectWings has to run first, since it
 * saves the brush's home and sets the touch handlers.
 */
#include "activities/wings/Design.h"

#include "activities/wings/PolygonShape.h"
#include "components/util/MyUtils.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Looks.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

#include <algorithm>

// The two steps of painting: the brush, its pens, and the eraser.

namespace mirel {
namespace {

// From the finger to where a tool touches the wing.
constexpr Vec2 kPenTip{-50.f, 94.f};
constexpr Vec2 kEraserTip{0.f, 65.f};
constexpr Vec2 kLateEraserTip{7.f, 50.f};

/// From the middle of the pen's picture.
constexpr Vec2 kSparkleOffset{-10.f, 160.f};
constexpr float kSparkleTurn = 50.f;

// The brush's tag.
constexpr int kPulledFromMenu = 300;
constexpr int kLetGo = 1;

constexpr int kCopyZ = 100;
constexpr float kReturnSeconds = 0.5f;

// Where the eraser rests and hides, from the screen's left edge.
constexpr float kEraserInset = 150.f;
constexpr float kEraserSwapInset = -150.f;
constexpr float kEraserAwayInset = -300.f;

constexpr std::string_view kRubbingSound = "P006:006";

// Null when the effect could not be made, so users of the result have to check it.
Node* addSparkle(Node* brush, const std::string& file)
{
    Node* sparkle = JTUtils::playParticle(file, brush);
    if (sparkle) {
        sparkle->setPosition(sparkle->getPosition() + kSparkleOffset);
        sparkle->setRotation(kSparkleTurn);
    }
    return sparkle;
}

} // namespace

void P006::initSelectWings()
{
    // Saved before the scale goes to zero, or the full size would be lost.
    wings_->saveCurrentScale();
    wings_->setScale(0.f);
    // A finger on the wings starts a stroke, so they take no touches until choosePen enables them.
    wings_->setEnabled(false);
    wings_->noClickMoveEffect();
    wings_->setOnTouchAble(std::bind_front(&P006::onClickWingsTouchBegin, this));
    wings_->setOnWillMoveTo(std::bind_front(&P006::onClickWingsTouchMove, this));
    wings_->setOnTouchEnded(std::bind_front(&P006::onClickWingsTouchEnd, this));

    eraser_->saveCurrentProperties();
    eraser_->setPositionX(visibleRect_.minX() + kEraserAwayInset);
    eraser_->setEnabled(false);
    eraser_->noClickMoveEffect();
    initEarseTouch();

    // The position saved here is the brush's home, where returnBrush and putBrushAway bring it
    // back.
    brush_->saveCurrentProperties();
    brush_->setUserTag(0.f);
    brush_->setVisible(false);
    brush_->noClickMoveEffect();
    brush_->setOnTouchAble(std::bind_front(&P006::onToolTouchBegin, this));
    brush_->setOnWillMoveTo(std::bind_front(&P006::onToolTouchMove, this));
    brush_->setOnTouchEnded(std::bind_front(&P006::onToolTouchEnd, this));
}

void P006::initEarseTouch()
{
    eraser_->setOnTouchAble(std::bind_front(&P006::onEarseTouchBegin, this));
    eraser_->setOnWillMoveTo(std::bind_front(&P006::onEarseTouchMove, this));
    eraser_->setOnTouchEnded(std::bind_front(&P006::onEarseTouchEnd, this));
}

// Gives each wing picture the outline that continueStroke tests for the rubbing sound. Sides count
// from 1 in the shape names but from 0 in wingPictures_: with style_ 3, picture 0 gets style3_1
// and picture 1 gets style3_2.
void P006::initTextureSoundPlay()
{
    PolygonShape* outlines = PolygonShape::getInstance();
    outlines->addShapesWithFile(assetPath("wingstyle.plist"));
    for (std::size_t side = 0; side < wingPictures_.size(); ++side)
        outlines->bindShapeToSprite(fmt::format("style{}_{}", style_, side + 1), wingPictures_.at(side));
    outlines->mountNode(this, true, false);
}

// The sparkles at the pen's tip

void P006::initParticlePlist()
{
    // Pens count from 1, so the sparkle of pen 1 is at index 0. An effect that could not be made
    // leaves a null in its place, and the others keep their numbers.
    for (int pen = 1; pen <= kPatternCount; ++pen)
        patternSparkles_.at(pen - 1) = addSparkle(brush_, fmt::format("particles/006pattern0{}.plist", pen));
    for (int pen = 1; pen <= kStarCount; ++pen)
        starSparkles_.at(pen - 1) = addSparkle(brush_, fmt::format("particles/006star0{}.plist", pen));
    visiParticlePlist();
}

void P006::visiParticlePlist()
{
    for (const auto sparkles : {std::span<Ref<Node>>(patternSparkles_), std::span<Ref<Node>>(starSparkles_)})
        for (Node* sparkle : sparkles)
            if (sparkle)
                sparkle->setVisible(false);
}

// Hides the sparkles of both menus before showing one, so that none stays lit from the last pen or
// the other menu. A pen outside the list, such as 0, leaves them all dark.
void P006::showPenSparkle()
{
    visiParticlePlist();
    const auto sparkles = starMenu_ ? std::span<Ref<Node>>(starSparkles_) : std::span<Ref<Node>>(patternSparkles_);
    if (getPen() >= 1 && getPen() <= std::ssize(sparkles) && sparkles[getPen() - 1])
        sparkles[getPen() - 1]->setVisible(true);
}

// Pens from a menu

void P006::onStarsTouchBeginOne(ItemIcon* item, QXTouchEvent* /*event*/)
{
    choosePen(item, "patternPen", brush_->getPosition());
}

void P006::onDrawTouchBeginOne(ItemIcon* item, QXTouchEvent* /*event*/)
{
    // The hint starts from the brush's home, because the brush itself may be elsewhere at this
    // moment.
    choosePen(item, "starsPen", brush_->getSavedPosition());
}

// Shared by both menus. A hidden brush is shown, enabled and set hovering; one already in view
// only changes its picture and sparkle and goes on with what it was doing.
void P006::choosePen(ItemIcon* item, std::string_view pictures, Vec2 hintFrom)
{
    if (!brush_->isVisible()) {
        brush_->setVisible(true);
        brush_->setEnabled(true);
        JTActionHelper::playSuspenAction(brush_);
    }
    offerNext();
    checkIsNeed(item);
    wings_->setEnabled(true);

    brush_->setUserTag(item->getUserTag());
    showPenSparkle();
    JTUtils::replaceSpritePic(brush_, picturePath(pictures, getPen()));

    MyUtils::ArrowTip(this, hintFrom, wings_->getPosition(), kHintWait);
    setToolInUse(true);
    MyUtils::stopArrowTip(getCurrentMenu());
}

void P006::onStarsTouchBegin(ItemIcon* item, QXTouchEvent* event)
{
    item->getDragoutNode()->setVisible(false);
    onStarsTouchBeginOne(item, event);
    pullPenOut(event);
}

void P006::onDrawTouchBegin(ItemIcon* item, QXTouchEvent* event)
{
    item->getDragoutNode()->setVisible(false);
    // Makes choosePen treat the brush as hidden and so enable it again, even if it was disabled on
    // its way home. The hover that this starts is stopped in pullPenOut.
    brush_->setVisible(false);
    onDrawTouchBeginOne(item, event);
    pullPenOut(event);
}

// The tag comes first and the position second, because onToolTouchBegin would otherwise glide the
// brush to a finger it is already under.
void P006::pullPenOut(QXTouchEvent* event)
{
    brush_->setTag(kPulledFromMenu);
    putBrushUnder(event);
    onToolTouchBegin(brush_, event);
}

// The counterpart of pullPenOut. Unlike onToolTouchEnd, it sends the brush home even when no
// stroke was running, since the pull has already taken it out.
void P006::releasePulledPen(ItemIcon* item, QXTouchEvent* event)
{
    endStroke(brush_, event);
    checkIsNeed(item);
    showPenSparkle();
    // With the old tag, the next touch on the brush would still pass for a pull and skip the short
    // glide to the finger.
    brush_->setTag(kLetGo);
    returnBrush();
    wings_->setEnabled(true);
    if (ScrollLayer* menu = getCurrentMenu())
        menu->resumeScroll(item);
}

// The brush

void P006::putBrushUnder(const QXTouchEvent* event)
{
    // A move still running would overwrite the new position in the next frame.
    brush_->stopAllActions();
    brush_->setPositionWorld(event->touch.location);
}

bool P006::onToolTouchBegin(Node* /*node*/, QXTouchEvent* event)
{
    // The eraser asks the same layer, so neither tool starts while it is drawing.
    if (drawLayer_->isDrawing())
        return false;
    // Its hover, or its way home, would pull it from under the finger.
    brush_->stopAllActions();
    if (brush_->getTag() != kPulledFromMenu)
        brush_->runAction(moveTo(0.1f, brush_->getParent()->toLocal(event->touch.location)));

    // Stars are the same for every style, while patterns have a folder for each: style_ 7 reads
    // from pattern/007.
    const std::string fill = picturePath(starMenu_ ? "stars" : fmt::format("pattern/{:03}", style_), getPen());
    QXSprite* mirrored = QXSprite::create(fill);
    if (mirrored)
        mirrored->setFlippedX(true);
    // The second wing gets the flipped fill, so that the two mirror each other.
    drawLayer_->changeRenderSprite(kWingRegions[0], QXSprite::create(fill));
    drawLayer_->changeRenderSprite(kWingRegions[1], mirrored);

    showPenSparkle();
    beginStroke(brush_, event, kPenTip);
    return true;
}

bool P006::onToolTouchMove(Node* /*node*/, QXTouchEvent* event)
{
    putBrushUnder(event);
    event->setPosition(brush_->getPosition());
    continueStroke(brush_, event, kPenTip);
    return true;
}

void P006::onToolTouchEnd(Node* /*node*/, QXTouchEvent* event)
{
    // Without a stroke the brush is neither disabled nor sent home.
    if (!endStroke(brush_, event))
        return;
    brush_->setEnabled(false);
    MyUtils::stopArrowTip(this);
    returnBrush();
}

// The hover, the touches and the hint come back in the last step, since a hover begun earlier
// would pull against the move. Whatever stops the brush's actions on the way also cancels that
// step, and the brush then stays disabled until the next return ends or choosePen finds it hidden.
void P006::returnBrush()
{
    brush_->stopAllActions();
    brush_->runAction(sequence(moveTo(kReturnSeconds, brush_->getSavedPosition()), call([this] {
                                   JTActionHelper::playSuspenAction(brush_);
                                   brush_->setEnabled(true);
                                   MyUtils::ArrowTip(this, brush_->getPosition(), wings_->getPosition(), kHintWait);
                               })));
}

// Slides the brush out past the right edge and hides it there before it fades, so the fade is not
// seen. With comesBack it regains its opacity, but stays hidden and disabled until choosePen shows
// it.
void P006::putBrushAway(float beyondEdge, bool comesBack)
{
    brush_->stopAllActions();
    brush_->setEnabled(false);
    brush_->runAction(sequence(moveTo(0.5f, {visibleRect_.maxX() + beyondEdge, brush_->getPositionY()}), hideSelf(),
                               fadeOut(1.f), comesBack ? fadeIn(0.1f) : nullptr, placeAt(brush_->getSavedPosition())));
}

// A finger on the wings takes the brush with it.

bool P006::onClickWingsTouchBegin(Node* /*node*/, QXTouchEvent* event)
{
    // Also asked in onToolTouchBegin, but that is too late here: putBrushUnder would already have
    // torn the brush away from the running stroke.
    if (drawLayer_->isDrawing())
        return false;
    putBrushUnder(event);
    return onToolTouchBegin(brush_, event);
}

bool P006::onClickWingsTouchMove(Node* /*node*/, QXTouchEvent* event)
{
    onToolTouchMove(brush_, event);
    return false;
}

void P006::onClickWingsTouchEnd(Node* /*node*/, QXTouchEvent* event)
{
    onToolTouchEnd(brush_, event);
}

// The eraser

void P006::MoveInTool()
{
    const Vec2 rest{visibleRect_.minX() + kEraserInset, eraser_->getPositionY()};
    // Replaces the position saved in initSelectWings, so that every later return leads to this
    // place.
    eraser_->setSavedPosition(rest);
    MyUtils::moveInItem(eraser_, eraser_->getPosition(), rest, 0.5f, 0.5f, [this] { readyEraser(); });
}

void P006::readyEraser()
{
    JTActionHelper::playSuspenAction(eraser_);
    eraser_->setEnabled(true);
}

void P006::swapEraser()
{
    // The saved place, because the eraser may be hovering away from it just now.
    const Vec2 rest = eraser_->getSavedPosition();
    eraser_->stopAllActions();
    eraser_->setEnabled(false);
    // The picture changes out at the left, between two moves of a second each. After one more
    // second, three in all, the eraser can be touched again.
    eraser_->runAction(sequence(moveTo(1.f, {visibleRect_.minX() + kEraserSwapInset, rest.y}),
                                call([this] { JTUtils::replaceSpritePic(eraser_, assetPath("take.png")); }),
                                moveTo(1.f, rest), after(1.f, [this] { readyEraser(); })));
}

void P006::putEraserAway()
{
    eraser_->stopAllActions();
    eraser_->setEnabled(false);
    eraser_->runAction(moveTo(1.f, {visibleRect_.minX() + kEraserAwayInset, eraser_->getSavedPosition().y}));
}

Vec2 P006::getEraserTip() const
{
    // From Step::Stickers on, the tip lies 7 further right and 15 lower.
    return step_ >= Step::Stickers ? kLateEraserTip : kEraserTip;
}

bool P006::onEarseTouchBegin(Node* /*node*/, QXTouchEvent* event)
{
    if (!drawLayer_ || drawLayer_->isDrawing())
        return false;
    eraser_->stopAllActions();
    // It rubs at its tip, so it is held by the middle wherever the finger took it.
    eraser_->setPositionWorld(event->touch.location);

    // Made at the first touch and kept; later touches only show it and start it afresh.
    if (!cleanSparkle_)
        cleanSparkle_ = JTUtils::playParticle("particles/clean.plist", eraser_);
    if (cleanSparkle_) {
        cleanSparkle_->setVisible(true);
        cleanSparkle_->resetSystem();
    }
    drawLayer_->changeToEraser(2.f, true);
    beginStroke(eraser_, event, getEraserTip());
    return true;
}

bool P006::onEarseTouchMove(Node* /*node*/, QXTouchEvent* event)
{
    continueStroke(eraser_, event, getEraserTip());
    return true;
}

void P006::onEarseTouchEnd(Node* /*node*/, QXTouchEvent* event)
{
    if (!endStroke(eraser_, event))
        return;
    // It takes no touches on the way back; readyEraser enables it on arrival.
    eraser_->setEnabled(false);
    if (cleanSparkle_)
        cleanSparkle_->setVisible(false);
    eraser_->runAction(sequence(moveTo(kReturnSeconds, eraser_->getSavedPosition()), call([this] { readyEraser(); })));
}

// A stroke of either tool. A hidden copy of the tool marks the finger.

void P006::beginStroke(QXSprite* tool, const QXTouchEvent* event, Vec2 tip)
{
    QXBase* copy = tool->cloneToNode(this, kCopyZ);
    copy->setPositionWorld(event->touch.location);
    copy->nodeInstance()->setVisible(false);
    // This reference is also the mark of a running stroke: while it is null, continueStroke and
    // endStroke do nothing.
    tool->setUserRef(copy->nodeInstance());

    // The layer gets the tip only here. continueStroke must be given the same one, or the sound
    // would follow another point than the stroke.
    drawLayer_->drawTouchAble(event, {}, tip);
    MyUtils::stopArrowTip(this);
    setToolInUse(true);
}

void P006::continueStroke(QXSprite* tool, const QXTouchEvent* event, Vec2 tip)
{
    const Node* copy = tool->getUserRef<Node>();
    if (!copy)
        return;
    drawLayer_->drawTouchMove(event);
    touchMoveWithDragItem(tool, event);

    // Tests the tool's tip and not the finger: a copy at (400, 300) with kPenTip gives (350, 394).
    // Either wing will do.
    const bool onWing = std::ranges::any_of(wingPictures_, [point = copy->getWorldPosition() + tip](const Node* wing) {
        return PolygonShape::getInstance()->isPointInPolygon(point, wing);
    });
    // Moves come many times a second, so the sound starts again only once it has run out.
    if (onWing && !Common::sound.isPlaying(kRubbingSound))
        Common::sound.play(kRubbingSound);
}

// Tells whether there was a stroke to end, so that the callers can leave a resting tool alone.
bool P006::endStroke(QXSprite* tool, const QXTouchEvent* event)
{
    Node* copy = tool->getUserRef<Node>();
    if (!copy)
        return false;
    drawLayer_->drawTouchEnd(event);
    copy->removeFromParent();
    tool->setUserRef(nullptr);
    setToolInUse(false);
    return true;
}

} // namespace mirel
