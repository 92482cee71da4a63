#pragma once

#include "drive/Player.h"
#include "flow/PBase.h"
#include "services/GameSaveData.h"
#include "support/EngineTest.h"
#include "support/RecordingHost.h"

#include <optional>

namespace mirel {

/// Comes before EngineTest among the bases: the last scene still speaks to the host while the engine closes.
struct WithRecordingHost {
    RecordingHost recordingHost;
};

/// The real game with its baked assets, freshly installed and just launched: the splash is running. The screen is
/// 1366 x 768 unless another is asked for. What a player cannot do throws Stuck, which fails the test.
///
///     TEST_F(GameTest, ...)
///     {
///         save().setGameHeartCnt(10);
///         P006& wings = goTo<P006>(GameNumber::Wings);
///         player().tap("button_next");
///     }
class GameTest : private WithRecordingHost, public EngineTest {
protected:
    explicit GameTest(Size frameSize = {1366, 768});

    Player& player() { return *player_; }
    RecordingHost& host() { return recordingHost; }
    static GameSaveData& save() { return *GameSaveData::getInstance(); }

    /// Switches through the loading screen, and returns as the scene's entry transition ends.
    template <class SceneType = PBase> SceneType& goTo(GameNumber game)
    {
        jumpTo(game);
        return running<SceneType>();
    }
    /// Waits for the game to get there by itself, and for the entry transition to end.
    template <class SceneType = PBase> SceneType& waitForScene(GameNumber game, float seconds = Player::kPatience)
    {
        waitUntilIn(game, seconds);
        return running<SceneType>();
    }
    template <class SceneType = PBase> static SceneType& running()
    {
        auto* scene = dynamic_cast<SceneType*>(PBase::getRunning());
        Player::expect(scene, "another scene to be running");
        return *scene;
    }

    /// Quits, forgets the run's state and launches again on the same saves.
    void relaunch();

private:
    void launch();
    void jumpTo(GameNumber game);
    void waitUntilIn(GameNumber game, float seconds);

    std::optional<Player> player_;
};

} // namespace mirel
