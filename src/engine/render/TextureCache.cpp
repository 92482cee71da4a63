/*
 * Keeps a map from string keys to shared textures and fills it from pixels kept fresh, from
 * textures read late, from a decode on the spot or from one in the background; `load` tries the
 * first three in that order. Background work is a queue: `loadAsync` and `keepFresh` append to it,
 * `startDecoding` launches the front few, and `poll` delivers strictly from the front. The mutex
 * guards `textures_` alone, and only against `find` on other threads: the main thread writes under
 * it but may read without it. Textures that `renew` leads to be made late also sit in `unsettled_`
 * until `settleRenewed` gives them pixels.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace mirel {

namespace {

/// Bounds both the threads and the decoded pictures that wait in memory.
constexpr std::size_t kDecodesAtOnce = 3;

/// A file may be cached twice, so that nobody gets the other kind of alpha than they asked for.
std::string keyOfFile(std::string_view file, bool premultiplied = true)
{
    // The path "/a/b.png" is itself the key for premultiplied alpha, and "/a/b.png#straight" is
    // the key for the other kind.
    return files::fullPath(file) + (premultiplied ? "" : "#straight");
}

} // namespace

Texture* TextureCache::load(std::string_view file, bool premultiplied)
{
    if (file.empty())
        return nullptr;
    const std::string key = keyOfFile(file, premultiplied);
    if (Texture* texture = cached(key))
        return texture;
    if (Texture* texture = addFresh(key))
        return texture;
    // The mark left by `renew` is used up here even if the file cannot be measured, in which case
    // the ordinary decode below takes over.
    if (premultiplied && renewed_.erase(key) > 0) {
        if (Texture* texture = addLate(file, key))
            return texture;
    }
    const auto image = Image::load(file, premultiplied);
    return image ? addFile(file, *image) : nullptr;
}

void TextureCache::loadAsync(std::string_view file, std::function<void(Texture*)> loaded, std::function<void()> failed)
{
    // Held by a `Ref`, so the texture outlives a callback that removes it from the cache.
    if (const Ref<Texture> texture = find(file)) {
        if (loaded)
            loaded(texture);
        return;
    }
    // The future starts out empty; `startDecoding` fills it once the request is near enough to the
    // front.
    requests_.push_back({std::string(file), {}, std::move(loaded), std::move(failed)});
    startDecoding();
}

Texture* TextureCache::add(std::string_view key, const Image& image)
{
    // Made before the lock is taken, so other threads do not wait for it. If it comes out null,
    // the entry already under the key stays.
    const Ref<Texture> texture = key.empty() ? nullptr : Texture::create(image);
    const std::lock_guard lock(mutex_);
    if (texture)
        textures_.insert_or_assign(std::string(key), texture);
    return texture;
}

// A key in its own right wins over a file's path, and only the premultiplied kind of a file is
// found by its path. The returned `Ref` is made before the lock is let go, so the texture cannot
// vanish in between.
Ref<Texture> TextureCache::find(std::string_view keyOrFile) const
{
    const std::string path = keyOfFile(keyOrFile);
    const std::lock_guard lock(mutex_);
    Texture* texture = cached(keyOrFile);
    return texture ? texture : cached(path);
}

void TextureCache::remove(std::string_view keyOrFile)
{
    for (const std::string& key : {std::string(keyOrFile), keyOfFile(keyOrFile), keyOfFile(keyOrFile, false)}) {
        const std::lock_guard lock(mutex_);
        textures_.erase(key);
    }
}

void TextureCache::remove(const Texture* texture)
{
    const std::lock_guard lock(mutex_);
    // One texture may be cached under several keys, so the whole map is searched.
    std::erase_if(textures_, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::keepFresh(std::string_view file)
{
    // The null entry marks the file as being read; a second call finds it and queues nothing.
    if (!fresh_.try_emplace(keyOfFile(file)).second)
        return;
    requests_.push_back({std::string(file), {}, {}, {}, true});
    startDecoding();
}

void TextureCache::letGoFresh(std::string_view file)
{
    // A request still in the queue is left there; `deliver` finds no entry for it and drops the
    // image.
    fresh_.erase(keyOfFile(file));
}

void TextureCache::renew(std::string_view file)
{
    const std::string key = keyOfFile(file);
    // An entry that is still null has no pixels to share yet, so the file then goes the ordinary
    // way below.
    if (const auto fresh = fresh_.find(key); fresh != fresh_.end() && fresh->second) {
        remove(file);
        addFresh(key);
        return;
    }

    Texture* old = cached(key);
    // This must come before `remove`, which may drop the last reference to the old texture.
    const Ref<Texture> heir = old ? old->handOverIfUnseen() : nullptr;
    remove(file);
    // Taken only now, because `remove` locks the same mutex, which cannot be locked twice by one
    // thread.
    const std::lock_guard lock(mutex_);
    if (heir)
        textures_.emplace(key, heir);
    else if (!file.starts_with('/'))
        renewed_.insert(key);
}

void TextureCache::settleRenewed()
{
    // Marks that no `load` has used lapse here, so a later `load` of those files decodes at once.
    renewed_.clear();
    for (const Ref<Texture>& texture : std::exchange(unsettled_, {}))
        texture->settle();
}

void TextureCache::removeUnused()
{
    const std::lock_guard lock(mutex_);
    // A count of 1 is the map's own reference. Textures in `unsettled_` have a second one and
    // stay. Under the lock, `find` cannot hand out a reference between the count and the erasing.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::clear()
{
    // The queue is already empty when the old requests are destroyed. A future from `std::async`
    // waits in its destructor, so this blocks until the decodes under way have ended.
    std::exchange(requests_, {});
    fresh_.clear();
    renewed_.clear();
    unsettled_.clear();
    const std::lock_guard lock(mutex_);
    textures_.clear();
}

void TextureCache::poll()
{
    // What the callbacks ask for waits for the next poll.
    for (std::size_t left = requests_.size(); left > 0 && !requests_.empty(); --left) {
        // A front request that is not ready holds back those behind it, which keeps the order of
        // asking. On the stepped clock the test is skipped, and `deliver` blocks instead.
        if (!clock::isStepped() &&
            requests_.front().image.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        Request request = std::move(requests_.front());
        // The request leaves the queue before its callback runs, since that callback may append to
        // the queue or clear it. The next decode is started first, so it runs meanwhile.
        requests_.pop_front();
        startDecoding();
        deliver(std::move(request));
    }
}

Texture* TextureCache::addFresh(const std::string& key)
{
    const auto fresh = fresh_.find(key);
    if (fresh == fresh_.end() || !fresh->second)
        return nullptr;
    const std::lock_guard lock(mutex_);
    // A shared texture takes its own copy when it is changed, so painting on it leaves the kept
    // pixels as they were.
    return textures_.insert_or_assign(key, fresh->second->share()).first->second;
}

Texture* TextureCache::addLate(std::string_view file, const std::string& key)
{
    const auto size = Image::measure(file);
    Ref<Texture> texture = size ? Texture::createLater(files::fullPath(file), *size, true) : nullptr;
    if (!texture)
        return nullptr;
    // This reference keeps the texture until `settleRenewed`, even if it leaves the cache earlier.
    unsettled_.push_back(texture);
    const std::lock_guard lock(mutex_);
    return textures_.insert_or_assign(key, std::move(texture)).first->second;
}

Texture* TextureCache::cached(std::string_view key) const
{
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::addFile(std::string_view file, const Image& image)
{
    Texture* texture = add(keyOfFile(file, image.isPremultiplied()), image);
    // What lies outside the assets, a photo or a painting, may be written anew.
    if (texture && !file.starts_with('/'))
        texture->setSourceFile(files::fullPath(file));
    return texture;
}

void TextureCache::startDecoding()
{
    // With five requests waiting, only the first three get a future. The front one always does,
    // which `poll` relies on when it waits on it.
    for (std::size_t i = 0; i < std::min(requests_.size(), kDecodesAtOnce); ++i) {
        Request& request = requests_[i];
        // Pages kept fresh are large, and none is needed at once: they wait in memory one at a time.
        if (request.isFresh && i > 0)
            return;
        if (!request.image.valid())
            request.image = std::async(std::launch::async, [file = request.file] { return Image::load(file); });
    }
}

void TextureCache::deliver(Request request)
{
    const auto image = [&request] {
        const clock::BackgroundWait wait;
        return request.image.get();
    }();
    if (request.isFresh) {
        // If the decode failed, the entry stays null and `load` goes on reading the file itself.
        const std::string key = keyOfFile(request.file);
        // Unless it was let go of meanwhile.
        if (const auto fresh = fresh_.find(key); fresh != fresh_.end() && image) {
            fresh->second = Texture::create(*image);
            if (fresh->second)
                fresh->second->setSourceFile(files::fullPath(request.file));
        }
        return;
    }
    // Looked up again, because the file may have been cached since it was asked for. Of two
    // requests for one file, the second gets the first one's texture and its own image is dropped.
    Ref<Texture> texture = find(request.file);
    if (!texture && image)
        texture = addFile(request.file, *image);

    if (texture && request.loaded)
        request.loaded(texture);
    else if (!texture && request.failed)
        request.failed();
}

TextureCache& textures()
{
    return immortal<TextureCache>();
}

void purgeCachedData()
{
    // A texture whose only other holder was a dropped frame is down to one reference by the time
    // the second call counts.
    spriteFrames().removeUnused();
    textures().removeUnused();
}

} // namespace mirel
