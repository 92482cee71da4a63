#pragma once

#include "engine/actions/Actions.h"

#include <string_view>
#include <vector>

// Outlines and curves from property lists. framework/util/Bezier.h describes a curve file.

namespace mirel::GameUtils {

/// The polygons of every fixture of every body.
std::vector<std::vector<Vec2>> getPhysicalVec2WithFile(std::string_view file);

/// Each curve as a placing and then a move of `seconds` to every further anchor. All is shifted so that the file's
/// first anchor lies on the node's position, counted from its parent's anchor. The last move of a closed curve goes to
/// that first anchor.
std::vector<std::vector<Action*>> readBezierAction(const Node* node, std::string_view file, float seconds,
                                                   bool closed = false);

/// The move from the file's first anchor to its second, not shifted; all zero when it has fewer.
BezierPath GetOneBezierConfig(std::string_view file);

} // namespace mirel::GameUtils
