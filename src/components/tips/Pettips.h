#pragma once

#include "components/model/Model.h"
#include "framework/nodes/QXSprite.h"
#include "services/GameNumber.h"

#include <array>

namespace mirel {

class ScrollBaseLayer;

/// The side of the screen that the reminding pet comes from.
enum class SKE_DIR { Left = 0, Right = 1, Up = 2 };

/// Reminds the player of the visiting pet's wish, every so often, until it is met: either the pet flies in with a
/// thought bubble, or a bubble of the scene's own opens in its place (the operations ending in 2).
class Pettips final : public QXLayer {
public:
    /// `standIn` is the pet that does the reminding when none is visiting.
    static Pettips* create(std::string_view iconPath, std::string_view standIn = "sheep")
    {
        return make<Pettips>(iconPath, standIn);
    }
    bool init(std::string_view iconPath, std::string_view standIn);

    /// Whether the item with this key ("p004_cream_3") is the wished one.
    static bool isRightItem(std::string_view key);
    /// Whether the wished item is in the menu.
    static bool isNeedShowPettips(ScrollBaseLayer* menu);
    /// Whether it is among the children, each named as its key less the game's prefix: "cream_3".
    static bool isNeedShowPettips(GameNumber game, const Node* parent);

    void show(SKE_DIR side);
    /// From the side used last, or a random one.
    void show();
    void hide();
    /// Celebrates the wish, and ends the reminders for good. Before the first showing it does nothing.
    void complete();
    bool isComplete() const { return completed_; }

    /// Where a scene's own bubble is to be kept, so that it can be left out of photos.
    void setHideLayer(Node* layer) { hideLayer_ = layer; }
    void showBubble() { setHideLayerVisible(true); }
    void hideBubble() { setHideLayerVisible(false); }
    void initJsonBubble(QXSkeletonAnimation* bubble, QXSprite* icon);
    void show2();
    void hide2();
    void complete2();

private:
    bool makeAngel(Node* placeholder, std::string_view pet, SKE_DIR side);
    Model* getAngel() const { return angels_.at(static_cast<std::size_t>(side_)); }
    void takeSide(SKE_DIR side);
    Vec2 fitToScreen(Vec2 position) const;
    Vec2 getHidePosition() const;
    void setHideLayerVisible(bool visible);

    Action* flyIn() const;
    Action* flyOut() const;
    /// Opens the bubble, and then shows the item in it.
    Action* reveal();
    /// Shows off the item for a while, and closes the bubble.
    Action* celebrate();
    void openBubble();
    void closeBubble();
    void hideBubbleAndIcon();

    std::string iconPath_;
    std::array<Ref<Model>, 3> angels_;
    SKE_DIR side_ = SKE_DIR::Left;
    Ref<QXSkeletonAnimation> bubble_;
    Ref<QXSprite> icon_;
    Weak<Node> hideLayer_;
    bool bubbleShown_ = false;
    bool shown_ = false;
    bool completed_ = false;
};

} // namespace mirel
