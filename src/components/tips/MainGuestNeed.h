#pragma once

#include "components/dialogs/NVModalDialogEx.h"
#include "components/model/Model.h"
#include "services/GameNumber.h"

namespace mirel {

/// Opens an activity with the visiting pet, who thinks of one of its items. Creating it chooses the item and notes it
/// as the wish of this visit. While visible it takes every touch.
class MainGuestNeed final : public QXLayer {
public:
    /// Null when there is no pet of that index.
    static MainGuestNeed* create(int petIndex, GameNumber game) { return make<MainGuestNeed>(petIndex, game); }
    bool init(int petIndex, GameNumber game);

    /// After `wait` seconds the pet pops up, and then its thought.
    void showGuestNeed(float wait);
    /// Called once, when the player taps the button to start.
    void setCookCallBack(Callback callback) { cookCallBack_ = std::move(callback); }

    const std::string& getPetName() const { return model_->getModelName(); }
    /// The picture of the wished item; empty when there is no wish.
    const std::string& getNeedIcon() const { return needIcon_; }
    /// Makes a new wish and gives its picture; empty, and no change, when the game has nothing to wish for.
    std::string getNeedIcon(GameNumber game);

private:
    void initPet();
    void onCook();

    Ref<Node> mask_;
    Ref<Model> model_;
    Ref<NVModalDialogEx> dialog_;
    Callback cookCallBack_;
    std::string needIcon_;
};

} // namespace mirel
