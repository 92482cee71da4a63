/*
 * Moves nodes between parents, to screen edges and towards other nodes, and turns them along their
 * path. Most of it is conversion: a target is worked out in world space and then brought into the
 * space of the node's parent, where positions are set. Changes of parent read world values first,
 * since those depend on the old parent. Skeletons are posed before they are measured. Only
 * updateAngleWhenMove keeps state between calls, a table of last positions by key.
 */
#include "services/util/Placement.h"

#include "framework/nodes/QXActions.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "framework/util/Nodes.h"
#include "framework/util/Plane.h"
#include "services/Common.h"
#include "services/animation/Preset.h"
#include "services/util/Collision.h"
#include "services/util/Spaces.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace mirel::JTUtils {
namespace {

constexpr float kOffScreenGap = 100.f;
/// A node narrower than this is only a holder of others, whose size is a guess.
constexpr float kSmallestRealWidth = 5.f;
constexpr Size kGuessedSize{600.f, 600.f};

constexpr char kBannerPosition = '1';

constexpr float kFarthestSlide = 1000.f;
constexpr float kSlideSeconds = 0.2f;

constexpr int kFacingTag = 9921;
constexpr float kFacingStep = 0.05f;
constexpr float kSmallestMove = 0.01f;
/// In the order of _eDirection.
constexpr float kFacingAngles[] = {0.f, 180.f, 90.f, -90.f};

struct LastPositions : std::map<std::string, Vec2> {};

/// The node as a skeleton that has taken its pose; null for any other.
QXSkeletonAnimation* posedSkeleton(Node* node)
{
    auto* skeleton = dynamic_cast<QXSkeletonAnimation*>(node);
    if (skeleton)
        skeleton->update(0.f);
    return skeleton;
}

Size extentOf(Node* node)
{
    QXSkeletonAnimation* skeleton = posedSkeleton(node);
    // A plain node is never measured below its content size: 100 wide at scale 0.5 stays 100, at
    // scale 2 it is 200. The x scale serves for the height too.
    const Size size =
        skeleton ? skeleton->getContentRectInNode().size() : node->getContentSize() * std::max(node->getScaleX(), 1.f);
    return size.width < kSmallestRealWidth ? kGuessedSize : size;
}

} // namespace

void reorderNodeToOtherParent(Node* node, Node* newParent, int z)
{
    if (!node || !newParent)
        return;
    // Read while the node still hangs under its old parent. A node without one keeps its
    // coordinates as they are.
    const Vec2 position = node->getParent() ? newParent->toLocal(node->getWorldPosition()) : node->getPosition();
    const Vec2 parentScale = QXUtils::getNodeToWorldScale(newParent);
    // No scale makes up for a parent that has shrunk to nothing.
    if (parentScale.x != 0.f && parentScale.y != 0.f)
        node->setScale(QXUtils::getNodeToWorldScale(node) / parentScale);
    // Rotations subtract as scales divide: a node at 50 degrees in the world, under a new parent
    // at 20, gets 30.
    node->setRotation(QXUtils::getNodeToWorldRotation(node) - QXUtils::getNodeToWorldRotation(newParent));
    node->setPosition(position);

    // False keeps the node's actions running through the change.
    node->removeFromParent(false);
    // Because -1 means "keep", a z-order of -1 cannot be asked for here.
    newParent->addChild(node, z == kKeepZOrder ? node->getLocalZOrder() : z);
}

void setNodeOutScreen(Node* node, _eDirection side)
{
    if (!node)
        return;
    // The whole extent is used, not half, so the node clears the edge with its anchor anywhere
    // from 0 to 1. One 200 wide is placed 300 beyond the side.
    const Vec2 reach = extentOf(node).toVec2() + kOffScreenGap;
    const Rect screen = Common::getVisibleRect();
    const Affine toParent = worldToParentOf(node);
    node->setOpacity(kOpaque);
    node->setVisible(true);

    switch (side) {
    // Only the coordinate across the chosen edge changes, so the node can slide in along a
    // straight line.
    case _eDirection::Left: return node->setPositionX(toParent.apply(Vec2{screen.minX() - reach.x, 0.f}).x);
    case _eDirection::Right: return node->setPositionX(toParent.apply(Vec2{screen.maxX() + reach.x, 0.f}).x);
    case _eDirection::Top: return node->setPositionY(toParent.apply(Vec2{0.f, screen.maxY() + reach.y}).y);
    case _eDirection::Bottom: return node->setPositionY(toParent.apply(Vec2{0.f, screen.minY() - reach.y}).y);
    }
}

void setNodeNewAnchorPoint(Node* node, Vec2 anchor)
{
    if (!node)
        return;
    // The lower left corner as the parent sees it. Moving the anchor of an unscaled node 100 wide
    // from 0 to 0.5 shifts this corner by -50, and the position then gets 50 back.
    const Vec2 corner = node->getNodeToParent().origin;
    node->setAnchorPoint(anchor);
    if (node->getParent())
        node->setPosition(node->getPosition() + corner - node->getNodeToParent().origin);
}

