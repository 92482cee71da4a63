/*
 * Lays out a photo, its frame and a row of buttons, and passes taps on to one callback. Each show
 * replaces the photo, then places the frame, the photo, the buttons and the layer's scale in that
 * order, since each step measures what the earlier ones placed. The controls come on at once, or
 * after a flash that hides them while it plays. Buttons are positioned during show, so they should
 * be added before it.
 */
#include "components/snapshot/NVSnapshotLayerEx.h"

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"
#include "framework/bridge/Screenshot.h"
#include "framework/ui/NVToolbar.h"
#include "framework/util/Time.h"
#include "services/Common.h"

#include <filesystem>

namespace mirel {

namespace {

enum ZOrder { kFrameZ = 0, kPhotoZ = 1, kButtonZ = 2, kFlashZ = 10010 };

constexpr float kFlashScale = 1000.f;
constexpr float kFlashSeconds = 0.25f;
constexpr float kPauseAfterFlash = 0.3f;

// The photo's share of the screen's height, or of an upright screen's width.
constexpr float kLandscapeShare = 0.775f;
constexpr float kPortraitShare = 0.8f;

// Measured on the frame's picture.
constexpr Vec2 kCloseInset{66.f, 42.f};
constexpr float kFrameFoot = 34.f;
constexpr float kFrameSides = 16.f;

constexpr float kLoneButtonInset = 20.f;

bool passesThrottle()
{
    // The key is fixed, so the buttons and the back key share one interval.
    return QXUtils::canClick("NVSnapshotLayerEx_click", 2000);
}

float widthOf(const Node& node)
{
    return node.getContentSize().width * node.getScaleX();
}

} // namespace

bool NVSnapshotLayerEx::init(TouchCallback onClick)
{
    frameSprite_ = QXSprite::create("snapshotBg.png");
    if (!QXLayer::init() || !frameSprite_)
        return false;
    onButtonClickCallBack_ = std::move(onClick);

    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect({Vec2{}, view().getDesignSize()}, false);
    setVisible(false);
    setEnabled(false, true);

    addChild(frameSprite_, kFrameZ, "snapshot_frame");
    // The scales at which the frame's picture would span the visible width or height. placeFrame
    // uses one of them, depending on the window's shape, and the setters can replace them before a
    // photo is shown.
    scaleToWidth_ = Common::getVisibleSize().width / frameSprite_->getContentSize().width;
    scaleToHeight_ = Common::getVisibleSize().height / frameSprite_->getContentSize().height;

    addChild(NVToolbar::createBackKey([this] {
        if (passesThrottle())
            hide(true);
    }));
    return true;
}

void NVSnapshotLayerEx::onEnter()
{
    QXLayer::onEnter();
    // Taken once, because hiding the controls later also hides the buttons, and saving again would
    // record that as their wanted state. A button the owner has hidden before this point stays
    // hidden whenever the controls come on.
    if (std::exchange(firstEnter_, false))
        for (QXButton* button : buttons_)
            button->saveCurrentVisible();
}

// Buttons

QXButton* NVSnapshotLayerEx::addButton(std::string_view file, int tag, float scale, Vec2 position,
                                       std::string_view selectedSuffix, std::string_view selectedSuffixExtra,
                                       int touchPriority)
{
    QXButton* button = QXButton::create(file);
    if (!button)
        return nullptr;

    button->setName("snapshot_" + std::filesystem::path(file).stem().string());
    button->setGlobalZOrder(getGlobalZOrder());
    button->setScale(scale);
    button->setPosition(position);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedSuffixExtra);
    // With both suffixes given, the press is shown by the selected pictures in place of the move
    // effect.
    if (!selectedSuffix.empty() && !selectedSuffixExtra.empty())
        button->noClickMoveEffect();
    button->setTouchPriority(touchPriority);
    button->setOnClick([this](Node* node, QXTouchEvent* event) { onButtonClick(node, event); });
    // Buttons take no taps until setControlVisibleEnabled turns the controls on.
    button->setEnabled(false);
    addChild(button, kButtonZ, tag);

