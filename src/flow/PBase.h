#pragma once

#include "components/badges/Heart.h"
#include "components/badges/Level.h"
#include "components/badges/StarProgressBar.h"
#include "components/model/ModelPages.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/layout/QXLayerJsonPreload.h"
#include "services/Callback.h"
#include "services/PLoader.h"

namespace mirel {

class MainGuestNeed;
class MaskTeach;
class NVPopupMenu;
class NVSnapshotLayerEx;
class Pettips;

/// How a corner button comes on the screen.
enum class _eButtonActionType { AtOnce = 0, Spin = 1, Fade = 2 };

/// What came of the dialog about an item's price.
enum class UnlockType { Paid = 2, Declined = 3 };

/// What every scene stands on: the corner buttons and badges, the back key, the camera, the visiting pet's wish, the
/// music, items that cost hearts, and the star result.
///
///     class P006 final : public PBase {
///     public:
///         bool init() override; // PBase::init(), initSceneJson(kLayout), then the scene's own nodes
///         GameNumber getGameNumber() const override { return GameNumber::Wings; }
///
///     private:
///         void startGame() override;
///         void onNextButtonClick(Node* node, QXTouchEvent* event) override;
///     };
///
///     constexpr char kLayout[] = "game/json/p006_wings001.json";
///     const PLoader kLoader = sceneLoader<P006, kLayout>(GameNumber::Wings);
///
/// An override of a hook calls the base's first, unless it means to replace it.
class PBase : public QXLayer {
public:
    static constexpr int kLayoutZ = 0;
    /// The menu layer, the wish, the pet tips and the star result.
    static constexpr int kMenuZ = 999;
    static constexpr int kButtonZ = 1000;
    static constexpr int kSnapshotZ = 9000;
    static constexpr int kTouchLayerZ = 9999;
    /// Above whatever else its parent holds.
    static constexpr int kTopZ = 999999;
    static constexpr int kTeachZ = 9999999;
    /// Of every movement that shows or hides a corner button or a badge.
    static constexpr int kButtonMoveTag = 32146;

    PBase();
    ~PBase() override;

    bool init() override;
    void onEnter() override;
    /// Starts the music, brings in the buttons, and leads to `startGame`.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual GameNumber getGameNumber() const = 0;
    /// The activity that this scene counts for. The default already knows the later steps of each.
    virtual GameNumber getStarGameNumber() const { return starGameOf(getGameNumber()); }
    std::string getGameName() const { return Common::getGameName(getGameNumber()); }
    /// The star game number of the scene that was left last.
    static GameNumber getLastGame();
    /// The scene that is on the screen or fading in; null on the splash and the loading screen.
    static PBase* getRunning();
    /// The file of an album photo, whether or not it has been taken.
    static std::string getAlbumPhotoPath(int slot);

    void* getUserData() const { return userData_; }
    void setUserData(void* userData) { userData_ = userData; }
    QXLayerJson* getSceneJson() const { return sceneJson_; }
    /// Null in the hub and on the title.
    StarProgressBar* getStarBar() const { return starBar_; }
    bool isSnapshotOpen() const { return controlsHidden_; }

protected:
    // Hooks

    /// Loads `sceneJson_`, once, into the middle of the window. It stays null when the file is missing.
    virtual void initSceneJson(std::string_view file);
    /// After the entry transition or, where the pet first tells its wish, after that. Brings in the camera button.
    virtual void startGame();
    virtual void pauseGame() {}
    virtual void resumeGame() {}
    virtual void playGameBgMusic();

    /// Hides the button.
    virtual void onNextButtonClick(Node* node, QXTouchEvent* event);
    virtual void onCameraButtonClick(Node* node, QXTouchEvent* event);
    /// Hides the button.
    virtual void onDecoButtonClick(Node* node, QXTouchEvent* event);
    /// The outcome of a price dialog. `index` counts from 1; with too few hearts the name is empty and it is -1.
    virtual void enableItemClicked(UnlockType /*outcome*/, const std::string& /*itemName*/, int /*index*/) {}

