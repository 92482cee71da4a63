/*
 * Shows the host's message boxes by joining title, message and buttons with "|" into one text. The
 * overloads with a title only build that text and leave the sending to those without.
 */
#include "framework/bridge/Messages.h"

#include <fmt/format.h>

namespace mirel::QXUtils {
namespace {

constexpr int kNoTag = -1;

std::string titled(std::string_view title, std::string_view message)
{
    return title.empty() ? std::string(message) : fmt::format("{}|{}", title, message);
}

} // namespace

void showMessage(std::string_view message)
{
    // The empty callback still replaces the stored one, so a question that is open at this moment
    // loses its listener.
    callaction_void_callback(HostAction::ShowMessage, kNoTag, message, {});
}

void showMessage(std::string_view title, std::string_view message)
{
    showMessage(titled(title, message));
}

void showMessageYesNo(std::string_view message, int tag, AnswerCallback callback)
{
    callaction_void_callback(HostAction::AskYesNo, tag, message, std::move(callback));
}

void showMessageYesNo(std::string_view title, std::string_view message, int tag, AnswerCallback callback)
{
    showMessageYesNo(titled(title, message), tag, std::move(callback));
}

void showMessage3Button(std::string_view text, int tag, AnswerCallback callback)
{
    callaction_void_callback(HostAction::AskThreeButtons, tag, text, std::move(callback));
}

void showMessage3Button(std::string_view title, std::string_view message, std::string_view button1,
                        std::string_view button2, std::string_view button3, int tag, AnswerCallback callback)
{
    // Title, message and first button keep their places even when empty. The other two are left
    // out together with their separator: buttons "A", "" and "C" end the text with "A|C", which
    // makes "C" the second.
    std::string text = fmt::format("{}|{}|{}", title, message, button1);
    for (const std::string_view button : {button2, button3}) {
        if (!button.empty())
            text.append("|").append(button);
    }
    showMessage3Button(text, tag, std::move(callback));
}

} // namespace mirel::QXUtils
