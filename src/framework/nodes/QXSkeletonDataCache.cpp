/*
 * Finds skeletons by file name, loads the absent ones and drops them again. Both direct loading
 * calls look in the map first, then read the atlas and hand it to `load`, which reads the skeleton
 * against it and stores the pair. The mutex is held just while the map is touched, so two threads
 * can load one file at once, and the last step of `load` settles which copy is kept. The
 * background call goes through the preloader instead.
 */
#include "framework/nodes/QXSkeletonDataCache.h"

#include "engine/core/Log.h"
#include "framework/layout/QXLayerJsonPreload.h"

#include <fmt/format.h>

namespace mirel {

QXSkeletonData* QXSkeletonDataCache::addSkeletonData(std::string_view skeletonFile, std::string_view atlasFile)
{
    // A hit ignores `atlasFile`: the skeleton keeps the atlas that it was first loaded with.
    if (QXSkeletonData* cached = find(skeletonFile))
        return cached;
    return load(skeletonFile, atlasFile, Atlas::load(atlasFile));
}

Ref<QXSkeletonData> QXSkeletonDataCache::addSkeletonData(std::string_view skeletonFile, std::string_view atlasFile,
                                                         const Pages& pages)
{
    if (auto cached = find(skeletonFile))
        return cached;

    auto atlas = Atlas::load(atlasFile, [&pages](const std::string& name) {
        const auto found = pages.find(name);
        return found == pages.end() ? nullptr : found->second;
    });
    // An atlas short of a page counts as unread, so `load` logs a failure and caches nothing.
    if (atlas && !atlas->hasAllPages())
        atlas.reset();
    return load(skeletonFile, atlasFile, std::move(atlas));
}

void QXSkeletonDataCache::addSkeletonDataAsync(std::string_view skeletonFile, std::string_view atlasFile,
                                               void* userData, Callback callback)
{
    // The atlas name is copied into the callback, because the view may no longer be valid when the
    // load ends.
    QXLayerJsonPreload::getInstance()->asyncPreloadSpine(
        skeletonFile, atlasFile, userData,
        [atlas = std::string(atlasFile), callback = std::move(callback)](const std::string& file, void* data) {
            if (callback)
                callback(file, atlas, data);
        });
}

void QXSkeletonDataCache::removeSkeletonData(std::string_view skeletonFile)
{
    const std::scoped_lock lock(mutex_);
    skeletons_.erase(std::string(skeletonFile));
}

void QXSkeletonDataCache::removeUnusedSkeletonData()
{
    const std::scoped_lock lock(mutex_);
    // A count of 1 is the map's own reference. `find` copies references under the same lock, so
    // none can be taken from the map between this test and the erasure.
    std::erase_if(skeletons_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void QXSkeletonDataCache::removeAllSkeletonData()
{
    const std::scoped_lock lock(mutex_);
    skeletons_.clear();
}

Ref<QXSkeletonData> QXSkeletonDataCache::find(std::string_view skeletonFile) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = skeletons_.find(skeletonFile);
    return found == skeletons_.end() ? nullptr : found->second;
}

Ref<QXSkeletonData> QXSkeletonDataCache::load(std::string_view skeletonFile, std::string_view atlasFile,
                                              std::optional<Atlas> atlas)
{
    std::string problem = "the atlas cannot be read";
    const Ref<SkeletonData> data = atlas ? SkeletonData::load(skeletonFile, *atlas, 1.f, problem) : nullptr;
    if (!data) {
        logDebug("QXUtils",
                 fmt::format("addSkeletonData: no skeleton from {} and {}: {}", skeletonFile, atlasFile, problem));
        return nullptr;
    }

    const auto loaded = Ref<QXSkeletonData>::construct(data, std::move(*atlas));
    // Another thread may have loaded the same file meanwhile, and then its copy stays.
    const std::scoped_lock lock(mutex_);
    return skeletons_.try_emplace(std::string(skeletonFile), loaded).first->second;
}

} // namespace mirel
