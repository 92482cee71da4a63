/*
 * Checks how the shared sound controller chooses files, delays, cuts off, blocks and releases
 * sounds, and the voice and particle helpers built on it. Most rules are tried with rows made on
 * the spot, passed through play() instead of being looked up; the later tests use keys such as
 * those under Common and BGM. Delays and durations advance only as the engine ticks, so tests move
 * time with wait() and then ask the controller or the audio engine what is playing.
 */
#include "ServiceTest.h"
#include "engine/core/Missing.h"
#include "framework/bridge/Sound.h"
#include "services/Common.h"
#include "services/ParticleSystemQuadEx.h"
#include "services/util/Pacing.h"

#include <set>

namespace mirel {
namespace {

using Common::sound;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Writes three sounds of one second, the length that the waits below count on.
class SoundController : public ServiceTest {
protected:
    SoundController()
    {
        for (const char* file : {"a.wav", "b.wav", "c.wav"})
            writeSound(file, 1.f);
    }

    // Hands over the row's fields and the row itself at half volume. Several callers pass a
    // temporary row that is gone when the call returns, so a delayed start must not reach back to
    // it.
    static int play(const SoundTemplate& row)
    {
        return sound.play(row.key, row.duration, row.delay, row.loop, &row, 0.5f);
    }
    static std::string fileOfNextPlay(const SoundTemplate& row) { return audio().getFile(play(row)); }
};

TEST_F(SoundController, FilesPlayInOrderAndStartOverAfterARelease)
{
    const SoundTemplate row{.key = "T:1", .files = "a.wav:b.wav:c.wav", .playMode = "Order"};
    for (const char* file : {"a.wav", "b.wav", "c.wav", "a.wav"})
        EXPECT_EQ(fileOfNextPlay(row), file);

    // After four plays the next file would be b.wav; releasing the key forgets that place.
    sound.clearAllExcept();
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_EQ(fileOfNextPlay(row), "a.wav");
}

TEST_F(SoundController, ARandomFileNeverFollowsItselfUnlessItIsTheOnlyOne)
{
    const SoundTemplate row{.key = "T:1", .files = "a:b:c", .playMode = "NoRepetitionRandom"};
    std::set<std::string> pairs;
    std::string last = sound.getSoundFilePath(row.key, &row);
    for (int i = 0; i < 200; ++i) {
        const std::string next = sound.getSoundFilePath(row.key, &row);
        // The exchange returns the previous name while storing the new one, so each entry is a
        // pair of neighbours. All six mixed pairs must turn up and no doubled one.
        pairs.insert(std::exchange(last, next) + next);
    }
    EXPECT_THAT(pairs, ElementsAre("ab", "ac", "ba", "bc", "ca", "cb"));

    const SoundTemplate single{.key = "T:2", .files = "a.wav", .playMode = "NoRepetitionRandom"};
    EXPECT_EQ(fileOfNextPlay(single) + fileOfNextPlay(single), "a.wava.wav");
}

TEST_F(SoundController, ADelayedTimedSoundStartsLateAndIsCutOff)
{
    const SoundTemplate row{.key = "T:1", .files = "a.wav", .duration = 2.f, .delay = 0.5f, .loop = true};
    // Nothing has started yet, so there is no id to return.
    EXPECT_EQ(play(row), Audio::kNoSound);
    wait(0.45f);
    EXPECT_FALSE(sound.isPlaying("T:1"));
    wait(0.2f);
    ASSERT_THAT(playing(), ElementsAre("a.wav"));
    EXPECT_EQ(audio().getVolume(audio().getLiveIds().front()), 0.5f);
    // The sound runs from 0.5 to 2.5 seconds. This check falls at 2.45, and the next one at 2.75
    // finds the loop cut off.
    wait(1.8f);
    EXPECT_TRUE(sound.isPlaying("T:1"));
    wait(0.3f);
    EXPECT_FALSE(sound.isPlaying("T:1"));
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundController, ASoundIsRefusedWhileItsBlockerPlaysOrItsBlockersTimeRuns)
{
    const SoundTemplate blocked{.key = "T:1", .files = "a.wav", .blockKeys = "T:never,T:2"};
    // With no duration the block lasts as long as the file, one second. With a duration of 3 it
    // lasts three, although the file has long ended.
    for (const float duration : {0.f, 3.f}) {
        play({.key = "T:2", .files = "b.wav", .duration = duration});
        wait(std::max(duration, 1.f) - 0.2f);
        EXPECT_EQ(play(blocked), Audio::kNoSound);
        wait(0.5f);
        EXPECT_NE(play(blocked), Audio::kNoSound);
    }
}

TEST_F(SoundController, StoppingLeavesNoLoopAndNoWaitingStartBehind)
{
    const SoundTemplate loop{.key = "T:1", .files = "a.wav", .loop = true};
    play(loop);
    play(loop);
    // One stop must end both loops, not just the latest.
    sound.stop("T:1");
    play({.key = "T:2", .files = "b.wav", .delay = 0.3f});
    sound.stop("T:2");
    // This passes the delay of 0.3, so a start that was still waiting would be heard.
    wait(0.5f);
    EXPECT_THAT(playing(), IsEmpty());

    play({.key = "T:2", .files = "b.wav", .delay = 0.3f});
    sound.finishAll();
    wait(0.5f);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundController, ItTicksAgainInAnEngineThatWasReopened)
{
    // Using the controller first ties it to the old engine. The delayed sound below starts only if
    // the controller is ticked by the new one.
    sound.play("Common:button");
    restartEngine();
    play({.key = "T:1", .files = "a.wav", .delay = 0.2f});
    wait(0.4f);
    EXPECT_THAT(playing(), ElementsAre("a.wav"));
}

TEST_F(SoundController, KeysWithoutARowOrAFileAreSilentAndMissNothing)
{
    EXPECT_EQ(sound.play("Common:064"), Audio::kNoSound);
    EXPECT_EQ(sound.play("Common:022"), Audio::kNoSound);
    sound.playBackgroundMusic("BGM:none");
    sound.stop("Common:never");
    Common::loadCommonEffect();
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_THAT(missing::list(), IsEmpty());
}

TEST_F(SoundController, AReleaseSparesTheMusicAndTheNamedKeys)
{
    sound.playBackgroundMusic("BGM:001", 0.25f);
    sound.play("Common:button");
    sound.play("Common:close");
    sound.clearAllExcept({"Common:close"});

    EXPECT_FALSE(sound.isPlaying("Common:button"));
    EXPECT_TRUE(sound.isPlaying("Common:close"));
    // The music and the spared key are what remains.
    EXPECT_THAT(playing(), SizeIs(2));
    EXPECT_EQ(QXUtils::getBackgroundMusicVolume(), 0.25f);
    EXPECT_NE(sound.play("Common:button"), Audio::kNoSound);
}

TEST_F(SoundController, OneVoiceSpeaksAtATimeAndARefusedAttemptStillCountsForTheInterval)
{
    EXPECT_TRUE(JTUtils::playVoice("Common:027"));
    step();
    EXPECT_FALSE(JTUtils::playVoice("Common:048", 0.f, 5.f));
    sound.stop("Common:027");
    // The other voice is silent now, but the refused attempt above has already begun the
    // five-second interval.
    EXPECT_FALSE(JTUtils::playVoice("Common:048", 0.f, 5.f));
    wait(5.1f);
    EXPECT_TRUE(JTUtils::playVoice("Common:048", 0.f, 5.f));
    EXPECT_TRUE(sound.isPlaying("Common:048"));
}

TEST_F(SoundController, AParticleEffectSoundsOnlyWhenItExistsAndIsAskedTo)
{
    EXPECT_EQ(ParticleSystemQuadEx::create("nowhere/magic.plist"), nullptr);
    EXPECT_NE(ParticleSystemQuadEx::create("particles/magic.plist", false), nullptr);
    ParticleSystemQuadEx::playSoundEffect("magic.plist");
    // The dot here belongs to the folder, so the name has no extension and stays silent, as does
    // the one above without a folder.
    ParticleSystemQuadEx::playSoundEffect("particles.d/magic");
    EXPECT_THAT(playing(), IsEmpty());

    ParticleSystemQuadEx::create("particles/magic.plist");
    EXPECT_TRUE(sound.isPlaying("Effect:magic"));
}

} // namespace
} // namespace mirel
