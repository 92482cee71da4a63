/*
 * Finds, lists and copies files for the game, and makes time stamps from local time. Work on
 * single files goes to the storage layer, while listing is split: the app's own data folders are
 * read directly and others through the host. Both ways yield bare names, which getFolderFiles
 * turns into full paths and puts in order.
 */
#include "framework/bridge/Folders.h"

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "framework/bridge/Channel.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <filesystem>

namespace mirel::QXUtils {
namespace {

/// On a phone, what lies outside this can be listed only by the host.
constexpr std::string_view kOwnFolders = "/data/data/";

std::vector<std::string> listFolder(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> names;
    if (folder.starts_with(kOwnFolders)) {
        names = files::list(folder);
        // An empty extension keeps every name, since each text ends with the empty one.
        std::erase_if(names, [&](const std::string& name) { return !name.ends_with(extension); });
        return names;
    }

    const std::string answer = callaction_retstr(HostAction::ListFolder, fmt::format("{}|{}", folder, extension));
    // A name counts only if a bar follows it: "a.png|b.png|" gives two names, "a.png|b.png" only
    // the first, and an empty answer none.
    for (std::size_t start = 0, end = 0; (end = answer.find('|', start)) != std::string::npos; start = end + 1)
        names.push_back(answer.substr(start, end - start));
    return names;
}

} // namespace

std::string getWritableFolderPath(std::string_view sub)
{
    std::string folder = files::writableFolder() + files::withSlash(sub);
    // An empty sub means the writable folder itself, and nothing is created.
    if (!sub.empty())
        files::makeFolder(folder);
    return folder;
}

std::string getCachesFolderPath(std::string_view sub)
{
    return getWritableFolderPath(sub);
}

std::string getTemporaryFolderPath()
{
    return callaction_retstr(HostAction::TemporaryFolder);
}

bool fileExists(std::string_view path)
{
    return files::exists(path);
}

int deleteFile(std::string_view path)
{
    return files::remove(path) ? 0 : -1;
}

bool copyFile(std::string_view from, std::string_view to)
{
    // Copying a file onto itself succeeds without rewriting it. With the error code, a target that
    // does not exist yet gives false instead of throwing, and the copy goes on.
    if (std::error_code error; std::filesystem::equivalent(from, to, error))
        return true;
    const auto contents = files::read(from);
    // If the source cannot be read, the target is not touched.
    return contents && files::write(to, *contents);
}

std::vector<std::string> getFolderFiles(std::string_view folder, std::string_view extension, FileOrder order,
                                        std::vector<std::string> paths)
{
    for (const std::string& name : listFolder(folder, extension))
        paths.push_back(fmt::format("{}/{}", folder, name));

    // The order covers the caller's paths as well as the new ones. Reversed turns the list round
    // without sorting: b, a, c becomes c, a, b.
    if (order == FileOrder::Ascending)
        std::ranges::sort(paths);
    else if (order == FileOrder::Reversed)
        std::ranges::reverse(paths);
    return paths;
}

std::string getSystemYMDHMS()
{
    // Runs from year down to second in fixed widths, so stamps sort as text in order of time.
    return fmt::format("{:%Y%m%d%H%M%S}", clock::localTime());
}

std::string getSystemYMD()
{
    return fmt::format("{:%Y%m%d}", clock::localTime());
}

} // namespace mirel::QXUtils
