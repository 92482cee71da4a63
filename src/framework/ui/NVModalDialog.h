#pragma once

#include "framework/nodes/QXLayer.h"
#include "framework/ui/ButtonTags.h"

namespace mirel {

/// Plain numbers, so that a subclass can add its own.
enum NVModalDialogAnimationType : int {
    /// For closing: whichever the dialog was shown with.
    kDialogAsShown = -1,
    kDialogPop = 1,
    kDialogEaseBack = 2,
};

/// Shows one node over a dark mask and keeps touches from all that lies below. Add it to a scene, then `show` it.
class NVModalDialog : public QXLayer {
public:
    using DialogCallback = std::function<void(NVModalDialog*)>;

    /// With `autoRemove` the dialog leaves its parent once it has closed.
    static NVModalDialog* create(QXBase* content, bool autoRemove = true)
    {
        return make<NVModalDialog>(content, autoRemove);
    }
    virtual bool init(QXBase* content, bool autoRemove);

    virtual void show(int type = kDialogPop);
    virtual void close(int type = kDialogAsShown);
    /// What the back key does: presses the content's back or close button, or closes when it has neither.
    virtual void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    /// Showing, and its show animation has ended.
    bool isShown() const { return isVisible() && shown_; }
    QXBase* getContent() const { return convertToQXBase(content_); }
    Node* getContentNode() const { return content_; }

    void setMaskOpacity(std::uint8_t opacity) { maskOpacity_ = opacity; }
    void setMaskDuration(float seconds) { maskDuration_ = seconds; }
    void setOnDialogShown(DialogCallback callback) { onShown_ = std::move(callback); }
    /// Called as closing begins.
    void setOnDialogClose(DialogCallback callback) { onClose_ = std::move(callback); }
    void setOnClickOutside(TouchCallback callback);
    void setClickOutsideClose(bool on);
    void setKeyEscapeClose(bool on);

    bool touchBegan(const Touch& touch) override;

protected:
    virtual void doShowAnimation(int type);
    virtual void doCloseAnimation(int type);
    virtual void doShowMaskLayer();
    virtual void doHideMaskLayer();
    virtual void doCloseHide();
    virtual void onDialogShown();
    virtual void doEventClosed();

    int getShowType() const { return showType_; }
    std::uint8_t getMaskOpacity() const { return maskOpacity_; }
    float getMaskDuration() const { return maskDuration_; }
    Node* getMaskLayer() const { return mask_; }
    bool isAutoRemove() const { return autoRemove_; }

private:
    Ref<Node> content_;
    Ref<Node> mask_;
    Weak<Node> backKey_;
    std::uint8_t maskOpacity_ = 150;
    float maskDuration_ = 0.5f;
    int showType_ = 0;
    bool autoRemove_ = false;
    bool shown_ = false;
    DialogCallback onShown_;
    DialogCallback onClose_;
};

} // namespace mirel
