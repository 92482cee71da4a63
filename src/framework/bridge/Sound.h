#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One track of music, effects by key, and the player's two switches. Sounds are known by the audio engine's ids,
/// where -1 is none; `audio().setFinishCallback` tells when one ends.
namespace mirel::QXUtils {

// The switches, which are stored.

bool getIsBGMusicMute();
void setIsBGMusicMute(bool off);
bool getIsEffectMute();
void setIsEffectMute(bool off);
/// Remembered, but it changes nothing.
void setVolume0ToMute(bool mute);

// Music

/// Loops the file. When it is the music already, nothing changes, not even the volume.
int playBackgroundMusic(std::string_view file, float volume = 1.f);
void stopBackgroundMusic();
void pauseBackgroundMusic();
void resumeBackgroundMusic();
void setBackgroundMusicVolume(float volume);
float getBackgroundMusicVolume();
int getBackgroundMusicId();

// Everything at once

/// Turns all sound down to nothing while the host shows something of its own, and up again.
void pauseGameSound();
void resumeGameSound();
/// Holds all sounds where they are while the app is in the background, and lets them go on.
void pauseSound3x();
void resumeSound();

// The effects that can be played

/// Registers and preloads the file; a missing one is skipped. Of equal keys the first counts.
void addEffect(std::string_view key, std::string_view path);
void addEffect(std::string_view path);
void addEffectOnce(std::string_view path);
/// "pop" of "sound/pop.mp3".
std::string getEffectKeyByFileName(std::string_view path);
/// -1 and "" for a key that is not registered.
int getEffectIndexByKey(std::string_view key);
std::string getEffectFileNameByKey(std::string_view key);

/// Stops the file's sounds and frees its memory; it stays registered.
void releaseEffect(std::string_view path);
void releaseEffectByKey(std::string_view key);
/// Releases and unregisters.
void clearAllEffectExcept(const std::vector<std::string>& paths);
void clearAllEffect();
void clearEffect();

// Playing effects

/// While effects are off they still play, unheard.
int playEffect(std::string_view key, bool loop = false, float volume = 1.f);
int playEffectByIndex(int index, bool loop = false, float volume = 1.f);
/// These don't look at the switch.
int playEffectForce(std::string_view key, bool loop = false, float volume = 1.f);
int playEffectForceByIndex(int index, bool loop = false, float volume = 1.f);

void stopEffect(int id);
void pauseEffect(int id);
void resumeEffect(int id);
void stopAllEffect();
void stopAllEffectExcept(std::vector<int> ids);
void pauseAllEffect();
void resumeAllEffect();

bool isEffectPlaying(int id);
bool isEffectPaused(int id);
bool isEffectPlayingOrPaused(int id);

// Fades, of an effect or of the music. Each gives a key to break it by.

std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay = 0.f, bool stopAtEnd = false,
                                  std::function<void()> onEnd = {});
std::string stopEffectFadeOut(int id, float duration, float delay = 0.f, std::function<void()> onEnd = {});
/// The volume stays where it is, and nobody is called.
void breakEffectVolumeFade(std::string_view key);

} // namespace mirel::QXUtils
