/*
 * Creates skeleton nodes from cached data or from data of their own, plays their animations by
 * name and copies them. Playing and querying look the name up first, and a failed lookup ends in
 * null, zero or -1. Playing backwards rests on the sign of the node's time scale, which
 * `playAnimation` makes positive again. Each frame moves the skeleton first, and then what depends
 * on it.
 */
#include "framework/nodes/QXSkeletonAnimation.h"

#include "framework/nodes/QXSkeletonDataCache.h"

namespace mirel {
namespace {

/// A loop that is played backwards starts this many passes in.
constexpr float kReversePasses = 10000.f;
/// Stops short of the end, where the animation would count as complete.
constexpr float kReverseHeadStart = 0.01f;

} // namespace

QXSkeletonAnimation* QXSkeletonAnimation::createWithFile(std::string_view name, float scale)
{
    return createWithFile(std::string(name) + ".json", std::string(name) + ".atlas", scale);
}

QXSkeletonAnimation* QXSkeletonAnimation::createWithFile(std::string_view skeletonFile, std::string_view atlasFile,
                                                         float /*scale*/)
{
    return createWithData(QXSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile));
}

QXSkeletonAnimation* QXSkeletonAnimation::createWithData(QXSkeletonData* shared)
{
    QXSkeletonAnimation* node = shared ? createWithData(shared->getSkeletonData()) : nullptr;
    // The reference keeps the shared data alive for as long as this node uses it.
    if (node)
        node->sharedData_ = shared;
    return node;
}

QXSkeletonAnimation* QXSkeletonAnimation::createWithData(const SkeletonData* data)
{
    return data ? make<QXSkeletonAnimation>(data) : nullptr;
}

QXSkeletonAnimation* QXSkeletonAnimation::createWithFile(std::string_view skeletonFile, const Atlas& atlas, float scale)
{
    std::string problem;
    QXSkeletonAnimation* node = createWithData(SkeletonData::load(skeletonFile, atlas, scale, problem).get());
    // Marks data that did not come through the cache; `clone` chooses its route by this.
    if (node)
        node->ownsData_ = true;
    return node;
}

QXSkeletonAnimation* QXSkeletonAnimation::createWithOwnData(std::string_view skeletonFile, std::string_view atlasFile,
                                                            float scale)
{
    const auto atlas = Atlas::load(atlasFile);
    QXSkeletonAnimation* node = atlas ? createWithFile(skeletonFile, *atlas, scale) : nullptr;
    if (node) {
        // Both names are kept because `clone` needs them to load the skeleton again.
        node->setSkeletonDataFile(skeletonFile);
        node->setAtlasFile(atlasFile);
    }
    return node;
}

QXSkeletonAnimation::QXSkeletonAnimation(const SkeletonData* data) : QXNode(data)
{
    setCascadeEnabled(true);
}

TrackEntry* QXSkeletonAnimation::playAnimation(std::string_view name, bool loop, int track)
{
    // Ends reverse play but keeps the speed: -1 becomes 1. A time scale of 0 from
    // `pauseAllAnimation` stays 0, so a paused node remains paused.
    setTimeScale(std::abs(getTimeScale()));
    const Animation* animation = getAnimation(name);
    return animation ? getPlayer().play(track, *animation, loop) : nullptr;
}

TrackEntry* QXSkeletonAnimation::addAnimation(std::string_view name, bool loop, int track, float delay)
{
    const Animation* animation = getAnimation(name);
    return animation ? getPlayer().queue(track, *animation, loop, delay) : nullptr;
}

TrackEntry* QXSkeletonAnimation::playAnimationReverse(std::string_view name, bool loop)
{
    TrackEntry* entry = playAnimation(name, loop);
    if (entry) {
        // The jump below is measured in animation seconds, so it has to run at normal speed.
        setTimeScale(1.f);
        // An animation of 2 s is moved to 1.99 s if played once. As a loop it goes to 2 * 10000 -
        // 0.01 = 19999.99 s, which leaves over five hours to run backwards before the start is
        // reached.
        update(entry->getDuration() * (loop ? kReversePasses : 1.f) - kReverseHeadStart);
        setTimeScale(-1.f);
    }
    return entry;
}

void QXSkeletonAnimation::resumeAnimation(TrackEntry* entry, float scale)
{
    if (entry)
        entry->setTimeScale(scale);
}

void QXSkeletonAnimation::seekAnimation(TrackEntry* entry, float seconds)
{
    if (entry)
        entry->setTime(seconds);
}

