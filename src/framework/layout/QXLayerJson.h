#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/TileMap.h"
#include "engine/storage/Json.h"
#include "engine/text/Label.h"
#include "framework/layout/QXActionTimeline.h"
#include "framework/nodes/QXButton.h"
#include "framework/nodes/QXLayer.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "framework/ui/QXScrollLayer.h"

namespace mirel {

enum class JsonNodeType {
    None,
    Layer,
    Sprite,
    Button,
    Label,
    Skeleton,
    BitmapLabel,
    ScrollView,
    ListView,
    PageView,
    ImageView,
    Particle,
    NestedLayout,
    TileMap,
};

/// A tree of nodes built from a layout file, with its nodes by name and its named animations.
///
///     auto* layout = QXLayerJson::create("game/json/stars.json");
///     layout->setSubNodeOnClick("ok", [this](Node*, QXTouchEvent*) { close(); });
///     layout->playAnimation("show");
class QXLayerJson : public QXLayer {
public:
    /// Gets the timeline just before it plays, to give it listeners.
    using TimelineCallback = std::function<void(QXActionTimeline*)>;

    /// What `setSubNodeOnClick` makes of the node's press look.
    enum ClickEffect { kNoEffect = 0, kDefaultEffect = 1, kKeepEffect = 2 };

    /// On the layout's colour and picture backgrounds, in a layer's protected node.
    static constexpr int kBackgroundTag = QXScrollLayer::kLayoutBackgroundTag;

    /// Of either format. Null for a file that is missing or is not JSON.
    static QXLayerJson* create(std::string_view fileName);
    /// Drops what the layout held before. False, and no change, without a document.
    virtual bool initFromJson(const Json& document, std::string_view fileName);
    bool initFromJsonFile(std::string_view fileName) { return initFromJson(readJsonFromFile(fileName), fileName); }
    const std::string& getJsonFileName() const { return fileName_; }

    // Nodes by name; of several with one name, the first in the file. A nested layout keeps its own names.