    /// Takes a photo of the scene and opens the panel. Ignored while that is open.
    virtual void showSnapshot();
    virtual void onSnapshotClick(Node* node, QXTouchEvent* event);
    /// Hides what does not belong in a photo. Each call is followed by one `onSnapshotClosed`, which brings it back.
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    virtual void onSnapshotClosed();

    virtual void initPopupMenu();
    virtual void onPopupMenuClick(Node* node, QXTouchEvent* event);
    virtual void showInfoDialog();

    // The corner buttons and badges, which journeys find as "button_home", "button_camera", "button_next",
    // "button_deco", "button_crown", "button_forParents", "button_menu", "badge_heart" and "badge_level"

    /// Columns and rows count from 1, from a top corner of the visible area.
    Vec2 getButtonPosition(bool fromLeft, int column, int row = 1) const;
    /// Waits out of sight for `showCommonButton`.
    QXButton* createButton(std::string_view file, bool fromLeft, int column);
    void showCommonButton(QXBase* button, float wait = 0.f, _eButtonActionType type = _eButtonActionType::Fade);
    void hideCommonButton(QXButton* button, float wait = 0.f, bool animated = true);
    void horizontalMoveCameraButton(bool secondColumn, bool animated = true, float wait = 0.f);
    void showNextButton();
    void hideNextButton();
    void showDecoButton();
    void hideDecoButton();
    void showForParents();
    void onHomeButtonClick(Node* node = nullptr, QXTouchEvent* event = nullptr);
    void onCrownButtonClick(Node* node = nullptr, QXTouchEvent* event = nullptr);

    // Helpers

    /// A layout in the middle of the window, not yet added; null when the file is missing.
    QXLayerJson* initJson(std::string_view file) const;
    /// Slides a node in with an overshoot, or out with a run-up, to a whoosh. Null is skipped.
    static void moveInItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, Callback done = {},
                           bool silent = false);
    static void moveOutItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, Callback done = {},
                            bool silent = false);

    // The end of an activity

    /// Covers the scene with one to three stars, and calls `done` five seconds later. A second call is ignored.
    void showStar(int count, Callback done);
    /// For a scene that will call `showStar`: once play has begun, the result's pictures and the pet that cheers in
    /// it are read in the background, so that the frame that shows them need not decode them.
    void expectStarResult() { expectsStarResult_ = true; }
    /// Plays the next of the seven finales in the layout, at that z, and then calls `done`.
    void showEffect(int z, const Callback& done);
    /// Takes `eatEffect_` through "EffectIn", "EffectIdle" and "EffectOut". Without one it calls `done` at once.
    void playEffectSteps(const Callback& done);

    // The visiting pet. The set-up does this for the activities 4 to 7.

    void initGuestNeed();
    /// Makes `guestNeed_` for this pet; its button does not start the game.
    void initGuestNeed(int petIndex);
    void initPettips();

    // Items that cost hearts: those with a child "charge", whose label "number" is the price

    /// `index` counts from 0. Null is skipped.
    void initlockItem(int index, QXBase* item);
    /// Call it first when an item is tapped. True when the item is not paid for yet and a dialog has opened; its
    /// outcome goes to `enableItemClicked`.
    bool TzClickItem(Node* item);
    void playUnlockPaticles(Node* item, Node* priceCopy);

    // Photos

    void refreshSnapshotUI(bool visible);
    /// While the panel keeps a corner button or badge hidden, these two are about how it will come back.
    void setControlVisible(QXBase& control, bool visible) const;
    bool isControlVisible(const QXBase& control) const;
    /// For the album: shows a saved photo in the panel.
    void showP003Photo(std::string_view file);
    void showContestDialog();
    static void showContest();

    Size winSize_;
    /// Clear of the screen's cut-out: place everything by this.
    Rect visibleRect_;

    Ref<QXLayerJson> sceneJson_;
    /// Where a scene's item menus go.
    Ref<QXLayer> menuLayer_;
    /// The corner buttons, the badges and the hub's menu.
    Ref<QXLayer> buttonLayer1_;
    /// The hub's two bottom buttons.
    Ref<QXLayer> buttonLayer2_;

    // Null in the hub and on the title.
    Ref<QXButton> homeButton_;
    Ref<QXButton> cameraButton_;
    Ref<QXButton> nextButton_;
    Ref<StarProgressBar> starBar_;
    // Null on the title.
    Ref<Heart> heart_;
    Ref<Level> level_;
    // The hub's alone.
    Ref<NVPopupMenu> popupMenu_;
    Ref<QXSprite> decoButton_;
    Ref<QXSprite> crownButton_;
    // Null without a visiting pet, or without a wish.
    Ref<MainGuestNeed> guestNeed_;
    Ref<Pettips> pettips_;
    Ref<QXLayer> pettipsLayer_;

    Ref<QXLayerJson> eatEffect_;
    Ref<MaskTeach> maskTeach_;

