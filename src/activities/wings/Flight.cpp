/*
 * Runs the flight scene from loading its layout to the stars and the way back to the hub. init
 * builds the pets first and then the menu, the places for friends and the effect toggles; once the
 * transition is over, timed steps bring in the player's pet and the menu. The next button ends the
 * flight once, with ribbons, stars and the change of scene. Pictures are packed into shared
 * textures here, for the toggles as well as for the wings, and the scene's own controls are hidden
 * while a photo is taken.
 */
#include "activities/wings/Flight.h"

#include "activities/wings/Handover.h"
#include "components/util/MyUtils.h"
#include "flow/Loading.h"
#include "services/Common.h"
#include "services/util/Pacing.h"

#include <fmt/format.h>

#include <algorithm>

// The flight's beginning and end, and the effects in its sky.

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p006_wings002.json";
const PLoader kLoader = sceneLoader<P006Wings002, kLayout>(GameNumber::WingFlight);

constexpr int kToggleCount = 4;
/// The effects fall and rise through the whole sky, in front of the pets however often they are touched, and behind
/// only the ribbons of the finale.
constexpr int kEffectZ = 9000;
constexpr int kRibbonZ = 9999;
/// For having made wings at all; the third is for the wish.
constexpr int kUsualStars = 2;
constexpr std::string_view kPetCategory = "p006_pet";
/// Clear texels between the pictures of a shared texture, so that none is ever filtered into its neighbour.
constexpr int kSheetGap = 4;

/// What the toggle of that number switches: its effect, and the mark that says it is on.
std::array<Node*, 2> switchedBy(const QXLayerJson& layout, int number)
{
    // Number 3 gives Particle03 and 003_s. Either may be null if the layout lacks it.
    return {layout.getSubParticle(fmt::format("Particle0{}", number)),
            layout.getSubNode(fmt::format("00{}_s", number))};
}

} // namespace

bool P006Wings002::init()
{
    if (!PBase::init())
        return false;
    expectStarResult();
    initSceneJson(kLayout);
    // The pets need the layout's nodes, and initStartGame needs the layout, so nothing goes on
    // without them.
    if (!sceneJson_ || !initModel())
        return false;

    ribbons_ = needRibbons();
    initStartGame();
    return true;
}

void P006Wings002::initStartGame()
{
    menu_ = ScrollLayer::create(_eDirection::Right, kPetCategory, this);
    if (menu_) {
        menu_->onItemClicked = std::bind_front(&P006Wings002::onFigureTouchBeginOne, this);
        menu_->onDragoutNodeMoving = std::bind_front(&P006Wings002::onFigureTouchMove, this);
        menu_->onDragoutNodeEnded = std::bind_front(&P006Wings002::onFigureTouchEnd, this);
        // Left to itself, the menu would not let the item of a pet that is in the sky be dragged out to move it.
        menu_->onItemTouchAble = [this](ItemIcon* item, QXTouchEvent* event) {
            // The menu's own check runs first and its answer is kept; the permission to drag is
            // set afterwards, so that the check cannot take it away again.
            const bool touchAble = menu_->isItemTouchAble(item, event);
            item->setDragoutAllowed(true);
            return touchAble;
        };
        menu_->updataCloseBtn();
        // The saved index counts from 0 and the menu's items from 1, so pet 2 is item 3.
        menu_->setItemIsSelected(kPetCategory, GameSaveData::getInstance()->getSavePetsIndex() + 1, true);
    }

    // The layout's slots only mark positions. A missing one is skipped and the later ones move up:
    // without pet003, the place of pet004 becomes slots_[2].
    for (int number = 1; number <= kPetCount; ++number) {
        if (Node* slot = sceneJson_->getSubLayer(fmt::format("pet00{}", number))) {
            slot->setVisible(false);
            slots_.push_back(slot->getPosition());
        }
    }
    for (int number = 1; number <= kToggleCount; ++number)
        initToggle(number);
    // Has to follow the loop, since it packs the toggles that the loop collected.
    shareToggleTexture();
}

// Measures first and copies second, because the texture's size must be known before it is made.
// Pictures of 100x80 and 60x90 land at x 0 and 104 in a texture of 164x90.
P006Wings002::Sheet P006Wings002::pack(std::span<const std::optional<Image>> pictures)
{
    Sheet sheet;
    int width = 0;
    int height = 0;
    for (const std::optional<Image>& picture : pictures) {
        // An unreadable picture also gets an entry, an empty one, so that the parts keep the
        // numbers of the pictures.
        sheet.parts.emplace_back();
        if (!picture || picture->isEmpty())
            continue;
        sheet.parts.back() = Rect(width, 0, picture->getWidth(), picture->getHeight());
        width += picture->getWidth() + kSheetGap;
        height = std::max(height, picture->getHeight());
    }
    // With no readable picture there is no texture either, and all the parts are empty.
    if (width == 0)
        return sheet;

    // The running width ends with a gap that has no picture after it.
    Image pixels(width - kSheetGap, height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!sheet.parts[i])
            continue;
        const Image& picture = *pictures[i];
        // Pictures are aligned at the top; a lower one fills only its own rows.
        for (int y = 0; y < picture.getHeight(); ++y)
            std::ranges::copy(picture.getRow(y), pixels.getRow(y).begin() + static_cast<int>(sheet.parts[i]->x));
    }
    sheet.texture = Texture::create(pixels);
    return sheet;
}

