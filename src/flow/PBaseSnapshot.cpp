// Photos: the panel, the album and the ways of sharing one.

#include "components/snapshot/NVSnapshotLayerEx.h"
#include "components/tips/MaskTeach.h"
#include "components/tips/Pettips.h"
#include "config/AppSettings.h"
#include "config/CommonTemplate.h"
#include "config/MessageTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "flow/DesignSize.h"
#include "flow/PBase.h"
#include "framework/bridge/Folders.h"
#include "framework/bridge/Messages.h"
#include "framework/bridge/Promotion.h"
#include "framework/bridge/Screenshot.h"
#include "framework/bridge/Sharing.h"
#include "framework/ui/NVPopupMenu.h"
#include "framework/util/Text.h"
#include "framework/util/Time.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

constexpr int kAlbumTag = 129;
constexpr int kContestTag = 115;
constexpr int kShareTag = 104;
constexpr int kEmailTag = 102;
constexpr int kPhotosTag = 110;

struct PanelButton {
    std::string_view file;
    int tag;
};

// Both panels are built from this table, and onSnapshotClick has a case for each tag in it. The
// close button is added separately.
constexpr PanelButton kPanelButtons[] = {
    {"button/snapshot/album.png", kAlbumTag},    {"button/snapshot/contest.png", kContestTag},
    {"button/snapshot/facebook.png", kShareTag}, {"button/snapshot/email.png", kEmailTag},
    {"button/snapshot/photos.png", kPhotosTag},
};

// The start of the lesson and the plain hint share this tag, so stopping it cancels whichever of
// them is still waiting.
constexpr int kHintDelayTag = 2549;
constexpr std::string_view kHintParticle = "particles/hint003.plist";
/// True until the album button has been taught.
constexpr std::string_view kTeachAlbumKey = "IsUseCarmer";

/// A captured picture is not opaque wherever the scene was blended, and nothing should shine through it.
void makePhotoOpaque(const NVSnapshotLayerEx& panel)
{
    if (QXSprite* photo = panel.getSnapshotSprite())
        photo->setBlendFunc(kReplaceBlend);
}

void sharePhoto()
{
    QXUtils::umengEvent0("sharePhoto");
    Common::sound.play("Common:button");
    QXUtils::sharePhoto(QXUtils::saveLastScreenShot(true, false), "", app::kSharingServiceAppId);
}

void mailPhoto()
{
    QXUtils::umengEvent0("email");
    Common::sound.play("Common:button");
    // The store address replaces the "%s" in the mail text, and the result of saving the last
    // screenshot is added at the end.
    const std::string mail = QXUtils::replaceAll(CommonTemplate::valueOf("EMAIL_SHARE"), "%s",
                                                 CommonTemplate::valueOf("THIS_APP_STORE_URL_LONG"));
    QXUtils::callaction_void(HostAction::SendMail, mail + QXUtils::saveLastScreenShot(true, false));
}

void saveToDevice()
{
    if (!QXUtils::canClick("photos", 2000))
        return;
    QXUtils::umengEvent0("SaveToPhotos");
    Common::sound.play("Common:button");
    QXUtils::saveLastScreenShotToSystemAlbum("MirelUnicorn", true, false);
}

} // namespace

std::string PBase::getAlbumPhotoPath(int slot)
{
    // The slot number follows the folder directly, so the folder path must end in a separator.
    // Slot 3 gives a name ending in "cache_P003_3.png".
    return fmt::format("{}cache_P003_{}.png", QXUtils::getTemporaryFolderPath(), slot);
}

// The panels

NVSnapshotLayerEx* PBase::addSnapshotPanel(bool withAlbumButton)
{
    auto* panel = NVSnapshotLayerEx::create(std::bind_front(&PBase::onSnapshotClick, this));
    if (!panel)
        return nullptr;
    panel->addButton("button/snapshot/close.png", kCloseButtonTag);
    for (const PanelButton& button : kPanelButtons) {
        // Photos opened from the album come from it already, so their panel goes without the album
        // button.
        if (withAlbumButton || button.tag != kAlbumTag)
            panel->addButton(button.file, button.tag, 0.7f, {}, "_", "selected");
    }
    addChild(panel, kSnapshotZ);
    return panel;
}

void PBase::initSnapshot()
{
    snapshot_ = addSnapshotPanel(true);
    albumIcon_ = QXSprite::create("game/01_common/ui/album.png");
    if (!snapshot_ || !albumIcon_)
        return;
    albumIcon_->setScale(0.45f);
    // The centre is worked out from the unscaled size. For a picture 200 wide it lies 100 + 20
    // from the left edge; at 0.45 the icon is drawn 90 wide, which leaves a gap of 75.
    albumIcon_->setPosition(visibleRect_.origin() + albumIcon_->getContentSize().center() + Vec2{20.f, 20.f});
    albumIcon_->setOpacity(0);
    albumIcon_->setVisible(false);
    snapshot_->addChild(albumIcon_, kTopZ);
}

