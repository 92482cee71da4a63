/*
 * Plays one level-up celebration, with a panel of newly opened items or a panel of hearts, and
 * closes it on a tap. show chooses the branch from the level left behind, the branch prepares its
 * panel, and open shows the dialog and arms the tap. heartsOwed_ carries the hearts from show to
 * the tap that sends them to the badge, and onExit adds them if that tap never came. Both take
 * them by exchange, so they are given once.
 */
#include "components/gifts/LevelUp.h"

#include "config/ScrollItemsConfig.h"
#include "config/ScrollItemsConfigMapLevel.h"
#include "framework/bridge/Promotion.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

namespace mirel {

namespace {

constexpr int kLastGiftLevel = 10;
constexpr int kGiftPlaces = 3;
constexpr int kHearts = 5;
constexpr int kTouchLayerZ = 800;

// How long a tap does not close it.
constexpr float kHeartsSeconds = 3.f;
constexpr float kGiftsSeconds = 4.5f;

constexpr float kUnwrapWait = 1.5f;
constexpr float kGiftInterval = 0.2f;

/// The panel's children "<prefix>001" and on.
std::vector<Node*> numberedChildren(const Node& panel, std::string_view prefix, int count)
{
    // A missing number is skipped, so the result can be shorter than count and an index in it need
    // not match the child's number.
    std::vector<Node*> children;
    for (int number = 1; number <= count; ++number)
        if (Node* child = panel.getChildByName(QXUtils::stringAddInt(prefix, number, 3)))
            children.push_back(child);
    return children;
}

void breathe(const std::vector<Node*>& nodes)
{
    for (Node* node : nodes)
        Interaction::idle(node, NVAniTypeIdle::Breathe);
}

std::vector<std::string> iconsOpenedAt(int level)
{
    std::vector<std::string> icons;
    // Rows are looked up by their number as text, from "1" to kCount, and one without a reward or
    // an item is passed over. The order of the rows decides which icons get a place when more than
    // three open at once.
    for (int row = 1; row <= ScrollItemsConfigMapLevel::kCount; ++row) {
        const auto* reward = ConfigDataTemplate<ScrollItemsConfigMapLevel>::Tem(std::to_string(row));
        const auto* item = reward ? ConfigDataTemplate<ScrollItemsConfig>::Tem(reward->itemKey) : nullptr;
        if (item && QXUtils::leadingInt(item->unlockParam) == level)
            icons.push_back(item->itemFile);
    }
    return icons;
}

} // namespace

LevelUp::LevelUp() = default;
LevelUp::~LevelUp() = default;

bool LevelUp::init()
{
    layout_ = QXLayerJson::create("game/json/levelup.json");
    if (!QXLayer::init() || !layout_)
        return false;
    level10Panel_ = layout_->getSubLayer("level10");
    level11Panel_ = layout_->getSubLayer("level11");
    if (!level10Panel_ || !level11Panel_)
        return false;

    layout_->setAnchorIgnored(false);
    layout_->setAnchorPoint({0.5f, 0.5f});
    layout_->setPosition({});
    level10Panel_->setVisible(false);
    level11Panel_->setVisible(false);
    Interaction::idle(layout_->getSubSprite("high"), NVAniTypeIdle::Breathe);
    setConfetti(false);

    dialog_ = NVModalDialogEx::create(layout_.get());
    dialog_->setKeyEscapeClose(false);
    addChild(dialog_);

    // Lies over the dialog to catch the closing tap, and stays disabled until the delay in open
    // has passed.
    touchLayer_ = QXLayer::create();
    touchLayer_->noClickMoveEffect();
    touchLayer_->setCustomizeTouchRect(Common::getVisibleRect(), false);
    touchLayer_->setEnabled(false);
    addChild(touchLayer_, kTouchLayerZ);
    setName("level_up");
    return true;
}

void LevelUp::onExit()
{
    // The hub's menu lies above the dialog, so the scene can be left with the hearts still on show.
    if (badge_ && heartsOwed_ > 0)
        badge_->addHeartCnt(std::exchange(heartsOwed_, 0));
    QXLayer::onExit();
}

int LevelUp::heartsFor(int lastLevel)
{
    // Going from level 9 to 10 still shows the gifts of level 10. Going from 10 to 11 is the first
    // step that gives hearts.
    return lastLevel >= kLastGiftLevel ? kHearts : 0;
}

void LevelUp::show(int lastLevel, int newLevel)
{
    Common::sound.play("Common:101");
    heartsOwed_ = heartsFor(lastLevel);
    if (heartsOwed_ > 0)
        showHearts();
    else
        showGifts(newLevel);
}

void LevelUp::showHearts()
{
    QXUtils::umengEvent1("level_up", "level_over10");
    level11Panel_->setVisible(true);
    setConfetti(true);

    const auto hearts = [this] { return numberedChildren(*level11Panel_, "heart", kHearts); };
    dialog_->setOnDialogShownDone([hearts](NVModalDialog*) { breathe(hearts()); });
    open(kHeartsSeconds, [this, hearts] {
        // The badge is held weakly and may be gone by now. setObject has to be called before this
        // tap, or no hearts fly.
        if (badge_)
            badge_->addHeart(hearts(), std::exchange(heartsOwed_, 0));
    });
}

void LevelUp::showGifts(int level)
{
    QXUtils::umengEvent1("level_up", fmt::format("level_{}", level));
    level10Panel_->setVisible(true);

    const std::vector<std::string> icons = iconsOpenedAt(level);
    int count = 0;
    for (Node* place : numberedChildren(*level10Panel_, "gift", kGiftPlaces)) {
        auto* gift = dynamic_cast<QXSprite*>(place);
        // With two icons and three places, the first two are filled and the third is hidden. A
        // place that is not a sprite is hidden too and uses up no icon. Icons beyond the last
        // place are not shown.
        const bool filled = gift && count < std::ssize(icons);
        place->setVisible(filled);
        if (filled)
            gift->loadSpriteTexture(icons[count++]);
    }

    // Set before open shows the dialog, so that the handler is there when the dialog has arrived.
    dialog_->setOnDialogShownDone([this, count](NVModalDialog*) {
        setConfetti(true);
        runActionDelay(kUnwrapWait, [this, count] { unwrapGifts(count); });
    });
    open(kGiftsSeconds);
}

void LevelUp::unwrapGifts(int count)
{
    // Three gifts sound after 0.2, 0.4 and 0.6 seconds, while the "show" animation runs.
    for (int gift = 1; gift <= count; ++gift)
        runActionDelay(static_cast<float>(gift) * kGiftInterval, [] { Common::sound.play("Common:102"); });
    if (QXActionTimeline* timeline = layout_->playAnimation("show"))
        timeline->setLastFrameCallFunc([this] { breathe(numberedChildren(*level10Panel_, "gift", kGiftPlaces)); });
}

void LevelUp::open(float secondsToLook, Callback onClose)
{
    dialog_->show(kDialogEaseBack, true);
    runActionDelay(secondsToLook, [this] { touchLayer_->setEnabled(true); });
    touchLayer_->setOnClick([this, onClose = std::move(onClose)](Node*, QXTouchEvent*) {
        // Disabled first, so that a second tap during the closing cannot run this again. onClose
        // comes before closeCallBack, so the hearts have been handed to the badge when the owner
        // hears of the closing.
        touchLayer_->setEnabled(false);
        dialog_->close(kDialogEaseBack);
        Common::sound.stop("Common:022");
        if (onClose)
            onClose();
        if (const Callback callback = std::exchange(closeCallBack, nullptr))
            callback();
    });
}

void LevelUp::setConfetti(bool on)
{
    JTUtils::setIsParticlesInNodeVisible(layout_->getSubNode("finish_paticles"), on);
}

} // namespace mirel
