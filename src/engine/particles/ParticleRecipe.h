#pragma once

#include "engine/core/Geometry.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// What a particle file says. The members have the names of its keys; docs/art.md describes the file.
struct ParticleRecipe {
    static constexpr float kEndless = -1.f;
    static constexpr int kMaxCapacity = 10000;

    /// A value that each particle takes at random, up to `variance` away on either side.
    struct Varied {
        float value = 0.f;
        float variance = 0.f;
    };

    /// Nothing, and noted as missing, when the file cannot be read as a recipe.
    static std::optional<ParticleRecipe> load(std::string_view file);

    /// As an asset's name, no longer relative to the file.
    std::string texture;
    /// In texels from the top left: the part of the texture that holds this effect's squares, so that effects drawn
    /// together can share one texture, and one draw call. None is the whole texture.
    std::optional<Rect> region;
    int columns = 1;
    bool additive = false;
    bool follow = false;

    int capacity = 0;
    float duration = kEndless;
    float rate = 0.f;
    int burst = 0;

    Varied life;
    Varied x, y;
    /// Degrees, counter-clockwise from +x.
    Varied angle;
    Varied speed;
    Varied radialAcceleration, tangentialAcceleration;
    Vec2 gravity;
    float drag = 0.f;

    Varied startSize, endSize;
    /// Degrees, clockwise.
    Varied startSpin, endSpin;

    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f};
    glm::vec4 colorVariance{0.f};
    std::vector<glm::vec3> palette;
    float fadeIn = 0.f;
};

} // namespace mirel
