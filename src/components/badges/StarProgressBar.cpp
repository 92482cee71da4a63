/*
 * A bar of stars that waits beyond a side of the screen, slides in and out, and lights its stars
 * in order. init builds it from the shared layout, saves the place where it is shown and then
 * moves it outside; show brings it back to the saved place. starCount_ is the number of lit stars,
 * counted from the first, and updateStarLight brings the pictures in line with it from a given
 * index on.
 */
#include "components/badges/StarProgressBar.h"

#include "components/SharedLayout.h"
#include "engine/scene/View.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

namespace mirel {

namespace {

constexpr int kZOrder = 998;
constexpr float kLeftOverhang = 20.f;
constexpr float kBelowMiddle = 130.f;
/// Until a star that spins in can be seen.
constexpr float kChimeDelay = 0.3f;

} // namespace

bool StarProgressBar::init(Node* parent, _eDirection direction)
{
    const QXLayerJson* layout = QXLayerJson::create(kSharedLayoutFile);
    QXLayer* picture = layout ? layout->getSubLayer("star_progress_layer") : nullptr;
    if (!QXLayer::init() || !picture)
        return false;
    // A layout that lacks one star fails the whole bar, so the later code can use the stars
    // without a null check.
    for (int number = 0; Ref<Node> & star : stars_)
        if (star = layout->getSubSprite(QXUtils::stringAddInt("star", ++number, 3)); !star)
            return false;

    direction_ = direction;
    const bool onRight = direction == _eDirection::Right;
    if (QXSprite* strip = layout->getSubSprite("progress_bar"))
        strip->setFlippedX(onRight);
    picture->setAnchorPoint({});
    picture->setPosition({});
    addChild(picture);
    clearStars();

    const Rect screen = Common::getVisibleRect();
    setName("star_bar");
    setAnchorIgnored(false);
    setAnchorPoint({onRight ? 1.f : 0.f, 0.5f});
    setContentSize(picture->getContentSize());
    setPosition(parent->toLocal(
        {onRight ? screen.maxX() : screen.minX() - kLeftOverhang, view().getDesignSize().height / 2.f - kBelowMiddle}));
    // Saved while the bar stands at its place on the screen and before it is moved out, since show
    // returns it to this position.
    saveCurrentProperties();
    // A long screen goes on past the area that keeps clear of its cut-out, and the bar must wait beyond that too.
    const float margin = screen.minX() - view().getVisibleRect().minX();
    // A bar 200 wide with a margin of 40 moves out by 240, to the right or to the left.
    setPositionX(getPositionX() + (onRight ? 1.f : -1.f) * (getContentSize().width + margin));
    parent->addChild(this, kZOrder);
    return true;
}

void StarProgressBar::show(bool animated, float wait, bool playSound)
{
    if (!animated) {
        restoreSavedPosition();
        return;
    }
    JTActionHelper::playEaseMoveInScreenAction(this, direction_, getSavedPosition(), wait, {}, false);
    if (playSound)
        Common::sound.play("Common:002", 0.f, wait);
}

void StarProgressBar::hide(bool animated)
{
    if (animated)
        JTActionHelper::playEaseMoveOutScreenAction(this, direction_);
    else
        JTUtils::setNodeOutScreen(this, direction_);
}

void StarProgressBar::lightToStar(int count, bool animated, bool playSound)
{
    if (count < 1 || count > kStars || count == starCount_)
        return;
    // The exchange stores the new count before the call runs and passes on the old one as the
    // index to start from.
    updateStarLight(std::exchange(starCount_, count), animated && playSound);
    if (animated && playSound)
        Common::sound.play("Common:011", 0.f, kChimeDelay);
}

void StarProgressBar::lightStar(bool animated, bool playSound)
{
    // A full bar stays as it is; one more would take the count past the last star.
    if (starCount_ == kStars)
        return;
    updateStarLight(starCount_++, animated && playSound);
    if (animated && playSound)
        Common::sound.play("Common:007");
}

void StarProgressBar::clearStars()
{
    starCount_ = 0;
    updateStarLight(0, false);
}

void StarProgressBar::updateStarLight(int from, bool animated)
{
    // Stars before the given index are not touched, so those already lit do not spin in again.
    for (int i = std::max(from, 0); i < kStars; ++i) {
        Node* star = stars_[i];
        const bool lit = i < starCount_;
        if (lit && animated) {
            JTActionHelper::playScaleRotateInAction(
                star, 0.f, [star] { GameUtils::playParticle(star, "particles/starRank001.plist"); });
        } else {
            star->setVisible(lit);
            star->setScale(lit ? 1.f : 0.f);
        }
    }
}

} // namespace mirel
