#pragma once

#include <string>
#include <string_view>
#include <vector>

// File names as texts; nothing here touches the disk.

namespace mirel::QXUtils {

/// "a/b/" of "a/b/12.png".
std::string getFilePath(std::string_view path);
/// "12.png" of "a/b/12.png".
std::string getFileName(std::string_view path);
/// 12 of "a/b/12.png"; -1 without a folder or an extension.
int getFileNameNo(std::string_view path);

/// Drops everything from the name's last `suffix` to its extension: "hat_2.png" less "_" is "hat.png".
std::string removeFileSuffix(std::string_view path, std::string_view suffix);
/// Puts `suffix` and `add` before the extension, in place of an earlier such ending.
std::string addFileSuffix(std::string_view path, std::string_view suffix, std::string_view add);
std::string addFileSuffix(std::string_view path, std::string_view suffix, int add);

/// "hat007.png"
std::string createFileName(std::string_view prefix, int number, int width, std::string_view ending = ".png");
/// "hat007-002.png"
std::string createFileNameSuffix(std::string_view prefix, int first, int second, int width);
/// `count` picture names numbered from `first`.
std::vector<std::string> createFileList(std::string_view prefix, int count, int first, int width);

} // namespace mirel::QXUtils
