#pragma once

#include "components/decorations/DecorationLayer.h"
#include "components/menus/ScrollLayer.h"
#include "components/model/Model.h"
#include "engine/render/RenderTexture.h"
#include "flow/Activity.h"
#include "framework/draw/QXCanvas.h"

#include <array>

namespace mirel {

/// The face spa. The visiting pet's face is wiped, rests under a mask and cucumbers, and is then painted and decorated
/// with stickers. The pet goes on wearing both until it leaves.
///
/// Each step has a source file of its own: SpaWiping, SpaPampering, SpaPainting and SpaStickers.
class P005 final : public Activity {
public:
    enum class Step { Waiting, Wiping, Mask, Cucumbers, Clock, Removal, Clearing, Painting, Stickers, Finished };

    /// Fetches the layout in the background. The loading screen does not use it.
    static void asyncLoadSceneResource();
    /// The share of the picture that is all but transparent, judged by one pixel in sixteen.
    static float getClearShare(const Image& image);

    bool init() override;
    void update(float dt) override;
    GameNumber getGameNumber() const override { return GameNumber::Spa; }

    Step getStep() const { return step_; }
    Model* getPet() const { return pet_; }

private:
    using TouchHandler = std::function<void(QXTouchEvent&)>;
    /// Answers whether the node follows the finger.
    using MoveHandler = std::function<bool(QXTouchEvent&)>;

    static constexpr std::string_view kMaskBone = "mask";
    static constexpr std::string_view kFacialBone = "facial";
    static constexpr std::string_view kWashBone = "waterh";
    static constexpr std::string_view kPickUpSound = "Common:009";
    static constexpr std::string_view kPraiseSound = "Common:056";
    static constexpr std::string_view kStepDoneSound = "Common:057";
    static constexpr float kTipWait = 1.5f;

    struct Dirt {
        Ref<QXSprite> stamp;
        /// What is left of the stamp.
        Ref<RenderTexture> render;
        Ref<QXCanvas> wipes;
        Ref<Node> washArea;
        float clearAtStart = 0.f;
        bool cleared = false;
    };

    /// An eye and its cucumber, which is one sprite in the dish and another on the face.
    struct Eye {
        std::string_view bone;
        Ref<QXSprite> inDish;
        Ref<QXSprite> onFace;
        bool covered = false;
    };

    /// All of it is upside down, because a skeleton's slot shows a render texture the other way up.
    struct Paint {
        /// Where the tool has been since the finger went down.
        Ref<QXCanvas> canvas;
        Ref<Sprite> pattern;
        Ref<RenderTexture> stroke;
        Ref<RenderTexture> earlierStrokes;
        Ref<RenderTexture> face;
    };

    struct IdleVoice {
        Ref<Node> repeater;
        float seconds = 0.f;
        bool counting = true;
    };

    // Set-up, and what the steps share

    void initSceneJson(std::string_view file) override;
    void startGame() override;
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    /// Each is false when the layout lacks something.
    bool findNode();
    bool findNode01();
    bool findNode02();
    bool findNode03();
    template <class T> bool take(Ref<T>& member, std::string_view name)
    {
        member = need<T>(name);
        return member != nullptr;
    }
    void initAllState();
    void initHide();
    void hideParticle();
    void hideBubbleWant();
    /// The pet's bubble opens by `Pettips` alone.
    void showBubbleWant() {}
    void debugFacial() {}

    /// A picture of this pet's: "{:03}" in the name stands for its number.
    std::string getPetFile(std::string_view name) const;
    /// In the layout's space.
    Vec2 getBonePoint(std::string_view bone) const;
    /// Puts a child of the layout on the bone, and keeps it there.
    void attachToBone(Node* node, std::string_view bone, Vec2 offset = {});
    /// Without `moved` the node simply follows the finger. It starts out disabled.
    static void setDragHandlers(QXBase& node, TouchHandler began, MoveHandler moved, TouchHandler ended);
    static void jumpToTouch(Node* node, const QXTouchEvent& event);
    static void moveThinsToSrc(QXSprite* thing, Callback then = {});
    static void adjustHeight(Node* node, Vec2 offset);
    void playDragTip(Vec2 from, Vec2 to, float wait = kTipWait, float pause = 5.f);
    void stopDragTip();
    /// The pet shows its delight. Gives the seconds that this takes.
    float modelPlayAnim();
    float playOnce(std::string_view animation);

    // Wiping

    void initParticle01();
    void initTouch01();
    void create01DirtyRectLayer();
    void showDirtyPet();
    bool createRednerAndCanvas();
    void showTowel();
    void offerTowel();
    void showTowelDragTip();
    void onTowelBegan(const QXTouchEvent& event);
    bool onTowelMoved(const QXTouchEvent& event);
    void onTowelEnded(const QXTouchEvent& event);
    void update_dirty();
    bool isFreckleClear() const;
    void disableModelAutoAnim();
    void endWipe();

    // The mask, the cucumbers and the clock

    void createFacialDrag();
    void createFacialInDish();
    void setFacialDelta();
    void initTouch02();
    void moveInDish(Vec2 target, float wait, Callback then);
    void moveOutDish(Callback then);

