/*
 * Builds the fragment shaders that recolour a sprite. Most are one colour expression put into a
 * common program that reads the sprite and a mask texture; four of these go through hue,
 * saturation and lightness and differ only in which parts they borrow. The last class has no mask
 * texture and dyes with a single colour that it binds before drawing.
 */
#include "framework/draw/ColorShaders.h"

#include <fmt/format.h>

namespace mirel {

namespace {

/// Hue, saturation and lightness are x, y and z, each from 0 to 1.
constexpr const char* kHsl = R"(
vec3 toHsl(vec3 rgb)
{
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float range = high - low;
    float lightness = (high + low) / 2.0;
    if (range == 0.0)
        return vec3(0.0, 0.0, lightness);

    float sixths = rgb.r == high ? (rgb.g - rgb.b) / range
                 : rgb.g == high ? (rgb.b - rgb.r) / range + 2.0
                                 : (rgb.r - rgb.g) / range + 4.0;
    return vec3(fract(sixths / 6.0), range / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 toRgb(vec3 hsl)
{
    // Each channel is full within a sixth of a turn of its own hue, and gone a third of a turn from it.
    vec3 turnsAway = abs(fract(hsl.x - vec3(0.0, 1.0, 2.0) / 3.0 + 0.5) - 0.5);
    vec3 pure = clamp(2.0 - 6.0 * turnsAway, 0.0, 1.0);
    float reach = hsl.y * min(hsl.z, 1.0 - hsl.z);
    return mix(vec3(hsl.z - reach), vec3(hsl.z + reach), pure);
}
)";

/// A program whose colour is an expression of the sprite's texel `s` and the mask's texel `m`.
std::string withMask(std::string_view color)
{
    // fmt turns the doubled braces into single ones and puts the expression in place of {}. The
    // parentheses around it let a conditional expression be multiplied as a whole.
    return fmt::format(R"(
uniform sampler2D u_mask;

void main()
{{
    vec4 s = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_fragmentColor * ({});
}}
)",
                       color);
}

/// A program that takes from the mask those of hue, saturation and lightness that are 1 here.
std::string borrowingHsl(int hue, int saturation, int lightness)
{
    // A weight of 1 takes that part from the mask and 0 keeps the sprite's: (1, 0, 0) gives the
    // mask's hue with the sprite's saturation and lightness.
    const std::string mixed =
        fmt::format("toRgb(mix(toHsl(s.rgb), toHsl(m.rgb), vec3({}, {}, {})))", hue, saturation, lightness);
    // The conversion functions come first, as GLSL needs them declared before main uses them.
    // Where the mask or the sprite is fully transparent, the sprite's texel stays as it is.
    return kHsl + withMask(fmt::format("m.a == 0.0 || s.a == 0.0 ? s : vec4({}, s.a)", mixed));
}

} // namespace

std::string QXSpriteShaderHue::getShaderFrag() const
{
    return borrowingHsl(1, 0, 0);
}

std::string QXSpriteShaderSaturation::getShaderFrag() const
{
    return borrowingHsl(0, 1, 0);
}

std::string QXSpriteShaderLuminosity::getShaderFrag() const
{
    return borrowingHsl(0, 0, 1);
}

std::string QXSpriteShaderColor::getShaderFrag() const
{
    return borrowingHsl(1, 1, 0);
}

std::string QXSpriteShaderScreen::getShaderFrag() const
{
    // Never darker than the sprite: 0.5 with 0.5 gives 1 - 0.5 * 0.5 = 0.75.
    return withMask("vec4(1.0 - (1.0 - s.rgb) * (1.0 - m.rgb), s.a)");
}

std::string QXSpriteShaderMultiply::getShaderFrag() const
{
    return withMask("s * m");
}

std::string QXSpriteShaderOverlay::getShaderFrag() const
{
    // Below 0.5 the sprite's channel is multiplied, from there on it is screened: with a mask of
    // 0.5, 0.25 stays 0.25 and 0.75 stays 0.75. At 0.5 both formulas give the mask's value, so
    // there is no visible jump.
    return withMask("vec4(mix(2.0 * s.rgb * m.rgb, 1.0 - 2.0 * (1.0 - s.rgb) * (1.0 - m.rgb), step(0.5, s.rgb)), s.a)");
}

std::string QXSpriteShaderColorHSL::getShaderFrag() const
{
    // Joined without fmt, so the braces here are single. The colour's saturation and lightness
    // scale the sprite's: a lightness of 0.5 turns 0.8 into 0.4. Black, the colour until one is
    // set, therefore gives black.
    return std::string(kHsl).append(R"(
uniform vec3 c_mask;
uniform float s_scale;
uniform float l_scale;

void main()
{
    vec4 s = texture2D(u_texture, v_texCoord);
    vec3 dyed = toHsl(c_mask) * vec3(1.0, toHsl(s.rgb).yz * vec2(s_scale, l_scale));
    gl_FragColor = v_fragmentColor * vec4(toRgb(dyed), s.a);
}
)");
}

void QXSpriteShaderColorHSL::onDrawBindParameters(Material& material)
{
    material.set("c_mask", maskColor_);
    material.set("s_scale", saturationScale_);
    material.set("l_scale", luminosityScale_);
}

} // namespace mirel
