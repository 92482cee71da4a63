/*
 * Opens SDL's audio output and plays clips on numbered channels. If no device is wanted or none
 * opens, it falls back on SDL's dummy driver, so that clips can still be measured and decoded;
 * `open_` and `audible_` tell the two cases apart. The channel methods ignore `kNoChannel`, so
 * callers can treat unheard sounds like the others.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Clip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace mirel {
namespace {

// With 2 speakers and 16-bit samples, a second takes 44100 * 2 * 2 = 176400 bytes, so a change
// here alters how much sound fits the cache's budget.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The format is fixed, because a device's own could make every decoded clip many times larger.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openDeafDevice()
{
    // The override priority beats a driver named in the environment. The hint is reset afterwards
    // so that a later open can find the real device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

} // namespace

Mixer::Mixer(bool wantDevice)
{
    // Loaded now, or the main thread and the decoding one would race to do it.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);

    audible_ = wantDevice && openDevice();
    if (wantDevice && !audible_)
        logWarning("audio", "There is no sound device, so the game is silent.");
    open_ = audible_ || openDeafDevice();
    if (open_)
        Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer()
{
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

void Mixer::start(int channel, const Clip& clip, bool loop, float volume)
{
    if (channel == kNoChannel || !clip.getSamples())
        return;
    // A channel keeps the volume of its last sound, so this comes before playing.
    setVolume(channel, volume);
    Mix_PlayChannel(channel, clip.getSamples(), loop ? -1 : 0);
}

void Mixer::setVolume(int channel, float volume)
{
    // SDL's scale ends at 128, so 0.3 becomes 38. `volume` must not be negative, which SDL takes
    // as a question.
    if (channel != kNoChannel)
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::setPaused(int channel, bool paused)
{
    if (channel == kNoChannel)
        return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void Mixer::stop(int channel)
{
    if (channel != kNoChannel)
        Mix_HaltChannel(channel);
}

bool Mixer::isBusy(int channel) const
{
    // SDL counts a paused channel as playing.
    return channel != kNoChannel && Mix_Playing(channel) != 0;
}

} // namespace mirel
