/*
 * Moves a playhead over keyframed tracks and sets off the events and triggers it passes. Playing,
 * jumping and advancing all end in moveTo, which shows every track first and then fires the
 * moments between the old and the new frame. A listener may restart the timeline in the middle of
 * this, so plays_ counts the restarts, and code that has called a listener compares it before
 * going on.
 */
#include "engine/timeline/Timeline.h"

#include "engine/core/Missing.h"

#include <algorithm>
#include <cmath>

namespace mirel {
namespace {

/// Sixty steps of a float sixtieth must come to frame 60, not to a hair before it.
double snapped(double frame)
{
    constexpr double kHair = 1e-3;
    return std::abs(frame - std::round(frame)) < kHair ? std::round(frame) : frame;
}

bool isMoment(const Keyframe& keyframe)
{
    return std::holds_alternative<keyed::Event>(keyframe.value) ||
           std::holds_alternative<std::shared_ptr<const keyed::Trigger>>(keyframe.value);
}

} // namespace

Timeline::Timeline(Score score) : score_(std::move(score))
{
    // A score copied by clone still carries the nodes of the original's tracks; they are dropped
    // here until startWithTarget binds new ones.
    for (TimelineTrack& track : score_.tracks)
        track.setNode(nullptr);
}

Timeline* Timeline::clone() const
{
    auto* copy = make<Timeline>(score_);
    copy->setTag(getTag());
    return copy;
}

const FrameRange* Timeline::findRange(std::string_view name) const
{
    const auto found = score_.ranges.find(name);
    return found == score_.ranges.end() ? nullptr : &found->second;
}

void Timeline::play(std::string_view rangeName, bool loop)
{
    if (const FrameRange* range = findRange(rangeName))
        play(*range, loop);
    else if (!rangeName.empty())
        missing::note("animation", rangeName);
}

void Timeline::play(FrameRange range, bool loop)
{
    // A range that ends before it starts shrinks to its first frame: 10 to 5 becomes 10 to 10.
    range_ = {range.start, std::max(range.start, range.end)};
    loops_ = loop;
    playing_ = true;
    restartAt(range_.start);
}

void Timeline::gotoFrameAndPause(int frame)
{
    playing_ = false;
    restartAt(frame);
}

void Timeline::setFrameEventCallFunc(std::function<void(const std::string&, Node*)> listener)
{
    onEvent_ = std::move(listener);
}

void Timeline::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    if (target)
        bindBelow(*target);
}

void Timeline::bindBelow(Node& parent)
{
    // Parents are bound before their children, and the target itself is left out.
    for (Node* child : parent.getChildren()) {
        bind(*child);
        bindBelow(*child);
    }
}

void Timeline::bind(Node& node)
{
    // Key 0 marks a node that belongs to no track.
    if (node.getTimelineKey() == 0)
        return;
    for (TimelineTrack& track : score_.tracks)
        if (track.getKey() == node.getTimelineKey())
            track.setNode(&node);
}

std::optional<float> Timeline::advance(float dt)
{
    const auto outcome = [this] { return isDone() ? std::optional(0.f) : std::nullopt; };
    // Written as a negation so that a speed of NaN stands still too.
    if (!playing_ || !(score_.speed > 0.f))
        return outcome();

    const double end = range_.end;
    const double goal = snapped(playhead_ + static_cast<double>(dt) * score_.speed * kFramesPerSecond);
    // Stopping at the end first sets off its keyframes before the last-frame listener is called,
    // and before a loop starts over.
    if (!moveTo(std::min(goal, end)) || goal < end)
        return outcome();

    // Settled before the call, so that a listener which plays or pauses has the last word. The
    // listener is copied because it may replace itself.
    playing_ = loops_;
    const unsigned play = plays_;
    if (const auto listener = onLastFrame_)
        listener();

    const double length = end - range_.start;
    // In a loop from 0 to 30, a goal of 32 jumps to 0, setting off what lies there, and then moves
    // on to 2. However many lengths a step overshoots by, it makes one new pass.
    if (playing_ && plays_ == play && !isInterrupted() && length > 0. && jumpTo(range_.start))
        moveTo(range_.start + std::fmod(goal - end, length));
    return outcome();
}

void Timeline::restartAt(int frame)
{
    ++plays_;
    for (TimelineTrack& track : score_.tracks)
        track.rewind();
    jumpTo(frame);
}

bool Timeline::jumpTo(int frame)
{
    // Half a frame back, so that a jump to 10 sets off the keyframes at 10 but not those at 9.
    passed_ = frame - 0.5;
    return moveTo(frame);
}

bool Timeline::moveTo(double frame)
{
    const double from = std::exchange(passed_, frame);
    playhead_ = frame;

    // Copied out, because a listener may edit the tracks.
    std::vector<std::pair<Keyframe, Weak<Node>>> moments;
    for (TimelineTrack& track : score_.tracks) {
        track.show(static_cast<float>(frame));
        for (const Keyframe& keyframe : track.getFrames())
            if (keyframe.index > from && keyframe.index <= frame && isMoment(keyframe))
                moments.emplace_back(keyframe, track.getNode());
    }
    // Moments were gathered track by track; sorting puts them in frame order, and those on the
    // same frame keep the order of their tracks.
    std::ranges::stable_sort(moments, {}, [](const auto& moment) { return moment.first.index; });

    // Holds a reference, because a listener may let go of the last other one while the loop still
    // reads members.
    const Ref<Timeline> self = this;
    const unsigned play = plays_;
    for (const auto& [keyframe, node] : moments) {
        setOff(keyframe, node);
        if (plays_ != play || isInterrupted())
            return false;
    }
    return true;
}

void Timeline::setOff(const Keyframe& keyframe, Node* node)
{
    // An event is reported even without a node, whereas a trigger needs one to act on.
    if (const auto* event = std::get_if<keyed::Event>(&keyframe.value)) {
        if (const auto listener = onEvent_; listener && !event->value.empty())
            listener(event->value, node);
    } else if (node) {
        std::get<std::shared_ptr<const keyed::Trigger>>(keyframe.value)->onEnter(*node, *this, keyframe.index);
    }
}

} // namespace mirel
