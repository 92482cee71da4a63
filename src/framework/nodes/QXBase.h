#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Node.h"
#include "framework/nodes/QXTouchEvent.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mirel {

enum class QXInstanceType { None = 0, Sprite = 1, Layer = 2, Skeleton = 3, Sprite3D = 4 };

/// What every framework node can do beside being a Node: be tapped, dragged and pinched, look pressed, remember a home
/// to go back to, fade with its children, follow another node and be cloned. Derive from QXNode to get it.
class QXBase {
public:
    using Callback = std::function<void()>;
    using SelectedCallback = std::function<void(Node*, bool selected)>;

    /// Ends the touch of every node that has one. Posted when something is about to cover the game.
    static constexpr std::string_view kEndTouchesEvent = "_nvGetFreeStartedQXBase";
    /// As a picture suffix: the extra part is a whole file name.
    static constexpr std::string_view kWholeFileSuffix = "|";
    /// As the opacity of a fade: start from nothing and come up to the present opacity, or to the saved one.
    static constexpr int kCurrentOpacity = -1;
    static constexpr int kSavedOpacity = -2;
    /// As the z-order of a clone: the original's.
    static constexpr int kSameZOrder = -99999;
    static constexpr int kNoTouch = -1;

    /// The finger that last began on any framework node and is still down.
    static inline int globalMovingTouchId = kNoTouch;

    QXBase(const QXBase&) = delete;
    QXBase& operator=(const QXBase&) = delete;
    virtual ~QXBase();

    Node* nodeInstance() const { return node_; }
    /// Null for null and for a plain node.
    static QXBase* convertToQXBase(Node* node) { return dynamic_cast<QXBase*>(node); }
    static QXInstanceType nodeQXInstanceType(Node* node);
    virtual QXInstanceType getQXInstanceType() const { return QXInstanceType::None; }

    // Callbacks. A touch gives touch-able; will-move-to and moving for each step of a drag; then click, double click or
    // move-ended; and touch-ended last. A cancelled touch gives touch-cancelled and then ends like any other.

    /// These two switch clicking on, or off when both are empty.
    void setOnClick(TouchCallback callback);
    void setOnDoubleClick(TouchCallback callback);
    /// These three switch dragging on, or off when all are empty.
    void setOnWillMoveTo(TouchFilter filter);
    void setOnMoving(TouchCallback callback);
    void setOnMoveEnded(TouchCallback callback);
    void setOnTouchAble(TouchFilter filter) { callbacks_.touchAble = std::move(filter); }
    void setOnTouchEnded(TouchCallback callback) { callbacks_.touchEnded = std::move(callback); }
    void setOnTouchCancelled(TouchCallback callback) { callbacks_.touchCancelled = std::move(callback); }
    void setOnSelected(SelectedCallback callback) { callbacks_.selected = std::move(callback); }
    const TouchCallback& getOnClick() const { return callbacks_.click; }

    // What a finger may do

    bool isClickAble() const { return abilities_.click; }
    void setClickAble(bool able);
    bool isMoveAble() const { return abilities_.move; }
    void setMoveAble(bool able);
    /// A pinch starts as a tap, so these also switch clicking on. With `anchorToFingers` it works about their middle.
    bool isZoomAble() const { return abilities_.zoom; }
    void setZoomAble(bool able, bool anchorToFingers = false);
    bool isRotateAble() const { return abilities_.rotate; }
    void setRotateAble(bool able, bool anchorToFingers = false);

    bool getHorizontalMove() const { return abilities_.horizontal; }
    void setHorizontalMove(bool able) { abilities_.horizontal = able; }
    bool getVerticalMove() const { return abilities_.vertical; }
    void setVerticalMove(bool able) { abilities_.vertical = able; }
    /// A relative drag adds each step to wherever the node is; the other kind keeps the node under the finger.
    void setRelativeMove(bool relative) { relativeMove_ = relative; }
    /// Where a drag may take the position, in the parent's space. A rectangle of no size is no limit.
    Rect getMoveAbleRect() const { return moveAbleRect_; }
    void setMoveAbleRect(const Rect& rect) { moveAbleRect_ = rect; }
    float getZoomMinScale() const { return abilities_.zoomMinScale; }
    void setZoomMinScale(float scale) { abilities_.zoomMinScale = scale; }
    float getZoomMaxScale() const { return abilities_.zoomMaxScale; }
    void setZoomMaxScale(float scale) { abilities_.zoomMaxScale = scale; }
    std::int64_t getDoubleClickSpeed() const { return doubleClickSpeed_; }
    void setDoubleClickSpeed(std::int64_t ms) { doubleClickSpeed_ = ms; }
    /// Refuses a finger while another one holds any framework node.
    bool getTouchOneNodeOnce() const { return touchOneNodeOnce_; }
    void setTouchOneNodeOnce(bool once) { touchOneNodeOnce_ = once; }
    void setInvisibleTouchAble(bool able) { invisibleTouchAble_ = able; }

