/*
 * Holds the current language as a number and a name, in one object that instance() creates on
 * first use and fills from the stored setting or the device. Queries and setCurLanguage() both end
 * in adopt(), which keeps number and name in step. After release(), pointers and name references
 * taken earlier dangle, and the next instance() reads the setting again.
 */
#include "config/ConfigLanguageSetting.h"

#include "engine/platform/Language.h"
#include "engine/storage/Settings.h"

#include <array>
#include <memory>

namespace mirel {
namespace {

constexpr char kStoredKey[] = "LanguageType";
constexpr int kNotStored = -1;

constexpr char kUnnamed[] = "Default";
// The position is the language number, so Korean must stay at index 8 to match kKorean.
constexpr std::array kNames{"English", "Chinese", "French",   "Italian",   "German",     "Spanish", kUnnamed,
                            "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic"};

std::unique_ptr<ConfigLanguageSetting> s_pInstance;

} // namespace

ConfigLanguageSetting* ConfigLanguageSetting::instance()
{
    if (!s_pInstance) {
        s_pInstance.reset(new ConfigLanguageSetting);
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance.get();
}

void ConfigLanguageSetting::release()
{
    s_pInstance.reset();
}

std::string ConfigLanguageSetting::calcLanguageName(int language)
{
    return language >= 0 && language < std::ssize(kNames) ? kNames[language] : kUnnamed;
}

int ConfigLanguageSetting::queryUsedLanguage()
{
    const int stored = settings().getInt(kStoredKey, kNotStored);
    // A device language is adopted but not stored, so the next query asks the device again.
    adopt(stored == kNotStored ? deviceLanguage() : stored);
    return language_;
}

void ConfigLanguageSetting::setCurLanguage(int language)
{
    settings().setInt(kStoredKey, language);
    settings().flush();
    adopt(language);
}

void ConfigLanguageSetting::adopt(int language)
{
    language_ = language;
    name_ = calcLanguageName(language);
}

} // namespace mirel
