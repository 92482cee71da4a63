#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationPlayer.h"

namespace mirel {

/// A node that plays and draws a skeleton. The skeleton's space is the node's own.
///
/// A `get...` or `set...` notes a name that the skeleton lacks as missing; `find...` and `has...` are silent.
class SkeletonNode : public Node, public Painted {
public:
    /// Null for null.
    static SkeletonNode* create(const SkeletonData* data) { return data ? make<SkeletonNode>(data) : nullptr; }
    explicit SkeletonNode(const SkeletonData* data) : skeleton_(data) {}

    const SkeletonData& getSkeletonData() const { return skeleton_.getData(); }
    Skeleton& getSkeleton() { return skeleton_; }
    const Skeleton& getSkeleton() const { return skeleton_; }
    AnimationPlayer& getPlayer() { return player_; }
    const AnimationPlayer& getPlayer() const { return player_; }
    /// What the track plays; null when it is empty.
    TrackEntry* getCurrent(int track = 0) const { return player_.getCurrent(track); }

    const Animation* findAnimation(std::string_view name) const { return getSkeletonData().findAnimation(name); }
    const Animation* getAnimation(std::string_view name) const;
    bool hasAnimation(std::string_view name) const { return findAnimation(name) != nullptr; }
    const Bone* findBone(std::string_view name) const { return skeleton_.findBone(name); }
    const Bone* getBone(std::string_view name) const;
    Slot* findSlot(std::string_view name) { return skeleton_.findSlot(name); }
    Slot* getSlot(std::string_view name);

    bool hasSkin(std::string_view name) const { return getSkeletonData().findSkin(name) != nullptr; }
    /// An empty name leaves only the default skin. False, and no change, for an unknown one.
    bool setSkin(std::string_view name);
    void setToSetupPose();
    void setBonesToSetupPose() { skeleton_.setBonesToSetupPose(); }
    void setSlotsToSetupPose() { skeleton_.setSlotsToSetupPose(); }

    /// The polygon that the slot shows, as it is posed now, in the node's space; empty when it shows none.
    std::vector<Vec2> getBoundingPolygon(std::string_view slotName);
    bool isInBoundingPolygon(std::string_view slotName, Vec2 local);

    /// Of all tracks; below zero they play backwards.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // See AnimationPlayer::Listeners. Each replaces the one before.
    void setStartListener(std::function<void(int track)> listener) { player_.listeners.start = std::move(listener); }
    void setEndListener(std::function<void(int track)> listener) { player_.listeners.end = std::move(listener); }
    void setCompleteListener(std::function<void(int track)> listener);
    void setEventListener(std::function<void(int track, const AnimationEvent&)> listener);

    /// Around the pictures of the present pose.
    Rect getBoundingBox() const override { return getNodeToParent().apply(skeleton_.getBounds()); }
    /// Saves the memory of a skeleton that is not going to be shown. If it is after all, they are read again.
    void unloadUnseenPages() const;

    void onEnter() override;
    /// With 0 it only poses.
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    Rgba getVertexColor(const Slot& slot) const;

    Skeleton skeleton_;
    AnimationPlayer player_{skeleton_};
    float timeScale_ = 1.f;
    /// Scratch space for drawing meshes.
    std::vector<Vec2> points_;
    std::vector<Vertex> vertices_;
};

} // namespace mirel
