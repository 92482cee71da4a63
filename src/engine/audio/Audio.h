#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

class Clip;
class ClipCache;
class Mixer;

/// Plays sound files, each playing known by an id. An id that is over or never was is ignored everywhere.
///
/// A sound is heard at its own volume times one factor for all sounds, unless its volume was given as absolute.
/// With no device, and under the stepped clock, nothing is heard, but sounds last as long as they would have.
/// Main thread only.
class Audio {
public:
    static constexpr int kNoSound = -1;

    enum class State { None = -1, Initialising = 0, Playing = 1, Paused = 2 };
    enum class Volume { Relative, Absolute };

    Audio();
    ~Audio();

    void open();
    /// Ends every sound and forgets every file.
    void close();
    /// Once a frame: starts the sounds that were waiting for their file, and reports those that have ended.
    void update(float dt);

    /// kNoSound when the file is missing or holds no sound, or when too many sounds are playing. Ids count from 1.
    int play(std::string_view file, bool loop = false, float volume = 1.f, Volume kind = Volume::Relative);
    /// Called from `update` when the sound reaches its end; never for one that was stopped.
    void setFinishCallback(int id, std::function<void()> callback);

    State getState(int id) const;
    /// The sound's own volume.
    float getVolume(int id) const;
    /// The volume at which it is heard.
    float getDeviceVolume(int id) const;
    /// The name that the sound was played by.
    std::string getFile(int id) const;
    /// The sounds that are not over, oldest first.
    std::vector<int> getLiveIds() const;

    void setVolume(int id, float volume, Volume kind = Volume::Relative);
    /// Sets the factor and applies it to every live sound but one, absolute or not.
    void setAllVolume(float factor, int exceptId = kNoSound);
    /// Sets the factor for what comes; live sounds stay as they are.
    void setVolumeFactor(float factor);
    float getVolumeFactor() const { return factor_; }

    void pause(int id);
    void resume(int id);
    void stop(int id);
    void pauseAll(int exceptId = kNoSound);
    void resumeAll(int exceptId = kNoSound);
    void stopAll(int exceptId = kNoSound) { stopAll({&exceptId, 1}); }
    void stopAll(std::span<const int> exceptIds);

    /// Decodes the file in the background, so that its first play starts at once.
    void preload(std::string_view file);
    /// Stops the file's sounds and drops what was decoded.
    void uncache(std::string_view file);
    void uncacheAll();
    /// Decodes and keeps samples even while nothing is heard, for those who measure what a real run takes.
    void setAlwaysDecodes(bool always) { alwaysDecodes_ = always; }

private:
    struct Sound {
        std::string file;
        std::shared_ptr<Clip> clip;
        bool loop = false;
        bool started = false;
        bool paused = false;
        float volume = 1.f;
        float deviceVolume = 1.f;
        double elapsed = 0.;
        int channel = -1;
        std::function<void()> onFinish;
    };

    Sound* find(int id);
    const Sound* find(int id) const;
    bool wantsSamples() const;
    int findFreeChannel() const;
    void startWhenReady(Sound& sound);
    void setDeviceVolume(Sound& sound, float volume);
    bool hasEnded(const Sound& sound) const;

    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<ClipCache> clips_;
    std::map<int, Sound> sounds_;
    int lastId_ = 0;
    float factor_ = 1.f;
    bool alwaysDecodes_ = false;
};

Audio& audio();

} // namespace mirel
