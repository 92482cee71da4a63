#pragma once

#include "engine/storage/Settings.h"

#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace mirel {

/// The database behind the settings. It is locked against other processes while this lives.
class SettingsStore final {
public:
    enum class Health { Sound, Damaged, Unavailable };
    struct Contents {
        Health health = Health::Unavailable;
        /// Of a damaged store, those that could still be read.
        Settings::Values values;
    };

    explicit SettingsStore(const std::string& path);

    Contents load();
    /// One transaction: each of the keys gets its value, or goes when it has none.
    bool save(const Settings::Values& values, const std::set<std::string, std::less<>>& keys);
    bool sync();

    /// Why the last of the above failed.
    const std::string& getProblem() const { return problem_; }

private:
    bool check(int result);
    bool run(const char* sql);
    bool readValues(Settings::Values& values);
    bool isIntact();
    bool saveOne(const std::string& key, const Settings::Value* value);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    int error_ = 0;
    std::string problem_;
};

} // namespace mirel
