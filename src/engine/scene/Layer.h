#pragma once

#include "engine/scene/Node.h"

namespace mirel {

/// A node the size of the window. It turns about its middle but is placed by its corner, until told otherwise.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of everything on the screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace mirel
