#pragma once

#include "flow/PBase.h"
#include "framework/ui/NVToolbar.h"

namespace mirel {

/// The title: a story in two parts, and then the logo and the play button, which leads to the hub.
class P011 final : public PBase {
public:
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    GameNumber getGameNumber() const override { return GameNumber::Title; }

    /// In the corner that the device's cut-out leaves free.
    void showMoreGameButton() const;

private:
    void initIntroAnimation();
    void initSkipButton();
    void initToolbar();
    void initWelcome();

    void playIntroAnimation();
    void showIntroPart(int part);
    /// Without a node the story has ended by itself.
    void skipIntroAnimation(Node* node = nullptr, QXTouchEvent* event = nullptr);
    /// For the black cover: `change` happens unseen.
    static Action* throughBlack(Callback change, Callback done);

    void doWelcome();
    void bringInPlayButton();
    void playClicked(Node* node, QXTouchEvent* event);
    void onToolbarClick(Node* node, QXTouchEvent* event);

    Ref<NVToolbar> toolbar_;
    Ref<Node> blackCover_;
    Ref<QXLayerJson> introLayer_;
    Ref<QXSprite> skipButton_;
    Ref<QXSprite> playButton_;
    Ref<QXSkeletonAnimation> logo_;
    /// The part that plays next.
    int introPart_ = 1;
    bool introEnded_ = false;
    bool isSkipped_ = false;
};

} // namespace mirel
