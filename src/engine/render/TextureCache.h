#pragma once

#include "engine/render/Texture.h"

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace mirel {

/// Shares textures by name: a picture's file, or a key of the caller's own. A texture that leaves the cache lives on
/// for those who hold it. Main thread only, `find` aside.
class TextureCache final {
public:
    /// The file's texture, loaded now if need be. Null, and noted as missing, when it cannot be.
    Texture* load(std::string_view file, bool premultiplied = true);
    /// Decodes in the background. One of the callbacks, either of which may be empty, is called by a later `poll`,
    /// in the order of asking; for a texture that is already cached, `loaded` is called at once.
    void loadAsync(std::string_view file, std::function<void(Texture*)> loaded, std::function<void()> failed = {});
    /// Caches the image under a key, in place of what was there.
    Texture* add(std::string_view key, const Image& image);

    /// What is cached under a key or for a file, else null. Safe on any thread.
    Ref<Texture> find(std::string_view keyOrFile) const;

    void remove(std::string_view keyOrFile);
    void remove(const Texture* texture);
    /// Like `remove`, for one who will load an asset next and paint on it. If the old texture has been neither shown
    /// nor changed, its pixels are handed on rather than decoded and kept twice. Otherwise the next `load` reads them
    /// only when `settleRenewed` is called, and not at all should what was painted meanwhile make them equal to those
    /// of a living texture.
    void renew(std::string_view file);
    /// Reads the pixels of what was loaded since `renew`, or shares those of an equal texture.
    void settleRenewed();
    /// Reads the file in the background and keeps its pixels as they were read, apart from the cache, until
    /// `letGoFresh`. Meanwhile `load` and `renew` start each new texture of that file from them, rather than decode it
    /// again.
    void keepFresh(std::string_view file);
    void letGoFresh(std::string_view file);
    /// Drops the textures that nobody else holds.
    void removeUnused();
    /// Drops every texture, and every background load without calling back.
    void clear();

    /// Delivers finished background loads; once a frame. On the stepped clock it waits for all that were asked for,
    /// so that a run can be repeated.
    void poll();
    bool isLoading() const { return !requests_.empty(); }

private:
    struct Request {
        std::string file;
        std::future<std::optional<Image>> image;
        std::function<void(Texture*)> loaded;
        std::function<void()> failed;
        bool isFresh = false;
    };

    /// Takes no lock: only the main thread changes the map, and other threads come through `find`.
    Texture* cached(std::string_view key) const;
    Texture* addFile(std::string_view file, const Image& image);
    /// Caches a texture that shares the pixels kept fresh under the key, if there are any.
    Texture* addFresh(const std::string& key);
    /// Caches a texture of the file whose pixels wait for `settleRenewed`, if the file can be measured.
    Texture* addLate(std::string_view file, const std::string& key);
    void startDecoding();
    void deliver(Request request);

    mutable std::mutex mutex_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::deque<Request> requests_;
    /// By key, the pixels that `keepFresh` keeps. Null while they are being read.
    std::map<std::string, Ref<Texture>, std::less<>> fresh_;
    /// The keys that `renew` left for a texture whose pixels are read late, and the textures made so since.
    std::set<std::string, std::less<>> renewed_;
    std::vector<Ref<Texture>> unsettled_;
};

TextureCache& textures();

/// Drops the sprite sheets and textures that nothing uses. Cheap enough to follow every brush stroke.
void purgeCachedData();

} // namespace mirel
