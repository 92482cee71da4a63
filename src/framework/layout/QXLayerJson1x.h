#pragma once

#include "framework/layout/PreloadInfo.h"
#include "framework/layout/QXJsonAnimation.h"
#include "framework/layout/QXLayerJson.h"

namespace mirel {

/// A layout of the 1.x format: a "widgetTree" whose positions count from the parent's anchor, and named keyframe
/// animations that loop only if the file says so. It has no timeline, so every play gives null.
class QXLayerJson1x : public QXLayerJson {
public:
    static QXLayerJson1x* create(std::string_view fileName);
    bool initFromJson(const Json& document, std::string_view fileName) override;

    QXActionTimeline* playAllAnimation(bool stopOthers = true, bool loop = false, Node* target = nullptr,
                                       const TimelineCallback& callback = {}) override;
    QXActionTimeline* playAnimation(std::string_view name, bool stopOthers = true, bool loop = false,
                                    Node* target = nullptr, const TimelineCallback& callback = {}) override;
    virtual void stopAnimation(std::string_view name);
    void stopAllAnimation() override;
    bool hasAnimation(std::string_view name) const override { return findAnimation(name) != nullptr; }
    float getAnimationDuration(std::string_view name = {}) const override;
    virtual bool isAnimationLoop(std::string_view name) const;
    virtual bool isAnimationPlaying(std::string_view name) const;

    // These touch no node, and are safe on any thread.

    static JsonNodeType getJsonNodeType(const Json& item);
    /// Empty for no file.
    static std::string getJsonOptionsPath(const Json& options, std::string_view key);
    /// Lists the pictures and skeletons that building the document will ask for.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& document);

private:
    static void parseJsonPreloadNode(const Json& widget, PreloadJsonResourceInfo& info, bool skipFiles);

    Node* createAndReadJsonNode(const Json& widget);
    void readChildren(const Json& widget, Node& parent);
    /// Fills `node`, or makes one for the kinds that need their options to be made; null to skip the widget.
    Node* readJsonNodeOptions(const Json& options, Node* node);
    Node* readKindOptions(const Json& options, JsonNodeType kind, Node* node);
    void readPicture(const std::string& path, QXSprite& sprite) const;
    void readButton(const Json& options, QXButton& button) const;
    Node* createSkeleton(const Json& options);
    Node* createScrollLayer(const Json& options, JsonNodeType kind);
    void readAllJsonAnimation(const Json& animations);
    const QXJsonAnimation* findAnimation(std::string_view name) const;

    /// Pictures are then named by their sprite frames.
    bool sheetsLoaded_ = false;
    std::map<std::string, QXJsonAnimation, std::less<>> animations_;
};

} // namespace mirel
