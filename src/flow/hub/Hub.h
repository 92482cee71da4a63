#pragma once

#include "components/dialogs/NVModalDialogEx.h"
#include "components/gifts/Dailybonus.h"
#include "components/menus/ScrollDoubleLayer.h"
#include "components/model/Model.h"
#include "flow/PBase.h"
#include "flow/hub/MapPhysics.h"
#include "flow/hub/ThoughtBubble.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mirel {

/// The hub: one tall map with an entry for every game, on which Mirel stands and pets come to visit. The map is the
/// scene's layout. Each section below has a source file of its own.
class P010 final : public PBase {
public:
    static constexpr Size kMapSize{1663.f, 2060.f};

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    GameNumber getGameNumber() const override { return GameNumber::Hub; }

    /// Whether the entries, the pet, the idea and the decoration button take taps, and the map takes a drag.
    bool isCanClick() const { return canClick_; }
    void setCanClick(bool can) { canClick_ = can; }

    /// Has the hub celebrate a new dress when it next goes live. Only "mirel" counts.
    static void setModelDressIsChanged(std::string_view modelName, bool changed);

private:
    static constexpr int kEntryCount = 9;
    /// Above everything else in its parent.
    static constexpr int kTopZ = 999999;

    /// What the pet has earned the player, and is about to hand over.
    struct Thanks {
        int hearts = 0;
        bool withExperience = false;
    };

    // Hub.cpp: coming in, and leaving by an entry

    bool takeCast();
    void initMainMap();
    QXLayer* getEntry(int game) const;
    void minigameLayerClicked(QXLayer* entry);
    void setMainEnable(bool enable);
    void enterGame();
    void updateSceneMoveStatus();
    void custermEnterDidFinish();
    void askSurveyOrRating();
    void celebrateNewDress();
    void showNewAlum();
    void onSnapshotClosed() override;

    // HubScrolling.cpp

    void initSceneControl();
    bool onSceneTouchAble();
    bool onSceneWillMoveTo(const QXTouchEvent& event);
    void onSceneTouchEnded() { isTouching_ = false; }
    void onSceneTouchCancelled() { isTouching_ = false; }
    void sceneMove(float dt);
    void moveMainScence();
    void moveMainScene(float dy, float seconds, Callback then = {});
    void moveMainSceneBuildAndBg();
    void scrollGameIconToVisible(const Node* entry);
    void scrollDecorationToVisible(const Node* decoration, Callback then);
    float getDistanceToCentre(const Node* node) const;
    void runScriptedMove(Action* move, Callback ending);
    void endScriptedMove();

    // HubIdeas.cpp: Mirel and her suggestions

    void initMirel();
    void initIdeaAir();
    void loopShowIcon(float wait);
    int getGameNo();
    void ideaIconClicked();

    // HubPet.cpp: a pet's visit

    void initPet();
    bool createPet();
    void randomPetToMain();
    void welcomeNewPet();
    void showPetBubble(bool newWish, bool sparkle);
    int getRandomGameNo();
    void putBubbleOnPet();
    Thanks takeThanks();
    void thankPlayer();
    void handOverThanks();
    void payThanksAtOnce();
    void dismissPet();
    void showLevelUp();

    // HubWishDialogs.cpp

    void petIconClicked();
    void showGuestPop(int game, Callback onClose, Callback onGo, Callback onLeave);
    void showLeaveGuestDialog();
    NVModalDialogEx* openDialog(QXLayerJson* layout, int z);
    void grantWish(int game);

    // HubIntro.cpp: Quilla's visit after the installation

    void initQuilla();
    void moveHorse();
    void playTimeline(std::string_view name, Callback then);
    void landQuilla();
    void showMirelBubble();
    void showQuillaBubble();
    void moveOutQuilla();

    // HubGifts.cpp

    void initDailybonus();
    void openDailybonus();
    void showDailybonusResult(const Callback& then);
    void showItemGift(const std::string& key, const Callback& done);
    Node* getGiftTarget(std::string_view key);
    void payGiftsAtOnce();

    // HubDecorating.cpp

    void initDecoList();
    void initDecorations();
    void showBuildings(int style);
    void showBackground(int style);
    void onDecoButtonClick(Node* node, QXTouchEvent* event) override;
    void onItemDragEnd(ItemIcon* item);
    void changeTool(std::string_view category, int index);
    bool changeBuildings(int style);
    bool changeBackground(int style);
    bool changeDecoration(int number);
    void toggleDecoration(int number);

    /// False when the layout lacks what the hub cannot do without; only its menu works then.
    bool isBuilt_ = false;
    bool canClick_ = false;
    bool isFirstInstall_ = false;
    Ref<QXSprite> albumBadge_;

    MapPhysics physics_;
    bool isSceneMoveOn_ = false;
    bool isTouching_ = false;
    /// From the start of a scripted move until the next touch. The map does not coast meanwhile.
    bool isAutoMoving_ = false;
    /// What the running scripted move has yet to do.
    Callback moveEnding_;

    Ref<Model> mirel_;
    std::optional<ThoughtBubble> idea_;
    int lastIdeaGame_ = -1;
    int ideaShowCount_ = 0;

    Ref<QXSkeletonAnimation> petPlaceholder_;
    Ref<Model> pet_;
    std::optional<ThoughtBubble> wish_;
    int lastWishGame_ = -1;
    Thanks owedThanks_;
    Weak<NVModalDialogEx> wishDialog_;
    Callback onGuestLeave_;

    Ref<QXSkeletonAnimation> quilla_;
    std::optional<ThoughtBubble> quillaWords_;

    Ref<Dailybonus> giftBox_;
    bool hasDailyResults_ = false;
    /// The first gift of the list is hearts that are stored already, and still in the air.
    bool isFirstGiftPaid_ = false;

    Ref<ScrollDoubleLayer> decoBar_;
    /// Null for one that the layout lacks.
    std::vector<Ref<QXSkeletonAnimation>> decorations_;
};

} // namespace mirel
