#pragma once

#include "services/Callback.h"

namespace mirel::JTUtils {

/// Flashes the running scene white after `wait` seconds: `whileWhite` can change it unseen, `afterwards` runs when the
/// flash has cleared.
void changeScene(Callback whileWhite, Callback afterwards = {}, float wait = 0.f);

} // namespace mirel::JTUtils
