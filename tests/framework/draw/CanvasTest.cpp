/*
 * Paints on a canvas by finger and by direct draw calls, then compares single pixels. A pen stamps
 * its brush picture along a line, so expected pixels follow from brush size, step and path. The at
 * helper reads the canvas's own picture while pixelAt reads the screen, and the two differ during
 * a preview. Direct drawing goes between beginDraw and endDraw.
 */
#include "framework/draw/QXCanvas.h"
#include "framework/draw/QXPenDouble.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

#include <set>

namespace mirel {
namespace {

using namespace paints;

using testing::ElementsAre;

constexpr Rgba kClear{};

/// A canvas of 200 x 100 at the world's origin, with a red pen 8 points square.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() : EngineTest({400, 300})
    {
        writePicture("brush.png", 8, 8);
        writePicture("dot.png", 1, 1);
        writePicture("bar.png", 20, 2);
        canvas = add(QXCanvas::create(200, 100));
        usePen("brush.png");
        canvas->setTouchDrawEnabled(true);
    }

    QXPen* usePen(std::string_view brush)
    {
        QXPen* pen = QXPen::create(brush);
        pen->setPenColor(kRed.rgb());
        canvas->setPen(pen);
        return pen;
    }

    static Rgba at(const QXCanvas* of, int x, int y)
    {
        // Row 0 of the image is the top one while y counts upwards: in a picture 100 high, y 20 is
        // row 79. The image is fetched anew on each call, so it shows the latest strokes.
        const Image picture = of->getCanvasImageNew();
        return picture.getPixel(x, picture.getHeight() - 1 - y);
    }
    Rgba at(int x, int y) const { return at(canvas, x, y); }

    std::vector<int> paintedColumns(int y) const
    {
        std::vector<int> columns;
        for (int x = 0; x < 200; ++x) {
            if (at(x, y).a > 0)
                columns.push_back(x);
        }
        return columns;
    }

    /// Through the middles of the pixels of row 0.
    void rule(float from, float to)
    {
        canvas->beginDraw();
        canvas->drawLine({from + 0.5f, 0.5f}, {to + 0.5f, 0.5f});
        canvas->endDraw();
    }

    // The Ref keeps the canvas alive while a test has it out of the scene.
    Ref<QXCanvas> canvas;
};

TEST_F(CanvasTest, AFingerPaintsAndErases)
{
    drag({20, 20}, {120, 20});
    EXPECT_EQ(at(70, 20), kRed);
    EXPECT_EQ(at(70, 80), kClear);
    EXPECT_EQ(pixelAt({70, 20}), kRed);

    canvas->getPen()->setPenEraserMode(true);
    tap({70, 20});
    EXPECT_EQ(at(70, 20), kClear);
    EXPECT_EQ(at(80, 20), kRed);
}

TEST_F(CanvasTest, TouchesAreShiftedFlippedAndFenced)
{
    // A stroke that starts outside, here at x 250 of 200, is ignored even after the finger comes
    // in, unless drawing outside is allowed.
    drag({250, 50}, {150, 50});
    EXPECT_EQ(at(160, 50), kClear);
    canvas->setTouchDrawOutside(true);
    drag({250, 50}, {150, 50});
    EXPECT_EQ(at(160, 50), kRed);

    canvas->setTouchDrawOffset({10, 0});
    canvas->setTouchDrawFlipY(true);
    // The flip turns y 95 into 100 - 95 = 5, and the offset moves x from 20 to 30.
    tap({20, 95});
    EXPECT_EQ(at(30, 5), kRed);

    canvas->setTouchDrawFlipY(false);
    canvas->setScale(2.f);
    // With false the offset counts in world points: at scale 2, 40 of them are 20 on the canvas,
    // so 80 becomes 100.
    canvas->setTouchDrawOffset({40, 0}, false);
    tap(canvas->toWorld({80, 70}));
    EXPECT_EQ(at(100, 70), kRed);
}

TEST_F(CanvasTest, APreviewShowsOnlyWhileTheFingerIsDown)
{
    canvas->setTouchDrawEnabled(true, true);
    down({20, 20});
    slide({60, 20}, 0.1f);
    EXPECT_EQ(pixelAt({40, 20}), kRed);
    up();
    EXPECT_NE(pixelAt({40, 20}), kRed);
    EXPECT_EQ(at(40, 20), kClear);
}

TEST_F(CanvasTest, ASmoothStrokeIsRedrawnThroughItsCorners)
{
    canvas->setTouchDrawEnabled(true, false, true);
    down({20, 20});
    for (const Vec2 point : {Vec2{23, 20}, {50, 20}, {80, 20}, {80, 50}, {80, 80}})
        move(point);
    EXPECT_EQ(at(80, 20), kClear);
    up();

    // Six points were touched. (23, 20) is too close to the first to be recorded, and points on a
    // straight run are dropped from the smooth line, which leaves the two ends and the corner.
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 5U);
    EXPECT_THAT(canvas->getTouchDrawSmoothPoints(), ElementsAre(Vec2(20, 20), Vec2(80, 20), Vec2(80, 80)));
    EXPECT_EQ(at(80, 20), kRed);
    EXPECT_EQ(at(55, 13), kRed) << "the curve swings out before the corner";
    EXPECT_EQ(at(55, 22), kClear);
}

