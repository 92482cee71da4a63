#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Layer.h"

/// What those who change the scene have in common.
namespace mirel::stage {

/// A new scene that holds nothing but this layer.
inline Scene* sceneOf(Node* layer)
{
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

/// Until a time of the steady clock, which the player cannot set; negative once it has passed.
inline float secondsUntil(std::int64_t steadyMs)
{
    return static_cast<float>(steadyMs - clock::steadyMs()) / 1000.f;
}

} // namespace mirel::stage
