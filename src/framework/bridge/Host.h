#pragma once

#include "framework/bridge/Protocol.h"

#include <string>
#include <string_view>

namespace mirel {

/// Whatever runs the game and does for it what the engine cannot. All calls are made on the main thread.
class Host {
public:
    virtual ~Host() = default;

    virtual void send(HostAction action, std::string_view text) = 0;
    virtual std::string ask(HostAction action, std::string_view text) = 0;
    /// Answered through `QXUtils::receiveAnswer`, now or later.
    virtual void request(HostAction action, int tag, std::string_view text) = 0;
};

namespace QXUtils {

/// Not owned. Without a host nothing is sent, and every question is answered "".
void setHost(Host* host);

/// The way back from the host; main thread only.
void receiveAnswer(AnswerType type, int result = 0, std::string_view text = {});

} // namespace QXUtils
} // namespace mirel
