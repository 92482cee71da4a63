#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"
#include "engine/text/TrueTypeFont.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirel {

class BitmapFont;

/// A node that shows UTF-8 text, anchored in the middle. Its content size follows the text unless it has dimensions.
class Label : public Node, public Painted {
public:
    static constexpr float kDefaultFontSize = 12.f;

    struct Outline {
        Rgba color;
        float width = 0.f;
    };
    struct Shadow {
        Rgba color;
        Vec2 offset;
    };

    /// Empty, white, in the system font.
    static Label* create() { return make<Label>(); }
    /// An empty `font` is the system font; so is one that cannot be read, which is noted as missing.
    static Label* create(std::string_view text, std::string_view font, float fontSize, Size dimensions = {},
                         HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    static Label* createWithSystemFont(std::string_view text, float fontSize) { return create(text, {}, fontSize); }
    /// Null when the font cannot be read.
    static Label* createWithBitmapFont(std::string_view text, std::string_view file);

    Label();
    ~Label() override;

    virtual const std::string& getString() const { return text_; }
    virtual void setString(std::string_view text);

    /// The TrueType file; empty for the system font. Setting it ends the use of a bitmap font, and keeps the size.
    const std::string& getFont() const { return font_; }
    void setFont(std::string_view file);
    /// In points to the em. A bitmap font has only its own size.
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// Shows the text in a bitmap font, which takes no text colour, outline or shadow. False, and no change, when
    /// the file cannot be read.
    bool setBitmapFont(std::string_view file);

    /// A width wraps the text, between words and between Chinese characters; a height is what it is aligned in.
    /// Either may be 0 to follow the text.
    Size getDimensions() const { return box_.dimensions; }
    void setDimensions(Size dimensions);
    HAlign getHorizontalAlignment() const { return box_.horizontal; }
    VAlign getVerticalAlignment() const { return box_.vertical; }
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setHorizontalAlignment(HAlign horizontal) { setAlignment(horizontal, box_.vertical); }
    void setVerticalAlignment(VAlign vertical) { setAlignment(box_.horizontal, vertical); }

    /// Of the letters alone; the node's colour tints them together with outline and shadow. None is premultiplied.
    virtual Rgba getTextColor() const { return textColor_; }
    virtual void setTextColor(Rgba color);
    const std::optional<Outline>& getOutline() const { return outline_; }
    void enableOutline(Rgba color, float width = 1.f);
    const std::optional<Shadow>& getShadow() const { return shadow_; }
    void enableShadow(Rgba color = withAlpha(kBlack), Vec2 offset = {2.f, -2.f});
    void disableEffects();

    int getLineCount() const { return layout_.lineCount; }

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    void layOut();
    void drawBitmapText(Renderer& renderer, const Affine& toTarget) const;
    float chooseDensity(const Renderer& renderer, const Affine& toTarget) const;
    void printPicture(float density);

    std::string text_;
    std::string font_;
    float fontSize_ = kDefaultFontSize;
    Ref<BitmapFont> bitmapFont_;
    TextBox box_;
    Rgba textColor_ = withAlpha(kWhite);
    std::optional<Outline> outline_;
    std::optional<Shadow> shadow_;

    TextLayout layout_;
    Ref<Texture> picture_;
    /// In texels from the node's origin.
    Vec2 pictureCorner_;
    /// Texels to a point; 0 when the picture is out of date.
    float pictureDensity_ = 0.f;
};

} // namespace mirel
