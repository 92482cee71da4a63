#pragma once

#include "config/ConfigLanguageSetting.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirel {

/// The one table of a record type, keyed by text. It is built on the first read, and again on the
/// first read after the language changes, which ends the life of every record handed out before:
/// copy what you keep.
///
/// A record has a `key`, and a static `InitData()` that passes its row builder to `ensureBuilt`.
template <class T> class ConfigDataTemplate final {
public:
    using Rows = std::map<std::string, T, std::less<>>;

    ConfigDataTemplate() = delete;

    /// The record under exactly this key, or null.
    static const T* Tem(std::string_view key)
    {
        const auto row = rows().find(key);
        return row == mapdata.end() ? nullptr : &row->second;
    }

    /// The records of a group ("Common" or "Common:"), in key order. The next call reuses the list.
    static const std::vector<const T*>& Lis(std::string prefix)
    {
        if (!prefix.ends_with(':'))
            prefix += ':';

        arr.clear();
        for (const auto& [key, record] : rows()) {
            if ((key + ':').starts_with(prefix))
                arr.push_back(&record);
        }
        return arr;
    }

    /// Every record, in key order. Mind that some tables hold a blank row.
    static const Rows& rows()
    {
        T::InitData();
        return mapdata;
    }

    /// Frees the records; the next read builds them again.
    static void Release()
    {
        arr.clear();
        mapdata.clear();
        isInstance = false;
    }

    /// Fills the table from `buildRows` unless it is built for the current language already. Of rows
    /// that share a key, the first stays.
    static void ensureBuilt(std::vector<T> (*buildRows)())
    {
        const std::string& language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (isInstance && language == lastLoadLanguage)
            return;

        Release();
        lastLoadLanguage = language;
        isInstance = true;
        for (T& record : buildRows()) {
            std::string key = record.key;
            mapdata.try_emplace(std::move(key), std::move(record));
        }
    }

private:
    static inline Rows mapdata;
    static inline std::vector<const T*> arr;
    static inline bool isInstance = false;
    static inline std::string lastLoadLanguage;
};

/// A table read from an XML file differs from a compiled one only in its row builder.
template <class T> using ConfigDataTemplateXml = ConfigDataTemplate<T>;

} // namespace mirel
