/*
 * Keeps the settings in a map in memory, which answers the reads, and carries changes to a
 * SettingsStore. Setting or removing a value marks its key; commit writes the marked keys in one
 * transaction, flush also syncs them, and a living batch puts a flush off. Saving needs the path
 * that open sets. When the store cannot be had, values stay in memory with their marks, and a
 * later save tries to connect again.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/storage/Mishaps.h"
#include "engine/storage/Numbers.h"
#include "engine/storage/SettingsStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace mirel {
namespace {

using Health = SettingsStore::Health;

/// A failing disk is not asked again in every frame.
constexpr std::int64_t kRetryMs = 2000;

bool isEmptyFile(const std::string& path)
{
    std::error_code error;
    // On an error, such as a missing file, the size comes back as the largest value, so only a
    // file that exists counts as empty.
    return std::filesystem::file_size(path, error) == 0;
}

/// The database drops a log that it does not recognise without a word, and then writes over it.
void setAsideDamagedLog(const std::string& path)
{
    constexpr std::string_view kLogStart = "\x37\x7f\x06";
    const std::string log = path + "-wal";
    std::string start(kLogStart.size(), '\0');
    // A log that is missing or shorter than the mark fails the read and stays where it is.
    if (!std::ifstream(log, std::ios::binary).read(start.data(), std::ssize(start)) || start == kLogStart)
        return;
    mishaps::reportDamaged(log);
    std::rename(log.c_str(), mishaps::asideName(log).c_str());
}

void setAside(const std::string& path)
{
    mishaps::reportDamaged(path);
    const std::string aside = mishaps::asideName(path);
    // Both get the same new stem, s.db.damaged and s.db.damaged-wal, so the database still finds
    // its log. The log goes first: if the process died between the renames in the other order, the
    // old log would lie beside a new database.
    std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    std::rename(path.c_str(), aside.c_str());
}

template <class T> const T* findAs(const Settings::Values& values, std::string_view key)
{
    const auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

} // namespace

Settings::Batch::~Batch()
{
    // The flag is cleared only by the last batch to end, so an inner batch leaves the wish to
    // flush for the outer one.
    if (--settings_.batches_ == 0 && std::exchange(settings_.flushPutOff_, false))
        settings_.flush();
}

Settings::Settings() = default;
Settings::~Settings() = default;

bool Settings::open(const std::string& path)
{
    // Must come before path_ changes, since saving the old changes may still have to connect to
    // the old path.
    close();
    path_ = path;
    // The database would take an emptied file for a new one, and throw its log away.
    if (isEmptyFile(path_))
        setAside(path_);
    setAsideDamagedLog(path_);

    values_ = connect().value_or(Values());
    // After a rescue the values are marked as changed, and this flush is what puts them into the
    // new store.
    return store_ && flush();
}

void Settings::close()
{
    flush();
    store_.reset();
    path_.clear();
    values_.clear();
    changed_.clear();
    nextTryMs_.reset();
    unsynced_ = false;
}

bool Settings::commit()
{
    // For two seconds after a failure this returns false without touching the disk. A flush calls
    // save directly and does not wait.
    return (!nextTryMs_ || clock::steadyMs() >= *nextTryMs_) && save();
}

bool Settings::flush()
{
    if (batches_ > 0) {
        flushPutOff_ = true;
        // Says only that the flush is noted, not that anything has reached the disk.
        return true;
    }
    if (!save())
        return false;

    // unsynced_ is set only after a save through store_, so store_ is not touched here when there
    // is none. A failed sync leaves it set, and the next flush tries again.
    unsynced_ = unsynced_ && !store_->sync();
    if (unsynced_)
        mishaps::reportUnsaved(path_, store_->getProblem());
    return !unsynced_;
}

bool Settings::getBool(std::string_view key, bool fallback) const
{
    // A stored real loses its fraction on the way, so 0.5 reads as false.
    return getInt64(key, fallback ? 1 : 0) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const
{
    return saturate<int>(getDouble(key, fallback));
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t fallback) const
{
    if (const auto* real = findAs<double>(values_, key))
        return saturate<std::int64_t>(*real);
    // Whole numbers do not pass through double here, so those beyond 2^53 stay exact.
    const auto* whole = findAs<std::int64_t>(values_, key);
    return whole ? *whole : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const
{
    return saturate<float>(getDouble(key, fallback));
}

double Settings::getDouble(std::string_view key, double fallback) const
{
    if (const auto* whole = findAs<std::int64_t>(values_, key))
        return static_cast<double>(*whole);
    const auto* real = findAs<double>(values_, key);
    return real && std::isfinite(*real) ? *real : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const
{
    const auto* text = findAs<std::string>(values_, key);
    return text ? *text : std::string(fallback);
}

void Settings::remove(std::string_view key)
{
    // A marked key without a value tells the store to delete its row.
    if (values_.erase(std::string(key)) > 0)
        changed_.emplace(key);
}

void Settings::set(std::string_view key, Value value)
{
    // The kind is compared too: a real 1 over a whole 1 is a change, while an equal value costs no
    // write.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

/// What the store holds, or what was rescued from a damaged one; nothing when it is out of reach.
std::optional<Settings::Values> Settings::connect()
{
    auto store = std::make_unique<SettingsStore>(path_);
    auto [health, values] = store->load();

    const bool damaged = health == Health::Damaged;
    if (damaged) {
        // The file has to be closed before it is renamed. From here on health is that of the new
        // store, while values are still those read from the old one.
        store.reset();
        setAside(path_);
        store = std::make_unique<SettingsStore>(path_);
        health = store->load().health;
        for (const auto& entry : values)
            changed_.insert(entry.first);
    }

    if (health == Health::Sound)
        store_ = std::move(store);
    else
        mishaps::reportUnsaved(path_, store->getProblem());
    // Rescued values are returned even when no new store could be made; they stay marked for a
    // later save.
    return store_ || damaged ? std::optional(std::move(values)) : std::nullopt;
}

bool Settings::save()
{
    if (changed_.empty())
        return true;

    // This run began without the stored values, so its own must not replace them.
    if (!store_ && !path_.empty() && !connect().value_or(Values()).empty()) {
        // With the path gone too, connecting is not tried again, and saves of changes fail until
        // the next open.
        store_.reset();
        path_.clear();
    }

    if (!store_ || !store_->save(values_, changed_)) {
        if (store_)
            mishaps::reportUnsaved(path_, store_->getProblem());
        nextTryMs_ = clock::steadyMs() + kRetryMs;
        return false;
    }
    changed_.clear();
    nextTryMs_.reset();
    unsynced_ = true;
    return true;
}

Settings& settings()
{
    return immortal<Settings>();
}

} // namespace mirel
