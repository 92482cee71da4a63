#pragma once

#include "activities/cake/CakeScene.h"

#include <array>
#include <span>
#include <string>

namespace mirel {

/// The cake's first step. Milk, baking powder and salt go into the bowl in any order, and then sugar, butter and an
/// egg. The order is kept, so that the next step can stack the bowl alike.
class P004 final : public CakeScene {
public:
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Cake; }

    /// Closer to the edge than the stock placement, on the right.
    void setNodeOutScreen(Node& node, _eDirection side) const;

private:
    struct Ingredient {
        /// What the finger drags.
        QXBase* handle = nullptr;
        /// What leaves when it is used up: itself, or the dish or cup that it came in.
        Node* vessel = nullptr;
        Node* shadow = nullptr;
        /// From the finger to the handle's position.
        Vec2 grip;
        /// From the vessel's position to where the hint starts.
        Vec2 tipOffset;
        /// Takes it from the bowl's rim to the inside.
        void (P004::*pour)() = nullptr;
        bool isUsed = false;
    };
    struct Shaker {
        Ref<QXSprite> pot;
        Ref<ParticleSystem> grains;
        Ref<QXSprite> shadow;
        Ref<QXSprite> heap;
    };

    void findNodes() override;
    void prepare() override;
    void placeIngredients();
    void listIngredients();
    void begin() override;
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;

    void bringFirstGroup();
    void bringSecondGroup();
    /// From the right, to its saved position.
    void playEaseMoveInScreenAction(QXSkeletonAnimation& packet, float wait, Callback then) const;
    std::span<Ingredient> getActiveGroup();
    void enableActiveGroup();
    void disableIngredients();
    void showTips();

    bool onThingTouchBegin(Ingredient& ingredient, const QXTouchEvent& event);
    void onThingTouchMove(Ingredient& ingredient, const QXTouchEvent& event);
    void onThingTouchEnd(Ingredient& ingredient);

    void carryAboveBowl(Node& node, Vec2 offset, Callback then);
    void pourMilk();
    void pourBakingPowder();
    void pourSalt();
    void shake(const Shaker& shaker, float degrees, float seconds);
    void pourSugar();
    void raiseButter();
    void cutButter();
    void knockEgg();
    void liftEgg();
    void breakEgg();

    /// The z-order of the next thing in the bowl.
    int takeBowlZOrder();
    void showThingsInBowl(QXSprite& picture, float seconds, float wait, Callback then);
    void playBowlParticle();
    void moveThinsOut(Node& vessel, float wait);
    void onIngredientGone();

    Ref<QXSprite> bowl_;
    Ref<QXSprite> bowlFront_;
    Ref<QXSprite> bowlShadow_;
    Ref<QXSprite> finger_;
    Ref<QXSkeletonAnimation> milk_;
    Ref<QXSprite> milkShadow_;
    Ref<QXSprite> milkPool_;
    Shaker bakingPowder_;
    Shaker salt_;
    Ref<QXSkeletonAnimation> sugar_;
    Ref<QXSprite> sugarShadow_;
    Ref<QXSprite> sugarHeap_;
    Ref<QXSprite> dish_;
    Ref<Node> dishFront_;
    Ref<QXSprite> dishShadow_;
    Ref<QXSprite> butter_;
    std::array<Ref<QXSprite>, 3> butterPieces_;
    Ref<QXSprite> eggCup_;
    Ref<QXSkeletonAnimation> egg_;
    Ref<QXSprite> yolk_;

    /// The first group, then the second.
    std::array<Ingredient, 6> ingredients_;
    std::vector<std::string> putIntoSeq_;
    int bowlZOrder_ = 0;
    int bowlParticleCount_ = 0;
    int movedOutCount_ = 0;
    bool waitingForButterTap_ = false;
};

} // namespace mirel
