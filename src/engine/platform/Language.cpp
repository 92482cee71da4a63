/*
 * Goes through the user's locales in order of preference and returns the table position of the
 * first language code it finds there.
 */
#include "engine/platform/Language.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace mirel {

int deviceLanguage()
{
    static constexpr std::array<std::string_view, 13> kCodes{"en", "zh", "fr", "it", "de", "es", "nl",
                                                             "ru", "ko", "ja", "hu", "pt", "ar"};

    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // An entry without a language ends SDL's list; no list at all skips the loop.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const auto* code = std::ranges::find(kCodes, locale->language);
        if (code != kCodes.end())
            return static_cast<int>(code - kCodes.begin());
    }
    return 0;
}

} // namespace mirel
