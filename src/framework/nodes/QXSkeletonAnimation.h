#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "framework/nodes/QXNode.h"
#include "framework/nodes/QXSkeletonData.h"

#include <map>

namespace mirel {

/// A touchable skeleton: every character and animated prop is one. SkeletonNode has the skins, the set-up pose, the
/// listeners, the bounding polygons and the silent lookups (`hasAnimation`, `findBone`, `findSlot`).
///
/// An animation, bone or slot that the skeleton lacks is noted as missing, and the call does nothing.
class QXSkeletonAnimation : public QXNode<SkeletonNode> {
public:
    static constexpr std::string_view kSlotTextureKey = "_slotTextureKey_";
    static constexpr std::string_view kSlotTextureFormat = "RGBA8888";
    static constexpr int kAllTimelines = -1;

    /// What a sprite of a slot's picture needs in order to cover it.
    struct SlotInfo {
        Vec2 anchor;
        /// In the parent's space, as if this node were neither scaled nor turned.
        Vec2 position;
        Size size;
        /// The bone's own, counter-clockwise.
        float rotation = 0.f;
    };

    // Each gives null when there is no such skeleton.

    /// `name` + ".json" and ".atlas", through the cache. Shared data has one size, so the scale is not used.
    static QXSkeletonAnimation* createWithFile(std::string_view name, float scale = 1.f);
    static QXSkeletonAnimation* createWithFile(std::string_view skeletonFile, std::string_view atlasFile,
                                               float scale = 1.f);
    static QXSkeletonAnimation* createWithData(QXSkeletonData* shared);
    static QXSkeletonAnimation* createWithData(const SkeletonData* data);
    /// These two pass the cache by, and read data of their own at that scale.
    static QXSkeletonAnimation* createWithFile(std::string_view skeletonFile, const Atlas& atlas, float scale = 1.f);
    static QXSkeletonAnimation* createWithOwnData(std::string_view skeletonFile, std::string_view atlasFile,
                                                  float scale = 1.f);

    explicit QXSkeletonAnimation(const SkeletonData* data);

