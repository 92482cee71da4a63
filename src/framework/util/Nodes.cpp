/*
 * Helpers for a scene tree, apart from any one screen. The searches go down through the children
 * by recursion, while the world scale and rotation climb through the parents until they reach
 * null. Changing an anchor also moves the node to make up for it, so those two functions work out
 * the new position while the old anchor still holds.
 */
#include "framework/util/Nodes.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/nodes/QXBase.h"

namespace mirel::QXUtils {

namespace {

// The node itself is not tested. This is not a search level by level: a match three levels down
// under the first child is found before one two levels down under the second.
template <class Predicate> Node* findBelow(const Node& node, const Predicate& matches)
{
    for (Node* child : node.getChildren())
        if (matches(*child))
            return child;
    for (const Node* child : node.getChildren())
        if (Node* found = findBelow(*child, matches))
            return found;
    return nullptr;
}

Vec2 centreOf(Node* node)
{
    QXBase* base = QXBase::convertToQXBase(node);
    return base ? base->getContentRectInNode().center() : node->getContentSize().center();
}

} // namespace

void showScene(Scene* scene, float seconds)
{
    showScene(Fade{scene, seconds});
}

void showScene(Fade fade)
{
    director().replaceScene(std::move(fade));
}

ParticleSystem* playParticle(std::string_view file, Node* parent, int z, bool autoRemove, bool atCentre, Vec2 position,
                             float scale, float rotation)
{
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles)
        return nullptr;
    particles->setAutoRemoveOnFinish(autoRemove);
    // With `atCentre` set, `position` goes unused.
    particles->setPosition(atCentre ? centreOf(parent) : position);
    particles->setScale(scale);
    particles->setRotation(rotation);
    parent->addChild(particles, z, file);
    return particles;
}

Node* findChildByTag(const Node* node, int tag)
{
    return findBelow(*node, [tag](const Node& child) { return child.getTag() == tag; });
}

Node* findChildByNameStartWith(const Node* node, std::string_view prefix)
{
    return findBelow(*node, [prefix](const Node& child) { return child.getName().starts_with(prefix); });
}

bool isVisibleInParent(const Node* node)
{
    return node && node->isShown();
}

Vec2 getNodeToWorldScale(const Node* node)
{
    // Multiplied axis by axis: a node at 0.5 in a parent at 2 gives 1. Rotations in between do not
    // enter into it.
    return node ? node->getScaleXY() * getNodeToWorldScale(node->getParent()) : Vec2(1.f);
}

float getNodeToWorldRotation(const Node* node)
{
    return getNodeToWorldRotationXY(node).x;
}

Vec2 getNodeToWorldRotationXY(const Node* node)
{
    return node ? node->getRotationXY() + getNodeToWorldRotationXY(node->getParent()) : Vec2{};
}

void setNodeAnchorPoint(Node* node, Vec2 anchor)
{
    // Going from anchor 0 to 0.5 on a node 100 wide at scale 2 shifts it by 0.5 * 100 * 2 = 100.
    const Vec2 shift = (anchor - node->getAnchorPoint()) * node->getContentSize().toVec2() * node->getScaleXY();
    node->setPosition(node->getPosition() + shift);
    node->setAnchorPoint(anchor);
}

void setNodeAnchorPoint2(Node* node, Vec2 anchor)
{
    // The transform depends on the old anchor, so this has to come before the anchor is set.
    if (!node->isAnchorIgnored())
        node->setPosition(node->getNodeToParent().apply(anchor * node->getContentSize().toVec2()));
    node->setAnchorPoint(anchor);
}

Rect calculateAABBInWorld(const Node* node)
{
    const Node* parent = node->getParent();
    // A bounding box is in the parent's coordinates, so the parent's transform applies, not the
    // node's own.
    return parent ? parent->getNodeToWorld().apply(node->getBoundingBox()) : node->getBoundingBox();
}

Rect combineAABBInWorld(const Rect& rect, const Node* node)
{
    return rect.united(calculateAABBInWorld(node));
}

Rect combineAABBInWorld(std::initializer_list<const Node*> nodes)
{
    // Starting from nothing keeps an empty rectangle at the origin out of the union.
    std::optional<Rect> all;
    for (const Node* node : nodes)
        all = all ? combineAABBInWorld(*all, node) : calculateAABBInWorld(node);
    return all.value_or(Rect{});
}

} // namespace mirel::QXUtils
