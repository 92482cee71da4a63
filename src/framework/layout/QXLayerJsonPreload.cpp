/*
 * Passes each request back and forth between the main thread and a pair of detached workers. A
 * worker scans the job, the frame timer takes the result and starts its pictures, and a job with
 * skeletons then makes a second trip to have them built. A job changes threads only as a
 * unique_ptr in one of two locked queues, so its holder may change it without a lock. Pictures
 * load for one job at a time, the one in current_.
 */
#include "framework/layout/QXLayerJsonPreload.h"

#include "engine/core/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scheduler.h"
#include "framework/layout/QXLayerJson1x.h"
#include "framework/layout/QXLayerJson2x.h"

#include <thread>

namespace mirel {
namespace {

constexpr int kWorkerCount = 2;
constexpr std::string_view kCheckKey = "onCheckPreloadTimer";
constexpr std::string_view kPicturesLoadedKey = "onAsyncLoadImageAllCompleted";

} // namespace

QXLayerJsonPreload::QXLayerJsonPreload()
{
    // The preloader is never destroyed, so its workers can sleep on it right through the process's exit.
    for (int i = 0; i < kWorkerCount; ++i)
        std::thread([this] { parseJsonThreadRun(); }).detach();
}

void QXLayerJsonPreload::asyncPreload(std::string_view fileName, void* userData, Callback callback)
{
    // The empty atlas name is what tells the worker that this is a layout and not a lone skeleton.
    asyncPreloadSpine(fileName, {}, userData, std::move(callback));
}

void QXLayerJsonPreload::asyncPreloadSpine(std::string_view skeletonFile, std::string_view atlasFile, void* userData,
                                           Callback callback)
{
    asyncPreload(PreloadInfo{std::string(skeletonFile), std::string(atlasFile), userData, std::move(callback)});
}

void QXLayerJsonPreload::asyncPreload(PreloadInfo request)
{
    events().post(kStartEvent, request.userData);
    sendToWorkers(std::make_unique<Job>(Job{{std::move(request)}}));
}

void QXLayerJsonPreload::sendToWorkers(JobPtr job)
{
    // Set before the push, after which a worker may own the job. A second trip gets a new number.
    job->serial = nextSerial_++;
    {
        const std::scoped_lock lock(requestMutex_);
        requests_.push_back(std::move(job));
    }
    requestArrived_.notify_one();

    ++taskCount_;
    if (!scheduler().isScheduled(this, kCheckKey))
        scheduler().schedule(this, kCheckKey, {}, [this](float) { onCheckPreloadTimer(); });
}

void QXLayerJsonPreload::parseJsonThreadRun()
{
    for (;;) {
        JobPtr job;
        {
            std::unique_lock lock(requestMutex_);
            requestArrived_.wait(lock, [this] { return !requests_.empty(); });
            job = std::move(requests_.front());
            requests_.pop_front();
        }

        PreloadJsonResourceInfo& info = job->info;
        // False on the first trip, which scans, and true on the second, once the textures have
        // been gathered.
        if (std::exchange(job->isScanned, true)) {
            for (const auto& [skeleton, atlas] : info.skeletons)
                QXSkeletonDataCache::getInstance()->addSkeletonData(skeleton, atlas, info.textures);
            job->isDone = true;
        } else if (info.request.atlasName.empty()) {
            parseJson(info);
        } else {
            info.addSkeleton(info.request.fileName, info.request.atlasName);
        }

        const std::scoped_lock lock(resultMutex_);
        results_.push_back(std::move(job));
        resultArrived_.notify_one();
    }
}

void QXLayerJsonPreload::parseJson(PreloadJsonResourceInfo& info)
{
    const Json document = QXLayerJson::readJsonFromFile(info.request.fileName);
    if (QXLayerJson::isJson1x(document))
        QXLayerJson1x::parseJsonPreloadRoot(info, document);
    else
        QXLayerJson2x::parseJsonPreloadRoot(info, document);
}

QXLayerJsonPreload::JobPtr QXLayerJsonPreload::takeResult()
{
    std::unique_lock lock(resultMutex_);
    if (clock::isStepped()) {
        const clock::BackgroundWait wait;
        // taskCount_ still includes the jobs lying in results_, so this waits until the workers
        // have none left. They can finish in either order, hence the sort.
        resultArrived_.wait(lock, [this] { return std::cmp_greater_equal(results_.size(), taskCount_); });
        std::ranges::sort(results_, {}, &Job::serial);
    }
    if (results_.empty())
        return nullptr;
    JobPtr job = std::move(results_.front());
    results_.pop_front();
    return job;
}

void QXLayerJsonPreload::onCheckPreloadTimer()
{
    JobPtr job = current_ ? nullptr : takeResult();
    if (!job)
        return;

    preloadNestedLayouts(job->info);
    if (job->isDone)
        doCallback(job->info.request);
    else
        loadPictures(std::move(job));

    // Counted down last, so that requests made above are already in: a lone layout with two nested
    // ones goes from 1 to 3 to 2, and the timer stays.
    if (--taskCount_ == 0)
        scheduler().unschedule(this, kCheckKey);
}

void QXLayerJsonPreload::preloadNestedLayouts(PreloadJsonResourceInfo& info)
{
    std::vector<std::string> enclosing = info.request.enclosingLayouts;
    enclosing.push_back(info.request.fileName);
    // Emptying the list keeps a job on its second trip from requesting its nested layouts again.
    // If A nests B and B nests C, the request for C carries A and B.
    for (const std::string& file : std::exchange(info.nestedLayouts, {}))
        if (QXLayerJson2x::mayNest(file, enclosing))
            asyncPreload(PreloadInfo{.fileName = file, .enclosingLayouts = enclosing});
}

void QXLayerJsonPreload::loadPictures(JobPtr job)
{
    current_ = std::move(job);
    loadedCount_ = 0;
    // Without pictures nothing would report, so one empty report stands in: the count becomes 1,
    // which passes the test against 0.
    if (current_->info.pictures.empty())
        onAsyncLoadImageCallback({}, nullptr);
    for (const std::string& picture : current_->info.pictures)
        textures().loadAsync(
            picture, [this, picture](Texture* texture) { onAsyncLoadImageCallback(picture, texture); },
            [this, picture] { onAsyncLoadImageCallback(picture, nullptr); });
}

void QXLayerJsonPreload::onAsyncLoadImageCallback(const std::string& picture, Texture* texture)
{
    if (texture)
        current_->info.textures.emplace(picture, texture);
    // A failed picture counts too, or the job would never finish. Completion goes through the
    // scheduler, so that current_ is not moved away under the loop in loadPictures even if a load
    // reports at once.
    if (++loadedCount_ >= current_->info.pictures.size())
        scheduler().scheduleOnce(this, kPicturesLoadedKey, 0.f, [this] { onAsyncLoadImageAllCompleted(); });
}

void QXLayerJsonPreload::onAsyncLoadImageAllCompleted()
{
    JobPtr job = std::move(current_);
    if (job->info.skeletons.empty())
        doCallback(job->info.request);
    else
        sendToWorkers(std::move(job));
}

void QXLayerJsonPreload::doCallback(const PreloadInfo& request)
{
    if (request.callback)
        request.callback(request.fileName, request.userData);
    events().post(kCompleteEvent, request.userData);
}

} // namespace mirel
