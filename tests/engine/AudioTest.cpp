/*
 * Checks how sounds end, pause, scale and fail, first on a stepped clock and then against SDL's
 * audio drivers. The fixture writes second.wav, one second long, and its tests move time with
 * wait(), so results follow from summed seconds. The device tests do without the fixture: they set
 * SDL's variables before open(), which is when SDL picks its driver, drive the audio through
 * update() and close it themselves.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

namespace mirel {
namespace {

using State = Audio::State;
using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    AudioTest() { writeSound("second.wav", 1.f); }
};

TEST_F(AudioTest, ASoundEndsByTheClockLessItsPauses)
{
    const int once = audio().play("second.wav");
    const int loop = audio().play("second.wav", true);
    int finished = 0;
    audio().setFinishCallback(once, [&] { ++finished; });

    wait(0.5f);
    audio().pauseAll(loop);
    wait(2.f);
    EXPECT_EQ(audio().getState(once), State::Paused);
    audio().resumeAll();
    // Played time is 0.5 + 0.45 = 0.95 s here and 1.05 s after the next wait; the 2 s spent paused
    // must not count.
    wait(0.45f);
    EXPECT_EQ(finished, 0);
    wait(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(audio().getLiveIds(), ElementsAre(loop));
}

TEST_F(AudioTest, AStoppedSoundNeverReportsItsEnd)
{
    const int first = audio().play("second.wav");
    const int second = audio().play("second.wav");
    int next = Audio::kNoSound;
    // Both sounds are due at the same moment, so stopping the second from here must also withdraw
    // an end that is already due. The sound started here has played only about 0.1 s when the wait
    // is over.
    audio().setFinishCallback(first, [&] {
        audio().stop(second);
        next = audio().play("second.wav");
        audio().setFinishCallback(next, [] { FAIL(); });
    });
    audio().setFinishCallback(second, [] { FAIL(); });
    wait(1.1f);

    EXPECT_EQ(audio().getState(next), State::Playing);
    audio().uncache("second.wav");
    EXPECT_EQ(audio().getState(next), State::None);
    wait(1.1f);
}

TEST_F(AudioTest, TheFactorSparesOnlyWhatItIsToldTo)
{
    const int before = audio().play("second.wav", false, 7.f);
    audio().setVolumeFactor(0.5f);
    const int relative = audio().play("second.wav", false, 0.5f);
    const int absolute = audio().play("second.wav", false, 0.5f, Audio::Volume::Absolute);
    const auto heard = [&] {
        return std::array{audio().getDeviceVolume(before), audio().getDeviceVolume(relative),
                          audio().getDeviceVolume(absolute)};
    };
    // 7 is held to 1, and the factor applies to the relative sound started after it: 0.5 x 0.5 =
    // 0.25.
    EXPECT_THAT(heard(), ElementsAre(1.f, 0.25f, 0.5f));
    // Scales a sound's own volume instead of replacing it: 1 x 0.25 and 0.5 x 0.25. The id passed
    // is spared.
    audio().setAllVolume(0.25f, relative);
    EXPECT_THAT(heard(), ElementsAre(0.25f, 0.25f, 0.125f));
    EXPECT_EQ(audio().getVolume(absolute), 0.5f);
}

TEST_F(AudioTest, BadFilesPlayNothing)
{
    std::string endless = tone(0.01f);
    endless.replace(40, 4, "\xF0\xFF\xFF\x7F");
    for (const std::string& bytes :
         {std::string(), std::string("no sound"), std::string(300, '\xFF'), tone(1.f).substr(0, 30), endless}) {
        writeAsset("bad.mp3", bytes);
        EXPECT_EQ(audio().play("bad.mp3"), Audio::kNoSound) << bytes.size();
        // The next round reuses the name, so nothing may be kept under it.
        audio().uncache("bad.mp3");
    }
    EXPECT_EQ(audio().play("absent.mp3"), Audio::kNoSound);
    EXPECT_THAT(missing::list(), ElementsAre("file absent.mp3"));
}

// These two run on the machine's clock, since the stepped one asks for no device.

TEST(AudioDevice, GetsEverySampleAtItsVolume)
{
    const TemporaryFolder folder;
    const std::string sound = folder.path() / "tone.wav";
    const std::string heard = folder.path() / "heard.raw";
    files::write(sound, tone(0.1f, 8000));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);

    audio().open();
    audio().preload(sound);
    bool finished = false;
    audio().setFinishCallback(audio().play(sound, false, 0.5f), [&] { finished = true; });
    // No time is passed in, so the end must come from the device. If play() fails there is no live
    // id, and the loop stops instead of spinning for good.
    while (!finished && !audio().getLiveIds().empty()) {
        audio().update(0.f);
        std::this_thread::yield();
    }
    audio().close();

    const std::string bytes = *files::read(heard);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    EXPECT_TRUE(finished);
    // 8000 at half volume is 4000, and 0.1 s at 44100 frames a second in two channels is 2 x 4410
    // samples.
    EXPECT_NEAR(std::ranges::count(samples, 4000), 2 * 4410, 8);
}

TEST(AudioDevice, WithoutOneSoundsStillTakeTheirTime)
{
    const TemporaryFolder folder;
    const std::string sound = folder.path() / "tone.wav";
    files::write(sound, tone(1.f));
    setenv("SDL_AUDIODRIVER", "no such driver", 1);

    audio().open();
    const int id = audio().play(sound);
    audio().update(0.9f);
    EXPECT_EQ(audio().getState(id), State::Playing);
    audio().update(0.2f);
    EXPECT_EQ(audio().getState(id), State::None);
    audio().close();
}

} // namespace
} // namespace mirel
