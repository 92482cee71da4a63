/*
 * Checks that the fonts hold a glyph for each character they must draw. The texts of the message
 * tables are gathered language by language and looked up in the fallback font, while the round
 * fonts need only digits and a few signs.
 */
#include "config/ConfigTest.h"
#include "config/MessageTemplate.h"
#include "config/P009Message.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace mirel {
namespace {

class BakedFontsTest : public ConfigTest {
protected:
    // SDL_ttf must be running before a font is opened and until the last one is closed;
    // expectGlyphs closes its font on return, ahead of the destructor.
    BakedFontsTest() { TTF_Init(); }
    ~BakedFontsTest() override { TTF_Quit(); }

    static void expectGlyphs(const std::string& file, const std::string& text)
    {
        const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(files::fullPath(file).c_str(), 20),
                                                                       TTF_CloseFont);
        ASSERT_TRUE(font) << file;
        // The path turns UTF-8 into whole code points. A line break needs no glyph.
        for (const char32_t character : std::filesystem::path(text).u32string()) {
            EXPECT_TRUE(character == '\n' || TTF_GlyphIsProvided32(font.get(), character))
                << fmt::format("{} lacks U+{:04X}", file, static_cast<unsigned>(character));
        }
    }
};

TEST_F(BakedFontsTest, TheFontThatEveryLabelFallsBackOnCoversEveryText)
{
    std::string text;
    for (const int language : {Language::kEnglish, Language::kChinese, Language::kFrench, Language::kKorean}) {
        speak(language);
        for (const MessageTemplate& message : keyedRows<MessageTemplate>())
            text += message.text;
        for (const P009Message& reading : keyedRows<P009Message>())
            text += reading.text;
    }
    expectGlyphs("fonts/system.ttf", text);
}

TEST_F(BakedFontsTest, TheRoundFontsCoverNumbersAndDates)
{
    for (const char* file : {"fonts/PoetsenOne-Regular.ttf", "fonts/fornumber.ttf"})
        expectGlyphs(file, "0123456789/-+");
}

} // namespace
} // namespace mirel
