/*
 * Plays sounds that a configuration table describes by key, and keeps one record per key with its
 * latest effect, delay and remaining time. A start first makes sure the timer runs, then checks
 * the row's blocking keys, loads the files, picks one and either starts it or leaves it waiting.
 * The timer counts delays down to a start and durations down to a stop. A key's record also marks
 * its files as loaded, so records are dropped together with the loaded effects.
 */
#include "services/NVAudioControllerT.h"

#include "engine/scene/Scheduler.h"
#include "framework/bridge/Sound.h"
#include "framework/util/Chance.h"
#include "services/util/Lists.h"

#include <algorithm>

namespace mirel {
namespace {

using State = ConParam::State;

constexpr std::string_view kTickKey = "tick";
constexpr float kTickSeconds = 0.1f;

constexpr std::string_view kInOrder = "Order";
constexpr std::string_view kNeverTwice = "NoRepetitionRandom";

std::vector<std::string> filesOf(const auto& row)
{
    return GameUtils::splitStringToVect(row.files, ":");
}

void start(ConParam& param)
{
    param.effectId = QXUtils::playEffect(param.file, param.isLoop, param.volume);
    // Done means that the timer has nothing left to do, not that the sound is over: without a
    // duration it plays on by itself.
    param.state = param.duration > 0.f ? State::Timed : State::Done;
}

// Touches the record alone; a sound already started goes on unless the caller stops it as well.
void finish(ConParam& param)
{
    param.isPaused = false;
    param.state = State::Done;
}

} // namespace

template <class Row> int NVAudioControllerT<Row>::play(std::string_view key)
{
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    return row ? play(key, row->duration, row->delay, row->loop, row, row->volume) : Audio::kNoSound;
}

template <class Row>
int NVAudioControllerT<Row>::play(std::string_view key, float duration, float delay, bool loop, const Row* row,
                                  float volume)
{
    keepTicking();
    if (!row)
        row = ConfigDataTemplate<Row>::Tem(key);
    // Tested before the record changes, so a blocked start leaves the key's current sound alone.
    if (!row || isBlocked(*row))
        return Audio::kNoSound;

    // Must come before the record is fetched: fetching creates a missing record, and preload would
    // then take the files as loaded already.
    preload(key, *row);
    ConParam& param = getFreeConParam(key);
    // A key remembers one start only, so an earlier loop could never be stopped again.
    if (param.isLoop)
        QXUtils::stopEffect(param.effectId);

    // The old effect id is carried over, so during a delay the key can still stop the sound it
    // started before.
    param = {.effectId = param.effectId,
             .duration = duration,
             .delay = delay,
             .file = QXUtils::getEffectKeyByFileName(getSoundFilePath(key, row)),
             .isLoop = loop,
             .state = State::Waiting,
             .volume = volume};
    if (delay <= 0.f)
        start(param);
    return param.effectId;
}

template <class Row> void NVAudioControllerT<Row>::playBackgroundMusic(std::string_view key, float volume)
{
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    if (!row)
        return;
    // The value kRowVolume selects the volume from the table; others override it.
    if (const std::string file = getSoundFilePath(key, row); !file.empty())
        QXUtils::playBackgroundMusic(file, volume == kRowVolume ? row->volume : volume);
}

template <class Row> bool NVAudioControllerT<Row>::isPlaying(std::string_view key) const
{
    const auto entry = params_.find(key);
    if (entry == params_.end())
        return false;
    const ConParam& param = entry->second;
    // A timed sound counts as playing until its time is up, even if its file is shorter. Otherwise
    // the audio engine is asked.
    return param.state == State::Timed ? !param.isPaused : QXUtils::isEffectPlaying(param.effectId);
}

template <class Row> void NVAudioControllerT<Row>::stop(std::string_view key)
{
    if (const auto entry = params_.find(key); entry != params_.end()) {
        // Also cancels a start that still waits for its delay. The record stays, so the files need
        // no new preload.
        finish(entry->second);
        QXUtils::stopEffect(entry->second.effectId);
    }
}

template <class Row> void NVAudioControllerT<Row>::finishAll()
{
    for (auto& [key, param] : params_)
        finish(param);
}

template <class Row> void NVAudioControllerT<Row>::preloadOne(std::string_view key)
{
    if (const Row* row = ConfigDataTemplate<Row>::Tem(key))
        preload(key, *row);
}

template <class Row> void NVAudioControllerT<Row>::clearAllExcept(const std::vector<std::string>& keys)
{
    std::vector<std::string> keptFiles;
    for (const std::string& key : keys)
        if (const Row* row = ConfigDataTemplate<Row>::Tem(key))
            std::ranges::move(filesOf(*row), std::back_inserter(keptFiles));

    // Kept keys retain their records and are not preloaded again. File rotations are forgotten for
    // all keys, so "Order" begins again at the first file.
    std::erase_if(params_, [&](const auto& entry) { return std::ranges::find(keys, entry.first) == keys.end(); });
    QXUtils::clearAllEffectExcept(keptFiles);
    fileCounts_.clear();
    fileIndex_.clear();
}

template <class Row> std::string NVAudioControllerT<Row>::getSoundFilePath(std::string_view key, const Row* row)
{
    if (!row)
        row = ConfigDataTemplate<Row>::Tem(key);
    if (!row)
        return {};
    const std::vector<std::string> files = filesOf(*row);
    return files[chooseFile(key, row->playMode, static_cast<int>(files.size()))];
}

template <class Row> ConParam& NVAudioControllerT<Row>::getFreeConParam(std::string_view key)
{
    return params_[std::string(key)];
}

template <class Row>
std::vector<std::string> NVAudioControllerT<Row>::split(std::string_view text, std::string_view separator)
{
    return GameUtils::splitStringToVect(text, separator);
}

template <class Row> void NVAudioControllerT<Row>::tick(float dt)
{
    for (auto& [key, param] : params_) {
        if (param.isPaused)
            continue;
        if (param.state == State::Waiting) {
            param.delay -= dt;
            // At 0.1 s a tick, a delay of 0.25 s falls to 0.15, 0.05 and -0.05, so the sound
            // starts on the third.
            if (param.delay <= 0.f)
                start(param);
        } else if (param.state == State::Timed) {
            param.duration -= dt;
            // Stopping changes the record but erases nothing, so the loop over the records stays
            // valid.
            if (param.duration < 0.f)
                stop(key);
        }
    }
}

template <class Row> void NVAudioControllerT<Row>::keepTicking()
{
    // The scheduler is asked, not a flag: it forgets its timers when the engine closes.
    if (scheduler().isScheduled(this, kTickKey))
        return;
    QXUtils::randomize();
    scheduler().schedule(this, kTickKey, {.interval = kTickSeconds}, [this](float dt) { tick(dt); });
}

template <class Row> bool NVAudioControllerT<Row>::isBlocked(const Row& row) const
{
    return !row.blockKeys.empty() && std::ranges::any_of(split(row.blockKeys, ","), [this](const std::string& key) {
        const auto entry = params_.find(key);
        // A blocking key that still waits for its delay does not block by itself; only a timed
        // sound, or one that is playing or paused, does.
        return entry != params_.end() &&
               (entry->second.state == State::Timed || QXUtils::isEffectPlayingOrPaused(entry->second.effectId));
    });
}

template <class Row> void NVAudioControllerT<Row>::preload(std::string_view key, const Row& row)
{
    // A key that has a record was loaded before. The counts below let a file shared by several
    // keys be added once.
    if (!params_.try_emplace(std::string(key)).second)
        return;
    for (const std::string& file : filesOf(row))
        if (!file.empty() && ++fileCounts_[file] == 1)
            QXUtils::addEffect(file);
}

template <class Row> int NVAudioControllerT<Row>::chooseFile(std::string_view key, std::string_view mode, int count)
{
    if (mode != kInOrder && mode != kNeverTwice)
        return QXUtils::randomInt(count);

    // With three files "Order" gives 0, 1, 2, 0. Without repetition, index 1 moves on by 1 or 2
    // and so gives 2 or 0.
    const auto [entry, isFirst] = fileIndex_.try_emplace(std::string(key), 0);
    int& index = entry->second;
    if (mode == kInOrder)
        index = isFirst ? 0 : (index + 1) % count;
    else // Any step short of a whole round lands on another file.
        index = isFirst ? QXUtils::randomInt(count) : (index + 1 + QXUtils::randomInt(count - 1)) % count;
    return index;
}

// The template's bodies are in this source file, so a further row type needs its own line here to
// link.
template class NVAudioControllerT<SoundTemplate>;

} // namespace mirel
