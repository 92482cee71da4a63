#pragma once

#include "engine/particles/ParticleSystem.h"

#include <string_view>

namespace mirel {

/// A particle effect with a sound of its own: "particles/magic.plist" goes with the sound key "Effect:magic".
class ParticleSystemQuadEx final : public ParticleSystem {
public:
    /// Null, and silent, when the file cannot be read.
    static ParticleSystemQuadEx* create(std::string_view file, bool withSound = true);

    /// Silent for a name without a folder or an extension, and when the sound table has no such key.
    static void playSoundEffect(std::string_view file);
};

} // namespace mirel
