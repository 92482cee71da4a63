#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Handing links and mail to the desktop's own programs.
namespace mirel::links {

/// A program and its arguments. No shell ever sees it.
using Command = std::vector<std::string>;
/// Runs a command without waiting for it, and calls back, now or later, if it fails.
using Launcher = std::function<void(const Command& command, std::function<void()> onFailure)>;

/// Nothing for a link that is not http, https or mailto.
std::optional<Command> commandToOpen(std::string_view link);
/// An attachment that is not a file is left out.
Command commandToMail(std::string_view to, std::string_view subject, std::string_view body,
                      std::string_view attachment);

/// The launcher that starts real processes.
void launch(const Command& command, std::function<void()> onFailure);

} // namespace mirel::links