    void gotoStep2();
    void moveInDishWithFacialMask();
    void playFacialMaskTips();
    void onDishMaskEnded(const QXTouchEvent& event);
    void putOnMask();

    void moveInDishWithCuke();
    void playCukeTips();
    void onThingTouchBegin(QXSprite& cucumber, const QXTouchEvent& event);
    static bool onThingTouchMove(const QXTouchEvent& /*event*/) { return true; }
    void onThingTouchEnd(QXSprite& cucumber, const QXTouchEvent& event);
    void coverEye(int side, QXSprite& dropped);
    /// 0 is the left eye.
    void bindCuke(int side);

    void moveInClock();
    void playClockMoveAnim();
    void moveClockOut(float wait);

    void moveInEmptyDish();
    void enableMoveOffDrag();
    void playMoveOffTips(float wait);
    void onMoveOffTouchBegin(QXSprite& cucumber, const QXTouchEvent& event);
    static bool onMoveOffTouchMove(const QXTouchEvent& /*event*/) { return true; }
    void onMoveOffTouchEnd(int side, const QXTouchEvent& event);
    void onFaceMaskBegan(const QXTouchEvent& event);
    void onFaceMaskEnded(const QXTouchEvent& event);
    void returnToDish(QXSprite& thing);
    void endRemoval();

    // Painting

    void initTouch03();
    void gotoStep03();
    bool createMask();
    void createUIBar();
    bool createCanvasAndRender03();
    void onPatternTapped(ItemIcon* item);
    void onPatternDragged(ItemIcon* item, const QXTouchEvent& event);
    void chooseTexture(const ItemIcon* item);
    void dipBrush(const Node* picture);

    void beginLine(Vec2 offset, const Touch& touch);
    void endLine(const Touch& touch);
    void handleDragEventBegin(const QXTouchEvent& event);
    void handleDragEventMove(const QXTouchEvent& event);
    void handleDragEventEnd(const QXTouchEvent& event);
    /// Makes the target a copy of the source.
    static void render(RenderTexture& source, RenderTexture& target);
    void movePenToSrc();
    void playBrushTip();

    void delayMoveInEraser(float wait);
    void onEraserBegan(const QXTouchEvent& event);
    void onEraserMoved(const QXTouchEvent& event);
    void onEraserEnded(const QXTouchEvent& event);
    void moveEraserToSrc();

    void holdIdleVoice();
    void restartIdleCount();

    // The wish, the stickers and the end

    bool isWishIn(ScrollBaseLayer* menu) const;
    void grantWish();
    void playHappyAnim();

    void endPainting();
    void initDecorBar();
    void showStickerMenu();
    void onStickerTapped(const ItemIcon* item);
    void handleDecoreteDragEvent(const ItemIcon* item, const Touch& touch);
    /// Null when the face is full.
    Node* addSticker(const ItemIcon* item, Vec2 world);
    void playPinchTip(Vec2 world);
    void noteStickerAction();
    void playAddDecoParticle(Node* sticker);
    void checkIsNeed(const ItemIcon* item);

    void finish();
    void saveFacePaint();
    void playEndParticle();

    Step step_ = Step::Waiting;
    /// False when the layout or the pet could not be made; the corner buttons still work.
    bool ready_ = false;

    int petIndex_ = 0;
    Ref<Model> pet_;
    Ref<QXSkeletonAnimation> skeleton_;
    Ref<QXSkeletonAnimation> bubble_;
    Ref<QXSprite> bubbleIcon_;
    Ref<QXSprite> fingerTip_;
    Ribbons ribbons_;
    int reactions_ = 0;

    Ref<QXSprite> towel_;
    Ref<ParticleSystem> towelSparkle_;
    Ref<QXSprite> dirtSprite_;
    Dirt dirt_;

    Ref<QXSprite> dish_;
    Ref<QXSprite> dishMask_;
    Ref<QXSprite> draggedMask_;
    Ref<QXSprite> faceMask_;
    Vec2 maskOffset_;
    std::array<Eye, 2> eyes_;
    int dishZ_ = 0;
    Ref<QXSprite> clock_;
    Ref<ParticleSystem> clockSparkle_;
    std::string clockVoice_;
    Ref<ParticleSystem> cleanSparkle_;

    Ref<QXSprite> brush_;
    Ref<QXLayer> brushTip_;
    Ref<ParticleSystem> brushSparkle_;
    Ref<QXSprite> eraser_;
    Ref<ParticleSystem> eraserSparkle_;
    Ref<QXSprite> stickerArea_;
    Ref<QXLayer> paintTouchLayer_;
    Ref<ScrollLayer> patternMenu_;
    Paint paint_;
    IdleVoice idleVoice_;
    bool eraserHasCome_ = false;
    bool penInUse_ = false;
    bool eraserInUse_ = false;
    bool nextShownInPainting_ = false;
    bool patternTipTested_ = false;

    Ref<ScrollLayer> stickerMenu_;
    Ref<DecorationLayer> stickers_;
    int stickerSparkle_ = 0;
    bool stickerDone_ = false;
    bool stickerTipDone_ = false;
};

} // namespace mirel
