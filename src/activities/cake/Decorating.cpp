/*
 * Sets up the decorating step and gives out its third star. The layout's nodes are found first,
 * then the markers are hidden and the tools and the layer menu built; begin opens the layer menu,
 * and the cream and the decorations follow from there. Both later parts report a chosen item to
 * checkIsNeed, which shares wishMet_ with the reminder.
 */
#include "activities/cake/Decorating.h"

#include "components/tips/Pettips.h"
#include "services/GameSaveData.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p004_cake004.json";
const PLoader kLoader = sceneLoader<P004_4>(GameNumber::CakeDecorating);

/// Above every layer.
constexpr int kColorHintZ = 700;
constexpr int kWishStars = 3;

} // namespace

void P004_4::asyncLoadSceneResource()
{
    QXLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P004_4::init()
{
    return initStep(kLayout);
}

void P004_4::findNodes()
{
    stand_ = need("oven005_2");
    sponge_ = need("purple");
    colorHint_ = need("colorhint");
    plainCake_ = need("finish");
    toolShelf_ = need("layer01");
    toolModels_ = {need("cream_1"), need("cream_2"), need("cream_3")};
    price_ = need<Label>("number");
    creamParticle_ = need<ParticleSystem>("cream");
    for (int style = 0; style < kStyles; ++style) {
        // Styles count from 0 here and from 1 in the layout: style 0 is ear001, style 7 is ear008.
        earPlaces_.at(style) = need<Node>(fmt::format("ear{:03}", style + 1));
        hornPlaces_.at(style) = need<Node>(fmt::format("horn{:03}", style + 1));
    }
}

void P004_4::prepare()
{
    colorHint_->setLocalZOrder(kColorHintZ);
    plainCake_->setVisible(false);
    for (int style = 0; style < kStyles; ++style) {
        earPlaces_.at(style)->setVisible(false);
        hornPlaces_.at(style)->setVisible(false);
    }
    initTools();
    initLayerMenu();
}

void P004_4::begin()
{
    restoreStars();
    offerLayers();
    playSoundLater("P004:001", 0.5f);
}

void P004_4::onSnapshotBefore()
{
    CakeScene::onSnapshotBefore();
    hideForPhoto(layerMenu_);
    hideForPhoto(decoMenu_);
}

void P004_4::remindOfWish()
{
    if (pettips_ && !wishMet_)
        pettips_->show(SKE_DIR::Up);
}

bool P004_4::checkIsNeed(std::string_view itemKey)
{
    if (!Pettips::isRightItem(itemKey))
        return false;
    // The first match sets the flag and pays out; a later one still returns true but lights and
    // saves nothing more.
    if (!std::exchange(wishMet_, true)) {
        if (pettips_)
            pettips_->complete();
        starBar_->lightToStar(kWishStars);
        GameSaveData::getInstance()->setp004HeartNum(kWishStars);
    }
    return true;
}

} // namespace mirel
