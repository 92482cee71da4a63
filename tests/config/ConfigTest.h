#pragma once

#include "config/ConfigDataTemplate.h"
#include "support/EngineTest.h"

namespace mirel {

/// Starts in Chinese, as the game does.
class ConfigTest : public EngineTest {
protected:
    using Language = ConfigLanguageSetting;

    ConfigTest() { speak(Language::kChinese); }
    ~ConfigTest() override { Language::release(); }

    static void speak(int language) { Language::instance()->setCurLanguage(language); }

    /// Throws, and so fails the test, when there is no such row.
    template <class T> static const T& row(const std::string& key) { return ConfigDataTemplate<T>::rows().at(key); }

    /// Copies of the rows that are not blank.
    template <class T> static std::vector<T> keyedRows()
    {
        std::vector<T> records;
        for (const auto& [key, record] : ConfigDataTemplate<T>::rows()) {
            if (!key.empty() && key != ":")
                records.push_back(record);
        }
        return records;
    }
};

} // namespace mirel
