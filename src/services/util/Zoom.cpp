/*
 * Zooms a framework node in about a pivot and back out again. A zoom-in stops the running actions,
 * saves the pose, keeps the anchor in the node's user reference and moves the anchor to the pivot,
 * so that plain scaling grows the node about that point. The zoom-out scales back to the rest pose
 * and restores the anchor in a last step.
 */
#include "services/util/Zoom.h"

#include "engine/scene/View.h"
#include "framework/nodes/QXBase.h"
#include "services/Common.h"
#include "services/animation/Preset.h"
#include "services/util/Placement.h"
#include "services/util/Spaces.h"

namespace mirel::GameUtils {
namespace {

constexpr int kZoomOutTag = 16324;
constexpr float kZoomSeconds = 0.5f;

struct FormerAnchor final : Object {
    explicit FormerAnchor(Vec2 anchor) : point(anchor) {}
    Vec2 point;
};

Vec2 formerAnchorOf(const QXBase* base)
{
    const auto* former = base->getUserRef<FormerAnchor>();
    return former ? former->point : Vec2{0.5f, 0.5f};
}

/// Saves the pose and makes the node scale about the pivot. Null for a plain node.
QXBase* beginZoomIn(Node* node, const Node* pivot)
{
    QXBase* base = QXBase::convertToQXBase(node);
    if (!base || !pivot)
        return nullptr;
    // Actions are stopped before anything is saved, or they could go on changing the pose.
    node->stopAllActions();
    base->saveCurrentProperties();
    base->setUserRef(make<FormerAnchor>(node->getAnchorPoint()));

    // An empty node would mean a division by zero. In a node of 400 by 200, a pivot at (100, 150)
    // gives the anchor (0.25, 0.75).
    if (const Size size = node->getContentSize(); size.width > 0.f && size.height > 0.f)
        JTUtils::setNodeNewAnchorPoint(node, node->toLocal(pivot->getWorldPosition()) / size.toVec2());
    return base;
}

/// Null for a plain node, and for one that is zooming out already.
QXBase* beginZoomOut(Node* node)
{
    QXBase* base = QXBase::convertToQXBase(node);
    // The tag is looked up before stopAllActions, which would end the very action it looks for.
    if (!base || node->getActionByTag(kZoomOutTag))
        return nullptr;
    node->stopAllActions();
    return base;
}

Action* zoomTo(float seconds, Vec2 scale)
{
    return scaleTo(seconds, scale.x, scale.y);
}

Action* easedIf(bool isEased, Action* action)
{
    // In the zoom functions the `eased` parameter hides the function of that name, so the choice
    // is made here.
    return isEased ? eased(Ease::QuadOut, action) : action;
}

/// Where the node must stand at `scale` for its anchor to be mid-window and its top at the top of the screen.
Vec2 closeUpPosition(Node* node, Vec2 scale)
{
    const Vec2 ownScale = node->getScaleXY();
    // The target scale is put on just long enough to measure the box. With its top at 900 and the
    // screen's at 768, the overhang is 132, and the node must go down by that much.
    node->setScale(scale);
    const float overhang = node->getWorldBoundingBox().maxY() - Common::getVisibleRect().maxY();
    node->setScale(ownScale);
    // A layer's position is that of its corner, not of its anchor.
    const Vec2 anchor = node->getNodeToParent().apply(node->getAnchorPoint() * node->getContentSize().toVec2());
    const Vec2 middle = worldToParentOf(node).apply(view().getDesignSize().center());
    return node->getPosition() + Vec2{middle.x - anchor.x, -overhang};
}

} // namespace

void nodeZoomIn(Node* node, const Node* pivot, Callback then, Size factor, bool eased)
{
    if (beginZoomIn(node, pivot))
        node->runAction(sequence(easedIf(eased, zoomTo(kZoomSeconds, node->getScaleXY() * factor.toVec2())),
                                 call(std::move(then))));
}

void nodeZoomOut(Node* node, Callback then, bool eased)
{
    QXBase* base = beginZoomOut(node);
    if (!base)
        return;
    const auto settle = [node, base] {
        // The anchor comes back first, as the saved position belongs to it.
        node->setAnchorPoint(formerAnchorOf(base));
        base->restoreSavedPosition();
    };
    Action* zoom = easedIf(eased, zoomTo(kZoomSeconds, preset::restPoseOf(node).scale));
    node->runAction(sequence(zoom, call(settle), call(std::move(then))), kZoomOutTag);
}

void nodeZoomIn2(Node* node, const Node* pivot, Callback then, Size factor, bool eased, float seconds)
{
    QXBase* base = beginZoomIn(node, pivot);
    if (!base)
        return;
    // beginZoomIn saved the pose before it moved the anchor, so the position is saved anew to
    // match the pivot.
    base->saveCurrentPosition();
    const Vec2 scale = node->getScaleXY() * factor.toVec2();
    const Vec2 goal = closeUpPosition(node, scale);

    // At 0.01 seconds or less there is no action, and `then` runs before this function returns.
    if (seconds > 0.01f) {
        node->runAction(
            sequence(easedIf(eased, together(moveTo(seconds, goal), zoomTo(seconds, scale))), call(std::move(then))));
        return;
    }
    node->setScale(scale);
    node->setPosition(goal);
    if (then)
        then();
}

void nodeZoomOut2(Node* node, Callback then, bool eased)
{
    QXBase* base = beginZoomOut(node);
    if (!base)
        return;
    const auto settle = [node, base] {
        JTUtils::setNodeNewAnchorPoint(node, formerAnchorOf(base));
        base->saveCurrentPosition();
    };
    const preset::Pose home = preset::restPoseOf(node);
    Action* zoom = easedIf(eased, together(moveTo(kZoomSeconds, home.position), zoomTo(kZoomSeconds, home.scale)));
    node->runAction(sequence(zoom, call(settle), call(std::move(then))), kZoomOutTag);
}

} // namespace mirel::GameUtils
