// What a tap on the visiting pet opens: its wish, and the question whether to send it away.

#include "config/MessageTemplate.h"
#include "flow/hub/Hub.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Particles.h"

#include <fmt/core.h>

#include <utility>

namespace mirel {
namespace {

constexpr float kWishReturnDelay = 0.8f;

// A layout without the label is accepted, and if the message is not found the label keeps the text
// it has.
void showMessage(Label* label, std::string_view key)
{
    if (!label)
        return;
    if (const MessageTemplate* message = MessageTemplate::require(key))
        label->setString(message->text);
}

} // namespace

// Opens the wish only if there is a pet with a saved wish, clicks are allowed and no wish dialog
// is open. The last test matters because both the pet and its picture lead here.
void P010::petIconClicked()
{
    const bool hasWish = pet_ && GameSaveData::getInstance()->getSavePetsGameNo() != GameSaveData::kNone;
    if (!canClick_ || !hasWish || wishDialog_)
        return;
    // Merely looking at the wish doesn't count as following it; grantWish sets the flag again if
    // the player goes.
    GameSaveData::getInstance()->setIsGameInFromGuest(false);

    wish_->getBubble()->setEnabled(false, true);
    // Drops an opening still under way, whose last step would put the picture back into the
    // closing bubble.
    wish_->getBubble()->stopAllActions();
    JTActionHelper::playBounceAction(wish_->getIcon());
    JTUtils::playParticle("click.plist", wish_->getIcon());
    pet_->playAnimation("aniClick");
    wish_->close();

    const int game = wish_->getGame();
    // Disables the hub until the next pet has come: dismissPet leads through randomPetToMain to
    // welcomeNewPet, which enables it again.
    const auto leave = [this] {
        setMainEnable(false);
        dismissPet();
    };
    showGuestPop(
        game, {}, [this, game] { grantWish(game); }, leave);
}

void P010::grantWish(int game)
{
    auto* save = GameSaveData::getInstance();
    if (GameNumber{game} == GameNumber::PetDress)
        save->setIsFormPetsToP008(true);
    minigameLayerClicked(getEntry(game));
    // The flag is what later earns the player experience in takeThanks. It is set only if the game
    // is still the saved wish once the click on its entry has been handled.
    if (save->getSavePetsGameNo() == game)
        save->setIsGameInFromGuest(true);
}

// The escape key is switched off, so the dialog goes only through its own buttons, whose handlers
// also restore the bubble or carry on with the visit.
NVModalDialogEx* P010::openDialog(QXLayerJson* layout, int z)
{
    NVModalDialogEx* dialog = NVModalDialogEx::create(layout);
    addChild(dialog, z);
    dialog->setKeyEscapeClose(false);
    dialog->show(kDialogEaseBack, false);
    return dialog;
}

void P010::showGuestPop(int game, Callback onClose, Callback onGo, Callback onLeave)
{
    QXLayerJson* layout = initJson("game/json/main_guestpop.json");
    if (!layout)
        return;
    if (QXSprite* picture = layout->getSubSprite("tips"))
        picture->loadSpriteTexture(fmt::format("game/02_main/popicon/{:03}.png", game));
    showMessage(layout->findSubNode<Label>("game_name"), fmt::format("main_guestpop:game_name{:03}", game));
    showMessage(layout->getSubLabel("gotext"), "main_guestpop:gotext");

    wishDialog_ = openDialog(layout, kButtonZ + 1);
    // Kept in a member because it is not this dialog that calls it, but the second one, after the
    // player has confirmed.
    onGuestLeave_ = std::move(onLeave);

    layout->setSubNodeOnClick("close", [this, onClose = std::move(onClose)](Node*, QXTouchEvent*) {
        if (!Common::isCanClickObj())
            return;
        if (onClose)
            onClose();
        wishDialog_->close(kDialogEaseBack);
        // Shows the same wish again: the picture is still loaded, and the opening enables the icon
        // that the tap had disabled.
        showPetBubble(false, false);
    });
    // The bubble is not reopened here, as the player is on the way to the game.
    layout->setSubNodeOnClick("go", [this, onGo = std::move(onGo)](Node* button, QXTouchEvent*) {
        if (!Common::isCanClickObj())
            return;
        wishDialog_->close(kDialogEaseBack);
        Common::sound.play("Common:button");
        GameUtils::playParticle(button, "particles/deco001.plist");
        onGo();
    });
    layout->setSubNodeOnClick("out", [this](Node*, QXTouchEvent*) { showLeaveGuestDialog(); });
}

// Asks before the pet is sent away. The wish dialog is only hidden meanwhile, so that "cancel" can
// bring it back as it was; "cancel_0" closes both.
void P010::showLeaveGuestDialog()
{
    QXLayerJson* layout = initJson("game/json/leave.json");
    if (!layout)
        return;
    wishDialog_->setVisible(false);
    showMessage(layout->getSubLabel("leavetext"), "leave:leavetext");
    NVModalDialogEx* question = openDialog(layout, kTopZ);

    layout->setSubNodeOnClick("cancel", [this, question](Node*, QXTouchEvent*) {
        Interaction::show(wishDialog_, NVAniTypeShow::PopToScale, kWishReturnDelay);
        question->close(kDialogEaseBack);
    });
    layout->setSubNodeOnClick("cancel_0", [this, question](Node*, QXTouchEvent*) {
        wish_->getIcon()->setEnabled(false, true);
        auto* save = GameSaveData::getInstance();
        // The saved wish is cleared before the pet is dismissed. Otherwise the next pet would find
        // it in showPetBubble and ask for the same game instead of drawing its own.
        save->setSavePetsIndex(GameSaveData::kNone);
        save->setSavePetsGameNo(GameSaveData::kNone);
        wishDialog_->close(kDialogEaseBack);
        question->close(kDialogEaseBack);
        // Emptied as it is called, so a second tap while the dialogs are closing can't dismiss
        // another pet.
        if (const Callback leave = std::exchange(onGuestLeave_, {}))
            leave();
    });
}

} // namespace mirel
