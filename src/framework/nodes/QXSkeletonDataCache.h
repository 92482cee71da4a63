#pragma once

#include "framework/nodes/QXSkeletonData.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace mirel {

/// Shares skeletons by the exact name of their file. Data that leaves the cache lives on for the nodes that show it.
/// Main thread only, unless said otherwise.
class QXSkeletonDataCache final {
public:
    using Pages = std::map<std::string, Ref<Texture>, std::less<>>;
    using Callback = std::function<void(const std::string& skeletonFile, const std::string& atlasFile, void* userData)>;

    /// Safe on any thread.
    static QXSkeletonDataCache* getInstance() { return &immortal<QXSkeletonDataCache>(); }

    /// Loads what is not cached yet. Null, with a log line, when that fails; a later call tries again.
    QXSkeletonData* addSkeletonData(std::string_view skeletonFile, std::string_view atlasFile);
    /// Safe on any thread, because it loads no picture: it fails unless all the atlas's pages are among `pages`.
    Ref<QXSkeletonData> addSkeletonData(std::string_view skeletonFile, std::string_view atlasFile, const Pages& pages);
    /// Loads in the background, and calls back whether or not that worked.
    void addSkeletonDataAsync(std::string_view skeletonFile, std::string_view atlasFile, void* userData,
                              Callback callback);
    /// Null when it is not cached.
    QXSkeletonData* getSkeletonData(std::string_view skeletonFile) const { return find(skeletonFile); }

    void removeSkeletonData(std::string_view skeletonFile);
    /// Drops what no node shows.
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    Ref<QXSkeletonData> find(std::string_view skeletonFile) const;
    Ref<QXSkeletonData> load(std::string_view skeletonFile, std::string_view atlasFile, std::optional<Atlas> atlas);

    /// Guards the map alone; nothing is loaded under it.
    mutable std::mutex mutex_;
    std::map<std::string, Ref<QXSkeletonData>, std::less<>> skeletons_;
};

} // namespace mirel
