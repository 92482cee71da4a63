#pragma once

#include "engine/skeleton/Skeleton.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace mirel {

/// One animation, playing or queued on a track. Hold it with Ref or Weak to keep it beyond the frame.
class TrackEntry final : public Object {
public:
    TrackEntry(Ref<const SkeletonData> data, const Animation& animation, bool loops);

    const Animation& getAnimation() const { return animation_; }
    /// Of one pass, in seconds.
    float getDuration() const { return animation_.duration; }
    bool isLooping() const { return loops_; }
    /// Its first pass is over.
    bool hasCompleted() const;

    /// Seconds since it started, over all passes. Setting it sets off no listener.
    double getTime() const { return time_; }
    void setTime(double seconds);
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Like the player's complete listener, but for this entry alone.
    void setCompleteListener(std::function<void()> listener) { onComplete_ = std::move(listener); }

private:
    friend class AnimationPlayer;

    /// Where in the animation it stands.
    float getPoseTime() const;

    Ref<const SkeletonData> data_;
    const Animation& animation_;
    bool loops_;
    double time_ = 0.;
    float timeScale_ = 1.f;
    /// While queued: the time of the entry before it at which it starts.
    double startsAt_ = 0.;
    /// It has not been played from where it stands, so events right there are still due.
    bool isFresh_ = true;
    std::function<void()> onComplete_;
};

/// Plays animations on numbered tracks and poses a skeleton with them.
///
/// A higher track overrides only what it keys, and hands the pose back when its one-shot has finished. Track 0 holds
/// its last pose, even when cleared, until it plays another animation; what that one does not key returns to the
/// set-up pose. Any listener may start, queue or clear animations.
class AnimationPlayer final {
public:
    struct Listeners {
        std::function<void(int track)> start;
        /// The entry has left its track.
        std::function<void(int track)> end;
        /// At the end of every pass, before a queued entry starts.
        std::function<void(int track)> complete;
        std::function<void(int track, const AnimationEvent&)> event;
    };

    explicit AnimationPlayer(Skeleton& skeleton) : skeleton_(skeleton) {}

    Listeners listeners;

    /// Replaces what the track plays, and its queue.
    TrackEntry* play(int track, const Animation& animation, bool loop);
    /// A positive delay counts from now, though it never cuts short what is itself still queued. Any other counts from
    /// the end of the last entry's pass. On an empty track the animation starts at once.
    TrackEntry* queue(int track, const Animation& animation, bool loop, float delay);
    void clear(int track);
    void clearAll();
    TrackEntry* getCurrent(int track) const;
    /// Empty when nothing has started on the track yet.
    std::string getLastStartedName(int track) const;

    /// Seconds of cross-fade when `to` follows `from` on a track.
    void setMix(const Animation& from, const Animation& to, float seconds) { mixes_[{&from, &to}] = seconds; }
    float getMix(const Animation& from, const Animation& to) const;

    /// Moves time on, or back, calls the listeners, then poses. Going back is silent.
    void update(float dt);
    void pose();
    /// The tracks have changed since the last pose.
    bool isPoseStale() const { return poseIsStale_; }

private:
    struct Track {
        Ref<TrackEntry> current;
        std::deque<Ref<TrackEntry>> queued;
        Ref<TrackEntry> fading;
        float mixElapsed = 0.f;
        float mixSeconds = 0.f;
    };

    std::vector<int> getTrackNumbers() const;
    void start(int track, const Ref<TrackEntry>& entry);
    void advance(int track, float dt);
    /// Calls the listeners for the entry's way from `from` to its time; false when one of them replaced it.
    bool announce(int track, TrackEntry& entry, double from);
    void poseMixed(const Track& track);

    Skeleton& skeleton_;
    /// Every track here has a current entry.
    std::map<int, Track> tracks_;
    std::map<int, const Animation*> lastStarted_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    /// Animations that have left their tracks, and whose marks the next pose removes.
    std::vector<const Animation*> departed_;
    /// What track 0 showed when it was cleared.
    std::vector<const Animation*> held_;
    bool poseIsStale_ = false;
};

} // namespace mirel
