/*
 * Turns PNG and JPEG bytes into Image values and back, and converts pixels between straight and
 * premultiplied alpha. Image::load reads a file and passes it to decode, which picks a decoder by
 * the first bytes once the size and end marker have been checked. Both decoders deliver straight
 * alpha, which decode premultiplies on request. Image::save converts a copy to the alpha its
 * format needs, encodes it in memory and then writes the bytes. The premultiplied_ flag tells both
 * conversions whether there is work to do.
 */
#include "engine/render/Image.h"

#include "engine/core/Missing.h"
#include "engine/platform/Heap.h"
#include "engine/storage/Files.h"
#include "engine/storage/Mishaps.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <utility>

namespace mirel {

namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;
// The sv suffix keeps the embedded zeros: 8 bytes of signature, 4 of length and 4 of IHDR make 16,
// so the width is read at 16 and the height at 20.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;

// Bytes past the end are left out rather than read, so a cut-off file gives a smaller number or 0.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

bool isFairSize(std::uint32_t width, std::uint32_t height)
{
    return std::min(width, height) > 0 && std::max(width, height) <= std::uint32_t{Image::kMaxSide};
}

// The decoders allocate whatever a header claims and make the best of a cut-off file, so both are checked first.

bool isSoundPng(std::string_view bytes)
{
    const std::size_t sizeAt = kPngStart.size();
    return bytes.starts_with(kPngStart) && isFairSize(bigEndian(bytes, sizeAt, 4), bigEndian(bytes, sizeAt + 4, 4)) &&
           bytes.rfind("IEND") != std::string_view::npos;
}

// Walks the segments up to the frame header, which holds the size. A segment's length counts its
// own two bytes but not the marker, hence the 2 added in each step: an ffe0 segment of length 16
// at 2 leads to 20. Even a length of 0 moves on by 2, so the walk ends.
bool isSoundJpeg(std::string_view bytes)
{
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    constexpr std::uint32_t kLastSegment = 0xfffe;
    constexpr auto kEnd = "\xff\xd9"sv;

    if (!bytes.starts_with(kJpegStart))
        return false;
    for (std::size_t at = kJpegStart.size(); at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker < kBaselineFrame || marker > kLastSegment)
            return false;
        // After the marker come two bytes of length and one of precision, so the height lies at 5
        // and the width at 7.
        if (marker <= kProgressiveFrame)
            return isFairSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)) &&
                   bytes.find(kEnd, at) != std::string_view::npos;
    }
    return false;
}

void startCodecs()
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Straight into the image: by way of a surface, every picture would be in memory once more.
std::optional<Image> decodePng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // isSoundPng has kept both sides within kMaxSide, so the constructor does not clamp them and
    // the buffer is as large as what libpng writes.
    Image image(static_cast<int>(png.width), static_cast<int>(png.height), {}, false);
    if (!png_image_finish_read(&png, nullptr, image.getPixels().data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes)
{
    startCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, "JPG"), SDL_FreeSurface);
    if (!decoded || !isFairSize(decoded->w, decoded->h))
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Image image(rgba->w, rgba->h, {}, false);
    // Rows are copied one by one because a surface's pitch may be wider than its pixels.
    const auto* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < image.getHeight(); ++y, row += rgba->pitch)
        std::copy_n(reinterpret_cast<const Rgba*>(row), image.getWidth(), image.getRow(y).begin());
    return image;
}

/// A stream that appends to `bytes`.
SDL_RWops streamInto(std::string& bytes)
{
    SDL_RWops stream{};
    // Only the address is kept, so the string must outlive the stream.
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

std::optional<std::string> encodeJpeg(Image& image)
{
    startCodecs();
    // The surface borrows the image's pixels, so the image must keep them in place until the
    // surface is gone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.getPixels().data(), image.getWidth(), image.getHeight(), 32,
                                           image.getWidth() * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    if (!surface || IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, kJpegQuality) != 0)
        return std::nullopt;
    return bytes;
}

/// Fast rather than small: photos and paintings are saved in the middle of play.
std::optional<std::string> encodePng(const Image& image)
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.getWidth()),
                  .height = static_cast<png_uint_32>(image.getHeight()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.getPixels().data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool namesJpeg(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".jpg" || extension == ".jpeg";
}

} // namespace

Image::Image(int width, int height, Rgba fill, bool premultiplied)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)), premultiplied_(premultiplied)
{
    const std::size_t count = indexOf(0, height_);
    // Reserving first gives the hint a buffer that is not yet filled. The assign fits into that
    // capacity, so the pixels stay in the same memory.
    pixels_.reserve(count);
    heap::preferLargePages(pixels_.data(), count * sizeof(Rgba));
    pixels_.assign(count, fill);
}

std::optional<Image> Image::decode(std::string_view bytes, bool premultiply)
{
    auto image = isSoundPng(bytes) ? decodePng(bytes) : isSoundJpeg(bytes) ? decodeJpeg(bytes) : std::nullopt;
    if (image && premultiply)
        image->premultiply();
    return image;
}

std::optional<Image> Image::load(std::string_view file, bool premultiply)
{
    const auto bytes = files::read(file);
    auto image = bytes ? decode(*bytes, premultiply) : std::nullopt;
    // Only a file that could be read but not decoded, and that lies in the writable folder, is
    // reported as damaged. Other failures are noted as missing.
    if (!image && bytes && file.starts_with(files::writableFolder()))
        mishaps::reportDamaged(std::string(file));
    else if (!image)
        missing::note("file", file);
    return image;
}

std::optional<Size> Image::measure(std::string_view file)
{
    const auto bytes = files::read(file);
    if (!bytes || !isSoundPng(*bytes))
        return std::nullopt;
    const std::size_t sizeAt = kPngStart.size();
    return Size{static_cast<int>(bigEndian(*bytes, sizeAt, 4)), static_cast<int>(bigEndian(*bytes, sizeAt + 4, 4))};
}

bool Image::save(const std::string& path, bool keepAlpha) const
{
    if (isEmpty())
        return false;
    const bool jpeg = namesJpeg(path);
    Image copy = *this;
    if (keepAlpha && !jpeg) {
        copy.unpremultiply();
    } else {
        // Over black, a colour is just its premultiplied value, so making the alpha opaque
        // afterwards completes the blend: 200 at alpha 128 is saved as about 100.
        copy.premultiply();
        for (Rgba& pixel : copy.pixels_)
            pixel.a = kOpaque;
    }

    const auto bytes = jpeg ? encodeJpeg(copy) : encodePng(copy);
    return bytes && files::write(path, *bytes);
}

void Image::premultiply()
{
    if (std::exchange(premultiplied_, true))
        return;
    for (Rgba& pixel : pixels_)
        if (pixel.a != kOpaque)
            pixel = pixel.a == 0 ? Rgba{} : premultiplied(pixel.rgb(), pixel.a);
}

void Image::unpremultiply()
{
    if (!std::exchange(premultiplied_, false))
        return;
    for (Rgba& pixel : pixels_) {
        if (pixel.a == 0 || pixel.a == kOpaque)
            continue;
        // With alpha 128 the gain is about 1.99, so a stored 100 comes back as about 199 even if
        // it began as 200: the round trip loses precision.
        const float gain = kOpaque / static_cast<float>(pixel.a);
        pixel = {toChannel(pixel.r * gain), toChannel(pixel.g * gain), toChannel(pixel.b * gain), pixel.a};
    }
}

void Image::flipVertically()
{
    for (int y = 0; y < height_ / 2; ++y)
        std::ranges::swap_ranges(getRow(y), getRow(height_ - 1 - y));
}

} // namespace mirel
