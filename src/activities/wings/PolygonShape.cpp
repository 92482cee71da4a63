/*
 * Keeps named polygon outlines, ties them to nodes and answers hits against them. The maps by name
 * and by node share ownership, so an outline that is replaced by name lives on while it is bound.
 * A file has to be loaded before its names can be bound; the step that mountNode schedules then
 * carries each node's position, rotation and scale over to the points. Only the difference from
 * what was applied last is used, so the points and the stored centre, rotation and scale must
 * change together.
 */
#include "activities/wings/PolygonShape.h"

#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Plist.h"
#include "framework/util/Text.h"
#include "services/util/Placement.h"

#include <algorithm>

namespace mirel {
namespace {

constexpr int kLinesZ = 1000;
constexpr Rgba kLineColor{128, 128, 128, 255};

struct Instance {
    Weak<PolygonShape> current;
    /// Holds it until a parent does.
    Ref<PolygonShape> unmounted;
};

/// Shows lines that are given in world space.
class LineSketch final : public Node {
public:
    std::vector<Line> lines;

    void draw(Renderer& renderer, const Affine& toTarget) override
    {
        const Affine fromWorld = toTarget * getWorldToNode();
        for (const Line& line : lines)
            renderer.drawLine({}, fromWorld.apply(line.start), fromWorld.apply(line.end), kLineColor);
    }
};

std::vector<MulPolygon> readPolygons(const Plist& body, std::string_view name)
{
    std::vector<MulPolygon> polygons;
    for (const Plist& fixture : body["fixtures"].asArray()) {
        for (const Plist& points : fixture["polygons"].asArray()) {
            // A polygon has room for eight points, so a longer one is dropped whole, while the
            // rest of its body is still read.
            if (points.asArray().size() > MulPolygon::kMaxVertices) {
                missing::note("polygon of at most eight points", name);
                continue;
            }
            MulPolygon& polygon = polygons.emplace_back();
            for (const Plist& point : points.asArray())
                polygon.points.at(polygon.count++) = QXUtils::parsePositionString(point.asString()).value_or(Vec2{});
        }
    }
    return polygons;
}

template <class Map> void mapPoints(PolygonDef& body, const Map& map)
{
    for (MulPolygon& polygon : body.polygons)
        for (Vec2& point : polygon.vertices())
            point = map(point);
}

} // namespace

PolygonDef PolygonDef::copyData(bool keepName) const
{
    PolygonDef copy;
    // One counter serves all names: if the first copy is of "wing" and the second of "tail", they
    // become "wing1" and "tail2".
    copy.name = keepName ? name : name + std::to_string(++copyTimes);
    copy.polygons = copy.original = original;
    return copy;
}

bool PolygonDef::contains(Vec2 point) const
{
    return std::ranges::any_of(
        polygons, [point](const MulPolygon& polygon) { return PointInPolygon(point, polygon.vertices()); });
}

PolygonShape* PolygonShape::getInstance()
{
    auto& instance = immortal<Instance>();
    if (!instance.current) {
        instance.unmounted = make<PolygonShape>();
        instance.current = instance.unmounted;
    }
    return instance.current;
}

void PolygonShape::reset()
{
    auto& instance = immortal<Instance>();
    if (PolygonShape* shapes = instance.current) {
        // A parent may still hold the old shape and its step may still run, so it is emptied here;
        // letting go of it below would not stop it from following nodes.
        shapes->bodies_.clear();
        shapes->bound_.clear();
    }
    instance = {};
}

bool PolygonShape::init()
{
    PolygonDef::copyTimes = 0;
    return Node::init();
}

void PolygonShape::addShapesWithFile(std::string_view file)
{
    const Plist document = Plist::load(file);
    for (const auto& [name, entry] : document["bodies"].asDict()) {
        auto body = std::make_shared<PolygonDef>();
        body->name = name;
        body->polygons = body->original = readPolygons(entry, name);
        bodies_[name] = std::move(body);
    }
}

void PolygonShape::bindShapeToSprite(std::string_view name, Node* node)
{
    const auto found = bodies_.find(name);
    if (found == bodies_.end())
        missing::note("outline", name);
    if (found == bodies_.end() || !node)
        return;

    std::shared_ptr<PolygonDef> body = found->second;
    // An outline follows one node, so one whose node is still alive is copied. If that node is
    // gone, the body itself is used again, with the changes already applied to it.
    if (body->node) {
        body = std::make_shared<PolygonDef>(body->copyData(false));
        bodies_[body->name] = body;
    }
    // Must come before the new node is set: a body that is used again would otherwise keep its old
    // entry and be listed twice.
    std::erase_if(bound_, [](const auto& each) { return !each->node; });
    const bool isFirst = !getPolygon(node);
    body->node = node;
    if (isFirst)
        bound_.push_back(body);
}

void PolygonShape::destroyShapeData(const Node* node)
{
    std::erase_if(bound_, [node](const auto& body) { return body->node == node; });
}

void PolygonShape::mountNode(Node* parent, bool follow, bool draw)
{
    // The parent has to take hold first, since the reference dropped below may be the last one
    // that keeps this object alive.
    parent->addChild(this);
    if (auto& instance = immortal<Instance>(); instance.unmounted == this)
        instance.unmounted = nullptr;

    const Ref<LineSketch> sketch = make<LineSketch>();
    parent->addChild(sketch, kLinesZ);
    schedule("step", 0.f, [this, sketch, follow, draw](float) {
        if (draw)
            sketch->lines = getBoundLines();
        if (follow)
            followNodes();
    });
}

std::vector<Line> PolygonShape::getBoundLines() const
{
    std::vector<Line> lines;
    for (const auto& body : bound_)
        for (const MulPolygon& polygon : body->polygons)
            for (std::size_t i = 0; i < polygon.count; ++i)
                lines.push_back(polygon.line(i));
    return lines;
}

void PolygonShape::followNodes() const
{
    // Position comes first, because it sets the centre about which the other two turn and stretch
    // the points. A node that has died gives null, for which getPolygon finds nothing, and all
    // three return.
    for (const auto& body : bound_) {
        changePos(body->node);
        changeRotate(body->node);
        changeScale(body->node);
    }
}

PolygonDef* PolygonShape::getPolygon(std::string_view name) const
{
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? nullptr : found->second.get();
}

PolygonDef* PolygonShape::getPolygon(const Node* node) const
{
    const auto found = std::ranges::find_if(bound_, [node](const auto& body) { return node && body->node == node; });
    return found == bound_.end() ? nullptr : found->get();
}

bool PolygonShape::isPointInPolygon(Vec2 world, const Node* node) const
{
    const PolygonDef* body = getPolygon(node);
    return body && body->contains(world);
}

bool PolygonShape::isMulPolygonCross(const Node* node, const Node* other) const
{
    const PolygonDef* body = getPolygon(node);
    const PolygonDef* otherBody = getPolygon(other);
    // The order of the nodes matters: a small outline wholly inside a large one is found when the
    // small one is passed as the other.
    return body && otherBody && std::ranges::any_of(otherBody->polygons, [body](const MulPolygon& polygon) {
               return std::ranges::any_of(polygon.vertices(), [body](Vec2 vertex) { return body->contains(vertex); });
           });
}

void PolygonShape::changePos(const Node* node) const
{
    PolygonDef* body = getPolygon(node);
    if (!body)
        return;
    const Vec2 centre = calculateAABBInWorld(node).center();
    // If the centre applied last was (10, 0) and the node's is now (13, 4), each point moves by
    // (3, 4).
    const Vec2 shift = centre - std::exchange(body->centre, centre);
    mapPoints(*body, [shift](Vec2 point) { return point + shift; });
}

void PolygonShape::changeRotate(const Node* node) const
{
    PolygonDef* body = getPolygon(node);
    if (!body || body->rotation == -node->getRotation())
        return;
    const float rotation = -node->getRotation();
    // A node turned from 10 to 30 takes the stored value from -10 to -30, so the points turn by
    // -20.
    const float turn = rotation - std::exchange(body->rotation, rotation);
    mapPoints(*body, [body, turn](Vec2 point) { return GameUtils::GetRotatePos(point, body->centre, turn); });
}

void PolygonShape::changeScale(const Node* node) const
{
    PolygonDef* body = getPolygon(node);
    if (!body)
        return;
    // An outline that had shrunk to nothing could never grow again.
    const Vec2 scale = node->getScaleXY();
    if (scale == body->scale || scale.x == 0.f || scale.y == 0.f)
        return;
    // Going from scale 1 to 2 gives the factor 2, and going back gives 0.5. A zero scale has
    // returned above and is not stored, so it cannot become the divisor later.
    const Vec2 factor = scale / std::exchange(body->scale, scale);
    mapPoints(*body, [body, factor](Vec2 point) { return body->centre + (point - body->centre) * factor; });
}

} // namespace mirel
