#pragma once

#include "engine/actions/Action.h"
#include "engine/timeline/TimelineTrack.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

struct FrameRange {
    int start = 0;
    int end = 0;
};

/// Keyframed tracks that share one playhead. Run it on a node, then play a range of its frames.
///
/// Both listeners may play, pause or stop the timeline that calls them.
class Timeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60.f;

    /// All that a clone shares with its original.
    struct Score {
        int frameCount = 0;
        float speed = 1.f;
        std::vector<TimelineTrack> tracks;
        std::map<std::string, FrameRange, std::less<>> ranges;
    };

    Timeline() = default;
    explicit Timeline(Score score);
    Timeline* clone() const override;

    int getFrameCount() const { return score_.frameCount; }
    float getTimeSpeed() const { return score_.speed; }
    void setTimeSpeed(float speed) { score_.speed = speed; }
    const std::vector<TimelineTrack>& getTracks() const { return score_.tracks; }
    const FrameRange* findRange(std::string_view name) const;

    /// Shows the range's first frame at once. An unknown name plays nothing.
    void play(std::string_view rangeName, bool loop);
    void play(FrameRange range, bool loop);
    void gotoFrameAndPlay(int frame, bool loop) { play({frame, score_.frameCount}, loop); }
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    int getCurrentFrame() const { return static_cast<int>(playhead_); }

    /// Called at the end of the range: once for a one-shot, on every pass of a loop.
    void setLastFrameCallFunc(std::function<void()> listener) { onLastFrame_ = std::move(listener); }
    /// Called for each event keyframe that the playhead comes to, with the node of its track, if any.
    void setFrameEventCallFunc(std::function<void(const std::string& event, Node*)> listener);

    /// A timeline that is done leaves its node. A plain one never is, so that it can play again.
    virtual bool isDone() const { return false; }

    /// Gives each track to the last node below `target` that has its key.
    void startWithTarget(Node* target) override;
    std::optional<float> advance(float dt) override;

protected:
    Score& getScore() { return score_; }
    const Score& getScore() const { return score_; }
    bool hasReachedEnd() const { return playhead_ >= range_.end; }
    /// Gives `node` the tracks that have its key.
    void bind(Node& node);

private:
    void bindBelow(Node& parent);
    void restartAt(int frame);
    /// These two answer false when a listener has taken the timeline elsewhere.
    bool jumpTo(int frame);
    bool moveTo(double frame);
    void setOff(const Keyframe& keyframe, Node* node);

    Score score_;
    FrameRange range_;
    double playhead_ = 0.;
    /// Events and triggers up to this frame have been set off.
    double passed_ = 0.;
    bool playing_ = false;
    bool loops_ = false;
    unsigned plays_ = 0;
    std::function<void()> onLastFrame_;
    std::function<void(const std::string&, Node*)> onEvent_;
};

} // namespace mirel
