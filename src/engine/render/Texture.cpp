/*
 * Separates a texture from its pixels, so that several textures can share one upload. Each set of
 * pixels may carry a history, a hash of the file it came from and the updates made since, and
 * equal histories lead to the same pixels. A texture may also know only its file and size, and
 * queue its updates until reload fetches the pixels. Anything that changes pixels must first call
 * willBeChanged, which gives the texture a copy of its own if others share them.
 */
#include "engine/render/Texture.h"

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

namespace mirel {

namespace {

// Raised when replace has uploaded pixels and lowered when the last holder drops them, so shared
// pixels count once.
std::atomic<std::size_t> bytesInUse = 0;

std::size_t hashOf(std::string_view bytes)
{
    return std::hash<std::string_view>{}(bytes);
}

/// Of pixels as they were read from the file.
std::size_t historyOfFile(std::string_view file, bool premultiplied, unsigned context)
{
    return hashOf(fmt::format("{} {} {}", file, premultiplied, context));
}

std::size_t afterUpdate(std::size_t history, int x, int y, const Image& image)
{
    const auto texels = image.getPixels();
    const std::size_t contents = hashOf({reinterpret_cast<const char*>(texels.data()), texels.size_bytes()});
    // The former history is part of the hash, so the order of updates matters. The height needs no
    // mention, as it follows from the width and the number of texels.
    return hashOf(fmt::format("{} {} {} {} {}", history, x, y, image.getWidth(), contents));
}

} // namespace

Texture::Pixels::~Pixels()
{
    bytesInUse -= bytes;
    Device::discardTexture(context, name);
}

Ref<Texture> Texture::create(const Image& image)
{
    const auto texture = Ref<Texture>::construct();
    return texture->replace(image) ? texture : nullptr;
}

Ref<Texture> Texture::createLater(std::string file, Size size, bool premultiplied)
{
    const Device* device = Device::current();
    if (!device || size.width <= 0 || size.height <= 0)
        return nullptr;
    const auto texture = Ref<Texture>::construct();
    texture->width_ = size.width;
    texture->height_ = size.height;
    texture->premultiplied_ = premultiplied;
    // A value here marks the texture as still waiting for its pixels, so that update queues and
    // settle has work to do.
    texture->lateHistory_ = historyOfFile(file, premultiplied, device->getContext());
    texture->sourceFile_ = std::move(file);
    return texture;
}

bool Texture::replace(const Image& image)
{
    Device* device = Device::current();
    // The upload goes to fresh pixels, so textures that share the former ones keep them, and a
    // failure can put them back.
    const auto former = std::exchange(pixels_, std::make_shared<Pixels>());
    if (image.isEmpty() || !device || !device->upload(*this, image)) {
        pixels_ = former;
        return false;
    }
    width_ = image.getWidth();
    height_ = image.getHeight();
    premultiplied_ = image.isPremultiplied();
    sourceFile_.clear();
    pixels_->coverage = Coverage(image);
    pixels_->bytes = image.getPixels().size_bytes();
    bytesInUse += pixels_->bytes;
    return true;
}

bool Texture::update(int x, int y, const Image& image)
{
    Device* device = Device::current();
    // Subtracting from the size, instead of adding to x and y, cannot overflow.
    const bool fits = x >= 0 && y >= 0 && x <= width_ - image.getWidth() && y <= height_ - image.getHeight();
    if (image.isEmpty() || !fits || !device)
        return false;
    if (lateHistory_) {
        // The history moves on although nothing is drawn yet, so settle can find a texture with
        // the same updates without decoding the file.
        lateHistory_ = afterUpdate(*lateHistory_, x, y, image);
        lateUpdates_.push_back({x, y, image});
        return true;
    }

    reload();
    // Read before willBeChanged, which resets it.
    const std::optional<std::size_t> history = pixels_->history;
    willBeChanged();
    device->uploadPart(*this, x, y, image);
    pixels_->coverage.forget({x, y, image.getWidth(), image.getHeight()});
    if (history)
        shareWithEqual(afterUpdate(*history, x, y, image));
    return true;
}

Texture* Texture::getHalved()
{
    reload();
    // Each of its pixels falls between four texels, so filtering averages them.
    if (!pixels_->halved)
        pixels_->halved = drawCopy((width_ + 1) / 2, (height_ + 1) / 2);
    // If no copy could be made, the full texture stands in.
    return pixels_->halved ? pixels_->halved.get() : this;
}

void Texture::setSourceFile(std::string file)
{
    // The hash uses the pixels' context and premultiplication, so the pixels must be in place
    // before this is called.
    remember(historyOfFile(file, premultiplied_, pixels_->context));
    sourceFile_ = std::move(file);
}

void Texture::unloadIfUnseen()
{
    // Only pixels with a source file can be dropped, as reload can fetch them again. Any change
    // clears the file's name, so changed textures keep theirs.
    if (!seen_ && !sourceFile_.empty())
        pixels_ = std::make_shared<Pixels>();
}

Ref<Texture> Texture::handOverIfUnseen()
{
    if (seen_ || sourceFile_.empty() || pixels_->bytes == 0)
        return nullptr;
    auto heir = Ref<Texture>::construct();
    // The heir takes the pixels and leaves its empty ones here, so this texture reloads from the
    // file if it is needed after all.
    std::swap(heir->pixels_, pixels_);
    heir->width_ = width_;
    heir->height_ = height_;
    heir->premultiplied_ = premultiplied_;
    heir->sourceFile_ = sourceFile_;
    return heir;
}

Ref<Texture> Texture::share() const
{
    auto twin = Ref<Texture>::construct();
    // Only the pointer is copied. The first change to either texture parts them, in willBeChanged.
    twin->pixels_ = pixels_;
    twin->width_ = width_;
    twin->height_ = height_;
    twin->premultiplied_ = premultiplied_;
    twin->smooth_ = smooth_;
    twin->sourceFile_ = sourceFile_;
    return twin;
}

void Texture::settle()
{
    if (!lateHistory_)
        return;
    if (auto equal = findEqual(*lateHistory_)) {
        // These pixels already include the queued updates, so the queue is dropped and the file is
        // no longer needed.
        pixels_ = std::move(equal);
        sourceFile_.clear();
        lateHistory_.reset();
        lateUpdates_.clear();
        return;
    }
    reload();
}

void Texture::willBeDrawn()
{
    reload();
    // From now on unloadIfUnseen and handOverIfUnseen leave the pixels alone.
    seen_ = true;
}

void Texture::willBeChanged()
{
    reload();
    if (pixels_.use_count() > 1) {
        if (const Ref<Texture> copy = drawCopy(width_, height_)) {
            // The copy was created from a blank image, so its coverage has to be taken from the
            // original.
            copy->pixels_->coverage = pixels_->coverage;
            pixels_ = copy->pixels_;
        }
    }
    // The file, the history and the halved copy all describe the pixels as they were before the
    // change.
    sourceFile_.clear();
    pixels_->history.reset();
    pixels_->halved = nullptr;
}

std::size_t Texture::totalBytes()
{
    return bytesInUse;
}

void Texture::reload()
{
    if (pixels_->bytes > 0 || sourceFile_.empty())
        return;
    // The waiting state is cleared first. With lateHistory_ still set, the updates replayed below
    // would only be queued again.
    std::string file = std::exchange(sourceFile_, {});
    const std::vector<LateUpdate> late = std::exchange(lateUpdates_, {});
    lateHistory_.reset();
    // A texture of the file that nobody has changed is copied, on the first update, far sooner than the file is
    // decoded again.
    const Device* device = Device::current();
    if (auto untouched = device ? findEqual(historyOfFile(file, premultiplied_, device->getContext())) : nullptr) {
        pixels_ = std::move(untouched);
        sourceFile_ = std::move(file);
    } else if (const auto image = Image::load(file, premultiplied_); image && replace(*image)) {
        // The upload in replace cleared the file's name, so it is set again, and the history is
        // recorded with it.
        setSourceFile(std::move(file));
    } else {
        // The file's name is gone by now, so a file that cannot be loaded is not tried again at
        // each use.
        return;
    }
    for (const LateUpdate& change : late)
        update(change.x, change.y, change.image);
}

Ref<Texture> Texture::drawCopy(int width, int height)
{
    // Beginning a pass calls willBeChanged on the copy, but nobody shares its pixels, so no
    // further copy is made.
    Ref<Texture> copy = create(Image(width, height, {}, premultiplied_));
    if (!copy)
        return nullptr;
    // Upside down, because a pass counts its rows from the bottom.
    renderer().beginPass(*copy);
    renderer().drawRect({.texture = this, .blend = kReplaceBlend}, copy->getRect(), {0, height_, width_, -height_},
                        withAlpha(kWhite), {});
    renderer().endPass();
    return copy;
}

std::shared_ptr<Texture::Pixels> Texture::findEqual(std::size_t history)
{
    for (const auto& candidate : known()) {
        // The list holds weak pointers, so being known keeps no pixels alive, and those already
        // gone fail to lock.
        if (auto equal = candidate.lock(); equal && equal->history == history && equal->bytes > 0)
            return equal;
    }
    return nullptr;
}

void Texture::shareWithEqual(std::size_t history)
{
    if (auto equal = findEqual(history)) {
        // Two textures that went through the same updates end on one set of pixels, and the set
        // this one held is freed if nobody else has it.
        pixels_ = std::move(equal);
        return;
    }
    remember(history);
}

void Texture::remember(std::size_t history)
{
    // Dead entries go, and so does an earlier entry for these pixels, so that each set is listed
    // once.
    std::erase_if(known(), [this](const auto& pixels) { return pixels.expired() || pixels.lock() == pixels_; });
    pixels_->history = history;
    known().push_back(pixels_);
}

std::vector<std::weak_ptr<Texture::Pixels>>& Texture::known()
{
    return immortal<std::vector<std::weak_ptr<Pixels>>>();
}

} // namespace mirel
