#pragma once

namespace mirel {

class Clip;

/// The sound device and its channels. Without a device it opens a deaf one, since files cannot be measured otherwise.
class Mixer final {
public:
    static constexpr int kChannels = 32;
    static constexpr int kNoChannel = -1;

    explicit Mixer(bool wantDevice);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool isOpen() const { return open_; }
    bool isAudible() const { return audible_; }

    // These ignore kNoChannel.
    void start(int channel, const Clip& clip, bool loop, float volume);
    void setVolume(int channel, float volume);
    void setPaused(int channel, bool paused);
    void stop(int channel);
    /// Playing or paused.
    bool isBusy(int channel) const;

private:
    bool open_ = false;
    bool audible_ = false;
};

} // namespace mirel
