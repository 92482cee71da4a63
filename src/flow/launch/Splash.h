#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

namespace mirel {

/// The first scene. It draws nothing: the host shows its logo until it hears that the title has taken over.
class Splash final : public Layer {
public:
    static Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    void createNextScene();
    void showNextScene();

    std::int64_t startMs_ = 0;
    Ref<Scene> nextScene_;
};

} // namespace mirel
