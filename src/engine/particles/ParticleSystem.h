#pragma once

#include "engine/particles/ParticleRecipe.h"
#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace mirel {

/// A node that sends out particles from its origin. It emits from the moment it enters the running scene.
///
/// Turning the emitter aims its particles, but gravity keeps its direction unless they are grouped with it.
class ParticleSystem : public Node, public Painted {
public:
    /// What becomes of living particles when the emitter moves.
    enum class PositionType {
        /// They stay where they are in the world.
        Free,
        /// They stay where they are in the emitter's parent, and so move with that.
        Relative,
        /// They move with the emitter.
        Grouped,
    };

    /// Null when the file or its texture cannot be read.
    static ParticleSystem* create(std::string_view file);
    bool initWithFile(std::string_view file);

    /// Ends the emission; the living particles run their course.
    void stopSystem() { emitting_ = false; }
    /// Removes all particles and starts the emission afresh.
    void resetSystem();
    /// Emits again, for the whole duration, and leaves the living particles be.
    void resumeSystem();
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Leaves its parent once the emission has ended and the last particle has died.
    bool isAutoRemoveOnFinish() const { return removesItself_; }
    void setAutoRemoveOnFinish(bool removes) { removesItself_ = removes; }

    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type);

    /// This system's own copy. A change tells on the particles born after it.
    ParticleRecipe& getRecipe() { return recipe_; }
    /// Both ends of the colour, keeping their opacity.
    void setParticleColor(Rgb color);

    Texture* getTexture() const { return texture_; }
    /// Gives every particle the whole of this texture. Null is skipped.
    void setTexture(Texture* texture);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    struct Particle {
        /// From the emitter's space, as it lay at the birth, to the one that the particle stays in.
        Affine birthplace;
        /// These three are in the first of those spaces.
        Vec2 position;
        Vec2 velocity;
        Vec2 gravity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize;
        float startSpin, endSpin;
        glm::vec4 startColor, endColor;
        int column;
    };

    /// From the emitter's space to the one that its particles stay in.
    Affine getToHome() const;
    void emit(float dt);
    Particle makeParticle(const Affine& birthplace) const;
    void advance(Particle& particle, float dt) const;
    Rgba colorOf(const Particle& particle, const glm::vec4& tint) const;

    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    bool removesItself_ = false;

    bool emitting_ = true;
    bool burstIsDue_ = true;
    float elapsed_ = 0.f;
    /// The fraction of a particle that the rate has earned.
    float owed_ = 0.f;
};

} // namespace mirel
