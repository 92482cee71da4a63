/*
 * Formats log lines and sends them to one shared sink, or to standard error when none is set. A
 * single lock guards both the writing and the change of sink.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace mirel {
namespace {

struct Log {
    std::mutex lock;
    LogSink sink;
    // Read once, when the log is first used; later changes to the environment have no effect.
    bool printsDebug = [] {
        const char* level = std::getenv("MIREL_LOG");
        return level && std::string_view(level) == "debug";
    }();

    void write(LogLevel level, std::string_view tag, std::string_view text)
    {
        // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
        // recursive.
        const std::scoped_lock guard(lock);
        // A sink gets debug lines too, whatever `printsDebug` says.
        if (sink)
            sink(level, tag, text);
        else if (level != LogLevel::Debug || printsDebug)
            std::fputs(fmt::format("{}: {}\n", tag, text).c_str(), stderr);
    }
};

} // namespace

void logDebug(std::string_view tag, std::string_view text)
{
    immortal<Log>().write(LogLevel::Debug, tag, text);
}

void logWarning(std::string_view tag, std::string_view text)
{
    immortal<Log>().write(LogLevel::Warning, tag, text);
}

void setLogSink(LogSink sink)
{
    Log& log = immortal<Log>();
    const std::scoped_lock guard(log.lock);
    log.sink = std::move(sink);
}

} // namespace mirel
