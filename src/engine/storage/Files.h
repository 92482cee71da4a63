#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Assets and saved files. A name that begins with "/" is a path of the machine; any other is an asset, looked for
/// in each search path and then in the asset folder itself. Safe on any thread.
namespace mirel::files {

constexpr std::size_t kDefaultSizeLimit = std::size_t{64} << 20;

/// Also forgets the search paths.
void setAssetFolder(std::string_view folder);
/// Ends in "/".
std::string assetFolder();

/// A search path is absolute, or a folder inside the asset folder such as "zh-cn/".
void setSearchPaths(const std::vector<std::string>& paths);
void addSearchPath(std::string_view path, bool first = false);
std::vector<std::string> searchPaths();

/// Makes the folder when it is missing. False when that fails or it may not be written to.
bool setWritableFolder(std::string_view folder);
/// Absolute, and ends in "/".
std::string writableFolder();

/// Where the asset is, or "" when it is nowhere. An absolute path comes back as it is.
std::string fullPath(std::string_view name);
/// Whether there is such a file; a folder is not one. Never a miss.
bool exists(std::string_view name);

/// The whole file; nothing when it is absent, unreadable or larger than the limit. An absent asset is noted as a
/// miss, an absent absolute path is not.
std::optional<std::string> read(std::string_view name, std::size_t sizeLimit = kDefaultSizeLimit);

/// Replaces the file in one synced step: whatever happens, it holds either all the old bytes or all the new ones.
/// The folder must exist. A relative path lies in the writable folder, here and in the two below.
bool write(std::string_view path, std::string_view contents);
bool remove(std::string_view path);
/// Makes every missing level.
bool makeFolder(std::string_view path);

/// The names of the files in a folder, in no particular order, without hidden files and subfolders.
std::vector<std::string> list(std::string_view folder);

/// The folder with a "/" at its end; an empty text stays empty.
std::string withSlash(std::string_view folder);

} // namespace mirel::files
