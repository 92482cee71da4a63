#pragma once

#include "engine/core/Object.h"
#include "engine/render/Blend.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

namespace mirel {

/// A picture that can be drawn. A texel is a point. The image's first row is at v = 0.
///
/// Make and change it on the main thread; any thread may hold it, measure it and let it go.
class Texture final : public Object {
public:
    /// Null for an empty image, or while the renderer is closed.
    static Ref<Texture> create(const Image& image);
    ~Texture() override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getSize() const { return {width_, height_}; }
    Rect getRect() const { return {{}, getSize()}; }

    bool isPremultiplied() const { return premultiplied_; }
    /// The blend that lays this texture over what is behind it.
    Blend getNaturalBlend() const { return premultiplied_ ? kPremultipliedBlend : kStraightBlend; }

    /// Filtering is smooth until this says otherwise.
    void setSmooth(bool smooth) { smooth_ = smooth; }

    /// Takes the image's pixels and size. False, and no change, for an empty image.
    bool replace(const Image& image);
    /// Writes the image with its top left corner at texel (x, y). False, and no change, unless all of it fits.
    bool update(int x, int y, const Image& image);

    /// Whoever draws into the texture keeps this true.
    Coverage& getCoverage() { return coverage_; }

    /// What all living textures take, cached or not.
    static std::size_t totalBytes();

private:
    friend class Device;

    std::size_t getBytes() const { return sizeof(Rgba) * width_ * height_; }

    unsigned name_ = 0;
    unsigned context_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    bool smooth_ = true;
    Coverage coverage_;
};

} // namespace mirel
