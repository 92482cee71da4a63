/*
 * Builds a font from a BMFont text description and then answers lookups from it. `load` feeds the
 * file line by line to `readLine`, which picks numbers and names out by key and files them under
 * line height, texture, glyphs and kernings. Only a font with a texture, a positive line height
 * and at least one glyph is handed out, and the lookups that follow just search the two maps.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Missing.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <sstream>

namespace mirel {

namespace {

/// The rest of the line after ` key=`.
std::string_view valueOf(std::string_view line, std::string_view key)
{
    // The space in front and the equals sign behind make the whole key match, so `x` is not found
    // within `xoffset`.
    const std::string start = fmt::format(" {}=", key);
    const std::size_t at = line.find(start);
    return at == std::string_view::npos ? std::string_view{} : line.substr(at + start.size());
}

int numberOf(std::string_view line, std::string_view key)
{
    // Reading stops at the first character that is no digit, so `12 y=7` gives 12. A missing key
    // or a value without digits leaves 0.
    const std::string_view text = valueOf(line, key);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string_view quotedOf(std::string_view line, std::string_view key)
{
    const std::string_view text = valueOf(line, key);
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view{};
}

} // namespace

Ref<BitmapFont> BitmapFont::load(std::string_view file)
{
    auto font = Ref<BitmapFont>::construct();
    // An unreadable file counts as an empty one and so fails the check below.
    std::istringstream lines(files::read(file).value_or(""));
    for (std::string line; std::getline(lines, line);)
        font->readLine(line, file);
    if (font->texture_ && font->lineHeight_ > 0.f && !font->glyphs_.empty())
        return font;
    missing::note("file", file);
    return nullptr;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const
{
    const auto entry = glyphs_.find(character);
    return entry == glyphs_.end() ? nullptr : &entry->second;
}

float BitmapFont::getAdvance(char32_t character) const
{
    const Glyph* glyph = find(character);
    return glyph ? glyph->advance : 0.f;
}

float BitmapFont::getKerning(char32_t left, char32_t right) const
{
    const auto entry = kernings_.find({left, right});
    return entry == kernings_.end() ? 0.f : entry->second;
}

void BitmapFont::readLine(std::string_view line, std::string_view file)
{
    const auto length = [&](std::string_view key) { return static_cast<float>(numberOf(line, key)); };
    // The space after each tag matters: it keeps the counting lines `chars` and `kernings` from
    // being read as entries.
    if (line.starts_with("common ")) {
        lineHeight_ = length("lineHeight");
    } else if (line.starts_with("page ") && numberOf(line, "id") == 0) {
        // Only page 0 is loaded, its picture being sought beside the description. Characters of
        // other pages are left out below, as their texels would point into the wrong picture.
        texture_ = textures().load(std::filesystem::path(file).replace_filename(quotedOf(line, "file")).string());
    } else if (line.starts_with("char ") && numberOf(line, "page") == 0) {
        glyphs_[numberOf(line, "id")] = {{length("x"), length("y"), length("width"), length("height")},
                                         {length("xoffset"), length("yoffset")},
                                         length("xadvance")};
    } else if (line.starts_with("kerning ")) {
        kernings_[{numberOf(line, "first"), numberOf(line, "second")}] = length("amount");
    }
}

} // namespace mirel
