/*
 * Plays one looping music track and effects registered by key, all through the audio engine. A
 * single Sounds object holds the music's id and wanted volume, the two mute switches and the
 * effect list, and the functions work on it. Muting and hushing change volumes without stopping a
 * sound, so the remembered music volume can bring the track back at the right level. Fades run as
 * scheduled callbacks that look at the same state on each tick, so a mute, a hush or a change of
 * music takes effect in the middle of a fade.
 */
#include "framework/bridge/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Missing.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "framework/bridge/QXUtilsTimer.h"
#include "framework/bridge/Wire.h"
#include "framework/util/FileNames.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace mirel::QXUtils {
namespace {

constexpr auto kAbsolute = Audio::Volume::Absolute;
constexpr std::string_view kFadeKeyPrefix = "_effectTimer";

// Caches one stored switch: the settings are read at the first isOff and then no more. Until then
// off_ is empty and equals neither true nor false, so a set made before any isOff writes to the
// settings and returns true whatever was stored.
class MuteSwitch {
public:
    explicit MuteSwitch(std::string_view key) : key_(key) {}

    bool isOff()
    {
        if (!off_)
            off_ = settings().getInt(key_) == 1;
        return *off_;
    }

    /// False when it stood so already.
    bool set(bool off)
    {
        if (std::exchange(off_, off) == off)
            return false;
        settings().setInt(key_, off ? 1 : 0);
        settings().flush();
        return true;
    }

private:
    // Only a view, so the key's text must outlive the switch; the two keys used here are literals.
    std::string_view key_;
    std::optional<bool> off_;
};

struct Effect {
    std::string key;
    std::string path;
};

struct Sounds {
    MuteSwitch musicSwitch{"isBGMusicMute"};
    MuteSwitch effectSwitch{"isEffectMute"};
    int musicId = Audio::kNoSound;
    // The volume the music should have when it can be heard. It is kept while a mute or hush holds
    // the engine at 0.
    float musicVolume = 1.f;
    /// Between pauseGameSound and resumeGameSound.
    bool hushed = false;
    bool volume0Mute = true;
    std::vector<Effect> effects;
    // Counts the fades started, which gives each one its own key.
    unsigned fades = 0;
};

Sounds& sounds()
{
    return immortal<Sounds>();
}

void restoreMusicVolume()
{
    // While the music is muted the engine's volume stays at 0, and the remembered one waits for
    // setIsBGMusicMute(false).
    if (!getIsBGMusicMute())
        audio().setVolume(sounds().musicId, sounds().musicVolume, kAbsolute);
}

/// One tick for each frame.
struct VolumeFade {
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    std::function<void()> onEnd;
    std::string key;
    // Empty until the first tick, so a delayed fade starts from the volume found after the delay,
    // not from the one at scheduling.
    std::optional<float> start;
    float elapsed = 0.f;

    void operator()(float dt)
    {
        // The first tick only takes the starting volume and leaves elapsed at 0. Muted music
        // stands at 0 in the engine, so its remembered volume is taken instead.
        if (start)
            elapsed += dt;
        else
            start = isMusic() && getIsBGMusicMute() ? sounds().musicVolume : audio().getVolume(id);

        // Linear from start to target: from 1 to 0 in 2 seconds, half a second gives 1 + (0 - 1) *
        // 0.5 / 2 = 0.75. A duration of 0 goes straight to finish on the first tick, so there is
        // no division by zero.
        if (elapsed < duration)
            apply(*start + (target - *start) * elapsed / duration);
        else
            finish();
    }

    // Without the first test, an id of no sound would pass for the music whenever none is playing,
    // as musicId is kNoSound then too.
    bool isMusic() const { return id != Audio::kNoSound && id == sounds().musicId; }

    void apply(float volume) const
    {
        // The factor belongs to the effects' switch, so the music keeps clear of it.
        if (isMusic())
            audio().setVolume(id, getIsBGMusicMute() || sounds().hushed ? 0.f : volume, kAbsolute);
        else
            audio().setVolume(id, volume);
    }

