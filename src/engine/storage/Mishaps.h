#pragma once

#include <string>
#include <string_view>

/// What the storage does about bad disks and bad files. Safe on any thread.
namespace mirel::mishaps {

/// Logs the first failure of the process only: a full disk fails every write after it.
void reportUnsaved(const std::string& path, const std::string& reason);
/// Logs once for each file.
void reportDamaged(const std::string& path);
/// For a stored value that play cannot have produced. Logs the first of the process only.
void reportAbsurd(std::string_view what);

/// A name beside the file that nothing has yet, to keep it under.
std::string asideName(const std::string& path);

} // namespace mirel::mishaps
