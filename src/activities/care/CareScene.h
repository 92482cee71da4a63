#pragma once

#include "components/model/Model.h"
#include "flow/Activity.h"

namespace mirel {

/// What tidying, bath and towel have in common: the visiting pet, the finger that shows what to drag, and props that
/// slide in from the right, hover until they are picked up, and slide out again.
class CareScene : public Activity {
protected:
    /// How the bath tells the towel its stars: 2 once the wished salt is in, and 3 when that bath is finished.
    static constexpr std::string_view kStarsKey = "m_starBar007";
    static constexpr int kNoStars = -1;
    /// How far outside the screen a prop waits.
    static constexpr float kParked = 300.f;
    /// For a prop that was let go to get home.
    static constexpr float kReturnSeconds = 0.5f;
    static constexpr int kSparkleZ = 9999;

    template <class Scene> using Filter = bool (Scene::*)(Node*, QXTouchEvent*);
    template <class Scene> using Handler = void (Scene::*)(Node*, QXTouchEvent*);

    explicit CareScene(int firstTipDelay) : tipDelay_(firstTipDelay) {}

    // The layout

    /// Loads the layout and puts the pet on its placeholder.
    bool initStage(std::string_view layout);
    /// False when the layout lacks something. The scene then only shows, and its home button leads out.
    bool isPlayable() const { return isLayoutWhole() && petModel_; }

    void playSoundLater(float seconds, std::string_view key) const;
    /// Plays an effect at a point of `parent`. Null when it cannot be read.
    static ParticleSystem* playParticleAt(std::string_view file, Node* parent, Vec2 point, int z, float scale = 1.f);

    // The pet

    /// It fidgets now and then, and answers taps.
    void letPetPlay() const;
    void playPetVoice(int number) const;
    void hangDirt(QXSprite* onHead, QXSprite* onBody) const;
    void handlePetTouches();
    virtual bool onPetTouchBegin(Node* /*node*/, QXTouchEvent* /*event*/) { return true; }
    virtual bool onPetTouchMove(Node* /*node*/, QXTouchEvent* /*event*/) { return false; }
    virtual void onPetTouchEnd(Node* /*node*/, QXTouchEvent* /*event*/) {}

    // Props

    /// `began` says whether the touch is taken, and `moved` whether the node follows it.
    template <class Scene>
    void handleTouches(QXBase& node, Filter<Scene> began, Filter<Scene> moved, Handler<Scene> ended)
    {
        auto* scene = static_cast<Scene*>(this);
        node.noClickMoveEffect();
        node.setOnTouchAble(std::bind_front(began, scene));
        node.setOnWillMoveTo(std::bind_front(moved, scene));
        node.setOnTouchEnded(std::bind_front(ended, scene));
    }
    /// Remembers the prop's place in the layout, and puts it beyond the right edge.
    void park(QXBase& prop, float distance = kParked) const;
    static void slideIn(Node* prop, Vec2 to, Callback done = {});
    void slideOut(Node* prop, Callback done) const;
    /// Ends the prop's hovering and the hint, and keeps a second finger off it.
    void pickUp(QXBase& prop);
    /// To its saved place. It takes no touches on the way.
    static void sendBack(QXBase& prop, Callback then);

    // The hint

    /// Between two world points.
    void ArrowTip(Vec2 from, Vec2 to);
    void ArrowTipStop();

    Ref<QXSkeletonAnimation> petPlaceholder_;
    Ref<Model> petModel_;

private:
    int tipDelay_;
};

} // namespace mirel
