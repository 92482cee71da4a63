#pragma once

#include "framework/ui/NVToolbar.h"

#include <vector>

namespace mirel {

/// A toolbar whose main button lets out a row and a column of buttons, towards the middle of the screen.
class NVPopupMenu : public NVToolbar {
public:
    using Tags = std::vector<int>;
    static constexpr int kSlideTag = 9681;

    static NVPopupMenu* create(TouchCallback onButtonClick = {}) { return make<NVPopupMenu>(std::move(onButtonClick)); }
    NVPopupMenu() { setInvisibleBackKey(true); }
    bool init(TouchCallback onButtonClick) override;

    /// While the menu is open its picture has "_opened" before the extension.
    QXButton* setMainButton(std::string_view file, Vec2 position, int tag = kMainButtonTag, float scale = 1.f,
                            std::string_view selectedSuffix = {}, std::string_view selectedSuffixExtra = {}, int z = 0,
                            int touchPriority = 0);
    void setMainButtonTag(int tag);

    QXButton* addHorizontalButton(std::string_view file, int tag, float scale = 1.f,
                                  std::string_view selectedSuffix = {}, std::string_view selectedSuffixExtra = {},
                                  int touchPriority = 0);
    QXButton* addVerticalButton(std::string_view file, int tag, float scale = 1.f, std::string_view selectedSuffix = {},
                                std::string_view selectedSuffixExtra = {}, int touchPriority = 0);
    /// A fixed button stays beside the main one while the menu is closed.
    QXButton* addFixedHorizontalButton(std::string_view file, int tag, float scale = 1.f,
                                       std::string_view selectedSuffix = {}, std::string_view selectedSuffixExtra = {},
                                       int touchPriority = 0);
    QXButton* addFixedVerticalButton(std::string_view file, int tag, float scale = 1.f,
                                     std::string_view selectedSuffix = {}, std::string_view selectedSuffixExtra = {},
                                     int touchPriority = 0);
    QXButton* setVerticalMoreGameButton(std::string_view file, int tag, float scale = 1.f,
                                        std::string_view selectedSuffix = {}, std::string_view selectedSuffixExtra = {},
                                        int unused = 0, int touchPriority = 0);
    void removeItem(int tag);

    void setHorizontalButtonTags(Tags tags);
    void setVerticalButtonTags(Tags tags);
    int getHorizontalButtonCount() const { return static_cast<int>(row_.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(column_.tags.size()); }
    /// -1 when it is not there.
    static int getTagIndex(const Tags& tags, int tag);

    int getButtonSpace() const { return buttonSpace_; }
    void setButtonSpace(int space) { buttonSpace_ = space; }
    /// Any touch on the screen closes the menu, and goes on to whatever it hit.
    bool isAutoCloseMenu() const { return autoClose_; }
    void setAutoCloseMenu(bool on) { autoClose_ = on; }

    // With `notify` the click callback hears of it as a click on the main button, without an event.

    bool isOpened() const { return opened_; }
    void openMenu(bool notify = false);
    void closeMenu(bool notify = false, bool immediate = false);
    void toggleMenu(bool notify = false);
    void refreshMainItem();

    void onEnter() override;
    void onMenuButtonClick(Node* node, QXTouchEvent* event) override;

private:
    struct Arm {
        Vec2 axis;
        Tags tags;
        Tags fixedTags;
    };

    QXButton* getMainButton() const { return getButtonByTag(mainButtonTag_); }
    Vec2 stepOf(const Arm& arm, const Node& mainButton) const;
    void openArm(const Arm& arm, const Node& mainButton);
    void closeArm(const Arm& arm, bool immediate);
    void closeArms(bool immediate);
    void reportMainButton();

    int mainButtonTag_ = kMainButtonTag;
    Size mainButtonSize_;
    Arm row_{.axis = {1.f, 0.f}};
    Arm column_{.axis = {0.f, 1.f}};
    int buttonSpace_ = 10;
    bool opened_ = false;
    bool autoClose_ = false;
};

} // namespace mirel
