/*
 * Reads a particle file into a ParticleRecipe, one key at a time. Only a texture name and a
 * capacity of at least 1 are required; the other keys fall back to defaults. Counts and rates are
 * forced into range here, while the varied values are taken as written and limited when a particle
 * is made.
 */
#include "engine/particles/ParticleRecipe.h"

#include "engine/core/Missing.h"
#include "engine/storage/Plist.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace mirel {

namespace {

constexpr int kMaxColumns = 256;

/// Fills a vector from an array of numbers; what the array lacks stays as it is.
template <class Vector> Vector readVector(const Plist& numbers, Vector vector)
{
    // An array that is too short is no error: [5] read over (0, 0) gives (5, 0), so a varied value
    // may leave out its variance. Surplus numbers are ignored.
    const Plist::Array& array = numbers.asArray();
    for (int i = 0; i < Vector::length() && static_cast<std::size_t>(i) < array.size(); ++i)
        vector[i] = array[i].asFloat(vector[i]);
    return vector;
}

/// None unless the array holds four numbers and the rectangle has an area.
std::optional<Rect> readRegion(const Plist& numbers)
{
    if (numbers.asArray().size() != 4)
        return std::nullopt;
    const glm::vec4 edges = readVector(numbers, glm::vec4(0.f));
    // Written as a negated test so that NaN sizes fail it too. One infinite or NaN edge spoils the
    // sum, which lets a single check cover all four.
    if (!(edges.z > 0.f && edges.w > 0.f) || !std::isfinite(edges.x + edges.y + edges.z + edges.w))
        return std::nullopt;
    return Rect(edges.x, edges.y, edges.z, edges.w);
}

ParticleRecipe::Varied readVaried(const Plist& pair)
{
    const Vec2 numbers = readVector(pair, Vec2{});
    return {numbers.x, numbers.y};
}

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file)
{
    const Plist plist = Plist::load(file);
    if (!plist["texture"].isString() || plist["capacity"].asInt() < 1) {
        missing::note("file", file);
        return std::nullopt;
    }

    // The texture is named relative to the recipe: "fx/a.plist" with "../img/b.png" gives
    // "img/b.png". The initialisers must keep the order in which the members are declared.
    ParticleRecipe recipe{
        .texture = std::filesystem::path(file).replace_filename(plist["texture"].asString()).lexically_normal(),
        .region = readRegion(plist["region"]),
        .columns = std::clamp(plist["columns"].asInt(1), 1, kMaxColumns),
        .additive = plist["additive"].asBool(),
        .follow = plist["follow"].asBool(),
        .capacity = std::min(plist["capacity"].asInt(), kMaxCapacity),
        .duration = plist["duration"].asFloat(kEndless),
        .rate = std::max(plist["rate"].asFloat(), 0.f),
        .burst = std::clamp(plist["burst"].asInt(), 0, kMaxCapacity),
        .life = readVaried(plist["life"]),
        .x = readVaried(plist["x"]),
        .y = readVaried(plist["y"]),
        .angle = readVaried(plist["angle"]),
        .speed = readVaried(plist["speed"]),
        .radialAcceleration = readVaried(plist["radialAcceleration"]),
        .tangentialAcceleration = readVaried(plist["tangentialAcceleration"]),
        .gravity = readVector(plist["gravity"], Vec2{}),
        .drag = std::max(plist["drag"].asFloat(), 0.f),
        .startSize = readVaried(plist["startSize"]),
        .endSize = readVaried(plist["endSize"]),
        .startSpin = readVaried(plist["startSpin"]),
        .endSpin = readVaried(plist["endSpin"]),
        .startColor = readVector(plist["startColor"], glm::vec4(1.f)),
        .endColor = readVector(plist["endColor"], glm::vec4(1.f)),
        .colorVariance = readVector(plist["colorVariance"], glm::vec4(0.f)),
        .fadeIn = plist["fadeIn"].asFloat(),
    };
    // A colour with fewer than three numbers is filled up with 1.
    for (const Plist& entry : plist["palette"].asArray())
        recipe.palette.push_back(readVector(entry, glm::vec3(1.f)));
    return recipe;
}

} // namespace mirel
