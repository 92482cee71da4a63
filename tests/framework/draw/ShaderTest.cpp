/*
 * Draws sprites with special shaders and reads the colours back from the screen. The helpers show
 * one sprite at a time in the corner, plain or with a mask, or with a black and white edge for
 * blurs and mosaics. Expected values come from the blend formulas, with a small tolerance for
 * rounding on the graphics card.
 */
#include "../nodes/NodeTest.h"

#include "framework/draw/BlurShaders.h"
#include "framework/draw/ColorShaders.h"

namespace mirel {
namespace {

MATCHER_P(IsAbout, color, testing::PrintToString(color))
{
    // Compares red, green and blue and leaves alpha out, so it takes an Rgba against an Rgb.
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class ShaderTest : public NodeTest {
protected:
    static Ref<Texture> plain(Rgba color) { return Texture::create(Image(48, 48, color)); }

    /// Alone in the lower left corner of the screen.
    template <class T> T* show(Texture* texture)
    {
        // An earlier sprite would otherwise share the corner with the new one.
        scene()->removeAllChildren();
        T* sprite = add(make<T>());
        sprite->initWithTexture(texture);
        sprite->setAnchorPoint({});
        return sprite;
    }

    template <class T> Rgba mixed(Rgb sprite, Rgb mask, std::uint8_t maskAlpha = kOpaque)
    {
        show<T>(plain(withAlpha(sprite)))->setMaskTexture(plain(withAlpha(mask, maskAlpha)));
        return pixelAt({10, 10});
    }

    /// Black, and white from column 24 on.
    static Ref<Texture> edge()
    {
        Image image(48, 48, kEmpty);
        for (int y = 0; y < 48; ++y)
            std::ranges::fill(image.getRow(y).subspan(24), withAlpha(kWhite));
        return Texture::create(image);
    }
    int brightnessAt(int x) { return pixelAt({x + 0.5f, 24.f}).r; }
};

TEST_F(ShaderTest, MasksMixChannelByChannel)
{
    const Rgb sprite{64, 128, 191};
    const Rgb mask{128, 128, 64};
    // Red by screen: 255 - 191 * 127 / 255 = 160. Overlay multiplies dark channels and screens
    // light ones, so 191 gives 255 - 2 * 64 * 191 / 255 = 159.
    EXPECT_THAT(mixed<QXSpriteShaderScreen>(sprite, mask), IsAbout(Rgb{160, 192, 207}));
    EXPECT_THAT(mixed<QXSpriteShaderMultiply>(sprite, mask), IsAbout(Rgb{32, 64, 48}));
    EXPECT_THAT(mixed<QXSpriteShaderOverlay>(sprite, mask), IsAbout(Rgb{64, 128, 159}));
}

TEST_F(ShaderTest, MasksLendHueSaturationOrLightness)
{
    // Orange: hue 30, saturation 1, lightness 0.4. Violet: hue 270, saturation 0.5, lightness 0.6.
    const Rgb orange{204, 102, 0};
    const Rgb violet{153, 102, 204};
    // Hue alone is taken here: 270 with the sprite's saturation 1 and lightness 0.4 is (102, 0,
    // 204).
    EXPECT_THAT(mixed<QXSpriteShaderHue>(orange, violet), IsAbout(Rgb{102, 0, 204}));
    EXPECT_THAT(mixed<QXSpriteShaderSaturation>(orange, violet), IsAbout(Rgb{153, 102, 51}));
    EXPECT_THAT(mixed<QXSpriteShaderColor>(orange, violet), IsAbout(Rgb{102, 51, 153}));
    EXPECT_THAT(mixed<QXSpriteShaderLuminosity>(orange, violet), IsAbout(Rgb{255, 153, 51}));
    EXPECT_THAT(mixed<QXSpriteShaderHue>(orange, violet, 0), IsAbout(orange));

    auto* dyed = show<QXSpriteShaderColorHSL>(plain(withAlpha(orange)));
    dyed->setMaskColor({0, 255, 0});
    dyed->setSaturationScale(0.5f);
    dyed->setLuminosityScale(2.f);
    // This is hue 120, saturation 0.5 and lightness 0.4, which fits 0.4 * 0.5 * 2 for the
    // lightness of sprite, mask colour and scale.
    EXPECT_THAT(pixelAt({10, 10}), IsAbout(Rgb{51, 153, 51}));
}

TEST_F(ShaderTest, BothBlursSoftenAnEdgeAlikeAndOneCanReachFarther)
{
    show<QXSpriteShaderBlurQuick>(edge());
    const int quick = brightnessAt(22);
    EXPECT_NEAR(quick, 66, 3);
    EXPECT_EQ(brightnessAt(18), 0);

    auto* blur = show<QXSpriteShaderBlur>(edge());
    blur->setBlurRadius(0.f);
    blur->setBlurSampleNum(1.f);
    // Radius 0 and one sample still blur as much as the quick shader. Column 18 lies six from the
    // edge, within reach only at the larger radius.
    EXPECT_NEAR(brightnessAt(22), quick, 1);
    blur->setBlurRadius(12.f);
    EXPECT_GT(brightnessAt(18), 10);
    // A name already registered returns its program, and the source given is not used.
    EXPECT_EQ(blur->getMaterial()->getProgram(), QXSpriteShader::addShader("blur", "ignored"));
}

TEST_F(ShaderTest, AMosaicShowsBlocks)
{
    show<QXSpriteShaderMosaic>(edge())->setMosaic(10.f);
    EXPECT_THAT(brightnessAt(30), testing::AllOf(testing::Gt(140), testing::Lt(190)));
    // Blocks are 10 wide: 30 to 39 share one colour, while 29 belongs to a black block although
    // white starts at 24.
    EXPECT_EQ(brightnessAt(39), brightnessAt(30));
    EXPECT_EQ(brightnessAt(29), 0);
}

TEST_F(ShaderTest, ABlendEquationCoversTheSpritesChildrenAndNothingAfter)
{
    box({100, 100}, scene())->setScale(4.f);
    QXSpriteBlendEquation* cut = add(QXSpriteBlendEquation::create("nothing.png"));
    box({100, 100}, cut, kRed.rgb())->setBlendFunc(kAdditiveBlend);
    box({400, 100}, scene(), kBlue.rgb());

    cut->setBlendGlFuncReverseSutract();
    // Reverse subtract takes the red child from the white behind it and leaves cyan; plain
    // subtract takes white from red, which stops at 0. The blue box is drawn later and must be
    // blended normally again.
    EXPECT_THAT(pixelAt({100, 100}), IsAbout(Rgb{0, 255, 255}));
    EXPECT_EQ(pixelAt({400, 100}), kBlue);
    cut->setBlendGlFuncSubtract();
    EXPECT_THAT(pixelAt({100, 100}), IsAbout(kBlack));
}

} // namespace
} // namespace mirel
