#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace mirel {

/// A new empty folder that goes, with all in it, when this does.
class TemporaryFolder final {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "mirel-XXXXXX";
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace mirel
