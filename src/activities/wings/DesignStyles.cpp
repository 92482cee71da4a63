/*
 * Runs the choice of a style, from the scrolling list to the new pictures on the wings. A tap or a
 * paid unlock ends in chooseStyle, which accepts one choice and then sets off a timed chain:
 * sparkles, applyStyle, and the move to the next step without a button. The list is set up
 * disabled and comes to life in startGame. A second part watches the list's position and pulses a
 * style once it has rested.
 */
#include "activities/wings/Design.h"

#include "components/tips/Pettips.h"
#include "engine/actions/Actions.h"
#include "framework/bridge/Device.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Looks.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <algorithm>

// The first step: the choice of a style from a list that scrolls.

namespace mirel {
namespace {

constexpr Rect kWholeWindow{0, 0, 1663, 768};
constexpr float kSpaceBeforeStyles = 300.f;
constexpr float kSpaceAfterStyles = 3000.f;
/// How far from the right edge the showcase brings the last style.
constexpr float kShowcaseInset = 800.f;
constexpr int kHintTag = 542142;

constexpr std::array kClickSparkles{"particles/006click.plist", "particles/wingchange002.plist"};

void pulse(Node* style)
{
    Interaction::tip(style, NVAniTypeTip::Pulse);
}

} // namespace

void P006::initSelect()
{
    if (QXUtils::getDeviceType() == "iPhoneX") {
        styleList_->setScrollRect(kWholeWindow);
        styleList_->setPositionX(0.f);
    } else {
        styleList_->setScrollRect({{visibleRect_.minX(), visibleRect_.maxY()}, styleList_->getBoundingBox().size()});
        styleList_->setPositionX(visibleRect_.minX());
    }
    // The bounds are worked out again after the scroll window, position and end spaces have been
    // set, since they depend on them.
    styleList_->setScrollFirstLastSpace(kSpaceBeforeStyles, kSpaceAfterStyles);
    styleList_->resetScrollRectWithBoundingBox();
    // It may have set off for the bounds that it had before.
    styleList_->stopActionByTag(QXScrollLayer::kSettleTag);
    styleList_->setEnabled(false);
    addEvent2Select();
}

void P006::addEvent2Select()
{
    for (int index = 0; index < kStyleCount; ++index) {
        QXLayer* style = styles_[index];
        // Tags count from 1 because chooseStyle passes them on as the number of the style's
        // pictures.
        style->setTag(index + 1);
        style->setEnabled(false);
        style->noClickMoveEffect();
        initlockItem(index, style);
        style->setOnClick([this, style](Node*, QXTouchEvent*) { onStyleClick(style); });
    }
}

void P006::showAllGuitar()
{
    // Nothing is disabled here: without a wish to tell, the game has begun already and the list must stay usable.
    const Vec2 way{visibleRect_.width - styles_.back()->getPositionX() - kShowcaseInset, 0.f};
    // The children move, not the list, so its own position stays the same and listen2select sees
    // no scrolling. With a visible width of 1366 and the last style at 1600, they shift by 1366 -
    // 1600 - 800 = -1034, which brings that style to 566, and then return.
    for (Node* child : styleList_->getChildren())
        child->runAction(sequence(moveBy(1.f, way), moveBy(1.f, -way)));
    // The way there and back takes 2 seconds, so the idle pulse starts once the styles stand
    // still.
    runActionDelay(2.5f, [this] {
        for (QXLayer* style : styles_)
            Interaction::idle(style, NVAniTypeIdle::Pulse);
    });
}

void P006::initDrawStar()
{
    if (pettips_ && Pettips::isNeedShowPettips(getStarGameNumber(), styleList_))
        pettips_->show(SKE_DIR::Up);
}

void P006::setEnabled4guitar(bool enabled)
{
    for (QXLayer* style : styles_)
        style->setEnabled(enabled);
}

void P006::onStyleClick(QXLayer* style)
{
    // When TzClickItem takes the tap, nothing is chosen and the styles are made tappable again.
    if (TzClickItem(style)) {
        setEnabled4guitar(true);
    } else if (chooseStyle(style)) {
        for (const char* sparkle : kClickSparkles)
            GameUtils::playParticleToNode(sceneJson_, sparkle, style->getWorldPosition(), false, JTUtils::kParticleZ);
    }
}

void P006::enableItemClicked(UnlockType outcome, const std::string& /*itemName*/, int index)
{
    // The index counts from 1, so 1 to 5 are accepted and 3 means styles_[2]. The check must come
    // before the vector is read.
    if (outcome != UnlockType::Paid || index < 1 || index > kStyleCount)
        return;
    QXLayer* style = styles_[index - 1];
    if (chooseStyle(style))
        for (const char* sparkle : kClickSparkles)
            JTUtils::playParticle(sparkle, style);
}

bool P006::chooseStyle(QXLayer* style)
{
    // Taps and unlocks both pass here, so whichever comes second changes nothing and gets no
    // sparkles.
    if (std::exchange(styleChosen_, true))
        return false;
    styleList_->setEnabled(false);
    setEnabled4guitar(false);
    // This star comes before the wish is checked, as a fulfilled wish raises the bar to two.
    starBar_->lightToStar(1);
    checkIsNeed(style);
    hidePetTip();
    pulse(style);

    // The sparkles start 0.2 seconds before the pictures change, so the swap happens beneath them.
    runActionDelay(0.8f, [this] { playWingChangeSparkles(); });
    runActionDelay(1.f, [this, number = style->getTag()] { applyStyle(number); });
    return true;
}

void P006::applyStyle(int number)
{
    styleList_->setVisible(false);
    showStylePictures(number);
    runActionDelay(0.8f, [this] {
        JTActionHelper::playBounceAction(wings_);
        JTUtils::playVoice("P003:007");
    });
    runActionDelay(1.8f, [this] {
        // The flag is set by hand because offerNext would also show the button. Without it,
        // onNextButtonClick would return at once and the scene would stay in this step.
        nextOffered_ = true;
        onNextButtonClick(nullptr, nullptr);
    });
}

void P006::showStylePictures(int number)
{
    // The number is kept for later too: it picks the pattern menu and the framing of the saved
    // pictures.
    style_ = number;
    for (QXSprite* wing : wingPictures_) {
        wing->setVisible(true);
        JTUtils::replaceSpritePic(wing, picturePath("style", number));
    }
    // They are gone once the painting has begun.
    for (const std::string_view mask : kWingMasks)
        JTUtils::replaceSpritePic(sceneJson_->findSubNode<QXSprite>(mask), picturePath("style", number, "_s"));
}

void P006::playWingChangeSparkles()
{
    JTUtils::playParticle("particles/wingchange002.plist", wings_);
    JTUtils::playParticle("particles/wingchange003.plist", wings_);
}

void P006::replaceWings(const QXSprite* style)
{
    showStylePictures(static_cast<int>(style->getUserTag()));
    playWingChangeSparkles();
    Common::sound.play("P003:012");
    offerNext();
}

// Pointing a style out

void P006::listen2select()
{
    schedule("selectMove", 0.f, [this](float) {
        // The exchange stores the new position while comparing it with the old one. Each change
        // restarts the wait, so the hint comes 6 seconds after the last movement. A list that does
        // not stand at 0 counts as moved on the first run.
        if (std::exchange(lastListX_, styleList_->getPositionX()) == styleList_->getPositionX())
            return;
        stophint();
        hintlater();
    });
}

void P006::hintlater()
{
    runAction(after(kHintWait, [this] { hint(); }), kHintTag);
}

void P006::canclehintlater()
{
    stopAllActionsByTag(kHintTag);
}

void P006::stophint()
{
    canclehintlater();
    if (hintedStyle_)
        Interaction::stopTip(hintedStyle_);
}

void P006::hint()
{
    // Looks for the first style whose place, with the list's shift added, lies right of 0, and
    // points out the one after it. With the list at -700 and styles at 100, 400, 700, 1000 and
    // 1300, the fourth is found at 300 and the fifth pulses. If the last is found, it is taken
    // itself.
    const auto first = std::ranges::find_if(
        styles_, [this](const QXLayer* style) { return style->getPositionX() + styleList_->getPositionX() > 0.f; });
    if (first != styles_.end())
        hintedStyle_ = *std::min(first + 1, styles_.end() - 1);
    // When no style lies right of 0, the one hinted before pulses again, or none if there was no
    // hint yet.
    if (hintedStyle_)
        pulse(hintedStyle_);
}

} // namespace mirel
