#pragma once

#include "framework/nodes/QXLayer.h"
#include "framework/nodes/QXSprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirel {

class QXActionTimeline;
class QXLayerJson;

/// Seven gift boxes, of which the player opens one. It stores the day, queues the prize for the hub to hand over, and
/// hides itself. Put it in the middle of the window, play "idle" and "enter", and then let the boxes be opened.
class Dailybonus final : public QXLayer {
public:
    static Dailybonus* create() { return make<Dailybonus>(); }
    Dailybonus();
    ~Dailybonus() override;
    bool init() override;

    /// Beside whatever is playing.
    QXActionTimeline* playJsonAni(std::string_view name, bool loop = false);
    void plaRainbowAni();
    void openBoxEnable();
    /// Called once, when it has hidden itself.
    void setCloseCallBackDone(Callback callback) { closeCallBack_ = std::move(callback); }

private:
    void fillBoxes();
    bool onBoxTouchAble(QXSprite& box);
    void reveal(QXSprite& box);
    void closeAfterBoxAnimation();

    Ref<QXLayerJson> layout_;
    /// Each has its prize for a user string.
    std::vector<Ref<QXSprite>> boxes_;
    Ref<Node> rewardPanel_;
    bool opened_ = false;
    Callback closeCallBack_;
};

} // namespace mirel
