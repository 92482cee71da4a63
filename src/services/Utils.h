#pragma once

// All of the services' JTUtils and GameUtils, for a scene that uses many of them.

#include "services/util/Children.h"
#include "services/util/Collision.h"
#include "services/util/Flash.h"
#include "services/util/Lists.h"
#include "services/util/Looks.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"
#include "services/util/PathFiles.h"
#include "services/util/Pixels.h"
#include "services/util/Placement.h"
#include "services/util/Shuffle.h"
#include "services/util/Skeletons.h"
#include "services/util/Zoom.h"
