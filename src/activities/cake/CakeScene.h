#pragma once

#include "flow/Activity.h"

#include <string_view>
#include <vector>

namespace mirel {

/// What the five steps of the cake have in common. Once `begin` is called, whatever `need` gave is there.
class CakeScene : public Activity {
public:
    void onExit() override;

protected:
    static constexpr float kSlideSeconds = 0.5f;
    /// The z-order of whatever a finger holds.
    static constexpr int kHeldZ = 999;

    /// The scene base's set-up, the layout, `findNodes` and `prepare`.
    bool initStep(std::string_view layout);
    virtual void findNodes() = 0;
    /// Arranges the nodes before the scene is seen.
    virtual void prepare() = 0;
    /// Called as the game starts.
    virtual void begin() = 0;

    void startGame() final;
    /// Lights the stars that earlier steps have won.
    void restoreStars();

    void onSnapshotBefore() override;
    void onSnapshotClosed() final;
    /// Until the photo panel closes. Null is skipped.
    void hideForPhoto(Node* node);

    /// From one point of the layout to another, again and again.
    void showDragTip(Vec2 from, Vec2 to, float wait = 1.5f);
    void stopDragTip();

    /// With a finger's first touch: the node jumps to `offset` from it.
    static void pickUp(Node& node, const QXTouchEvent& event, Vec2 offset = {});
    /// After a missed drop: back to the saved position, at a steady speed.
    static void glideHome(QXBase& item, Callback then);
    /// The picture swells and fades in to its saved scale.
    static Action* growIn(QXSprite& picture, float seconds);
    /// Plays once. Should the skeleton lack the animation, `then` is called at once.
    static void playThen(QXSkeletonAnimation& skeleton, std::string_view animation, Callback then, int track = 0);
    static void playSoundLater(std::string_view key, float wait);

private:
    std::vector<Ref<Node>> hiddenForPhoto_;
};

/// The picture of the whole cake in one of the three creams, counted from 1.
std::string getCreamPatternFile(int cream);

} // namespace mirel
