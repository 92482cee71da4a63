/*
 * Works out where saves and pictures belong from environment variables and the desktop's list of
 * user folders. An empty string stands for an unknown folder and passes through each step, so a
 * missing home never turns into a path at the root.
 */
#include "host/desktop/UserFolders.h"

#include "engine/storage/Files.h"

#include <cstdlib>
#include <sstream>

namespace mirel::userFolders {
namespace {

/// A variable that holds no absolute path counts as not set.
std::string folderIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? files::withSlash(value) : "";
}

std::string below(const std::string& folder, std::string_view name)
{
    return folder.empty() ? "" : files::withSlash(folder).append(name);
}

std::string baseFolder(const char* variable, std::string_view usualName)
{
    const std::string chosen = folderIn(variable);
    return chosen.empty() ? below(folderIn("HOME"), usualName) : chosen;
}

/// It has another name in each language, which the desktop writes down as: XDG_PICTURES_DIR="$HOME/Bilder"
std::string pictures()
{
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";

    // A list that cannot be read counts as empty, which leads to the Pictures folder at the end.
    const std::string list = below(baseFolder("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs");
    std::istringstream lines(files::read(list).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kKey))
            continue;
        // For the line above, the text between the quotes is $HOME/Bilder; with HOME=/home/u the
        // result is /home/u/Bilder. A value that starts with neither $HOME/ nor a slash is passed
        // over and the search goes on.
        const std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        if (folder.starts_with(kHome))
            return below(folderIn("HOME"), folder.substr(kHome.size()));
        if (folder.starts_with('/'))
            return folder;
    }
    return below(folderIn("HOME"), "Pictures");
}

} // namespace

std::string data()
{
    return below(baseFolder("XDG_DATA_HOME", ".local/share"), "mirel");
}

std::string album()
{
    return below(pictures(), "Mirel");
}

} // namespace mirel::userFolders
