#pragma once

#include "components/decorations/DecorationLayer.h"
#include "components/menus/ScrollLayer.h"
#include "components/paint/JTDrawLayer.h"
#include "flow/Activity.h"

#include <array>

namespace mirel {

/// The wing design. The player picks a style, paints patterns and then stars on it, and adds stickers; the two wings
/// are then saved as pictures for the visiting pet, who flies on them in the next scene.
///
/// Design.cpp leads through the steps; DesignStyles.cpp, DesignTools.cpp and DesignStickers.cpp play them.
class P006 final : public Activity {
public:
    enum class Step { Style, Patterns, Stars, Stickers, Done };

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    GameNumber getGameNumber() const override { return GameNumber::Wings; }
    Step getStep() const { return step_; }

    void saveWingRender();
    /// Changes to the style whose number is the sprite's user tag, and offers Next.
    void replaceWings(const QXSprite* style);
    /// From now on, a style is pointed out whenever the list has rested for a while after moving.
    void listen2select();
    void hint();

    // Dragging an item by a copy of it, which is kept as its user reference

    /// False when the item has a copy already.
    bool touchAbleWithDragItem(QXSprite* item, const QXTouchEvent* event, float scale, Vec2 offset);
    static void touchMoveWithDragItem(QXSprite* item, const QXTouchEvent* event);
    void touchEndedWithDragItem(QXSprite* item, Callback done);

private:
    static constexpr int kStyleCount = 5;
    static constexpr int kPatternCount = 6;
    static constexpr int kStarCount = 8;
    /// Seconds until a finger or a pulse shows what to do.
    static constexpr float kHintWait = 6.f;
    /// Seconds between two reminders by Mirel.
    static constexpr float kVoiceInterval = 12.f;

    /// `name` is within the scene's folder of pictures.
    static std::string assetPath(std::string_view name);
    /// The picture of that number in one of its subfolders.
    static std::string picturePath(std::string_view folder, int number, std::string_view suffix = {});

    // The steps

    bool takeParts();
    void startGame() override;
    void offerNext();
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;
    void initDrawLayer();
    void initChooseStar();
    void initDecoration();
    void finishDesign();
    ScrollLayer* openMenu(std::string_view category);
    ScrollLayer* getCurrentMenu() const;
    void protectPaint();
    void saveWing(Size size, Vec2 seam, Vec2 keptAt, std::string_view ending);

    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    // Hints, voices and the wish

    void updateTipStop(float dt);
    void LoopSound();
    void LoopSoundSteps();
    /// Mirel keeps quiet while the player is busy.
    void setToolInUse(bool inUse);
    void hidePetTip();
    void checkIsNeed(const QXLayer* style);
    void checkIsNeed(const QXSprite* item);
    void rewardWish(int stars);

    // The choice of a style

    void initSelect();
    void addEvent2Select();
    void showAllGuitar();
    void initDrawStar();
    void setEnabled4guitar(bool enabled);
    void onStyleClick(QXLayer* style);
    void enableItemClicked(UnlockType outcome, const std::string& itemName, int index) override;
    /// False when one has been chosen already.
    bool chooseStyle(QXLayer* style);
    void applyStyle(int number);
    void showStylePictures(int number);
    void playWingChangeSparkles();
    void hintlater();
    void canclehintlater();
    void stophint();

    // The brush and the eraser

    void initSelectWings();
    void initEarseTouch();
    void initParticlePlist();
    void initTextureSoundPlay();
    void visiParticlePlist();
    void showPenSparkle();
    int getPen() const { return static_cast<int>(brush_->getUserTag()); }

    void choosePen(ItemIcon* item, std::string_view pictures, Vec2 hintFrom);
    void pullPenOut(QXTouchEvent* event);
    void releasePulledPen(ItemIcon* item, QXTouchEvent* event);
    void putBrushUnder(const QXTouchEvent* event);
    void returnBrush();
    void putBrushAway(float beyondEdge, bool comesBack);

    // The hooks of the pattern menu, and of the star menu

