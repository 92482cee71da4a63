/*
 * Drives a sticker layer with drops, pinches, throws and files, on an area whose paint decides
 * where stickers may go. The fixture writes its pictures first; addLayer() then builds a new area
 * with a layer on it, so one test can hold several layers and restore or copy stickers between
 * them. The inherited teardown fails a test that leaves anything in the list of missing assets.
 */
#include "CastTest.h"
#include "components/decorations/DecorationLayer.h"
#include "engine/storage/Files.h"
#include "framework/nodes/QXSprite.h"

namespace mirel {
namespace {

constexpr std::string_view kSticker = "sticker.png";

/// The area is 400 square about (800, 400), and painted only in its upper left quarter: x 600 to 800, y 400 to 600.
class DecorationTest : public CastTest {
protected:
    DecorationTest()
    {
        writePicture(std::string(kSticker), 80, 80);
        writePicture("paint.png", 200, 200);
    }

    DecorationLayer* addLayer(bool pinchable = true, bool painted = true)
    {
        Node* area = add(Node::create());
        area->setContentSize({400, 400});
        area->setAnchorPoint({0.5f, 0.5f});
        area->setPosition(800.f, 400.f);
        if (painted) {
            QXSprite* paint = QXSprite::create("paint.png");
            // The area's lower left corner is at (600, 200), so this is (700, 500) on the screen.
            paint->setPosition(100.f, 300.f);
            area->addChild(paint);
        }
        return DecorationLayer::create(area, pinchable, pinchable);
    }
};

TEST_F(DecorationTest, ADropCountsOnThePaintOrCloseBesideIt)
{
    const DecorationLayer* layer = addLayer();
    for (const Vec2 point : {Vec2{700, 500}, Vec2{585, 500}, Vec2{815, 500}, Vec2{700, 385}})
        EXPECT_TRUE(layer->isAddDecorationEnable(point)) << point.x << "," << point.y;
    // The points accepted above lie up to 15 off the paint, and (575, 500) is 25 off. (810, 390)
    // is 10 off on both axes and yet refused, so a plain distance, about 14, is not what counts.
    // The unpainted part of the area is no place either.
    for (const Vec2 point : {Vec2{575, 500}, Vec2{700, 300}, Vec2{900, 500}, Vec2{810, 390}})
        EXPECT_FALSE(layer->isAddDecorationEnable(point)) << point.x << "," << point.y;
}

TEST_F(DecorationTest, RandomSpotsLieOnThePaintAndTheSearchEndsWithoutAny)
{
    DecorationLayer* layer = addLayer();
    // This is the square of the paint, widened by 1 on each side.
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(Rect(599, 399, 202, 202).contains(layer->addDecoration(kSticker)->getWorldPosition()));
    EXPECT_FALSE(layer->addDecoration(kSticker)) << "a hundred is the most";

    // Without paint there is no spot to find, and the call has to give up and return null.
    EXPECT_FALSE(addLayer(true, false)->addDecoration(kSticker));
}

TEST_F(DecorationTest, AStickerIsMovedPinchedAndThrownAway)
{
    DecorationLayer* layer = addLayer();
    EXPECT_FALSE(layer->addDecoration(kSticker, {650, 450}, true, "eye")) << "no maximum has been set";
    layer->setMaxDecorations(1, "eye");
    const Weak<Node> eye = layer->addDecoration(kSticker, {650, 450}, true, "eye");
    EXPECT_FALSE(layer->addDecoration(kSticker, {650, 450}, true, "eye"));

    // Picked up in mid-swing, it must not stay askew.
    wait(0.15f);
    drag({650, 450}, {750, 550});
    wait(1.f);
    EXPECT_AT(eye->getWorldPosition(), 750, 550);
    EXPECT_NEAR(eye->getRotation(), 0, 0.01);

    // The first finger rests while the second goes from the right of it to below it, from 100 away
    // to 400.
    pinch({750, 550}, {850, 550}, {750, 150});
    wait(1.f);
    EXPECT_GT(eye->getScale(), 1.2f);
    EXPECT_NEAR(eye->getRotation(), 80, 10) << "a quarter turn, less the first moves, which only take its measure";

    drag({750, 550}, {950, 300});
    // A sticker that flies off no longer counts in its category, so its place is free at once,
    // though the node lives on for the flight.
    EXPECT_EQ(layer->getDecorationsCount("eye"), 0);
    layer->setDecorationsDeletingIsVisible(false);
    EXPECT_FALSE(eye->isVisible());
    EXPECT_TRUE(layer->addDecoration(kSticker, {650, 450}, true, "eye"));
    wait(2.f);
    EXPECT_FALSE(eye);
}

TEST_F(DecorationTest, FixedStickersStayAndALayerMayForbidPinching)
{
    DecorationLayer* layer = addLayer(false);
    const Node* fixed = layer->addDecoration(kSticker, {650, 450}, false);
    const Node* loose = layer->addDecoration(kSticker, {750, 550});
    drag({650, 450}, {1000, 200});
    pinch({750, 550}, {850, 550}, {750, 150});
    wait(1.f);

    EXPECT_AT(fixed->getWorldPosition(), 650, 450);
    EXPECT_EQ(loose->getScale(), 1.f);
    EXPECT_NEAR(loose->getRotation(), 0, 0.01);

    // The first call takes the loose sticker, added last, and lets it fly. The second passes over
    // it and removes the fixed one without a flight, and the third finds nothing left to take.
    layer->deleteLatestDecoration();
    layer->deleteLatestDecoration({}, false);
    layer->deleteLatestDecoration();
    EXPECT_THAT(layer->getDecorations(), testing::ElementsAre(loose)) << "only the thrown one is still flying off";
}

TEST_F(DecorationTest, StickersComeBackFromTheirFileAndFromAnotherLayer)
{
    DecorationLayer* first = addLayer();
    first->setFileName("cake");
    first->setAutoSaveToFile(true);
    first->addDecoration(kSticker, {650, 450.5f});
    // Written without a call to save. The fields are picture, position, rotation, scale and
    // category, and the position is the screen point passed in, not one within the area.
    EXPECT_EQ(Plist::load(files::writableFolder() + "cake.plist")["decos"],
              Plist(Plist::Array{"sticker.png#{650.0,450.5}#0.000000#1.000000#common_category"}));

    const Node* pinched = first->addDecoration(kSticker, {750, 550});
    pinch({750, 550}, {850, 550}, {750, 150});
    drag({650, 450}, {1000, 200});

    // Restored while the thrown sticker may still be in the air: the file must have dropped it by
    // then.
    DecorationLayer* restored = addLayer();
    restored->addDecosFromFile("cake.plist");
    DecorationLayer* copied = addLayer();
    wait(1.f);
    copied->addDecorationsFromAnother(first);
    for (const DecorationLayer* layer : {restored, copied}) {
        ASSERT_EQ(layer->getDecorationsCount(DecorationLayer::kCommonCategory), 1);
        const Node* sticker = layer->getDecorations().front();
        EXPECT_AT(sticker->getWorldPosition(), 750, 550);
        EXPECT_NEAR(sticker->getScale(), pinched->getScale(), 0.001);
        EXPECT_NEAR(sticker->getRotation(), pinched->getRotation(), 0.01);
    }
}

TEST_F(DecorationTest, DamagedEntriesAreSkipped)
{
    // The first six are skipped: one is a field short, one has no readable place, one is no
    // string, and three lie nowhere finite or far out. The last three stay, with an unusable
    // rotation or scale replaced by 0 or 1.
    const Plist::Array entries{"sticker.png#{1,2}#0#1",
                               "sticker.png#nowhere#0#1#common_category",
                               7,
                               "sticker.png#{nan,500}#0#1#common_category",
                               "sticker.png#{1e300,500}#0#1#common_category",
                               "sticker.png#{700,-1e9}#0#1#common_category",
                               "sticker.png#{700,500}#nan#inf#common_category",
                               "sticker.png#{650,450}#0#1e30#common_category",
                               "sticker.png#{750,550}#0#-2#common_category"};
    ASSERT_TRUE(Plist(Plist::Dict{{"decos", entries}}).save("damaged.plist"));
    DecorationLayer* layer = addLayer();
    layer->addDecosFromFile("absent");
    layer->addDecosFromFile("damaged");

    ASSERT_EQ(layer->getDecorationsCount(), 3);
    for (const Node* sticker : layer->getDecorations()) {
        EXPECT_EQ(sticker->getScale(), 1.f);
        EXPECT_EQ(sticker->getRotation(), 0.f);
        EXPECT_LT(sticker->getWorldPosition().x, 1000.f);
    }
}

TEST_F(DecorationTest, ASkeletonIsAStickerToo)
{
    DecorationLayer* layer = addLayer();
    const Node* bubble = layer->addDecoration("game/skeleton/common/air/air", {650, 450});
    ASSERT_TRUE(bubble);
    wait(1.f);
    const Vec2 middle = bubble->getWorldBoundingBox().center();
    drag(middle, middle + Vec2{100, 50});
    // No file name was set, so saving and loading have to agree on the layer's default.
    ASSERT_TRUE(layer->saveToFile());

    layer->deleteAllDecorations();
    layer->addDecosFromFile();
    ASSERT_EQ(layer->getDecorationsCount(), 1);
    EXPECT_TRUE(dynamic_cast<QXSkeletonAnimation*>(layer->getDecorations().front().get()));
    EXPECT_AT(layer->getDecorations().front()->getWorldPosition(), 750, 500);
}

} // namespace
} // namespace mirel
