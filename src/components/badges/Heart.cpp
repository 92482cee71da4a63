/*
 * Shows the stored hearts and lets won ones fly to the badge's origin. The save is written at
 * once, while heartsInFlight_ remembers how many of the new hearts are still on their way; the
 * label leaves those out and catches up as they arrive. Changes made through the badge go through
 * updateHeartCount, and the label is refreshed by showLandedCount.
 */
#include "components/badges/Heart.h"

#include "components/SharedLayout.h"
#include "components/badges/RewardFlight.h"
#include "framework/layout/QXLayerJson.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {

bool Heart::init()
{
    const QXLayerJson* layout = QXLayerJson::create(kSharedLayoutFile);
    QXLayer* picture = layout ? layout->getSubLayer("star_bar_layer") : nullptr;
    countLabel_ = picture ? picture->getChildByName<Label>("star_lbl") : nullptr;
    if (!QXButton::init() || !countLabel_)
        return false;

    // Flights end at the badge's origin, so the picture is placed there too.
    picture->setPosition({});
    addChild(picture);
    addHeartCnt(0);
    return true;
}

void Heart::onEnterTransitionDidFinish()
{
    QXButton::onEnterTransitionDidFinish();
    changeListener_ = events().on(GameSaveData::kHeartsChangedEvent, [this](const std::any&) { showLandedCount(); });
}

void Heart::onExit()
{
    QXButton::onExit();
    changeListener_.reset();
}

void Heart::updateHeartCount(int delta)
{
    GameSaveData* save = GameSaveData::getInstance();
    // Summed in 64 bits so that a huge delta cannot overflow before the clamp. With 997 stored,
    // adding 5 gives 999.
    heartCnt_ =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{delta} + save->getGameHeartCnt(), 0, kMaxHearts));
    save->setGameHeartCnt(heartCnt_);
}

void Heart::addHeartCnt(int delta, bool refreshLabel)
{
    updateHeartCount(delta);
    if (refreshLabel)
        showLandedCount();
}

void Heart::showLandedCount()
{
    const GameSaveData* save = GameSaveData::getInstance();
    const int landed = std::max(save->getGameHeartCnt() - heartsInFlight_ - save->getHeartsToShow(), 0);
    countLabel_->setString(fmt::format("{:02}", landed));
}

// Flights

void Heart::addHeart(const Node* from, Vec2 offset, int count, const Callback& done)
{
    addHeart(from->getWorldPosition(), offset, count, done);
}

void Heart::addHeart(Vec2 worldPoint, Vec2 offset, int count, const Callback& done)
{
    if (count < 1)
        return;
    storeForFlight(count, count);
    RewardFlight::launch(
        *this, "game/02_main/heart.png", toLocal(worldPoint) + offset, count, [this] { onHeartArrived(); }, done);
}

void Heart::addHeart(const std::vector<Node*>& hearts, int count, const Callback& done)
{
    if (count < 1 || hearts.empty())
        return;
    storeForFlight(count, static_cast<int>(hearts.size()));
    for (int turn = 0; Node * heart : hearts) {
        // The flight ends at the origin of the piece's parent, so the heart must belong to the
        // badge before it is sent.
        GameUtils::layerChange(heart, this);
        RewardFlight::send(
            *heart, turn, [this] { onHeartArrived(); }, turn + 1 == count ? done : Callback{});
        ++turn;
    }
}

void Heart::flyInStored(Vec2 worldPoint, int count, int stored, const Callback& done)
{
    if (count < 1)
        return;
    heartsInFlight_ += std::clamp(stored, 0, count);
    showLandedCount();
    RewardFlight::launch(
        *this, "game/02_main/heart.png", toLocal(worldPoint), count, [this] { onHeartArrived(); }, done);
}

void Heart::storeForFlight(int count, int flying)
{
    const int before = GameSaveData::getInstance()->getGameHeartCnt();
    updateHeartCount(count);
    // Counts the real gain, not what was asked for: from 997, five hearts store only 2, so 2 are
    // in flight though five pieces fly. Of 10 hearts shown by 3 pieces, 3 are in flight and the
    // other 7 count at once.
    heartsInFlight_ += std::clamp(heartCnt_ - before, 0, flying);
}

void Heart::onHeartArrived()
{
    Common::sound.play("Common:008");
    // Pieces beyond the real gain arrive too, and must not take the number below 0.
    heartsInFlight_ = std::max(heartsInFlight_ - 1, 0);
    showLandedCount();
}

} // namespace mirel