private:
    /// What an item costs while it is not paid for.
    struct ItemPrice {
        std::string key;
        std::string itemName;
        int number = 0;
        int hearts = 0;
        Weak<Node> item;
        Weak<Node> charge;
    };

    QXLayer* addLayer(int z);
    void initBackKey();
    void initTouchLayer();
    /// Takes no more taps, and calls `go` after the wait.
    void leave(float wait, Callback go);

    void initCommonButtons();
    void initOtherButton();
    void initBadges();
    void initHubButtons();
    static std::string buttonNameOf(std::string_view file);
    /// Shown, or on its way in.
    static bool isMarkedShown(const QXBase* control);
    /// For good: an activity that has ended is left through its star result.
    void retireHomeButton();
    static void onForParentsClick();

    void payFor(const ItemPrice& price);
    void prepareStarResult();

    void initSnapshot();
    void initSnapshotP003();
    NVSnapshotLayerEx* addSnapshotPanel(bool withAlbumButton);
    void pointAtAlbumButton(Node& button);
    void teachAlbumButton(Node& button);
    void abandonTeaching();
    void saveToAlbum();
    void flyIntoAlbum(const std::string& file);
    std::vector<QXBase*> getSnapshotControls() const;
    bool isHiddenForPhoto(const QXBase& control) const;

    void* userData_ = nullptr;
    std::vector<Listener> hostListeners_;
    Ref<QXButton> forParentsButton_;
    std::vector<ItemPrice> prices_;
    bool starsShown_ = false;
    bool expectsStarResult_ = false;
    FreshModelPages cheeringPet_;
    bool leaving_ = false;

    Ref<NVSnapshotLayerEx> snapshot_;
    Ref<NVSnapshotLayerEx> albumSnapshot_;
    Ref<QXSprite> albumIcon_;
    Ref<QXLayer> touchLayer_;
    Ref<Node> hintParticle_;
    bool teachingAlbum_ = false;
    bool savingToAlbum_ = false;
    bool controlsHidden_ = false;
};

/// Makes a scene, autoreleased. One whose set-up has failed is given too: its buttons still lead home.
template <std::derived_from<PBase> SceneType> Node* createSceneNode(void* userData = nullptr)
{
    return makeWith<SceneType>([userData](PBase& scene) {
        scene.setUserData(userData);
        scene.init();
        return true;
    });
}

/// Registers a scene, with the layouts that the loading screen fetches for it in the background.
template <std::derived_from<PBase> SceneType, const char*... Layouts> PLoader sceneLoader(GameNumber game)
{
    if constexpr (sizeof...(Layouts) == 0)
        return {game, &createSceneNode<SceneType>};
    else
        return {game, &createSceneNode<SceneType>,
                [] { (QXLayerJsonPreload::getInstance()->asyncPreload(Layouts), ...); }};
}

} // namespace mirel
