#include "engine/platform/Heap.h"

#include "engine/render/Texture.h"

#include <malloc.h>

#include <algorithm>

namespace mirel::heap {
namespace {

constexpr std::size_t kWorthReturning = std::size_t{24} << 20;
/// The graphics driver lets go of a dead texture only when it has drawn a frame or two without it.
constexpr int kFramesUntilFreed = 3;

std::size_t mostTextureBytes = 0;
int framesUntilTrim = 0;

} // namespace

void tune()
{
#ifdef __GLIBC__
    // Else each decoding thread keeps a heap of its own, as large as the largest picture that it ever met.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void update()
{
    const std::size_t bytes = Texture::totalBytes();
    mostTextureBytes = std::max(mostTextureBytes, bytes);
    if (bytes + kWorthReturning < mostTextureBytes) {
        mostTextureBytes = bytes;
        framesUntilTrim = kFramesUntilFreed;
    } else if (framesUntilTrim > 0 && --framesUntilTrim == 0) {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

} // namespace mirel::heap
