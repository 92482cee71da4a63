/*
 * Holds back repeated clicks and overlapping narration, and runs callbacks after a delay. The
 * throttles and the last voice live in one shared History, and playVoice takes its turn through
 * canClick.
 */
#include "services/util/Pacing.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/util/Time.h"
#include "services/Common.h"

#include <map>

namespace mirel::JTUtils {
namespace {

struct History {
    /// Apart from the framework's throttles, whose names may be the same.
    std::map<std::string, QXUtils::Throttle> throttles;
    std::string lastVoice;
};

} // namespace

bool canClick(std::string_view name, int milliseconds)
{
    return immortal<History>().throttles[std::string(name)].pass(milliseconds);
}

bool playVoice(std::string_view soundKey, float delay, float minInterval)
{
    // An interval of 1.5 becomes 1500 ms, and one below 0.01 skips the throttle. Passing here
    // restarts the interval even if the voice is then refused below.
    if (minInterval >= 0.01f && !canClick("play_voice", static_cast<int>(minInterval * 1000.f)))
        return false;

    std::string& lastVoice = immortal<History>().lastVoice;
    if (Common::sound.isPlaying(lastVoice))
        return false;
    lastVoice = soundKey;
    Common::sound.play(soundKey, 0.f, delay);
    return true;
}

Action* delayExecuteWithNode(Node* node, float seconds, Callback callback)
{
    return node ? node->runAction(after(seconds, std::move(callback))) : nullptr;
}

} // namespace mirel::JTUtils
