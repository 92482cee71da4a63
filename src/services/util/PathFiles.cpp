/*
 * Turns property lists into polygons, move actions and single curves. The curve functions leave
 * parsing to QXUtils and add what it does not know: where the node stands, or which two anchors
 * make up the first move.
 */
#include "services/util/PathFiles.h"

#include "engine/scene/Node.h"
#include "engine/storage/Plist.h"
#include "framework/util/Bezier.h"
#include "framework/util/Text.h"

namespace mirel::GameUtils {
namespace {

std::vector<Vec2> readPolygon(const Plist& points)
{
    std::vector<Vec2> polygon;
    // Text that cannot be parsed becomes the point (0, 0), so the polygon keeps its number of
    // corners.
    for (const Plist& text : points.asArray())
        polygon.push_back(QXUtils::parsePositionString(text.asString()).value_or(Vec2{}));
    return polygon;
}

} // namespace

std::vector<std::vector<Vec2>> getPhysicalVec2WithFile(std::string_view file)
{
    const Plist plist = Plist::load(file);
    std::vector<std::vector<Vec2>> polygons;
    for (const auto& [name, body] : plist["bodies"].asDict())
        for (const Plist& fixture : body["fixtures"].asArray())
            for (const Plist& points : fixture["polygons"].asArray())
                polygons.push_back(readPolygon(points));
    return polygons;
}

std::vector<std::vector<Action*>> readBezierAction(const Node* node, std::string_view file, float seconds, bool closed)
{
    if (!node)
        return {};
    const Node* parent = node->getParent();
    // A 200 by 100 parent anchored at its middle gives (100, 50); with the node at (10, 20) the
    // curves are shifted to (110, 70).
    const Vec2 parentAnchor = parent ? parent->getAnchorPoint() * parent->getContentSize().toVec2() : Vec2{};
    return QXUtils::readBezierActionPlist(file, seconds, closed, node->getPosition() + parentAnchor);
}

BezierPath GetOneBezierConfig(std::string_view file)
{
    const std::vector<BezierPath> anchors = QXUtils::readBezierAnchors(file);
    if (anchors.size() < 2)
        return {};
    // A move uses the handle leaving its first anchor and the one entering its second.
    return {.end = anchors[1].end, .control1 = anchors[0].control2, .control2 = anchors[1].control1};
}

} // namespace mirel::GameUtils
