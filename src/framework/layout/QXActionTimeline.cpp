/*
 * Builds a timeline from layout JSON, binds its tracks to nodes and edits its keyframes
 * afterwards. Reading goes from the animation to its tracks and then to their frames, where the
 * track's property decides how a frame's value is parsed. Starting gives each track its node,
 * either by walking the tree below the target or by handing all tracks one chosen node. The
 * editing methods change the timeline's own score in place, and those that use a track's node need
 * an earlier start.
 */
#include "framework/layout/QXActionTimeline.h"

#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "framework/layout/LayoutValues.h"
#include "framework/layout/QXInnerActionFrame.h"
#include "framework/layout/QXLayerJson.h"

namespace mirel {
namespace {

using namespace layoutValues;

keyed::Picture readPicture(const Json& file)
{
    // Any other type is looked up by its "Plist" entry instead of a path.
    if (file["Type"].asString() != "Normal")
        return {file["Plist"].asString()};
    // A picture that is nowhere keeps its name, so that showing it is noted as a miss.
    const std::string name = parseJsonFilePath(file);
    return {files::exists(name) ? files::fullPath(name) : name};
}

std::optional<keyed::Value> readValue(std::string_view property, const Json& frame)
{
    const Json& value = frame["Value"];
    if (property == "VisibleForFrame")
        return keyed::Visibility{value.asBool(true)};
    if (property == "Position")
        return keyed::Position{parseJsonPosition(frame)};
    // Scale, skew and anchor frames keep their pair under X and Y like a position, so a missing
    // number is 0, even for a scale.
    if (property == "Scale")
        return keyed::Scale{parseJsonPosition(frame)};
    if (property == "RotationSkew")
        return keyed::RotationSkew{parseJsonPosition(frame)};
    if (property == "AnchorPoint")
        return keyed::Anchor{parseJsonPosition(frame)};
    if (property == "CColor")
        return keyed::Color{parseJsonColor(frame["Color"])};
    if (property == "Alpha")
        return keyed::Alpha{parseJsonChannel(value)};
    if (property == "ZOrder")
        return keyed::ZOrder{value.asInt()};
    if (property == "FileData")
        return readPicture(frame["TextureFile"]);
    if (property == "FrameEvent")
        return keyed::Event{value.asString()};
    if (property == "ActionValue")
        return std::make_shared<const QXInnerActionFrame>(frame);
    // The caller drops a frame without a value, so a track of an unknown property ends up with no
    // keyframes.
    return std::nullopt;
}

void readFrameEasingData(Keyframe& keyframe, const Json& frame)
{
    // Without easing data the keyframe keeps its default easing, and "Points" is not read either.
    if (!frame.has("EasingData"))
        return;
    keyframe.easing = frame["EasingData"]["Type"].asInt();
    for (const Json& point : frame["Points"])
        keyframe.easingPoints.emplace_back(point["X"].asFloat(), point["Y"].asFloat());
}

// The pointers reach into the track's own keyframes, so they hold only until keyframes are added
// or removed. Tracks of other properties give an empty list and are not rewound.
std::vector<Vec2*> positionsOf(TimelineTrack& track)
{
    std::vector<Vec2*> positions;
    for (Keyframe& keyframe : track.getFrames())
        if (auto* position = std::get_if<keyed::Position>(&keyframe.value))
            positions.push_back(&position->value);
    // They are about to change, so what the track has shown of them no longer counts.
    if (!positions.empty())
        track.rewind();
    return positions;
}

} // namespace

void foreachNodeDescendant(const Node* node, const std::function<void(Node*)>& visit)
{
    for (Node* child : Node::Children(node->getChildren())) {
        visit(child);
        // A nested layout's children are left out, so that this timeline does not take hold of
        // nodes inside it.
        if (!dynamic_cast<QXLayerJson*>(child))
            foreachNodeDescendant(child, visit);
    }
}

QXActionTimeline* QXActionTimeline::createActionTimeline(const Json& content)
{
    const Json& animation = content["Animation"];
    Score score{animation["Duration"].asInt(), animation["Speed"].asFloat(1.f)};
    // Checked before the ranges and tracks are read, so an empty animation costs nothing more.
    if (score.frameCount < 1)
        return nullptr;

    for (const Json& range : content["AnimationList"])
        score.ranges.emplace(range["Name"].asString(),
                             FrameRange{range["StartIndex"].asInt(), range["EndIndex"].asInt()});
    for (const Json& track : animation["Timelines"])
        score.tracks.push_back(readTimeline(track));
    return make<QXActionTimeline>(std::move(score));
}

TimelineTrack QXActionTimeline::readTimeline(const Json& track)
{
    const std::string property = track["Property"].asString();
    std::vector<Keyframe> keyframes;
    for (const Json& frame : track["Frames"]) {
        if (auto value = readValue(property, frame)) {
            // The keyframe must be in the list before its easing is read, because the next call
            // fills in the last entry.
            keyframes.push_back({frame["FrameIndex"].asInt(), std::move(*value), frame["Tween"].asBool(true)});
            readFrameEasingData(keyframes.back(), frame);
        }
    }
    return {track["ActionTag"].asInt(), std::move(keyframes)};
}

QXActionTimeline* QXActionTimeline::clone() const
{
    auto* copy = make<QXActionTimeline>(getScore());
    // The copy has the same tag, so it can be found among a node's actions in the same way.
    copy->setTag(getTag());
    return copy;
}

void QXActionTimeline::startWithTarget(Node* target)
{
    // Past Timeline's own binding, which would reach into nested layouts.
    Action::startWithTarget(target); // NOLINT(bugprone-parent-virtual-call)
    // The target is held weakly: once that node is gone, the next start goes back to binding by
    // tree. With neither a target nor this node, the tracks are left as they are.
    if (animationTarget_) {
        for (TimelineTrack& track : getScore().tracks)
            track.setNode(animationTarget_);
    } else if (target) {
        foreachNodeDescendant(target, [this](Node* node) { bind(*node); });
    }
}

void QXActionTimeline::gotoFrame(Node* root, int frame)
{
    // The tracks need their nodes first, or the frame would have nothing to show itself on.
    startWithTarget(root);
    gotoFrameAndPause(frame);
}

void QXActionTimeline::stopAllNodeAction(const Node* root) const
{
    foreachNodeDescendant(root, [this](Node* node) {
        const int key = node->getTimelineKey();
        // A node with key 0 is passed over even if some track has that key.
        if (key != 0 && std::ranges::find(getTracks(), key, &TimelineTrack::getKey) != getTracks().end())
            node->stopAllActions();
    });
}

float QXActionTimeline::getAnimationDuration(std::string_view name) const
{
    const FrameRange whole{0, getFrameCount()};
    const FrameRange* range = name.empty() ? &whole : findRange(name);
    if (!range)
        missing::note("animation", name);
    // Written as a negation so that a speed that is not a number also gives 0, as do zero and
    // negative speeds.
    if (!range || !(getTimeSpeed() > 0.f))
        return 0.f;
    // A range from 10 to 40 at speed 2 lasts 30 / (2 * kFramesPerSecond) seconds, half as long as
    // at speed 1. Converting before subtracting keeps far-apart indices from overflowing an int.
    return (static_cast<float>(range->end) - static_cast<float>(range->start)) / (getTimeSpeed() * kFramesPerSecond);
}

void QXActionTimeline::removeOtherAnimationTimeline(std::string_view name, bool trimFrames)
{
    const FrameRange* range = findRange(name);
    if (!range)
        return;

    // Looks at the first and last keyframe alone, which needs them in order of index. For a range
    // from 10 to 20, a track with keyframes at 0 and 30 stays because it spans the range, while
    // one that ends at 9 goes. Tracks without keyframes stay.
    std::erase_if(getScore().tracks, [range](const TimelineTrack& track) {
        const auto& frames = track.getFrames();
        return !frames.empty() && (frames.back().index < range->start || frames.front().index > range->end);
    });
    if (!trimFrames)
        return;
    for (TimelineTrack& track : getScore().tracks)
        std::erase_if(track.getFrames(), [range](const Keyframe& frame) {
            // Both ends belong to the range. A track that merely spans it loses all its keyframes
            // here but remains in the score.
            return frame.index < range->start || frame.index > range->end;
        });
}

void QXActionTimeline::setPositionFrameOffset(Vec2 offset)
{
    for (TimelineTrack& track : getScore().tracks)
        for (Vec2* position : positionsOf(track))
            *position += offset;
}

void QXActionTimeline::setPositionFrameOffset(std::string_view nodeName, Vec2 offset)
{
    for (TimelineTrack& track : getScore().tracks)
        if (track.getNode() && track.getNode()->getName() == nodeName)
            for (Vec2* position : positionsOf(track))
                *position += offset;
}

void QXActionTimeline::setFirstKeyframePosition()
{
    for (TimelineTrack& track : getScore().tracks)
        if (const auto positions = positionsOf(track); !positions.empty() && track.getNode())
            *positions.front() = track.getNode()->getPosition();
}

void QXActionTimeline::setLastKeyframePosition(Vec2 position)
{
    for (TimelineTrack& track : getScore().tracks)
        if (const auto positions = positionsOf(track); !positions.empty())
            *positions.back() = position;
}

void QXActionTimeline::setKeyframePosition(int index, Vec2 position)
{
    // The index counts a track's position keyframes, not frames: with keyframes at frames 0, 10
    // and 20, index 1 changes the one at 10. A track with too few keyframes, or a negative index,
    // changes no position.
    for (TimelineTrack& track : getScore().tracks)
        if (const auto positions = positionsOf(track); index >= 0 && std::cmp_less(index, positions.size()))
            *positions[index] = position;
}

} // namespace mirel
