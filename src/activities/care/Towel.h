#pragma once

#include "activities/care/CareScene.h"

namespace mirel {

/// Pet care, last scene: the wet pet is rubbed dry, and the stars of the bath are given out.
class P007Care003 final : public CareScene {
public:
    P007Care003() : CareScene(2) {}

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::CareTowel; }

private:
    bool initGameStart();
    void showGameStart();
    void offerTowel();

    bool onTowelTouchBegin(Node* node, QXTouchEvent* event);
    bool onTowelTouchMove(Node* node, QXTouchEvent* event);
    void onTowelTouchEnd(Node* node, QXTouchEvent* event);

    void playFinale();
    void CompleteWipe();
    void showResult();

    Ref<QXSprite> towel_;
    Ref<Node> towelDrops_;
    Ref<QXSprite> headWater_;
    Ref<QXSprite> bodyWater_;
    Ribbons confetti_;
};

} // namespace mirel
