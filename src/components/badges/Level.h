#pragma once

#include "engine/render/ProgressBar.h"
#include "engine/text/Label.h"
#include "framework/nodes/QXButton.h"

namespace mirel {

/// The badge that shows the player's level, and fills with the experience towards the next. Its position is its middle.
class Level final : public QXButton {
public:
    static constexpr int kMaxLevel = 100;

    static Level* create() { return make<Level>(); }
    bool init() override;

    /// Stores the points at once and goes up a level, never more, if they suffice. An icon flies in for each, and
    /// `done` follows the last.
    void addExp(const Node* from, Vec2 offset, int count, const Callback& done = {});
    /// These three tell of the last `addExp`.
    bool isLevelUp() const { return lastLevel_ < curLevel_; }
    int getLastLevel() const { return lastLevel_; }
    int getCurLevel() const { return curLevel_; }

    static void addExpCnt(int points);
    void updataSumExpCnt();
    /// Fills the bar; a full one becomes the next level, and what was left over is lost.
    void updataProcess();
    void updataLevel();

private:
    Ref<Label> levelLabel_;
    Ref<ProgressBar> expBar_;
    int sumExpCnt_ = 1;
    int lastLevel_ = 1;
    int curLevel_ = 1;
};

} // namespace mirel
