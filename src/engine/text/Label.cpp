/*
 * Shows text in one of two ways. With a bitmap font each glyph is drawn on its own in every frame;
 * otherwise the letters, outline and shadow are printed into one texture, which is drawn as a
 * single rectangle. Changes to text, font, size or box go through `layOut`, which places the
 * glyphs anew and drops the picture. Changes of colour or effects only set `pictureDensity_` to 0,
 * and the next `draw` prints again because the density it wants differs.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

// In points. Layout files may ask for anything.
constexpr float kLargestFontSize = 400.f;
constexpr float kWidestOutline = 24.f;
constexpr float kFarthestShadow = 100.f;
constexpr float kLargestSide = 100000.f;

// The test is written so that NaN, like a negative value, ends up as 0.
float within(float value, float limit)
{
    return value > 0.f ? std::min(value, limit) : 0.f;
}

struct InkLayer {
    InkMask mask;
    Rgba color;
};

/// Lays the layers over each other, the last on top, in the rectangle from `low` to `high`.
Image compose(const std::vector<InkLayer>& layers, glm::ivec2 low, glm::ivec2 high)
{
    Image image(high.x - low.x, high.y - low.y);
    for (const auto& [mask, color] : layers) {
        for (int y = mask.getLow().y; y < mask.getHigh().y; ++y) {
            for (int x = mask.getLow().x; x < mask.getHigh().x; ++x) {
                // The mask's ink thins the layer's alpha, and the colour is premultiplied by the
                // result, as `lay` expects.
                const Rgba over = premultiplied(color.rgb(), modulate(color.a, mask.at(x, y)));
                if (over.a == 0)
                    continue;
                const Rgba under = image.getPixel(x - low.x, y - low.y);
                // What lies below shows through by as much as the top lacks in alpha: not at all
                // under an opaque pixel.
                const auto lay = [&](std::uint8_t top, std::uint8_t bottom) {
                    return static_cast<std::uint8_t>(top + modulate(bottom, kOpaque - over.a));
                };
                image.setPixel(
                    x - low.x, y - low.y,
                    {lay(over.r, under.r), lay(over.g, under.g), lay(over.b, under.b), lay(over.a, under.a)});
            }
        }
    }
    return image;
}

} // namespace

Label* Label::create(std::string_view text, std::string_view font, float fontSize, Size dimensions, HAlign horizontal,
                     VAlign vertical)
{
    // The text goes in last. Until then `layOut` finds an empty string and has no need to open the
    // font.
    Label* label = create();
    label->setFont(font);
    label->setFontSize(fontSize);
    label->setDimensions(dimensions);
    label->setAlignment(horizontal, vertical);
    label->setString(text);
    return label;
}

Label* Label::createWithBitmapFont(std::string_view text, std::string_view file)
{
    Label* label = create();
    if (!label->setBitmapFont(file))
        return nullptr;
    label->setString(text);
    return label;
}

Label::Label()
{
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

void Label::setString(std::string_view text)
{
    // The same text again keeps the layout and the printed picture, so it costs next to nothing to
    // set it repeatedly.
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setFont(std::string_view file)
{
    font_ = file;
    // Must go before `layOut`, which prefers a bitmap font whenever there is one.
    bitmapFont_ = nullptr;
    layOut();
}

void Label::setFontSize(float size)
{
    fontSize_ = within(size, kLargestFontSize);
    layOut();
}

bool Label::setBitmapFont(std::string_view file)
{
    const auto font = BitmapFont::load(file);
    if (!font)
        return false;
    bitmapFont_ = font;
    layOut();
    return true;
}

void Label::setDimensions(Size dimensions)
{
    box_.dimensions = {within(dimensions.width, kLargestSide), within(dimensions.height, kLargestSide)};
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    // The layout turns the number of an alignment into a share of the spare room, so a value out
    // of range would push the text out of its box.
    box_.horizontal = std::clamp(horizontal, HAlign::Left, HAlign::Right);
    box_.vertical = std::clamp(vertical, VAlign::Top, VAlign::Bottom);
    layOut();
}

void Label::setTextColor(Rgba color)
{
    if (std::exchange(textColor_, color) != color)
        pictureDensity_ = 0.f;
}

void Label::enableOutline(Rgba color, float width)
{
    // Effects are no part of the layout: they reach beyond the content size without changing it.
    outline_ = {color, within(width, kWidestOutline)};
    pictureDensity_ = 0.f;
}

void Label::enableShadow(Rgba color, Vec2 offset)
{
    shadow_ = {color, glm::clamp(offset, -kFarthestShadow, kFarthestShadow)};
    pictureDensity_ = 0.f;
}

void Label::disableEffects()
{
    outline_.reset();
    shadow_.reset();
    pictureDensity_ = 0.f;
}

void Label::draw(Renderer& renderer, const Affine& toTarget)
{
    if (bitmapFont_) {
        drawBitmapText(renderer, toTarget);
        return;
    }
    if (layout_.glyphs.empty())
        return;
    if (const float density = chooseDensity(renderer, toTarget); density != pictureDensity_)
        printPicture(density);
    if (!picture_)
        return;

    const Affine toPixels = renderer.getTargetToPixels();
    // The picture is measured in texels, so it is shrunk back to points: at a density of 2, a
    // texel is half a point wide.
    Affine place = toTarget * Affine{{1.f / pictureDensity_, 0.f}, {0.f, 1.f / pictureDensity_}};
    // Unturned and unscaled, the letters are sharpest with their texels right on the pixels.
    if (toTarget.xAxis == Affine{}.xAxis && toTarget.yAxis == Affine{}.yAxis)
        place.origin = toPixels.inverse().apply(glm::round(toPixels.apply(place.origin)));
    renderer.drawRect(getPaint(*this, picture_), {pictureCorner_, picture_->getSize()}, picture_->getRect(),
                      vertexColorOf(*this), place);
}

void Label::layOut()
{
    // The TrueType font is opened only for the call. An empty text does without it and takes the
    // size of its box.
    if (bitmapFont_)
        layout_ = layOutText(text_, *bitmapFont_, box_);
    else if (text_.empty())
        layout_ = {.size = box_.dimensions};
    else
        layout_ = layOutText(text_, TrueTypeFont(font_, fontSize_), box_);
    setContentSize(layout_.size);
    picture_ = nullptr;
    pictureDensity_ = 0.f;
}

void Label::drawBitmapText(Renderer& renderer, const Affine& toTarget) const
{
    const Paint paint = getPaint(*this, bitmapFont_->getTexture());
    const Rgba color = vertexColorOf(*this);
    for (const PlacedGlyph& placed : layout_.glyphs) {
        if (const BitmapFont::Glyph* glyph = bitmapFont_->find(placed.character)) {
            // The glyph's offset runs down from the top of the line, while the node's y runs up,
            // and a rectangle starts at its bottom. With the pen at 30, an offset of 4 and a
            // height of 10, the bottom is at 16.
            const Vec2 corner = placed.position + Vec2(glyph->offset.x, -glyph->offset.y - glyph->texels.height);
            renderer.drawRect(paint, {corner, glyph->texels.size()}, glyph->texels, color, toTarget);
        }
    }
}

float Label::chooseDensity(const Renderer& renderer, const Affine& toTarget) const
{
    // Only a strong scale earns another printing, so that a label which pulses is not printed in every frame.
    const float scale = std::sqrt(std::abs(toTarget.determinant()));
    // The scale is the root of the change in area, so turning has no effect on it. A pulse between
    // 0.8 and 1.2 stays at a detail of 1.
    const float detail = scale <= 0.5f ? 0.5f : scale >= 1.5f ? 2.f : 1.f;

    // The picture must fit in a texture, with room for overhanging letters, outline and shadow.
    const float textHeight = layout_.glyphs.front().position.y - layout_.glyphs.back().position.y;
    // `draw` has made sure that there are glyphs. The distance between the first and last lines
    // counts too, since text may be taller than the dimensions it was given.
    const float side =
        std::max(layout_.size.width, textHeight) + 4.f * fontSize_ + 2.f * kWidestOutline + kFarthestShadow;
    return std::min(renderer.getPixelsPerUnit() * detail, Image::kMaxSide / side);
}

void Label::printPicture(float density)
{
    // Noted before printing, so that a text without ink, such as spaces, is not tried again in
    // every frame.
    pictureDensity_ = density;
    picture_ = nullptr;
    const InkMask letters = TrueTypeFont(font_, fontSize_).print(layout_, density);
    if (letters.isEmpty())
        return;

    std::vector<InkLayer> layers{{letters, textColor_}};
    // Layers are painted from first to last, so the outline goes in front of the letters in the
    // list to lie beneath them.
    if (outline_ && outline_->width > 0.f)
        layers.insert(layers.begin(), {letters.spreadBy(outline_->width * density), outline_->color});
    if (shadow_) {
        // Mask rows run down, hence the turned sign, and masks move by whole pixels, hence the
        // rounding. At a density of 2, an offset of 2, -2 becomes 4, 4.
        const Vec2 offset = glm::round(shadow_->offset * Vec2(density, -density));
        // Copies the lowest layer so far, so an outlined text casts the shadow of its outline.
        layers.insert(layers.begin(), {layers.front().mask.movedBy(offset), shadow_->color});
    }

    // A clear texel all round keeps the edges smooth when the label turns.
    glm::ivec2 low = letters.getLow();
    glm::ivec2 high = letters.getHigh();
    for (const InkLayer& layer : layers) {
        low = glm::min(low, layer.mask.getLow() - 1);
        high = glm::max(high, layer.mask.getHigh() + 1);
    }
    picture_ = Texture::create(compose(layers, low, high));
    // The lower left corner in the node's upward y, which is the mask's highest row with its sign
    // turned.
    pictureCorner_ = {low.x, -high.y};
}

} // namespace mirel
