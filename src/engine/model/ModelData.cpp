/*
 * Sets one property of a joint for a given time, blending the keys on either side and holding the
 * first or last key beyond the ends.
 */
#include "engine/model/ModelData.h"

#include <algorithm>

namespace mirel {

void ModelAnimation::Channel::pose(ModelJoint& target, float time) const
{
    const auto passed = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t from = passed > 0 ? passed - 1 : 0;
    const std::size_t to = stepped ? from : std::min(passed, times.size() - 1);
    // With times 0, 1, 3 and time 2, `from` is 1, `to` is 2 and the share is 0.5.
    const float share = to == from ? 0.f : (time - times[from]) / (times[to] - times[from]);

    const auto turn = [](glm::vec4 v) { return glm::normalize(glm::quat(v.w, v.x, v.y, v.z)); };
    if (property == Property::Rotation)
        target.rotation = glm::slerp(turn(values[from]), turn(values[to]), share);
    else
        (property == Property::Position ? target.position : target.scale) = glm::mix(values[from], values[to], share);
}

} // namespace mirel
