/*
 * Checks text from line breaking up to drawn pixels, and the fields and menu items that use it.
 * Layout tests need no engine and use made-up metrics, so widths can be counted in characters.
 * Drawing tests render real fonts, read the screen back and measure the rectangle around all
 * pixels of one colour, which tells where letters, outline and shadow ended up.
 */
#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "engine/text/TextField.h"
#include "engine/text/TextMenuItem.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

using namespace paints;

constexpr std::string_view kChineseFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
constexpr std::string_view kLatinFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

class Typewriter final : public FontMetrics {
    float getLineHeight() const override { return 10.f; }
    float getAdvance(char32_t) const override { return 1.f; }
    float getKerning(char32_t, char32_t) const override { return 0.f; }
};

TEST(TextLayout, BreaksLines)
{
    const struct {
        std::string_view text;
        int width;
        std::u32string_view lines;
    } cases[] = {
        {"one two three", 7, U"one two|three"},
        {"a  lollipop", 5, U"a|lolli|pop"},
        {"a b\r\n  c", 0, U"a b|  c"},
        {"今天天气很好", 4, U"今天天气|很好"},
        {"今天很好。走", 4, U"今天很|好。走"},
        {"今天很（好）", 4, U"今天很|（好）"},
        {"我爱Mirel啊", 5, U"我爱|Mirel|啊"},
        {"a\xe4\xbd"
         "b\x80\xff",
         0, U"a\ufffdb\ufffd\ufffd"},
    };
    // Width 0 sets no limit. Spaces at an automatic break vanish, while those after a written line
    // break stay. A full stop may not begin a line, nor an opening bracket end one, so the break
    // moves one character forward. A word too long for any line is cut, 5 + 3 for "lollipop", and
    // a broken UTF-8 sequence becomes one replacement character.
    for (const auto& c : cases) {
        std::u32string lines;
        // A glyph at x = 0 that is not the very first starts a new line, marked here by a bar.
        for (const PlacedGlyph& glyph : layOutText(c.text, Typewriter(), {{c.width, 0}}).glyphs)
            (glyph.position.x == 0.f && !lines.empty() ? lines += U'|' : lines) += glyph.character;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(TextLayout, AlignsEachLineInTheBox)
{
    // The last glyph is the "b" of the third line; the empty second line still takes its height.
    // Positions are measured up from the bottom to the top of a line, so three lines without a box
    // stand at 30, 20 and 10.
    const auto lastOf = [](TextBox box) { return layOutText("abcd\n\nab", Typewriter(), box).glyphs.back().position; };
    EXPECT_AT(lastOf({}), 1, 10);
    EXPECT_AT(lastOf({{}, HAlign::Right}), 3, 10);
    EXPECT_AT(lastOf({{20, 100}}), 1, 80);
    // Across, (20 - 2) / 2 = 9 starts the line and "b" follows at 10. Upwards, (100 - 30) / 2 = 35
    // lies below the text, and the last line's top is 10 above that.
    EXPECT_AT(lastOf({{20, 100}, HAlign::Center, VAlign::Center}), 10, 45);
    EXPECT_AT(lastOf({{20, 100}, HAlign::Right, VAlign::Bottom}), 19, 10);
}

class Text : public EngineTest {
protected:
    Text() : EngineTest({400, 300})
    {
        std::filesystem::create_directories(folder() / "assets/fonts");
        // Puts the Chinese font where the engine looks for its system font, which labels fall back
        // on.
        std::filesystem::create_symlink(kChineseFont, folder() / "assets" / kSystemFont);
    }

    /// The pixels of a colour, as the rectangle around them with y up.
    Rect inkOf(Rgba color)
    {
        engine().redraw();
        const Image image = renderer().readScreen();
        std::optional<Rect> ink;
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                // Image rows count down from the top, so the row is turned round to match the
                // scene's y.
                const Rect pixel(x, image.getHeight() - 1 - y, 1, 1);
                // A little tolerance admits slight blending, but faint edge pixels stay out of the
                // rectangle.
                if (distanceBetween(image.getPixel(x, y), color) < 30)
                    ink = ink.value_or(pixel).united(pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST_F(Text, ChineseIsDrawnFromTheSystemFontWhenTheLabelsOwnLacksIt)
{
    // One level stroke, where a missing character would be a box.
    Label* label = add(Label::create("一", kLatinFont, 100.f));
    label->setPosition(200.f, 150.f);
    const Rect stroke = inkOf(kPaper);
    EXPECT_NEAR(stroke.width, 85, 10);
    EXPECT_LT(stroke.height, 20);
    EXPECT_LT(glm::distance(stroke.center(), label->getPosition()), 10);

    label->setDimensions({250, 0});
    label->setString("一一一");
    // Each character takes about 100, so two fit into 250 and the third wraps.
    EXPECT_EQ(label->getLineCount(), 2);
    // The ink now reaches from the stroke of one line to that of the next, one line height more,
    // which is half the content height.
    EXPECT_NEAR(inkOf(kPaper).height, stroke.height + label->getContentSize().height / 2, 2);
}

TEST_F(Text, TheOutlineSurroundsTheLettersAndTheShadowFollowsBoth)
{
    Label* label = add(Label::create("Hj", kLatinFont, 80.f));
    label->setPosition(200.f, 150.f);
    label->setTextColor(kRed);
    const Rect letters = inkOf(kRed);
    label->enableOutline(kGreen, 6.f);
    label->enableShadow(kBlue, {10.f, -20.f});

    // The outline must grow outwards and leave the letters where they were.
    EXPECT_EQ(inkOf(kRed), letters);
    EXPECT_LT(glm::distance(inkOf(kGreen).origin(), letters.origin() - 6.f), 1.5f);
    EXPECT_LT(glm::distance(inkOf(kGreen).topRight(), letters.topRight() + 6.f), 1.5f);
    // The shadow is cast by the outlined shape. It is measured on the right and below, where it
    // sticks out from under the green.
    EXPECT_EQ(inkOf(kBlue).maxX(), inkOf(kGreen).maxX() + 10);
    EXPECT_EQ(inkOf(kBlue).minY(), inkOf(kGreen).minY() - 20);
}

TEST_F(Text, IsAsSharpOnAMagnifiedViewAsALargerFontWouldBe)
{
    Label* label = add(Label::create("猫 cat", {}, 80.f));
    label->setAnchorPoint({});
    engine().redraw();
    const Image large = renderer().readScreen();

    // A design of 100 x 75 on a screen of 400 x 300 magnifies four times, and 4 x 20 is the
    // earlier 80. The images match exactly only if glyphs are rasterised for the screen's pixels
    // and not stretched.
    view().setDesignSize({100, 75});
    label->setFontSize(20.f);
    engine().redraw();
    EXPECT_TRUE(renderer().readScreen() == large);
}

TEST_F(Text, SurvivesBadFontsAndAbsurdSizes)
{
    writeAsset("cut.ttf", files::read(kLatinFont)->substr(0, 200));
    writeAsset("empty.fnt", "");
    // A font file that is cut short is replaced by the system font, hence the equal sizes.
    EXPECT_EQ(Label::create("Hello", "cut.ttf", 20.f)->getContentSize(),
              Label::createWithSystemFont("Hello", 20.f)->getContentSize());
    EXPECT_FALSE(Label::createWithBitmapFont("1", "empty.fnt"));
    Label::createWithSystemFont("\U0010fffd", 20.f);
    // The character was asked for last and is listed first, so the list is sorted and not in order
    // of events.
    EXPECT_THAT(missing::list(), testing::ElementsAre("character U+10FFFD", "file cut.ttf", "file empty.fnt"));

    add(Label::createWithSystemFont(std::string(3000, 'W'), 1e9f))->enableOutline(kRed, 1e9f);
    add(Label::create("W", {}, NAN, {-5, 1e30}));
    step();
    // Sizes and outlines this large have to be limited before any texture is made for them: all
    // textures together stay below 1 MiB.
    EXPECT_LT(Texture::totalBytes(), 1U << 20);
}

TEST_F(Text, ABitmapFontPlacesItsPicturesByTheirOffsets)
{
    writeAsset("fonts/digits.fnt", "common lineHeight=30 base=25\r\n"
                                   "page id=0 file=\"two digits.png\"\r\n"
                                   "char id=49 x=0 y=0 width=10 height=10 xoffset=2 yoffset=5 xadvance=20\r\n"
                                   "char id=50 x=10 y=10 width=10 height=10 xoffset=0 yoffset=0 xadvance=15\r\n"
                                   "kerning first=49 second=50 amount=-3\r\n");
    quarters(20, 20).save(folder() / "assets/fonts/two digits.png");
    Label* label = add(Label::createWithBitmapFont("12?", "fonts/digits.fnt"));
    label->setAnchorPoint({});
    // Advance 20, kerning -3 and advance 15 make 32. The "?" is not in the font and adds nothing.
    EXPECT_EQ(label->getContentSize(), Size(32, 30));
    // The offset counts down from the top of the line: 30 - 5 - 10 = 15. The second picture starts
    // at x = 20 - 3 = 17.
    EXPECT_EQ(inkOf(kRed), Rect(2, 15, 10, 10));
    EXPECT_EQ(inkOf(kYellow), Rect(17, 20, 10, 10));
}

TEST_F(Text, AFieldTakesTypingOnlyWhileItHasTheKeyboard)
{
    TextField* field = add(TextField::create("name", {}, 20.f));
    TextField* other = add(TextField::create("", {}, 20.f));
    field->attachKeyboard();
    type("a猫");
    EXPECT_EQ(field->getString(), "a猫");
    // One backspace takes away the whole character, though it is three bytes long in UTF-8.
    type("\b");
    EXPECT_EQ(field->getShownText(), "a");
    type("\b");
    // A backspace in an empty field must do no harm.
    type("\b");
    EXPECT_EQ(field->getShownText(), "name");

    other->attachKeyboard();
    // Attaching the second field takes the keyboard from the first, so the digit reaches only the
    // new owner.
    type("7");
    EXPECT_FALSE(field->hasKeyboard());
    EXPECT_EQ(field->getString() + "/" + other->getString(), "/7");
    other->removeFromParent();
    // Removing the field that has the keyboard must release it as well.
    EXPECT_FALSE(events().isTyping());
}

TEST_F(Text, AMenuItemAnswersAFingerThatLiftsOnIt)
{
    int taps = 0;
    TextMenuItem* item = add(TextMenuItem::create("Back", [&](TextMenuItem* self) {
        ++taps;
        // The item leaves the scene from inside its own callback, which the touch handling around
        // it has to survive.
        self->removeFromParent();
    }));
    item->setPosition(100.f, 100.f);
    // The finger goes down on the item and lifts elsewhere: no tap counts, and the item must be
    // back at its normal size.
    drag({100, 100}, {300, 100});
    EXPECT_EQ(taps, 0);
    EXPECT_FLOAT_EQ(item->getScale(), 1.f);
    tap({100, 100});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace mirel
