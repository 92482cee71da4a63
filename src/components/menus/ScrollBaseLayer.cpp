/*
 * Builds the sliding item menu at one edge of the screen and runs its coming and going. init takes
 * the parts by name from a shared layout, fits the lists into them, parks the body to the side and
 * installs the touch handlers; the menu stays invisible until show. show and hide both move
 * uiLayer_ with its saved position as the reference, and set shown_, on which the button's picture
 * and action depend. Once show has arrived, it starts the auto-hide countdown if one is set.
 */
#include "components/menus/ScrollBaseLayer.h"

#include "components/SharedLayout.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/layout/QXLayerJson.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

// The menu's body, and how it comes and goes.

namespace mirel {

namespace {

constexpr int kMenuZ = 300;
constexpr int kButtonZ = 99;
constexpr int kAutoHideTag = 312;
constexpr int kButtonThrottleMs = 500;
constexpr float kSlideSeconds = 0.6f;
/// From the end of the slide to the list's showing that it scrolls.
constexpr float kDemoWait = 0.5f;

constexpr std::string_view kCloseFile = "button/close.png";
constexpr std::string_view kTuckAwayFile = "game/01_common/ui/down.png";
constexpr std::string_view kBringBackFile = "game/01_common/ui/up.png";

/// Starts and ends with a little swing the other way.
Action* slide(float wait, bool playSound, Vec2 target)
{
    // The sound is skipped while it is already playing, so two menus that slide together are heard
    // once.
    return sequence(delay(wait), call([playSound] {
                        if (playSound && !Common::sound.isPlaying("Common:005"))
                            Common::sound.play("Common:005");
                    }),
                    eased(Ease::BackInOut, moveTo(kSlideSeconds, target)));
}

} // namespace

bool ScrollBaseLayer::init(MenuType type, _eDirection direction, Node* parent)
{
    menuType_ = type;
    direction_ = direction;
    QXLayerJson* layout = QXLayerJson::create(kSharedLayoutFile);
    if (!QXLayer::init() || !layout || !takeParts(*layout))
        return false;

    setName("item_menu");
    setVisible(false);
    createLists();
    setIsRefresh(true);
    standAtEdge(*parent);
    listenForClosing();
    return true;
}

bool ScrollBaseLayer::takeParts(QXLayerJson& layout)
{
    const std::string_view side = isOnRight() ? "right" : "left";
    const auto named = [&](std::string_view part) {
        // The names end in the number of the menu type, as in "right_items_bg_" and that number.
        // The category bar has no number, so the types on one side share its name.
        return fmt::format("{}_{}_{}", side, part, static_cast<int>(menuType_));
    };
    uiLayer_ = layout.getSubLayer(named("uilayer"));
    itemsBg_ = layout.getSubSprite(named("items_bg"));
    shrinkButton_ = layout.getSubSprite(named("shrink"));
    categoryBg_ = layout.getSubSprite(fmt::format("{}_cate_bg", side));
    return uiLayer_ && itemsBg_ && shrinkButton_ && categoryBg_;
}

void ScrollBaseLayer::createLists()
{
    itemList_ = VScrollLayer::create();
    if (menuType_ == MenuType::Double) {
        categoryList_ = QXVScrollLayer::create();
        categoryBg_->addChild(categoryList_);
        // Inside the bar, so that it folds with it.
        itemsBg_->addChild(itemList_);
    } else {
        // The holder copies the bar's anchor, size and position, so the list lies just where the
        // bar is, but as the bar's sibling and one step above it.
        QXLayer* holder = QXLayer::create();
        holder->setAnchorIgnored(false);
        holder->setAnchorPoint(itemsBg_->getAnchorPoint());
        holder->setContentSize(itemsBg_->getContentSize());
        holder->setPosition(itemsBg_->getPosition());
        holder->addChild(itemList_);
        itemsBg_->getParent()->addChild(holder, itemsBg_->getLocalZOrder() + 1);
    }

    // Read once, as the menu is built: without a waiting prize at this moment, the handler below
    // is not installed.
    waitGetItems_ = GameSaveData::getInstance()->getWaitGetItems();
    // A list also comes to rest as it is loaded, when nobody would see a prize being revealed.
    if (!waitGetItems_.empty())
        setOnScrollStoped([this](QXScrollLayer*) {
            if (!loading_)
                refreshWaitGetItems();
        });
}

void ScrollBaseLayer::standAtEdge(Node& parent)
{
    const Rect screen = Common::getVisibleRect();
    const Size size = uiLayer_->getContentSize();
    const Vec2 anchor{isOnRight() ? 1.f : 0.f, 0.5f};

    setAnchorIgnored(false);
    setAnchorPoint(anchor);
    setContentSize(size);
    // The height comes from the body's place in the layout and has to be read before that place is
    // overwritten below.
    setPosition(parent.toLocal({isOnRight() ? screen.maxX() : screen.minX(), uiLayer_->getPositionY()}));

    addChild(uiLayer_);
    uiLayer_->setPosition(anchor * size.toVec2());
    // This is the shown place, which show returns to and hide measures from, so it is saved before
    // the body moves out. A right-hand menu 200 wide saves x = 200 and waits at 400; a left-hand
    // one saves 0 and waits at -200.
    uiLayer_->saveCurrentPosition();
    uiLayer_->setPositionX(uiLayer_->getPositionX() + (isOnRight() ? size.width : -size.width));
    parent.addChild(this, kMenuZ);
}

void ScrollBaseLayer::listenForClosing()
{
    shrinkButton_->setLocalZOrder(kButtonZ);
    shrinkButton_->noClickMoveEffect();
    shrinkButton_->setOnClick([this](Node*, QXTouchEvent*) { onShrinkButton(); });

    // A list that is showing how it scrolls takes no touch, and one on it must not count as a touch outside.
    for (QXSprite* bar : {itemsBg_.get(), categoryBg_.get()}) {
        bar->noClickMoveEffect();
        bar->setClickAble(true);
        bar->setOnTouchAble([this](Node*, QXTouchEvent*) { return hideOnTouchOutside; });
    }

    // The menu hears every touch that its lists have not taken, and never takes one itself.
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    setCustomizeTouchRect({Vec2{}, view().getDesignSize()}, false);
    setClickAble(true);
    setOnTouchAble([this](Node*, QXTouchEvent*) {
        // The flag is up while the menu slides in, so touches are ignored until it has arrived.
        // Raising it before dismiss keeps a second touch from dismissing again.
        if (hideOnTouchOutside && !notFullyShown_) {
            notFullyShown_ = true;
            dismiss();
        }
        return false;
    });
}

// Sliding

float ScrollBaseLayer::show(bool animated, float wait, bool playSound)
{
    shown_ = notFullyShown_ = true;
    // Drops a slide still under way together with its last step, so that an interrupted hide
    // cannot make the menu invisible after this.
    uiLayer_->stopAllActions();
    showButtonPicture();

    const auto appear = [this] { setVisible(true); };
    const auto arrive = [this] {
        uiLayer_->setEnabled(true, true);
        notFullyShown_ = false;
        dealAutoHide();
    };
    if (animated) {
        uiLayer_->setEnabled(false, true);
        // The wait stands before appear, so the menu turns visible only when it is about to move.
        // That is why slide gets no wait of its own.
        uiLayer_->runAction(
            sequence(delay(wait), call(appear), slide(0.f, playSound, uiLayer_->getSavedPosition()), call(arrive)));
    } else {
        uiLayer_->restoreSavedPosition();
        appear();
        arrive();
    }

    // With no wait, an animated Double menu returns 0.6. Another type passes 0.6 + 0.5 = 1.1 to
    // the scroll demo and returns the demo's result. Without animation, wait delays nothing here
    // and only enters the sum.
    const float seconds = animated ? wait + kSlideSeconds : wait;
    if (menuType_ == MenuType::Double)
        return seconds;
    return JTActionHelper::playScrollBarDemoAction(itemList_, seconds + kDemoWait, currentCategory_);
}

void ScrollBaseLayer::hide(bool animated, bool fully, float wait, bool playSound, bool closeSecondMenu)
{
    stopDragTip();
    shown_ = false;
    uiLayer_->stopAllActions();
    showButtonPicture();
    uiLayer_->setEnabled(false, true);

    const Vec2 target = uiLayer_->getSavedPosition() + Vec2{getHiddenOffset(fully), 0.f};
    const auto arrive = [this, fully, closeSecondMenu] {
        if (closeSecondMenu)
            hideSecendMenu();
        // The body was disabled with all it holds. The button alone comes back, so that a menu
        // tucked away can be called out again.
        shrinkButton_->setEnabled(true);
        if (fully)
            setVisible(false);
    };
    if (animated) {
        uiLayer_->runAction(sequence(slide(wait, playSound, target), call(arrive)));
    } else {
        uiLayer_->setPosition(target);
        arrive();
    }
}

// The distance from the shown place, positive to the right. For a body 200 wide that is not
// Single, tucking away moves it by 156 on the right and by -184 on the left, and hiding it fully
// moves it by 240 or -240.
float ScrollBaseLayer::getHiddenOffset(bool fully) const
{
    const bool single = menuType_ == MenuType::Single;
    const float width = uiLayer_->getContentSize().width;
    if (isOnRight())
        return width * (fully ? 1.2f : single ? 0.58f : 0.78f);
    return -width * (fully ? 1.2f : single ? 0.82f : 0.92f);
}

bool ScrollBaseLayer::isPointInUiLayer(Vec2 world) const
{
    return world.x <= uiLayer_->getWorldPosition().x + uiLayer_->getBoundingBox().width;
}

// The close or shrink button

void ScrollBaseLayer::updataCloseBtn()
{
    // From here on, the button of a right-hand menu tucks the menu away and brings it back instead
    // of dismissing it. This holds even when the pattern sprite is missing.
    shrinkStyle_ = true;
    auto* pattern = shrinkButton_->getParent()->getChildByName<QXSprite>("right_shrink_3");
    if (!pattern)
        return;
    shrinkButton_->loadSpriteTexture(pattern->getSpriteFileName());
    shrinkButton_->setScale(pattern->getScaleXY());
    shrinkButton_->setPosition(pattern->getPosition());
    shrinkButton_->saveCurrentProperties();
    pattern->setVisible(false);
}

// Reads shown_, so show and hide have to set that before they call this.
void ScrollBaseLayer::showButtonPicture()
{
    const bool shrinks = shrinkStyle_ && isOnRight();
    shrinkButton_->loadSpriteTexture(!shrinks ? kCloseFile : shown_ ? kTuckAwayFile : kBringBackFile);
}

void ScrollBaseLayer::onShrinkButton()
{
    if (!JTUtils::canClick("scroll_shrink", kButtonThrottleMs))
        return;
    if (!shrinkStyle_ || !isOnRight()) {
        dismiss();
    } else if (shown_) {
        // Called through a copy, so that the callback may replace the member while it runs. It is
        // told before the slide starts, whereas dismiss calls its own callback after hide.
        if (const Callback callback = onShrinkHide)
            callback();
        hide(true, false);
    } else {
        if (const Callback callback = onShrinkShow)
            callback();
        show();
    }
}

void ScrollBaseLayer::dismiss()
{
    hide();
    if (const Callback callback = onHideByTouchOutside)
        callback();
}

// Hiding by itself

void ScrollBaseLayer::setAutoHide(float seconds, bool keep)
{
    // With keep, each later show starts the countdown again. Without it, the first hiding by the
    // timer switches the whole thing off.
    autoHide_ = {.on = true, .keep = keep, .seconds = seconds};
    dealAutoHide();
}

void ScrollBaseLayer::dealAutoHide()
{
    if (!autoHide_.on)
        return;
    // A countdown under way starts over, so no two run at once.
    cancelAutoHide();
    // The timer is an action of the menu and not of uiLayer_, so the stopAllActions in show and
    // hide does not end it.
    runAction(after(autoHide_.seconds,
                    [this] {
                        hide(true, false);
                        autoHide_.on = autoHide_.keep;
                    }),
              kAutoHideTag);
}

void ScrollBaseLayer::cancelAutoHide()
{
    // Ends only the countdown under way. autoHide_ stays as it is, so the next show can start a
    // new one.
    stopActionByTag(kAutoHideTag);
}

} // namespace mirel