    // The close button is kept out of the row, so it takes no share of the spacing and is shown
    // without regard to a saved visibility.
    if (tag == kCloseButtonTag)
        closeButton_ = button;
    else
        buttons_.emplace_back(button);
    return button;
}

void NVSnapshotLayerEx::onButtonClick(Node* button, QXTouchEvent* event)
{
    if (!passesThrottle())
        return;
    if (button->getTag() == kCloseButtonTag)
        hide(false);
    // Called through a copy, so the callback may replace itself with setOnButtonClick while it
    // runs.
    if (const TouchCallback callback = onButtonClickCallBack_)
        callback(button, event);
}

void NVSnapshotLayerEx::setControlVisibleEnabled(bool on)
{
    setEnabled(on, true);
    // The flash is left out on purpose of this list, since it has to stay visible while the
    // controls are off. Parts that do not exist yet are passed over.
    for (Node* part : std::initializer_list<Node*>{closeButton_, frameSprite_, snapshotSprite_})
        if (part)
            part->setVisible(on);
    for (QXButton* button : buttons_)
        button->setVisible(on && button->getSavedVisible());
}

// Showing

bool NVSnapshotLayerEx::snapShow(Node* target, const Rect& rect, bool cameraEffect, bool frameSize)
{
    return show(QXUtils::captureScreen(target, rect, frameSize), cameraEffect);
}

bool NVSnapshotLayerEx::snapShow(Node* target, bool cameraEffect, bool frameSize)
{
    return snapShow(target, Rect{}, cameraEffect, frameSize);
}

bool NVSnapshotLayerEx::snapShow(std::string_view file, bool cameraEffect)
{
    return show(QXUtils::captureScreenFromFile(file), cameraEffect);
}

bool NVSnapshotLayerEx::show(Texture* photo, bool cameraEffect)
{
    // The old photo goes first, so a failed capture leaves none behind.
    removeChild(snapshotSprite_);
    snapshotSprite_ = photo ? QXSprite::createWithTexture(photo) : nullptr;
    if (!snapshotSprite_) {
        hide(true);
        return false;
    }
    addChild(snapshotSprite_, kPhotoZ, "snapshot_photo");

    const Size window = view().getDesignSize();
    // The window decides this, not the photo, and a square window counts as landscape.
    const bool landscape = window.width >= window.height;
    placeFrame(snapshotSprite_->getContentSize(), landscape);
    placePhoto(snapshotSprite_->getContentSize(), landscape);
    placeButtons();
    fitOnScreen();

    // The layer itself must be visible even when the controls are not, or the flash could not be
    // seen.
    setVisible(true);
    if (cameraEffect)
        playCameraEffect();
    else
        setControlVisibleEnabled(true);
    return true;
}

void NVSnapshotLayerEx::hide(bool notify)
{
    setVisible(false);
    setControlVisibleEnabled(false);
    // The close button stands as the sender, so nothing is reported if none has been added.
    if (const TouchCallback callback = onButtonClickCallBack_; callback && notify && closeButton_)
        callback(closeButton_, nullptr);
}

void NVSnapshotLayerEx::playCameraEffect()
{
    // Made on first use and kept for later photos.
    if (!effectSprite_) {
        effectSprite_ = QXSprite::create();
        effectSprite_->loadSpriteTexture("snapshotEffect.png");
        effectSprite_->setScale(kFlashScale);
        addChild(effectSprite_, kFlashZ);
    }
    setControlVisibleEnabled(false);
    effectSprite_->setPosition(view().getDesignSize().center());
    // Ends a flash that is still running. Visibility and opacity are then reset, because a
    // finished flash leaves the sprite hidden and faded out.
    effectSprite_->stopAllActions();
    effectSprite_->setVisible(true);
    effectSprite_->setOpacity(kOpaque);
    // The flash hides itself after 0.25 seconds and the controls return 0.3 seconds later, 0.55 in
    // all.
    effectSprite_->runAction(
        sequence(fadeOut(kFlashSeconds), hideSelf(), after(kPauseAfterFlash, [this] { onCameraEffectEnded(); })));
}

// Laying out

