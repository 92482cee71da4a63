#pragma once

#include "components/menus/ScrollLayer.h"
#include "components/model/Model.h"
#include "engine/render/Image.h"
#include "flow/Activity.h"

#include <optional>
#include <span>

namespace mirel {

/// The flight on the wings just painted. The player drags the visiting pet through the sky, calls its friends from a
/// menu, switches four effects on and off, and ends with the stars.
///
/// Flight.cpp has the scene and its sky, and FlightPets.cpp the pets.
class P006Wings002 final : public Activity {
public:
    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::WingFlight; }

private:
    static constexpr int kPetCount = 7;

    /// A pet that has joined the flight, whether or not it is shown.
    struct Figure {
        Ref<Model> model;
        /// None while it is hidden, or when it was dropped wherever the player liked.
        std::optional<std::size_t> slot;
    };

    // The scene

    void initStartGame();
    void initToggle(int number);
    /// The four differ only in their pictures, which share a texture so that they and their marks take two calls.
    void shareToggleTexture();
    void showStartGame();
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void setOwnControlsVisible(bool visible);

    static bool onParticleTouchBegin(Node* icon, QXTouchEvent* event);
    static bool onParticleTouchMove(Node* /*icon*/, QXTouchEvent* /*event*/) { return false; }
    void onParticleTouchEnd(Node* icon, QXTouchEvent* event);

    // The pets

    /// Pictures side by side in one texture, so that they can be drawn in one call.
    struct Sheet {
        Ref<Texture> texture;
        /// In the order of the pictures, from the texture's top left; none for a picture that could not be read.
        std::vector<std::optional<Rect>> parts;
    };
    static Sheet pack(std::span<const std::optional<Image>> pictures);

    bool initModel();
    /// The two painted wings, left then right, so that a pet's wings, and often those of several pets, are drawn
    /// together.
    static Sheet loadWings();
    void initPet(Node* placeholder);
    void addWingInModel(Model* model) const;
    static void celebrateArrival(Model* model);
    void bringToFront(Model* model);
    void addModelAnimation(Model* model) const;

    void initOnSkClick(Model* model);
    bool onPetTouchBegin(Model* model);
    bool onPetTouchMove(Model* model, const QXTouchEvent* event);
    void onPetTouchEnd(Model* model);
    void answerTap(Model* model);
    /// The nearest place that a pet may be dragged to.
    Vec2 moveTouchArea(Vec2 point) const;

    // The menu

    void onFigureTouchBeginOne(ItemIcon* item, QXTouchEvent* event);
    void onFigureTouchMove(ItemIcon* item, QXTouchEvent* event);
    void onFigureTouchEnd(ItemIcon* item, QXTouchEvent* event);
    Figure* findFigure(const ItemIcon* item);
    bool isModelInScene(const ItemIcon* item) { return findFigure(item) != nullptr; }
    Model* createFriend(ItemIcon* item);
    /// At the touch when it was dropped, else in a free slot.
    void addModel(Model* model, const QXTouchEvent* event, bool dropped);
    /// Hides the item's pet, or brings it back.
    void removeModel(const ItemIcon* item);
    void dropAgain(Model* model, const QXTouchEvent* event);
    std::optional<std::size_t> findFreeSlot() const;
    /// False when none is free.
    bool takeFreeSlot(Figure& figure);
    Model* getGhost(const ItemIcon* item) const;

    Sheet wings_;
    /// Null when the layout lacks what the pets need; the scene then only leads on.
    Ref<Model> ownPet_;
    /// The own pet first.
    std::vector<Figure> figures_;
    /// One of each kind, to follow the finger while its item is dragged out of the menu.
    std::vector<Ref<Model>> ghosts_;
    /// The places where pets turn up. The first is the own pet's.
    std::vector<Vec2> slots_;
    /// The height below which a pet stands on the ground.
    float idleLine_ = 0.f;
    int frontZ_ = 200;

    bool petMoved_ = false;
    bool cheersNext_ = false;
    float petRestSeconds_ = 0.f;
    bool finished_ = false;

    Ref<ScrollLayer> menu_;
    Ref<Node> pinchTip_;
    std::vector<Ref<QXSprite>> toggles_;
    Ribbons ribbons_;
};

} // namespace mirel
