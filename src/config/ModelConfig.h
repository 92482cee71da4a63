#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>

namespace mirel {

/// A character that can be dressed. Points are written "{x, y}".
struct ModelConfig {
    std::string key;
    bool isAnimal = false;
    std::string iconPath;
    std::string skeletonPath; ///< without extension
    std::string skinName;
    std::string idleAnimation;
    std::string startAnimation;
    std::string bubbleScale; ///< of the idea bubble; a negative x mirrors it
    std::string pointA;
    std::string bubblePosition;
    std::string pointB;
    float bubbleShowTime = 0.f;  ///< seconds; from 100 up the bubble stays until it is ended
    float bubbleInterval = 0.f;  ///< seconds between two bubbles
    std::string autoAnimations;  ///< played when left alone, joined by '#'
    std::string clickAnimations; ///< played when tapped, joined by '#'
    std::string contentRect;     ///< "x,y,w,h"

    static void InitData();
};

} // namespace mirel
