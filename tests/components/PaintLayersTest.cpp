/*
 * Paints and erases with simulated fingers on a screen of 400 x 300 and reads single pixels back.
 * The fixture writes the brush, the fills and a mask that is opaque only near its top; feed()
 * routes touches to a layer, and sweep() draws a quick line across the screen. Tests on
 * JTDrawLayer start from addWings(), which sets up two paintable regions, while JTEraserLayer
 * works on one sprite. The member region is shared state: it picks the target of the strokes that
 * begin after it is set.
 */
#include "components/paint/JTDrawLayer.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

using namespace paints;

class PaintLayersTest : public EngineTest {
protected:
    PaintLayersTest() : EngineTest({400, 300})
    {
        writePicture("brush.png", 30, 30);
        writePicture("red.png", 100, 100, kRed);
        writePicture("blue.png", 100, 100, kBlue);

        // 100 square, of which only the top 60 rows are opaque.
        Image top(100, 100);
        // 60 rows of 100 pixels are the first 6000, because the pixels are stored from the top row
        // down.
        std::ranges::fill(top.getPixels().first(6000), kPaper);
        topHeavy = (folder() / "top.png").string();
        top.save(topHeavy);
    }

    /// Hands every touch on the screen to the three, as a scene's tool does.
    template <class Begin, class Move, class End> void feed(Begin begin, Move move, End end)
    {
        QXLayer* pad = add(QXLayer::create());
        pad->setOnTouchAble([=](Node*, QXTouchEvent* event) {
            begin(event);
            return true;
        });
        pad->setOnWillMoveTo([=](Node*, QXTouchEvent* event) {
            move(event);
            return false;
        });
        pad->setOnTouchEnded([=](Node*, QXTouchEvent* event) { end(event); });
    }

    /// Paint can go to y 90..150 of the screen, at x 50..150 ("left") and 250..350 ("right").
    JTDrawLayer* addWings()
    {
        JTDrawLayer* layer = add(JTDrawLayer::create({400, 200}));
        // With the anchor at zero the layer's points equal those of the screen. A mask of 100
        // centred on y 100 spans 50..150, and its opaque 60 rows start at 150 - 60 = 90.
        layer->setAnchorPoint({});
        for (const auto& [name, x] : {std::pair{"left", 100.f}, {"right", 300.f}}) {
            QXSprite* mask = QXSprite::create(topHeavy);
            mask->setPosition(x, 100);
            layer->addRenderTexture(name, mask);
        }
        layer->setPen("brush.png", 1, 2);
        // Capturing this makes each touch read region anew, so a test can change the target
        // between two strokes.
        feed([=, this](auto* event) { layer->drawTouchAble(event, region); },
             [=](auto* event) { layer->drawTouchMove(event); }, [=](auto* event) { layer->drawTouchEnd(event); });
        return layer;
    }

    // The finger covers 380 points in about six frames, some 63 at a time and twice the width of
    // the brush. Paint has to join the touches or the line would have gaps.
    void sweep(float y) { drag({10, y}, {390, y}, 0.1f); }

    std::string topHeavy;
    std::string region;
};

TEST_F(PaintLayersTest, PaintStaysInsideTheChosenRegions)
{
    addWings();
    down({10, 95});
    slide({390, 95}, 0.1f);
    // The checks run with the finger still down and again after lifting it: paint shows at once
    // and stays.
    for (const bool lifted : {false, true}) {
        EXPECT_EQ(pixelAt({100, 100}), kPaper) << lifted;
        EXPECT_EQ(pixelAt({300, 100}), kPaper);
        EXPECT_EQ(pixelAt({200, 100}), kNight);
        // The brush reaches from y 80 to 110 around 95, so this point was brushed but lies in the
        // clear part of the mask.
        EXPECT_EQ(pixelAt({100, 85}), kNight);
        EXPECT_EQ(pixelAt({100, 140}), kNight);
        if (!lifted)
            up();
    }

    region = "right";
    sweep(140);
    EXPECT_EQ(pixelAt({100, 140}), kNight);
    EXPECT_EQ(pixelAt({300, 140}), kPaper);
}

TEST_F(PaintLayersTest, ATapWithinOneFrameStillPaints)
{
    addWings();
    // Both phases arrive in the same frame with no move between them, so the beginning alone has
    // to leave paint.
    events().queueTouch(TouchPhase::Began, 0, {100, 120});
    events().queueTouch(TouchPhase::Ended, 0, {100, 120});
    step();
    EXPECT_EQ(pixelAt({100, 120}), kPaper);
}

