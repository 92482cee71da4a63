/*
 * Plays the entrances and exits of a dialog, with their sounds and the buttons that pop in.
 * doShowAnimation and doCloseAnimation stop what is running on the content, get an action from
 * beginEntrance or beginExit, and put the callback for shown or closed at its end. What an exit
 * does to the content is undone only at the next showing, from the saved opacity, the saved scale
 * and home_. kDialogPop and kDialogEaseBack enter through the base class but leave through
 * beginExit.
 */
#include "components/dialogs/NVModalDialogEx.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/nodes/QXSprite.h"
#include "services/Common.h"

namespace mirel {
namespace {

constexpr float kOvershoot = 50.f;
constexpr float kOffScreenMargin = 10.f;

/// How far a sliding dialog goes beyond its place on the way in, and draws back on the way out.
Vec2 overshootOf(int type)
{
    return {0.f, type == kDialogFromTop ? -kOvershoot : kOvershoot};
}

// Goes to 110% and then to the end scale, taking `seconds` for each half: 0.15 makes 0.3 seconds
// in all.
Action* swell(float seconds, float scale, float endScale)
{
    return sequence(scaleTo(seconds, 1.1f * scale), scaleTo(seconds, endScale));
}

/// Opening or closing at once is silent, and cuts short the sound of the time before.
void playOrStop(std::string_view sound, int type)
{
    if (type == kDialogAtOnce)
        Common::sound.stop(sound);
    else
        Common::sound.play(sound);
}

} // namespace

void NVModalDialogEx::show(int type, bool fadeMask)
{
    show(type);
    Node* mask = getMaskLayer();
    mask->setVisible(fadeMask);
    if (fadeMask) {
        // Drops whatever already runs on the mask, so that only this sequence sets its opacity: a
        // wait of the mask's duration, then one second of fading.
        mask->stopAllActions();
        mask->runAction(sequence(delay(getMaskDuration()), fadeTo(1.f, getMaskOpacity())));
    }
}

void NVModalDialogEx::doShowAnimation(int type)
{
    if (popupSound_)
        playOrStop("Common:popup", type);
    // An exit cut short here no longer moves the content, and its closing callback is not called.
    getContentNode()->stopAllActions();

    // Closing leaves the content faded, shrunk or far away.
    if (home_) {
        getContent()->restoreSavedOpacity();
        getContent()->restoreSavedScale();
        getContentNode()->setPosition(*home_);
    }
    // Read only after the content is back in place; otherwise a dialog that had slid out would
    // take its waiting position for its home.
    home_ = getContentNode()->getPosition();

    // An unknown type gives no entrance, so nothing is run and onDialogShown is not called from
    // here.
    if (type == kDialogPop || type == kDialogEaseBack)
        NVModalDialog::doShowAnimation(type);
    else if (Action* entrance = beginEntrance(type))
        getContentNode()->runAction(sequence(showSelf(), entrance, call([this] { onDialogShown(); })));
    playButtonShowAni();
}

Action* NVModalDialogEx::beginEntrance(int type)
{
    Node* content = getContentNode();
    // The poses are multiples of the saved scale, so a content designed at 0.8 also ends at 0.8.
    const float scale = getContent()->getSavedScale();
    const auto fadeInWithMask = [this](float seconds) {
        setMaskDuration(seconds);
        getContent()->runActionFadeInSavedOpacity(seconds, 0.f, true);
    };

    switch (type) {
    case kDialogPulse: fadeInWithMask(0.3f); return swell(0.15f, scale, scale);
    case kDialogGrow: content->setScale(0.f); return swell(0.25f, scale, scale);
    case kDialogLand:
        content->setScale(1.5f * scale);
        fadeInWithMask(0.2f);
        return scaleTo(0.2f, scale);
    case kDialogFromTop:
    case kDialogFromBottom: {
        // With its home at y 320, a dialog from the top slides down to 270 and then rises by 50,
        // back to 320.
        const Vec2 home = content->getPosition();
        content->setPosition(getWaitingPosition(type));
        content->setScale(scale);
        return sequence(eased(Ease::SineOut, moveTo(0.3f, home + overshootOf(type))),
                        eased(Ease::SineOut, moveBy(0.2f, -overshootOf(type))));
    }
    case kDialogUnfold:
        // Starts as a low, narrow strip. The two steps of 0.23 and 0.17 seconds together last as
        // long as the fade of 0.4.
        content->setScale(0.3f * scale, 0.05f * scale);
        fadeInWithMask(0.4f);
        return sequence(eased(Ease::SineIn, scaleTo(0.23f, 0.9f * scale, 0.2f * scale)),
                        eased(Ease::SineOut, scaleTo(0.17f, scale)));
    // The delay does nothing but hold back the shown callback until the fade is over.
    case kDialogFade: fadeInWithMask(0.5f); return delay(0.5f);
    // An empty step rather than null, so that the content is still shown and the callback still
    // comes.
    case kDialogAtOnce: return delay(0.f);
    default: return nullptr;
    }
}

void NVModalDialogEx::doCloseAnimation(int type)
{
    if (popupSound_)
        playOrStop("Common:close", type);
    getContentNode()->stopAllActions();

    // The callback is part of the sequence, so an unknown type, which gives null, never reports a
    // close.
    if (Action* exit = beginExit(type))
        getContentNode()->runAction(sequence(exit, call([this] { onDialogClosedDone(); })));
}

Action* NVModalDialogEx::beginExit(int type)
{
    Node* content = getContentNode();
    const float scale = getContent()->getSavedScale();
    // Closing may interrupt an entrance halfway, so the content is first set to its full scale.
    const auto fadeFromFullSize = [&](float seconds) {
        content->setScale(scale);
        getContent()->runActionFadeOut(seconds);
    };

    switch (type) {
    case kDialogPop:
        getContent()->runActionFadeOut(0.2f, 0.2f);
        return sequence(scaleTo(0.2f, 1.3f * scale), scaleTo(0.2f, 0.1f * scale), hideSelf());
    case kDialogEaseBack:
        getContent()->runActionFadeOut(0.2f, 0.3f);
        return sequence(together(fadeOut(0.5f), eased(Ease::BackIn, scaleTo(0.5f, 0.5f))), hideSelf());
    case kDialogPulse: fadeFromFullSize(0.3f); return sequence(swell(0.15f, scale, scale), hideSelf());
    case kDialogGrow: fadeFromFullSize(0.5f); return sequence(swell(0.15f, scale, 0.f), hideSelf());
    case kDialogLand: fadeFromFullSize(0.2f); return sequence(scaleTo(0.2f, 1.5f * scale), hideSelf());
    case kDialogFromTop:
    case kDialogFromBottom:
        // The way in, reversed: a dialog from the top dips by 50 and then rises out of sight.
        content->setScale(scale);
        return sequence(showSelf(), eased(Ease::SineOut, moveBy(0.2f, overshootOf(type))),
                        eased(Ease::SineOut, moveTo(0.3f, getWaitingPosition(type))));
    case kDialogUnfold:
        fadeFromFullSize(0.4f);
        return sequence(showSelf(), eased(Ease::SineIn, scaleTo(0.17f, 0.9f * scale, 0.2f * scale)),
                        eased(Ease::SineOut, scaleTo(0.23f, 0.3f * scale, 0.05f * scale)));
    case kDialogFade: fadeFromFullSize(0.5f); return sequence(delay(0.5f), hideSelf());
    case kDialogAtOnce: return hideSelf();
    default: return nullptr;
    }
}

Vec2 NVModalDialogEx::getWaitingPosition(int type) const
{
    const Node* content = getContentNode();
    // Half the height is enough because the position is taken as the content's middle. A content
    // 400 high on a design height of 640 has a clearance of 210 and waits at y 850 or -210.
    const float clearance = content->getContentSize().height / 2.f + kOffScreenMargin;
    return {content->getPositionX(), type == kDialogFromTop ? view().getDesignSize().height + clearance : -clearance};
}

void NVModalDialogEx::playButtonShowAni()
{
    auto* layout = dynamic_cast<QXLayerJson*>(getContentNode());
    if (!layout)
        return;

    // With the default interval the buttons start after 0.2, 0.4 and 0.6 seconds. A name that is
    // not found still uses up its turn.
    float wait = 0.2f;
    for (const std::string& name : buttonNames_) {
        if (QXSprite* button = layout->getSubSprite(name)) {
            // The saved scale is used because the present one may be 0 or halfway from an earlier
            // run.
            const float scale = button->getSavedScale();
            button->setScale(0.f);
            button->runAction(sequence(delay(wait), swell(0.15f, scale, scale)));
        }
        wait += buttonInterval_;
    }
}

void NVModalDialogEx::onDialogShown()
{
    NVModalDialog::onDialogShown();
    // The callback is copied before the call, so it may replace itself or let go of the dialog
    // while it runs.
    if (const auto notify = shownDoneCallBack_)
        notify(this);
}

void NVModalDialogEx::onDialogClosedDone()
{
    if (const auto notify = closeDoneCallBack_)
        notify(this);
}

} // namespace mirel
