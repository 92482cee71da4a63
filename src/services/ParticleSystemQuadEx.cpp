/*
 * Makes a particle effect from its file and, once that has loaded, plays the sound whose key comes
 * from the file's bare name.
 */
#include "services/ParticleSystemQuadEx.h"

#include "services/Common.h"

#include <fmt/format.h>

namespace mirel {

ParticleSystemQuadEx* ParticleSystemQuadEx::create(std::string_view file, bool withSound)
{
    auto* effect = makeWith<ParticleSystemQuadEx>([&](ParticleSystem& system) { return system.initWithFile(file); });
    if (effect && withSound)
        playSoundEffect(file);
    return effect;
}

void ParticleSystemQuadEx::playSoundEffect(std::string_view file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string_view::npos)
        return;
    // The last dot ends the name, so "particles/a.b.plist" asks for "Effect:a.b".
    const std::string_view name = file.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos)
        Common::sound.play(fmt::format("Effect:{}", name.substr(0, dot)));
}

} // namespace mirel
