/*
 * Builds the grey program under the name "gray" in the shared shader table, and one material
 * around it on first use.
 */
#include "framework/draw/QXSpriteShaderGray.h"

#include "framework/draw/QXSpriteShader.h"

namespace mirel {

namespace {

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. Alpha is
// kept.
constexpr std::string_view kGray = R"(
void main()
{
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

struct Shared {
    Ref<Material> material;
};

} // namespace

Program* QXSpriteShaderGray::getShader()
{
    return QXSpriteShader::addShader("gray", kGray);
}

Material* QXSpriteShaderGray::getGrayMaterial()
{
    Ref<Material>& material = immortal<Shared>().material;
    if (!material)
        material = Material::create(getShader());
    return material;
}

} // namespace mirel
