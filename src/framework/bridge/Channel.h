#pragma once

#include "framework/bridge/Protocol.h"

#include <functional>
#include <string>
#include <string_view>

/// The three ways of asking the host for something.
namespace mirel::QXUtils {

using AnswerCallback = std::function<void(int result, const std::string& text)>;

void callaction_void(HostAction action, std::string_view text = {});
std::string callaction_retstr(HostAction action, std::string_view text = {});
/// There is one callback for all requests: this replaces it, and it hears each answer in the frame after.
void callaction_void_callback(HostAction action, int tag, std::string_view text, AnswerCallback callback);

void clearActionCallback();
/// The number of the last action sent with a callback; 0 before the first.
int getLastActionCallbackType();

/// Acts on the answers that are news for the whole game. False for one that belongs to the stored callback.
bool handleActionCallback(AnswerType type, int result, std::string_view text);

/// Calls back once, whatever scene is running by then.
void delayExecute(float delay, std::function<void(float)> callback);

} // namespace mirel::QXUtils
