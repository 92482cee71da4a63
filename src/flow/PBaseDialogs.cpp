// The hub's menu, and the dialogs that are meant for parents.

#include "components/util/Labels.h"
#include "config/AppSettings.h"
#include "config/CommonTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/TextConfig.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "flow/Loading.h"
#include "flow/PBase.h"
#include "flow/Stores.h"
#include "framework/bridge/Channel.h"
#include "framework/bridge/Promotion.h"
#include "framework/bridge/Screenshot.h"
#include "framework/ui/NVModalDialog.h"
#include "framework/ui/NVPopupMenu.h"
#include "services/Common.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

// onPopupMenuClick tells the entries apart by these tags together with the button tags of PBase,
// so no two of its cases may share a value.
constexpr int kCameraTag = 109;
constexpr int kRateTag = 111;
constexpr int kMoreGamesTag = 125;
constexpr int kMainButtonZ = 100;
// The contest dialog is opened from the snapshot panel and has to lie above it.
constexpr int kContestZ = PBase::kSnapshotZ + 10;

// Labels are made smaller when they exceed the room and are never enlarged. The bounding box
// already includes the current scale, hence the multiplication: 300 by 40 in a room of 200 by 50
// gives min(0.67, 1.25), so the label ends up 200 wide and about 27 high.
void shrinkToFit(Label& label, Size room)
{
    const Size size = label.getBoundingBox().size();
    if (size.width > room.width || size.height > room.height)
        label.setScale(label.getScale() * std::min(room.width / size.width, room.height / size.height));
}

void fillInfoLabels(const QXLayerJson& layout)
{
    // This layer lends its size as the limit for each of the three labels. If the layout lacks it,
    // the texts are set but not scaled.
    const Node* room = layout.findSubNode<QXLayer>("text_limited");
    for (const std::string_view name : {"contacttext", "liketext", "ratetext"}) {
        Label* label = layout.getSubLabel(name);
        GameUtils::setLableString(label, fmt::format("infoDialog:{}", name));
        // Measured after the text is set, because the size depends on the text.
        if (label && room)
            shrinkToFit(*label, room->getBoundingBox().size());
    }
}

/// For a button of the dialog's own, which cannot outlive it.
TouchCallback closing(NVModalDialog* dialog, std::string_view sound, Callback then = {})
{
    return [dialog, sound, then = std::move(then)](Node*, QXTouchEvent*) {
        Common::sound.play(sound);
        // The dialog is told to close before the follow-up runs, so whatever that opens comes
        // after it. An empty follow-up is allowed.
        dialog->close();
        if (then)
            then();
    };
}

void writeToMaker(Node* /*node*/, QXTouchEvent* /*event*/)
{
    Common::sound.play("Common:button");
    const std::string mail = CommonTemplate::valueOf("EMAIL_FEEDBACK");
    QXUtils::callaction_void(HostAction::SendMail, mail + QXUtils::callaction_retstr(HostAction::AppVersion));
}

void rateGame(Node* /*node*/, QXTouchEvent* /*event*/)
{
    Common::sound.play("Common:button");
    QXUtils::promptForRating({}, "", CommonTemplate::valueOf("THIS_APP_STORE_URL"), false);
}

} // namespace

void PBase::initPopupMenu()
{
    // A second call keeps the existing menu and does not add its buttons again.
    if (popupMenu_)
        return;
    popupMenu_ = NVPopupMenu::create(std::bind_front(&PBase::onPopupMenuClick, this));
    popupMenu_->setAutoCloseMenu(true);
    popupMenu_->setMusicButtonFile("button/music_on.png", "button/music_off.png");

    // Names follow the same rule as the corner buttons, so "button/menu.png" is found as
    // "button_menu". The button is used without a test, so it must not be null.
    const auto style = [](QXButton* button) {
        button->setName(buttonNameOf(button->getSpriteFileName()));
        button->setClickAniType(QXButton::ClickAniType::Squash);
        button->noClickMoveEffect();
    };
    const Vec2 corner{visibleRect_.maxX() - 60.f, visibleRect_.maxY() - 60.f};
    style(popupMenu_->setMainButton("button/menu.png", corner, kMainButtonTag, 1.f, {}, {}, kMainButtonZ));
    style(popupMenu_->addHorizontalButton("button/home.png", kHomeButtonTag));
    style(popupMenu_->addVerticalButton("button/music_on.png", kMusicButtonTag));
    style(popupMenu_->addFixedHorizontalButton("button/camera.png", kCameraTag));
    // These two entries depend on the store and on the host. Their cases in onPopupMenuClick stay
    // in place and simply go unused when the button is absent.
    if (stores::allowsRating())
        style(popupMenu_->addVerticalButton("button/rate.png", kRateTag));
    if (QXUtils::isMoreGameEnabled())
        style(popupMenu_->addFixedVerticalButton("button/moregame.png", kMoreGamesTag));

    popupMenu_->saveCurrentPosition();
    buttonLayer1_->addChild(popupMenu_, kButtonZ);
}

