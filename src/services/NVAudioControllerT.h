#pragma once

#include "config/SoundTemplate.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// What the sound controller remembers of one key.
struct ConParam {
    enum class State { StartNow = 0, Waiting = 1, Timed = 2, Done = 3 };

    /// Of the key's last start.
    int effectId = Audio::kNoSound;
    /// Seconds left until a timed sound is stopped.
    float duration = 0.f;
    /// Seconds left until a waiting sound starts.
    float delay = 0.f;
    /// The chosen file as the sound layer knows it: without folder and extension.
    std::string file = "none";
    /// Holds both countdowns.
    bool isPaused = false;
    bool isLoop = true;
    State state = State::StartNow;
    float volume = 1.f;
};

/// Plays sounds by key ("Common:button"). The key's row says which files, how late, how long and how loud. A key
/// without a row, or a row without a file, is silent. The game's one controller is `Common::sound`.
template <class Row> class NVAudioControllerT final : public Object {
public:
    /// As a music volume: the row's own.
    static constexpr float kRowVolume = -1.f;

    /// Plays as the row says. Gives the audio id, or Audio::kNoSound when the key is unknown or one of its blocking
    /// keys is playing. A delayed sound has no id yet, and gives that of the key's previous start.
    int play(std::string_view key);
    /// Plays with these settings in place of the row's. A `duration` of 0 lets the sound end by itself; a null `row`
    /// is the key's own.
    int play(std::string_view key, float duration, float delay, bool loop = false, const Row* row = nullptr,
             float volume = 1.f);
    /// Music that is already playing goes on.
    void playBackgroundMusic(std::string_view key, float volume = kRowVolume);

    /// False while the sound still waits for its delay.
    bool isPlaying(std::string_view key) const;
    /// Also cancels a start that is waiting.
    void stop(std::string_view key);
    /// Ends every countdown, so that nothing starts or stops later by itself. What is playing plays on.
    void finishAll();

    /// Loads the key's files, once between two releases.
    void preloadOne(std::string_view key);
    /// Releases every sound but those of these keys, and forgets whose turn it is in every row.
    void clearAllExcept(const std::vector<std::string>& keys = {});

    /// Chooses the file for one play, by the row's mode; empty when there is none.
    std::string getSoundFilePath(std::string_view key, const Row* row = nullptr);
    /// The key's entry, made if need be.
    ConParam& getFreeConParam(std::string_view key);
    /// Keeps empty pieces; an empty text is one empty piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    /// Counts delays and durations down. The scheduler calls it from the first play on.
    void tick(float dt);

private:
    template <class T> using ByName = std::map<std::string, T, std::less<>>;

    void keepTicking();
    bool isBlocked(const Row& row) const;
    void preload(std::string_view key, const Row& row);
    int chooseFile(std::string_view key, std::string_view mode, int count);

    ByName<ConParam> params_;
    /// How many keys have loaded each file.
    ByName<int> fileCounts_;
    /// The file that each key played last, for the modes that care.
    ByName<int> fileIndex_;
};

extern template class NVAudioControllerT<SoundTemplate>;

} // namespace mirel
