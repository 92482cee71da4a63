/*
 * Builds the rows for the girl and the seven pets in layers. character() sets what they all share,
 * then girl() or pet() adds the paths, points and animations of its kind, and InitData() hands the
 * list to ConfigDataTemplate. Because the shared values come first, a later layer can override
 * them.
 */
#include "config/ModelConfig.h"

#include <fmt/format.h>

namespace mirel {
namespace {

ModelConfig character(std::string name)
{
    ModelConfig model;
    model.key = std::move(name);
    model.idleAnimation = "aniIdle";
    model.startAnimation = "aniIdle";
    model.bubbleScale = "{-1.0, 1.0}";
    // Over the limit of 100, so the bubble doesn't time out.
    model.bubbleShowTime = 101.f;
    model.bubbleInterval = 8.f;
    return model;
}

ModelConfig girl()
{
    ModelConfig model = character("mirel");
    model.iconPath = "/game/03_minigame/p006/icon/npc/001.png";
    model.skeletonPath = "game/skeleton/p001/mirel";
    model.pointA = "{0, 450}";
    model.bubblePosition = "{82, 638}";
    model.pointB = "{0,400}";
    model.autoAnimations = "aniHair#aniLookup#aniNod#aniSalute#aniSmile#aniWow";
    model.clickAnimations = "aniSmile#aniHair#aniWand#aniSalute#aniWow#aniLookup#aniNod#"
                            "aniFunnyface002#aniFunnyface005";
    model.contentRect = "0,0,180,730";
    return model;
}

ModelConfig pet(std::string name, int skeleton, std::string contentRect)
{
    ModelConfig model = character(std::move(name));
    model.isAnimal = true;
    // The number is padded to three digits and used twice: 4 gives
    // "game/skeleton/p007/pet004/pet004".
    model.skeletonPath = fmt::format("game/skeleton/p007/pet{0:03}/pet{0:03}", skeleton);
    model.pointA = "{0, 110}";
    model.bubblePosition = "{90, 350}";
    model.pointB = "{0,110}";
    model.autoAnimations = "aniClick#aniHappy";
    model.clickAnimations = "aniClick#aniHappy#aniWalk#aniSad";
    model.contentRect = std::move(contentRect);
    return model;
}

std::vector<ModelConfig> buildRows()
{
    // A pet's name and skeleton number must agree with kPets in ScrollItemsConfig.cpp, where the
    // same number picks the name: kitty is 4 in both.
    return {
        girl(),
        pet("sheep", 1, "-320,-6,640,920"),
        pet("unicorn", 2, "-260,-6,520,920"),
        pet("elephant", 3, "-370,-6,740,920"),
        pet("kitty", 4, "-320,-6,640,920"),
        pet("mouse", 5, "-360,-6,720,920"),
        pet("cow", 6, "-350,-6,700,920"),
        pet("dog", 7, "-350,-6,700,920"),
    };
}

} // namespace

void ModelConfig::InitData()
{
    ConfigDataTemplate<ModelConfig>::ensureBuilt(buildRows);
}

} // namespace mirel
