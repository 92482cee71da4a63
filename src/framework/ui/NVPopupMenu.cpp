/*
 * Keeps a row and a column of buttons tucked in at a main button and slides them out and back. The
 * arms look their buttons up by tag whenever they move, so the tag lists decide order and place. A
 * click on the main button, a touch with auto-close on, or a direct call leads to openMenu or
 * closeMenu, which set opened_, move both arms and swap the main button's picture. Positions are
 * worked out from the main button at that moment, so the arms do not move without one.
 */
#include "framework/ui/NVPopupMenu.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

#include <algorithm>

namespace mirel {

namespace {

constexpr float kSlideSeconds = 0.2f;
/// Long enough for a button to have slid back in.
constexpr float kRemoveDelay = 0.5f;

void slide(Node& button, Action* action)
{
    // A slide still under way has to end first. If the menu is reopened during a closing slide,
    // the old one would pull against the new and hide the button at its end.
    button.stopActionByTag(NVPopupMenu::kSlideTag);
    button.runAction(action, NVPopupMenu::kSlideTag);
}

} // namespace

bool NVPopupMenu::init(TouchCallback onButtonClick)
{
    // The menu hears of every touch on the screen and keeps none.
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    setCustomizeTouchRect({Vec2{}, view().getDesignSize()}, false);
    setOnTouchAble([this](Node*, QXTouchEvent*) {
        if (autoClose_)
            closeMenu(true);
        return false;
    });
    return NVToolbar::init(std::move(onButtonClick));
}

void NVPopupMenu::onEnter()
{
    NVToolbar::onEnter();
    // Arm buttons are added at the origin, so this is what first puts them in place: loose ones
    // hidden behind the main button, fixed ones beside it.
    closeArms(true);
}

// Buttons

QXButton* NVPopupMenu::setMainButton(std::string_view file, Vec2 position, int tag, float scale,
                                     std::string_view selectedSuffix, std::string_view selectedSuffixExtra, int z,
                                     int touchPriority)
{
    mainButtonTag_ = tag;
    QXButton* button = addButton(file, position, tag, scale, selectedSuffix, selectedSuffixExtra, z, touchPriority);
    mainButtonSize_ = button->getContentScaleSize();
    return button;
}

void NVPopupMenu::setMainButtonTag(int tag)
{
    mainButtonTag_ = tag;
    closeArms(true);
}

QXButton* NVPopupMenu::addHorizontalButton(std::string_view file, int tag, float scale, std::string_view selectedSuffix,
                                           std::string_view selectedSuffixExtra, int touchPriority)
{
    row_.tags.push_back(tag);
    return addButton(file, {}, tag, scale, selectedSuffix, selectedSuffixExtra, 0, touchPriority);
}

QXButton* NVPopupMenu::addVerticalButton(std::string_view file, int tag, float scale, std::string_view selectedSuffix,
                                         std::string_view selectedSuffixExtra, int touchPriority)
{
    column_.tags.push_back(tag);
    return addButton(file, {}, tag, scale, selectedSuffix, selectedSuffixExtra, 0, touchPriority);
}

QXButton* NVPopupMenu::addFixedHorizontalButton(std::string_view file, int tag, float scale,
                                                std::string_view selectedSuffix, std::string_view selectedSuffixExtra,
                                                int touchPriority)
{
    // The tag goes into both lists: fixedTags gives the button's place while the menu is closed,
    // tags its place while it is open.
    row_.fixedTags.push_back(tag);
    return addHorizontalButton(file, tag, scale, selectedSuffix, selectedSuffixExtra, touchPriority);
}

QXButton* NVPopupMenu::addFixedVerticalButton(std::string_view file, int tag, float scale,
                                              std::string_view selectedSuffix, std::string_view selectedSuffixExtra,
                                              int touchPriority)
{
    column_.fixedTags.push_back(tag);
    return addVerticalButton(file, tag, scale, selectedSuffix, selectedSuffixExtra, touchPriority);
}

QXButton* NVPopupMenu::setVerticalMoreGameButton(std::string_view file, int tag, float scale,
                                                 std::string_view selectedSuffix, std::string_view selectedSuffixExtra,
                                                 int /*unused*/, int touchPriority)
{
    return addFixedVerticalButton(file, tag, scale, selectedSuffix, selectedSuffixExtra, touchPriority);
}

void NVPopupMenu::removeItem(int tag)
{
    QXButton* button = getButtonByTag(tag);
    if (!button)
        return;
    if (opened_) {
        closeMenu(true);
        button->runActionDelayRemoveSelf(kRemoveDelay);
    } else {
        button->removeFromParent();
    }
    // The tag leaves the lists only after closeMenu has run, because closeArm finds buttons
    // through them. Erased earlier, the button would stay out in the open until its removal.
    for (Tags* tags : {&row_.tags, &row_.fixedTags, &column_.tags, &column_.fixedTags})
        std::erase(*tags, tag);
}

void NVPopupMenu::setHorizontalButtonTags(Tags tags)
{
    row_.tags = std::move(tags);
    closeArm(row_, true);
}

void NVPopupMenu::setVerticalButtonTags(Tags tags)
{
    column_.tags = std::move(tags);
    closeArm(column_, true);
}

int NVPopupMenu::getTagIndex(const Tags& tags, int tag)
{
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void NVPopupMenu::onMenuButtonClick(Node* node, QXTouchEvent* event)
{
    // The menu changes before the callback is told, so isOpened() gives the callback the new
    // state. toggleMenu is called without notify, or the callback would hear of one click twice.
    if (node->getTag() == mainButtonTag_)
        toggleMenu();
    NVToolbar::onMenuButtonClick(node, event);
}

// Opening and closing

void NVPopupMenu::openMenu(bool notify)
{
    const QXButton* mainButton = getMainButton();
    if (opened_ || !mainButton)
        return;
    opened_ = true;
    openArm(row_, *mainButton);
    openArm(column_, *mainButton);
    refreshMainItem();
    if (notify)
        reportMainButton();
}

void NVPopupMenu::closeMenu(bool notify, bool immediate)
{
    if (!opened_ && !immediate)
        return;
    opened_ = false;
    closeArms(immediate);
    refreshMainItem();
    if (notify)
        reportMainButton();
}

void NVPopupMenu::toggleMenu(bool notify)
{
    if (opened_)
        closeMenu(notify);
    else
        openMenu(notify);
}

void NVPopupMenu::reportMainButton()
{
    // The base method is called by name because this class's own would toggle the menu again.
    if (QXButton* mainButton = getMainButton())
        NVToolbar::onMenuButtonClick(mainButton, nullptr);
}

void NVPopupMenu::refreshMainItem()
{
    QXButton* mainButton = getMainButton();
    if (!mainButton)
        return;
    if (opened_)
        mainButton->loadSpriteTextureAddSuffix("_", "opened");
    else
        mainButton->loadSpriteTextureRemoveSuffix("_");
}

Vec2 NVPopupMenu::stepOf(const Arm& arm, const Node& mainButton) const
{
    const Vec2 step = (mainButtonSize_.toVec2() + static_cast<float>(buttonSpace_)) * arm.axis;
    // The axis leaves one component of the step. With an 80 by 80 button and a space of 10 the row
    // steps by (90, 0), or by (-90, 0) if the main button is right of the middle. Exactly in the
    // middle it keeps the positive direction.
    const bool pastMiddle = glm::dot(mainButton.getWorldPosition() - view().getDesignSize().center(), arm.axis) > 0.f;
    return pastMiddle ? -step : step;
}

void NVPopupMenu::openArm(const Arm& arm, const Node& mainButton)
{
    Vec2 position = mainButton.getPosition();
    for (const int tag : arm.tags) {
        if (QXButton* button = getButtonByTag(tag)) {
            // A tag without a button takes up no step, so the arm has no gap: with a step of 90
            // the buttons land 90, 180 and so on from the main one.
            position += stepOf(arm, mainButton);
            slide(*button, sequence(showSelf(), eased(Ease::BackOut, moveTo(kSlideSeconds, position))));
        }
    }
}

void NVPopupMenu::closeArms(bool immediate)
{
    closeArm(row_, immediate);
    closeArm(column_, immediate);
}

void NVPopupMenu::closeArm(const Arm& arm, bool immediate)
{
    const QXButton* mainButton = getMainButton();
    if (!mainButton)
        return;
    int z = mainButton->getLocalZOrder();
    for (const int tag : arm.tags) {
        // Counting down puts the first tag just under the main button and later ones below that. A
        // missing button still uses up its number.
        --z;
        QXButton* button = getButtonByTag(tag);
        if (!button)
            continue;
        // Slot 0 is behind the main button.
        const int slot = getTagIndex(arm.fixedTags, tag) + 1;
        // A tag outside fixedTags has index -1 and so slot 0. The first fixed one gets slot 1, one
        // step away, whatever its place in tags.
        const Vec2 position = mainButton->getPosition() + stepOf(arm, *mainButton) * static_cast<float>(slot);
        if (!immediate) {
            slide(*button, sequence(moveTo(kSlideSeconds, position), slot == 0 ? hideSelf() : nullptr));
            continue;
        }
        button->stopActionByTag(kSlideTag);
        button->setPosition(position);
        button->setLocalZOrder(z);
        if (slot == 0)
            button->setVisible(false);
    }
}

} // namespace mirel
