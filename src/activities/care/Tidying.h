#pragma once

#include "activities/care/CareScene.h"

namespace mirel {

/// Pet care, first scene: five pieces of rubbish hang on the pet, and go into the bin one by one.
class P007Care001 final : public CareScene {
public:
    P007Care001() : CareScene(6) {}

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Care; }

private:
    void startGame() override;

    bool initObject();
    void hangOnPet(Node* piece) const;
    /// The pet and all that is on it.
    std::vector<QXBase*> getPetObjects() const;
    void objectVisifalse() const;
    void objectVisitrue() const;
    void showObject() const;
    /// From the first piece that is still on the pet to the bin.
    void ArrowTip();

    bool onTrashTouchBegin(Node* node, QXTouchEvent* event);
    bool onTrashTouchMove(Node* node, QXTouchEvent* event);
    void onTrashTouchEnd(Node* node, QXTouchEvent* event);
    void dropIntoBin(QXSprite* piece);
    void endDrag();
    void celebrate();
    void RandPlayAnimation() const;

    Ref<QXSprite> bin_;
    Ref<QXSprite> petShadow_;
    Ref<QXSprite> headDirt_;
    Ref<QXSprite> bodyDirt_;
    std::vector<Ref<Node>> binPlaces_;
    std::vector<Ref<QXSprite>> trashItems_;
    /// In the order in which they were dropped.
    std::vector<Ref<QXSprite>> binItems_;

    int dragZOrder_ = 100;
    /// A piece is held, or still on its way from the finger.
    bool isDragging_ = false;
    bool isBinBounced_ = false;
};

} // namespace mirel