    void onStarsTouchBeginOne(ItemIcon* item, QXTouchEvent* event);
    void onStarsTouchBegin(ItemIcon* item, QXTouchEvent* event);
    void onStarsTouchMove(ItemIcon* /*item*/, QXTouchEvent* event) { onToolTouchMove(brush_, event); }
    void onStarsTouchEnd(ItemIcon* item, QXTouchEvent* event) { releasePulledPen(item, event); }
    void onDrawTouchBeginOne(ItemIcon* item, QXTouchEvent* event);
    void onDrawTouchBegin(ItemIcon* item, QXTouchEvent* event);
    void onDrawTouchMove(ItemIcon* /*item*/, QXTouchEvent* event) { onToolTouchMove(brush_, event); }
    void onDrawTouchEnd(ItemIcon* item, QXTouchEvent* event) { releasePulledPen(item, event); }

    bool onToolTouchBegin(Node* node, QXTouchEvent* event);
    bool onToolTouchMove(Node* node, QXTouchEvent* event);
    void onToolTouchEnd(Node* node, QXTouchEvent* event);
    bool onClickWingsTouchBegin(Node* node, QXTouchEvent* event);
    bool onClickWingsTouchMove(Node* node, QXTouchEvent* event);
    void onClickWingsTouchEnd(Node* node, QXTouchEvent* event);

    void MoveInTool();
    void swapEraser();
    void putEraserAway();
    void readyEraser();
    Vec2 getEraserTip() const;
    bool onEarseTouchBegin(Node* node, QXTouchEvent* event);
    bool onEarseTouchMove(Node* node, QXTouchEvent* event);
    void onEarseTouchEnd(Node* node, QXTouchEvent* event);

    void beginStroke(QXSprite* tool, const QXTouchEvent* event, Vec2 tip);
    void continueStroke(QXSprite* tool, const QXTouchEvent* event, Vec2 tip);
    /// False when the tool was not drawing.
    bool endStroke(QXSprite* tool, const QXTouchEvent* event);

    // The stickers

    void onTextureClickEnd(ItemIcon* item, QXTouchEvent* event);
    void onTextureTouchBegin(ItemIcon* item, QXTouchEvent* event);
    void onTextureTouchEnd(ItemIcon* item, QXTouchEvent* event);
    void addSticker(const ItemIcon* item, Vec2 world);
    void setSceneJsonNodeShadowIsVisible(const Node* item, bool visible);

    Step step_ = Step::Style;
    /// Something has been done in this step, so Next may end it.
    bool nextOffered_ = false;
    int style_ = 1;
    bool styleChosen_ = false;
    bool firstStickerStarGiven_ = false;
    bool brushWasVisible_ = false;
    bool toolInUse_ = false;
    float styleVoiceInterval_ = 0.f;
    float stepVoiceInterval_ = 1.f;

    Ref<QXScrollLayer> styleList_;
    std::vector<Ref<QXLayer>> styles_;
    float lastListX_ = 0.f;
    Ref<QXLayer> hintedStyle_;

    /// Null when the layout lacks anything; the scene then only leads home.
    Ref<QXLayer> wings_;
    /// The left one first.
    std::array<Ref<QXSprite>, 2> wingPictures_;
    Ref<JTDrawLayer> drawLayer_;
    Ref<DecorationLayer> stickerLayer_;

    /// Its user tag is the number of the pen.
    Ref<QXSprite> brush_;
    Ref<QXSprite> eraser_;
    std::array<Ref<Node>, kPatternCount> patternSparkles_;
    std::array<Ref<Node>, kStarCount> starSparkles_;
    Ref<ParticleSystem> cleanSparkle_;

    Ref<ScrollLayer> patternMenu_;
    Ref<ScrollLayer> starMenu_;
    Ref<ScrollLayer> stickerMenu_;
};

/// The painting layer's regions, the left one first.
inline constexpr std::array<std::string_view, 2> kWingRegions{"wing_left", "wing_right"};
/// The layout's sprites whose opaque pixels are those regions.
inline constexpr std::array<std::string_view, 2> kWingMasks{"wings001_s", "wings002_s"};

} // namespace mirel
