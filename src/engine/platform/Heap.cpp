#include "engine/platform/Heap.h"

#include "engine/render/Texture.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <memory>

namespace mirel::heap {
namespace {

/// Only pictures and sounds are this large. In the common heap they would leave holes that nothing fills.
constexpr int kOwnMapping = 1 << 20;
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
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    mallopt(M_TRIM_THRESHOLD, 8 * kOwnMapping);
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

void preferLargePages(void* block, std::size_t bytes)
{
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    // A smaller block lies in the common heap, where the advice would outlive it.
    if (bytes >= kOwnMapping && std::align(kLargePage, kLargePage, block, bytes))
        madvise(block, bytes - bytes % kLargePage, MADV_HUGEPAGE);
}

} // namespace mirel::heap
