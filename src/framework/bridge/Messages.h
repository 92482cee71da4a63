#pragma once

#include "framework/bridge/Channel.h"

#include <string_view>

/// The host's message boxes. Each takes the place of the stored answer callback; an empty title or button is none.
namespace mirel::QXUtils {

void showMessage(std::string_view message);
void showMessage(std::string_view title, std::string_view message);

void showMessageYesNo(std::string_view message, int tag, AnswerCallback callback);
void showMessageYesNo(std::string_view title, std::string_view message, int tag, AnswerCallback callback);

/// `text` is title, message and buttons, joined by "|".
void showMessage3Button(std::string_view text, int tag, AnswerCallback callback);
void showMessage3Button(std::string_view title, std::string_view message, std::string_view button1,
                        std::string_view button2, std::string_view button3, int tag, AnswerCallback callback);

} // namespace mirel::QXUtils
