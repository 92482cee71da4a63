#pragma once

#include "framework/nodes/QXSkeletonDataCache.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// One request to the preloader.
struct PreloadInfo {
    using Callback = std::function<void(const std::string& fileName, void* userData)>;

    /// A layout, or a skeleton when there is an atlas.
    std::string fileName;
    std::string atlasName;
    void* userData = nullptr;
    Callback callback;
    /// The layouts that this one is nested in, the outermost first.
    std::vector<std::string> enclosingLayouts;
};

/// What a request needs, as found by reading its files. It belongs to one thread at a time.
struct PreloadJsonResourceInfo {
    PreloadInfo request;
    std::set<std::string> pictures;
    /// From skeleton file to atlas file.
    std::map<std::string, std::string> skeletons;
    std::set<std::string> nestedLayouts;
    /// The pictures that have loaded, held here so that a purge cannot take a page from the worker that needs it.
    QXSkeletonDataCache::Pages textures;

    /// Skips a file that does not exist.
    void addImage(std::string_view path);
    /// The skeleton and its atlas's pages. A skeleton that is already listed keeps its first atlas.
    void addSkeleton(std::string_view skeletonFile, std::string_view atlasFile);
    /// Adds the pages: each is a whole line that follows an empty one.
    void parseAtlasFile(std::string_view atlasFile);
};

} // namespace mirel