void PBase::onPopupMenuClick(Node* node, QXTouchEvent* event)
{
    switch (node->getTag()) {
    // The qualified name calls this class's own handler, even where a derived scene has one of its
    // own.
    case kCameraTag: PBase::onCameraButtonClick(node, event); break;
    case kRateTag: showInfoDialog(); break;
    case kMainButtonTag: Common::sound.play("Common:button"); break;
    // The change of scene is handed to leave as a callback instead of being made here.
    case kHomeButtonTag: leave(0.5f, [] { Loading::gotoScene(GameNumber::Title); }); break;
    case kMoreGamesTag:
        Common::sound.play("Common:button");
        QXUtils::showMoreGameDialog(CommonTemplate::valueOf("THIS_APP_ID"), app::kMoreGamesLink);
        break;
    default: break;
    }
}

void PBase::showInfoDialog()
{
    Common::sound.play("Common:popup");
    QXLayerJson* layout = initJson("game/json/infoDialog.json");
    // Without the layout there is nothing to fill or close, so no dialog is made and only the
    // sound has played.
    if (!layout)
        return;
    fillInfoLabels(*layout);
    if (Node* like = layout->getSubNode("like_us"))
        like->setVisible(false);

    // The dialog must exist before the close button is wired, because the handler keeps a pointer
    // to it.
    NVModalDialog* dialog = NVModalDialog::create(layout);
    if (QXBase* close = layout->setSubNodeOnClick("close", closing(dialog, "Common:close")))
        close->nodeInstance()->setTag(kBackButtonTag);
    layout->setSubNodeOnClick("contact_us", &writeToMaker);
    layout->setSubNodeOnClick("rate_us", &rateGame);

    // This dialog hangs on the running scene, whereas the contest dialog is a child of this node
    // so that kContestZ can place it against the snapshot panel.
    director().getRunningScene()->addChild(dialog);
    dialog->show(kDialogPop);
}

void PBase::showContestDialog()
{
    Common::sound.play("Common:button");
    // Each game has its own key: number 7 gives "game007_contest_tip". The explanation is
    // therefore given once for each game, and later taps go straight to showContest.
    const std::string explainedKey = fmt::format("game{:03}_contest_tip", toInt(getGameNumber()));
    if (settings().getBool(explainedKey))
        return showContest();
    // Stored and flushed before the dialog is up, so quitting while it is open still counts as
    // having been told.
    settings().setBool(explainedKey, true);
    settings().flush();

    QXLayerJson* layout = initJson("game/json/showtips.json");
    if (!layout)
        return;
    for (const std::string_view name : {"word001", "title", "title002", "gotitle"})
        GameUtils::setLableString(layout->getSubLabel(name), fmt::format("showtips:{}", name));

    NVModalDialog* dialog = NVModalDialog::create(layout);
    layout->setSubNodeOnClick("cancel", closing(dialog, "Common:close"));
    // Going on closes the explanation first and then calls showContest; cancelling has no
    // follow-up.
    layout->setSubNodeOnClick("go", closing(dialog, "Common:button", &showContest));
    addChild(dialog, kContestZ);
    dialog->show(kDialogEaseBack);
}

void PBase::showContest()
{
    // The mail text comes from the configuration, and without that entry nothing is sent. The
    // result of saving the last screenshot is appended to it.
    if (const TextConfig* mail = ConfigDataTemplate<TextConfig>::Tem("contest_email"))
        QXUtils::callaction_void(HostAction::SendMail, mail->text + QXUtils::saveLastScreenShot(true, false));
}

} // namespace mirel
