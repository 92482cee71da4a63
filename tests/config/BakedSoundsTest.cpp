#include "config/ConfigTest.h"
#include "config/SoundTemplate.h"
#include "engine/storage/Files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <sstream>

namespace mirel {
namespace {

// The format of the engine's mixer.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

/// One channel of a file as the mixer decodes it, with full scale at 1.
struct Recording {
    std::vector<float> samples;

    float seconds() const { return static_cast<float>(samples.size()) / kRate; }

    float peak() const
    {
        const auto [low, high] = std::ranges::minmax(samples);
        return std::max(-low, high);
    }

    /// Decibels below full scale of the loudest fifth of a second.
    float loudness() const
    {
        constexpr std::size_t kWindow = kRate / 5;
        double energy = 0., loudest = 0.;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            if (i >= kWindow)
                energy -= samples[i - kWindow] * samples[i - kWindow];
            loudest = std::max(loudest, energy);
        }
        return static_cast<float>(10. * std::log10(loudest / kWindow));
    }
};

class BakedSoundsTest : public ConfigTest {
protected:
    void SetUp() override
    {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(std::tuple(rate, format, channels), std::tuple(kRate, AUDIO_S16SYS, kChannels));
    }

    /// Empty when the file is absent or holds no sound.
    static Recording decode(const std::string& file)
    {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(files::fullPath(file).c_str()),
                                                                         Mix_FreeChunk);
        if (!chunk)
            return {};

        const std::span samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
        Recording left;
        for (std::size_t i = 0; i < samples.size(); i += kChannels)
            left.samples.push_back(static_cast<float>(samples[i]) / SDL_MAX_SINT16);
        return left;
    }
};

TEST_F(BakedSoundsTest, EveryFileOfTheTableIsAudibleUnclippedAndEndsWithoutAClick)
{
    std::set<std::string> named;
    for (const SoundTemplate& sound : keyedRows<SoundTemplate>()) {
        std::istringstream list(sound.files);
        for (std::string file; std::getline(list, file, ':');)
            named.insert(file);
    }

    for (const std::string& file : named) {
        SCOPED_TRACE(file);
        const Recording recording = decode(file);
        ASSERT_FALSE(recording.samples.empty());
        EXPECT_NEAR(recording.loudness(), -23.f, 8.f);
        EXPECT_LT(recording.peak(), 0.7f);
        // The step that a loop takes at its seam; any other sound begins and ends at rest.
        EXPECT_NEAR(recording.samples.back(), recording.samples.front(), 0.025f);
    }

    for (const std::string& name : files::list(files::assetFolder() + "sound"))
        EXPECT_TRUE(named.contains("sound/" + name)) << name << " is never played";
}

TEST_F(BakedSoundsTest, SoundsFitTheirMoments)
{
    struct Moment {
        const char* key;
        float shortest;
        float longest;
    };
    constexpr Moment kMoments[] = {
        {"Title:001", 10.f, 14.f}, // the intro's first part
        {"Title:002", 10.f, 14.f}, // and its second
        {"Common:103", 2.f, 5.5f}, // Mirel's hello, before Quilla answers
        {"Common:047", 2.f, 3.f},  // Quilla's bubble
        {"P009:008", 5.f, 6.f},    // the wheel's turn
        {"P009:009", 0.1f, 0.45f}, // a heart every half second, refused while the last still sounds
    };
    for (const Moment& moment : kMoments) {
        const float seconds = decode(row<SoundTemplate>(moment.key).files).seconds();
        EXPECT_GE(seconds, moment.shortest) << moment.key;
        EXPECT_LE(seconds, moment.longest) << moment.key;
    }
    for (const SoundTemplate* tune : ConfigDataTemplate<SoundTemplate>::Lis("BGM"))
        EXPECT_GE(decode(tune->files).seconds(), 30.f) << tune->key;

    // The encoder's padding must not come back as a gap in a loop.
    EXPECT_EQ(decode(row<SoundTemplate>("P004:024").files).samples.size(), 2u * kRate);
}

} // namespace
} // namespace mirel