    void finish() const
    {
        apply(target);
        // The target becomes the remembered volume, so music that was muted during the fade comes
        // back at the faded level. stopBackgroundMusic resets musicId, so isMusic would answer
        // false after it.
        if (isMusic()) {
            sounds().musicVolume = target;
            if (stopAtEnd)
                stopBackgroundMusic();
        } else if (stopAtEnd) {
            stopEffect(id);
        }
        if (onEnd)
            onEnd();
        // Ends the fade's own schedule. It comes last, so nothing in this object is used after its
        // entry is taken out.
        breakEffectVolumeFade(key);
    }
};

} // namespace

bool getIsBGMusicMute()
{
    return sounds().musicSwitch.isOff();
}

void setIsBGMusicMute(bool off)
{
    if (sounds().musicSwitch.set(off))
        audio().setVolume(sounds().musicId, off ? 0.f : sounds().musicVolume, kAbsolute);
}

bool getIsEffectMute()
{
    return sounds().effectSwitch.isOff();
}

void setIsEffectMute(bool off)
{
    // The music's id is passed as the exception, since the music has its own switch.
    if (sounds().effectSwitch.set(off))
        audio().setAllVolume(off ? 0.f : 1.f, sounds().musicId);
}

void setVolume0ToMute(bool mute)
{
    sounds().volume0Mute = mute;
}

int playBackgroundMusic(std::string_view file, float volume)
{
    // A reference, so the assignment below also updates the shared state.
    int& id = sounds().musicId;
    // Music that is paused counts as running too: its id is returned and it stays paused.
    if (isEffectPlayingOrPaused(id) && audio().getFile(id) == file)
        return id;

    sounds().musicVolume = volume;
    audio().stop(id);
    // Muted music is started as well, at volume 0, so that switching the sound on only has to
    // raise it.
    id = audio().play(file, true, getIsBGMusicMute() ? 0.f : volume, kAbsolute);
    return id;
}

void stopBackgroundMusic()
{
    // The id is forgotten in the same step, so later music calls don't address a sound that is
    // gone.
    audio().stop(std::exchange(sounds().musicId, Audio::kNoSound));
}

void pauseBackgroundMusic()
{
    audio().pause(sounds().musicId);
}

void resumeBackgroundMusic()
{
    audio().resume(sounds().musicId);
}

void setBackgroundMusicVolume(float volume)
{
    sounds().musicVolume = volume;
    restoreMusicVolume();
}

float getBackgroundMusicVolume()
{
    return sounds().musicVolume;
}

int getBackgroundMusicId()
{
    return sounds().musicId;
}

void pauseGameSound()
{
    // Setting the volumes once is not enough: a music fade sets its volume again on each tick, and
    // this flag keeps that at 0.
    sounds().hushed = true;
    audio().setAllVolume(0.f);
}

void resumeGameSound()
{
    sounds().hushed = false;
    restoreMusicVolume();
    // Effects go back to full only if their switch allows it; the music has been dealt with above
    // and is left out.
    if (!getIsEffectMute())
        audio().setAllVolume(1.f, sounds().musicId);
}

void pauseSound3x()
{
    audio().pauseAll();
}

void resumeSound()
{
    audio().resumeAll();
}

void addEffect(std::string_view key, std::string_view path)
{
    if (!files::exists(path)) {
        missing::note("file", path);
        wire::log("WARNING addEffect: Not found sound file: {}", path);
        return;
    }
    sounds().effects.push_back({std::string(key), std::string(path)});
    audio().preload(path);
}

void addEffect(std::string_view path)
{
    addEffect(getEffectKeyByFileName(path), path);
}

void addEffectOnce(std::string_view path)
{
    // Compares keys, not paths: after "a/pop.mp3", "b/pop.wav" is not added, because both give
    // "pop".
    if (getEffectIndexByKey(getEffectKeyByFileName(path)) < 0)
        addEffect(path);
}

std::string getEffectKeyByFileName(std::string_view path)
{
    const std::string name = getFileName(path);
    // Cuts at the last dot, so "a.b.mp3" gives "a.b". A name without a dot stays whole, since
    // rfind then returns npos.
    return name.substr(0, name.rfind('.'));
}

