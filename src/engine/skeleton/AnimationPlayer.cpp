/*
 * Moves the entries on numbered tracks through time, tells listeners what they passed, and builds
 * the skeleton's pose from them. An update first advances each track, which may announce events,
 * start a queued entry or clear the track, and then poses the tracks in ascending order.
 * Animations that leave a track are noted in departed_, or in held_ when track 0 is cleared, and
 * the next pose undoes the departed ones before it applies the rest. Listeners may change the
 * tracks during an update, so the code looks a track up again after calling them.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include <cmath>

namespace mirel {
namespace {

constexpr int kBaseTrack = 0;
/// Frames add up in floats, so thirty of them must count as half a second even when a hair short.
constexpr double kHair = 1e-5;

/// Takes a copy, because a listener may replace itself.
template <class... Params, class... Args> void tell(std::function<void(Params...)> listener, Args&&... args) // NOLINT
{
    if (listener)
        listener(std::forward<Args>(args)...);
}

// Whole passes finished by `time`. With a duration of 0.5, a time of 1.499995 counts as 3 passes,
// since the hair lifts it over 1.5. An animation without length has none, which also avoids
// dividing by zero.
double passesIn(double time, float duration)
{
    return duration > 0.f ? std::floor((time + kHair) / duration) : 0.;
}

Placement blend(const Placement& from, const Placement& to, float share)
{
    // Brings the difference to between -180 and 180, so the mix turns the short way. From 350 to
    // 10 it is 20, and a share of 0.25 gives 10 - 20 * 0.75 = -5, the same direction as 355.
    const float shortestTurn = std::remainder(to.angle - from.angle, 360.f);
    return {glm::mix(from.at, to.at, share), to.angle - shortestTurn * (1.f - share),
            glm::mix(from.scale, to.scale, share)};
}

/// The part of a pose that can be mixed.
struct Snapshot {
    std::vector<Placement> bones;
    std::vector<Tint> tints;

    explicit Snapshot(Skeleton& skeleton)
    {
        for (const Bone& bone : skeleton.getBones())
            bones.push_back(bone.local);
        for (const Slot& slot : skeleton.getSlots())
            tints.push_back(slot.tint);
    }

    /// Leaves `share` of the skeleton's pose, and takes the rest from this one.
    void blendInto(Skeleton& skeleton, float share) const
    {
        // A share of 0 puts this snapshot back, and a share of 1 leaves the skeleton as it is.
        for (std::size_t i = 0; i < bones.size(); ++i)
            skeleton.getBones()[i].local = blend(bones[i], skeleton.getBones()[i].local, share);
        for (std::size_t i = 0; i < tints.size(); ++i)
            skeleton.getSlots()[i].tint = tints[i] + (skeleton.getSlots()[i].tint - tints[i]) * share;
    }
};

} // namespace

// The animation is held by reference, and `data` is what keeps it alive, so it has to belong to
// that data.
TrackEntry::TrackEntry(Ref<const SkeletonData> data, const Animation& animation, bool loops)
    : data_(std::move(data)), animation_(animation), loops_(loops)
{
}

void TrackEntry::setTime(double seconds)
{
    time_ = std::max(0., seconds);
}

bool TrackEntry::hasCompleted() const
{
    return time_ + kHair >= getDuration();
}

// A loop drops its finished passes: with a duration of 2, a time of 5 is posed at about 1. A
// one-shot is held at its end by the minimum.
float TrackEntry::getPoseTime() const
{
    const double passed = loops_ ? passesIn(time_, getDuration()) * getDuration() : 0.;
    return std::min(static_cast<float>(time_ - passed + kHair), getDuration());
}

TrackEntry* AnimationPlayer::play(int track, const Animation& animation, bool loop)
{
    auto* entry = make<TrackEntry>(&skeleton_.getData(), animation, loop);
    // Emptied before the start, because listeners called from there may already queue something
    // new.
    tracks_[track].queued.clear();
    start(track, entry);
    return entry;
}

TrackEntry* AnimationPlayer::queue(int track, const Animation& animation, bool loop, float delay)
{
    if (!getCurrent(track))
        return play(track, animation, loop);

    Track& line = tracks_[track];
    const TrackEntry& last = line.queued.empty() ? *line.current : *line.queued.back();
    // The end of the pass that the last entry is in: a 2 second loop at time 5 gives (2 + 1) * 2 =
    // 6. One that still waits at time 0 gives the end of its first pass.
    const double passEnd = (last.loops_ ? passesIn(last.time_, last.getDuration()) + 1. : 1.) * last.getDuration();
    // Carries the delay over to the clock of the last entry, as each startsAt_ is counted on the
    // clock of the entry before it. With the current entry at 3, a delay of 4 and one entry
    // waiting to start at 5, the new one starts at 3 + 4 - 5 = 2 of the waiting one's time, or
    // later if its pass ends later.
    double afterDelay = line.current->time_ + delay;
    for (const TrackEntry* waiting : line.queued)
        afterDelay -= waiting->startsAt_;

    auto* entry = make<TrackEntry>(&skeleton_.getData(), animation, loop);
    // A negative delay overlaps the end: -0.2 starts the entry 0.2 seconds before the pass is
    // over.
    if (delay <= 0.f)
        entry->startsAt_ = passEnd + delay;
    else
        entry->startsAt_ = line.queued.empty() ? afterDelay : std::max(afterDelay, passEnd);
    line.queued.emplace_back(entry);
    return entry;
}

// Makes `entry` the current one and lets the one before it fade if a mix is set for the pair. All
// of the track's state is in place before the first listener is called, since that listener may
// call back into the player.
void AnimationPlayer::start(int track, const Ref<TrackEntry>& entry)
{
    Track& line = tracks_[track];
    const Ref<TrackEntry> before = std::exchange(line.current, entry);
    // Only one entry can fade at a time, so one that is still fading gives way to `before`.
    if (line.fading)
        departed_.push_back(&line.fading->animation_);
    if (before)
        departed_.push_back(&before->animation_);
    // What a cleared track 0 was still showing can go now that another animation takes over.
    if (track == kBaseTrack) {
        departed_.insert(departed_.end(), held_.begin(), held_.end());
        held_.clear();
    }
    line.mixElapsed = 0.f;
    line.mixSeconds = before ? getMix(before->animation_, entry->animation_) : 0.f;
    line.fading = line.mixSeconds > 0.f ? before : nullptr;
    poseIsStale_ = true;

    if (before)
        tell(listeners.end, track);
    // An end listener may have put something else on the track. That start has then told its own
    // listeners, and this entry must not be reported or remembered over it.
    if (getCurrent(track) == entry) {
        lastStarted_[track] = &entry->animation_;
        tell(listeners.start, track);
    }
}

// Takes the track out, with its queue and any fading entry, before the end listener is called, so
// the listener finds it empty and may play on it again. Marks of track 0 go to held_, which leaves
// its last pose standing until the track starts anew.
void AnimationPlayer::clear(int track)
{
    const auto removed = tracks_.extract(track);
    if (!removed)
        return;

    auto& marks = track == kBaseTrack ? held_ : departed_;
    for (const TrackEntry* entry : {removed.mapped().current.get(), removed.mapped().fading.get()})
        if (entry)
            marks.push_back(&entry->animation_);
    poseIsStale_ = true;
    tell(listeners.end, track);
}

void AnimationPlayer::clearAll()
{
    for (const int track : getTrackNumbers())
        clear(track);
}

TrackEntry* AnimationPlayer::getCurrent(int track) const
{
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.get();
}

std::string AnimationPlayer::getLastStartedName(int track) const
{
    const auto found = lastStarted_.find(track);
    return found == lastStarted_.end() ? "" : found->second->name;
}

// The order of the pair matters: a mix from one animation to another does not serve the way back.
// Without a set mix the change is a hard cut.
float AnimationPlayer::getMix(const Animation& from, const Animation& to) const
{
    const auto found = mixes_.find({&from, &to});
    return found == mixes_.end() ? 0.f : found->second;
}

// A copy, so that callers can loop over it while listeners add or remove tracks.
std::vector<int> AnimationPlayer::getTrackNumbers() const
{
    std::vector<int> numbers;
    numbers.reserve(tracks_.size());
    for (const auto& [number, track] : tracks_)
        numbers.push_back(number);
    return numbers;
}

void AnimationPlayer::update(float dt)
{
    for (const int track : getTrackNumbers())
        advance(track, dt);
    pose();
}

void AnimationPlayer::advance(int track, float dt)
{
    // Holds the entry through the listener calls below, which may drop it from its track.
    const Ref entry = getCurrent(track);
    if (!entry)
        return;

    // The fade itself counts plain seconds in either direction, while the leaving entry keeps
    // moving at its own time scale.
    if (Track& line = tracks_[track]; line.fading) {
        line.fading->setTime(line.fading->time_ + dt * line.fading->timeScale_);
        line.mixElapsed += std::abs(dt);
        if (line.mixElapsed >= line.mixSeconds)
            departed_.push_back(&std::exchange(line.fading, nullptr)->animation_);
    }

    const double from = entry->time_;
    const float seconds = dt * entry->timeScale_;
    entry->setTime(from + seconds);
    // A step that stands still or goes back tells nothing, and neither starts a queued entry nor
    // clears a finished one.
    if (!(seconds > 0.f) || !announce(track, *entry, from))
        return;

    auto& queued = tracks_[track].queued;
    // The next entry leaves the queue before it starts, because the listeners may change the
    // queue. It begins at its own time, without what this step ran past the mark.
    if (!queued.empty() && entry->time_ + kHair >= queued.front()->startsAt_) {
        const Ref<TrackEntry> next = queued.front();
        queued.pop_front();
        start(track, next);
    } else if (queued.empty() && track != kBaseTrack && !entry->loops_ && entry->hasCompleted()) {
        clear(track);
    }
}

// For a loop of 1 second going from 0.9 to 1.2, the first round tells an event at 0.95 and the
// completion, and the second tells an event at 0.1, which lies at 1.1.
bool AnimationPlayer::announce(int track, TrackEntry& entry, double from)
{
    const double duration = entry.getDuration();
    const double to = entry.time_ + kHair;
    // The start of the range is left out and its end belongs to it, so a moment where one step
    // ends is not told again by the next. A fresh entry at 0 starts from -1, so that events at
    // time 0 are told too.
    const double after = std::exchange(entry.isFresh_, false) && from == 0. ? -1. : from + kHair;
    const auto isStillCurrent = [&] { return getCurrent(track) == &entry; };

    // However long the step, only the pass that it began in and the one that it ends in are told.
    double passStart = entry.loops_ ? passesIn(from, entry.getDuration()) * duration : 0.;
    const double lastPassStart = entry.loops_ ? passesIn(entry.time_, entry.getDuration()) * duration : 0.;
    for (;; passStart = lastPassStart) {
        const auto isCrossed = [&](double time) { return passStart + time > after && passStart + time <= to; };
        for (const AnimationEvent& event : entry.animation_.events) {
            if (isCrossed(event.time) && event.time <= duration)
                tell(listeners.event, track, event);
            if (!isStillCurrent())
                return false;
        }
        // A pass before the last one is over in any case; the last counts only when this step
        // crosses its end.
        if (passStart < lastPassStart || isCrossed(duration)) {
            // The entry's own listener comes first and may replace the entry, in which case the
            // general one is not called.
            tell(entry.onComplete_);
            if (isStillCurrent())
                tell(listeners.complete, track);
        }
        if (passStart >= lastPassStart || !isStillCurrent())
            return isStillCurrent();
    }
}

void AnimationPlayer::pose()
{
    for (const Animation* animation : departed_) {
        animation->unpose(skeleton_);
        animation->restoreAttachments(skeleton_);
    }
    departed_.clear();

    // A fading track starts again from the set-up pose, or the last frame's mix would be taken for
    // what lies below it. This is done for all tracks before any is posed, so that it cannot wipe
    // out what a lower track has just set.
    for (const auto& [number, track] : tracks_) {
        if (track.fading) {
            track.fading->animation_.unpose(skeleton_);
            track.current->animation_.unpose(skeleton_);
        }
    }
    for (const auto& [number, track] : tracks_) {
        const TrackEntry& entry = *track.current;
        if (track.fading)
            poseMixed(track);
        else
            entry.animation_.pose(skeleton_, entry.getPoseTime());
        // Attachments cannot be mixed, so the incoming entry decides them from the start of a
        // fade.
        entry.animation_.showAttachments(skeleton_, entry.getPoseTime());
    }
    skeleton_.updateWorld();
    poseIsStale_ = false;
}

// Poses both entries on the same base and mixes the two results, so a bone keyed by just one of
// them glides to or from what lies below. At 0.1 of a 0.4 second mix the incoming pose counts for
// a quarter. The division is sound because an entry fades only with a mix above zero.
void AnimationPlayer::poseMixed(const Track& track)
{
    const Snapshot below(skeleton_);
    track.fading->animation_.pose(skeleton_, track.fading->getPoseTime());
    const Snapshot leaving(skeleton_);
    // Puts the base back, so the incoming entry does not build on the leaving one's pose.
    below.blendInto(skeleton_, 0.f);
    track.current->animation_.pose(skeleton_, track.current->getPoseTime());
    leaving.blendInto(skeleton_, track.mixElapsed / track.mixSeconds);
}

} // namespace mirel
