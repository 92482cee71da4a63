// The decoration bar, and what it changes on the map: the background, the buildings and seven things to play with.

#include "flow/hub/Hub.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/core.h>

namespace mirel {
namespace {

constexpr char kBackgrounds[] = "p002_bg";
constexpr char kBuildings[] = "p002_building";
constexpr char kDecorations[] = "p002_deco";

constexpr float kCategorySpacing = 30.f;
constexpr float kBarLift = 50.f;

constexpr int kCottageCount = 4;
constexpr int kBackgroundPieces = 4;
constexpr int kWeatherParticles = 3;

constexpr int kDecorationCount = 7;
constexpr int kFountain = 5;
constexpr int kBalloon = 6;
constexpr int kRainbow = 7;
/// From its left foot, where it stands, to its middle.
constexpr Vec2 kRainbowSparkleOffset{300.f, 200.f};

constexpr int kChangesPerPraise = 4;
/// Lasts from one visit to the hub to the next.
int changeCount = 0;

void setPicture(const QXLayerJson& map, const std::string& sprite, const std::string& file)
{
    // A sprite that the layout lacks is passed over, so callers can run through fixed ranges of
    // names.
    if (QXSprite* node = map.getSubSprite(sprite))
        node->loadSpriteTexture("game/02_main/" + file);
}

std::vector<ParticleSystem*> backgroundSparkles(const QXLayerJson& map)
{
    std::vector sparkles{map.getSubParticle("bgchange"), map.getSubParticle("bgchange02")};
    // A name that the layout lacks gives null. Dropping it here lets callers use each pointer
    // without a check.
    std::erase(sparkles, nullptr);
    return sparkles;
}

/// One in each entry.
std::vector<ParticleSystem*> buildingSparkles(const QXLayerJson& map)
{
    std::vector<ParticleSystem*> sparkles;
    // These sparkles share one name, so they are looked up under each child of the map in turn; a
    // single lookup would yield one at most.
    for (const Node* entry : map.getChildren()) {
        if (auto* sparkle = entry->getChildByName<ParticleSystem>("buildingchange"))
            sparkles.push_back(sparkle);
    }
    return sparkles;
}

void prepareParticles(const QXLayerJson& map)
{
    for (const auto& sparkles : {backgroundSparkles(map), buildingSparkles(map)}) {
        for (ParticleSystem* sparkle : sparkles) {
            // Stopped until a change of style starts them again with resetSystem.
            sparkle->stopSystem();
            sparkle->setPositionType(ParticleSystem::PositionType::Relative);
        }
    }
    // The weather is not stopped, unlike the sparkles above; it only gets its position type here.
    for (int index = 0; index < kWeatherParticles; ++index) {
        if (ParticleSystem* weather = map.getSubParticle(fmt::format("Particle_{}", index)))
            weather->setPositionType(ParticleSystem::PositionType::Relative);
    }
}

// The fountain has no click animation: a tap restarts its spray, if the layout has one. The others
// queue their animations and end in the idle loop. For the balloon that is aniClick, aniReturn,
// then aniIdle for good; the rest go from aniClick straight to aniIdle.
void playWith(QXSkeletonAnimation& decoration, int number, ParticleSystem* spray)
{
    Common::sound.play("Common:055");
    if (number == kFountain) {
        if (spray)
            spray->resetSystem();
        return;
    }
    decoration.playAnimation("aniClick");
    if (number == kBalloon)
        decoration.addAnimation("aniReturn");
    decoration.addAnimation("aniIdle", true);
}

} // namespace

void P010::initDecoList()
{
    const auto* save = GameSaveData::getInstance();
    // The save counts styles from 0, the menu and the picture folders from 1. A saved 0 is
    // therefore item 1 and folder 001.
    const int buildings = save->getBuildingIndex() + 1;
    const int background = save->getBgIndex() + 1;
    initDecorations();
    showBuildings(buildings);
    showBackground(background);
    prepareParticles(*sceneJson_);

    // The map already has its saved look by now, so the hub is complete to the eye even when no
    // bar can be made.
    decoBar_ = ScrollDoubleLayer::create(_eDirection::Left, menuLayer_);
    if (!decoBar_)
        return;
    decoBar_->initCategoryIcons({kBackgrounds, kBuildings, kDecorations}, kCategorySpacing);
    decoBar_->onItemClicked = [this](ItemIcon* item, QXTouchEvent*) { onItemDragEnd(item); };
    // Dropping an item does the same as tapping it, wherever it is let go. This copies the
    // callback, so it has to follow the assignment above.
    decoBar_->onDragoutNodeEnded = decoBar_->onItemClicked;
    decoBar_->onHideByTouchOutside = [this] { showDecoButton(); };
    decoBar_->setPositionY(decoBar_->getPositionY() + kBarLift);
    decoBar_->hideOnTouchOutside = true;

    // Several decorations can stand at once, so each gets its own mark, while buildings and
    // backgrounds have one chosen style each.
    for (int number = 1; number <= kDecorationCount; ++number)
        decoBar_->setItemIsSelected(kDecorations, number, save->getIsDeco(number));
    decoBar_->setItemIsSelected(kBuildings, buildings, true);
    decoBar_->setItemIsSelected(kBackgrounds, background, true);
}

void P010::initDecorations()
{
    // The click callbacks below copy this Ref, which keeps the spray alive for as long as they can
    // be called. It may be null, and playWith checks for that.
    const Ref<ParticleSystem> spray = sceneJson_->getSubParticle("005particle");
    if (spray)
        spray->stopSystem();

    for (int number = 1; number <= kDecorationCount; ++number) {
        QXSkeletonAnimation* decoration = sceneJson_->getSubSkeleton(fmt::format("deco{:03}", number));
        // Added even when null, so that a decoration's index stays its number less one: deco005 is
        // at index 4 whatever else is lacking.
        decorations_.emplace_back(decoration);
        if (!decoration)
            continue;
        decoration->setVisible(GameSaveData::getInstance()->getIsDeco(number));
        decoration->noClickMoveEffect();
        // The rainbow gets neither the idle loop nor a tap here. Its animations are started by
        // toggleDecoration when it is placed.
        if (number == kRainbow)
            continue;
        decoration->playAnimation("aniIdle", true);
        decoration->setOnClick([=](Node*, QXTouchEvent*) { playWith(*decoration, number, spray); });
    }
}

void P010::showBuildings(int style)
{
    for (int cottage = 1; cottage <= kCottageCount; ++cottage) {
        // The style is used twice, for the folder and for the file: style 2 and cottage 3 load
        // building/002/002_03.png into building003.
        setPicture(*sceneJson_, fmt::format("building{:03}", cottage),
                   fmt::format("building/{0:03}/{0:03}_{1:02}.png", style, cottage));
    }
    // An entry's picture is named after its game instead: style 2 and game 4 load
    // building/002/p004.png into the sprite 004.
    for (int game = 1; game <= kEntryCount; ++game)
        setPicture(*sceneJson_, fmt::format("{:03}", game), fmt::format("building/{:03}/p{:03}.png", style, game));
}

void P010::showBackground(int style)
{
    for (int piece = 1; piece <= kBackgroundPieces; ++piece) {
        setPicture(*sceneJson_, fmt::format("bg{:03}", piece),
                   fmt::format("bg/{0:03}/{0:03}_{1:02}.png", style, piece));
        // Each piece has a second sprite with the suffix _s, which must change with it: style 3
        // and piece 1 load 003_01.png and 003_s_01.png together.
        setPicture(*sceneJson_, fmt::format("bg{:03}_s", piece),
                   fmt::format("bg/{0:03}/{0:03}_s_{1:02}.png", style, piece));
    }
}

// Choosing

void P010::onDecoButtonClick(Node* node, QXTouchEvent* event)
{
    if (!canClick_ || !decoBar_)
        return;
    PBase::onDecoButtonClick(node, event);

    auto* save = GameSaveData::getInstance();
    if (save->getIsFirstClickDecoBtn()) {
        save->setIsFirstClickDecoBtn(false);
        JTUtils::playVoice("P002:001");
    }
    decoBar_->show();
}

void P010::onItemDragEnd(ItemIcon* item)
{
    changeTool(item->getCategory(), item->getIndex());
    decoBar_->resumeScroll(item);
}

void P010::changeTool(std::string_view category, int index)
{
    // At most one of the three matches the category, and it answers whether something new was put
    // up. Choosing the current style again, or taking a decoration away, does not count. The
    // categories share one counter, so two backgrounds, a building and a balloon bring the praise,
    // and counting starts over.
    const bool isNew = (category == kBuildings && changeBuildings(index)) ||
                       (category == kBackgrounds && changeBackground(index)) ||
                       (category == kDecorations && changeDecoration(index));
    if (isNew && ++changeCount == kChangesPerPraise) {
        changeCount = 0;
        JTUtils::playVoice("P002:002");
    }
}

bool P010::changeBuildings(int style)
{
    auto* save = GameSaveData::getInstance();
    if (style == save->getBuildingIndex() + 1)
        return false;
    moveMainSceneBuildAndBg();
    // Saved less one, to match the + 1 of the comparison above and of initDecoList.
    save->setBuildingIndex(style - 1);
    showBuildings(style);
    for (ParticleSystem* sparkle : buildingSparkles(*sceneJson_))
        sparkle->resetSystem();
    return true;
}

bool P010::changeBackground(int style)
{
    auto* save = GameSaveData::getInstance();
    if (style == save->getBgIndex() + 1)
        return false;
    for (ParticleSystem* sparkle : backgroundSparkles(*sceneJson_))
        sparkle->resetSystem();
    moveMainSceneBuildAndBg();
    save->setBgIndex(style - 1);
    showBackground(style);
    return true;
}

/// True when it is being placed, rather than taken away.
bool P010::changeDecoration(int number)
{
    // Checked before anything is indexed: 1 to 7 become 0 to 6, and a decoration that the layout
    // lacks changes nothing.
    if (number < 1 || number > kDecorationCount || !decorations_[number - 1])
        return false;
    // The move that is under way may be about to place this very decoration.
    endScriptedMove();
    // The toggle is handed over to follow the scroll, so the change happens where the player can
    // see it.
    scrollDecorationToVisible(decorations_[number - 1], [this, number] { toggleDecoration(number); });
    return !GameSaveData::getInstance()->getIsDeco(number);
}

void P010::toggleDecoration(int number)
{
    QXSkeletonAnimation* decoration = decorations_[number - 1];
    // Beside the decoration rather than on it, so that the sparkle shows when that vanishes too.
    const Vec2 middle = decoration->getPosition() + (number == kRainbow ? kRainbowSparkleOffset : Vec2{});
    GameUtils::playParticleToNode2(decoration->getParent(), "particles/magic002.plist", middle, true, kTopZ);

    // What is on the map decides, and the save follows it, so that initDecorations can restore the
    // same picture on the next visit.
    const bool isPlaced = !decoration->isVisible();
    GameSaveData::getInstance()->setIsDeco(number, isPlaced);
    decoration->setVisible(isPlaced);
    if (number == kRainbow && isPlaced) {
        decoration->playAnimation("aniEnter");
        decoration->addAnimation("aniIdle", true);
        // Applies the entrance's first pose at once. Otherwise the rainbow could be drawn for a
        // frame in the pose it had before.
        decoration->update(0.f);
    }
}

} // namespace mirel
