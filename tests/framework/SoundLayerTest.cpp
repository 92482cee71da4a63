/*
 * Checks music and effects by the ids they play under and the volume that reaches the device. Both
 * kinds live in one set of ids, so effect calls can be given the music's id, yet each kind has its
 * own stored mute switch. Fades run on frames, so a test waits before it listens.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "framework/bridge/Host.h"
#include "framework/bridge/Sound.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using namespace QXUtils;
using testing::ElementsAre;

class SoundLayer : public EngineTest {
protected:
    SoundLayer()
    {
        for (const char* file : {"song.wav", "other.wav", "fx/pop.wav"})
            writeSound(file, 0.5f);
        // The key becomes "pop", the file name without folder and ending.
        addEffect("fx/pop.wav");
    }

    static float heard(int id) { return audio().getDeviceVolume(id); }
};

TEST_F(SoundLayer, TheSameMusicPlaysOnAndOtherMusicReplacesIt)
{
    const int song = playBackgroundMusic("song.wav", 0.5f);
    wait(2.f);
    // Music that is already playing goes on under its id, and the new volume of 1 is ignored.
    EXPECT_EQ(playBackgroundMusic("song.wav", 1.f), song);
    EXPECT_EQ(heard(song), 0.5f);

    const int other = playBackgroundMusic("other.wav");
    const int kept = playEffect("pop");
    playEffect("pop");
    // The bulk effect calls pass over the music: the second pop is stopped and the kept one
    // paused, while other plays on.
    stopAllEffectExcept({kept});
    pauseAllEffect();
    EXPECT_THAT(audio().getLiveIds(), ElementsAre(other, kept));
    EXPECT_TRUE(isEffectPlaying(other));
    EXPECT_TRUE(isEffectPaused(kept));
}

TEST_F(SoundLayer, TheTwoSwitchesAreStoredAndKeepApart)
{
    // A stored 1 mutes; the 2 leaves the music audible.
    settings().setInt("isEffectMute", 1);
    settings().setInt("isBGMusicMute", 2);
    const int pop = playEffect("pop", true, 0.75f);
    const int song = playBackgroundMusic("song.wav", 0.5f);
    const auto both = [&] { return std::array{heard(song), heard(pop)}; };
    EXPECT_THAT(both(), ElementsAre(0.5f, 0.f));

    receiveAnswer(AnswerType{94});
    EXPECT_THAT(both(), ElementsAre(0.f, 0.f));
    receiveAnswer(AnswerType{95});
    EXPECT_THAT(both(), ElementsAre(0.5f, 0.f));

    setIsBGMusicMute(true);
    setIsEffectMute(false);
    // A volume set while muted is kept and is heard once the switch is turned back.
    setBackgroundMusicVolume(0.25f);
    EXPECT_THAT(both(), ElementsAre(0.f, 0.75f));
    EXPECT_EQ(settings().getInt("isBGMusicMute"), 1);
    EXPECT_EQ(settings().getInt("isEffectMute"), 0);
    setIsBGMusicMute(false);
    EXPECT_EQ(heard(song), 0.25f);
}

TEST_F(SoundLayer, EffectsAreRegisteredByKey)
{
    addEffect("pop", "other.wav");
    addEffectOnce("song.wav");
    addEffectOnce("song.wav");
    addEffect("absent.wav");
    EXPECT_EQ(getEffectFileNameByKey("pop"), "fx/pop.wav");
    EXPECT_EQ(playEffect("absent"), -1);
    // The entries are pop, pop and song at 0 to 2, so a second song would show up at index 3. For
    // a key used twice the first entry wins.
    EXPECT_EQ(playEffectByIndex(3), -1);
    EXPECT_EQ(getEffectKeyByFileName("a.b/c"), "c");

    playEffect("pop");
    const int song = playEffect("song");
    // The list holds file names, not keys. Dropping "fx/pop.wav" also stops its sound, and "pop"
    // now leads to the later entry.
    clearAllEffectExcept({"song.wav", "other.wav"});
    EXPECT_THAT(audio().getLiveIds(), ElementsAre(song));
    EXPECT_EQ(getEffectFileNameByKey("pop"), "other.wav");
    EXPECT_EQ(getEffectIndexByKey("song"), 1);
}

TEST_F(SoundLayer, AFadeWaitsThenRunsToItsEndUnlessBroken)
{
    const int faded = playEffect("pop", true);
    const int broken = playEffect("pop", true);
    int ended = 0;
    stopEffectFadeOut(faded, 1.f, 0.5f, [&] { ++ended; });
    const std::string key = stopEffectFadeOut(broken, 1.f, 0.5f, [] { FAIL(); });

    wait(1.f);
    // After 0.5 s of delay, half of the 1 s fade has run. The broken fade stays at this volume and
    // never calls back.
    EXPECT_NEAR(heard(faded), 0.5f, 0.02f);
    breakEffectVolumeFade(key);
    wait(1.f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(isEffectPlayingOrPaused(faded));
    EXPECT_NEAR(heard(broken), 0.5f, 0.02f);
}

TEST_F(SoundLayer, AFadeOfTheMusicHeedsOnlyTheMusicSwitch)
{
    const int song = playBackgroundMusic("song.wav");
    setIsEffectMute(true);
    setEffectVolumeFadeTo(song, 0.f, 0.5f);
    step();
    EXPECT_EQ(heard(song), 0.5f);

    setIsEffectMute(false);
    setIsBGMusicMute(true);
    setEffectVolumeFadeTo(song, 1.f, 1.f);
    // The fade runs on unheard: halfway from 0.5 to 1 is 0.75, which is heard as soon as the music
    // is switched on.
    wait(0.5f);
    EXPECT_EQ(heard(song), 0.f);
    setIsBGMusicMute(false);
    step();
    EXPECT_NEAR(heard(song), 0.75f, 0.02f);

    stopEffectFadeOut(song, 0.f);
    step();
    EXPECT_EQ(getBackgroundMusicId(), -1);
}

} // namespace
} // namespace mirel
