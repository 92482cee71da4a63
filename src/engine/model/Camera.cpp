/*
 * Turns points in space into window positions with a depth, and back, through one combined matrix.
 * lookAt rebuilds it from the untouched projection, so a camera can be aimed again and again.
 */
#include "engine/model/Camera.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace mirel {
namespace {

constexpr float kDefaultFieldOfView = 60.f;
constexpr float kDefaultNearest = 10.f;

} // namespace

Camera* Camera::createPerspective(float fieldOfView, float aspect, float nearest, float farthest)
{
    return make<Camera>(glm::perspective(glm::radians(fieldOfView), aspect, nearest, farthest));
}

Ref<Camera> Camera::getDefault()
{
    if (!director().getRunningScene())
        return nullptr;
    const Size window = view().getDesignSize();
    const float angle = glm::radians(kDefaultFieldOfView);
    // From here half the window's height fills half the angle, so one unit at z = 0 covers one
    // unit of the window: a height of 640 gives 320 / tan 30° ≈ 554.
    const float distance = window.height / 2.f / glm::tan(angle / 2.f);
    auto camera =
        Ref<Camera>::construct(glm::perspective(angle, window.width / window.height, kDefaultNearest, 4.f * distance));
    camera->lookAt({window.center(), distance}, {window.center(), 0.f});
    return camera;
}

void Camera::lookAt(Vec3 eye, Vec3 target, Vec3 up)
{
    toClip_ = projection_ * glm::lookAt(eye, target, up);
}

std::optional<Vec3> Camera::project(Vec3 point) const
{
    const glm::vec4 clip = toClip_ * glm::vec4(point, 1.f);
    // A w of zero gives infinities or NaN here, which the test below turns away along with points
    // behind the eye.
    const Vec3 unit = Vec3(clip) / clip.w * 0.5f + 0.5f;
    const Vec3 shown = unit * Vec3(view().getDesignSize().toVec2(), 1.f);
    if (clip.w > 0.f && shown.z >= 0.f && shown.z <= 1.f && std::isfinite(shown.x + shown.y))
        return shown;
    return std::nullopt;
}

Vec3 Camera::unproject(Vec2 windowPoint, float depth) const
{
    const Vec3 unit(windowPoint / view().getDesignSize().toVec2(), depth);
    const glm::vec4 point = glm::inverse(toClip_) * glm::vec4(unit * 2.f - 1.f, 1.f);
    // The inverse of a perspective leaves w other than 1, so it is divided out.
    return Vec3(point) / point.w;
}

Ray Camera::getRayThrough(Vec2 windowPoint) const
{
    const Vec3 nearest = unproject(windowPoint, 0.f);
    return {nearest, glm::normalize(unproject(windowPoint, 1.f) - nearest)};
}

} // namespace mirel
