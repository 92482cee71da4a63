#pragma once

#include "engine/render/Image.h"
#include "framework/nodes/QXLayer.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// The stickers on a cake, a face or a wing. A movable one can be dragged and pinched, and is thrown away when it is
/// let go off the area. Each is a framework node whose user string is its category.
class DecorationLayer final : public QXLayer {
public:
    using Decorations = std::vector<Ref<Node>>;

    /// What an empty category stands for, unless said. It takes 100; any other takes none until its maximum is set.
    static constexpr std::string_view kCommonCategory = "common_category";
    /// As a position: anywhere on the area.
    static constexpr Vec2 kRandomSpot{-1000.f, -1000.f};

    /// Lies right above the node, in its parent; stickers may lie where the node is painted. It must be visible.
    static DecorationLayer* create(Node* areaNode, bool rotateAble, bool zoomAble)
    {
        return make<DecorationLayer>(areaNode, rotateAble, zoomAble);
    }
    /// Stickers may lie anywhere on it. The caller gives it a parent.
    static DecorationLayer* create(Size size, bool rotateAble, bool zoomAble)
    {
        return make<DecorationLayer>(size, rotateAble, zoomAble);
    }
    bool init(Node* areaNode, bool rotateAble, bool zoomAble);
    bool init(Size size, bool rotateAble, bool zoomAble);

    // What a scene may set

    /// Replaces the layer's own test of a drop or a random spot.
    std::function<bool(Vec2 world, const std::string& resource)> placeCheck;
    int dragGlobalZOrder = 100;
    float swingPeriod = 0.8f;
    /// How far beside the paint a drop still counts.
    int searchRadius = 20;

    // Where stickers may lie, and how many

    void setAddDecorationEnableArea(Node* node);
    bool isAddDecorationEnable(Vec2 world) const;
    void setMaxDecorations(int max, std::string_view category = {});
    int getMaxDecosCount(std::string_view category = {}) const;

    /// Oldest first. For these two an empty category is all that is on the layer, even what is flying off.
    Decorations getDecorations(std::string_view category = {}) const;
    int getDecorationsCount(std::string_view category = {}) const;

    /// A ".png" or else a skeleton. Null when the category is full, the resource is missing or no spot is found.
    Node* addDecoration(std::string_view resource, Vec2 world = kRandomSpot, bool movable = true,
                        std::string_view category = {}, bool playSound = true);
    /// Replaces all with copies of the other layer's, which take no touches.
    void addDecorationsFromAnother(const DecorationLayer* other, bool withCleanup = true);

    void deleteDecoration(std::string_view category, int index, bool animated = true);
    void deleteLatestDecoration(std::string_view category = {}, bool animated = true);
    void delteFirstDecoration(std::string_view category = {}, bool animated = true);
    void deleteAllDecorations() { clear(true); }
    /// Shows or hides those that are flying off, so that they stay out of a picture.
    void setDecorationsDeletingIsVisible(bool visible);

    // Files, in the writable folder. ".plist" may be left out.

    void setFileName(std::string_view name) { fileName_ = name; }
    void setAutoSaveToFile(bool on) { autoSaveToFile_ = on; }
    /// False when the file could not be written.
    bool saveToFile() const { return saveToFile(fileName_); }
    bool saveToFile(std::string_view name) const;
    void addDecosFromFile() { addDecosFromFile(fileName_); }
    void addDecosFromFile(std::string_view name);

private:
    void setUp(Size size, bool rotateAble, bool zoomAble);
    bool acceptsDrop(Vec2 world, const std::string& resource) const;
    std::optional<Vec2> findRandomSpot(const std::string& resource) const;
    void adopt(QXBase& decoration);
    void listenTo(QXBase& decoration);
    bool pickUp(QXBase& decoration);
    void putDown(QXBase& decoration);
    void clear(bool withCleanup);
    void autoSave() const;

    /// Nothing for a layer that was made from a size.
    std::optional<Image> areaImage_;
    Ref<QXLayer> decoContainer_;
    std::map<std::string, Decorations, std::less<>> decorationsByCategory_;
    std::map<std::string, int, std::less<>> maxDecorations_{{std::string(kCommonCategory), 100}};
    bool rotateAble_ = false;
    bool zoomAble_ = false;
    Weak<Node> touchedDecoration_;
    std::string fileName_ = "common_category.plist";
    bool autoSaveToFile_ = false;
};

} // namespace mirel
