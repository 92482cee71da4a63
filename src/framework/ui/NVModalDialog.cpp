/*
 * Runs a modal dialog from hidden to shown and back. While it is up, the content's enabled state
 * marks it as open: init saves that state and disables the content, show restores it, and close
 * disables it again. Showing fades in the mask and animates the content, then reports through
 * onDialogShown. Closing reports at once, and timers on the dialog itself hide it and, if asked,
 * remove it.
 */
#include "framework/ui/NVModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/View.h"
#include "framework/ui/NVToolbar.h"
#include "framework/util/Nodes.h"

namespace mirel {

namespace {

constexpr int kBackKeyZ = -1;
constexpr int kMaskZ = 1;
constexpr int kContentZ = 100;

// Seconds after closing begins.
constexpr float kHideTime = 0.6f;
// Removal follows hiding, and both come after the built-in closing animations, which take 0.4 and
// 0.5 seconds. A longer animation or mask fade would be cut off.
constexpr float kRemoveTime = 0.7f;

Rect wholeWindow()
{
    return {Vec2{}, view().getDesignSize()};
}

} // namespace

bool NVModalDialog::init(QXBase* content, bool autoRemove)
{
    if (!content || !QXLayer::init())
        return false;
    autoRemove_ = autoRemove;

    setVisible(false);
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect(wholeWindow(), false);

    mask_ = ColorLayer::create(withAlpha(kBlack, 0));
    addChild(mask_, kMaskZ);

    content_ = content->nodeInstance();
    // The show and close animations work from this saved scale, so the content must have its final
    // scale before the dialog is created.
    content->saveCurrentScale();
    content->saveCurrentPosition();
    content->saveCurrentRotation();
    content->setClickAble(true);
    content->noClickMoveEffect();
    content->setTouchSwallowsTouches(true);
    // The state is saved before the content is disabled; the other way round, show would restore a
    // disabled content.
    content->saveCurrentEnabled(true);
    content->setEnabled(false, true);
    addChild(content_, kContentZ);

    setKeyEscapeClose(true);
    return true;
}

// Showing

void NVModalDialog::show(int type)
{
    // A closing dialog stays visible until kHideTime has passed, so showing it again before then
    // does nothing.
    if (isVisible())
        return;
    showType_ = type;
    shown_ = false;
    content_->setVisible(false);
    getContent()->restoreSavedEnabled(true);
    setVisible(true);

    // The window is converted to the dialog's own space at each show, because the dialog's place
    // in the scene may have changed since init.
    const Rect cover = getWorldToNode().apply(wholeWindow());
    mask_->setContentSize(cover.size());
    mask_->setPosition(cover.origin());
    doShowMaskLayer();
    doShowAnimation(showType_);
}

void NVModalDialog::doShowMaskLayer()
{
    mask_->stopAllActions();
    mask_->runAction(fadeTo(maskDuration_, maskOpacity_));
}

void NVModalDialog::doShowAnimation(int type)
{
    const float scale = getContent()->getSavedScale();
    content_->stopAllActions();
    content_->setScale(scale * 0.5f);
    // Any other type stops here with the content hidden and at half size. An override that adds a
    // type has to reveal the content and call onDialogShown itself.
    if (type != kDialogPop && type != kDialogEaseBack)
        return;

    getContent()->runActionFadeInSavedOpacity(0.3f, 0.f, true);
    // With a saved scale of 1, the pop goes from 0.5 to 1.2, 0.8 and then 1 in 0.4 seconds.
    Action* grow = type == kDialogPop
                       ? sequence(scaleTo(0.2f, scale * 1.2f), scaleTo(0.1f, scale * 0.8f), scaleTo(0.1f, scale))
                       : eased(Ease::BackOut, scaleTo(0.5f, scale));
    content_->runAction(sequence(showSelf(), grow, call([dialog = Weak<NVModalDialog>(this)] {
                                     if (dialog)
                                         dialog->onDialogShown();
                                 })));
}

void NVModalDialog::onDialogShown()
{
    shown_ = true;
    // The callback is copied so that it may replace or clear onShown_ while it runs.
    if (const DialogCallback callback = onShown_)
        callback(this);
}

// Closing

void NVModalDialog::close(int type)
{
    // Disabled content means that closing has begun or that the dialog was never shown, so a
    // second call does not report or animate again.
    if (!content_ || !getContent()->isEnabled())
        return;
    getContent()->setEnabled(false, true);
    // This must come before doCloseHide, whose timers run on the dialog and would be stopped too.
    stopAllActions();

    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == kDialogAsShown ? showType_ : type);
}