    const std::string& getSkeletonDataFile() const { return skeletonDataFile_; }
    void setSkeletonDataFile(std::string_view file) { skeletonDataFile_ = file; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    void setAtlasFile(std::string_view file) { atlasFile_ = file; }
    bool isOwnsSkeletonData() const { return ownsData_; }

    // Tracks. Whatever takes an entry skips null.

    TrackEntry* playAnimation(std::string_view name, bool loop = false, int track = 0);
    /// After what the track already has or, with a delay, that many seconds from now.
    TrackEntry* addAnimation(std::string_view name, bool loop = false, int track = 0, float delay = 0.f);
    /// On track 0, from its end. The whole node runs backwards until the next `playAnimation`.
    TrackEntry* playAnimationReverse(std::string_view name, bool loop = false);
    void stopAnimation(int track = 0) { getPlayer().clear(track); }
    void stopAllAnimation() { getPlayer().clearAll(); }

    void pauseAllAnimation() { setTimeScale(0.f); }
    void resumeAllAnimation(float scale = 1.f) { setTimeScale(scale); }
    static void pauseAnimation(TrackEntry* entry) { resumeAnimation(entry, 0.f); }
    static void resumeAnimation(TrackEntry* entry, float scale = 1.f);
    static void seekAnimation(TrackEntry* entry, float seconds);

    /// Also for an empty track, and for a loop that has made its first pass.
    bool isSkeletonAniCompleted(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    /// What is on the track now; "" when it is empty. Track 0 keeps a one-shot that has finished.
    std::string getPlayingAnimationName(int track = 0) const;
    /// What last started on the track, even if it has gone since.
    std::string getAnimationName(int track = 0) const { return getPlayer().getLastStartedName(track); }

    void setAnimationMix(std::string_view from, std::string_view to, float seconds);
    /// Between any two of them.
    void setAnimationMix(const std::vector<std::string>& names, float seconds);

    /// In seconds; 0 for an animation that is missing.
    float getAnimationDuration(std::string_view name) const;
    const AnimationEvent* getEvent(std::string_view name) const { return getSkeletonData().findEvent(name); }
    /// The time of the first such event, which must carry `text` if that is given; -1 when there is none.
    float getAnimationEventTime(std::string_view animation, std::string_view event,
                                std::optional<std::string_view> text = {}, int timeline = kAllTimelines) const;

    // Where things are, in this node's space or the world's. What is missing is at the node's origin.

    static Vec2 getBonePosition(const Bone* bone) { return bone ? bone->getPosition() : Vec2{}; }
    Vec2 getBonePosition(std::string_view name) const { return getBonePosition(getBone(name)); }
    Vec2 getBoneWorldPosition(std::string_view name) const { return toWorld(getBonePosition(name)); }
    static Vec2 getSlotPosition(const Slot* slot) { return slot ? slot->bone->getPosition() : Vec2{}; }
    Vec2 getSlotPosition(std::string_view name) { return getSlotPosition(getSlot(name)); }
    Vec2 getSlotWorldPosition(std::string_view name) { return toWorld(getSlotPosition(name)); }
    /// Where the slot's bone lies in the region that it shows, as a fraction of that picture.
    static Vec2 getSlotAnchorPoint(const Slot* slot);
    Vec2 getSlotAnchorPoint(std::string_view name) { return getSlotAnchorPoint(getSlot(name)); }
    SlotInfo getSlotInfo(const Slot* slot) const;
    SlotInfo getSlotInfo(std::string_view name) { return getSlotInfo(getSlot(name)); }

    // The opacity of a slot

    std::uint8_t getSlotOpacity(std::string_view name);
    void setSlotOpacity(std::string_view name, std::uint8_t opacity);
    /// Ends the slot's earlier fade. A fade of no time does nothing more.
    void slotFadeTo(std::string_view name, float seconds, std::uint8_t opacity);
    void slotFadeIn(std::string_view name, float seconds) { slotFadeTo(name, seconds, kOpaque); }
    void slotFadeOut(std::string_view name, float seconds) { slotFadeTo(name, seconds, 0); }
    void stopSlotFadeTo(std::string_view name) { stopSlotFadeTo(getSlot(name)); }
    void stopSlotFadeTo(const Slot* slot);
    void clearSlotFadeTo() { fades_.clear(); }

    // Nodes that follow a bone in every frame. They keep their own parents, and are not held.

    /// The offset is in this node's space.
    bool bindNodeToBone(Node* node, std::string_view boneName, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0.f, bool followScale = false, float scaleFactor = 1.f);
    /// Follows the middle of a region: the named one, else the one that the slot shows, else its set-up one.
    bool bindNodeToSlotAttachment(Node* node, std::string_view slotName, std::string_view attachmentName = {},
                                  bool followRotation = false, bool followScale = false, Vec2 offset = {},
                                  float rotationOffset = 0.f, float scaleFactor = 1.f);
    /// Ends the node's first binding.
    void removeBindNode(const Node* node);

    // Other pictures in slots

    /// This node's slot shows the whole picture, in the place and at the size of its set-up attachment.
    void setSlotTexture(std::string_view slotName, std::string_view file,
                        std::string_view formatName = kSlotTextureFormat, bool flipY = false);
    void setSlotTexture(std::string_view slotName, Texture* texture, bool flipY = false);
    /// Shows only that part of the texture, in texels from its top left; pictures that are drawn together can so share
    /// a texture and a draw call.
    void setSlotTexture(std::string_view slotName, Texture* texture, const Rect& part, bool flipY = false);
    /// Leaves the slot showing nothing.
    void clearSlotTexture(std::string_view slotName);
    /// Frees the slot texture, if that is what the slot shows.
    void disposeSlotAttachment(Slot* slot);
    /// Paints over an attachment's region of its atlas page, from the top left, and so changes every node that uses
    /// the page. What the image does not cover is cleared; null clears it all.
    bool setSlotAttachmentTexture(std::string_view slotName, std::string_view attachmentName, const Image* image);
    bool setSlotAttachmentTexture(std::string_view slotName, std::string_view attachmentName,
                                  std::string_view imagePath);

    // Touch. A finger hits the rectangle around the present pose.

    /// A fixed rectangle about the anchor instead.
    void setTouchAbleSize(Size size);
    bool containsTouchLocation(const Touch& touch) override;
    Rect getContentRectInNode() override { return getSkeleton().getBounds(); }
    Rect getContentRectInWorld() override { return getWorldBoundingBox(); }
    Size getContentScaleSize() override { return getBoundingBox().size(); }

    /// A clone starts in the set-up pose: without animations, skin, bound nodes, fades and slot textures.
    QXBase* clone(bool withTouch = false, bool cloneOthers = false) override;
    /// On the very data that this node shows, and without children.
    QXSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool withTouch = false);

    void update(float dt) override;
    QXInstanceType getQXInstanceType() const final { return QXInstanceType::Skeleton; }

    // A skeleton has no picture of its own to swap.
    void loadSpriteTexture(bool /*async*/) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(std::string_view, std::string_view, bool = false) override {}
    void loadSpriteTextureRemoveSuffix(std::string_view, bool = false) override {}

private:
    struct Binding {
        Weak<Node> node;
        const Bone* bone = nullptr;
        /// Of what is followed, on the bone.
        Placement placement;
        Vec2 offset;
        bool followsRotation = false;
        float rotationOffset = 0.f;
        bool followsScale = false;
        float scaleFactor = 1.f;
    };
    struct SlotFade {
        Slot* slot = nullptr;
        /// Alpha a second.
        float speed = 0.f;
        float target = 0.f;
    };

    /// The named attachment, else the one that the slot shows, else its set-up one.
    const Attachment* chooseAttachment(const Slot& slot, std::string_view name) const;
    void copyLookTo(QXSkeletonAnimation& other, bool withTouch) const;
    void moveBoundNodes();
    void stepFades(float dt);
    /// The slot shows that part of an atlas page.
    void showInSlot(std::string_view slotName, std::string_view file, std::string_view formatName, const Rect& part,
                    bool flipY);

    std::string skeletonDataFile_;
    std::string atlasFile_;
    bool ownsData_ = false;
    Ref<QXSkeletonData> sharedData_;
    std::map<const Slot*, Attachment> slotTextures_;
    std::vector<Binding> bindings_;
    std::vector<SlotFade> fades_;
};

} // namespace mirel
