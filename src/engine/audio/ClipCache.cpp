/*
 * Shares one clip per path and decodes clips on a single worker thread. One mutex guards both the
 * map and the queue; the worker sleeps until a job comes, and decodes with the mutex released.
 * Jobs hold weak references, so a clip that was dropped meanwhile is skipped.
 */
#include "engine/audio/ClipCache.h"

#include "engine/audio/Clip.h"

#include <SDL_thread.h>

#include <algorithm>

namespace mirel {
namespace {

/// About 45 s of sound. What does not fit is decoded when it is played, at about a millisecond a second.
constexpr std::size_t kIdleBudgetBytes = std::size_t{8} << 20;

std::size_t idleBytesOf(const std::pair<const std::string, std::shared_ptr<Clip>>& entry)
{
    // A count of 1 means that only the map holds the clip: no sound has it, and it is not being
    // decoded.
    return entry.second.use_count() == 1 ? entry.second->getBytes() : 0;
}

} // namespace

std::shared_ptr<Clip> ClipCache::get(const std::string& path)
{
    const std::scoped_lock lock(mutex_);
    std::shared_ptr<Clip>& clip = clips_[path];
    if (!clip)
        clip = std::make_shared<Clip>(path);
    return clip;
}

void ClipCache::remove(const std::string& path)
{
    const std::scoped_lock lock(mutex_);
    // A sound that still holds the clip keeps it alive.
    clips_.erase(path);
}

void ClipCache::clear()
{
    const std::scoped_lock lock(mutex_);
    clips_.clear();
}

void ClipCache::decodeNext(const std::shared_ptr<Clip>& clip)
{
    enqueue({clip, true});
}

void ClipCache::decodeLater(const std::shared_ptr<Clip>& clip)
{
    enqueue({clip, false});
}

void ClipCache::trim()
{
    const std::scoped_lock lock(mutex_);
    // With 5, 3 and 2 MiB idle, the total of 10 is over 8, so the 5 goes and the rest stay. Being
    // over budget means that some idle clip has bytes, so each round frees some.
    while (countIdleBytes() > kIdleBudgetBytes)
        clips_.erase(std::ranges::max_element(clips_, {}, idleBytesOf));
}

void ClipCache::enqueue(Job job)
{
    const std::scoped_lock lock(mutex_);
    // The newest awaited clip goes ahead of older ones.
    const auto place = job.awaited ? jobs_.begin() : jobs_.end();
    jobs_.insert(place, std::move(job));
    if (!worker_.joinable())
        worker_ = std::jthread([this](const std::stop_token& stop) {
            work(stop);
            // SDL frees what it keeps for a thread only when the thread was its own.
            SDL_TLSCleanup();
        });
    wakeUp_.notify_one();
}

void ClipCache::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop if jobs are left, hence the second test.
    while (wakeUp_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Dropped, not put off: the clip is decoded when it is played.
        if (!job.awaited && countIdleBytes() >= kIdleBudgetBytes)
            continue;

        // Otherwise `get` and `trim` would block for as long as the decoding takes.
        lock.unlock();
        if (const auto clip = job.clip.lock())
            clip->decode();
        lock.lock();
    }
}

// The caller must hold `mutex_`.
std::size_t ClipCache::countIdleBytes() const
{
    std::size_t bytes = 0;
    for (const auto& entry : clips_)
        bytes += idleBytesOf(entry);
    return bytes;
}

} // namespace mirel
