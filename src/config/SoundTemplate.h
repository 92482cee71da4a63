#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>
#include <string_view>

namespace mirel {

/// What a sound key plays, and how.
struct SoundTemplate {
    std::string key;      ///< a group, a colon and an id: "Common:button"
    std::string type;     ///< "SFX", "VO" or "BGM"
    std::string files;    ///< paths joined by ':', of which one plays; empty for a silent key
    std::string playMode; ///< "Order", "NoRepetitionRandom", or anything else for plain random
    float duration = 0.f; ///< seconds until it is stopped; 0 lets it end by itself
    float delay = 0.f;    ///< seconds until it starts
    bool loop = false;
    std::string blockKeys; ///< keys joined by ','; this one is refused while any of them plays
    float volume = 0.f;

    static void InitData();
};

bool hasSoundTemplateKey(std::string_view key);

/// The key of a pet's numbered call, such as "Common:sheep_002".
std::string petCallKey(std::string_view pet, int call);

} // namespace mirel
