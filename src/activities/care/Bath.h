#pragma once

#include "activities/care/CareScene.h"

namespace mirel {

/// Pet care, second scene. A bucket fills the bath, a salt colours it, the pet jumps in, and is soaped and rinsed.
/// Each step is started by the last movement of the one before.
class P007Care002 final : public CareScene {
public:
    P007Care002() : CareScene(2) {}

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::CareBath; }

private:
    enum class Step { Bucket = 0, Salts = 1, Pet = 2, Soap = 4, Shower = 5 };
    /// A salt is dragged into the bath, or flies there as soon as it is paid for.
    enum class SaltWay { Dropped, Paid };

    struct Salt {
        Ref<QXSprite> shelf;
        Ref<QXSprite> ball;
        Ref<ParticleSystem> fizz;
    };
    using Effects = std::vector<Ref<ParticleSystem>>;

    static constexpr int kSalts = 4;

    // Bath.cpp: the set-up, the steps, the bucket, the pet and the toys

    bool findNodes();
    bool initGameStart();
    void showGameStart();
    void onStartClickEvent();
    void startStep(Step step);
    void gameNext();
    /// Slides a tool in from the right, to where tools wait.
    void bringIn(QXBase& tool, Callback done);
    /// Like pickUp, and the tool's middle comes to the finger.
    void pickUpAt(QXBase& tool, const QXTouchEvent& event);

    void bringBucket();
    void offerBucket();
    bool onBucketTouchBegin(Node* node, QXTouchEvent* event);
    bool onBucketTouchMove(Node* /*node*/, QXTouchEvent* /*event*/) { return true; }
    void onBucketTouchEnd(Node* node, QXTouchEvent* event);
    void pour();
    void onFilled();

    void JumpWaterIn();
    void InPetalsPlay();
    void offerPet();
    bool onPetTouchBegin(Node* node, QXTouchEvent* event) override;
    void onPetTouchEnd(Node* node, QXTouchEvent* event) override;
    void landInWater();
    void splash() const;

    bool onWheelTouchBegin(Node* /*node*/, QXTouchEvent* /*event*/) { return true; }
    bool onWheelTouchMove(Node* /*node*/, QXTouchEvent* /*event*/) { return false; }
    void onWheelTouchEnd(Node* node, QXTouchEvent* event);

    // BathSalts.cpp

    void ColorbottlesIn();
    void offerSalts();
    void pointAtSalts();
    void ColorbottlesOut();
    bool onBathSaltTouchBegin(Node* node, QXTouchEvent* event);
    bool onBathSaltTouchMove(Node* /*node*/, QXTouchEvent* /*event*/) { return true; }
    void onBathSaltTouchEnd(Node* node, QXTouchEvent* event);
    void enableItemClicked(UnlockType outcome, const std::string& itemName, int index) override;
    /// Lights the second star if this is the salt that the pet wished for.
    void checkIsNeed(const QXSprite* salt);
    void tossIn(const Salt& salt, SaltWay way);
    void sink(const Salt& salt, SaltWay way);
    void dissolve(const Salt& salt, SaltWay way);

    // BathWashing.cpp

    void InPutSoapBox();
    void offerSoap();
    bool onSoapTouchBegin(Node* node, QXTouchEvent* event);
    bool onSoapTouchMove(Node* node, QXTouchEvent* event);
    void onSoapTouchEnd(Node* node, QXTouchEvent* event);
    /// `point` is in the space of the pet's placeholder.
    bool isInFaceBox(Vec2 point) const;
    void addFoam(Vec2 world);
    void finishSoaping();

    void showBigBubbles();
    bool onBbubblesTouchBegin(Node* /*node*/, QXTouchEvent* /*event*/) { return true; }
    bool onBbubblesTouchMove(Node* /*node*/, QXTouchEvent* /*event*/) { return false; }
    void onBbubblesTouchEnd(Node* node, QXTouchEvent* event);

    void IntoShowerFunction();
    void offerShower();
    bool onShowerTouchBegin(Node* node, QXTouchEvent* event);
    bool onShowerTouchMove(Node* node, QXTouchEvent* event);
    void onShowerTouchEnd(Node* node, QXTouchEvent* event);
    void finishRinsing();

    Ref<QXSprite> bath_;
    /// What goes into the bath aims at its position, and is ordered just behind it.
    Ref<QXSprite> bathFront_;
    Ref<QXSprite> water_;
    Ref<QXSprite> pattern_;
    std::vector<Ref<Node>> flowers_;
    std::vector<Ref<QXSprite>> wheels_;
    std::vector<Ref<QXSprite>> bigBubbles_;
    std::vector<Salt> salts_;

    Ref<QXSkeletonAnimation> bucket_;
    Ref<QXSprite> soapDish_;
    Ref<QXSprite> soap_;
    Ref<Node> soapShadow_;
    Ref<Node> soapSuds_;
    Ref<QXSprite> brush_;
    Ref<QXSprite> shower_;

    Ref<QXLayer> petPanel_;
    Ref<Node> petShadow_;
    /// Where the shower wets the pet.
    Ref<Node> wetArea_;
    Ref<QXSprite> headDirt_;
    Ref<QXSprite> bodyDirt_;

    Ref<ParticleSystem> spray_;
    Ref<ParticleSystem> melt_;
    Ref<ParticleSystem> extraMelt_;
    Ref<ParticleSystem> steam_;
    Effects petalBursts_;
    Effects backSplashes_;
    Effects frontSplashes_;

    Step gameStep_ = Step::Bucket;
    int shelfInIndex_ = 0;
    int shelfOutIndex_ = 0;
    bool isSaltIn_ = false;
    /// All the foam that was made, rinsed off or not.
    int soapBubbleCount_ = 0;
    std::vector<Ref<QXSprite>> soapBubbles_;
    bool isBubbleShown_ = false;
};

} // namespace mirel
