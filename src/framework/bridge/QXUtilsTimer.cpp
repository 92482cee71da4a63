/*
 * Delivers the host's answers and delayed calls through the scheduler instead of at once. `start`
 * stores an answer and `onTimer` hands it to whichever callback is set by then, not the one set
 * when it arrived.
 */
#include "framework/bridge/QXUtilsTimer.h"

#include "engine/scene/Scheduler.h"

#include <fmt/format.h>

#include <utility>

namespace mirel {

void QXUtilsTimer::delayExecute(float delay, std::function<void(float)> callback)
{
    instance().execute(delay, std::move(callback));
}

void QXUtilsTimer::execute(float delay, std::function<void(float)> callback)
{
    // The counter gives each delayed call a key of its own, which keeps several waiting calls
    // apart.
    const std::string key = fmt::format("_utilsTimer{}", ++delayedCalls_);
    if (callback)
        scheduler().schedule(this, key, {.times = 1, .delay = delay}, std::move(callback));
}

void QXUtilsTimer::setAnswerCallback(QXUtils::AnswerCallback callback)
{
    callback_ = callback ? std::make_shared<QXUtils::AnswerCallback>(std::move(callback)) : nullptr;
}

void QXUtilsTimer::start(int result, std::string text)
{
    // A waiting answer is dropped even if nobody is there to hear the new one.
    pending_.reset();
    if (!callback_)
        return;
    pending_ = Answer{result, std::move(text)};
    scheduler().scheduleOnce(this, "answer", 0.f, [this] { onTimer(); });
}

void QXUtilsTimer::onTimer()
{
    // Emptied before the callback runs, so an answer that the callback itself starts is not lost.
    const auto answer = std::exchange(pending_, std::nullopt);
    if (const auto callback = callback_; answer && callback)
        (*callback)(answer->result, answer->text);
}

} // namespace mirel
