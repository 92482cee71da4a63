/*
 * Builds the hub, brings it to life once the transition is over, and leaves it by an entry. The
 * layout and its cast come first, because the other parts are built on them. A gift box, if there
 * is one, holds everything back until it closes; then comes the intro on a first run, or else the
 * daily gifts if there are any and updateSceneMoveStatus, which sets the map, Mirel and the
 * visitors going. Leaving settles what is still owed before the visit's records are cleared.
 */
#include "flow/hub/Hub.h"

#include "config/MessageTemplate.h"
#include "flow/Loading.h"
#include "framework/bridge/Notifications.h"
#include "framework/bridge/Promotion.h"
#include "framework/ui/NVPlayerSurvey.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/core.h>

#include <utility>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p011_main.json";
const PLoader kLoader = sceneLoader<P010, kLayout>(GameNumber::Hub);

constexpr float kEntrySparkleSeconds = 1.f;
constexpr float kFirstIdeaDelay = 2.f;
constexpr float kNotificationDelay = 1.5f;

// Kept outside the hub because the static setter needs no hub to exist. It waits here for the next
// celebrateNewDress.
bool isDressChanged = false;

} // namespace

// Setting up

bool P010::init()
{
    if (!PBase::init())
        return false;
    initSceneJson(kLayout);
    // Leaving here keeps isBuilt_ false, so onEnterTransitionDidFinish starts nothing that would
    // need the missing cast.
    if (!sceneJson_ || !takeCast())
        return false;

    initSceneControl();
    initMirel();
    initIdeaAir();
    initMainMap();
    initQuilla();
    initDailybonus();
    initDecoList();
    initPet();
    isBuilt_ = true;
    return true;
}

bool P010::takeCast()
{
    Node* mirelPlaceholder = sceneJson_->getSubNode("mirel");
    mirel_ = Model::create(mirelPlaceholder, "mirel", true);
    petPlaceholder_ = sceneJson_->getSubSkeleton("pet");
    quilla_ = sceneJson_->getSubSkeleton("quilla");

    idea_ = ThoughtBubble::takeFrom(mirelPlaceholder);
    wish_ = ThoughtBubble::takeFrom(petPlaceholder_);
    quillaWords_ = ThoughtBubble::takeFrom(quilla_);
    return mirel_ && idea_ && wish_ && quillaWords_;
}

void P010::initMainMap()
{
    for (int game = 1; game <= kEntryCount; ++game) {
        if (QXLayer* entry = getEntry(game)) {
            entry->setCustomizeTouchRect(entry->getSelfRectInNode(), true);
            entry->noClickMoveEffect();
            // The tag is the game's number less one, and minigameLayerClicked adds the one back:
            // entry p003 carries 2 and opens game 3.
            entry->setUserTag(static_cast<float>(game - 1));
            entry->setOnClick([this, entry](Node*, QXTouchEvent*) { minigameLayerClicked(entry); });
        }
        if (ParticleSystem* particle = sceneJson_->getSubParticle(fmt::format("Particle_{:03}", game)))
            particle->setPositionType(ParticleSystem::PositionType::Relative);

        Label* label = sceneJson_->getSubLabel(fmt::format("Text{:03}", game));
        const MessageTemplate* name = MessageTemplate::require(fmt::format("p011_main:Text{:03}", game));
        if (label && name)
            label->setString(name->text);
    }

    albumBadge_ = sceneJson_->getSubSprite("new");
    if (albumBadge_)
        albumBadge_->setVisible(false);
}

QXLayer* P010::getEntry(int game) const
{
    return sceneJson_->getSubLayer(fmt::format("p{:03}", game));
}

// Coming in

void P010::onEnter()
{
    PBase::onEnter();
    auto* save = GameSaveData::getInstance();
    save->setSaveGuestNeedKey("");
    save->setSaveGuestNeedIconPath("");
    save->setIsFormPetsToP008(false);
}

void P010::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    if (!isBuilt_)
        return;
    // The box calls enterGame itself when it is closed, so it must not be called here as well.
    if (giftBox_)
        openDailybonus();
    else
        enterGame();
}

void P010::enterGame()
{
    auto* save = GameSaveData::getInstance();
    if (save->getIsFirstRunGame()) {
        // Cleared before the intro plays, so an intro that is broken off does not start again on
        // the next visit.
        save->setIsFirstRunGame(false);
        moveHorse();
        moveMainScence();
    } else if (hasDailyResults_) {
        showDailybonusResult([this] { updateSceneMoveStatus(); });
    } else {
        updateSceneMoveStatus();
    }
    // Updates may begin while the gifts are still being shown; update leaves the map alone until
    // isSceneMoveOn_ is set.
    scheduleUpdate();
}

