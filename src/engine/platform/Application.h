#pragma once

namespace mirel {

/// What the engine calls of a game.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and the first scene. False when the game cannot run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace mirel
