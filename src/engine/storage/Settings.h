#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace mirel {

class SettingsStore;

/// Small values that outlive the process. Reads come from memory; the writes of one frame reach the disk together or
/// not at all. A value that is absent or of another kind reads as the fallback, but numbers and flags convert into
/// each other. Main thread only.
class Settings {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Keeps writes together: a flush asked for while one lives takes place when the last one ends.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(Settings& settings) : settings_(settings) { ++settings_.batches_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Settings& settings_;
    };

    Settings();
    ~Settings();

    /// A damaged store is renamed aside and a new one begun with whatever could still be read. False when no store
    /// can be had, as on a full disk: values then live in memory, and are written as soon as that works again,
    /// though never over stored ones that could not be read.
    bool open(const std::string& path);
    /// Flushes, and forgets all values.
    void close();

    /// Writes what changed as one transaction, which survives the death of the process. On failure the changes
    /// stay pending.
    bool commit();
    /// Commits now and waits for the disk, so that it survives a power cut too.
    bool flush();

    bool has(std::string_view key) const { return values_.contains(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    double getDouble(std::string_view key, double fallback = 0.) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { setInt64(key, value ? 1 : 0); }
    void setInt(std::string_view key, int value) { setInt64(key, value); }
    void setInt64(std::string_view key, std::int64_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void remove(std::string_view key);

private:
    void set(std::string_view key, Value value);
    std::optional<Values> connect();
    bool save();

    std::string path_;
    std::unique_ptr<SettingsStore> store_;
    Values values_;
    std::set<std::string, std::less<>> changed_;
    /// Set while saving fails.
    std::optional<std::int64_t> nextTryMs_;
    bool unsynced_ = false;
    int batches_ = 0;
    bool flushPutOff_ = false;
};

Settings& settings();

} // namespace mirel
