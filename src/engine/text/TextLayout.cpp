/*
 * Turns UTF-8 text into glyphs with positions. The text is decoded, cut into paragraphs at line
 * feeds, wrapped to the width of the box, measured, and then placed line by line with y running
 * up. The lines are views into the decoded string, which therefore has to live until the glyphs
 * are placed. Measuring and placing both move the pen by `stepAt`, so aligned lines end where they
 * were measured to end.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <string>

namespace mirel {

namespace {

constexpr char32_t kReplacement = U'\ufffd';
// The space is among them, so it stays at the end of a line and never opens the next one by
// wrapping.
constexpr std::u32string_view kNeverStartsLine = U" !%),.:;?]}~’”…、。〉》」』】！），．：；？～";
constexpr std::u32string_view kNeverEndsLine = U"([{‘“〈《「『【（";

/// Damaged sequences become replacement characters. Of the control characters only the line feed is kept.
std::u32string decodeUtf8(std::string_view text)
{
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        // The leading one bits tell the length: none for ASCII, two to four for the start of a
        // longer character, one for a stray continuation byte. The bytes c3 a9 give a length of 2,
        // then 3 shifted by 6 with 29 added, which is e9, or `é`.
        const int length = std::countl_one(byteAt(at));
        char32_t character = byteAt(at++) & (0x7f >> length);
        // Stops at the first byte that does not continue the character, so after a damaged
        // sequence that byte is still read as a start of its own.
        int read = 1;
        for (; read < length && at < text.size() && std::countl_one(byteAt(at)) == 1; ++read)
            character = character << 6 | (byteAt(at++) & 0x3f);

        if (length == 1 || length > 4 || read < length)
            characters += kReplacement;
        else if (character >= U' ' || character == U'\n')
            characters += character;
    }
    return characters;
}

/// Chinese and Japanese characters and their punctuation, which are written without spaces.
bool isWide(char32_t c)
{
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x3ffff);
}

bool mayBreakBetween(char32_t left, char32_t right)
{
    // These bans come first and win over the rule for wide characters: `字。` stays together
    // although both are wide.
    if (kNeverStartsLine.find(right) != std::u32string_view::npos ||
        kNeverEndsLine.find(left) != std::u32string_view::npos)
        return false;
    return left == U' ' || left == U'-' || isWide(left) || isWide(right);
}

/// How far the pen moves from character `i` to the next.
float stepAt(std::u32string_view line, std::size_t i, const FontMetrics& font)
{
    // The last character has no right neighbour and so no kerning. As a wrapped line is a view of
    // its own, none is counted across the break either.
    return font.getAdvance(line[i]) + (i + 1 < line.size() ? font.getKerning(line[i], line[i + 1]) : 0.f);
}

/// How many characters go on the first line: at least one, and a word is only cut when it has a line to itself.
std::size_t fittingCount(std::u32string_view paragraph, const FontMetrics& font, float width)
{
    std::size_t lastBreak = 0;
    float pen = 0.f;
    for (std::size_t i = 0; i < paragraph.size(); pen += stepAt(paragraph, i++, font)) {
        // Looked at before the width, so that the character which no longer fits may itself begin
        // the next line.
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        // Spaces may hang over the edge, and the first character is taken however wide it is, so
        // wrapping always moves on. With characters 10 wide and a width of 50, `hello world` is
        // stopped at the `w` and gives 6: the word and its space.
        if (i > 0 && paragraph[i] != U' ' && pen + font.getAdvance(paragraph[i]) > width)
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<std::u32string_view> breakIntoLines(std::u32string_view text, const FontMetrics& font, float width)
{
    std::vector<std::u32string_view> lines;
    // Going on while `start` equals the size gives a text that ends in a line feed its empty last
    // line. An empty text has no lines at all.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        auto paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        while (width > 0.f) {
            const std::size_t count = fittingCount(paragraph, font, width);
            if (count == paragraph.size())
                break;
            // Spaces at the break are cut off so that they do not shift centred or right-aligned
            // text. A piece of nothing but spaces becomes an empty line, as `npos` plus 1 is 0.
            lines.push_back(paragraph.substr(0, paragraph.find_last_not_of(U' ', count - 1) + 1));
            paragraph.remove_prefix(count);
        }
        lines.push_back(paragraph);
    }
    return lines;
}

float widthOf(std::u32string_view line, const FontMetrics& font)
{
    float width = 0.f;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += stepAt(line, i, font);
    return width;
}

/// The share of the spare room that goes before the text; both alignments count start, middle, end.
float shareBefore(auto alignment)
{
    // Expects 0 to 2: the middle value 1 gives 0.5, half of the room before and half after.
    return static_cast<float>(alignment) / 2.f;
}

} // namespace

TextLayout layOutText(std::string_view text, const FontMetrics& font, const TextBox& box)
{
    const std::u32string characters = decodeUtf8(text);
    const auto lines = breakIntoLines(characters, font, box.dimensions.width);

    Size natural(0.f, static_cast<float>(lines.size()) * font.getLineHeight());
    for (const auto line : lines)
        natural.width = std::max(natural.width, widthOf(line, font));

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = {box.dimensions.width > 0.f ? box.dimensions.width : natural.width,
                   box.dimensions.height > 0.f ? box.dimensions.height : natural.height};

    // The pen marks the top of a line. In a box 100 high, 40 of text in the middle starts at 100 -
    // 60 * 0.5 = 70. Text taller than its box makes the spare room negative and sticks out on the
    // side away from its alignment, or on both when centred.
    Vec2 pen(0.f, layout.size.height - (layout.size.height - natural.height) * shareBefore(box.vertical));
    for (const auto line : lines) {
        pen.x = (layout.size.width - widthOf(line, font)) * shareBefore(box.horizontal);
        for (std::size_t i = 0; i < line.size(); pen.x += stepAt(line, i++, font))
            layout.glyphs.push_back({line[i], pen});
        pen.y -= font.getLineHeight();
    }
    return layout;
}

} // namespace mirel
