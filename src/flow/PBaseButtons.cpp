// The corner buttons and the badges.

#include "config/AppSettings.h"
#include "config/CommonTemplate.h"
#include "engine/actions/Actions.h"
#include "flow/PBase.h"
#include "flow/Stores.h"
#include "flow/TestGameMenu.h"
#include "framework/bridge/Promotion.h"
#include "framework/util/Time.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <filesystem>

namespace mirel {
namespace {

// A control's user text says where it is heading, even while it is on its way.
constexpr std::string_view kShown = "btn_visible";
// A control whose text is neither of these two passes both guards, so showCommonButton and
// hideCommonButton would each act on it.
constexpr std::string_view kHidden = "btn_hide";

// One cell of the grid that getButtonPosition counts from a top corner, with columns and rows
// numbered from 1.
constexpr Size kCell{104.f, 120.f};
constexpr int kCornerButtonZ = 100;
constexpr bool kLeft = true;
constexpr bool kRight = false;
// The saved place of a parents' button that the store does not allow: showForParents still runs
// its move, but the move ends out here.
constexpr Vec2 kNowhere{-1000.f, -1000.f};

/// Makes the node's place its home, and has it wait beyond that side of the screen.
void park(QXBase& control, Vec2 home, _eDirection side)
{
    // The save has to fall between the two moves. Taken after setNodeOutScreen, it would record
    // the waiting place as the home, and showCommonButton would then bring the button to a spot
    // outside the screen.
    control.nodeInstance()->setPosition(home);
    control.saveCurrentProperties();
    JTUtils::setNodeOutScreen(control.nodeInstance(), side);
    control.setUserString(kHidden);
}

// Showing, hiding and the camera button's sideways move share one tag, so the latest replaces
// whatever was running. The replaced sequence is cut off before its closing call, which is why
// each move must itself bring the node to a finished state.
void restartMove(Node& control, Action* move)
{
    control.stopActionByTag(PBase::kButtonMoveTag);
    control.runAction(move, PBase::kButtonMoveTag);
}

} // namespace

// Folder and extension are dropped: "button/home.png" becomes "button_home". Two files with the
// same stem would get the same name.
std::string PBase::buttonNameOf(std::string_view file)
{
    return "button_" + std::filesystem::path(file).stem().string();
}

// Null counts as not shown, so showCommonButton can ask about a neighbour that has not been made.
bool PBase::isMarkedShown(const QXBase* control)
{
    return control && control->getUserString() == kShown;
}

// Making them

Vec2 PBase::getButtonPosition(bool fromLeft, int column, int row) const
{
    // Half a cell is taken off to land on the cell's centre. Column 1 lies 52 in from the side and
    // column 2 lies 156; row 1 lies 60 below the top and row 2 lies 180.
    const float inwards = kCell.width * (static_cast<float>(column) - 0.5f);
    const float down = kCell.height * (static_cast<float>(row) - 0.5f);
    return {fromLeft ? visibleRect_.minX() + inwards : visibleRect_.maxX() - inwards, visibleRect_.maxY() - down};
}

QXButton* PBase::createButton(std::string_view file, bool fromLeft, int column)
{
    QXButton* button = QXButton::create(file);
    // Even without its picture there is a button, so that no scene has to ask.
    if (!button)
        button = QXButton::create();
    button->setClickAniType(QXButton::ClickAniType::Pop);
    button->setNormalAniType(QXButton::NormalAniType::Squeeze);
    buttonLayer1_->addChild(button, kCornerButtonZ, buttonNameOf(file));
    park(*button, getButtonPosition(fromLeft, column), _eDirection::Top);
    return button;
}

void PBase::initCommonButtons()
{
    homeButton_ = createButton("button/home.png", kLeft, 1);
    homeButton_->setOnClick(std::bind_front(&PBase::onHomeButtonClick, this));

    cameraButton_ = createButton("button/camera.png", kRight, 1);
    cameraButton_->setOnClick(std::bind_front(&PBase::onCameraButtonClick, this));

    // It has the same cell as the camera button. While it is marked shown, showCommonButton gives
    // the camera button column 2 instead.
    nextButton_ = createButton("button/next.png", kRight, 1);
    nextButton_->setOnClick(std::bind_front(&PBase::onNextButtonClick, this));
    nextButton_->setVisible(false);
    if (ParticleSystem* sparkle = JTUtils::playParticle("particles/hint.plist", nextButton_)) {
        // The sparkle has to survive its own end, because showCommonButton finds it through the
        // user reference and restarts it each time the button arrives.
        sparkle->setAutoRemoveOnFinish(false);
        nextButton_->setUserRef(sparkle);
    }

    starBar_ = StarProgressBar::create(this);
}

void PBase::initOtherButton()
{
    if (getGameNumber() != GameNumber::Title)
        initBadges();
    if (getGameNumber() == GameNumber::Hub)
        initHubButtons();
}

void PBase::initBadges()
{
    // hubDrop is the distance below the top edge on the hub, where the badge stands in view at
    // once. Elsewhere park replaces that place with home and sends the badge out past the given
    // side.
    const auto add = [this](QXButton* badge, std::string_view name, float hubDrop, Vec2 home, _eDirection side) {
        if (!badge)
            return;
        badge->defaultClickMoveEffect();
        badge->setPosition({visibleRect_.minX() + 70.f, visibleRect_.maxY() - hubDrop});
        buttonLayer1_->addChild(badge, 0, name);
        badge->saveCurrentProperties();
        if (getGameNumber() != GameNumber::Hub)
            park(*badge, home, side);
    };
    heart_ = Heart::create();
    add(heart_, "badge_heart", 50.f, getButtonPosition(kLeft, 2) + Vec2{-5.f, 4.f}, _eDirection::Top);
    level_ = Level::create();
    // Column 1, row 2 and the shift come to 52 from the left edge and 170 below the top.
    add(level_, "badge_level", 150.f, getButtonPosition(kLeft, 1, 2) + Vec2{0.f, 10.f}, _eDirection::Left);
}

void PBase::initHubButtons()
{
    // These stand at their place from the start instead of being parked. Without its picture a
    // button becomes an empty sprite that still takes the name, the handler and the saved
    // properties.
    const auto add = [this](std::string_view file, float x, bool visible, TouchCallback onClick) {
        QXSprite* button = QXSprite::create(file);
        if (!button)
            button = QXSprite::create();
        button->setPosition({x, visibleRect_.minY() + 50.f});
        button->setVisible(visible);
        button->defaultClickMoveEffect();
        button->setOnClick(std::move(onClick));
        buttonLayer2_->addChild(button, 0, buttonNameOf(file));
        button->saveCurrentProperties();
        return button;
    };
    decoButton_ =
        add("button/deco.png", visibleRect_.minX() + 70.f, false, std::bind_front(&PBase::onDecoButtonClick, this));
    crownButton_ =
        add("button/crown.png", visibleRect_.maxX() - 70.f, true, std::bind_front(&PBase::onCrownButtonClick, this));
}

// Showing and hiding them

void PBase::showCommonButton(QXBase* button, float wait, _eButtonActionType type)
{
    if (!button || isMarkedShown(button))
        return;
    // Marked before the motion begins, so a call for the other corner button in the same frame
    // already counts this one as shown.
    button->setUserString(kShown);
    Node* node = button->nodeInstance();

    if (node == cameraButton_) {
        button->setSavedPosition(getButtonPosition(kRight, isMarkedShown(nextButton_) ? 2 : 1));
        node->setPositionX(button->getSavedPosition().x);
    }

    if (type == _eButtonActionType::Fade) {
        // The button is put straight at its home, so the move in the sequence below covers no
        // distance and what is seen is the opacity rising.
        node->setOpacity(0);
        node->setRotation(0.f);
        node->setPosition(button->getSavedPosition());
    } else {
        // Whole from the start, even after a hide has faded it out.
        node->setOpacity(255);
        // The turn below is measured from this angle, so it must be set before the sequence is
        // built. With a saved rotation of 0 the turn is 0 - (-360), one full round that ends
        // upright.
        node->setRotation(-360.f);
        JTUtils::setNodeOutScreen(node, _eDirection::Top);
    }
    // While a photo is up the node stays invisible and setControlVisible stores the wish instead;
    // refreshSnapshotUI carries it out when the panel closes.
    node->setVisible(!isHiddenForPhoto(*button));
    setControlVisible(*button, true);
    button->setEnabled(false);

    // AtOnce uses the same sequence with no duration, so arrive still enables the button and
    // restarts its sparkle.
    const float seconds = type == _eButtonActionType::AtOnce ? 0.f : 0.5f;
    const auto arrive = [button, node] {
        node->setRotation(0.f);
        button->setEnabled(true);
        if (auto* sparkle = button->getUserRef<ParticleSystem>())
            sparkle->resetSystem();
    };
    restartMove(*node, sequence(after(wait, [this, button] { setControlVisible(*button, true); }),
                                together(moveTo(seconds, button->getSavedPosition()),
                                         fadeTo(seconds, button->getSavedOpacity()),
                                         rotateBy(seconds, button->getSavedRotation() - node->getRotation())),
                                call(arrive)));

    // The camera button came first and holds the corner, or is on its way there, so it has to make
    // room.
    if (node == nextButton_ && isMarkedShown(cameraButton_))
        horizontalMoveCameraButton(true);
}

void PBase::hideCommonButton(QXButton* button, float wait, bool animated)
{
    if (!button || button->getUserString() == kHidden)
        return;
    button->setUserString(kHidden);
    // The button can still be tapped during the wait. Then it is disabled, faded and made
    // invisible, in that order. Its position is left alone, since showCommonButton sets it afresh.
    restartMove(*button, sequence(after(wait, [button] { button->setEnabled(false); }), fadeOut(animated ? 0.2f : 0.f),
                                  call([this, button] { setControlVisible(*button, false); })));
    // The wait equals the 0.2 seconds of an animated fade, so the camera button starts for the
    // corner once the next button has faded.
    if (button == nextButton_)
        horizontalMoveCameraButton(false, true, 0.2f);
}

void PBase::horizontalMoveCameraButton(bool secondColumn, bool animated, float wait)
{
    if (!cameraButton_)
        return;
    const Vec2 home = getButtonPosition(kRight, secondColumn ? 2 : 1);
    // Saved at once and not on arrival, so the home is right even if another move cuts this one
    // off.
    cameraButton_->setSavedPosition(home);
    cameraButton_->setEnabled(false);

    const float seconds = animated ? 0.3f : 0.f;
    const auto arrive = [this] {
        cameraButton_->setEnabled(true);
        nextButton_->setEnabled(true);
    };
    // This may replace the camera button's entrance halfway, so it also finishes the fade and the
    // turn that the entrance had begun.
    restartMove(*cameraButton_,
                sequence(delay(wait),
                         together(moveTo(seconds, home), fadeTo(seconds, cameraButton_->getSavedOpacity()),
                                  rotateTo(seconds, cameraButton_->getSavedRotation())),
                         call(arrive)));
}

void PBase::showNextButton()
{
    showCommonButton(nextButton_, 0.f, _eButtonActionType::Fade);
}

void PBase::hideNextButton()
{
    if (!nextButton_ || !isControlVisible(*nextButton_))
        return;
    Common::sound.play("Common:button");
    hideCommonButton(nextButton_);
}

void PBase::retireHomeButton()
{
    if (!homeButton_)
        return;
    // A pending entrance would enable the button again on arrival, so it is stopped before the
    // button is disabled.
    homeButton_->stopActionByTag(kButtonMoveTag);
    homeButton_->setUserString(kHidden);
    homeButton_->setEnabled(false);
    setControlVisible(*homeButton_, false);
    if (heart_)
        heart_->runAction(moveTo(0.2f, homeButton_->getPosition()));
}

void PBase::showDecoButton()
{
    if (!decoButton_ || isControlVisible(*decoButton_))
        return;
    const auto arrive = [this] {
        decoButton_->setEnabled(true);
        Interaction::idle(decoButton_, NVAniTypeIdle::Breathe);
    };
    setControlVisible(*decoButton_, true);
    // With the controls hidden there is no entrance to watch. The button is made ready at once and
    // appears when the saved visibility is restored.
    if (isHiddenForPhoto(*decoButton_))
        return arrive();
    decoButton_->setEnabled(false);
    Interaction::showWithEndFunc(decoButton_, NVAniTypeShow::ElasticPop, arrive);
}

void PBase::hideDecoButton()
{
    if (!decoButton_)
        return;
    // The idle motion and a half-played entrance can leave the button moved or scaled, so they are
    // stopped first and the saved place and scale are put back last.
    Interaction::stopIdle(decoButton_);
    decoButton_->stopAllActions();
    setControlVisible(*decoButton_, false);
    decoButton_->restoreSavedPosition();
    decoButton_->restoreSavedScale();
}

void PBase::showForParents()
{
    if (!forParentsButton_) {
        forParentsButton_ = createButton("button/forParents.png", kLeft, 1);
        const float x = visibleRect_.minX() + forParentsButton_->getContentSize().width / 2.f + 15.f;
        // createButton has parked it by the grid already; parking again overwrites that home. The
        // x depends on the button's own width: 100 wide gives 50 + 15, or 65 from the left edge.
        park(*forParentsButton_, {x, visibleRect_.maxY() - 60.f}, _eDirection::Top);
        forParentsButton_->setOnClick([](Node*, QXTouchEvent*) { onForParentsClick(); });

        if (!stores::allowsParentsPage()) {
            forParentsButton_->setVisible(false);
            forParentsButton_->setEnabled(false);
            forParentsButton_->setOpacity(0);
            forParentsButton_->setSavedPosition(kNowhere);
        }
    }
    restartMove(*forParentsButton_, sequence(delay(0.5f), moveTo(0.5f, forParentsButton_->getSavedPosition())));
}

// Their taps

void PBase::onNextButtonClick(Node* /*node*/, QXTouchEvent* /*event*/)
{
    hideNextButton();
}

void PBase::onCameraButtonClick(Node* /*node*/, QXTouchEvent* /*event*/)
{
    if (QXUtils::canClick("camera", 2000))
        showSnapshot();
}

void PBase::onDecoButtonClick(Node* node, QXTouchEvent* /*event*/)
{
    Interaction::stopIdle(node);
    hideDecoButton();
}

void PBase::onCrownButtonClick(Node* /*node*/, QXTouchEvent* /*event*/)
{
    QXUtils::showAwardDialog(CommonTemplate::valueOf("THIS_APP_ID"), app::kAwardPageLink);
}

void PBase::onForParentsClick()
{
    Common::sound.play("Common:button");
    // The constant decides while compiling, yet both branches must still compile.
    if constexpr (app::DEBUG_APP)
        TestGameMenu::show();
    else
        QXUtils::showForParentDialog(CommonTemplate::valueOf("THIS_APP_ID"), app::kParentsPageLink);
}

} // namespace mirel
