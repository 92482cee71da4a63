/*
 * Reads curve files and turns their curves into anchors, points or actions. readCurveFile checks
 * the indices of each curve once, so the functions built on it look anchors up without a test.
 * Between two anchors the path is a cubic curve that uses the `control2` of the one it leaves and
 * the `control1` of the one it reaches.
 */
#include "framework/util/Bezier.h"

#include "engine/storage/Plist.h"
#include "framework/util/Text.h"

#include <algorithm>

namespace mirel::QXUtils {

namespace {

/// Only a damaged file has a longer segment, and its points could fill the memory.
constexpr float kLongestSegment = 65536.f;

struct CurveFile {
    std::vector<BezierPath> anchors;
    /// Every index is that of an anchor.
    std::vector<std::vector<int>> curves;
};

BezierPath readAnchor(std::string_view text)
{
    std::vector<std::string> parts = split(text, "|");
    // Makes exactly three parts, so the indexing below is valid for a shorter text too. A part
    // that does not parse counts as {0,0}.
    parts.resize(3);
    const auto point = [&](int i) { return parsePositionString(parts[i]).value_or(Vec2{}); };
    return {.end = point(0), .control1 = point(1), .control2 = point(2)};
}

CurveFile readCurveFile(std::string_view name)
{
    const Plist plist = Plist::load(name);
    CurveFile file;
    for (const Plist& text : plist["points"].asArray())
        file.anchors.push_back(readAnchor(text.asString()));

    // The points have to be read before the curves, since this compares with their number. A curve
    // without indices passes, so callers must cope with an empty one.
    const auto isAnchor = [&](int index) { return index >= 0 && index < std::ssize(file.anchors); };
    for (const Plist& text : plist["curves"].asArray())
        if (auto indices = parseIntString(text.asString()); std::ranges::all_of(indices, isAnchor))
            file.curves.push_back(std::move(indices));
    return file;
}

} // namespace

std::vector<BezierPath> readBezierAnchors(std::string_view file)
{
    return readCurveFile(file).anchors;
}

std::vector<std::vector<BezierPath>> preReadBezierPlist(std::string_view file)
{
    const CurveFile read = readCurveFile(file);
    std::vector<std::vector<BezierPath>> curves;
    for (const std::vector<int>& indices : read.curves) {
        auto& anchors = curves.emplace_back();
        for (const int index : indices)
            anchors.push_back(read.anchors[index]);
    }
    return curves;
}

// Samples evenly in the curve's parameter, not in distance, so the gaps vary. An estimated length
// of 95 with a spacing of 10 gives 9 points, at 0, 1/9 and on to 8/9; a length below the spacing
// gives none.
std::vector<Vec2> getPointVector(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, int spacing, int steps)
{
    const auto sample = [&](int count) {
        std::vector<Vec2> points;
        for (int i = 0; i < count; ++i)
            points.push_back(cubicBezier(start, control1, control2, end, static_cast<float>(i) / count));
        return points;
    };

    float length = 0.f;
    Vec2 previous = start;
    // The first sample is `start` itself and adds nothing, so at least two are needed to measure
    // anything.
    for (const Vec2 point : sample(std::max(steps, 2)))
        length += glm::distance(std::exchange(previous, point), point);
    // The comparison also fails for a length that is not a number, which must not be converted to
    // an int. A spacing below 1 counts as 1.
    return sample(length <= kLongestSegment ? static_cast<int>(length / std::max(spacing, 1)) : 0);
}

std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(std::string_view file, int spacing, int steps)
{
    std::vector<std::vector<Vec2>> curves;
    for (const std::vector<BezierPath>& anchors : preReadBezierPlist(file)) {
        auto& points = curves.emplace_back();
        for (std::size_t i = 1; i < anchors.size(); ++i) {
            const BezierPath& from = anchors[i - 1];
            const BezierPath& to = anchors[i];
            const auto segment = getPointVector(from.end, from.control2, to.control1, to.end, spacing, steps);
            points.insert(points.end(), segment.begin(), segment.end());
        }
        // Segments leave out their end, so inner anchors are not doubled and just the last one is
        // missing. A curve of one anchor gives no points.
        if (anchors.size() > 1)
            points.push_back(anchors.back().end);
    }
    return curves;
}

std::vector<std::vector<Action*>> readBezierActionPlist(std::string_view file, float seconds, bool closed,
                                                        std::optional<Vec2> origin)
{
    CurveFile read = readCurveFile(file);
    if (origin && !read.anchors.empty()) {
        // With the first anchor at {10,20} and an origin of {100,100}, all anchors and handles
        // move by {90,80}.
        const Vec2 shift = *origin - read.anchors.front().end;
        for (BezierPath& anchor : read.anchors)
            anchor = {anchor.end + shift, anchor.control1 + shift, anchor.control2 + shift};
    }

    const auto moveToAnchor = [&](int index) {
        const BezierPath& to = read.anchors[index];
        // The predecessor is the one in the file, not in the curve; anchor 0 follows the last.
        const BezierPath& before = index == 0 ? read.anchors.back() : read.anchors[index - 1];
        return bezierTo(seconds, {.end = to.end, .control1 = before.control2, .control2 = to.control1});
    };

    std::vector<std::vector<Action*>> curves;
    for (const std::vector<int>& indices : read.curves) {
        auto& actions = curves.emplace_back();
        if (!indices.empty())
            actions.push_back(placeAt(read.anchors[indices.front()].end));
        // In a closed curve the last index just marks the closing move, which goes to anchor 0.
        // With three anchors, "0,1,2,0" is placed at 0, moves to 1 and 2, and returns to 0.
        for (std::size_t i = 1; i < indices.size(); ++i)
            actions.push_back(moveToAnchor(closed && i + 1 == indices.size() ? 0 : indices[i]));
    }
    return curves;
}

} // namespace mirel::QXUtils
