/*
 * Five pieces hang on the pet's bones, and the player drags them into a bin. Setup keeps the pet
 * and all that is on it hidden, the entrance fades them in while the bin slides in, and the pieces
 * take touches from startGame() on. A touch takes a piece off its bone; when let go, it either
 * flies back and is hung up again, or becomes part of the bin. isDragging_ spans the whole trip,
 * so one piece moves at a time, and the fifth to land opens the way to the bath.
 */
#include "activities/care/Tidying.h"

#include "components/util/MyUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "services/Common.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p007_care001.json";
const PLoader kLoader = sceneLoader<P007Care001, kLayout>(GameNumber::Care);

// Also the count that ends the game. Tags 1 to 5 mean a piece on the pet, so kInBinTag has to stay
// outside that range.
constexpr int kPieces = 5;
/// A piece on the pet is tagged with the number of its bone.
constexpr int kInBinTag = 20;
constexpr float kBinParked = 500.f;
constexpr float kBinFromEdge = 200.f;
constexpr float kAppearSeconds = 0.7f;
constexpr float kDropSeconds = 0.5f;

} // namespace

bool P007Care001::init()
{
    return PBase::init() && initStage(kLayout) && initObject();
}

bool P007Care001::initObject()
{
    bin_ = need("bin");
    petShadow_ = need("pet_s");
    headDirt_ = need("dirty_h");
    bodyDirt_ = need("dirty_b");
    for (int number = 1; number <= kPieces; ++number) {
        trashItems_.emplace_back(need(fmt::format("trash00{}", number)));
        binPlaces_.emplace_back(need<Node>(fmt::format("pos0{}", number)));
    }
    if (!isPlayable())
        return false;

    // The shadow is hidden by opacity alone, as it is not among getPetObjects(); objectVisitrue()
    // adds it for the fade.
    petShadow_->setOpacity(0);
    letPetPlay();
    hangDirt(headDirt_, bodyDirt_);
    park(*bin_, kBinParked);

    for (int number = 1; QXSprite * piece : trashItems_) {
        // The tag comes first because hangOnPet() builds the bone's name from it: piece 3 gets
        // "trash3". The place saved after that is where a missed piece flies back to.
        piece->setTag(number++);
        hangOnPet(piece);
        piece->saveCurrentPosition();
        piece->setEnabled(false, true);
        handleTouches(*piece, &P007Care001::onTrashTouchBegin, &P007Care001::onTrashTouchMove,
                      &P007Care001::onTrashTouchEnd);
    }
    handlePetTouches();
    objectVisifalse();
    return true;
}

void P007Care001::hangOnPet(Node* piece) const
{
    MyUtils::initHangingPoint(piece, petModel_.get(), fmt::format("trash{}", piece->getTag()));
}

// The entrance

void P007Care001::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    if (isPlayable())
        showObject();
}

std::vector<QXBase*> P007Care001::getPetObjects() const
{
    std::vector<QXBase*> objects{petModel_.get(), headDirt_.get(), bodyDirt_.get()};
    for (QXSprite* piece : trashItems_)
        objects.push_back(piece);
    return objects;
}

void P007Care001::objectVisifalse() const
{
    for (QXBase* object : getPetObjects())
        object->nodeInstance()->setVisible(false);
}

void P007Care001::objectVisitrue() const
{
    playParticleAt("particles/pets.plist", petModel_, petModel_->getContentSize().center() - Vec2{0.f, 50.f},
                   JTUtils::kParticleZ, 2.f);
    Common::sound.play("P006:008");

    std::vector<QXBase*> objects = getPetObjects();
    objects.push_back(petShadow_.get());
    for (const QXBase* object : objects) {
        Node* node = object->nodeInstance();
        // Transparent before visible, or the pet would flash up at full opacity. Cascading takes
        // the children along in the fade.
        node->setCascadeOpacityEnabled(true);
        node->setOpacity(0);
        node->setVisible(true);
        node->runAction(fadeIn(kAppearSeconds));
    }
}

void P007Care001::showObject() const
{
    objectVisitrue();
    playSoundLater(0.2f, "P007:006");
    slideIn(bin_, {visibleRect_.maxX() - kBinFromEdge, bin_->getPositionY()});
}

