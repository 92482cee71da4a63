#pragma once

#include "engine/core/Log.h"
#include "framework/bridge/Channel.h"

#include <fmt/format.h>

/// What the bridge's own files share in writing to the host and reading from it. Nothing in a text is escaped.
namespace mirel::QXUtils::wire {

constexpr std::string_view flag(bool value)
{
    return value ? "1" : "0";
}

template <class... Args> void send(HostAction action, fmt::format_string<Args...> layout, Args&&... fields)
{
    callaction_void(action, fmt::format(layout, std::forward<Args>(fields)...));
}

inline bool saysYes(HostAction action, std::string_view text = {})
{
    return callaction_retstr(action, text) == "Y";
}

template <class... Args> void log(fmt::format_string<Args...> layout, Args&&... fields)
{
    logDebug("QXUtils", fmt::format(layout, std::forward<Args>(fields)...));
}

} // namespace mirel::QXUtils::wire