    /// Null, silently, for a name that is absent or of another class.
    template <class T = Node> T* findSubNode(std::string_view name) const
    {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(name)));
    }
    bool hasSubNode(std::string_view name) const { return findSubNode(name) != nullptr; }

    /// Like findSubNode, but null is noted as missing; so do all the typed forms below.
    template <class T = Node> T* getSubNode(std::string_view name) const
    {
        T* node = findSubNode<T>(name);
        if (!node)
            noteMissing("node", name);
        return node;
    }
    QXBase* getSubBase(std::string_view name) const { return getSubNode<QXBase>(name); }
    QXSprite* getSubSprite(std::string_view name) const { return getSubNode<QXSprite>(name); }
    QXSpriteImageView* getSubImageView(std::string_view name) const { return getSubNode<QXSpriteImageView>(name); }
    QXLayer* getSubLayer(std::string_view name) const { return getSubNode<QXLayer>(name); }
    QXButton* getSubButton(std::string_view name) const { return getSubNode<QXButton>(name); }
    Label* getSubLabel(std::string_view name) const { return getSubNode<Label>(name); }
    QXSkeletonAnimation* getSubSkeleton(std::string_view name) const { return getSubNode<QXSkeletonAnimation>(name); }
    QXScrollLayer* getSubScrollLayer(std::string_view name) const { return getSubNode<QXScrollLayer>(name); }
    ParticleSystem* getSubParticle(std::string_view name) const { return getSubNode<ParticleSystem>(name); }
    QXLayerJson* getSubLayerJson(std::string_view name) const { return getSubNode<QXLayerJson>(name); }
    TileMap* getSubTMXTiledMap(std::string_view name) const { return getSubNode<TileMap>(name); }

    // The names in the order of the file. Nodes are not held: one that has died reads as null.

    int getSubNodeCount() const { return static_cast<int>(subNodes_.size()); }
    /// -1 when absent.
    int getSubNodeIndexByKey(std::string_view name) const;
    Node* getSubNodeByIndex(int index) const;
    /// These two give "" when there is none.
    std::string getSubKeyByIndex(int index) const;
    std::string getSubKeyByNode(const Node* node) const;

    void addSubNode(std::string_view name, Node* node);
    /// Points the name at another node, or adds it.
    void setSubNode(std::string_view name, Node* node);
    /// Puts `node` in the named node's place in the tree; `withProperties` also gives it that node's look.
    void replaceSubNode(std::string_view name, Node* node, bool withProperties = true);
    void removeSubNode(std::string_view name, bool withCleanup = true);

    /// Makes the named framework node a button; null when there is none. `effectMode` is a ClickEffect.
    QXBase* setSubNodeOnClick(std::string_view name, TouchCallback onClick, int effectMode = kDefaultEffect,
                              int touchPriority = 0, bool swallow = true);

    // Animations. Each play gives the timeline that runs, or null when the layout has none. With a `target`, every
    // track drives that one node.

    virtual QXActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, Node* target = nullptr,
                                               const TimelineCallback& callback = {}) = 0;
    /// An empty name plays all, without calling back.
    virtual QXActionTimeline* playAnimation(std::string_view name, bool stopOthers = true, bool loop = false,
                                            Node* target = nullptr, const TimelineCallback& callback = {}) = 0;
    /// Leaves alone the nodes whose keyframes all lie before the range, or all after it.
    virtual QXActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers = true, bool loop = false,
                                                Node* target = nullptr, const TimelineCallback& callback = {});
    /// Knows no keyframe outside the range.
    virtual QXActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers = true, bool loop = false,
                                                      Node* target = nullptr, const TimelineCallback& callback = {});
    /// Plays the range's keyframes on `target`, with their positions counted from where it stands.
    virtual QXActionTimeline* playAnimationRelative(Node* target, std::string_view name, bool stopTargetActions = true,
                                                    bool loop = false, const TimelineCallback& callback = {});
    /// What plays on other targets goes on.
    virtual void stopAllAnimation() = 0;
    virtual bool hasAnimation(std::string_view name) const = 0;
    /// In seconds; 0 for a name that the layout lacks.
    virtual float getAnimationDuration(std::string_view name = {}) const = 0;
    /// The timeline of which each play runs a clone.
    virtual QXActionTimeline* getActionTimeline() const { return nullptr; }

    // Reading files. Safe on any thread.

    static std::string readJsonFileData(std::string_view fileName);
    static Json readJsonFromFile(std::string_view fileName) { return Json::load(fileName); }
    static bool isJson1x(const Json& document) { return document.has("widgetTree"); }
    /// A negative index gives the first child.
    static const Json& Json_getItemAt(const Json& item, int index) { return item[std::max(index, 0)]; }
    static bool Json_getBool(const Json& item, std::string_view key, bool fallback)
    {
        return item[key].asBool(fallback);
    }

protected:
    /// A node of the kind, whose colour and opacity cascade; null when it cannot be made. The files are a skeleton's
    /// data and atlas, or the one that a particle system or tile map is read from.
    virtual Node* createJsonNodeByType(std::string_view name, JsonNodeType kind, std::string_view file1 = {},
                                       std::string_view file2 = {}, bool horizontal = false);
    /// Called for each node once it has its options and its children.
    virtual void readJsonNodeCompleted(std::string_view /*name*/, Node* /*node*/) {}

    static bool isScrollKind(JsonNodeType kind);
    /// For a vertical list whose first entry sticks out above it: moves all entries down into it.
    static void alignListToTop(Node& node);
    static Node* cascading(Node* node);
    void noteMissing(std::string_view kind, std::string_view name) const;

private:
    struct SubNode {
        std::string name;
        Weak<Node> node;
    };

    std::string fileName_;
    std::vector<SubNode> subNodes_;
};

} // namespace mirel