TEST_F(CanvasTest, AnInterruptedStrokeIsClosed)
{
    const std::function<void()> interruptions[] = {
        [&] { canvas->setTouchDrawEnabled(false); },
        [&] { canvas->setPen(nullptr); },
        [&] { canvas->removeFromParent(); },
    };
    int ends = 0;
    canvas->setOnTouchDrawEnd([&](QXCanvas*, const Touch&) { ++ends; });
    for (const auto& interrupt : interruptions) {
        canvas->clear();
        down({20, 20});
        interrupt();
        move({60, 20});
        up();
        // The interruption itself must report the end, once; the later move and up add nothing.
        // The tap below ends a stroke of its own, hence the second reset.
        EXPECT_EQ(std::exchange(ends, 0), 1);
        EXPECT_EQ(at(50, 20), kClear);

        add(canvas.get());
        usePen("brush.png");
        canvas->setTouchDrawEnabled(true);
        tap({100, 50});
        EXPECT_EQ(at(100, 50), kRed);
        ends = 0;
    }
}

TEST_F(CanvasTest, UndoKeepsTheNewestPictures)
{
    using enum CanvasUndoType;
    std::vector<CanvasUndoType> heard;
    canvas->setOnUndoChanged([&](QXCanvas*, CanvasUndoType type) { heard.push_back(type); });
    canvas->setEnableUndo(true, 2);
    // Each tap stores the picture before it. With room for two, the third tap pushes out the empty
    // one, so two undos lead back to the first dot and no further.
    for (const float x : {20.f, 40.f, 60.f})
        tap({x, 20});

    EXPECT_TRUE(canvas->undo());
    EXPECT_EQ(at(60, 20), kClear);
    EXPECT_EQ(at(40, 20), kRed);
    EXPECT_TRUE(canvas->undo());
    EXPECT_FALSE(canvas->undo());
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_THAT(heard, ElementsAre(Pushed, Pushed, PushedOverOldest, Undone, Undone));

    // A limit of 0 still keeps one step.
    canvas->setEnableUndo(true, 0);
    tap({80, 20});
    tap({100, 20});
    EXPECT_EQ(at(100, 20), kRed);
    EXPECT_EQ(canvas->getUndoSize(), 1);
}

TEST_F(CanvasTest, ThePictureSurvivesResizingUndoingAndCloning)
{
    canvas->setEnableUndo(true, 3);
    tap({20, 20});
    tap({40, 20});
    canvas->setCanvasSize(301, 201);
    // The picture stays centred: 101 more each way shifts it by 50, rounded down. The stored
    // picture moves too, so the dot that began at 16 now begins at 66.
    EXPECT_EQ(at(90, 70), kRed);
    canvas->undo();
    EXPECT_EQ(at(90, 70), kClear);
    EXPECT_EQ(at(66, 66), kRed);
    EXPECT_EQ(at(65, 66), kClear);

    const auto* copy = dynamic_cast<QXCanvas*>(canvas->clone());
    EXPECT_TRUE(copy->getCanvasImageNew() == canvas->getCanvasImageNew());
    EXPECT_EQ(copy->getPen()->getPenColor(), kRed.rgb());
    EXPECT_TRUE(copy->isEnableUndo() && !copy->isUndoAble());
}

TEST_F(CanvasTest, ADoublePenKeepsItsInnerLineOnTop)
{
    EXPECT_EQ(QXPenDouble::create("brush.png", 255, "absent.png"), nullptr);
    writePicture("core.png", 2, 2, kBlue);
    canvas->setPen(QXPenDouble::create("brush.png", 255, "core.png"));
    drag({20, 20}, {120, 20});
    EXPECT_EQ(at(70, 20), kBlue);
    EXPECT_EQ(at(70, 22), kPaper);
}

