#pragma once

#include "activities/cake/CakeScene.h"
#include "components/decorations/DecorationLayer.h"
#include "components/menus/ScrollDoubleLayer.h"
#include "components/menus/ScrollLayer.h"
#include "framework/draw/QXCanvas.h"

#include <array>
#include <map>

namespace mirel {

/// The cake's fourth step, in three parts, each with a file of its own. Five layers are stacked, which wins the second
/// star; the cake is covered with one of three creams; and it gets a face and stickers. The cream or sticker that the
/// pet wished for wins the third star.
class P004_4 final : public CakeScene {
public:
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::CakeDecorating; }

    // Once the cream is done, these put an item at a height that is the same for all of its category.

    void addEye(const ItemIcon& icon);
    void addEar(const ItemIcon& icon);
    void addHorn(const ItemIcon& icon);

    /// Sends the cream tools that are showing off to the right.
    void moveToolsOut();
    /// Lifts them out of the layout, onto the scene.
    void reParentTools();
    void hideToolsExcept(int number);

private:
    static constexpr int kLayers = 5;
    static constexpr int kCreams = 3;
    /// Of ears, and of horns.
    static constexpr int kStyles = 8;

    void findNodes() override;
    void prepare() override;
    void begin() override;
    void onSnapshotBefore() override;
    void remindOfWish();
    /// Gives the third star if that is the wished item; false if it is not.
    bool checkIsNeed(std::string_view itemKey);

    // The layers. Items count from 1.

    void initLayerMenu();
    void offerLayers();
    Vec2 getLayerPlace(int item) const;
    void flashTappedLayer(ItemIcon& icon, const QXTouchEvent* event);
    void handleDragEvent(const ItemIcon& icon, Vec2 touch);
    void stopLayerTip();
    void cakeMoveTips();
    void endMoveCake();

    // The cream. Tools count from 1.

    void initTools();
    void startScrawlCake();
    void moveToolsIn();
    void offerTools();
    void createRender();
    void enableItemClicked(UnlockType outcome, const std::string& itemName, int index) override;
    void chooseTools(int number);
    bool onThingTouchBegin(int number, const QXTouchEvent& event);
    bool onThingTouchMove(const QXTouchEvent& event);
    void onThingTouchEnd(const QXTouchEvent& event);
    void checkComplete();
    void finishCream();

    // The decorations

    void initScrollDecorate();
    bool isDecorationWished() const;
    void onDecorationClicked(const ItemIcon& icon);
    void handleDecoreteDragEvent(const ItemIcon& icon, Vec2 touch);
    /// `world` is for stickers; the other kinds have their own places.
    void decorate(const ItemIcon& icon, Vec2 world);
    void addSticker(const ItemIcon& icon, Vec2 world);
    void addSpecial(const ItemIcon& icon);
    /// `share` is of half the cake's height.
    Vec2 aboveMiddle(float share) const;
    /// In place of what the cake has of that category.
    void wear(const ItemIcon& icon, Vec2 place, int z);
    /// 0 when the cake has none of that category.
    int getWornItem(std::string_view category) const;
    void playDecorateParticle(const Node& decoration);
    void onNextButtonClick(Node* node, QXTouchEvent* event) override;
    void handOverCake();

    Ref<QXSprite> stand_;
    Ref<QXSprite> sponge_;
    Ref<QXSprite> colorHint_;
    Ref<QXSprite> plainCake_;
    Ref<ScrollLayer> layerMenu_;
    /// By item.
    std::map<int, Ref<Node>> placedLayers_;

    /// Never shown: its children are the tools' models, and mark their places.
    Ref<QXSprite> toolShelf_;
    std::array<Ref<QXSprite>, kCreams> toolModels_;
    std::array<Ref<QXSprite>, kCreams> creamTools_;
    Ref<Label> price_;
    Ref<ParticleSystem> creamParticle_;
    Ref<QXSprite> chosenTool_;
    /// The cake in the chosen cream.
    Ref<QXSprite> patternSprite_;
    /// Unseen; it records where the tool has been.
    Ref<QXCanvas> paintCanvas_;
    /// The pattern, wherever the canvas is painted.
    Ref<RenderTexture> paintTexture_;
    int barePixels_ = 0;
    bool paintDone_ = false;

    std::array<Ref<Node>, kStyles> earPlaces_;
    std::array<Ref<Node>, kStyles> hornPlaces_;
    Ref<ScrollDoubleLayer> decoMenu_;
    Ref<DecorationLayer> decorationLayer_;
    int decorationsPlayed_ = 0;
    bool hasDecorated_ = false;
    bool wishMet_ = false;
    bool finished_ = false;
};

} // namespace mirel
