/*
 * Shows the level and the experience towards the next, and raises the level when the bar is full.
 * Both values live in the save; the badge itself remembers the points that the current level needs
 * and the two levels that isLevelUp compares. addExp stores first, then refreshes the bar and the
 * number, and sends the icons last, so the display is already up to date while they fly.
 */
#include "components/badges/Level.h"

#include "components/SharedLayout.h"
#include "components/badges/RewardFlight.h"
#include "components/util/Labels.h"
#include "config/ConfigLanguageSetting.h"
#include "framework/layout/QXLayerJson.h"
#include "services/GameSaveData.h"

#include <algorithm>

namespace mirel {

namespace {

/// The Chinese word before the number is wider than the others.
constexpr float kChineseShift = 8.f;

/// A bar that fills the sprite's picture from the bottom, in the sprite's place.
ProgressBar* replaceByBar(Sprite& sprite)
{
    ProgressBar* bar = ProgressBar::create(&sprite);
    bar->setMidpoint({0.5f, 0.f});
    bar->setBarChangeRate({0.f, 1.f});
    bar->setPosition(sprite.getPosition());
    bar->setScale(sprite.getScaleXY());
    // Needs the sprite's parent and z-order, so it has to happen before the sprite is removed.
    sprite.getParent()->addChild(bar, sprite.getLocalZOrder(), "exp_bar");
    sprite.removeFromParent();
    return bar;
}

} // namespace

bool Level::init()
{
    const QXLayerJson* layout = QXLayerJson::create(kSharedLayoutFile);
    QXLayer* picture = layout ? layout->getSubLayer("level") : nullptr;
    if (!QXButton::init() || !picture)
        return false;
    auto* filling = picture->getChildByName<Sprite>("level");
    levelLabel_ = picture->getChildByName<Label>("numberlevel_lbl");
    if (!filling || !levelLabel_)
        return false;

    picture->setPosition({});
    addChild(picture);
    expBar_ = replaceByBar(*filling);
    if (ConfigLanguageSetting::instance()->isChinese())
        levelLabel_->setPositionX(levelLabel_->getPositionX() + kChineseShift);
    GameUtils::setLableString(picture->getChildByName<Label>("jiaobiaolevel_lbl"), kLevelWordMessage);

    // Has to come before updataProcess: sumExpCnt_ starts at 1, so a single stored point would
    // already count as a full bar.
    updataSumExpCnt();
    updataProcess();
    updataLevel();
    return true;
}

void Level::addExp(const Node* from, Vec2 offset, int count, const Callback& done)
{
    // Both start equal, so isLevelUp turns true only if updataProcess raises curLevel_ in this
    // call; at kMaxLevel it does not.
    lastLevel_ = curLevel_ = GameSaveData::getInstance()->getRoleLevel();
    addExpCnt(count);
    updataProcess();
    updataLevel();
    RewardFlight::launch(*this, "game/02_main/levelflyicon.png", toLocal(from->getWorldPosition()) + offset, count, {},
                         done);
}

void Level::addExpCnt(int points)
{
    GameSaveData* save = GameSaveData::getInstance();
    save->setExpCnt(save->getExpCnt() + points);
}

void Level::updataSumExpCnt()
{
    const int level = GameSaveData::getInstance()->getRoleLevel();
    sumExpCnt_ = level <= 3 ? 2 : level <= 6 ? 3 : level <= 10 ? 4 : 5;
}

void Level::updataProcess()
{
    GameSaveData* save = GameSaveData::getInstance();
    // At level 3, which needs 2 points, 1 stored and 2 added make 3: the level becomes 4, the
    // experience 0, and the next bar needs 3.
    if (save->getExpCnt() >= sumExpCnt_) {
        const auto promotion = GameSaveData::transaction();
        curLevel_ = std::min(save->getRoleLevel() + 1, kMaxLevel);
        save->setRoleLevel(curLevel_);
        save->setExpCnt(0);
        updataSumExpCnt();
    }
    expBar_->setPercentage(100.f * static_cast<float>(save->getExpCnt()) / static_cast<float>(sumExpCnt_));
}

void Level::updataLevel()
{
    levelLabel_->setString(std::to_string(GameSaveData::getInstance()->getRoleLevel()));
}

} // namespace mirel
