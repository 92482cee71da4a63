#pragma once

#include "framework/nodes/QXSprite.h"

namespace mirel {

/// Owns the program behind every node's grey mode.
class QXSpriteShaderGray final : public QXSprite {
public:
    static Program* getShader();
    /// One for all grey nodes, so that they can share a draw call.
    static Material* getGrayMaterial();

    void onInit() { setGrayEnabled(true, true); }
};

} // namespace mirel