void PBase::initSnapshotP003()
{
    albumSnapshot_ = addSnapshotPanel(false);
}

void PBase::showSnapshot()
{
    // No photo is taken without a panel, while one is open or when the scene is being left.
    if (!snapshot_ || isSnapshotOpen() || leaving_)
        return;
    // The hint from an earlier photo would otherwise shine at once; pointAtAlbumButton brings it
    // back after a second.
    if (hintParticle_)
        hintParticle_->setVisible(false);
    stopActionByTag(kHintDelayTag);
    // The controls have to be hidden before the capture, or they would be in the picture.
    onSnapshotBefore();
    Common::sound.play("Common:camera");

    Sprite* watermark = Sprite::create("appIcon.png");
    if (watermark) {
        watermark->setScale(TO_SCALE_HEIGHT);
        // Anchored at its lower right corner, so its right edge lies 150 in from the side whatever
        // its width.
        watermark->setAnchorPoint({1.f, 0.f});
        watermark->setPosition({visibleRect_.maxX() - 150.f, visibleRect_.minY() + 20.f});
    }
    addChild(watermark, kSnapshotZ);
    // The capture has to run between adding and removing the watermark, which thus appears in the
    // photo but not in the scene afterwards.
    const bool taken = snapshot_->snapShow(this, Rect{}, true);
    removeChild(watermark);
    if (!taken)
        return;

    makePhotoOpaque(*snapshot_);
    if (Node* albumButton = snapshot_->getChildByTag(kAlbumTag))
        pointAtAlbumButton(*albumButton);
    onSnapshotAfter();
}

void PBase::showP003Photo(std::string_view file)
{
    if (!albumSnapshot_ || isSnapshotOpen())
        return;
    onSnapshotBefore();
    if (!albumSnapshot_->snapShow(file, false))
        return;
    makePhotoOpaque(*albumSnapshot_);
    onSnapshotAfter();
}

void PBase::onSnapshotClick(Node* node, QXTouchEvent* /*event*/)
{
    switch (node->getTag()) {
    case kCloseButtonTag:
        Common::sound.play("Common:close");
        Common::sound.stop("Common:031");
        // The lesson is ended before the panel's closing is dealt with, so neither its mask nor a
        // pending start is left over.
        abandonTeaching();
        return onSnapshotClosed();
    case kAlbumTag: return saveToAlbum();
    case kContestTag: JTUtils::playVoice("Common:027"); return showContestDialog();
    case kShareTag: return sharePhoto();
    case kEmailTag: return mailPhoto();
    case kPhotosTag: return saveToDevice();
    default: return;
    }
}

// The album button

void PBase::pointAtAlbumButton(Node& button)
{
    if (maskTeach_ && settings().getBool(kTeachAlbumKey, true)) {
        // Cleared before the lesson begins, so one that is broken off is not given again.
        settings().setBool(kTeachAlbumKey, false);
        JTUtils::playVoice("P003:001");
        maskTeach_->setVisible(true);
        maskTeach_->setMaskEndPos(button.getWorldPosition());
        // Set during the second of waiting too, so that closing the panel in that time also
        // cancels the lesson.
        teachingAlbum_ = true;
        runAction(after(1.f, [this, button = Ref(&button)] { teachAlbumButton(*button); }), kHintDelayTag);
    } else if (hintParticle_ && hintParticle_->getParent()) {
        runAction(after(1.f, [this] { hintParticle_->setVisible(true); }), kHintDelayTag);
    } else {
        hintParticle_ = JTUtils::playParticle(kHintParticle, &button, kTopZ);
    }
}

void PBase::teachAlbumButton(Node& button)
{
    hintParticle_ = JTUtils::playParticle(kHintParticle, &button, kTopZ);
    if (Node* finger = JTTipHelper::playFingerTouchTip(this, button.getWorldPosition(), 5.f, kTeachZ + 1))
        finger->setRotation(-180.f);
    // At the end of the lesson the album button is pressed on the player's behalf, which leads
    // through onSnapshotClick to saveToAlbum. The exchange lets that happen once at most. The
    // callback is set before the lesson starts, so it is in place however soon that ends.
    maskTeach_->setEndTechCallBack([this, button = Ref(&button)] {
        JTTipHelper::stopFingerTouchTip(this);
        if (std::exchange(teachingAlbum_, false))
            snapshot_->onButtonClick(button);
    });
    maskTeach_->beginTeach();
}

/// The back key closes the panel even in the middle of the lesson, whose mask must not outlast it.
void PBase::abandonTeaching()
{
    // The flag is cleared before endTeach, so a callback coming from there finds it false and does
    // not press the album button.
    if (!std::exchange(teachingAlbum_, false))
        return;
    stopActionByTag(kHintDelayTag);
    maskTeach_->endTeach();
}

