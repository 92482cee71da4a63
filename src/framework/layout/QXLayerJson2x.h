#pragma once

#include "framework/layout/PreloadInfo.h"
#include "framework/layout/QXLayerJson.h"

#include <span>

namespace mirel {

/// A layout of the 2.x format: a tree of nodes with a "ctype" each, and one timeline with named ranges.
class QXLayerJson2x : public QXLayerJson {
public:
    static QXLayerJson2x* create(std::string_view fileName);
    /// A document that holds no tree gives an empty layout.
    bool initFromJson(const Json& document, std::string_view fileName) override;

    QXActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, Node* target = nullptr,
                                       const TimelineCallback& callback = {}) override;
    QXActionTimeline* playAnimation(std::string_view name, bool stopOthers = true, bool loop = false,
                                    Node* target = nullptr, const TimelineCallback& callback = {}) override;
    QXActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers = true, bool loop = false,
                                        Node* target = nullptr, const TimelineCallback& callback = {}) override;
    QXActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers = true, bool loop = false,
                                              Node* target = nullptr, const TimelineCallback& callback = {}) override;
    virtual QXActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop, Node* target,
                                                      const TimelineCallback& callback, bool trimFrames);
    QXActionTimeline* playAnimationRelative(Node* target, std::string_view name, bool stopTargetActions = true,
                                            bool loop = false, const TimelineCallback& callback = {}) override;
    void stopAllAnimation() override { stopAllActionsByTag(QXActionTimeline::kTag); }
    bool hasAnimation(std::string_view name) const override { return timeline_ && timeline_->findRange(name); }
    float getAnimationDuration(std::string_view name = {}) const override;
    QXActionTimeline* getActionTimeline() const override { return timeline_; }

    /// For the timeline of an outer layout: runs a clone that is yet to be played, in place of the last such one.
    QXActionTimeline* startInnerAction();

    // These touch no node, and are safe on any thread.

    static JsonNodeType getJsonNodeType(const Json& item);
    /// False for a layout that would contain itself, or lie absurdly deep.
    static bool mayNest(std::string_view file, std::span<const std::string> enclosingLayouts);
    /// Lists the pictures, skeletons and nested layouts that building the document will ask for.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& document);

protected:
    Node* createJsonNodeByType(std::string_view name, JsonNodeType kind, std::string_view file1 = {},
                               std::string_view file2 = {}, bool horizontal = false) override;

    virtual void readJsonNodeOptionsGeneral(const Json& item, Node* node, JsonNodeType kind);

    // Each gives the node to keep, or null to skip it with all below it. Those that take a name make their own.
    virtual Node* readJsonNodeOptionsLayer(const Json& item, Node* node);
    virtual Node* readJsonNodeOptionsSprite(const Json& item, Node* node);
    virtual Node* readJsonNodeOptionsImageView(const Json& item, Node* node);
    virtual Node* readJsonNodeOptionsButton(const Json& item, Node* node);
    virtual Node* readJsonNodeOptionsLabel(const Json& item, Node* node);
    virtual Node* readJsonNodeOptionsBMFont(const Json& item, Node* node);
    virtual Node* readJsonNodeOptionsLayerJson(const Json& item, Node* node);
    virtual Node* readJsonNodeOptionsParticle(const Json& item, std::string_view name);
    virtual Node* readJsonNodeOptionsSpine(const Json& item, std::string_view name);
    virtual Node* readJsonNodeOptionsScrollLayer(const Json& item, std::string_view name, JsonNodeType kind);
    virtual Node* readJsonNodeOptionsTMXTiledMap(const Json& item, std::string_view name);

private:
    static std::string atlasOf(std::string_view skeletonFile);
    static void parseJsonPreloadNode(const Json& item, PreloadJsonResourceInfo& info);
    static void parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& info);

    Node* createAndReadJsonNode(const Json& item);
    Node* readJsonNodeOptions(const Json& item, JsonNodeType kind);
    void readChildren(const Json& item, Node& parent);

    /// A clone of the timeline, or null. `name` is only for the note when there is none.
    QXActionTimeline* cloneTimeline(std::string_view name, bool stopOthers);
    void start(QXActionTimeline& clone, Node* target, const TimelineCallback& callback);

    Ref<QXActionTimeline> timeline_;
    Weak<QXActionTimeline> innerAction_;
    /// The files of the layouts that this one is nested in.
    std::vector<std::string> enclosingLayouts_;
};

} // namespace mirel