    /// A disabled node takes no touches.
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled, bool recursive = false);

    // Where a finger hits: the content rectangle, unless a custom one is set, which may have a hole.

    virtual bool containsTouchLocation(const Touch& touch);
    Rect getCustomizeTouchRect() const { return hitArea_.rect; }
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace);
    void cancelCustomizeTouchRect() { hitArea_.custom = false; }
    Rect getCustomizeHollowTouchRect() const { return hitArea_.hole; }
    void setCustomizeHollowTouchRect(const Rect& rect);
    void cancelCustomizeHollowTouchRect() { hitArea_.hollow = false; }

    // Listening. A node listens by itself while it is in the running scene.

    /// 0 is by drawing order. A node that already listens that way stays so.
    int getTouchPriority() const { return abilities_.priority; }
    void setTouchPriority(int priority);
    bool isTouchSwallowsTouches() const { return abilities_.swallows; }
    void setTouchSwallowsTouches(bool swallows);
    void setAutoRegisterTouchEventListener(bool on, bool recursive = false);
    virtual void autoAddTouchEventListener();
    virtual void addTouchEventListener(bool oneByOne, bool allAtOnce);
    virtual void removeTouchEventListener();
    virtual void doOnEnter();
    virtual void doOnExit();

    // The touch in progress

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(std::span<const Touch> touches);
    virtual void touchesMoved(std::span<const Touch> touches);
    virtual void touchesEnded(std::span<const Touch> touches = {});
    virtual void touchesCancelled(std::span<const Touch> touches = {});

    bool isTouching() const { return finger_.touching; }
    bool isClick() const { return finger_.clickCandidate; }
    void setIsClick(bool click) { finger_.clickCandidate = click; }
    QXTouchEvent newTouchEvent(const Touch& touch);
    /// Lets go of the finger now, and ends the touch with its callbacks in the next frame.
    void endThisTouch(const Touch& touch);
    /// Lets go of the finger without any callback.
    void cancelThisTouch(const Touch& touch = {});
    void resetVariable();

    // The look of a pressed or selected node

    /// Taking the look off leaves the node white and opaque, whatever it was before.
    void setEffect(bool on);
    bool isSelected() const { return selected_; }
    void setIsSelected(bool selected);
    void defaultClickMoveEffect();
    void noClickMoveEffect();

    bool getClickEffect() const { return look_.onClick; }
    void setClickEffect(bool on) { look_.onClick = on; }
    bool getMoveEffect() const { return look_.onMove; }
    void setMoveEffect(bool on) { look_.onMove = on; }
    bool getEffectOpacityEnabled() const { return look_.fades; }
    void setEffectOpacityEnabled(bool on) { look_.fades = on; }
    std::uint8_t getEffectOpacity() const { return look_.opacity; }
    void setEffectOpacity(std::uint8_t opacity) { look_.opacity = opacity; }
    bool getEffectColorEnabled() const { return look_.tints; }
    void setEffectColorEnabled(bool on) { look_.tints = on; }
    Rgb getEffectColor() const { return look_.color; }
    void setEffectColor(Rgb color) { look_.color = color; }

    /// "ok.png" shows as "ok" + suffix + extra + ".png". An empty suffix is none; no extra keeps the last one.
    void setSelectedSpriteSuffix(std::string_view suffix, std::optional<std::string_view> extra = {},
                                 bool async = false);
    void setDisabledSpriteSuffix(std::string_view suffix, std::optional<std::string_view> extra = {});
    void setSelectedFileName(std::string_view file) { setSelectedSpriteSuffix(kWholeFileSuffix, file); }
    void setDisabledFileName(std::string_view file) { setDisabledSpriteSuffix(kWholeFileSuffix, file); }
    /// The picture to come back to from the two above.
    void setNormalFileName(std::string_view file) { normalFileName_ = file; }

    virtual void setOpacityAndChildren(std::uint8_t opacity);
    virtual void setColorAndChildren(Rgb color);
    bool isGrayEnabled() const { return gray_; }
    virtual void setGrayEnabled(bool on, bool recursive = false);

    // Home: saved properties, restored at once or over `seconds`.

    void saveCurrentProperties();

    void saveCurrentPosition() { saved_.position = node_->getPosition(); }
    void restoreSavedPosition(float seconds = 0.f);
    /// Sets the enabled flag, waits, moves home, sets the flag again and calls back.
    void restoreSavedPosition(float seconds, bool enabledBefore, bool enabledAfter, bool recursive = false,
                              float wait = 0.f, Callback callback = {});
    Vec2 getSavedPosition() const { return saved_.position; }
    void setSavedPosition(Vec2 position) { saved_.position = position; }

    void saveCurrentScale() { saved_.scale = node_->getScaleXY(); }
    void restoreSavedScale(float seconds = 0.f);
    float getSavedScale() const { return saved_.scale.x; }
    float getSavedScaleX() const { return saved_.scale.x; }
    float getSavedScaleY() const { return saved_.scale.y; }
    void setSavedScaleX(float scale) { saved_.scale.x = scale; }
    void setSavedScaleY(float scale) { saved_.scale.y = scale; }

    void saveCurrentRotation() { saved_.rotation = node_->getRotation(); }
    void restoreSavedRotation(float seconds = 0.f);
    float getSavedRotation() const { return saved_.rotation; }
    void setSavedRotation(float degrees) { saved_.rotation = degrees; }

    void saveCurrentOpacity() { saved_.opacity = node_->getOpacity(); }
    void restoreSavedOpacity(float seconds = 0.f);
    std::uint8_t getSavedOpacity() const { return saved_.opacity; }
    void setSavedOpacity(std::uint8_t opacity) { saved_.opacity = opacity; }

    void saveCurrentZOrder() { saved_.localZ = node_->getLocalZOrder(); }
    void restoreSavedZOrder() { node_->setLocalZOrder(saved_.localZ); }
    int getSavedZOrder() const { return saved_.localZ; }
    void setSavedZOrder(int z) { saved_.localZ = z; }

    void saveCurrentGlobalZOrder() { saved_.globalZ = static_cast<int>(node_->getGlobalZOrder()); }
    void restoreSavedGlobalZOrder() { node_->setGlobalZOrder(static_cast<float>(saved_.globalZ)); }
    int getSavedGlobalZOrder() const { return saved_.globalZ; }
    void setSavedGlobalZOrder(int z) { saved_.globalZ = z; }

    void saveCurrentVisible() { saved_.visible = node_->isVisible(); }
    void restoreSavedVisible() { node_->setVisible(saved_.visible); }
    bool getSavedVisible() const { return saved_.visible; }
    void setSavedVisible(bool visible) { saved_.visible = visible; }

    void saveCurrentEnabled(bool recursive = false);
    void restoreSavedEnabled(bool recursive = false);
    bool getSavedEnabled() const { return saved_.enabled; }
    /// `children` reaches one level down only.
    void setSavedEnabled(bool enabled, bool children = false);

    // Fades. Where opacity does not cascade each child gets a fade of its own; `show` and `hide` reach `depth` levels.

    void runActionFadeIn(float seconds, float wait = 0.f, bool show = false, int depth = 0, bool stopActions = false);
    void runActionFadeInCurrentOpacity(float seconds, float wait = 0.f, bool show = false, int depth = 0,
                                       bool stopActions = false);
    void runActionFadeInSavedOpacity(float seconds, float wait = 0.f, bool show = false, int depth = 0,
                                     bool stopActions = false);
    virtual void runActionFadeTo(float seconds, int opacity, float wait = 0.f, bool show = false, int depth = 0,
                                 bool stopActions = false);
    virtual void runActionFadeOut(float seconds, float wait = 0.f, bool hide = false, int depth = 0,
                                  bool stopActions = false);

    // Moves and timers. Each gives its running action, to be tagged.

    Action* runActionMoveTo(float seconds, Vec2 position, float wait = 0.f);
    /// Appears at `offset` from where it is and slides there.
    Action* runActionMoveIn(float seconds, Vec2 offset, float wait = 0.f);
    /// Slides away by `offset`, and ends hidden where it started.
    Action* runActionMoveOut(float seconds, Vec2 offset, float wait = 0.f);
    Action* runActionDelayRemoveSelf(float wait);
    Action* runActionDelay(float wait, Callback callback);
    Action* runActionRepeat(float interval, unsigned times, Callback callback);
    Action* runActionRepeatForever(float interval, Callback callback);

    // Between spaces. "In" is this node as a child of `other` would have to be; "from" is what this node needs in order
    // to look like `other`.

    Vec2 getPositionWorld() const { return node_->getWorldPosition(); }
    void setPositionWorld(Vec2 world);
    Vec2 getPositionInNode(const Node* other) const { return other->toLocal(getPositionWorld()); }
    Vec2 getPositionFromNode(const Node* other) const { return toParent(other->getWorldPosition()); }
    void setPositionFromNode(const Node* other);
    Vec2 getScaleInNode(const Node* other) const;
    Vec2 getScaleFromNode(const Node* other) const;
    float getRotationInNode(const Node* other) const { return getRotationInNodeXY(other).x; }
    float getRotationFromNode(const Node* other) const { return getRotationFromNodeXY(other).x; }
    Vec2 getRotationInNodeXY(const Node* other) const;
    Vec2 getRotationFromNodeXY(const Node* other) const;

    /// Keeps to `leader` in every frame, until told to follow null.
    void followNode(Node* leader, Vec2 offset = {}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const { return following_.leader; }

    // The owner's notes

    float getUserTag() const { return userTag_; }
    void setUserTag(float tag) { userTag_ = tag; }
    const std::string& getUserString() const { return userString_; }
    void setUserString(std::string_view text) { userString_ = text; }
    /// Held: it must not hold this node in turn.
    Object* getUserRef() const { return userRef_; }
    template <class T> T* getUserRef() const { return dynamic_cast<T*>(userRef_.get()); }
    void setUserRef(Object* object) { userRef_ = object; }
    int getAnimationActionTag() const { return node_->getTimelineKey(); }
    void setAnimationActionTag(int tag) { node_->setTimelineKey(tag); }

    // Clones. Framework children always come along; plain sprites and colour layers only with `cloneOthers`.

    virtual QXBase* clone(bool withTouch = false, bool cloneOthers = false) = 0;
    /// A clone inside `target` that looks on the screen just like this node.
    QXBase* cloneToNode(Node* target, int zOrder = kSameZOrder, bool withTouch = false, bool cloneOthers = false);
    static void copyProperties(const QXBase* from, QXBase* to, bool withTouch);
    static void cloneSubNodes(const Node* from, Node* to, bool withTouch, bool cloneOthers);

    // What each kind of node supplies

    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view extra, bool async = false) = 0;
    virtual void loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async = false) = 0;
    virtual Size getContentScaleSize() = 0;
    virtual Rect getContentRectInWorld() = 0;
    virtual Rect getContentRectInNode() = 0;

    // The hooks that call the callbacks, for subclasses to wrap.

    virtual bool doEventTouchAble(Node* node, QXTouchEvent* event);
    virtual void doEventClick(Node* node, QXTouchEvent* event);
    virtual void doEventDblClick(Node* node, QXTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, QXTouchEvent* event);
    virtual void doEventMoving(Node* node, QXTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, QXTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);
    virtual void doEventTouchEnded(Node* node, QXTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, QXTouchEvent* event);

