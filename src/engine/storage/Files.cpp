/*
 * Finds and reads files, and replaces written ones whole, so that a failed write leaves the old
 * contents. Names to read go through `fullPath`, which tries the search paths and then the asset
 * folder; names to write, remove or create start from the writable folder; absolute paths bypass
 * both. One mutex guards the folders. A thread cannot lock it twice, so the getters return copies
 * and must not be called while it is held.
 */
#include "engine/storage/Files.h"

#include "engine/core/Missing.h"
#include "engine/core/Object.h"
#include "engine/storage/Mishaps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace mirel::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::mutex mutex;
    std::string assets;
    std::string writable;
    std::vector<std::string> searchPaths;
};

Folders& folders()
{
    return immortal<Folders>();
}

// Owns an open file and closes it on every way out. A copy would close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (isOpen())
            close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

bool isAbsolute(std::string_view path)
{
    return path.starts_with('/');
}

// `stat` follows links, so a link to a regular file counts, while a folder or a pipe does not.
bool isFile(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string absoluteFolder(std::string_view folder)
{
    std::error_code error;
    // If `fs::absolute` fails, the path is empty and stays so here, which `setWritableFolder`
    // takes as a refusal.
    return withSlash(fs::absolute(folder, error).string());
}

std::string inWritableFolder(std::string_view path)
{
    return isAbsolute(path) ? std::string(path) : writableFolder().append(path);
}

bool writeAndSync(const Descriptor& file, std::string_view contents)
{
    while (!contents.empty()) {
        // A write may take only a part: if 4 of 10 bytes went, the next round offers the other 6.
        // An interrupted call is repeated.
        const ssize_t count = ::write(file.get(), contents.data(), contents.size());
        if (count > 0)
            contents.remove_prefix(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return fsync(file.get()) == 0;
}

} // namespace

void setAssetFolder(std::string_view folder)
{
    const std::scoped_lock lock(folders().mutex);
    folders().assets = absoluteFolder(folder);
    // Search paths have to be set after the asset folder, since this drops them.
    folders().searchPaths.clear();
}

std::string assetFolder()
{
    const std::scoped_lock lock(folders().mutex);
    return folders().assets;
}

void setSearchPaths(const std::vector<std::string>& paths)
{
    const std::scoped_lock lock(folders().mutex);
    folders().searchPaths.clear();
    for (const std::string& path : paths)
        folders().searchPaths.push_back(withSlash(path));
}

void addSearchPath(std::string_view path, bool first)
{
    const std::scoped_lock lock(folders().mutex);
    auto& paths = folders().searchPaths;
    // A path already listed moves instead of appearing twice: adding "b" first to "a/", "b/" gives
    // "b/", "a/".
    std::erase(paths, withSlash(path));
    paths.insert(first ? paths.begin() : paths.end(), withSlash(path));
}

std::vector<std::string> searchPaths()
{
    const std::scoped_lock lock(folders().mutex);
    return folders().searchPaths;
}

bool setWritableFolder(std::string_view folder)
{
    // Asking, rather than trying a write, lets the game start on a full disk.
    const std::string path = absoluteFolder(folder);
    if (path.empty() || !makeFolder(path) || access(path.c_str(), R_OK | W_OK | X_OK) != 0)
        return false;

    const std::scoped_lock lock(folders().mutex);
    folders().writable = path;
    return true;
}

std::string writableFolder()
{
    const std::scoped_lock lock(folders().mutex);
    return folders().writable;
}

std::string fullPath(std::string_view name)
{
    if (name.empty() || isAbsolute(name))
        return std::string(name);

    const std::string assets = assetFolder();
    std::vector<std::string> places = searchPaths();
    // The empty place is the asset folder itself, tried last. With assets in "/game/" and the path
    // "hd/", "a.png" is sought as "/game/hd/a.png", then "/game/a.png".
    places.emplace_back();
    for (const std::string& place : places) {
        std::string path = (isAbsolute(place) ? "" : assets) + place + std::string(name);
        if (isFile(path))
            return path;
    }
    return {};
}

bool exists(std::string_view name)
{
    // `fullPath` returns an absolute name without looking, so the file is tested here.
    return isFile(fullPath(name));
}

std::optional<std::string> read(std::string_view name, std::size_t sizeLimit)
{
    const std::string path = fullPath(name);
    if (path.empty()) {
        if (!name.empty())
            missing::note("file", name);
        return std::nullopt;
    }

    // Opening a pipe would otherwise wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    // The open file is asked, not its path, so the answers hold even if the path is replaced
    // meanwhile.
    if (!file.isOpen() || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) > sizeLimit)
        return std::nullopt;

    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t count = ::read(file.get(), contents.data() + done, contents.size() - done);
        // Reaching the end early means that the file has shrunk; a partial text is not returned.
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    return contents;
}

bool write(std::string_view path, std::string_view contents)
{
    // Each target has one draft, so that killed runs leave no heap of them; writers therefore take turns.
    static std::mutex turn;
    const std::scoped_lock lock(turn);

    const fs::path target = inWritableFolder(path);
    // The draft shares the target's folder, as a rename cannot cross file systems, and its leading
    // dot hides it from `list`: "a.json" is drafted as ".a.json.draft".
    const fs::path draft = target.parent_path() / ("." + target.filename().string() + ".draft");
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
    // The draft is synced before the rename, or a crash could leave the target's name on
    // incomplete contents. Until the rename the target is untouched, so a failure costs only the
    // draft.
    if (!file.isOpen() || !writeAndSync(file, contents) || rename(draft.c_str(), target.c_str()) != 0) {
        mishaps::reportUnsaved(target, std::generic_category().message(errno));
        unlink(draft.c_str());
        return false;
    }

    // The rename is a change to the folder, which needs its own sync to outlast a power cut. The
    // new contents are already in place, so the result is not checked.
    if (const Descriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY); folder.isOpen())
        fsync(folder.get());
    return true;
}

bool remove(std::string_view path)
{
    // An empty path would mean the writable folder itself, which `std::remove` can delete when it
    // is empty.
    return !path.empty() && std::remove(inWritableFolder(path).c_str()) == 0;
}

bool makeFolder(std::string_view path)
{
    const fs::path folder = inWritableFolder(path);
    std::error_code error;
    fs::create_directories(folder, error);
    // `create_directories` returns false for a folder that already exists, so the outcome is
    // tested instead.
    return fs::is_directory(folder, error);
}

std::vector<std::string> list(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // An error turns the iterator into the end, so an unreadable folder gives an empty or
    // shortened list. The order of the names is unspecified.
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename();
        if (!name.starts_with('.') && isFile(entry->path()))
            names.push_back(std::move(name));
    }
    return names;
}

std::string withSlash(std::string_view folder)
{
    // An empty folder stays empty, because a lone slash would mean the root.
    return std::string(folder).append(folder.empty() || folder.ends_with('/') ? "" : "/");
}

} // namespace mirel::files
