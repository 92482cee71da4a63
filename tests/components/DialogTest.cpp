/*
 * Checks that question dialogs take an answer from their buttons alone, that a dialog is placed
 * beside an item, and that the opening and closing animations keep their times. The fixture wraps
 * a JSON layout in a dialog and keeps a reference to that layout, so a test steers the dialog and
 * measures the layout. Tests let frames pass and then compare positions, pixels, sounds and the
 * answers collected by a callback.
 */
#include "CastTest.h"
#include "components/dialogs/NVModalDialogEx.h"
#include "components/dialogs/Questions.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/nodes/QXSprite.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

class DialogTest : public CastTest {
protected:
    // Half of a 1663 by 768 stage, so the layout sits in the centre.
    static constexpr Vec2 kMiddle{831.5f, 384.f};
    static constexpr Vec2 kBesideDialog{340.f, 740.f};

    NVModalDialogEx* addDialog()
    {
        layout = QXLayerJson::create("game/json/usestar.json");
        layout->setAnchorIgnored(false);
        layout->setAnchorPoint({0.5f, 0.5f});
        layout->setPosition(kMiddle);
        layout->setScale(0.8f);
        return add(NVModalDialogEx::create(layout, false));
    }

    Ref<QXLayerJson> layout;
};

TEST_F(DialogTest, EveryQuestionIsAnsweredByItsButtonsAlone)
{
    addFloor();
    std::string answers;
    const auto listen = [&](const std::string& key, const std::string& answer) { answers += key + answer + " "; };
    const std::array labels{"title003", "title003", "nostartext", "dailytext002", "horotiptext"};

    for (int type = 0; type < std::ssize(labels); ++type) {
        const Weak<Node> dialog = GameUtils::showDialog(DialogType{type}, std::to_string(type), listen, scene());
        wait(0.6f);
        EXPECT_NE(dynamic_cast<Label&>(*findShown(labels.at(type))).getString(), "");
        EXPECT_EQ(findShown("kitty_model") != nullptr, DialogType{type} == DialogType::NotEnoughStars);
        // None of these three may answer or close the dialog: an answer given here would show up
        // as an extra entry in answers, and the button tapped next must still be there.
        press(Key::Back);
        tap(kBesideDialog);
        tap(kMiddle);
        tapOn(type % 2 ? "cancel" : "sure");
        EXPECT_TRUE(isHeard(type % 2 ? "Common:close" : "Common:button"));
        EXPECT_EQ(floorTaps, 0);
        // A second tap while the dialog is closing must not add a second answer. It may land on
        // the floor, so the count is cleared for the next round.
        tapOn("sure");
        floorTaps = 0;
        wait(0.8f);
        EXPECT_FALSE(dialog);
    }
    EXPECT_EQ(answers, "0YES 1NO 2YES 3NO 4YES ");
    // Types 0 to 4 exist; 5 is the first one past them and yields no dialog.
    EXPECT_FALSE(GameUtils::showDialog(DialogType{5}, "", listen, scene()));
}

TEST_F(DialogTest, MovesBesideAnItemTowardsTheMiddle)
{
    addDialog();
    layout->setScale(1.f);
    Node* item = add(Node::create());
    // The background lands 250 across and 100 up or down from the item, on the side of the middle:
    // 400 + 250 = 650 and 100 + 100 = 200, then 1300 - 250 = 1050 and 700 - 100 = 600.
    for (const auto& [at, expected] : {std::pair{Vec2{400, 100}, Vec2{650, 200}}, {Vec2{1300, 700}, Vec2{1050, 600}}}) {
        item->setPosition(at);
        GameUtils::updateMenuPositionInUseStarDialog(item, layout, "bg");
        EXPECT_AT(layout->getSubSprite("bg")->getWorldPosition(), expected.x, expected.y);
    }
}

TEST_F(DialogTest, EveryAnimationOpensFullyAndClosesOnTimeWhateverCameBefore)
{
    NVModalDialogEx* dialog = addDialog();
    int finished = 0;
    dialog->setOnDialogShownDone([&](NVModalDialog*) { ++finished; });
    dialog->setOnDialogCloseDone([&](NVModalDialog*) { ++finished; });
    // The count is zeroed here, after show or close has returned, so a callback made inside those
    // calls would be missed. Even kDialogAtOnce has to report from a later frame, at most two
    // frames on (2 / 60 = 0.033, within 0.04). The limit of 120 frames gives 2 seconds, which
    // fails every case.
    const auto secondsToFinish = [&] {
        int frames = 0;
        for (finished = 0; finished == 0 && frames < 120; ++frames)
            step();
        return static_cast<float>(frames) / 60.f;
    };

    const struct {
        int type;
        float opening;
        float closing;
    } cases[] = {{kDialogAtOnce, 0.f, 0.f},    {kDialogPop, 0.4f, 0.4f},        {kDialogEaseBack, 0.5f, 0.5f},
                 {kDialogPulse, 0.3f, 0.3f},   {kDialogGrow, 0.5f, 0.3f},       {kDialogLand, 0.2f, 0.2f},
                 {kDialogFromTop, 0.5f, 0.5f}, {kDialogFromBottom, 0.5f, 0.5f}, {kDialogUnfold, 0.4f, 0.4f},
                 {kDialogFade, 0.5f, 0.5f}};
    // One dialog runs through all the cases, so scale, opacity or position left over from one
    // animation would spoil the next.
    for (const auto& [type, opening, closing] : cases) {
        SCOPED_TRACE(type);
        dialog->show(type);
        EXPECT_EQ(isHeard("Common:popup"), type != kDialogAtOnce);
        EXPECT_NEAR(secondsToFinish(), opening, 0.04);
        EXPECT_TRUE(layout->isShown());
        EXPECT_EQ(layout->getOpacity(), kOpaque);
        EXPECT_AT(layout->getPosition(), kMiddle.x, kMiddle.y);
        EXPECT_AT(layout->getScaleXY(), 0.8, 0.8);

        dialog->close();
        EXPECT_NEAR(secondsToFinish(), closing, 0.04);
        EXPECT_THAT(pixelAt(kMiddle), LooksLike(paints::kNight));
        wait(0.7f);
    }
}

TEST_F(DialogTest, MaskComesLateOrNeverAndButtonsPopInTurn)
{
    add(ColorLayer::create(paints::kPaper));
    NVModalDialogEx* dialog = addDialog();
    dialog->addAniButton("cancel");
    dialog->addAniButton("sure");
    dialog->show(kDialogEaseBack, true);
    wait(0.38f);
    // At this moment the first button has grown past its full size while the second has not begun,
    // which fixes the order in which they were added.
    EXPECT_GT(layout->getSubSprite("cancel")->getScale(), 1.f);
    EXPECT_EQ(layout->getSubSprite("sure")->getScale(), 0.f);
    EXPECT_EQ(pixelAt(kBesideDialog).r, 255);
    wait(1.2f);
    EXPECT_NEAR(pixelAt(kBesideDialog).r, 105, 2);
    EXPECT_FLOAT_EQ(layout->getSubSprite("sure")->getScale(), 1.f);

    dialog->close();
    wait(0.7f);
    dialog->show(kDialogEaseBack, false);
    wait(2.f);
    EXPECT_EQ(pixelAt(kBesideDialog).r, 255);
}

} // namespace
} // namespace mirel
