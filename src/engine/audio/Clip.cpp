/*
 * Learns a sound file's length and decodes its samples, as two separate steps. Measuring opens the
 * file as music; decoding loads all of it, and only after the length was accepted. The results are
 * atomics, so one thread can decode while another asks whether it is done.
 */
#include "engine/audio/Clip.h"

#include "engine/storage/Files.h"

#include <SDL_mixer.h>

namespace mirel {
namespace {

// A minute of samples takes 10 MB.
constexpr double kMaxSeconds = 240.;
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

SDL_RWops* streamOf(const std::string& bytes)
{
    // The stream does not copy, so `bytes` must outlive it.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Left to guess, the mixer would take noise for a tracker module or wake a synthesiser.
Mix_MusicType formatOf(std::string_view bytes)
{
    if (bytes.starts_with("RIFF"))
        return MUS_WAV;
    if (bytes.starts_with("OggS"))
        return MUS_OGG;
    return bytes.starts_with("ID3") || bytes.starts_with('\xFF') ? MUS_MP3 : MUS_NONE;
}

double measure(const std::string& bytes)
{
    const Mix_MusicType format = formatOf(bytes);
    Mix_Music* music = format != MUS_NONE ? Mix_LoadMUSType_RW(streamOf(bytes), format, SDL_TRUE) : nullptr;
    if (!music)
        return 0.;
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    // A length that is unknown, reported as negative, or too long becomes 0, which callers take as
    // unplayable.
    return seconds > 0. && seconds <= kMaxSeconds ? seconds : 0.;
}

} // namespace

Clip::~Clip()
{
    if (samples_)
        Mix_FreeChunk(samples_);
}

double Clip::getSeconds()
{
    // A 0 is remembered too, so a bad file is not read again.
    if (seconds_ == kUnmeasured)
        seconds_ = measure(files::read(path_, kMaxFileBytes).value_or(""));
    return seconds_;
}

void Clip::decode()
{
    if (!settled_ && getSeconds() > 0.) {
        if (const auto bytes = files::read(path_, kMaxFileBytes))
            samples_ = Mix_LoadWAV_RW(streamOf(*bytes), SDL_TRUE);
    }
    // Set last, and after a failure too: whoever sees it set will find the samples if there are
    // any.
    settled_ = true;
}

std::size_t Clip::getBytes() const
{
    const Mix_Chunk* samples = samples_;
    return samples ? samples->alen : 0;
}

} // namespace mirel
