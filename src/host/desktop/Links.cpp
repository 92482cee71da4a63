/*
 * Turns links and mails into command lines for the desktop's own tools and runs them as child
 * processes. A link is checked, and a mail is packed into one mailto address, before it becomes a
 * Command. Launching spawns the child and leaves it to a watcher that looks in on it from a
 * delayed call, so the game never blocks. A failed spawn calls back before launch returns, a bad
 * exit up to about half a second after it happens.
 */
#include "host/desktop/Links.h"

#include "engine/storage/Files.h"
#include "framework/bridge/Channel.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace mirel::links {
namespace {

constexpr std::string_view kSafeSchemes[] = {"http://", "https://", "mailto:"};
constexpr float kWatchSeconds = 0.5f;

// Goes byte by byte, so a space becomes %20, & becomes %26 and the two UTF-8 bytes of é become
// %C3%A9.
std::string percentEncoded(std::string_view text)
{
    constexpr std::string_view kPlain = "-._~@";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && (std::isalnum(byte) || kPlain.find(c) != std::string_view::npos))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

void watch(pid_t child, std::function<void()> onFailure)
{
    QXUtils::delayExecute(kWatchSeconds, [child, onFailure = std::move(onFailure)](float) {
        int status = 0;
        // Zero means that the child still runs, so another look is booked. Any other answer ends
        // the watch, and a finished child is reaped by this same call.
        if (waitpid(child, &status, WNOHANG) == 0)
            watch(child, onFailure);
        else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            onFailure();
    });
}

} // namespace

std::optional<Command> commandToOpen(std::string_view link)
{
    const bool isSafe = std::ranges::any_of(kSafeSchemes, [&](auto scheme) { return link.starts_with(scheme); }) &&
                        std::ranges::none_of(link, [](unsigned char c) { return c <= ' '; });
    return isSafe ? std::optional(Command{"xdg-open", std::string(link)}) : std::nullopt;
}

Command commandToMail(std::string_view to, std::string_view subject, std::string_view body, std::string_view attachment)
{
    Command command{"xdg-email", "--utf8"};
    if (files::exists(attachment))
        command.insert(command.end(), {"--attach", files::fullPath(attachment)});
    command.push_back(
        fmt::format("mailto:{}?subject={}&body={}", percentEncoded(to), percentEncoded(subject), percentEncoded(body)));
    return command;
}

void launch(const Command& command, std::function<void()> onFailure)
{
    Command words = command;
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    // The pointers lead into the copy in words, which must not change from here until the spawn.
    arguments.push_back(nullptr);

    if (pid_t child = 0; posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0)
        watch(child, std::move(onFailure));
    else
        onFailure();
}

} // namespace mirel::links