void P007Care001::startGame()
{
    PBase::startGame();
    if (!isPlayable())
        return;
    for (QXSprite* piece : trashItems_)
        piece->setEnabled(true, true);
    starBar_->show(true, 1.f, false);
    ArrowTip();
}

void P007Care001::ArrowTip()
{
    // With pieces 1 and 3 in the bin the tags read 20, 2, 20, 4, 5, so the hint starts at piece 2.
    // With all five in, none is shown.
    const auto piece = std::ranges::find_if(trashItems_, [](const auto& each) { return each->getTag() != kInBinTag; });
    // Where the bin stands, or is about to: without a wish to tell, the game starts while it still slides in.
    const Vec2 bin = sceneJson_->toWorld({visibleRect_.maxX() - kBinFromEdge, bin_->getPositionY()});
    if (piece != trashItems_.end())
        CareScene::ArrowTip((*piece)->getWorldPosition(), bin);
}

// Dragging

bool P007Care001::onTrashTouchBegin(Node* node, QXTouchEvent* /*event*/)
{
    ArrowTipStop();
    // A second finger is refused here, and the flag stays set for the piece that is already under
    // way.
    if (std::exchange(isDragging_, true))
        return false;
    MyUtils::removeHangingPoint(node, petModel_.get());
    Common::sound.play("Common:009");
    return true;
}

bool P007Care001::onTrashTouchMove(Node* node, QXTouchEvent* /*event*/)
{
    // The counter starts at 100 and grows with each move, so the piece dragged last lies above
    // those dragged before it.
    node->setLocalZOrder(dragZOrder_++);
    // endDrag() clears the flag, so the bin bounces once per drag and not at each move.
    if (!std::exchange(isBinBounced_, true)) {
        const float scale = bin_->getSavedScale();
        bin_->runAction(sequence(scaleTo(0.1f, 1.2f * scale), scaleTo(0.1f, scale)));
    }
    return true;
}

void P007Care001::onTrashTouchEnd(Node* node, QXTouchEvent* /*event*/)
{
    auto* piece = static_cast<QXSprite*>(node);
    if (MyUtils::isNodeIntersectOtherNode(piece, bin_)) {
        dropIntoBin(piece);
        return;
    }
    // The bone takes over only at the end, or the piece would jump there.
    piece->runAction(sequence(moveTo(kReturnSeconds, piece->getSavedPosition()), call([this, piece] {
                                  hangOnPet(piece);
                                  endDrag();
                                  ArrowTip();
                              })));
}

void P007Care001::dropIntoBin(QXSprite* piece)
{
    // Read before the piece is added: the first piece goes to index 0, the fifth to index 4.
    const Vec2 place = binPlaces_.at(binItems_.size())->getPosition();
    binItems_.emplace_back(piece);
    const int count = static_cast<int>(binItems_.size());

    piece->setEnabled(false, true);
    piece->setTag(kInBinTag);
    GameUtils::layerChange(piece, bin_);
    piece->setScale(1.f);
    // The first piece gets 2 and the fifth 6, so later ones lie on top.
    piece->setLocalZOrder(count + 1);
    piece->runAction(moveTo(kDropSeconds, place));

    later(kDropSeconds, [this, place, count] {
        playParticleAt("particles/magic.plist", bin_, place, JTUtils::kParticleZ);
        endDrag();
        Common::sound.play("P007:005");
        if (count == kPieces)
            celebrate();
    });
}

void P007Care001::endDrag()
{
    isBinBounced_ = false;
    isDragging_ = false;
}

void P007Care001::celebrate()
{
    starBar_->lightToStar(1);
    RandPlayAnimation();
    // Two seconds of cheering, then one of sparkle: the bath is opened three seconds after the
    // last piece has landed.
    later(2.f, [this] {
        playParticleAt("particles/yellowstar.plist", sceneJson_, headDirt_->getPosition(), kSparkleZ);
        Common::sound.play("Common:057");
        later(1.f, [this] { goOnTo(GameNumber::CareBath); });
    });
}

void P007Care001::RandPlayAnimation() const
{
    petModel_->playAnimation(rng::below(2) == 0 ? "aniClick" : "aniHappy", true);
    playPetVoice(1);
}

} // namespace mirel
