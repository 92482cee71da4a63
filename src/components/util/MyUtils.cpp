/*
 * Moves props in and out with sound, hangs them on skeleton bones, tests nodes for overlap and
 * runs the finger hint. Nothing is kept here between calls: the functions work on the nodes they
 * are given. The overloads for a Model or a ScrollLayer only adapt the arguments and forward to
 * the general ones.
 */
#include "components/util/MyUtils.h"

#include "components/menus/ScrollLayer.h"
#include "components/model/Model.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QXSprite.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTTipHelper.h"

namespace mirel::MyUtils {
namespace {

// Added to the starting point only: (500, 300) becomes (420, 290).
constexpr Vec2 kIntoMenu{-80.f, -10.f};
constexpr float kFingerMoveTime = 2.f;
constexpr float kFingerPause = 5.f;

std::string_view keyOf(MoveSound sound)
{
    switch (sound) {
    case MoveSound::Slide: return "Common:MoveIn";
    case MoveSound::Chime: return "Common:UI4";
    default: return {};
    }
}

void playLeavingSounds(MoveSound sound)
{
    if (sound != MoveSound::None)
        Common::sound.play(keyOf(sound), 0.f, sound == MoveSound::Slide ? 0.4f : 0.5f);
    Common::sound.play("Common:007", 0.f, 0.5f);
    Common::sound.play("Common:006");
}

} // namespace

void moveInItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, std::function<void()> then, MoveSound sound)
{
    if (node) {
        // The steps run in turn, so with a wait of 1 and a move of 0.5 seconds `then` comes after
        // 1.5. BackOut runs a little past `to` and settles back.
        node->runAction(sequence(placeAt(from), delay(wait), showSelf(), Common::soundAction(keyOf(sound)),
                                 eased(Ease::BackOut, moveTo(seconds, to)), call(std::move(then))));
    }
}

void moveOutItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, std::function<void()> then, MoveSound sound)
{
    if (node) {
        // The sound is captured by value because the lambda runs after the wait, when the
        // parameter is gone. Nothing here hides the node at `to`; that is left to `then`.
        node->runAction(sequence(placeAt(from), delay(wait), showSelf(), call([sound] { playLeavingSounds(sound); }),
                                 eased(Ease::BackIn, moveTo(seconds, to)), call(std::move(then))));
    }
}

void initHangingPoint(Node* sprite, QXSkeletonAnimation* skeleton, std::string_view bone)
{
    if (sprite && skeleton)
        skeleton->bindNodeToBone(sprite, bone);
}

void initHangingPoint(Node* sprite, Model* model, std::string_view bone)
{
    if (model)
        initHangingPoint(sprite, model->getSkeleton(), bone);
}

void removeHangingPoint(Node* sprite, QXSkeletonAnimation* skeleton)
{
    if (skeleton)
        skeleton->removeBindNode(sprite);
}

void removeHangingPoint(Node* sprite, Model* model)
{
    if (model)
        removeHangingPoint(sprite, model->getSkeleton());
}

Rect getCollideRectInNode(Node* node, const Node* space, Size factors)
{
    if (!node)
        return {};

    QXBase* base = QXBase::convertToQXBase(node);
    const Rect world = base ? base->getContentRectInWorld() : node->getWorldBoundingBox();
    const Vec2 corner = space ? space->toLocal(world.origin()) : world.origin();
    const Size size{world.width * factors.width, world.height * factors.height};
    // Half the old size minus half the new one shifts the corner so that the middle stays: 100 x
    // 40 with factors of 0.5 gives 50 x 20, moved by (25, 10).
    return {corner + world.size().center() - size.center(), size};
}

bool isNodeIntersectOtherNode(Node* a, Node* b, Size factorsA, Size factorsB)
{
    if (!a || !b)
        return false;
    // Both rectangles need one common space. If `b` has no parent this is null, and both stay in
    // world coordinates.
    const Node* space = b->getParent();
    return getCollideRectInNode(a, space, factorsA).intersects(getCollideRectInNode(b, space, factorsB));
}

void ArrowTip(Node* host, Vec2 from, Vec2 to, float wait)
{
    if (!host)
        return;
    QXSprite* finger = JTTipHelper::playFingerDragTip(host, host->toLocal(from), host->toLocal(to), wait, kEndless, {},
                                                      kFingerMoveTime, kFingerPause);
    if (finger)
        finger->setRotation(0.f);
}

void ArrowTip(ScrollLayer* menu, Vec2 from, Vec2 to, float wait)
{
    // The cast picks the Node overload; without it this function would call itself for ever.
    ArrowTip(static_cast<Node*>(menu), from + kIntoMenu, to, wait);
}

void stopArrowTip(Node* host)
{
    JTTipHelper::stopFingerDragTip(host);
}

void setVisArrowTip(Node* host)
{
    JTTipHelper::stopFingerDragTip3(host);
}

Model* CreateApet(Model* current, Node* placeholder, int index)
{
    // With an empty saved name no model is created. When one is, `current` is left as it was, and
    // the caller has to deal with it.
    const std::string name = index == GameSaveData::kNone ? "elephant" : GameSaveData::getSavePetsName(index);
    return name.empty() ? current : Model::create(placeholder, name);
}

} // namespace mirel::MyUtils
