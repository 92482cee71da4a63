/*
 * Runs a particle effect: each update moves the living particles, drops the dead and then emits
 * new ones, and draw turns the living into textured quads. A particle moves in the emitter's space
 * as it lay at its birth. Its birthplace carries it from there to its home space, which the
 * position type chooses: the world, the parent or the emitter itself. Most random choices are made
 * once, in makeParticle, so later changes to the recipe mostly reach newborns; drag, fade-in,
 * columns and blending are read from the recipe while particles live.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

float eitherWay()
{
    return rng::between(-1.f, 1.f);
}

// Evenly spread: a value of 5 with a variance of 2 gives 3 to 7.
float pick(ParticleRecipe::Varied varied)
{
    return varied.value + varied.variance * eitherWay();
}

Vec2 direction(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 turnedLeft(Vec2 v)
{
    return {-v.y, v.x};
}

glm::vec3 toUnit(Rgb color)
{
    return glm::vec3(color.r, color.g, color.b) / float{kOpaque};
}

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    return makeWith<ParticleSystem>([&](ParticleSystem& system) { return system.initWithFile(file); });
}

bool ParticleSystem::initWithFile(std::string_view file)
{
    auto recipe = ParticleRecipe::load(file);
    Texture* texture = recipe ? textures().load(recipe->texture) : nullptr;
    if (!texture)
        return false;
    // Replaced only once the texture has loaded, so a failed call leaves the system as it was.
    recipe_ = std::move(*recipe);
    texture_ = texture;
    positionType_ = recipe_.follow ? PositionType::Grouped : PositionType::Free;
    resetSystem();
    return true;
}

void ParticleSystem::resetSystem()
{
    particles_.clear();
    resumeSystem();
}

void ParticleSystem::resumeSystem()
{
    emitting_ = burstIsDue_ = true;
    elapsed_ = owed_ = 0.f;
}

void ParticleSystem::setPositionType(PositionType type)
{
    // Undoing the old home and applying the new one rewrites each birthplace, so that living
    // particles stay where they are seen and only follow a different space from now on. The old
    // home must be taken before the type changes.
    const Affine fromOldHome = getToHome().inverse();
    positionType_ = type;
    const Affine move = getToHome() * fromOldHome;
    for (Particle& particle : particles_)
        particle.birthplace = move * particle.birthplace;
}

void ParticleSystem::setParticleColor(Rgb color)
{
    // Newborns are multiplied by a palette entry, so a palette left in place would tint the new
    // colour.
    recipe_.startColor = {toUnit(color), recipe_.startColor.a};
    recipe_.endColor = {toUnit(color), recipe_.endColor.a};
    recipe_.palette.clear();
}

void ParticleSystem::setTexture(Texture* texture)
{
    if (!texture)
        return;
    texture_ = texture;
    // The region and the columns describe the old picture and would cut the new one wrongly.
    recipe_.region.reset();
    recipe_.columns = 1;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    for (Particle& particle : particles_)
        advance(particle, dt);
    // Removal comes before emission, so the dead make room for newborns in the same step. It also
    // keeps age below life, and so progress below 1, for everything drawn.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });

    if (emitting_)
        emit(dt);
    else if (removesItself_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toTarget)
{
    if (particles_.empty() || !texture_ || toTarget.determinant() == 0.f)
        return;
    // From the home space back to the emitter, then on to the target. For grouped particles the
    // first part is the identity.
    const Affine homeToTarget = toTarget * getToHome().inverse();
    const Paint paint = getPaint(*this, texture_);
    const glm::vec4 tint(toUnit(getDisplayedColor()), getDisplayedOpacity() / float{kOpaque});
    const Vec2 texels = texture_->getSize().toVec2();
    const Rect uvs = recipe_.region
                         ? Rect::between(recipe_.region->origin() / texels, recipe_.region->topRight() / texels)
                         : Rect(0, 0, 1, 1);
    // A region 128 texels wide at x = 64 in a texture of 256 spans u from 0.25 to 0.75; with 4
    // columns each takes 0.125, and column 2 starts at 0.5.
    const float columnWidth = uvs.width / static_cast<float>(recipe_.columns);

    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // Spin is clockwise and direction() counter-clockwise, hence the minus. The vector's
        // length is the size, so it and its left turn scale the unit square as well as turning it.
        const Vec2 right = direction(-glm::mix(particle.startSpin, particle.endSpin, progress)) *
                           glm::mix(particle.startSize, particle.endSize, progress);
        // The column was drawn at birth, and the recipe may have fewer columns since; the
        // remainder keeps it in range.
        const float left = uvs.x + static_cast<float>(particle.column % recipe_.columns) * columnWidth;
        renderer.drawQuad(paint,
                          makeQuad({-0.5f, -0.5f, 1, 1}, {left, uvs.minY()}, {left + columnWidth, uvs.maxY()},
                                   colorOf(particle, tint)),
                          homeToTarget * particle.birthplace * Affine{right, turnedLeft(right), particle.position});
    }
}

Affine ParticleSystem::getToHome() const
{
    switch (positionType_) {
    case PositionType::Free: return getNodeToWorld();
    case PositionType::Relative: return getNodeToParent();
    case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::emit(float dt)
{
    // A negative duration never ends. The last step earns only the time that was left: with a
    // duration of 1, 0.99 elapsed and a dt of 0.02, it counts 0.01. A duration of 0 still sends
    // its burst.
    const bool isLastStep = recipe_.duration >= 0.f && elapsed_ + dt >= recipe_.duration;
    owed_ += recipe_.rate * (isLastStep ? std::max(recipe_.duration - elapsed_, 0.f) : dt);
    if (std::exchange(burstIsDue_, false))
        owed_ += static_cast<float>(recipe_.burst);
    elapsed_ += dt;
    emitting_ = !isLastStep;

    // Those that find no room are not born later instead, which would make the stream pulse.
    const int room = std::min(recipe_.capacity, ParticleRecipe::kMaxCapacity) - getParticleCount();
    // At 90 a second, a step of 1/60 s owes 1.5: one is born and 0.5 is carried over, so the next
    // step has two. If the capacity was lowered below the living count, room is negative and none
    // is born.
    const int count = static_cast<int>(std::min(owed_, static_cast<float>(room)));
    owed_ -= std::floor(owed_);
    const Affine birthplace = getToHome();
    for (int i = 0; i < count; ++i)
        particles_.push_back(makeParticle(birthplace));
}

ParticleSystem::Particle ParticleSystem::makeParticle(const Affine& birthplace) const
{
    // Progress is age divided by life, so life must stay above 0.
    constexpr float kShortestLife = 0.001f;
    // One shade serves both ends of the colour, so a particle that starts redder also ends redder,
    // within the clamp.
    const glm::vec4 shade = recipe_.colorVariance * glm::vec4{eitherWay(), eitherWay(), eitherWay(), eitherWay()};
    const auto& palette = recipe_.palette;
    const glm::vec4 hue(palette.empty() ? glm::vec3(1.f) : palette[rng::below(static_cast<int>(palette.size()))], 1.f);
    const Vec2 heading = direction(pick(recipe_.angle));
    // Gravity is given along the home space's axes. Scaling it by the emitter's mean scale and
    // taking it back through the birthplace lets a turned emitter's particles still fall the same
    // way, and a doubled one's fall twice as fast.
    const float scale = std::sqrt(std::abs(birthplace.determinant()));

    return {.birthplace = birthplace,
            .position = {pick(recipe_.x), pick(recipe_.y)},
            .velocity = heading * pick(recipe_.speed),
            .gravity = birthplace.inverse().applyToVector(recipe_.gravity * scale),
            .radialAcceleration = pick(recipe_.radialAcceleration),
            .tangentialAcceleration = pick(recipe_.tangentialAcceleration),
            .age = 0.f,
            .life = std::max(pick(recipe_.life), kShortestLife),
            .startSize = std::max(pick(recipe_.startSize), 0.f),
            .endSize = std::max(pick(recipe_.endSize), 0.f),
            .startSpin = pick(recipe_.startSpin),
            .endSpin = pick(recipe_.endSpin),
            .startColor = glm::clamp(recipe_.startColor + shade, 0.f, 1.f) * hue,
            .endColor = glm::clamp(recipe_.endColor + shade, 0.f, 1.f) * hue,
            .column = rng::below(recipe_.columns)};
}

void ParticleSystem::advance(Particle& particle, float dt) const
{
    const float distance = glm::length(particle.position);
    // At the origin itself no direction leads outwards, so neither acceleration acts there.
    const Vec2 outwards = distance > 0.f ? particle.position / distance : Vec2{};
    particle.velocity += dt * (particle.gravity + outwards * particle.radialAcceleration +
                               turnedLeft(outwards) * particle.tangentialAcceleration);
    // Exponential decay makes the slowing independent of the frame rate: a drag of 2 leaves about
    // 37% of the speed after half a second, in however many steps.
    particle.velocity *= std::exp(-recipe_.drag * dt);
    particle.position += particle.velocity * dt;
    particle.age += dt;
}

Rgba ParticleSystem::colorOf(const Particle& particle, const glm::vec4& tint) const
{
    const float progress = particle.age / particle.life;
    glm::vec4 color = glm::mix(particle.startColor, particle.endColor, progress) * tint;
    // fadeIn is a share of the life: at 0.2, a progress of 0.05 shows a quarter of the opacity. At
    // 0 the branch is not taken, so nothing is divided by it.
    if (progress < recipe_.fadeIn)
        color.a *= progress / recipe_.fadeIn;
    const float alpha = color.a * kOpaque;
    // Premultiplied colour with no alpha adds light under the ordinary blend, which a layout is free to set.
    return {toChannel(color.r * alpha), toChannel(color.g * alpha), toChannel(color.b * alpha),
            toChannel(recipe_.additive ? 0.f : alpha)};
}

} // namespace mirel
