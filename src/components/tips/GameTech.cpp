/*
 * Replaces a placeholder in a host layer with an animated model, and gives it a speech bubble
 * whose icon follows a bone. init finds the parts and leaves the bubble hidden; showBubble opens
 * it and, for the album, speaks a line. The end of that line is found by polling the sound.
 */
#include "components/tips/GameTech.h"

#include "components/tips/Overlay.h"
#include "engine/core/Missing.h"
#include "services/Common.h"
#include "services/util/Placement.h"

namespace mirel {
namespace {

constexpr std::string_view kListening = "listening";

template <class T> T* requireChild(const Node* parent, std::string_view name)
{
    T* child = parent ? parent->getChildByName<T>(name) : nullptr;
    // A missing parent is passed over silently, so one absent node is noted once and not again for
    // each child sought in it.
    if (parent && !child)
        missing::note("node", name);
    return child;
}

} // namespace

bool GameTech::init(QXLayer* host, std::string_view modelName, std::string_view bubbleName, std::string_view iconName)
{
    auto* placeholder = requireChild<Node>(host, modelName);
    bubble_ = requireChild<QXSkeletonAnimation>(placeholder, bubbleName);
    bubbleIcon_ = requireChild<Node>(placeholder, iconName);
    model_ = bubble_ && bubbleIcon_ ? Model::create(placeholder, modelName, true) : nullptr;
    if (!model_)
        return false;

    takeEveryTouch(*this);
    hostLayer_ = host;
    host->setVisible(true);
    placeholder->setVisible(false);
    model_->setClickAnimationFromConfig();
    model_->setAutoAnimationEnable(true, 5.f, 12);

    bubble_->setVisible(false);
    bubble_->stopAllAnimation();
    bubble_->setSlotsToSetupPose();
    bubbleIcon_->setVisible(false);
    JTUtils::reorderNodeToOtherParent(bubbleIcon_, bubble_);
    // Applies the setup pose without moving time on, before the icon is tied to its bone.
    bubble_->update(0.f);
    bubble_->bindNodeToBone(bubbleIcon_, "air");
    GameUtils::layerChange(bubble_, model_);
    return true;
}

void GameTech::showBubble(GameNumber game, Callback done)
{
    model_->setVisible(true);
    bubble_->setVisible(true);
    openThoughtBubble(*bubble_);
    // The icon waits until the bubble has opened. The callback holds its own reference to the
    // icon.
    bubble_->runActionDelay(getOpeningTime(*bubble_), [icon = bubbleIcon_] { icon->setVisible(true); });
    if (game == GameNumber::Album)
        say("P003:002", std::move(done));
}

void GameTech::say(std::string_view voice, Callback done)
{
    // Watching the sound, rather than waiting to be told of its end, also covers one that never starts or is cut off.
    const int sound = Common::sound.play(voice);
    model_->setTalking(true);
    schedule(kListening, 0.f, [this, sound, done = std::move(done)](float) {
        if (audio().getState(sound) != Audio::State::None)
            return;
        unschedule(kListening);
        model_->setTalking(false);
        // Comes last, when the polling has stopped and the model no longer talks.
        if (done)
            done();
    });
}

void GameTech::FadeOut()
{
    // The host is held weakly and may already be gone.
    if (hostLayer_) {
        hostLayer_->setVisible(false);
        hostLayer_->setEnabled(false, true);
    }
}

} // namespace mirel
