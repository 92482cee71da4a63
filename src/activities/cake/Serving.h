#pragma once

#include "activities/cake/CakeScene.h"
#include "activities/cake/Pet.h"
#include "components/dialogs/NVModalDialogEx.h"
#include "components/menus/ScrollLayer.h"

#include <array>

namespace mirel {

/// The cake's last step. Pets sit at a table for two, eat the child's cake and make room for others, for as long as
/// the child likes. Next leads to the stars.
class P004_5 final : public CakeScene {
public:
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::CakeServing; }

private:
    struct Place {
        Pet::Seat seat;
        /// Null while the seat is free.
        Ref<Pet> pet;
    };

    void findNodes() override;
    void prepare() override;
    void initPetUI();
    void begin() override;
    void onSnapshotBefore() override;
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;

    void showNpc();
    void addPet(ItemIcon& icon);
    void handleDragEvent(ItemIcon& icon, Vec2 touch);
    /// These two give null when there is no such place.
    Place* findPlaceOf(const ItemIcon& icon);
    Place* findFreePlace();
    void seat(Place& place, ItemIcon& icon);
    void sendAway(Place& place);
    void markInMenu(int item, bool seated);
    void playParticleAt(const Place& place, std::string_view name, int z);

    void showNoChairDialog();
    void initDialog();

    std::array<Place, 2> places_;
    /// The nodes that only mark places, or are copied.
    std::vector<Ref<Node>> markers_;
    Ref<Node> table_;
    Ribbons finale_;
    Ref<ScrollLayer> petMenu_;
    Ref<NVModalDialogEx> crowdDialog_;
    bool firstEatDone_ = false;
    bool finished_ = false;
};

} // namespace mirel
