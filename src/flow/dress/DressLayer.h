#pragma once

#include "components/menus/ScrollDoubleLayer.h"
#include "components/model/Model.h"
#include "flow/PBase.h"

#include <set>

namespace mirel {

/// Whose wardrobe the menu shows.
enum class eDressMode { Girl = 0, Pet = 4 };

/// What the two dress-up scenes share: a model, a menu whose items are tapped or dragged onto it, stars for variety,
/// and the show at the end. The layout has a placeholder for the model and a holder of effects, "finishparticle".
class DressLayer : public PBase {
public:
    /// Null when the layout has no place for one.
    Model* getCurrentModel() const { return currentModel_; }

protected:
    /// Makes the model, in its stored dress, on the layout's "model".
    Model* initModel(std::string_view name);
    void initScrollMenu(eDressMode mode);
    /// Fades the model in and brings the menu.
    void displayCurrentModel(float wait);
    virtual void showModelChangeUI() {}

    /// A finger that keeps showing the way from the menu to the model, until a category is touched.
    void showDragHint();
    /// `learned` runs whenever a touch on a category ends that hint.
    void setOnDragHintEnded(Callback learned);
    void setFinishParticlesVisible(bool visible);

    /// Item 0 takes off what is worn.
    void changeDressup(const std::string& category, int index);
    /// `index` is from 1 to 3: dislike, approval, surprise.
    void playActorRemarkAnimation(int index);

    /// Saves the dress, shows it off and leaves through the star result.
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;
    void onSnapshotClosed() override;

    Ref<ScrollDoubleLayer> dressMenu_;
    Ref<Model> currentModel_;

private:
    bool isDressingMirel() const;
    /// Where the category is worn, in the world.
    Vec2 getDropPoint(std::string_view category) const;

    void dressItemClicked(ItemIcon* icon, QXTouchEvent* event);
    void dressItemDragEnd(ItemIcon* icon, QXTouchEvent* event);
    void lightGirlStars();
    void lightPetStars(std::string_view itemKey);

    /// Everything that answers a new item. Unless forced, once a second for each category.
    void playParticle(const std::string& category, bool force);
    void playChangeParticles(std::string_view category);
    void playMirelDressupAnimation(std::string_view category);
    void playGuestDressupAnimation();
    void noOperationCallback() const;

    void putControlsAway();
    void showOff();

    eDressMode dressMode_ = eDressMode::Girl;
    bool isFinished_ = false;
    bool isFirstShow_ = true;
    std::set<std::string> changedCategories_;
    /// Since the last remark.
    int changeCount_ = 0;
};

} // namespace mirel
