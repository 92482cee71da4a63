#pragma once

#include "activities/wings/Polygon.h"
#include "engine/scene/Node.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// A named outline of several polygons. Once it follows a node, its points are in world space.
struct PolygonDef {
    /// The copies made for second bindings, which are numbered by it.
    static inline int copyTimes = 0;

    std::string name;
    std::vector<MulPolygon> polygons;
    /// As the file gave them, around the origin.
    std::vector<MulPolygon> original;

    Weak<Node> node;
    // What has been applied to the points so far. The rotation is anticlockwise.
    Vec2 centre;
    float rotation = 0.f;
    Vec2 scale{1.f, 1.f};

    /// Unbound, and as the file gave it. Unless it keeps the name, it gets the next number after it.
    PolygonDef copyData(bool keepName) const;
    bool contains(Vec2 point) const;
};

/// Hit shapes for nodes, read from a property list and kept in step with them. A name or a node that it does not know
/// has no outline, and holds no point.
class PolygonShape final : public Node {
public:
    static PolygonShape* getInstance();
    /// Forgets every outline, and lets the next `getInstance` start afresh.
    static void reset();

    bool init() override;

    /// A body replaces an earlier one of its name; a node that is bound to that one keeps it.
    void addShapesWithFile(std::string_view file);
    /// A body that is bound already is copied. A node keeps its first binding.
    void bindShapeToSprite(std::string_view name, Node* node);
    void destroyShapeData(const Node* node);
    /// Joins `parent`, and from then on lives as long as that does. With `follow` the outlines keep to their nodes in
    /// every frame, and with `draw` they are shown.
    void mountNode(Node* parent, bool follow, bool draw);

    PolygonDef* getPolygon(std::string_view name) const;
    PolygonDef* getPolygon(const Node* node) const;
    bool isPointInPolygon(Vec2 world, const Node* node) const;
    /// Whether a vertex of the other's outline lies in the node's.
    bool isMulPolygonCross(const Node* node, const Node* other) const;

    void changePos(const Node* node) const;
    void changeRotate(const Node* node) const;
    /// By the node's own scale, not by that of its parents.
    void changeScale(const Node* node) const;

private:
    std::vector<Line> getBoundLines() const;
    void followNodes() const;

    std::map<std::string, std::shared_ptr<PolygonDef>, std::less<>> bodies_;
    std::vector<std::shared_ptr<PolygonDef>> bound_;
};

} // namespace mirel
