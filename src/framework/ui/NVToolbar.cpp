/*
 * Builds buttons that report to onMenuButtonClick, and turns a back key press into the same kind
 * of report. That method handles the music button itself and then passes the click to the
 * callback; being virtual, it lets a subclass see clicks and back key presses alike. A click made
 * by the back key carries a null event, which the callback must be ready for. The key throttles
 * and the back key switch are shared by all toolbars.
 */
#include "framework/ui/NVToolbar.h"

#include "framework/bridge/Channel.h"
#include "framework/bridge/Sound.h"
#include "framework/util/Time.h"

namespace mirel {

namespace {

constexpr std::string_view kDefaultMusicOnFile = "button/music_def_on.png";
constexpr std::string_view kDefaultMusicOffFile = "button/music_def_off.png";
constexpr std::int64_t kKeyRestMs = 800;

// Every visible toolbar hears each press. Sharing the throttles leaves it to the first that acts on it.
QXUtils::Throttle backKeyThrottle;
QXUtils::Throttle menuKeyThrottle;
bool backKeyEnabled = true;

} // namespace

NVToolbar* NVToolbar::createBackKey(Callback onBackKey)
{
    NVToolbar* toolbar = create();
    toolbar->setOnBackKey(std::move(onBackKey));
    return toolbar;
}

bool NVToolbar::init(TouchCallback onButtonClick)
{
    keyListener_ = events().onKey(this, [this](Key key) { onKeyReleased(key); });
    onButtonClick_ = std::move(onButtonClick);
    return QXLayer::init();
}

void NVToolbar::onEnter()
{
    QXLayer::onEnter();
    musicButtonStatus();
}

QXButton* NVToolbar::addButton(std::string_view file, Vec2 position, int tag, float scale,
                               std::string_view selectedSuffix, std::string_view selectedSuffixExtra, int z,
                               int touchPriority)
{
    QXButton* button = QXButton::create(file);
    button->setPosition(position);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedSuffixExtra);
    button->setTouchPriority(touchPriority);
    // The weak reference makes a click do nothing once the toolbar is gone, even if something else
    // still holds the button.
    button->setOnClick([toolbar = Weak<NVToolbar>(this)](Node* node, QXTouchEvent* event) {
        if (toolbar)
            toolbar->onMenuButtonClick(node, event);
    });
    addChild(button, z, tag);
    return button;
}

void NVToolbar::onMenuButtonClick(Node* node, QXTouchEvent* event)
{
    if (node->getTag() == kMusicButtonTag) {
        // The new value comes from the music setting alone and goes to both, so effects that
        // differed from the music fall in line with it.
        const bool mute = !QXUtils::getIsBGMusicMute();
        QXUtils::setIsBGMusicMute(mute);
        QXUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    if (onButtonClick_)
        onButtonClick_(node, event);
}

// The music button

void NVToolbar::setMusicButtonFile(std::string_view onFile, std::string_view offFile)
{
    musicOnFile_ = onFile;
    musicOffFile_ = offFile;
}

void NVToolbar::musicButtonStatus()
{
    QXButton* button = getButtonByTag(kMusicButtonTag);
    if (!button)
        return;
    const bool muted = QXUtils::getIsBGMusicMute();
    const std::string_view own = muted ? musicOffFile_ : musicOnFile_;
    const std::string_view fallback = muted ? kDefaultMusicOffFile : kDefaultMusicOnFile;
    button->loadSpriteTexture(own.empty() ? fallback : own);
}

// Keys

void NVToolbar::setBackKeyEnabled(bool enabled)
{
    backKeyEnabled = enabled;
}

void NVToolbar::onKeyReleased(Key key)
{
    if (!isShown())
        return;
    if (key == Key::Back)
        pressBack();
    else if (key == Key::Menu && menuKeyThrottle.pass(kKeyRestMs))
        QXUtils::callaction_void(HostAction::LeaveKey);
}

QXButton* NVToolbar::findBackButton() const
{
    // The order is the priority: with both a home and a close button, the back key presses home.
    for (const int tag : {kBackButtonTag, kHomeButtonTag, kCloseButtonTag})
        if (QXButton* button = getButtonByTag(tag))
            return button;
    return nullptr;
}

void NVToolbar::pressBack()
{
    QXButton* button = findBackButton();
    // The throttle is asked last because passing it uses up the press. A toolbar with neither
    // button nor callback would otherwise take it from the others.
    if (!backKeyEnabled || !(button || onBackKey_) || !backKeyThrottle.pass(kKeyRestMs))
        return;
    if (button && button->isEnabled() && (invisibleBackKey_ || button->isShown()))
        onMenuButtonClick(button, nullptr);
    // A button and a callback both get the press. The copy lets the callback replace onBackKey_
    // while it runs.
    if (const Callback callback = onBackKey_)
        callback();
}

} // namespace mirel