TEST_F(CanvasTest, StampsKeepTheirSpacingAcrossAContinuousLine)
{
    usePen("dot.png")->setDrawStep(3);
    canvas->beginContinuousLine(true);
    // The pieces of a continuous line share one spacing: 9 is followed by 12, although two joins
    // lie between. Separate lines start afresh with a stamp at their first point.
    rule(0, 10);
    rule(10, 11);
    rule(11, 13);
    canvas->endContinuousLine(true);
    // Ending what was never begun must not join the lines that follow.
    canvas->endContinuousLine(true);
    rule(20, 24);
    rule(40, 40);
    EXPECT_THAT(paintedColumns(0), ElementsAre(0, 3, 6, 9, 12, 20, 23, 40));
}

TEST_F(CanvasTest, TheGradientWalksThroughThePalette)
{
    QXPen* pen = usePen("dot.png");
    pen->setPenColorArray(std::array{kRed.rgb(), kBlue.rgb()});
    pen->setSmoothPenColorEveryPoint(true, 4);
    pen->setSmoothPenColor(0, 0);
    rule(0, 6);
    std::vector<int> reds;
    for (int x = 0; x <= 6; ++x)
        reds.push_back(at(x, 0).r);
    // Four steps from red to blue take a quarter of 255 each, rounded down. Then the walk goes
    // back towards red, with the 0 standing twice at the turn.
    EXPECT_THAT(reds, ElementsAre(191, 127, 63, 0, 0, 63, 127));
}

TEST_F(CanvasTest, ATurningPenFollowsTheLineAndStampsATapAtItsEnd)
{
    QXPen* pen = usePen("bar.png");
    pen->setPenAutoRotate(true);
    pen->setDrawStep(30);
    drag({50, 15}, {50, 80});
    // A stamp at y 45, turned along the line, covers y 35 to 55 and is 2 wide. Unturned it would
    // reach x 57 and miss y 52.
    EXPECT_EQ(at(50, 52), kRed);
    EXPECT_EQ(at(57, 45), kClear);

    for (const bool smooth : {false, true}) {
        canvas->clear();
        canvas->setTouchDrawEnabled(true, false, smooth);
        down({150, 50});
        // A single touch gives no direction yet, so the stamp waits until the finger lifts.
        EXPECT_EQ(at(150, 50), kClear);
        up();
        EXPECT_GT(at(150, 50).a, 0) << smooth;
    }
}

TEST_F(CanvasTest, RandomTurnsAndSizesStayInRange)
{
    QXPen* pen = canvas->getPen();
    pen->setRandomPenRotate(true, 2);
    pen->setRandomPenSize(0.5f, 1.f);
    std::set<float> turns;
    std::set<float> sizes;
    for (int i = 0; i < 60; ++i) {
        rule(5, 5);
        turns.insert(pen->getPenRotation());
        sizes.insert(pen->getPenSize());
    }
    // The set is sorted and free of repeats, so this checks the exact range: 2 can come up, -2
    // cannot.
    EXPECT_THAT(turns, ElementsAre(-1, 0, 1, 2));
    EXPECT_GT(sizes.size(), 50U);
    EXPECT_TRUE(*sizes.begin() >= 0.5f && *sizes.rbegin() < 1.f);
}

TEST_F(CanvasTest, DegenerateSettingsStillDraw)
{
    QXPen* pen = canvas->getPen();
    pen->setRandomPenRotate(true, 0);
    pen->setSmoothPenColorEveryPoint(true, 0);
    pen->setSmoothPenColor(5, 99);
    rule(10, 10);
    EXPECT_EQ(at(10, 0), kPaper);

    pen->setPenColorArray(std::array{kRed.rgb(), kRed.rgb(), kRed.rgb()});
    pen->setSmoothPenColor(2, 0);
    // The palette shrinks to one colour while the pen stands at index 2, which must not be used to
    // read past its end.
    pen->setPenColorArray(std::array{kBlue.rgb()});
    canvas->beginDraw();
    canvas->drawSmoothLine(std::vector<Vec2>(4, {50, 50}), 0.f);
    canvas->endDraw();
    EXPECT_EQ(at(50, 50), kBlue);
}

TEST_F(CanvasTest, AClosedPathHasNoCornerAtItsJoin)
{
    canvas->beginDraw();
    canvas->drawSmoothLine(std::vector<Vec2>{{60, 50}, {100, 90}, {140, 50}, {100, 10}, {60, 50}}, 0.6f);
    canvas->endDraw();
    // The join at (60, 50) mirrors the plain point at (140, 50). Both sides must bulge alike 12
    // above and below; a corner at the join would leave x 60 unpainted there.
    for (const int y : {38, 62}) {
        EXPECT_EQ(at(60, y), kRed);
        EXPECT_EQ(at(139, y), kRed);
    }
}

} // namespace
} // namespace mirel