void P010::updateSceneMoveStatus()
{
    isSceneMoveOn_ = true;
    physics_.setLastPosition(sceneJson_->getPositionY());
    mirel_->isPlayAutoVoice = true;
    custermEnterDidFinish();
    celebrateNewDress();
    showNewAlum();
}

void P010::custermEnterDidFinish()
{
    if (GameSaveData::getInstance()->getIsShowMirelBubble())
        loopShowIcon(kFirstIdeaDelay);
    randomPetToMain();
    // A player who comes from the title or the hub has not just finished a game, and is not asked.
    if (getLastGame() != GameNumber::Hub && getLastGame() != GameNumber::Title)
        askSurveyOrRating();
}

void P010::askSurveyOrRating()
{
    GameSaveData::getInstance()->addOnceShowDialogTimes();
    // Until this setting is stored as true the age dialog comes up; after that the rating takes
    // its place.
    if (settings().getBool("playerSurveyAge", false)) {
        Common::showFirstTimeRate();
        return;
    }

    const auto offerNotifications = [] {
        QXUtils::umengEvent0("byNotification");
        NVLocalNotification::registerNotification();
    };
    Common::sound.play("Common:popup");
    NVPlayerSurvey::showAgeDialogGirls(
        [this, offerNotifications] { runActionDelay(kNotificationDelay, offerNotifications); }, this, kButtonZ + 1);
}

void P010::setModelDressIsChanged(std::string_view modelName, bool changed)
{
    if (modelName == "mirel")
        isDressChanged = changed;
}

void P010::celebrateNewDress()
{
    // Read and cleared in one step, so one change of dress is celebrated once, however often the
    // hub goes live.
    if (!std::exchange(isDressChanged, false))
        return;
    JTUtils::playParticle("magic.plist", mirel_);
    JTUtils::playParticle("deco005.plist", mirel_);
    JTUtils::playVoice("Common:035");
    Common::sound.play("Effect:magic");
}

void P010::showNewAlum()
{
    // This runs both when the hub goes live and after each photo. A badge that is already up must
    // not play its entrance again.
    if (!albumBadge_ || albumBadge_->isVisible() || !GameSaveData::getInstance()->isHaveNewImage())
        return;
    Interaction::show(albumBadge_, NVAniTypeShow::ElasticPop, 0.5f, 1.f, Interaction::kFadeInSeconds, {},
                      [this] { Interaction::idle(albumBadge_, NVAniTypeIdle::Breathe); });
    GameUtils::playParticle(albumBadge_, "particles/icon.plist");
    Common::sound.play("Common:004");
}

void P010::onSnapshotClosed()
{
    PBase::onSnapshotClosed();
    showNewAlum();
}

// Living

void P010::update(float dt)
{
    if (isSceneMoveOn_)
        sceneMove(dt);
}

void P010::setMainEnable(bool enable)
{
    canClick_ = enable;
    const bool isBarShown = decoBar_ && decoBar_->isMenuShown();
    // While the bar is open, enabling leaves the button alone; the bar's onHideByTouchOutside
    // brings it back later.
    if (enable && !isBarShown)
        showDecoButton();
    else if (!enable && isBarShown)
        hideDecoButton();
}

// Leaving

void P010::minigameLayerClicked(QXLayer* entry)
{
    if (!canClick_ || !entry)
        return;
    const GameNumber game{static_cast<int>(entry->getUserTag()) + 1};

    auto* save = GameSaveData::getInstance();
    const bool isWished = save->getSavePetsGameNo() == toInt(game);
    // Written either way, so that a game opened without a wish does not inherit the flag from an
    // earlier one.
    save->setIsGameInFromGuest(isWished);
    if (isWished && game == GameNumber::PetDress)
        save->setIsFormPetsToP008(true);

    // Mirel's home is the hub itself; the decoration bar is its game.
    if (game == GameNumber::Placeholder)
        return;

    setEnabled(false, true);
    // A bubble that opens during the last second enables its icon again.
    canClick_ = false;
    JTActionHelper::playBounceAction(entry);
    GameUtils::playParticle(entry, "particles/magic.plist");
    GameUtils::playParticle(entry, "particles/deco005.plist");
    Common::sound.play("Common:024");
    // Input stays locked through this second of sparkles. Otherwise a tap on another entry could
    // start a second change of scene.
    JTUtils::delayExecuteWithNode(entry, kEntrySparkleSeconds, [game] { Loading::gotoScene(game); });
}

void P010::onExit()
{
    // Both payments come before the list is cleared below, since payGiftsAtOnce reads from it the
    // hearts that were never shown. The other way round they would be lost.
    payThanksAtOnce();
    payGiftsAtOnce();
    PBase::onExit();

    auto* save = GameSaveData::getInstance();
    save->setIsCompleteGame(false);
    save->clearDailyBonusList();
}

} // namespace mirel
