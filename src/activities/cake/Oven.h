#pragma once

#include "activities/cake/CakeScene.h"

namespace mirel {

/// The cake's third step. The mould is swiped into the oven, and a tap on the switch bakes it.
class P004_3 final : public CakeScene {
public:
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::CakeOven; }

private:
    void findNodes() override;
    void prepare() override;
    void begin() override;
    void onSnapshotBefore() override;

    void showTipMoveUp();
    void slideTrayIn();
    void readyBake();
    void showTipClickSwitch();
    void switchOn();
    void startBake();
    void endBake();
    void gotoNext();
    void setDoorOpen(bool open);
    void setSwitchOn(bool on);

    Ref<QXSprite> openDoor_;
    Ref<QXSprite> shutDoor_;
    Ref<QXSprite> switchOff_;
    Ref<QXSprite> switchOn_;
    Ref<ParticleSystem> switchHint_;
    Ref<QXSprite> glow_;
    Ref<ParticleSystem> steam_;
    Ref<QXSprite> tray_;
    Ref<QXSprite> mould_;
    Ref<QXSprite> mouldFront_;
    Ref<QXSprite> batter_;
    Ref<QXSprite> cake_;
    Ref<QXSprite> arrow_;
    Ref<QXSprite> finger_;
};

} // namespace mirel
