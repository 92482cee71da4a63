#pragma once

#include "drive/TemporaryFolder.h"
#include "engine/platform/Engine.h"
#include "host/desktop/DesktopHost.h"

namespace mirel {

/// The real game, just installed and launched, off screen at the widest size and on the stepped clock.
class FreshGame final {
public:
    static constexpr Size kScreen{1663, 768};

    /// Throws Stuck when it cannot start.
    FreshGame();
    ~FreshGame();

    Engine& engine() { return *engine_; }
    DesktopHost& host() { return host_; }

private:
    TemporaryFolder data_;
    DesktopHost host_{{}};
    std::unique_ptr<Engine> engine_;
};

/// Whether a child is playing: no splash, loading screen or fade to or from one is showing.
bool isInPlay();

} // namespace mirel