TEST_F(PaintLayersTest, EachRegionShowsItsFillAndProtectedPaintOutlastsTheEraser)
{
    JTDrawLayer* layer = addWings();
    layer->changeRenderSprite("left", QXSprite::create("red.png"));
    layer->changeRenderSprite("right", QXSprite::create("blue.png"));
    sweep(100);
    // Protects the paint that exists now, the line at y 100. The line drawn next at 140 stays open
    // to the eraser.
    layer->protectRender();
    sweep(140);

    layer->changeToEraser(2, false);
    // Painting without a named region reaches both wings, but this eraser needs a name and takes
    // nothing away.
    sweep(140);
    EXPECT_EQ(pixelAt({100, 140}), kRed) << "no region was named";
    region = "left";
    sweep(140);
    EXPECT_EQ(pixelAt({100, 140}), kNight);
    EXPECT_EQ(pixelAt({300, 140}), kBlue);

    // With true the eraser ignores the region: it is still "left", yet the right wing is cleared
    // as well.
    layer->changeToEraser(2, true);
    sweep(140);
    sweep(100);
    EXPECT_EQ(pixelAt({300, 140}), kNight);
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    EXPECT_EQ(pixelAt({300, 100}), kBlue);
}

TEST_F(PaintLayersTest, ACommonFillIsPaintedToCompletion)
{
    writePicture("wide.png", 400, 200, kRed);
    JTDrawLayer* layer = addWings();
    layer->changeCommonSprite("wide.png");
    // Until counting is enabled, not even a share of zero passes as finished.
    EXPECT_FALSE(layer->isDrawFinish(0.f));
    layer->enableDrawFinish({20, 20});

    // The layer has ten rows of 20 points, and a brush 30 wide at y 20, 60 and 100 touches six of
    // them. That is more than half and less than 0.95; the two later sweeps reach the other four.
    for (const float y : {20.f, 60.f, 100.f})
        sweep(y);
    EXPECT_TRUE(layer->isDrawFinish(0.5f));
    EXPECT_FALSE(layer->isDrawFinish(0.95f));
    for (const float y : {140.f, 180.f})
        sweep(y);
    EXPECT_TRUE(layer->isDrawFinish(0.95f));
    EXPECT_EQ(pixelAt({100, 140}), kRed);
    // Between the masks nothing shows, although the finger passed here too.
    EXPECT_EQ(pixelAt({200, 140}), kNight);
}

TEST_F(PaintLayersTest, ErasingCountsTheCellsThatTheFingerCleared)
{
    QXSprite* dirt = add(QXSprite::create(topHeavy));
    dirt->setPosition(200, 150);
    dirt->setScale(2.f);
    JTEraserLayer* eraser = JTEraserLayer::create(dirt, {20, 20});
    eraser->setPen("brush.png", 1, 0);
    feed([=](auto* event) { eraser->eraseTouchBegin(event); }, [=](auto* event) { eraser->eraseTouchMove(event); },
         [=](auto* event) { eraser->eraseTouchEnd(event); });
    // The opaque part is 100 x 60 pixels, which makes 5 x 3 cells of 20. Clear cells are not
    // counted.
    EXPECT_EQ(eraser->getCellCount(), 15);
    // The layer hides the sprite and shows its picture instead, so the dirt stays on the screen.
    EXPECT_FALSE(dirt->isVisible());
    EXPECT_EQ(pixelAt({110, 240}), kPaper);

    EXPECT_FALSE(eraser->erasePoint({200, 70})) << "nothing is there";
    EXPECT_TRUE(eraser->erasePoint({200, 230}));
    EXPECT_FALSE(eraser->erasePoint({230, 230})) << "too near the last";
    EXPECT_EQ(pixelAt({200, 230}), kNight);

    sweep(230);
    sweep(190);
    // At double size a cell is 40 points high, so the dirt has rows centred on y 230, 190 and 150.
    // Two of them cleared make 10 of 15 cells, about 0.67.
    EXPECT_TRUE(eraser->isEraseFinish(0, 0.6f));
    EXPECT_FALSE(eraser->isEraseFinish(500, 0.7f));
    sweep(150);
    EXPECT_FALSE(eraser->isEraseFinish(500, 1.f)) << "asked again too soon";
    // The first argument is the least time between two questions in milliseconds, so the finished
    // state is reported only after this wait.
    wait(0.5f);
    EXPECT_TRUE(eraser->isEraseFinish(500, 1.f));
}

} // namespace
} // namespace mirel
