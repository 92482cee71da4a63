/*
 * Runs Mirel's dressing scene on top of DressLayer. Setting up loads the layout, then the model
 * and the menu, and fails when the layout gave no model. The model starts transparent and is faded
 * in once the entering transition is over. For a photo the menu is hidden, with its visibility
 * remembered, and put back when the photo closes.
 */
#include "flow/dress/DressingRoom.h"

#include "services/Common.h"
#include "services/GameSaveData.h"

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p001_mireldress.json";
const PLoader kLoader = sceneLoader<P001, kLayout>(GameNumber::DressUp);

} // namespace

bool P001::init()
{
    if (!PBase::init())
        return false;
    expectStarResult();
    initSceneJson(kLayout);
    return currentModel_ != nullptr;
}

void P001::initSceneJson(std::string_view file)
{
    PBase::initSceneJson(file);
    setFinishParticlesVisible(false);
    currentModel_ = initModel("mirel");
    if (currentModel_)
        currentModel_->setOpacity(0);
    initScrollMenu(eDressMode::Girl);
    // The flag goes with the touch that ends the hint, so a player who leaves before that is shown
    // it again.
    setOnDragHintEnded([] { GameSaveData::getInstance()->setIsFirstGameInP001(false); });
}

void P001::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    Common::sound.play("Common:040", 0.f, 0.5f);
    if (starBar_)
        starBar_->show(true, 1.f, false);
    displayCurrentModel(0.5f);
    if (GameSaveData::getInstance()->getIsFirstGameInP001())
        showDragHint();
}

void P001::onSnapshotBefore()
{
    PBase::onSnapshotBefore();
    if (dressMenu_) {
        dressMenu_->saveCurrentVisible();
        dressMenu_->setVisible(false);
    }
}

void P001::onSnapshotClosed()
{
    DressLayer::onSnapshotClosed();
    // The menu may have come in by itself while the photo was up.
    if (dressMenu_ && !dressMenu_->isVisible())
        dressMenu_->restoreSavedVisible();
}

} // namespace mirel
