/*
 * Holds the fragment shaders of two blurs and a mosaic, and feeds them before drawing. Each class
 * registers its source under its own name, and its bind method passes on the texture's size, plus
 * the radius or block side where these can be set.
 */
#include "framework/draw/BlurShaders.h"

namespace mirel {

namespace {

// In both blurs "resolution" is the size of one texel, and a sample counts for less the farther out it lies.

constexpr std::string_view kBlur = R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleStep;

void main()
{
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float x = sampleStep - blurRadius; x < blurRadius; x += sampleStep) {
        for (float y = sampleStep - blurRadius; y < blurRadius; y += sampleStep) {
            float weight = (blurRadius - abs(x)) * (blurRadius - abs(y));
            sum += weight * texture2D(u_texture, v_texCoord + vec2(x, y) * resolution);
            total += weight;
        }
    }
    gl_FragColor = sum / total * v_fragmentColor;
}
)";

// The offsets -10/3, -5/3, 0, 5/3 and 10/3 are those that kBlur takes with radius 5 and 3 samples.
// Along one axis their weights are 5/3, 10/3, 5, 10/3 and 5/3, which add up to 15, so the 25
// samples weigh 15 * 15 = 225. A change of the default radius or sample count needs new numbers
// here.
constexpr std::string_view kBlurQuick = R"(
uniform vec2 resolution;

void main()
{
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            vec2 offset = vec2(x, y) * (5.0 / 3.0);
            vec2 weight = 5.0 - abs(offset);
            sum += weight.x * weight.y * texture2D(u_texture, v_texCoord + offset * resolution);
        }
    }
    gl_FragColor = sum / 225.0 * v_fragmentColor;
}
)";

// Here "resolution" is the size of the texture.
constexpr std::string_view kMosaic = R"(
uniform vec2 resolution;
uniform float mosaic;

void main()
{
    vec2 intoBlock = mod(gl_FragCoord.xy, mosaic);
    vec4 sum = vec4(0.0);
    for (float x = 0.0; x < mosaic; x += 1.0)
        for (float y = 0.0; y < mosaic; y += 1.0)
            sum += texture2D(u_texture, v_texCoord - (intoBlock + vec2(x, y)) / resolution);
    gl_FragColor = sum / (mosaic * mosaic);
}
)";

} // namespace

Program* QXSpriteShaderBlur::getShader()
{
    return addShader(kName, kBlur);
}

std::string QXSpriteShaderBlur::getShaderFrag() const
{
    return std::string(kBlur);
}

void QXSpriteShaderBlur::onInitShaderEnded()
{
    // Puts back the defaults, so a radius or sample count set before this call is lost.
    radius_ = kRadius;
    samples_ = kSamples;
}

void QXSpriteShaderBlur::onDrawBindParameters(Material& material)
{
    // Turns offsets in pixels into texture coordinates: for a side of 200 pixels, one pixel is
    // 0.005.
    material.set("resolution", 1.f / getTexture()->getSize().toVec2());
    material.set("blurRadius", radius_);
    // By default 5 / 3, which gives five samples along each axis. The setter keeps the count above
    // 1, so the step is shorter than the radius.
    material.set("sampleStep", radius_ / samples_);
}

Program* QXSpriteShaderBlurQuick::getShader()
{
    return addShader(kName, kBlurQuick);
}

std::string QXSpriteShaderBlurQuick::getShaderFrag() const
{
    return std::string(kBlurQuick);
}

void QXSpriteShaderBlurQuick::onDrawBindParameters(Material& material)
{
    material.set("resolution", 1.f / getTexture()->getSize().toVec2());
}

Program* QXSpriteShaderMosaic::getShader()
{
    return addShader(kName, kMosaic);
}

std::string QXSpriteShaderMosaic::getShaderFrag() const
{
    return std::string(kMosaic);
}

void QXSpriteShaderMosaic::onDrawBindParameters(Material& material)
{
    // The size itself, not its inverse as in the blurs, because this shader divides by it. The
    // work grows with the square of the side: the default of 12 reads 144 texels for each pixel.
    material.set("resolution", getTexture()->getSize().toVec2());
    material.set("mosaic", side_);
}

} // namespace mirel
