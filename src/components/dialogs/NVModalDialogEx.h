#pragma once

#include "framework/ui/NVModalDialog.h"

#include <optional>
#include <string>
#include <vector>

namespace mirel {

/// Ways to open and close, beside kDialogPop and kDialogEaseBack.
enum NVModalDialogExAnimationType : int {
    kDialogPulse = 3,
    kDialogGrow = 4,
    kDialogLand = 5,
    kDialogFromTop = 6,
    kDialogFromBottom = 7,
    kDialogUnfold = 8,
    kDialogFade = 9,
    /// And without a sound.
    kDialogAtOnce = 10,
};

/// The game's own dialog: it has sounds, more ways to open and close, and buttons that pop in one after another.
class NVModalDialogEx final : public NVModalDialog {
public:
    static NVModalDialogEx* create(QXBase* content, bool autoRemove = true)
    {
        return make<NVModalDialogEx>(content, autoRemove);
    }

    using NVModalDialog::show;
    /// With `fadeMask` the background darkens late and slowly; without, not at all.
    void show(int type, bool fadeMask);

    /// These two are called when the animation has ended.
    void setOnDialogShownDone(DialogCallback callback) { shownDoneCallBack_ = std::move(callback); }
    void setOnDialogCloseDone(DialogCallback callback) { closeDoneCallBack_ = std::move(callback); }
    void setPopupSound(bool on) { popupSound_ = on; }

    /// Names a sprite of the content, which must be a layout.
    void addAniButton(std::string_view name) { buttonNames_.emplace_back(name); }
    void setAddButtonInterval(float seconds) { buttonInterval_ = seconds; }
    void playButtonShowAni();

protected:
    void doShowAnimation(int type) override;
    void doCloseAnimation(int type) override;
    void onDialogShown() override;

private:
    /// Each sets the content's first pose and gives its way on from there; null for an unknown type.
    Action* beginEntrance(int type);
    Action* beginExit(int type);
    /// Where the content is just out of sight.
    Vec2 getWaitingPosition(int type) const;
    void onDialogClosedDone();

    /// Where the content was first shown.
    std::optional<Vec2> home_;
    std::vector<std::string> buttonNames_;
    float buttonInterval_ = 0.2f;
    bool popupSound_ = true;
    DialogCallback closeDoneCallBack_;
    DialogCallback shownDoneCallBack_;
};

} // namespace mirel
