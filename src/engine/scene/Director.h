#pragma once

#include "engine/scene/Layer.h"

#include <optional>

namespace mirel {

/// A change of scene through a colour: the old scene fades into it, then the new one out of it.
struct Fade {
    Ref<Scene> scene;
    float seconds = 0.f;
    Rgb color = kBlack;
};

/// Holds the running scene, swaps it, and knows whether the loop should go on.
class Director {
public:
    /// During a fade this is already the new scene.
    Scene* getRunningScene() const { return scene_; }

    /// The swap happens before the next drawing; of several asked for until then, the last wins. The new scene
    /// enters at the start; at the end the old one exits, then the new one hears that the transition has ended. No
    /// input arrives in between. A swap during a fade ends that fade first.
    void replaceScene(Fade fade);
    void replaceScene(Scene* scene) { replaceScene(Fade{scene}); }
    /// A swap is waiting or fading.
    bool isSwitching() const { return pending_ || fade_; }

    /// A node that is drawn above every scene and stays through swaps, for the host's own notices.
    Node* getOverlay();

    /// While stopped, frames do nothing.
    void stop() { stopped_ = true; }
    void restart() { stopped_ = false; }
    bool isStopped() const { return stopped_; }

    /// Asks the host to end the game.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    // For the engine's loop.

    void advanceScenes(float dt);
    void draw(Renderer& renderer);
    /// Ends the running scene.
    void clear();

private:
    struct RunningFade {
        Ref<Scene> leaving;
        Ref<Node> curtain;
        float seconds = 0.f;
        float elapsed = 0.f;
    };

    void beginSwap(const Fade& fade);
    void finishSwap();

    Ref<Scene> scene_;
    Ref<Node> overlay_;
    std::optional<Fade> pending_;
    std::optional<RunningFade> fade_;
    bool stopped_ = false;
    bool quitting_ = false;
};

Director& director();

} // namespace mirel
