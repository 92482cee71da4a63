#pragma once

#include "engine/scene/Layer.h"

namespace mirel {

/// A black screen over which the host plays an opening movie, followed by the dress-up room.
class CGMovie final : public Layer {
public:
    static Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// It can be skipped on every launch but the first.
    static void playCGMovie();
    static void gotoNextScene();
};

} // namespace mirel