bool QXSkeletonAnimation::isSkeletonAniCompleted(int track) const
{
    const TrackEntry* entry = getCurrent(track);
    return !entry || entry->hasCompleted();
}

bool QXSkeletonAnimation::isAnimationLoop(int track) const
{
    const TrackEntry* entry = getCurrent(track);
    return entry && entry->isLooping();
}

std::string QXSkeletonAnimation::getPlayingAnimationName(int track) const
{
    const TrackEntry* entry = getCurrent(track);
    return entry ? entry->getAnimation().name : "";
}

void QXSkeletonAnimation::setAnimationMix(std::string_view from, std::string_view to, float seconds)
{
    const Animation* first = getAnimation(from);
    const Animation* second = getAnimation(to);
    if (first && second)
        getPlayer().setMix(*first, *second, seconds);
}

void QXSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float seconds)
{
    // Visits every ordered pair, so both directions get the mix: three different names give six.
    for (const std::string& from : names)
        for (const std::string& to : names)
            if (from != to)
                setAnimationMix(from, to, seconds);
}

float QXSkeletonAnimation::getAnimationDuration(std::string_view name) const
{
    const Animation* animation = getAnimation(name);
    return animation ? animation->duration : 0.f;
}

float QXSkeletonAnimation::getAnimationEventTime(std::string_view animation, std::string_view event,
                                                 std::optional<std::string_view> text, int timeline) const
{
    constexpr float kNever = -1.f;
    const Animation* found = getAnimation(animation);
    // An animation has a single event timeline, so any other index finds nothing.
    if (!found || (timeline != kAllTimelines && timeline != found->getEventTimelineIndex()))
        return kNever;
    for (const AnimationEvent& candidate : found->events)
        if (candidate.name == event && (!text || candidate.text == text))
            return candidate.time;
    return kNever;
}

void QXSkeletonAnimation::setTouchAbleSize(Size size)
{
    // Shifts the rectangle so that the anchor lies on the node's origin: 100 by 200 with an anchor
    // of (0.5, 0) spans -50 to 50 across and 0 to 200 up. The anchor is read now, so call this
    // again after changing it.
    setCustomizeTouchRect({-size.toVec2() * getAnchorPoint(), size}, true);
}

bool QXSkeletonAnimation::containsTouchLocation(const Touch& touch)
{
    // The touch is brought into the node's space, so the rectangle around the pose turns and
    // scales with the node.
    return getHitArea().custom ? QXBase::containsTouchLocation(touch)
                               : getContentRectInNode().contains(toLocal(touch.location));
}

QXBase* QXSkeletonAnimation::clone(bool withTouch, bool cloneOthers)
{
    QXSkeletonAnimation* copy = nullptr;
    // Only a node with data of its own and both file names loads again, this time through the
    // cache. All others, and a load that fails, share the data of this node.
    if (ownsData_ && !skeletonDataFile_.empty() && !atlasFile_.empty())
        copy = createWithFile(skeletonDataFile_, atlasFile_);
    // Properties are left out here because `copyLookTo` follows for both routes.
    if (!copy)
        copy = cloneWithSkeletonData(false);
    copyLookTo(*copy, withTouch);
    cloneSubNodes(this, copy, withTouch, cloneOthers);
    return copy;
}

QXSkeletonAnimation* QXSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool withTouch)
{
    QXSkeletonAnimation* copy = createWithData(&getSkeletonData());
    // Gives the copy its own hold on cached data, so it can outlive this node. `ownsData_` stays
    // false, so a clone of the copy shares the data again.
    copy->sharedData_ = sharedData_;
    copy->skeletonDataFile_ = skeletonDataFile_;
    copy->atlasFile_ = atlasFile_;
    if (withProperties)
        copyLookTo(*copy, withTouch);
    return copy;
}

void QXSkeletonAnimation::copyLookTo(QXSkeletonAnimation& other, bool withTouch) const
{
    copyProperties(this, &other, withTouch);
    other.setOpacity(getOpacity());
    other.setColor(getColor());
}

void QXSkeletonAnimation::update(float dt)
{
    // A listener called during the update may remove this node; the reference keeps it alive until
    // the steps below are done.
    const Ref<Node> self = this;
    SkeletonNode::update(dt);
    // Comes after the skeleton's update, so that bound nodes take the pose of this frame and not
    // of the last.
    moveBoundNodes();
    if (dt > 0.f)
        stepFades(dt);
}

} // namespace mirel
