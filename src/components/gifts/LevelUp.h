#pragma once

#include "components/badges/Heart.h"
#include "components/dialogs/NVModalDialogEx.h"

namespace mirel {

class QXLayerJson;

/// Celebrates a new level with the items that it opens or, past level ten, with five hearts. Made for one showing: put
/// it in the middle of the window. A tap closes it, once there has been time to look.
class LevelUp final : public QXLayer {
public:
    static LevelUp* create() { return make<LevelUp>(); }
    LevelUp();
    ~LevelUp() override;
    bool init() override;
    void onExit() override;

    /// What the dialog gives for leaving that level behind.
    static int heartsFor(int lastLevel);

    /// The badge that gets the hearts.
    void setObject(Heart* badge) { badge_ = badge; }
    void show(int lastLevel, int newLevel);

    /// Called once, as the dialog starts to close.
    Callback closeCallBack;

private:
    void showHearts();
    void showGifts(int level);
    void unwrapGifts(int count);
    void open(float secondsToLook, Callback onClose = {});
    void setConfetti(bool on);

    Ref<QXLayerJson> layout_;
    Ref<NVModalDialogEx> dialog_;
    Ref<Node> level10Panel_;
    Ref<Node> level11Panel_;
    Ref<QXLayer> touchLayer_;
    Weak<Heart> badge_;
    /// From the showing until they fly.
    int heartsOwed_ = 0;
};

} // namespace mirel
