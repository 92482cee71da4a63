#pragma once

#include "engine/core/Object.h"

namespace mirel {

/// Soon after the player arrives, or returns from a long absence, has the host fetch its list of other games and
/// consider asking for a rating.
class SessionTimer final : public Object {
public:
    void sessionStart();
    void sessionResume();

private:
    static void onSessionStartTimer();
    static void onSessionResumeTimer() { onSessionStartTimer(); }
};

} // namespace mirel
