#include "engine/render/Texture.h"

#include "engine/render/Device.h"

namespace mirel {

namespace {
std::atomic<std::size_t> bytesInUse = 0;
}

Ref<Texture> Texture::create(const Image& image)
{
    const auto texture = Ref<Texture>::construct();
    return texture->replace(image) ? texture : nullptr;
}

Texture::~Texture()
{
    bytesInUse -= getBytes();
    Device::discardTexture(context_, name_);
}

bool Texture::replace(const Image& image)
{
    Device* device = Device::current();
    if (image.isEmpty() || !device || !device->upload(*this, image))
        return false;
    bytesInUse -= getBytes();
    width_ = image.getWidth();
    height_ = image.getHeight();
    bytesInUse += getBytes();
    premultiplied_ = image.isPremultiplied();
    coverage_ = Coverage(image);
    return true;
}

bool Texture::update(int x, int y, const Image& image)
{
    Device* device = Device::current();
    const bool fits = x >= 0 && y >= 0 && x <= width_ - image.getWidth() && y <= height_ - image.getHeight();
    if (image.isEmpty() || !fits || !device)
        return false;
    device->uploadPart(*this, x, y, image);
    coverage_.forget({x, y, image.getWidth(), image.getHeight()});
    return true;
}

std::size_t Texture::totalBytes()
{
    return bytesInUse;
}

} // namespace mirel
