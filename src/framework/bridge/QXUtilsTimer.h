#pragma once

#include "engine/core/Object.h"
#include "framework/bridge/Channel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mirel {

/// Owns the timers that belong to no scene: the host's pending answer, delayed calls and volume fades.
class QXUtilsTimer final : public Object {
public:
    static QXUtilsTimer& instance() { return immortal<QXUtilsTimer>(); }
    static void delayExecute(float delay, std::function<void(float)> callback);

    void execute(float delay, std::function<void(float)> callback);

    /// Who hears the answers; may be empty.
    void setAnswerCallback(QXUtils::AnswerCallback callback);
    /// Has `onTimer` deliver this answer in the next frame, in place of any that is waiting.
    void start(int result, std::string text);
    void onTimer();

private:
    struct Answer {
        int result = 0;
        std::string text;
    };

    /// Shared with a running call, which may well replace it.
    std::shared_ptr<QXUtils::AnswerCallback> callback_;
    std::optional<Answer> pending_;
    unsigned delayedCalls_ = 0;
};

} // namespace mirel
