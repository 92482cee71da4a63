#pragma once

#include "activities/cake/CakeScene.h"

#include <array>

namespace mirel {

/// The cake's second step. Flour is sifted into the bowl, the batter is mixed, colouring is dripped in and it is mixed
/// again, which wins the first star.
class P004_2 final : public CakeScene {
public:
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::CakeMixing; }

    /// These four concern the flour box, the sieve and the blender; any other node is left alone.
    void enableItem(const Node* node) { setToolEnabled(node, true); }
    void diableItem(const Node* node) { setToolEnabled(node, false); }
    void enableMaterialDrag();
    void disableMaterialDrag();
    /// Shows or hides the shadow of the flour box, the bowl or the bottle.
    void dealShadow(const Node* node, bool visible);
    /// Puts the colouring into the bowl without pouring it.
    void onSesuClick();

private:
    void findNodes() override;
    void prepare() override;
    void initTouch();
    std::array<QXBase*, 3> getTools() const { return {flourBox_, sieve_, blender_}; }
    void setToolEnabled(const Node* node, bool enabled);
    /// Stacks what is in the bowl in the order in which it was poured.
    void reorderMaterial();
    void begin() override;
    /// The scene calls it itself, after each mixing.
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;

    void offerFlour(float tipWait);
    void playPourFlour();
    void moveOutFlour();
    void onShaizhiClick();
    void moveBowlCenter();

    void moveInBlender();
    void offerBlender();
    void onBlenderClick();
    void mixPlainBatter();
    void mixColouredBatter();
    void finishMixing(Node& batter, Callback whenBlenderIsGone);
    void playShelterParticle(float wait);
    void showNextStep();

    void moveInSesu();
    void offerSesu();
    void pourSesu();
    void showSesuInBowl(float wait);
    void moveOutSesu();

    /// Moves the node half the visible width and `margin` more to the left (-1) or right (1).
    void sendAway(Node& node, float side, float margin, float wait, Callback then = {}) const;

    Ref<QXSprite> bowl_;
    Ref<QXSprite> bowlShadow_;
    /// One for each ingredient; the butter's first piece stands for all three.
    std::array<Ref<QXSprite>, 6> contents_;
    std::array<Ref<QXSprite>, 3> butterPieces_;

    Ref<QXSprite> sieve_;
    Ref<QXLayer> sieveArea_;
    Ref<QXSprite> flourBox_;
    Ref<QXSprite> flourShadow_;
    Ref<QXSkeletonAnimation> flourStream_;
    Ref<QXSprite> flourInSieve_;
    Ref<ParticleSystem> flourDust_;
    Ref<QXSprite> flourInBowl_;

    Ref<QXSkeletonAnimation> blender_;
    /// Stands in for the blender while it flies in and out.
    Ref<QXSprite> blenderPicture_;
    Ref<QXSkeletonAnimation> plainBatter_;
    Ref<QXSkeletonAnimation> colouredBatter_;

    Ref<QXSkeletonAnimation> bottle_;
    Ref<QXSprite> bottleShadow_;
    Ref<QXSprite> colouring_;

    bool flourDropped_ = false;
    bool colouringDropped_ = false;
    bool colouringDone_ = false;
};

} // namespace mirel
