#pragma once

#include "engine/core/Object.h"
#include "engine/model/Space.h"

#include <optional>

namespace mirel {

/// A view of space that fills the window. At first it stands at the origin and looks along -z.
class Camera final : public Object {
public:
    /// The field of view is from bottom to top, in degrees.
    static Camera* createPerspective(float fieldOfView, float aspect, float nearest, float farthest);
    /// The running scene's: it shows the plane z = 0 just as flat nodes are shown. Null without a scene.
    static Ref<Camera> getDefault();

    explicit Camera(const glm::mat4& projection) : projection_(projection), toClip_(projection) {}
    void lookAt(Vec3 eye, Vec3 target, Vec3 up = {0.f, 1.f, 0.f});

    /// Where the point shows in the window, with its depth from 0 (nearest) to 1; nothing outside those depths.
    std::optional<Vec3> project(Vec3 point) const;
    Vec3 unproject(Vec2 windowPoint, float depth) const;
    Ray getRayThrough(Vec2 windowPoint) const;

private:
    glm::mat4 projection_;
    glm::mat4 toClip_;
};

} // namespace mirel
