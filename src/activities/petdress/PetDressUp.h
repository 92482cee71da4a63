#pragma once

#include "components/model/ModelPages.h"
#include "flow/dress/DressLayer.h"

namespace mirel {

/// The pets' dress-up. The player picks a pet from seven hanging portraits, unless one has asked to come; then the view
/// closes in on it, it tells its wish, and it is dressed.
class P008 final : public DressLayer {
public:
    enum class Stage { Picking = 0, Dressing = 1, Finished = 2 };

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::PetDress; }
    Stage getStage() const { return stage_; }

private:
    struct Rope {
        Ref<QXSprite> sprite;
        /// Shows on the rope of the pet that is on the stage.
        Ref<Node> mark;
        int pet = 0;
    };

    void startGame() override;
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;

    void initRope();
    void keepPetsFresh();
    void createModel(int petIndex, bool hidden);
    void cheer(Vec2 sparkleOffset);

    void moveInRope();
    void startPicking();
    void onIconTouchAble(int petIndex);
    void markChosenRope();
    void moveOutRope();

    void settleOnPet();
    void scaleScene();
    void startDressing();
    void hideWishBubble();

    std::vector<Rope> ropes_;
    /// Its tag is the pet's index.
    Ref<Model> petModel_;
    /// While a pet is picked, the pages of the others, so that the one picked comes at once.
    FreshModelPages freshPets_;
    Stage stage_ = Stage::Picking;
};

} // namespace mirel
