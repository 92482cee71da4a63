/*
 * Holds the shared steps of the stock animations: finding the pose to play around, building a
 * chain of scalings relative to it, and running the result under a tag.
 */
#include "services/animation/Preset.h"

#include "framework/nodes/QXBase.h"

namespace mirel::preset {

Pose restPoseOf(Node* node)
{
    if (const QXBase* base = QXBase::convertToQXBase(node))
        return {base->getSavedPosition(), {base->getSavedScaleX(), base->getSavedScaleY()}, base->getSavedRotation()};
    return {.position = node ? node->getPosition() : Vec2{}};
}

Action* scaleThrough(std::span<const ScaleKey> keys, Vec2 rest, float pace, Ease ease)
{
    std::vector<Action*> steps;
    // With a pace of 2 and a resting scale of 0.5, a key of 0.1 s and factor 1.2 takes 0.2 s to
    // reach 0.6.
    for (const ScaleKey& key : keys)
        steps.push_back(eased(ease, scaleTo(key.seconds * pace, key.x * rest.x, key.y * rest.y)));
    return sequence(steps);
}

Action* restart(Node* node, int tag, Action* action)
{
    if (!node)
        return nullptr;
    // Stopping comes first: the new action gets the same tag and would otherwise be stopped too.
    node->stopAllActionsByTag(tag);
    return node->runAction(action, tag);
}

} // namespace mirel::preset
