/*
 * Plays the click, idle and jump animations of a pressable picture, with its click sound and its
 * title label. Each kind of animation runs under its own action tag, so one can be stopped without
 * disturbing the others. Scale targets are worked out from the saved scale, never from the present
 * one, so an interrupted animation still leads back to the same size. In Pop style the whole
 * animation starts at the click; in Squash style the touch handlers share `squashed_`, deforming
 * the button on touch and springing it back when the finger slides off or lifts.
 */
#include "framework/nodes/QXButton.h"

#include "engine/actions/Actions.h"
#include "framework/bridge/Sound.h"

#include <cmath>

namespace mirel {

namespace {

/// A swell to `peak` times the scale, and back in a tenth of a second.
struct Beat {
    float peak;
    float seconds = 0.1f;
};

// Each swell takes 0.1 s up and 0.1 s back, so the whole pop lasts 0.6 s.
constexpr Beat kPop[] = {{1.2f}, {1.15f}, {1.1f}};
constexpr Beat kSlideOff[] = {{1.2f}, {1.12f}, {1.05f}};
constexpr Beat kRelease[] = {{1.2f, 0.07f}, {1.1f, 0.08f}, {1.05f, 0.09f}};
constexpr int kTitleZ = 1;

// Each beat adds a step up and a step back, so the sequence ends on `scale` itself. With a scale
// of 2, `kPop` runs through 2.4, 2, 2.3, 2, 2.2 and 2.
Action* bounce(float scale, std::span<const Beat> beats)
{
    std::vector<Action*> steps;
    for (const Beat& beat : beats) {
        steps.push_back(scaleTo(beat.seconds, scale * beat.peak));
        steps.push_back(scaleTo(0.1f, scale));
    }
    return sequence(steps);
}

// Builds a single pass, which `playNormalAni` repeats; null means that there is nothing to play.
Action* idleCycle(QXButton::NormalAniType type, float scale)
{
    using enum QXButton::NormalAniType;
    switch (type) {
    case Pop: return sequence(delay(5.f), bounce(scale, kPop));
    case Breathe: return sequence(scaleTo(1.f, scale * 0.8f), scaleTo(1.f, scale));
    // The axes take turns: width shrinks to 95% first, then recovers while height shrinks.
    case Squeeze: return sequence(scaleTo(1.f, scale * 0.95f, scale), scaleTo(1.f, scale, scale * 0.95f));
    default: return nullptr;
    }
}

} // namespace

void QXButton::setDefaultClickAniType(ClickAniType type)
{
    defaultStyle().click = type;
}

void QXButton::setDefaultNormalAniType(NormalAniType type)
{
    defaultStyle().idle = type;
}

void QXButton::setDefaultClickSoundName(std::string_view name)
{
    defaultStyle().sound = name;
}

// A node that is not running only stores the type; `onEnterTransitionDidFinish` applies it later.
void QXButton::setClickAniType(ClickAniType type)
{
    style_.click = type;
    if (isRunning())
        followFingerIfSquashing();
}

void QXButton::setNormalAniType(NormalAniType type)
{
    style_.idle = type;
    if (isRunning())
        playNormalAni();
}

void QXButton::onEnterTransitionDidFinish()
{
    QXSpriteImageView::onEnterTransitionDidFinish();
    // Has to come before the animations, which take their scales from the saved value.
    saveCurrentScale();
    playNormalAni();
    followFingerIfSquashing();
}

void QXButton::followFingerIfSquashing()
{
    // Only a draggable node hears its finger move. The button then refuses every step.
    if (style_.click == ClickAniType::Squash)
        setMoveAble(true);
}

// Animations

bool QXButton::playClickAniScale()
{
    // Refusing a second pop also makes `doEventClick` drop the click, so quick taps in Pop style
    // count once per animation.
    if (getActionByTag(kPopTag))
        return false;
    stopActionByTag(kIdleTag);
    // A jump does not come back after the pop: the closing callback restarts only the idle cycle.
    stopActionByTag(kJumpTag);
    runAction(sequence(bounce(getSavedScale(), kPop), call([this] { playNormalAni(); })), kPopTag);
    return true;
}

void QXButton::playNormalAni()
{
    // Stopping first keeps a repeated call from stacking two cycles on the same scale.
    stopActionByTag(kIdleTag);
    if (Action* cycle = idleCycle(style_.idle, getSavedScale()))
        runAction(forever(cycle), kIdleTag);
}

void QXButton::playJumpAni()
{
    stopActionByTag(kIdleTag);
    const auto hop = [](float height) { return moveBy(0.3f, {0.f, height}); };
    // The hops of 5, -5, -5 and 5 add up to zero, so endless repeats do not drift. Three rounds of
    // four 0.3 s hops take 3.6 s, and the pause makes a pass 6.6 s.
    runAction(forever(sequence(repeat(sequence(hop(5.f), hop(-5.f), hop(-5.f), hop(5.f)), 3), delay(3.f))), kJumpTag);
}

void QXButton::squash()
{
    squashed_ = true;
    // A spring-back still under way would pull the scale away from the squashed shape.
    stopActionByTag(kReleaseTag);
    runAction(scaleTo(0.1f, getSavedScale() * 1.1f, getSavedScale() * 0.8f), kSquashTag);
}

// Touches

void QXButton::doEventClick(Node* node, QXTouchEvent* event)
{
    // Only Pop style gets as far as the call. A refused pop returns before the sound and before
    // the base class hears of the click.
    if (style_.click == ClickAniType::Pop && !playClickAniScale())
        return;
    if (!style_.sound.empty())
        QXUtils::playEffect(style_.sound, false, 1.f);
    QXSpriteImageView::doEventClick(node, event);
}

bool QXButton::doEventTouchAble(Node* node, QXTouchEvent* event)
{
    if (style_.click == ClickAniType::Squash) {
        stopActionByTag(kIdleTag);
        squash();
    }
    return QXSpriteImageView::doEventTouchAble(node, event);
}

bool QXButton::doEventWillMoveTo(Node* node, QXTouchEvent* event)
{
    if (style_.click != ClickAniType::Squash)
        return QXSpriteImageView::doEventWillMoveTo(node, event);

    // Comparing with `squashed_` makes an animation start only when the finger crosses the edge,
    // not at every move. Sliding back in squashes the button again.
    const bool inside = containsTouchLocation(event->touch);
    if (inside && !squashed_) {
        squash();
    } else if (!inside && squashed_) {
        squashed_ = false;
        stopActionByTag(kReleaseTag);
        runAction(bounce(getSavedScale(), kSlideOff), kReleaseTag);
    }
    // The base class still handles the move, but its answer is dropped: false keeps the button
    // where it is.
    QXSpriteImageView::doEventWillMoveTo(node, event);
    return false;
}

void QXButton::doEventTouchEnded(Node* node, QXTouchEvent* event)
{
    // A finger that slid off has already cleared the flag and started its own bounce, so only a
    // button that is still squashed springs back here.
    if (style_.click == ClickAniType::Squash && squashed_) {
        stopActionByTag(kReleaseTag);
        runAction(sequence(bounce(getSavedScale(), kRelease), call([this] { playNormalAni(); })), kReleaseTag);
    }
    QXSpriteImageView::doEventTouchEnded(node, event);
}

// The title

Label* QXButton::checkLabelControl()
{
    // Made on demand, so that font, colour and size can be set before there is any text.
    if (!title_) {
        adoptTitle(Label::create());
        title_->setVisible(false);
    }
    return title_;
}

void QXButton::adoptTitle(Label* label)
{
    title_ = label;
    title_->setPosition(getContentSize().center());
    getProtectedNode()->addChild(title_, kTitleZ);
}

void QXButton::setTitle(std::string_view text)
{
    checkLabelControl()->setString(text);
    title_->setVisible(!text.empty());
}

void QXButton::setTitle(std::string_view text, std::string_view fontFile, float size, Rgb color)
{
    // A label made by one of the single setters counts too: after `setTitleColor`, this call
    // changes nothing, not even the text.
    if (title_)
        return;
    adoptTitle(Label::create(text, fontFile, size));
    title_->setTextColor(withAlpha(color));
}

void QXButton::setTitleSystemFont(std::string_view text, std::string_view /*fontName*/, float size, Rgb color)
{
    // There is only one system font.
    setTitle(text, {}, size, color);
}

void QXButton::setTitleFont(std::string_view fontFile)
{
    checkLabelControl()->setFont(fontFile);
}

void QXButton::setTitleColor(Rgb color)
{
    checkLabelControl()->setColor(color);
}

void QXButton::setTitleFontSize(float size)
{
    Label* label = checkLabelControl();
    // With a font file the fraction is cut off, so 24.7 becomes 24. The choice depends on the font
    // at this moment, so set the font before the size.
    label->setFontSize(label->getFont().empty() ? size : std::trunc(size));
}

} // namespace mirel