void PBase::saveToAlbum()
{
    // A photo still on its way into the album blocks the next one.
    if (savingToAlbum_)
        return;
    GameSaveData* save = GameSaveData::getInstance();
    const int slot = save->getP003AlbumIndex();
    const std::string file = getAlbumPhotoPath(slot);
    // The slot is entered in the saved data only once its file has been written, so a failed write
    // leaves the album as it was.
    if (!QXUtils::saveLastScreenShot(file, false, false))
        return;

    save->addNewImageToFile(slot);
    // Slots use fixed file names, so a texture cached from an earlier photo under this name would
    // be shown in place of the new one.
    textures().remove(file);
    flyIntoAlbum(file);
}

void PBase::flyIntoAlbum(const std::string& file)
{
    // The file holds the last screenshot, which is in memory still: reading it back would decode it once more.
    Texture* saved = QXUtils::getLastScreenShotTexture();
    Sprite* photo = saved ? Sprite::createWithTexture(saved) : Sprite::create(file);
    if (!photo || !albumIcon_)
        return;
    // Stays set until the icon has faded out again, so a new photo cannot start while the icon is
    // still in use.
    savingToAlbum_ = true;
    touchLayer_->setEnabled(true);

    photo->setScale(0.5f);
    photo->setPosition(winSize_.center());
    snapshot_->addChild(photo, kTopZ);

    // A fade left from the previous photo would work against the new one.
    albumIcon_->stopAllActions();
    albumIcon_->setOpacity(0);
    albumIcon_->setVisible(true);
    albumIcon_->runAction(fadeIn(0.2f));

    const auto sparkle = [](Node& landed) { JTUtils::playParticle("particles/magic.plist", &landed, kTopZ); };
    const auto finish = [this] {
        albumIcon_->runAction(sequence(fadeOut(0.2f), call([this] { savingToAlbum_ = false; })));
        if (const MessageTemplate* saved = MessageTemplate::require("savealbum:savealbumtxt"))
            QXUtils::showMessage(saved->text);
        touchLayer_->setEnabled(false);
    };
    // The photo rests for half a second, then makes four turns while it shrinks from 0.5 to 0.05
    // on its way to the icon. It sparkles on landing at 1 second, finish runs at 2 seconds, and
    // after a fade of 0.2 it removes itself.
    photo->runAction(
        sequence(delay(0.5f),
                 together(moveTo(0.5f, albumIcon_->getWorldPosition()), rotateBy(0.5f, 1440.f), scaleTo(0.5f, 0.05f)),
                 callWithNode(sparkle), after(1.f, finish), fadeOut(0.2f), removeSelf()));
}

// Keeping the controls out of the picture

void PBase::onSnapshotBefore()
{
    refreshSnapshotUI(false);
}

void PBase::onSnapshotClosed()
{
    refreshSnapshotUI(true);
    // This call is left out in scenes that have the album panel.
    if (!albumSnapshot_)
        Common::showChartBoost(QXChartboostLocation::AfterPhoto, true);
}

void PBase::refreshSnapshotUI(bool visible)
{
    // Asking for the present state again does nothing. Without this, a second hide would save the
    // controls as invisible, and closing the panel would not bring them back.
    if (controlsHidden_ != visible)
        return;
    controlsHidden_ = !visible;

    // These are switched outright, without saving what they were before.
    for (Node* layer : std::initializer_list<Node*>{popupMenu_, starBar_, pettips_, menuLayer_}) {
        if (layer)
            layer->setVisible(visible);
    }
    if (pettips_)
        visible ? pettips_->showBubble() : pettips_->hideBubble();

    for (QXBase* control : getSnapshotControls()) {
        if (visible) {
            // The saved value may have changed while the photo was up, because setControlVisible
            // writes to it in that time. What comes back is the latest wish and not just the state
            // before the photo.
            control->restoreSavedVisible();
        } else {
            control->saveCurrentVisible();
            control->nodeInstance()->setVisible(false);
        }
    }
    if (!visible)
        QXUtils::hideAds();
}

std::vector<QXBase*> PBase::getSnapshotControls() const
{
    // Some scenes make only part of these controls, so the missing ones are taken out and callers
    // need no null test.
    std::vector<QXBase*> controls{homeButton_, cameraButton_, nextButton_, crownButton_, decoButton_, level_, heart_};
    std::erase(controls, nullptr);
    return controls;
}

bool PBase::isHiddenForPhoto(const QXBase& control) const
{
    // A control outside the list, such as the parents' button, does not count as hidden and is
    // therefore shown or hidden directly.
    return controlsHidden_ && std::ranges::count(getSnapshotControls(), &control) > 0;
}

// Code that shows or hides a listed control should come through here. Setting the node directly
// while a photo is up would put the control on top of it, and the change would be lost when the
// panel closes.
void PBase::setControlVisible(QXBase& control, bool visible) const
{
    if (isHiddenForPhoto(control))
        control.setSavedVisible(visible);
    else
        control.nodeInstance()->setVisible(visible);
}

// The counterpart of setControlVisible: during a photo it tells whether the control will be
// visible afterwards, not whether it can be seen now.
bool PBase::isControlVisible(const QXBase& control) const
{
    return isHiddenForPhoto(control) ? control.getSavedVisible() : control.nodeInstance()->isVisible();
}

} // namespace mirel
