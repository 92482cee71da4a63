#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

class Renderer;

/// A place in the scene: a transform, a colour, children, and the actions and timers that work on it.
///
/// y points up and angles are degrees, clockwise. The position is where the anchor lies in the parent's space,
/// which starts at the parent's lower left content corner.
class Node : public Object {
public:
    using Children = std::vector<Ref<Node>>;
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    ~Node() override;
    virtual bool init() { return true; }

    // Identity

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Which tracks of a timeline drive this node; 0 for none.
    int getTimelineKey() const { return timelineKey_; }
    void setTimelineKey(int key) { timelineKey_ = key; }

    // Placement

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position);
    virtual void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    /// The x scale, which is the scale of a node that is not stretched.
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    Vec2 getScaleXY() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float x, float y) { setScale({x, y}); }
    void setScaleX(float x) { setScale({x, scale_.y}); }
    void setScaleY(float y) { setScale({scale_.x, y}); }

    /// The x rotation leans the node's upright edges and the y rotation its level ones; equal, they turn it.
    float getRotation() const { return rotation_.x; }
    float getRotationSkewX() const { return rotation_.x; }
    float getRotationSkewY() const { return rotation_.y; }
    Vec2 getRotationXY() const { return rotation_; }
    void setRotationXY(Vec2 degrees);
    void setRotation(float degrees) { setRotationXY({degrees, degrees}); }
    void setRotationSkewX(float degrees) { setRotationXY({degrees, rotation_.y}); }
    void setRotationSkewY(float degrees) { setRotationXY({rotation_.x, degrees}); }

    /// As a fraction of the content size. The node turns and scales about it.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    /// When ignored, the position places the lower left corner instead.
    bool isAnchorIgnored() const { return anchorIgnored_; }
    void setAnchorIgnored(bool ignored);

    /// Virtual so that a node which lays itself out lazily can catch up first.
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    // Spaces

    const Affine& getNodeToParent() const;
    Affine getNodeToWorld() const;
    Affine getWorldToNode() const { return getNodeToWorld().inverse(); }
    Vec2 toWorld(Vec2 local) const { return getNodeToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getWorldToNode().apply(world); }
    /// The position in world space; the plain position without a parent.
    Vec2 getWorldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The upright rectangle around the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// This node and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Rgb getColor() const { return color_; }
    virtual void setColor(Rgb color) { color_ = color; }

    /// A cascading node passes its displayed opacity or colour on to its children.
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    /// Both at once.
    void setCascadeEnabled(bool enabled) { cascadesOpacity_ = cascadesColor_ = enabled; }
    /// What drawing uses: the node's own, times what cascades down to it.
    std::uint8_t getDisplayedOpacity() const;
    Rgb getDisplayedColor() const;

    /// Children draw by local z, then arrival; those below zero before their parent. A change is a new arrival.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    /// Reorders this node's own drawing, not its children's, within the whole frame.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // The tree

    Node* getParent() const { return parent_; }
    /// In drawing order. Loop over a copy if the body adds, removes or reorders children.
    const Children& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <class T> T* getChildByName(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }

    /// Null is skipped. A child that has a parent leaves it first, without clean-up.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, std::string_view name);

    /// Clean-up ends the child's actions and timers; without it they wait for its next parent. A removed node
    /// lives at least until the end of the frame.
    void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int tag, bool withCleanup = true) { removeChild(getChildByTag(tag), withCleanup); }
    void removeChildByName(std::string_view name, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    /// A part of this node that is no child of it: drawn right above it, entering, leaving and fading with it.
    /// Made on first use.
    Node* getProtectedNode();
    bool hasProtectedNode() const { return protectedNode_ != nullptr; }

    // Life in the running scene. An override calls the base, which passes the news on to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends the actions and timers of this node and of all below it.
    virtual void cleanup();

    // Actions and timers. They wait while the node is not running, and die with it.

    /// The action starts at once and plays from the scheduler's next step. Null is skipped.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const { return static_cast<int>(actions_.size()); }
    void stopAction(Action* action);
    /// Stops the first action with the tag.
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActionsByTag(int tag);
    void stopAllActions();

    /// Has `update` called in every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Calls back every `interval` seconds, with the time since the last call. See Scheduler for the details.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    /// Ends the timers and the per-frame update.
    void unscheduleAll();

    /// Holds this node's own actions, timers and listeners; entering a scene resumes them.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isActive() const { return running_ && !paused_; }

    // Drawing

    /// Draws this node and all below it. Without `parentToTarget` the parent's space is the target's.
    virtual void visit(Renderer& renderer, const Affine& parentToTarget = {});
    /// Submits this node's own picture.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toTarget*/) {}

private:
    friend class Scheduler;

    void insertInOrder(Ref<Node> child);
    Children getChildrenAndProtectedNode() const;

    std::string name_;
    int tag_ = kNoTag;
    int timelineKey_ = 0;

    Vec2 position_;
    Vec2 scale_{1.f, 1.f};
    Vec2 rotation_;
    Vec2 anchor_;
    Size contentSize_;
    bool anchorIgnored_ = false;
    mutable bool transformIsStale_ = false;
    mutable Affine toParent_;

    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    std::uint8_t opacity_ = kOpaque;
    Rgb color_ = kWhite;
    int localZ_ = 0;
    float globalZ_ = 0.f;

    Node* parent_ = nullptr;
    Children children_;
    Ref<Node> protectedNode_;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    bool wantsUpdate_ = false;
    bool listedForUpdates_ = false;
    bool listedForActions_ = false;
    std::vector<Ref<Action>> actions_;
};

} // namespace mirel
