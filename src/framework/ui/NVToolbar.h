#pragma once

#include "framework/nodes/QXButton.h"
#include "framework/nodes/QXLayer.h"
#include "framework/ui/ButtonTags.h"

namespace mirel {

/// Buttons known by their tags that report to one callback. It also works the music button and the back and menu keys;
/// of all visible toolbars, only the topmost that has a use for a key press gets it.
class NVToolbar : public QXLayer {
public:
    static NVToolbar* create(TouchCallback onButtonClick = {}) { return make<NVToolbar>(std::move(onButtonClick)); }
    /// A toolbar without buttons: add it to whatever wants to hear the back key.
    static NVToolbar* createBackKey(Callback onBackKey);
    virtual bool init(TouchCallback onButtonClick);

    QXButton* addButton(std::string_view file, Vec2 position, int tag, float scale = 1.f,
                        std::string_view selectedSuffix = {}, std::string_view selectedSuffixExtra = {}, int z = 0,
                        int touchPriority = 0);
    QXButton* getButtonByTag(int tag) const { return getChildByTag<QXButton>(tag); }

    void setMusicButtonFile(std::string_view onFile, std::string_view offFile);
    /// Gives the music button the picture of the stored setting.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    /// For all toolbars.
    static void setBackKeyEnabled(bool enabled);
    /// Lets the back key press a button that is hidden.
    void setInvisibleBackKey(bool on) { invisibleBackKey_ = on; }
    void setOnBackKey(Callback callback) { onBackKey_ = std::move(callback); }

    void onEnter() override;
    virtual void onMenuButtonClick(Node* node, QXTouchEvent* event);
    virtual void onKeyReleased(Key key);

private:
    QXButton* findBackButton() const;
    void pressBack();

    std::string musicOnFile_;
    std::string musicOffFile_;
    TouchCallback onButtonClick_;
    Callback onBackKey_;
    Listener keyListener_;
    bool invisibleBackKey_ = false;
};

} // namespace mirel
