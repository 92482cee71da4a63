/*
 * Creates particle effects, places them and controls them later through their parent. The
 * functions that make an effect end in playParticleToNode2, which loads the file and adds the
 * effect as a child; they differ in how they find the file name, the point and the scale. Effects
 * that follow a finger are not stored here but looked up by child name on every call. The one
 * shared state is the table of turns behind orderPlayParticle.
 */
#include "services/util/Particles.h"

#include "services/Common.h"

#include <fmt/format.h>

#include <map>

namespace mirel {
namespace {

/// For each list of names, the one that plays next.
struct Turns : std::map<std::string, std::size_t> {};

std::string fileOf(std::string_view name)
{
    // Adds just the parts that are missing, so "magic" and "particles/magic.plist" give the same
    // path.
    return fmt::format("{}{}{}", name.starts_with("particles/") ? "" : "particles/", name,
                       name.ends_with(".plist") ? "" : ".plist");
}

Node* childOf(const Node* node, std::string_view name)
{
    return node ? node->getChildByName(name) : nullptr;
}

} // namespace

namespace JTUtils {

ParticleSystem* playParticle(std::string_view name, Node* parent, int z)
{
    if (name.empty() || !parent)
        return nullptr;
    return GameUtils::playParticleToNode2(parent, fileOf(name), parent->getContentSize().center(), false, z);
}

ParticleSystem* orderPlayParticle(Node* parent, std::initializer_list<std::string_view> names)
{
    if (names.size() == 0)
        return nullptr;
    std::size_t& turn = immortal<Turns>()[fmt::to_string(fmt::join(names, ""))];
    // With three names the turn runs 0, 1, 2 and is then left at 3, which wraps to 0 here on the
    // next call.
    if (turn >= names.size())
        turn = 0;
    // The turn moves on before the effect is made, so a file that fails to load is not tried again
    // until its next round.
    return playParticle(names.begin()[turn++], parent);
}

void setIsParticlesInNodeVisible(Node* node, bool visible)
{
    if (!node)
        return;
    for (const Ref<Node>& child : node->getChildren()) {
        auto* effect = dynamic_cast<ParticleSystem*>(child.get());
        if (!effect)
            continue;
        // Must be off before stopSystem, or an effect that has finished would remove itself and
        // could not be restarted.
        effect->setAutoRemoveOnFinish(false);
        effect->setVisible(visible);
        if (visible)
            effect->resetSystem();
        else
            effect->stopSystem();
    }
}

} // namespace JTUtils

namespace GameUtils {

ParticleSystemQuadEx* playParticle(Node* node, std::string_view file, Vec2 offset, int z, bool withSound)
{
    Node* parent = node ? node->getParent() : nullptr;
    if (!parent)
        return nullptr;
    if (file == "particles/step04.plist")
        Common::sound.play("narrator:girl");

    ParticleSystemQuadEx* effect = playParticleToNode2(parent, file, node->getPosition() + offset, withSound, z);
    // Under a parent scaled by 2 the effect gets 0.5. The x scale stands for both axes, and zero
    // is skipped because it cannot be divided by.
    if (effect && parent->getScaleX() != 0.f)
        effect->setScale(1.f / parent->getScaleX());
    return effect;
}

ParticleSystemQuadEx* playParticleToNode(Node* parent, std::string_view file, Vec2 worldPoint, bool withSound, int z)
{
    return parent ? playParticleToNode2(parent, file, parent->toLocal(worldPoint), withSound, z) : nullptr;
}

ParticleSystemQuadEx* playParticleToNode2(Node* parent, std::string_view file, Vec2 point, bool withSound, int z)
{
    ParticleSystemQuadEx* effect = parent ? ParticleSystemQuadEx::create(file, withSound) : nullptr;
    if (effect) {
        effect->setAutoRemoveOnFinish(true);
        effect->setPosition(point);
        parent->addChild(effect, z);
    }
    return effect;
}

void onPlayParticle2(Node* node, std::string_view name, Vec2 point, std::string_view childName, int z, float scale)
{
    // An existing child is just moved: name, z and scale matter only when the effect is first
    // made.
    if (Node* child = childOf(node, childName)) {
        child->setPosition(point);
    } else if (Node* effect = playParticleToNode2(node, fileOf(name), point, true, z)) {
        // The name is what lets later calls find this effect instead of adding a second one.
        effect->setName(childName);
        effect->setScale(scale);
        if (node->getParent())
            effect->setRotation(-node->getParent()->getRotation());
    }
}

void onPlayParticle(Node* node, std::string_view /*file*/, Vec2 point, std::string_view childName, int /*z*/)
{
    if (auto* effect = dynamic_cast<ParticleSystem*>(childOf(node, childName))) {
        // An effect still emitting is not reset, as a restart on each movement of the finger would
        // keep cutting it short.
        if (!effect->isEmitting())
            effect->resetSystem();
        effect->setPosition(point);
    }
}

void pauseParticle(Node* node, std::string_view childName)
{
    if (auto* effect = dynamic_cast<ParticleSystem*>(childOf(node, childName)))
        effect->stopSystem();
}

void updateParticlePostion(Node* node, Vec2 point, std::string_view childName)
{
    if (Node* child = childOf(node, childName))
        child->setPosition(point);
}

void removeParticle(Node* node, std::string_view childName)
{
    if (node)
        node->removeChildByName(childName);
}

} // namespace GameUtils
} // namespace mirel
