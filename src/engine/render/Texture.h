#pragma once

#include "engine/core/Object.h"
#include "engine/render/Blend.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <vector>

namespace mirel {

/// A picture that can be drawn. A texel is a point. The image's first row is at v = 0.
///
/// Make and change it on the main thread; any thread may hold it, measure it and let it go.
class Texture final : public Object {
public:
    /// Null for an empty image, or while the renderer is closed.
    static Ref<Texture> create(const Image& image);
    /// A texture of the file that reads it only when its pixels are needed, so that it need not read it at all if the
    /// updates it is given meanwhile make it equal to a texture that lives already. Null while the renderer is closed.
    static Ref<Texture> createLater(std::string file, Size size, bool premultiplied);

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

    /// The same picture at half the width and height, made when first asked for. Filtering skips texels of a texture
    /// that is drawn at less than half its size, which makes edges jagged; this one is drawn in its place.
    Texture* getHalved();

    /// Says that the pixels are those of a file that never changes. Until they are changed they can be let go of, and
    /// are read again if the texture is drawn or written to after all. Textures that are given the same updates
    /// after the same file share their pixels.
    void setSourceFile(std::string file);
    /// Lets go of the pixels, if they can be read again and have never been drawn.
    void unloadIfUnseen();
    /// A new texture that takes over the pixels. Null unless `unloadIfUnseen` would have let go of them.
    Ref<Texture> handOverIfUnseen();

    /// A new texture with the same pixels, until either is changed; then the one that changes takes a copy.
    Ref<Texture> share() const;
    /// For one made by `createLater`: takes the pixels of an equal texture if there is one, and reads them otherwise.
    void settle();
    /// The renderer calls these before it draws with the texture, and before it draws into it.
    void willBeDrawn();
    void willBeChanged();
    /// Whoever draws into the texture keeps this true.
    Coverage& getCoverage() { return pixels_->coverage; }

    /// What all living textures take, cached or not.
    static std::size_t totalBytes();

private:
    friend class Device;

    /// What equal textures share.
    struct Pixels {
        Pixels() = default;
        Pixels(const Pixels&) = delete;
        Pixels& operator=(const Pixels&) = delete;
        ~Pixels();

        unsigned name = 0;
        unsigned context = 0;
        /// 0 while there are none.
        std::size_t bytes = 0;
        /// A hash of the file and of every update since; nothing once anything else has touched them.
        std::optional<std::size_t> history;
        Coverage coverage;
        Ref<Texture> halved;
    };

    void reload();
    /// A copy of any size, filtered. Null while the renderer is closed.
    Ref<Texture> drawCopy(int width, int height);
    void shareWithEqual(std::size_t history);
    /// Gives the pixels that history, so that textures which come to the same can share them.
    void remember(std::size_t history);
    static std::shared_ptr<Pixels> findEqual(std::size_t history);
    /// Pixels that came from a file, and were updated since or not.
    static std::vector<std::weak_ptr<Pixels>>& known();

    /// An update that waits for the pixels of a texture made by `createLater`.
    struct LateUpdate {
        int x = 0;
        int y = 0;
        Image image;
    };

    std::shared_ptr<Pixels> pixels_ = std::make_shared<Pixels>();
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    bool smooth_ = true;
    bool seen_ = false;
    std::string sourceFile_;
    /// While the pixels of a texture made by `createLater` are unread: what their history would be, and the updates
    /// that they wait for.
    std::optional<std::size_t> lateHistory_;
    std::vector<LateUpdate> lateUpdates_;
};

} // namespace mirel
