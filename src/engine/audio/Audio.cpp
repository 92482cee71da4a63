/*
 * Keeps the live sounds in a map by id and takes each from waiting for its samples, through
 * playing, to its end. `play` gets the clip from the cache and asks for its samples if they are
 * wanted; the sound starts there if they are ready, or else in a later `update`. `update` also
 * finds the sounds that have ended, removes them and reports them. Code that has found a sound
 * uses `mixer_` and `clips_` unchecked, so sounds may exist only between `open` and `close`.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Clip.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "engine/core/Object.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace mirel {
namespace {

float clampVolume(float volume)
{
    // Written so that a NaN fails the comparison and comes out as 0.
    return volume > 0.f ? std::min(volume, 1.f) : 0.f;
}

/// "" when there is no such file.
std::string locate(std::string_view file)
{
    if (files::exists(file))
        return files::fullPath(file);
    if (!file.empty())
        missing::note("file", file);
    return {};
}

} // namespace

// Defined here because `Mixer` and `ClipCache` are incomplete types in the header, and
// `unique_ptr` needs them whole to destroy them.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::open()
{
    close();
    mixer_ = std::make_unique<Mixer>(!clock::isStepped());
    // Without a cache `play` refuses everything, which is how a mixer that failed to open is
    // handled.
    if (mixer_->isOpen())
        clips_ = std::make_unique<ClipCache>();
}

void Audio::close()
{
    // The order matters: `stop` uses both the mixer and the cache, and the cache must end its
    // thread and free its samples while the mixer is still open. `lastId_` is kept, so an old id
    // never comes to mean a new sound.
    stopAll();
    clips_.reset();
    mixer_.reset();
    factor_ = 1.f;
}

void Audio::update(float dt)
{
    // Collected first, because stopping a sound and running callbacks both change the map.
    std::vector<int> ended;
    for (auto& [id, sound] : sounds_) {
        if (sound.paused)
            continue;
        startWhenReady(sound);
        sound.elapsed += dt;
        if (hasEnded(sound))
            ended.push_back(id);
    }

    // A callback may stop a sound that ended with it, which then goes unreported.
    for (const int id : ended) {
        Sound* sound = find(id);
        // Moved out before `stop` destroys the sound. The callback runs last, when the channel is
        // free again, so it may play the next sound.
        const auto onFinish = sound ? std::move(sound->onFinish) : nullptr;
        stop(id);
        if (onFinish)
            onFinish();
    }
}

int Audio::play(std::string_view file, bool loop, float volume, Volume kind)
{
    const std::string path = locate(file);
    if (path.empty() || !clips_ || sounds_.size() >= Mixer::kChannels)
        return kNoSound;

    Sound sound{.file = std::string(file), .clip = clips_->get(path), .loop = loop};
    // The first play of a file reads it here to learn its length.
    if (sound.clip->getSeconds() <= 0.)
        return kNoSound;
    // With nothing to hear, the channel stays -1, which the mixer ignores.
    if (mixer_->isAudible())
        sound.channel = findFreeChannel();
    if (wantsSamples())
        clips_->decodeNext(sound.clip);

    const int id = ++lastId_;
    Sound& added = sounds_[id] = std::move(sound);
    // Set before the start, which passes `deviceVolume` on to the mixer. `added` stays valid, as a
    // map does not move its entries.
    setVolume(id, volume, kind);
    startWhenReady(added);
    return id;
}

void Audio::setFinishCallback(int id, std::function<void()> callback)
{
    if (Sound* sound = find(id))
        sound->onFinish = std::move(callback);
}

Audio::State Audio::getState(int id) const
{
    const Sound* sound = find(id);
    if (!sound)
        return State::None;
    // Comes before the check for started, so a sound paused while it waits counts as paused.
    if (sound->paused)
        return State::Paused;
    return sound->started ? State::Playing : State::Initialising;
}

float Audio::getVolume(int id) const
{
    const Sound* sound = find(id);
    return sound ? sound->volume : 0.f;
}

float Audio::getDeviceVolume(int id) const
{
    const Sound* sound = find(id);
    return sound ? sound->deviceVolume : 0.f;
}

std::string Audio::getFile(int id) const
{
    const Sound* sound = find(id);
    return sound ? sound->file : "";
}

std::vector<int> Audio::getLiveIds() const
{
    std::vector<int> ids;
    for (const auto& entry : sounds_)
        ids.push_back(entry.first);
    return ids;
}

void Audio::setVolume(int id, float volume, Volume kind)
{
    if (Sound* sound = find(id)) {
        sound->volume = clampVolume(volume);
        // `kind` is not stored. At volume 0.8 and factor 0.5, a relative sound is heard at 0.4 and
        // an absolute one at 0.8, until `setAllVolume` brings both to its factor.
        setDeviceVolume(*sound, kind == Volume::Absolute ? sound->volume : sound->volume * factor_);
    }
}

void Audio::setAllVolume(float factor, int exceptId)
{
    setVolumeFactor(factor);
    for (auto& [id, sound] : sounds_) {
        if (id != exceptId)
            setDeviceVolume(sound, sound.volume * factor_);
    }
}

void Audio::setVolumeFactor(float factor)
{
    factor_ = clampVolume(factor);
}

void Audio::pause(int id)
{
    if (Sound* sound = find(id)) {
        // If the sound has not started yet, `update` passes it over until it is resumed.
        sound->paused = true;
        mixer_->setPaused(sound->channel, true);
    }
}

void Audio::resume(int id)
{
    if (Sound* sound = find(id)) {
        sound->paused = false;
        mixer_->setPaused(sound->channel, false);
    }
}

void Audio::stop(int id)
{
    // Taken out before it is destroyed, since what its callback holds may call back in here as it dies.
    if (auto entry = sounds_.extract(id)) {
        // The channel is halted before the clip is let go, as it plays from the clip's samples.
        // The clip is let go before `trim`, which counts only clips that nobody else holds.
        mixer_->stop(entry.mapped().channel);
        entry.mapped().clip.reset();
        clips_->trim();
    }
}

void Audio::pauseAll(int exceptId)
{
    for (const int id : getLiveIds()) {
        if (id != exceptId)
            pause(id);
    }
}

void Audio::resumeAll(int exceptId)
{
    for (const int id : getLiveIds()) {
        if (id != exceptId)
            resume(id);
    }
}

void Audio::stopAll(std::span<const int> exceptIds)
{
    // Goes through a copy of the ids, since `stop` takes entries out of the map.
    for (const int id : getLiveIds()) {
        if (std::ranges::find(exceptIds, id) == exceptIds.end())
            stop(id);
    }
}

void Audio::preload(std::string_view file)
{
    const std::string path = locate(file);
    // `clips_` is tested before `wantsSamples`, which needs a mixer.
    if (!path.empty() && clips_ && wantsSamples())
        clips_->decodeLater(clips_->get(path));
}

void Audio::uncache(std::string_view file)
{
    for (const int id : getLiveIds()) {
        if (getFile(id) == file)
            stop(id);
    }
    if (clips_)
        clips_->remove(files::fullPath(file));
}

void Audio::uncacheAll()
{
    stopAll();
    if (clips_)
        clips_->clear();
}

Audio::Sound* Audio::find(int id)
{
    const auto found = sounds_.find(id);
    return found != sounds_.end() ? &found->second : nullptr;
}

const Audio::Sound* Audio::find(int id) const
{
    return const_cast<Audio*>(this)->find(id);
}

bool Audio::wantsSamples() const
{
    return alwaysDecodes_ || mixer_->isAudible();
}

/// A channel stays with its sound until `update` has seen the end, so the mixer's own idea of "free" will not do.
int Audio::findFreeChannel() const
{
    // Takes the lowest number not in use: with 0, 1 and 3 taken, 2. `play` allows fewer than
    // `kChannels` sounds before it asks, so the result is below `kChannels`.
    int channel = 0;
    while (std::ranges::any_of(sounds_, [&](const auto& entry) { return entry.second.channel == channel; }))
        ++channel;
    return channel;
}

void Audio::startWhenReady(Sound& sound)
{
    // Waits for "settled", not for samples. A clip that failed to decode thus starts too, leaves
    // its channel idle and is ended by `update` instead of waiting forever.
    if (sound.started || (mixer_->isAudible() && !sound.clip->isSettled()))
        return;
    sound.started = true;
    mixer_->start(sound.channel, *sound.clip, sound.loop, sound.deviceVolume);
}

void Audio::setDeviceVolume(Sound& sound, float volume)
{
    sound.deviceVolume = volume;
    mixer_->setVolume(sound.channel, volume);
}

bool Audio::hasEnded(const Sound& sound) const
{
    if (mixer_->isAudible())
        return sound.started && !mixer_->isBusy(sound.channel);
    // Unheard sounds are timed by the frames: a clip of 2 s at 0.5 s a frame ends in the fourth
    // `update`. A loop goes on until it is stopped.
    return !sound.loop && sound.elapsed >= sound.clip->getSeconds();
}

Audio& audio()
{
    return immortal<Audio>();
}

} // namespace mirel
