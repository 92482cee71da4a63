#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// A picture in memory, top row first. A plain value, good on any thread.
class Image final {
public:
    /// No picture, texture or render texture is wider or taller.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    /// Sides are brought into 0 to kMaxSide.
    Image(int width, int height, Rgba fill = {}, bool premultiplied = true);

    /// From the bytes of a PNG or JPEG file; nothing when they are damaged or the picture is too large.
    static std::optional<Image> decode(std::string_view bytes, bool premultiply = true);
    /// From an asset or an absolute path. A failure is noted as missing.
    static std::optional<Image> load(std::string_view file, bool premultiply = true);
    /// The width and height of a PNG asset, from its header; nothing for another kind or a damaged file.
    static std::optional<Size> measure(std::string_view file);

    /// Writes a JPEG when the path ends in ".jpg" or ".jpeg", else a PNG with straight alpha. Without `keepAlpha`,
    /// and in a JPEG, the picture lies on black. A failure leaves an earlier file whole.
    bool save(const std::string& path, bool keepAlpha = true) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getSize() const { return {width_, height_}; }
    bool isEmpty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::span<Rgba> getPixels() { return pixels_; }
    std::span<const Rgba> getPixels() const { return pixels_; }
    std::span<Rgba> getRow(int y) { return getPixels().subspan(indexOf(0, y), width_); }
    std::span<const Rgba> getRow(int y) const { return getPixels().subspan(indexOf(0, y), width_); }

    /// Transparent outside the picture.
    Rgba getPixel(int x, int y) const { return contains(x, y) ? pixels_[indexOf(x, y)] : Rgba{}; }
    /// Does nothing outside the picture.
    void setPixel(int x, int y, Rgba color)
    {
        if (contains(x, y))
            pixels_[indexOf(x, y)] = color;
    }

    bool isPremultiplied() const { return premultiplied_; }
    /// For whoever has converted the pixels by hand.
    void markPremultiplied(bool premultiplied) { premultiplied_ = premultiplied; }
    /// Each does nothing to a picture that is already so.
    void premultiply();
    void unpremultiply();

    void flipVertically();

    bool operator==(const Image&) const = default;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    std::vector<Rgba> pixels_;
};

} // namespace mirel
