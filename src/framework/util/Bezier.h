#pragma once

#include "engine/actions/Actions.h"

#include <optional>
#include <string_view>
#include <vector>

// A curve file is a property list of two arrays of texts. Each of "points" is an anchor with its in-handle and its
// out-handle, "{x,y}|{x,y}|{x,y}"; each of "curves" names anchors by index, "0,1,2". A curve that names an anchor which
// is not there is skipped.

namespace mirel::QXUtils {

/// All anchors, in the file's order: `end` is the anchor, `control1` its in-handle and `control2` its out-handle.
std::vector<BezierPath> readBezierAnchors(std::string_view file);
/// Each curve's anchors.
std::vector<std::vector<BezierPath>> preReadBezierPlist(std::string_view file);

/// Points about `spacing` apart from `start` up to, but without, `end`. The length is estimated from `steps` samples.
std::vector<Vec2> getPointVector(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, int spacing, int steps);

/// Each curve as points about `spacing` apart.
std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(std::string_view file, int spacing, int steps);

/// Each curve as a placing and then a move of `seconds` to every further anchor. The last move of a closed curve goes
/// from the file's last anchor to its first. With an `origin`, everything is shifted so that the first lies there.
std::vector<std::vector<Action*>> readBezierActionPlist(std::string_view file, float seconds, bool closed,
                                                        std::optional<Vec2> origin = {});

} // namespace mirel::QXUtils