void P006Wings002::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    if (ownPet_)
        showStartGame();

    // The last star is lit only if the stored result of the wish is the full number.
    const bool wishMet =
        GameSaveData::getInstance()->getDdata(wings::kWishStarsKey, wings::kNoWishStars) == StarProgressBar::kStars;
    starBar_->show(true, 1.f, false);
    starBar_->lightToStar(wishMet ? StarProgressBar::kStars : kUsualStars);
    showNextButton();
}

// The pet comes first, at 1.2 seconds, then the menu at 1.5 and the voice at 3.2. The caller has
// made sure that ownPet_ is there.
void P006Wings002::showStartGame()
{
    runActionDelay(1.5f, [this] {
        const Node* sky = sceneJson_->getSubSprite("bg");
        if (!menu_ || !sky)
            return;
        menu_->show(true, 1.f, true);
        MyUtils::ArrowTip(menu_.get(), menu_->getPosition(), sky->getPosition(), 6.f);
    });
    runActionDelay(1.2f, [this] {
        celebrateArrival(ownPet_);
        ownPet_->setVisible(true);
        // Made visible at zero opacity, or it would flash up before the fade begins.
        ownPet_->setOpacity(0);
        ownPet_->runActionFadeIn(0.7f);
        runActionDelay(2.f, [] { JTUtils::playVoice("P006:004"); });
    });
}

void P006Wings002::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    // A second press would start the finale and the change of scene over again.
    if (std::exchange(finished_, true))
        return;
    MyUtils::stopArrowTip(menu_);
    for (ParticleSystem* ribbon : ribbons_) {
        ribbon->setLocalZOrder(kRibbonZ);
        ribbon->resetSystem();
    }
    Common::sound.play("P006:009");
    PBase::onNextButtonClick(node, event);

    runActionDelay(4.f, [this] {
        showStar(starBar_->getStarCount(), [] {
            Loading::gotoScene(GameNumber::Hub);
            // The wish counts for one flight: its result is read on entering and cleared on
            // leaving.
            GameSaveData::getInstance()->setDdata(wings::kWishStarsKey, wings::kNoWishStars);
        });
    });
}

// The effects

void P006Wings002::initToggle(int number)
{
    const auto [effect, mark] = switchedBy(*sceneJson_, number);
    // Effect and mark start hidden together. onParticleTouchEnd flips each by its own state, so
    // this keeps them in step.
    for (Node* node : {effect, mark})
        if (node)
            node->setVisible(false);
    if (effect)
        effect->setLocalZOrder(kEffectZ);

    QXSprite* icon = sceneJson_->getSubSprite(fmt::format("icon00{}", number));
    if (!icon)
        return;
    icon->noClickMoveEffect();
    // The tag counts from 0, and onParticleTouchEnd adds the 1 back: toggle 3 carries tag 2.
    icon->setTag(number - 1);
    icon->setLocalZOrder(kTopZ);
    icon->setOnTouchAble(&P006Wings002::onParticleTouchBegin);
    icon->setOnWillMoveTo(&P006Wings002::onParticleTouchMove);
    icon->setOnTouchEnded(std::bind_front(&P006Wings002::onParticleTouchEnd, this));
    toggles_.emplace_back(icon);
}

bool P006Wings002::onParticleTouchBegin(Node* /*icon*/, QXTouchEvent* /*event*/)
{
    Common::sound.play("Common:050");
    return true;
}

void P006Wings002::onParticleTouchEnd(Node* icon, QXTouchEvent* /*event*/)
{
    for (Node* node : switchedBy(*sceneJson_, icon->getTag() + 1))
        if (node)
            node->setVisible(!node->isVisible());
    Common::sound.play("Common:021");
}

void P006Wings002::shareToggleTexture()
{
    std::vector<std::optional<Image>> pictures;
    for (const QXSprite* toggle : toggles_)
        pictures.push_back(Image::load(toggle->getSpriteFileName()));
    const Sheet sheet = pack(pictures);
    // A toggle whose picture could not be loaded has no part and keeps its own texture.
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        if (sheet.parts[i])
            toggles_[i]->initWithTexture(sheet.texture, *sheet.parts[i]);
}

// Photos

void P006Wings002::onSnapshotBefore()
{
    Activity::onSnapshotBefore();
    setOwnControlsVisible(false);
}

void P006Wings002::onSnapshotClosed()
{
    Activity::onSnapshotClosed();
    setOwnControlsVisible(true);
}

void P006Wings002::setOwnControlsVisible(bool visible)
{
    // The tip is null until the first friend has joined.
    for (Node* control : std::initializer_list<Node*>{menu_, pinchTip_})
        if (control)
            control->setVisible(visible);
    for (Node* toggle : toggles_)
        toggle->setVisible(visible);
}

} // namespace mirel
