/*
 * Draws attention to a node by bouncing, fading, sliding in or pulsing as a ring. The bounce and
 * the fade run under their own tags, while the slide and the ring first stop all of the node's
 * actions. A ring works with a cloned twin beside it and a hidden conductor below it: the
 * conductor's endless action calls runCircleScaleAction() on ring and twin in turn.
 * stopCircleTip() finds the conductor by name and takes both helpers away again.
 */
#include "services/animation/JTTipHelper.h"

#include "framework/nodes/QXActions.h"
#include "framework/nodes/QXSprite.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/Preset.h"
#include "services/util/Placement.h"

namespace mirel::JTTipHelper {

using namespace preset;

namespace {

constexpr ScaleKey kPulse[] = {{0.15f, 1.1f}, {0.15f, 1.f}};
constexpr ScaleKey kSettle[] = {{0.15f, 0.9f}, {0.15f, 1.05f}, {0.15f, 0.95f}, {0.15f, 1.f}};

constexpr std::string_view kConductorName = "circle_action_node";
constexpr float kRingScale = 1.3f;

/// Shared by all bouncing nodes, so that together they make no more noise than one.
bool bounceSoundIsDue = false;

/// Keeps the time for a ring and its twin, whose own actions are stopped at every pulse.
struct RingConductor final : Node {
    Weak<QXSprite> twin;
};

RingConductor* addConductor(QXSprite* ring)
{
    auto* conductor = make<RingConductor>();
    // A ring without a parent gets no twin, and every second pulse is then skipped.
    if (Node* parent = ring->getParent())
        conductor->twin = dynamic_cast<QXSprite*>(ring->cloneToNode(parent, ring->getLocalZOrder() + 1, false, true));
    ring->addChild(conductor, 0, kConductorName);
    return conductor;
}

} // namespace

void playBounceTip(Node* node, unsigned times, bool withSound)
{
    bounceSoundIsDue = false;
    // The flag flips at each round of any bouncing node, and only a round that finds it set is
    // heard. With two nodes in step, the first sets it silently, and the second plays and clears
    // it.
    Action* sound = call([withSound] {
        if (withSound && bounceSoundIsDue)
            Common::sound.play("Common:001");
        bounceSoundIsDue = !bounceSoundIsDue;
    });
    Action* pulses = repeat(scaleThrough(kPulse, Vec2(restPoseOf(node).scale.x)), 3);
    // A round lasts 2.4 seconds: three pulses of 0.3 and a rest of 1.5.
    restart(node, kBounceTag, repeat(sequence(sound, pulses, delay(1.5f)), times));
}

void playRepeatFadeTip(Node* node, float wait)
{
    if (!node)
        return;
    node->setVisible(true);
    node->setOpacity(0);
    restart(node, kRepeatFadeTag, sequence(delay(wait), forever(sequence(fadeIn(1.5f), fadeTo(1.5f, 20)))));
}

void playMoveinScaleSupenTip(Node* node, _eDirection from, float wait)
{
    QXBase* base = QXBase::convertToQXBase(node);
    if (!base)
        return;
    node->stopAllActions();
    JTUtils::setNodeOutScreen(node, from);
    node->setVisible(false);
    // Read before the node is disabled, so that the sequence can give the same state back once the
    // node has settled.
    const bool wasEnabled = base->isEnabled();
    base->setEnabled(false);

    node->runAction(sequence(showSelf(), delay(wait), Common::soundAction("Common:003"),
                             eased(Ease::BackOut, moveTo(0.5f, base->getSavedPosition())),
                             scaleThrough(kSettle, Vec2(1.f)), QXActionSetEnabled::create(wasEnabled), delay(0.3f),
                             call([node] { JTActionHelper::playSuspenAction(node); })));
}

void stopPropertyTip(Node* node, bool animated)
{
    QXBase* base = QXBase::convertToQXBase(node);
    if (!base)
        return;
    node->stopAllActions();
    // With 0 seconds the saved pose is restored without a visible transition.
    const float seconds = animated ? 0.2f : 0.f;
    base->restoreSavedOpacity(seconds);
    base->restoreSavedPosition(seconds);
    base->restoreSavedScale(seconds);
    base->restoreSavedRotation(seconds);
}

void playCircleTip(QXSprite* ring, float interval)
{
    if (!ring)
        return;
    // A ring caught in mid-pulse would save its faded opacity as its own.
    if (ring->getChildByName(kConductorName))
        stopCircleTip(ring);

    RingConductor* conductor = addConductor(ring);
    for (QXSprite* each : {ring, conductor->twin.get()}) {
        if (!each)
            continue;
        each->setVisible(false);
        each->setScale(kRingScale);
        // Saves the enlarged scale, because each pulse starts again from the saved one.
        each->saveCurrentProperties();
    }
    // Stays 0 until the ring's first pulse and is 1 from then on.
    ring->setUserTag(0.f);

    const auto pulseRing = [ring] {
        ring->setUserTag(1.f);
        runCircleScaleAction(ring);
    };
    const auto pulseTwin = [conductor] { runCircleScaleAction(conductor->twin); };
    // With an interval of 0.5 the ring pulses at 0.5, 1.5 and 2.5 seconds and the twin at 1, 2 and
    // 3; the next turns begin at 4.5.
    Action* turns = repeat(sequence(after(interval, pulseRing), after(interval, pulseTwin)), 3);
    conductor->runAction(forever(sequence(turns, delay(1.5f))));
}

void stopCircleTip(QXSprite* ring)
{
    if (!ring)
        return;
    if (auto* conductor = ring->getChildByName<RingConductor>(kConductorName)) {
        // The twin is the ring's sibling, so removing the conductor would leave it behind. It has
        // to go first, while the conductor still points to it.
        if (conductor->twin)
            conductor->twin->removeFromParent();
        conductor->removeFromParent();
    }
    ring->stopAllActions();
    ring->setVisible(false);
    ring->restoreSavedOpacity();
}

void runCircleScaleAction(QXSprite* ring)
{
    if (!ring)
        return;
    ring->stopAllActions();
    ring->setOpacity(0);
    ring->setVisible(true);
    ring->restoreSavedScale();

    const auto fadeToShare = [ring](float seconds, float share) {
        // A share of the ring's own opacity: for a saved 255, 0.7 gives 178 and 0.1 gives 25.
        return fadeTo(seconds, static_cast<std::uint8_t>(share * static_cast<float>(ring->getSavedOpacity())));
    };
    // The two fades take 0.3 and 0.9 seconds, together as long as the shrinking. A saved scale of
    // 1.3 ends at 0.013.
    ring->runAction(sequence(delay(0.1f), together(scaleTo(1.2f, 0.01f * ring->getSavedScale()),
                                                   sequence(fadeToShare(0.3f, 0.7f), fadeToShare(0.9f, 0.1f)))));
}

} // namespace mirel::JTTipHelper
