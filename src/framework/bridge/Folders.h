#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirel::QXUtils {

enum class FileOrder { AsListed = 0, Ascending = 1, Reversed = 2 };

/// The writable folder, or a folder below it that is made when missing. Ends in "/".
std::string getWritableFolderPath(std::string_view sub = {});
std::string getCachesFolderPath(std::string_view sub = {});
/// The host's.
std::string getTemporaryFolderPath();

bool fileExists(std::string_view path);
/// 0 on success.
int deleteFile(std::string_view path);
/// The target ends up a whole copy or as it was.
bool copyFile(std::string_view from, std::string_view to);

/// `paths` followed by the full paths of the folder's files with that extension; the order applies to them all.
std::vector<std::string> getFolderFiles(std::string_view folder, std::string_view extension,
                                        FileOrder order = FileOrder::AsListed, std::vector<std::string> paths = {});

/// The local time as "20260314090000", and the date alone.
std::string getSystemYMDHMS();
std::string getSystemYMD();

} // namespace mirel::QXUtils
