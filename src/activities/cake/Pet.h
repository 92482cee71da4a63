#pragma once

#include "components/model/Model.h"
#include "framework/layout/QXLayerJson.h"
#include "services/Callback.h"

namespace mirel {

/// A guest at the cake table, with its dish and its helping. Every step of its meal runs on this node or on the
/// helping, so all end when it leaves.
class Pet final : public Node {
public:
    /// One place at the table. The layout holds the nodes.
    struct Seat {
        /// These three are models: each gives a z-order and a scale, and the last two a picture.
        Node* figure = nullptr;
        QXSprite* cake = nullptr;
        QXSprite* dish = nullptr;
        Vec2 figurePosition;
        Vec2 cakePosition;
        Vec2 dishPosition;
        /// Where a pet is dropped to sit here.
        Node* area = nullptr;
        /// Where a helping is dropped to be eaten.
        Node* mouthArea = nullptr;
    };

    /// Joins the layout, and is served a moment later. `item` is its number in the menu.
    static Pet* create(Node* layout, const Seat& seat, Model* model, int item)
    {
        return make<Pet>(layout, seat, model, item);
    }
    bool init(Node* layout, const Seat& seat, Model* model, int item);
    void onEnterTransitionDidFinish() override;

    /// When the helping has gone into its mouth.
    Callback onSwallowed;
    /// When it has rejoiced, and wants to go.
    Callback onSatisfied;

    int getItem() const { return item_; }
    const std::string& getModelName() const { return model_->getModelName(); }

    /// Shows, after a while, how to feed it; nothing while its helping cannot be picked up.
    void playEatDragTip();
    /// Gives the seconds that it takes.
    float playHappyAni();
    void disableEatDrag();
    void removePet();

private:
    using Node::init;

    void seatModel(const Seat& seat);
    void cutHelping(const Seat& seat);
    void showCake();
    void stopEatDragTip();
    void onThingTouchEnd();
    void playEatAnim();
    void rejoice();
    void playHappySound(float wait) const;

    int item_ = 0;
    Ref<Model> model_;
    Ref<QXSprite> helping_;
    Ref<Node> dish_;
    Ref<Node> mouthArea_;
};

} // namespace mirel
