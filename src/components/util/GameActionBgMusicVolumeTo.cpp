/*
 * Fades the background music by blending from the volume read at the start to the target as the
 * tween advances.
 */
#include "components/util/GameActionBgMusicVolumeTo.h"

#include "framework/bridge/Sound.h"

#include <cmath>

namespace mirel {

void GameActionBgMusicVolumeTo::startWithTarget(Node* target)
{
    Tween::startWithTarget(target);
    from_ = QXUtils::getBackgroundMusicVolume();
}

void GameActionBgMusicVolumeTo::seek(float progress)
{
    // From 0.8 to 0.2, half way gives 0.5.
    QXUtils::setBackgroundMusicVolume(std::lerp(from_, to_, progress));
}

} // namespace mirel