void NVSnapshotLayerEx::placeFrame(Size photo, bool landscape)
{
    // The frame fills the screen one way, and takes the photo's shape, a little short, the other way.
    const Size picture = frameSprite_->getContentSize();
    // The photo needs a height above zero. In landscape, a frame shown 600 high around a 1200 by
    // 800 photo becomes 600 * 1.5 - 20 = 880 wide.
    const float aspect = photo.width / photo.height;
    if (landscape)
        frameSprite_->setScale((picture.height * scaleToHeight_ * aspect - 20.f) / picture.width, scaleToHeight_);
    else
        frameSprite_->setScale(scaleToWidth_, (picture.width * scaleToWidth_ / aspect - 15.f) / picture.height);
    frameSprite_->setPosition(view().getDesignSize().center());

    if (!closeButton_)
        return;
    // The landscape inset grows with the frame, as it was measured on its picture, and leads to
    // the button's centre. Upright, the button's top right corner sits a fixed 5 units in from the
    // frame's edge.
    const Vec2 inset = landscape ? kCloseInset * frameSprite_->getScaleXY() : Vec2{5.f, 0.f};
    closeButton_->setAnchorPoint(landscape ? Vec2{0.5f, 0.5f} : Vec2{1.f, 1.f});
    closeButton_->setPosition(frameSprite_->getBoundingBox().topRight() - inset);
}

void NVSnapshotLayerEx::placePhoto(Size photo, bool landscape)
{
    const Size screen = Common::getVisibleSize();
    const float scale =
        landscape ? kLandscapeShare * screen.height / photo.height : kPortraitShare * screen.width / photo.width;
    const Size shown = photo * scale;
    const Rect frame = frameSprite_->getBoundingBox();
    // In landscape, 0.4 of the free height goes above the photo, leaving more below for the
    // buttons: a frame of 640 and a photo of 496 leave 57.6 above and 86.4 below. Upright, the gap
    // above equals the one at each side, once the frame's own borders are taken off.
    const float above = landscape ? (frame.height - shown.height) * 0.4f
                                  : (frame.width - frameSprite_->getScaleX() * kFrameSides - shown.width) / 2.f;

    snapshotSprite_->setScale(scale);
    // Anchored at the middle of its top edge, so the position below is where that edge goes.
    snapshotSprite_->setAnchorPoint({0.5f, 1.f});
    snapshotSprite_->setPosition(frame.midX(), frame.maxY() - above);
}

void NVSnapshotLayerEx::placeButtons()
{
    const Rect photo = snapshotSprite_->getBoundingBox();
    const float foot = frameSprite_->getBoundingBox().minY() + frameSprite_->getScaleY() * kFrameFoot;
    // Halfway between the photo's lower edge and the top of the frame's foot.
    const float y = (photo.minY() + foot) / 2.f;
    if (buttons_.size() == 1) {
        buttons_.front()->setPosition(photo.maxX() - widthOf(*buttons_.front()) / 2.f - kLoneButtonInset, y);
        return;
    }

    float spare = photo.width;
    for (const QXButton* button : buttons_)
        spare -= widthOf(*button);
    // One gap more than there are buttons, so the ends get one too. Three buttons of 100 under a
    // photo of 600 leave 300, or four gaps of 75, with centres at 125, 300 and 475. Hidden buttons
    // keep their place in the row.
    const float gap = spare / static_cast<float>(buttons_.size() + 1);
    float x = photo.minX();
    for (QXButton* button : buttons_) {
        button->setPosition(x + gap + widthOf(*button) / 2.f, y);
        x += gap + widthOf(*button);
    }
}

void NVSnapshotLayerEx::fitOnScreen()
{
    const Size screen = Common::getVisibleSize();
    // Measured in this layer's own coordinates, so the scale left by an earlier photo does not
    // affect it.
    const Rect frame = frameSprite_->getBoundingBox();
    // Always set, so that one wide photo does not leave the next ones small.
    setScale(frame.width > screen.width ? screen.width / frame.width : std::min(screen.height / frame.height, 1.f));
}

} // namespace mirel
