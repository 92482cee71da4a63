#pragma once

#include <cstddef>

/// Keeps the process's resident memory close to what the game really holds. Pictures make up most of it, and they come
/// and go by the scene, which is not the pattern that the C library's allocator is tuned for.
namespace mirel::heap {

/// Call it before any thread is started.
void tune();
/// Once a frame: gives memory back to the system after many textures have died.
void update();
/// For a block that is about to be filled: to touch it for the first time, page by small page, takes longer than to
/// decode a picture into it.
void preferLargePages(void* block, std::size_t bytes);

} // namespace mirel::heap
