#pragma once

#include "engine/text/Label.h"
#include "framework/nodes/QXButton.h"

#include <vector>

namespace mirel {

/// The badge that shows the player's hearts, and into which those that are won fly. Its position is its heart's middle.
class Heart final : public QXButton {
public:
    static constexpr int kMaxHearts = 999;

    static Heart* create() { return make<Heart>(); }
    bool init() override;

    /// After the last change made through this badge.
    int getHeartCnt() const { return heartCnt_; }
    /// Changes the stored hearts, which stay from 0 to kMaxHearts.
    void updateHeartCount(int delta);
    void addHeartCnt(int delta, bool refreshLabel = true);

    /// Stores `count` more hearts at once; they hop out and fly in one by one, and `done` follows the last. With a
    /// count below 1 nothing happens, not even `done`.
    void addHeart(const Node* from, Vec2 offset, int count, const Callback& done = {});
    void addHeart(Vec2 worldPoint, Vec2 offset, int count, const Callback& done = {});
    /// The same with hearts that are on the screen already.
    void addHeart(const std::vector<Node*>& hearts, int count, const Callback& done = {});
    /// Flies in `count` hearts, of which `stored` were stored already and are counted as they arrive.
    void flyInStored(Vec2 worldPoint, int count, int stored, const Callback& done = {});

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    /// Stores `count` more hearts, of which at most `flying` are counted only as they arrive.
    void storeForFlight(int count, int flying);
    void onHeartArrived();
    void showLandedCount();

    Ref<Label> countLabel_;
    int heartCnt_ = 0;
    /// Stored, and still on their way: the label leaves them out.
    int heartsInFlight_ = 0;
    Listener changeListener_;
};

} // namespace mirel
