/*
 * Fits a loaded 3D model into the node framework: it plays the model's animations, tests touches
 * with a camera ray, and clones and measures the node. Loading stores the model's file name, which
 * playAnimation and clone reuse. The hit test and the debug lines share one touch box, so the box
 * drawn is the box a finger can hit.
 */
#include "framework/nodes/QXSprite3D.h"

#include "engine/actions/Actions.h"

namespace mirel {
namespace {

constexpr Rgba kDebugGreen{0, 255, 0, 255};

} // namespace

QXSprite3D* QXSprite3D::create(std::string_view modelFile, Camera* camera)
{
    auto* sprite = makeWith<QXSprite3D>([&](QXSprite3D& made) { return made.initWithFile(modelFile, camera); });
    if (sprite)
        sprite->setContentSize(sprite->getBoundingBox().size());
    return sprite;
}

QXSprite3D* QXSprite3D::create(std::string_view modelFile, std::string_view textureFile, Camera* camera)
{
    QXSprite3D* sprite = create(modelFile, camera);
    // An empty texture name leaves the model's own pictures in place; clone relies on this when it
    // passes on an empty textureFile_.
    if (sprite && !textureFile.empty()) {
        sprite->setTexture(textureFile);
        sprite->textureFile_ = textureFile;
    }
    return sprite;
}

bool QXSprite3D::initWithFile(std::string_view modelFile, Camera* camera)
{
    setCamera3d(camera);
    if (!initWithModel(modelFile))
        return false;
    modelFile_ = modelFile;
    return true;
}

Action* QXSprite3D::playAnimation(float from, float duration, int times, bool stopOthers)
{
    return playAnimation({}, {}, from, duration, times, stopOthers);
}

Action* QXSprite3D::playAnimation(std::string_view file, std::string_view name, float from, float duration, int times,
                                  bool stopOthers)
{
    Action* once = animateModel(file.empty() ? modelFile_ : file, name, from, duration);
    // A missing animation returns before anything is stopped. The stop in turn comes before
    // runAction, or it would end the new action too.
    if (!once)
        return nullptr;
    if (stopOthers)
        stopAllActions();
    return runAction(times < 1 ? forever(once) : repeat(once, times));
}

bool QXSprite3D::containsTouchLocation(const Touch& touch)
{
    const Ref<Camera> camera = getCameraInUse();
    return camera && getTouchAABB().isHitBy(camera->getRayThrough(touch.location), lift(getNodeToWorld()));
}

void QXSprite3D::setDebugDrawEnabled(bool enabled)
{
    if (enabled == isDebugDrawEnabled())
        return;
    if (enabled) {
        debugLines_ = DrawNode3D::create();
        addChild(debugLines_);
        scheduleUpdate();
    } else {
        // The exchange empties the field first, while the reference it returns keeps the node
        // alive until removeChild is done.
        removeChild(std::exchange(debugLines_, nullptr));
    }
}

void QXSprite3D::update(float /*dt*/)
{
    if (!debugLines_)
        return;
    debugLines_->clear();
    if (const Box3 box = getTouchAABB(); !box.isEmpty())
        debugLines_->drawCube(box.getCorners(), kDebugGreen);
}

Rect QXSprite3D::getContentRectInWorld()
{
    // The bounding box is in the parent's space, so the parent's transform takes it to the world.
    return getParent() ? getParent()->getNodeToWorld().apply(getBoundingBox()) : getBoundingBox();
}

QXBase* QXSprite3D::clone(bool withTouch, bool cloneOthers)
{
    QXSprite3D* copy = create(modelFile_, textureFile_);
    if (!copy)
        return nullptr;
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneSubNodes(this, copy, withTouch, cloneOthers);
    return copy;
}

} // namespace mirel