void setNodeJustMoveAbleInScreen(Node* node, bool aboveBanner, Vec2 anchor)
{
    QXBase* base = QXBase::convertToQXBase(node);
    if (!base)
        return;
    Rect screen = Common::getVisibleRect();
    if (aboveBanner) {
        const float banner = QXUtils::getAdsSize(kBannerPosition).height;
        // Raising the bottom and cutting the height by the same amount leaves the top edge where
        // it was.
        screen.y += banner;
        screen.height -= banner;
    }

    Rect area = worldToParentOf(node).apply(screen);
    if (posedSkeleton(node))
        area.y += QXUtils::getNodeToWorldScale(node).y * node->getBoundingBox().height * (anchor.y - 0.5f);
    base->setMoveAbleRect(area);
}

void adjustNodePostion(Node* node, Node* target, const Rect& /*rect*/)
{
    if (!node || !target || isNodeIntersectsAnotherNode(node, target))
        return;

    // Brings the target's own points into the space of the node's parent, so they can be compared
    // with the node's position and used as a goal for the move.
    const Affine targetToParent = worldToParentOf(node) * target->getNodeToWorld();
    // The node's own middle remains the goal when no edge of the target is nearer than
    // kFarthestSlide.
    Vec2 goal = node->getNodeToParent().apply(node->getContentSize().center());
    float nearest = kFarthestSlide;
    for (const Vec2 edge : {Vec2{0.f, 0.5f}, Vec2{1.f, 0.5f}, Vec2{0.5f, 1.f}, Vec2{0.5f, 0.f}}) {
        const Vec2 middle = targetToParent.apply(edge * target->getContentSize().toVec2());
        // The comparison is strict, so of two equally near edges the earlier in the list wins:
        // left, right, top, bottom.
        if (const float distance = glm::distance(middle, node->getPosition()); distance < nearest) {
            nearest = distance;
            goal = middle;
        }
    }

    QXBase* base = QXBase::convertToQXBase(node);
    const bool wasEnabled = base && base->isEnabled();
    // Input is off during the slide and comes back at its end, but only for a node that was
    // enabled before.
    if (wasEnabled)
        base->setEnabled(false);
    node->runAction(sequence(moveTo(kSlideSeconds, goal), wasEnabled ? QXActionSetEnabled::create(true) : nullptr));
}

void updateAngleWhenMove(Node* node, std::string_view key, _eDirection facing, float duration)
{
    if (!node)
        return;
    // The table never drops an entry, so the step can keep a reference to its own.
    Vec2& last = immortal<LastPositions>()[std::string(key)];
    // Starts the track here, so the first step does not measure from wherever an earlier use of
    // the key ended.
    last = node->getPosition();

    const auto turn = [node, &last, offset = kFacingAngles[static_cast<int>(facing)]] {
        const Vec2 moved = node->getPosition() - std::exchange(last, node->getPosition());
        // A node at rest keeps its angle; without this check atan2(0, 0) would give 0 and swing it
        // round. With an offset of 90, moving straight up gives a rotation of 0 and moving right
        // gives 90.
        if (std::abs(moved.x) > kSmallestMove || std::abs(moved.y) > kSmallestMove)
            node->setRotation(offset - QXUtils::radianToDegree(std::atan2(moved.y, moved.x)));
    };
    // The fraction is dropped and one step added: 0.12 seconds is 2.4 steps, which becomes 3. A
    // negative duration still gives one.
    const auto steps = static_cast<unsigned>(std::max(duration, 0.f) / kFacingStep) + 1;
    preset::restart(node, kFacingTag, repeat(after(kFacingStep, turn), steps));
}

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

void layerChange(Node* node, Node* newParent, float wait)
{
    if (!node || !newParent)
        return;
    if (wait > 0.f) {
        // The inner call leaves out the wait, so it defaults to 0 and the change happens then
        // instead of being put off again.
        node->runAction(after(wait, [node, parent = Weak(newParent)] { layerChange(node, parent); }));
        return;
    }
    node->setPosition(newParent->toLocal(node->getWorldPosition()));
    node->removeFromParent(false);
    newParent->addChild(node, node->getLocalZOrder());
}

Vec2 GetRotatePos(Vec2 point, Vec2 centre, float degrees)
{
    const float radians = QXUtils::degreeToRadian(degrees);
    const Vec2 arm = point - centre;
    // {-arm.y, arm.x} is the arm after a quarter turn anticlockwise, so (1, 0) turned 90 degrees
    // about the origin lands on (0, 1).
    return centre + arm * std::cos(radians) + Vec2{-arm.y, arm.x} * std::sin(radians);
}

Vec2 getPositionWorld(const Node* node, BoxPoint point)
{
    // As shares of the box, in the order of BoxPoint.
    constexpr Vec2 kShares[] = {{0.5f, 0.5f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}, {0.5f, 0.f},
                                {0.f, 1.f},   {1.f, 1.f},  {1.f, 0.f},  {0.f, 0.f}};
    if (!node)
        return {};
    const auto index = static_cast<std::size_t>(point);
    const Rect box = QXUtils::calculateAABBInWorld(node);
    // A box at (10, 20) of 100 by 40 has its TopRight at (110, 60). A value outside the enum falls
    // back to the centre.
    return box.origin() + box.size().toVec2() * kShares[index < std::size(kShares) ? index : 0];
}

} // namespace mirel::GameUtils