// The index is a place in the list as it stands now; clearAllEffectExcept closes the gaps, so
// indexes taken before it may no longer fit.
int getEffectIndexByKey(std::string_view key)
{
    const auto& effects = sounds().effects;
    const auto found = std::ranges::find(effects, key, &Effect::key);
    return found != effects.end() ? static_cast<int>(found - effects.begin()) : -1;
}

std::string getEffectFileNameByKey(std::string_view key)
{
    const int index = getEffectIndexByKey(key);
    return index >= 0 ? sounds().effects[index].path : "";
}

void releaseEffect(std::string_view path)
{
    audio().uncache(path);
}

void releaseEffectByKey(std::string_view key)
{
    releaseEffect(getEffectFileNameByKey(key));
}

void clearAllEffectExcept(const std::vector<std::string>& paths)
{
    // The old list is taken out first, so the kept effects can be pushed back into the emptied one
    // while the loop runs. They keep their order, and are matched by path, not by key.
    for (Effect& effect : std::exchange(sounds().effects, {})) {
        if (std::ranges::find(paths, effect.path) != paths.end())
            sounds().effects.push_back(std::move(effect));
        else
            releaseEffect(effect.path);
    }
}

void clearAllEffect()
{
    clearAllEffectExcept({});
}

void clearEffect()
{
    clearAllEffect();
}

int playEffect(std::string_view key, bool loop, float volume)
{
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int playEffectByIndex(int index, bool loop, float volume)
{
    // The effect is started even when muted, with a factor of 0, so the caller gets an id as
    // usual.
    if (getIsEffectMute())
        audio().setVolumeFactor(0.f);
    return playEffectForceByIndex(index, loop, volume);
}

int playEffectForce(std::string_view key, bool loop, float volume)
{
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int playEffectForceByIndex(int index, bool loop, float volume)
{
    const auto& effects = sounds().effects;
    // An unknown key arrives here as -1 and ends as kNoSound, like an index past the end. ssize
    // keeps the comparison signed.
    return index >= 0 && index < std::ssize(effects) ? audio().play(effects[index].path, loop, volume)
                                                     : Audio::kNoSound;
}

void stopEffect(int id)
{
    audio().stop(id);
}

void pauseEffect(int id)
{
    audio().pause(id);
}

void resumeEffect(int id)
{
    audio().resume(id);
}

void stopAllEffect()
{
    audio().stopAll(sounds().musicId);
}

void stopAllEffectExcept(std::vector<int> ids)
{
    // The list is a copy of the caller's, so the music can be added to those that go on.
    ids.push_back(sounds().musicId);
    audio().stopAll(ids);
}

void pauseAllEffect()
{
    audio().pauseAll(sounds().musicId);
}

void resumeAllEffect()
{
    audio().resumeAll(sounds().musicId);
}

bool isEffectPlaying(int id)
{
    return isEffectPlayingOrPaused(id) && !isEffectPaused(id);
}

bool isEffectPaused(int id)
{
    return audio().getState(id) == Audio::State::Paused;
}

bool isEffectPlayingOrPaused(int id)
{
    return audio().getState(id) != Audio::State::None;
}

std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                  std::function<void()> onEnd)
{
    // The keys run "_effectTimer1", "_effectTimer2" and so on, so a new fade doesn't replace an
    // earlier one, even on the same sound. The fade gets a copy to end itself by.
    std::string key = fmt::format("{}{}", kFadeKeyPrefix, ++sounds().fades);
    scheduler().schedule(&QXUtilsTimer::instance(), key, {.delay = delay},
                         VolumeFade{id, duration, target, stopAtEnd, std::move(onEnd), key});
    return key;
}

std::string stopEffectFadeOut(int id, float duration, float delay, std::function<void()> onEnd)
{
    return setEffectVolumeFadeTo(id, duration, 0.f, delay, true, std::move(onEnd));
}

void breakEffectVolumeFade(std::string_view key)
{
    // The prefix test keeps this call from cancelling other schedules that belong to the same
    // timer object.
    if (key.starts_with(kFadeKeyPrefix))
        scheduler().unschedule(&QXUtilsTimer::instance(), key);
}

} // namespace mirel::QXUtils
