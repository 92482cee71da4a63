// The scene base's set-up and life. Its other topics are in the files beside this one.

#include "flow/PBase.h"

#include "components/snapshot/NVSnapshotLayerEx.h"
#include "components/tips/MainGuestNeed.h"
#include "components/tips/MaskTeach.h"
#include "components/tips/Pettips.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "flow/Analytics.h"
#include "flow/Loading.h"
#include "framework/bridge/Channel.h"
#include "framework/bridge/Promotion.h"
#include "framework/nodes/QXSkeletonDataCache.h"
#include "framework/ui/NVPopupMenu.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/ModelFiles.h"
#include "services/util/Placement.h"

namespace mirel {
namespace {

// The star game number of the scene left last, written in `onExit`, which gives the save data the
// same number. It starts as the hub at each launch.
GameNumber g_lastGameNumber = GameNumber::Hub;

/// Whether the game opens with the visiting pet's wish.
bool opensWithWish(GameNumber game)
{
    // Relies on the order of the enumerators: one added between these two would open with a wish
    // as well.
    return game >= GameNumber::Cake && game <= GameNumber::Care;
}

std::string_view musicOf(GameNumber game)
{
    using enum GameNumber;
    switch (game) {
    case Hub: return "BGM:001";
    case Title: return "BGM:002";
    case Album:
    case Horoscope: return "BGM:003";
    case DressUp:
    case PetDress: return "BGM:004";
    case Cake:
    case Wings: return "BGM:005";
    case Spa:
    case Care: return "BGM:006";
    default: return {};
    }
}

/// The host's news, and what analytics call it.
struct HostNews {
    std::string_view event;
    /// Empty for any.
    std::string_view text;
    std::string_view report;
};

// The entries must outlive the scenes, as the listeners made in `onEnter` hold references to them.
constexpr HostNews kHostNews[] = {
    {hostEvent::kAdClosed, "", "watchInterstitial"}, {hostEvent::kMoreGames, "show", "moregame"},
    {hostEvent::kAdClicked, "1", "clickBanner"},     {hostEvent::kAdClicked, "2", "clickInterstitial"},
    {hostEvent::kAdClicked, "3", "clickVideo"},
};

/// A scene may have painted over them, and the next one must see that.
void forgetPaintings()
{
    for (int pet = 0; pet < GameSaveData::kPetCount; ++pet) {
        for (const std::string_view ending : modelFiles::kPaintings)
            textures().remove(modelFiles::painting(GameSaveData::getSavePetsName(pet), ending));
    }
}

// A null node returns before the sequence is made, so `done` is not called then. Otherwise the
// node is put at `from` before the wait and shown after it.
void slide(Node* node, Vec2 from, Action* move, float wait, Callback done, bool silent)
{
    if (!node)
        return;
    Action* whoosh = silent ? nullptr : Common::soundAction("Common:006");
    node->runAction(sequence(placeAt(from), delay(wait), showSelf(), whoosh, move, call(std::move(done))));
}

} // namespace

// Defined here, where the classes that the header only declares are complete, so that the `Ref`
// members can be destroyed.
PBase::PBase() = default;
PBase::~PBase() = default;

GameNumber PBase::getLastGame()
{
    return g_lastGameNumber;
}

// Takes the scene's first child for its layer. The cast gives null for a layer of another kind,
// such as `Loading`.
PBase* PBase::getRunning()
{
    const Scene* scene = director().getRunningScene();
    return scene && scene->getChildrenCount() > 0 ? dynamic_cast<PBase*>(scene->getChildren().front().get()) : nullptr;
}

// Set-up

bool PBase::init()
{
    if (!QXLayer::init())
        return false;
    winSize_ = getContentSize();
    visibleRect_ = Common::getVisibleRect();
    buttonLayer1_ = addLayer(kButtonZ);
    buttonLayer2_ = addLayer(kButtonZ);

    // Pure virtual in this class, so the set-up belongs in `init` and not in the constructor,
    // where the scene's own answer could not be reached.
    const GameNumber game = getGameNumber();
    initBackKey();
    initSnapshot();
    if (game == GameNumber::Album)
        initSnapshotP003();
    if (game != GameNumber::Hub && game != GameNumber::Title)
        initCommonButtons();
    initOtherButton();
    menuLayer_ = addLayer(kMenuZ);

    // The wish comes before the tips, because `initPettips` takes the pet's name from
    // `guestNeed_`. The wish goes by the scene's own number and the tips by its activity's, so a
    // later step can have tips without a wish.
    if (opensWithWish(game))
        initGuestNeed();
    if (opensWithWish(getStarGameNumber()))
        initPettips();

    maskTeach_ = MaskTeach::create();
    if (maskTeach_)
        maskTeach_->setVisible(false);
    addChild(maskTeach_, kTeachZ);
    initTouchLayer();

    if (pettips_) {
        pettipsLayer_ = addLayer(kMenuZ);
        pettips_->setHideLayer(pettipsLayer_);
    }
    return true;
}

QXLayer* PBase::addLayer(int z)
{
    QXLayer* layer = QXLayer::create();
    layer->saveCurrentPosition();
    addChild(layer, z);
    return layer;
}

void PBase::initBackKey()
{
    if (getGameNumber() == GameNumber::Hub)
        return initPopupMenu();

    // The buttons are made after this, so the handler looks at `homeButton_` when the key is
    // pressed. Outside the title, the key does nothing while that button is missing, disabled or
    // hidden.
    addChild(NVToolbar::createBackKey([this] {
        if (getGameNumber() == GameNumber::Title)
            QXUtils::callaction_void(HostAction::LeaveKey);
        else if (homeButton_ && homeButton_->isEnabled() && isMarkedShown(homeButton_))
            onHomeButtonClick();
    }));
}

void PBase::initTouchLayer()
{
    touchLayer_ = addLayer(kTouchLayerZ);
    touchLayer_->setTouchSwallowsTouches(false);
    touchLayer_->noClickMoveEffect();
    touchLayer_->setOnWillMoveTo([](Node*, QXTouchEvent*) { return false; });
    touchLayer_->setEnabled(false);
}

// Centres by `winSize_`, which `init` fills, so call it only after `PBase::init`.
QXLayerJson* PBase::initJson(std::string_view file) const
{
    QXLayerJson* layout = QXLayerJson::create(file);
    if (layout) {
        layout->setAnchorIgnored(false);
        layout->setAnchorPoint({0.5f, 0.5f});
        layout->setPosition(winSize_.center());
    }
    return layout;
}

// Once a layout is loaded, later calls are ignored, even for another file; after a failed load a
// later call tries again.
void PBase::initSceneJson(std::string_view file)
{
    if (sceneJson_)
        return;
    sceneJson_ = initJson(file);
    addChild(sceneJson_, kLayoutZ);
    if (sceneJson_ && pettipsLayer_)
        GameUtils::layerChange(pettipsLayer_, sceneJson_);
}

// The visiting pet

void PBase::initGuestNeed()
{
    // With an index out of range no wish is made, and `onEnterTransitionDidFinish` then starts the
    // game itself. Otherwise the start is left to the callback below.
    initGuestNeed(GameSaveData::getInstance()->getSavePetsIndex());
    if (guestNeed_)
        guestNeed_->setCookCallBack([this] { startGame(); });
}

void PBase::initGuestNeed(int petIndex)
{
    if (petIndex < 0 || petIndex >= GameSaveData::kPetCount)
        return;
    guestNeed_ = MainGuestNeed::create(petIndex, getGameNumber());
    if (guestNeed_)
        guestNeed_->setVisible(false);
    addChild(guestNeed_, kMenuZ);
}

void PBase::initPettips()
{
    const GameSaveData* save = GameSaveData::getInstance();
    // `PetDress` passes here but not in `init`, so a scene of that activity has to call this
    // itself.
    const bool takesWishes = opensWithWish(getStarGameNumber()) || getStarGameNumber() == GameNumber::PetDress;
    if (!takesWishes || save->getSaveGuestNeedKey().empty() || save->getSaveGuestNeedIconPath().empty())
        return;
    const std::string icon = save->getSaveGuestNeedIconPath();
    pettips_ = guestNeed_ ? Pettips::create(icon, guestNeed_->getPetName()) : Pettips::create(icon);
    addChild(pettips_, kMenuZ);
}

// Life

void PBase::onEnter()
{
    QXLayer::onEnter();
    for (const HostNews& news : kHostNews) {
        hostListeners_.push_back(events().on(news.event, [&news](const std::any& data) {
            // Data of another type leaves this null, which matches only an entry with an empty
            // text.
            const auto* text = std::any_cast<std::string>(&data);
            if (news.text.empty() || (text && *text == news.text))
                QXUtils::umengEvent0(news.report);
        }));
    }
}

void PBase::onEnterTransitionDidFinish()
{
    QXLayer::onEnterTransitionDidFinish();
    playGameBgMusic();
    // By then the loading screen has died.
    runActionDelay(0.1f, [this] {
        QXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        purgeCachedData();
        // Read when the delay ends, so a call to `expectStarResult` from a `startGame` that runs
        // at once below still counts.
        if (expectsStarResult_)
            prepareStarResult();
    });

    const GameNumber game = getGameNumber();
    if (game != GameNumber::Hub && game != GameNumber::Title) {
        for (QXBase* control : std::initializer_list<QXBase*>{homeButton_, heart_, level_})
            showCommonButton(control, 0.5f, _eButtonActionType::Spin);
        if (game == GameNumber::PetDress)
            showCommonButton(cameraButton_, 0.5f, _eButtonActionType::Spin);
    }

    if (opensWithWish(game) && guestNeed_) {
        guestNeed_->setVisible(true);
        guestNeed_->showGuestNeed(1.5f);
    } else {
        startGame();
    }
    // Goes by the scene's own number, so a later step reports no new start, while "gameBack" goes
    // by the activity's, so that leaving from such a step is reported too.
    reportActivity("gameIn", game);
}

void PBase::onExit()
{
    hostListeners_.clear();
    // The activity's number, not the step's. `Loading::countEntry` reads the saved one to tell
    // whether the hub was reached from the title.
    g_lastGameNumber = getStarGameNumber();
    GameSaveData::getInstance()->setLastGameNumber(g_lastGameNumber);
    forgetPaintings();
    QXLayer::onExit();
    QXUtils::hideAds();
}

void PBase::startGame()
{
    if (getGameNumber() != GameNumber::Album)
        showCommonButton(cameraButton_, 0.5f, _eButtonActionType::Spin);
}

void PBase::playGameBgMusic()
{
    if (const std::string_view music = musicOf(getStarGameNumber()); !music.empty())
        Common::sound.playBackgroundMusic(music);
}

// Sets `leaving_` without testing it, so the caller does that first, as `onHomeButtonClick` does;
// otherwise a second call would schedule another `go`.
void PBase::leave(float wait, Callback go)
{
    leaving_ = true;
    setEnabled(false, true);
    Common::sound.play("Common:button");
    runActionDelay(wait, std::move(go));
}

void PBase::onHomeButtonClick(Node* /*node*/, QXTouchEvent* /*event*/)
{
    if (leaving_)
        return;
    reportActivity("gameBack", getStarGameNumber());
    leave(0.2f, [] {
        GameSaveData::getInstance()->setIsShowMirelBubble(true);
        Loading::gotoScene(GameNumber::Hub);
    });
}

void PBase::moveInItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, Callback done, bool silent)
{
    slide(node, from, eased(Ease::BackOut, moveTo(seconds, to)), wait, std::move(done), silent);
}

// The node jumps to `from` as soon as the sequence starts, even while it still waits, so pass its
// present place to avoid a visible leap.
void PBase::moveOutItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, Callback done, bool silent)
{
    slide(node, from, eased(Ease::BackIn, moveTo(seconds, to)), wait, std::move(done), silent);
}

} // namespace mirel
