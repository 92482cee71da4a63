#pragma once

#include "services/animation/Interaction.h"
#include "services/animation/UnionData.h"

// The same animations for a caller who wants to skip arguments in the middle: one that is empty, or of the wrong type,
// takes its default.

namespace mirel::Interaction {

using Arg = const UnionData&;

float changeDefault(Node* node, NVAniTypeChange type, Arg wait = {}, Arg pace = {}, Arg end = {});
Action* idleDefault(Node* node, NVAniTypeIdle type, Arg wait = {}, Arg pace = {}, Arg eachCycle = {});
float showDefault(Node* node, NVAniTypeShow type, Arg wait = {}, Arg pace = {}, Arg fadeSeconds = {}, Arg start = {},
                  Arg end = {});
float hideDefault(Node* node, NVAniTypeHide type, Arg wait = {}, Arg pace = {}, Arg target = {}, Arg removeAfter = {},
                  Arg start = {}, Arg end = {});
Action* tipDefault(Node* node, NVAniTypeTip type, Arg wait = {}, Arg count = {}, Arg repeatForever = {},
                   Arg interval = {}, Arg pace = {}, Arg start = {}, Arg end = {});
Action* tipNotRepeat(Node* node, NVAniTypeTip type, Arg wait = {}, Arg count = {}, Arg interval = {}, Arg pace = {},
                     Arg start = {}, Arg end = {});
float moveDefault(Node* node, NVAniTypeMove type, Vec2 target, Arg wait = {}, Arg seconds = {}, Arg offset = {},
                  Arg pace = {}, Arg start = {}, Arg end = {});
void scoreDefault(Node* node, NVAniTypeScore type, Arg offset = {}, Arg font = {}, Arg value = {}, Arg count = {},
                  Arg start = {});

} // namespace mirel::Interaction
