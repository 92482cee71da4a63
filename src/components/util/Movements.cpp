/*
 * Builds the movements out of action sequences and runs them on the nodes handed in. Those for
 * fingers, tools and fading carry tags, by which their stop functions find them again; the panel
 * movements have none and run to their end. Both finger tips only describe one stroke and leave
 * waiting, repeating and replacing to `repeatStroke`. Tools and sprites lean on the rotation or
 * position saved in the node, so that must be set beforehand.
 */
#include "components/util/Movements.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/nodes/QXSprite.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

#include <array>

namespace mirel::GameUtils {
namespace {

// Waiting and stroking are separate actions on the finger, so each needs its own tag to be
// stopped.
constexpr int kFingerTag = 20160601;
constexpr int kFingerWaitTag = 20160602;
constexpr int kToolTag = 20170425;
constexpr int kFadeTag = 20170426;

constexpr int kCountdownZ = 999;
constexpr float kTiny = 0.01f;
constexpr int kUsualStrokes = 3;
constexpr float kToolSwing = 20.f;

struct Count {
    const char* picture;
    const char* sound;
};

constexpr std::array kCountdown{Count{"num3", "Common:020"}, Count{"num2", "Common:019"}, Count{"num1", "Common:018"},
                                Count{"go", "Common:021"}};

std::string pictureOf(const Count& count)
{
    return fmt::format("game/k01_ui/count/{}.png", count.picture);
}

void repeatStroke(Node* finger, Action* stroke, float wait, float interval, bool endless, int count)
{
    // An earlier hint is ended first, so that two never pull at the same finger.
    stopFingerTip(finger);
    finger->setVisible(true);
    // Each stroke begins with a fade in, so the finger must be unseen until then, also during the
    // wait.
    finger->setOpacity(0);

    Action* pass = repeat(stroke, count < 1 ? kUsualStrokes : count);
    // The reference held by the waiting step keeps the hint alive until it is run.
    const Ref<Action> hint = endless ? forever(sequence(pass, delay(interval))) : pass;
    if (wait > 0.f)
        finger->runAction(after(wait, [finger, hint] { finger->runAction(hint, kFingerTag); }), kFingerWaitTag);
    else
        finger->runAction(hint, kFingerTag);
}

void sparkleOver(const Node* node, std::string_view effect)
{
    if (!node || !node->isVisible())
        return;
    if (ParticleSystem* particle = JTUtils::playParticle(effect, node->getParent()))
        particle->setPosition(node->getBoundingBox().center());
}

} // namespace

void playBeginNum(Node* parent, std::function<void()> done)
{
    QXSprite* number = parent ? QXSprite::create(pictureOf(kCountdown.front())) : nullptr;
    if (!number)
        return;
    number->setPosition(view().getVisibleRect().center());
    number->saveCurrentScale();
    number->setScale(kTiny);
    parent->addChild(number, kCountdownZ);

    std::vector<Action*> steps;
    steps.reserve(kCountdown.size());
    for (const Count& count : kCountdown) {
        // Each step waits a second first, so three, two, one and go come at seconds 1 to 4, and
        // `done` at 5.
        steps.push_back(after(1.f, [number, count] {
            Common::sound.play(count.sound);
            number->setScale(kTiny);
            number->loadSpriteTexture(pictureOf(count), false);
            Interaction::show(number, NVAniTypeShow::Pop);
        }));
    }
    number->runAction(sequence(sequence(steps), after(1.f, std::move(done)), removeSelf()));
}

void playSound(std::string_view key)
{
    if (!Common::sound.isPlaying(key))
        Common::sound.play(key);
}

// Panels

void moveInSlaverLayer(Node* node, Vec2 target, float wait, float seconds, Action* then, std::string_view soundKey)
{
    if (node) {
        node->runAction(
            sequence(delay(wait), Common::soundAction(soundKey), eased(Ease::BackOut, moveTo(seconds, target)), then));
    }
}

void moveOutSlaverLayer(Node* node, Vec2 target, float wait, float seconds, Action* then)
{
    if (node)
        node->runAction(sequence(delay(wait), eased(Ease::BackIn, moveTo(seconds, target)), then));
}

void changeBoardKind(Node* node, Vec2 home, Vec2 away, Action* whileAway, Action* then)
{
    if (!node)
        return;
    const auto swish = [] { Common::sound.play("Common:itemIn", 0.f, 0.3f); };
    // With a `whileAway` that takes no time, the whole trip lasts 1.5 seconds: 0.5 out, 0.5 away
    // and 0.5 back. The change happens at the start of the time away, when the board has arrived
    // there.
    node->runAction(sequence(call(swish), eased(Ease::BackIn, moveTo(0.5f, away)), whileAway, after(0.5f, swish),
                             eased(Ease::BackOut, moveTo(0.5f, home)), then));
}

void moveOutSelectItem(int index, std::span<QXSprite* const> sprites)
{
    // An index outside the row, such as -1, pulls none out and sends them all home.
    for (int i = 0; i < std::ssize(sprites); ++i) {
        QXSprite* sprite = sprites[i];
        if (!sprite)
            continue;
        sprite->stopAllActions();
        // Moves add up, so the chosen one must not head for home as well.
        if (i == index)
            sprite->runAction(eased(Ease::QuadOut, moveTo(0.3f, sprite->getSavedPosition() + Vec2{50.f, 0.f})));
        else
            sprite->restoreSavedPosition(0.3f);
    }
}

// Fingers

void playFingerTip(Node* finger, Vec2 from, Vec2 to, float wait, float interval, bool endless, int count)
{
    if (!finger)
        return;
    // One stroke lasts a second: 0.15 + 0.7 + 0.15. Three strokes and an interval of 2 make a
    // round of 5 seconds.
    Action* stroke = sequence(placeAt(from), fadeIn(0.15f), moveTo(0.7f, to), fadeOut(0.15f));
    repeatStroke(finger, stroke, wait, interval, endless, count);
}

void playFingerTipRound(Node* finger, Vec2 from, Vec2 to, float wait, float interval, bool endless, int count,
                        float speed)
{
    if (!finger)
        return;
    // The time is for one way: 300 points at speed 600 take 0.5 seconds, and the stroke with its
    // fades 1.2. A speed of zero or less gives no travelling time instead of a division by zero.
    const float seconds = speed > 0.f ? glm::distance(from, to) / speed : 0.f;
    Action* stroke = sequence(placeAt(from), fadeIn(0.1f), eased(Ease::QuadOut, moveTo(seconds, to)),
                              eased(Ease::QuadOut, moveTo(seconds, from)), fadeOut(0.1f));
    repeatStroke(finger, stroke, wait, interval, endless, count);
}

void stopFingerTip(Node* finger)
{
    if (!finger)
        return;
    finger->stopActionByTag(kFingerWaitTag);
    // Only a running hint can have left the finger visible; while waiting it is already at opacity
    // 0. A finger without a hint keeps its opacity.
    if (Action* hint = finger->getActionByTag(kFingerTag)) {
        finger->stopAction(hint);
        finger->setOpacity(0);
    }
}

// Tools

void playToolAnimation(Node* node, float wait)
{
    const QXBase* tool = QXBase::convertToQXBase(node);
    if (!tool)
        return;
    node->stopAllActionsByTag(kToolTag);
    // Swings are measured from the saved rotation, not the current one, so a restart in mid-swing
    // does not shift the centre. With a rest of 10 the tool goes between -10 and 30.
    const auto swing = [rest = tool->getSavedRotation()](float by) {
        return eased(Ease::SineInOut, rotateTo(0.7f, rest + by));
    };
    node->runAction(sequence(delay(wait), swing(-kToolSwing), forever(sequence(swing(kToolSwing), swing(-kToolSwing)))),
                    kToolTag);
}

void stopToolAnimation(Node* node)
{
    if (QXBase* tool = QXBase::convertToQXBase(node)) {
        node->stopAllActionsByTag(kToolTag);
        tool->restoreSavedRotation();
    }
}

void spriteFadeInOut(Node* node, float wait)
{
    if (!QXBase::convertToQXBase(node))
        return;
    // This ends everything on the node, not just an earlier fading, so other actions have to be
    // started afterwards.
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(sequence(delay(wait), forever(sequence(showSelf(), fadeIn(0.5f), fadeOut(0.5f)))), kFadeTag);
}

void spriteStopFadeInOut(Node* node)
{
    QXBase* sprite = QXBase::convertToQXBase(node);
    // A sprite that is not fading in and out is left as it is, instead of being faded away.
    if (sprite && node->getActionByTag(kFadeTag)) {
        node->stopAllActionsByTag(kFadeTag);
        sprite->runActionFadeTo(0.5f, 0);
    }
}

void playUnlockPaticles(Node* node, Node* lockIcon)
{
    if (!node)
        return;
    Common::sound.play("Common:002");
    sparkleOver(node, "particles/unlock.plist");
    if (!lockIcon)
        return;

    // The item may be gone before the lock has slid off, so it is held weakly, and `sparkleOver`
    // accepts null. The lock runs this action itself and is still there when it is called.
    const auto finish = [node = Weak(node), lockIcon] {
        if (lockIcon->isVisible())
            sparkleOver(node, "particles/unlockend.plist");
    };
    lockIcon->stopAllActions();
    // The last sparkle comes before the removal, because it asks whether the lock is visible.
    lockIcon->runAction(sequence(together(fadeOut(0.3f), moveBy(0.3f, {25.f, 0.f})), call(finish), removeSelf()));
}

} // namespace mirel::GameUtils
