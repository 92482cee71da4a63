#pragma once

#include "engine/actions/Action.h"

namespace mirel {

/// Fades the music from whatever volume it has at the start. Any node can run it.
class GameActionBgMusicVolumeTo final : public Tween {
public:
    static GameActionBgMusicVolumeTo* create(float seconds, float volume)
    {
        return make<GameActionBgMusicVolumeTo>(seconds, volume);
    }
    GameActionBgMusicVolumeTo(float seconds, float volume) : Tween(seconds), to_(volume) {}

    void startWithTarget(Node* target) override;
    void seek(float progress) override;
    Action* clone() const override { return create(getDuration(), to_); }

private:
    float to_;
    float from_ = 0.f;
};

} // namespace mirel
