#pragma once

#include "engine/platform/Application.h"

#include <memory>

namespace mirel {

/// The game, for a host to launch.
std::unique_ptr<Application> createApplication();

} // namespace mirel
