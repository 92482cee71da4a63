#pragma once

#include <functional>
#include <string_view>

namespace mirel {

enum class LogLevel { Debug, Warning };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view text)>;

/// Chatter for developers: printed only when the environment has MIREL_LOG=debug. Safe on any thread.
void logDebug(std::string_view tag, std::string_view text);
/// Something that a player's parent might need to know: always printed. Safe on any thread.
void logWarning(std::string_view tag, std::string_view text);

/// Sends every line to `sink` in place of standard error; an empty sink undoes that.
void setLogSink(LogSink sink);

} // namespace mirel
