#pragma once

#include <string>

namespace mirel {

/// The language the game runs in. Every table follows it on its next read.
class ConfigLanguageSetting final {
public:
    static constexpr int kEnglish = 0;
    static constexpr int kChinese = 1;
    static constexpr int kFrench = 2;
    static constexpr int kKorean = 8;

    static ConfigLanguageSetting* instance();
    static void release();

    /// The name that the tables know a language number by; "Default" for one they don't know.
    static std::string calcLanguageName(int language);

    /// Adopts the stored language, or the device's when none is stored, and returns its number.
    int queryUsedLanguage();
    /// Adopts a language and stores it for later runs.
    void setCurLanguage(int language);

    int getCurLanguage() const { return language_; }
    const std::string& getCurLanguageName() const { return name_; }
    bool isChinese() const { return language_ == kChinese; }

private:
    ConfigLanguageSetting() = default;
    void adopt(int language);

    std::string name_;
    int language_ = kEnglish;
};

} // namespace mirel