protected:
    struct PictureSuffix {
        std::string suffix;
        std::string extra;
    };
    struct HitArea {
        bool custom = false;
        bool inNodeSpace = false;
        Rect rect;
        bool hollow = false;
        Rect hole;
    };

    /// `node` is the object that this is a part of.
    explicit QXBase(Node* node) : node_(node) {}

    /// From world space into the parent's; without a parent they are the same.
    Vec2 toParent(Vec2 world) const;
    /// Calls `visit` for each direct child that is a framework node.
    void forEachFrameworkChild(const std::function<void(QXBase&)>& visit) const;
    /// Gives the node's own picture the grey program, or takes it away.
    virtual void drawGray(bool on);

    const HitArea& getHitArea() const { return hitArea_; }
    const PictureSuffix& getDisabledSuffix() const { return disabledSuffix_; }
    const std::string& getNormalFileName() const { return normalFileName_; }
    /// Like setMoveAble, but never starts listening.
    void setMoveAbleFlag(bool able) { abilities_.move = able; }

private:
    struct Callbacks {
        TouchFilter touchAble;
        TouchCallback click;
        TouchCallback doubleClick;
        TouchFilter willMoveTo;
        TouchCallback moving;
        TouchCallback moveEnded;
        TouchCallback touchEnded;
        TouchCallback touchCancelled;
        SelectedCallback selected;

        bool watchesDrags() const { return willMoveTo || moving || moveEnded; }
    };
    struct Abilities {
        bool click = false;
        bool move = false;
        bool horizontal = true;
        bool vertical = true;
        bool zoom = false;
        bool rotate = false;
        float zoomMinScale = 0.5f;
        float zoomMaxScale = 2.f;
        int priority = 0;
        bool swallows = true;
    };
    struct PressLook {
        bool onClick = true;
        bool onMove = true;
        bool fades = true;
        bool tints = true;
        std::uint8_t opacity = 200;
        Rgb color{166, 166, 166};
    };
    struct Finger {
        int id = kNoTouch;
        /// Counts the touches, so that a late step can tell whether it still has its own.
        unsigned serial = 0;
        bool touching = false;
        bool endedByCode = false;
        bool clickCandidate = false;
        bool firstMove = true;
        bool movingRight = false;
        bool movingUp = false;
        std::int64_t startMs = 0;
        Vec2 nodeStart;
        Vec2 start;
        Vec2 last;
        Vec2 startWorld;
        Vec2 lastWorld;
        Vec2 turnWorld;
        Vec2 maxOffsetWorld;
    };
    struct Pinch {
        /// Stays after the finger has lifted: a touch has one pinch at most.
        int secondFinger = kNoTouch;
        bool active = false;
        bool happened = false;
        std::optional<double> distance;
        std::optional<double> angle;
    };
    struct Home {
        Vec2 position;
        Vec2 scale{1.f, 1.f};
        float rotation = 0.f;
        int localZ = 0;
        int globalZ = 0;
        bool enabled = true;
        bool visible = true;
        std::uint8_t opacity = kOpaque;
    };
    struct Following {
        Weak<Node> leader;
        Vec2 offset;
        bool scale = false;
        bool rotation = false;
    };

    void listenIfRunning(bool able);
    bool accepts(const Touch& touch);
    /// A finger that this node has let go of can still report to it, after it has taken the next.
    bool isOtherFinger(const Touch& touch) const { return finger_.touching && touch.id != finger_.id; }
    bool usesPressLook() const;
    void endPressLook();
    void dragTo(const Touch& touch);
    void noteDirection(Vec2 world);
    Vec2 dragTarget(Vec2 location) const;
    void click(QXTouchEvent& event);
    void releaseFinger();
    void endCoveredTouch();
    void preparePinch(bool able, bool anchorToFingers);
    void stopPinch();
    void anchorBetweenFingers(Vec2 secondWorld);
    void zoomBy(double spread);
    void turnTo(double angle);
    bool fadesItself() const;
    void followLeader();

    Node* node_;

    Callbacks callbacks_;
    Abilities abilities_;
    HitArea hitArea_;
    Rect moveAbleRect_;
    std::int64_t doubleClickSpeed_ = 250;
    bool enabled_ = true;
    bool relativeMove_ = true;
    bool invisibleTouchAble_ = false;
    bool touchOneNodeOnce_ = true;
    bool pinchAnchorToFingers_ = false;

    bool autoRegisterListeners_ = true;
    Listener oneByOneListener_;
    Listener allAtOnceListener_;
    Listener endTouchesListener_;

    Finger finger_;
    Pinch pinch_;
    std::optional<std::int64_t> lastClickMs_;

    PressLook look_;
    PictureSuffix selectedSuffix_;
    PictureSuffix disabledSuffix_;
    std::string normalFileName_;
    bool selectedLoadsAsync_ = false;
    bool selected_ = false;
    bool gray_ = false;

    Home saved_;
    Following following_;

    float userTag_ = -1.f;
    std::string userString_;
    Ref<Object> userRef_;
};

} // namespace mirel