void NVModalDialog::doHideMaskLayer()
{
    mask_->stopAllActions();
    mask_->runAction(fadeOut(maskDuration_));
}

void NVModalDialog::doEventClosed()
{
    if (const DialogCallback callback = onClose_)
        callback(this);
}

void NVModalDialog::doCloseHide()
{
    runAction(sequence(delay(kHideTime), hideSelf()));
    if (autoRemove_)
        runActionDelayRemoveSelf(kRemoveTime);
}

void NVModalDialog::doCloseAnimation(int type)
{
    const float scale = getContent()->getSavedScale();
    // This also ends a show animation still under way, so its onDialogShown call never comes.
    content_->stopAllActions();
    if (type == kDialogPop) {
        getContent()->runActionFadeOut(0.2f, 0.2f);
        content_->runAction(sequence(scaleTo(0.2f, scale * 1.3f), scaleTo(0.2f, scale * 0.1f), hideSelf()));
    } else if (type == kDialogEaseBack) {
        getContent()->runActionFadeOut(0.2f, 0.3f);
        content_->runAction(sequence(together(fadeOut(0.5f), eased(Ease::BackIn, scaleTo(0.5f, 0.5f))), hideSelf()));
    }
}

// The back key, and touches outside

void NVModalDialog::invokeOrClose()
{
    QXBase* button = convertToQXBase(QXUtils::findChildByTag(content_, kBackButtonTag));
    if (!button)
        button = convertToQXBase(QXUtils::findChildByTag(content_, kCloseButtonTag));

    // A button without a callback counts as no button, and the dialog closes. One that has a
    // callback but is disabled or not shown blocks the key: nothing is clicked and nothing closes.
    const TouchCallback click = button ? button->getOnClick() : TouchCallback{};
    if (!click)
        close(kDialogAsShown);
    else if (button->isEnabled() && button->nodeInstance()->isShown())
        click(button->nodeInstance(), nullptr);
}

void NVModalDialog::setClickOutsideClose(bool on)
{
    setOnClickOutside(on ? [this](Node*, QXTouchEvent*) { invokeOrClose(); } : TouchCallback{});
}

void NVModalDialog::setOnClickOutside(TouchCallback callback)
{
    setOnClick(std::move(callback));
    // With or without a callback, the dialog has to take the touch to keep it from what lies below.
    setClickAble(true);
}

void NVModalDialog::setKeyEscapeClose(bool on)
{
    if (on && !backKey_) {
        backKey_ = NVToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(backKey_, kBackKeyZ);
    } else if (!on && backKey_) {
        backKey_->removeFromParent();
        backKey_ = nullptr;
    }
}

bool NVModalDialog::touchBegan(const Touch& touch)
{
    if (!isVisible() || !isEnabled())
        return false;
    // An ordinary touch on visible content is not claimed here, which leaves it to the content's
    // own nodes.
    const bool onContent = getContent()->containsTouchLocation(touch);
    if (!onContent && QXLayer::touchBegan(touch))
        return true;

    // Nobody here has a use for these two, but what lies below must not get them: a canvas would paint with either.
    const bool isSecondFinger = globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    const bool isTooEarly = onContent && !content_->isVisible();
    return getContent()->isEnabled() && (isSecondFinger || isTooEarly);
}

} // namespace mirel
