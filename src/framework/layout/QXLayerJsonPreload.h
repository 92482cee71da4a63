#pragma once

#include "framework/layout/PreloadInfo.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace mirel {

/// Brings a layout's pictures and skeletons into their caches while the frames go on.
///
/// Two workers read the files; the main thread loads the pictures; the workers then build the skeletons on those
/// pictures, and so never touch GL. Every request completes, whatever is missing. Call it on the main thread only.
/// On the stepped clock a frame waits for the workers, so that a run can be repeated.
class QXLayerJsonPreload final : public Object {
public:
    using Callback = PreloadInfo::Callback;

    /// Posted for each request, with its user data as a `void*`. A nested layout is a request of its own, without any.
    static constexpr std::string_view kStartEvent = "AsyncPreloadStartNotification";
    static constexpr std::string_view kCompleteEvent = "AsyncPreloadCompleteNotification";

    static QXLayerJsonPreload* getInstance() { return &immortal<QXLayerJsonPreload>(); }

    /// The callback comes in a later frame, right before the completion event.
    void asyncPreload(std::string_view fileName, void* userData = nullptr, Callback callback = {});
    void asyncPreloadSpine(std::string_view skeletonFile, std::string_view atlasFile, void* userData = nullptr,
                           Callback callback = {});

    /// The requests that are with the workers or wait to be taken from them. One whose pictures are loading is not.
    int getTaskCount() const { return taskCount_; }

private:
    friend QXLayerJsonPreload& immortal<QXLayerJsonPreload>();

    /// A request on its way. It passes through the workers to be scanned, and again if it has skeletons.
    struct Job {
        PreloadJsonResourceInfo info;
        bool isScanned = false;
        /// Its skeletons have been built.
        bool isDone = false;
        std::uint64_t serial = 0;
    };
    using JobPtr = std::unique_ptr<Job>;

    QXLayerJsonPreload();

    void asyncPreload(PreloadInfo request);
    void sendToWorkers(JobPtr job);
    void onCheckPreloadTimer();
    JobPtr takeResult();
    void preloadNestedLayouts(PreloadJsonResourceInfo& info);
    void loadPictures(JobPtr job);
    void onAsyncLoadImageCallback(const std::string& picture, Texture* texture);
    void onAsyncLoadImageAllCompleted();
    static void doCallback(const PreloadInfo& request);

    // On the workers.
    [[noreturn]] void parseJsonThreadRun();
    static void parseJson(PreloadJsonResourceInfo& info);

    std::mutex requestMutex_;
    std::condition_variable requestArrived_;
    std::deque<JobPtr> requests_;

    std::mutex resultMutex_;
    std::condition_variable resultArrived_;
    std::deque<JobPtr> results_;

    // The main thread's own.
    int taskCount_ = 0;
    std::uint64_t nextSerial_ = 0;
    /// The job whose pictures are loading, and how many of them have reported.
    JobPtr current_;
    std::size_t loadedCount_ = 0;
};

} // namespace mirel
