/*
 * Exercises a modal dialog laid over a large clickable game sprite and a back-key toolbar, so a
 * touch or key that slips past the dialog leaves a word in a shared log. The fixture wires these
 * once; open() shows the dialog, waits out its opening and consumes the word that leaves. Reading
 * heard() also empties the log, so each check sees just what happened since the previous read.
 */
#include "../nodes/NodeTest.h"

#include "framework/ui/NVModalDialog.h"
#include "framework/ui/NVToolbar.h"

namespace mirel {
namespace {

constexpr Vec2 kInside{400.f, 300.f};
constexpr Vec2 kOutside{50.f, 50.f};

class DialogTest : public NodeTest {
protected:
    DialogTest()
    {
        QXSprite* game = box(kInside, scene(), kRed.rgb());
        game->setScale(8.f);
        game->setOnClick(note("game"));
        add(NVToolbar::createBackKey(note("leave")));

        dialog = add(NVModalDialog::create(content));
        dialog->setOnDialogShown(note("shown"));
        dialog->setOnDialogClose(note("closed"));
    }

    void open(int type = kDialogPop)
    {
        dialog->show(type);
        wait(0.9f);
        EXPECT_EQ(heard(), "shown");
    }

    Ref<QXSprite> content = box(kInside);
    // Weak, so it turns empty once the closed dialog has been destroyed, which the back key test
    // relies on.
    Weak<NVModalDialog> dialog;
};

TEST_F(DialogTest, DarkensTheGameAndKeepsEveryTouchFromIt)
{
    tap(kInside);
    EXPECT_EQ(heard(), "game");
    open();
    EXPECT_TRUE(dialog->isShown());
    EXPECT_NEAR(pixelAt(kOutside).r, 105, 1);
    EXPECT_EQ(pixelAt(kInside), withAlpha(kWhite));

    // Four taps that must stay silent: on the content, outside with the default setting, outside
    // with closing switched off, and on the content with it switched on.
    tap(kInside);
    tap(kOutside);
    dialog->setClickOutsideClose(false);
    tap(kOutside);
    dialog->setClickOutsideClose(true);
    tap(kInside);
    EXPECT_EQ(heard(), "");
    tap(kOutside);
    EXPECT_EQ(heard(), "closed");
}

TEST_F(DialogTest, ASecondFingerAndOneThatBeatsTheContentGoNowhere)
{
    const auto reachesBelow = [below = note("below")](const Touch&) {
        below();
        return false;
    };
    const Listener aboveTheGame = events().onTouch(add(Node::create()), {.began = reachesBelow});
    // The listening node was added after the dialog, so the dialog is raised to come before it in
    // touch order.
    dialog->setLocalZOrder(1);
    dialog->setClickOutsideClose(true);
    dialog->show();
    tap(kInside);
    wait(0.9f);
    EXPECT_EQ(heard(), "shown");

    // A second finger must neither close the dialog nor get through while the first is down; only
    // lifting a first finger that began outside closes it.
    for (const Vec2 first : {kInside, kOutside}) {
        down(first);
        for (const Vec2 second : {kInside, kOutside}) {
            down(second, 1);
            up(1);
        }
        EXPECT_EQ(heard(), "");
        up();
    }
    EXPECT_EQ(heard(), "closed");
}

TEST_F(DialogTest, TheBackKeyClosesItOnceAndThenReachesTheGame)
{
    open(kDialogEaseBack);
    press(Key::Back);
    // The key has already started the closing, so this second request must not add another
    // "closed".
    dialog->close();
    EXPECT_EQ(heard(), "closed");
    wait(0.55f);
    EXPECT_NEAR(content->getScale(), 0.5f, 0.01) << "it closes the way it was shown";
    wait(0.3f);
    EXPECT_FALSE(dialog);
    press(Key::Back);
    EXPECT_EQ(heard(), "leave");
}

TEST_F(DialogTest, TheBackKeyPressesTheContentsButtonIfAChildCould)
{
    QXSprite* button = box({}, box({}, content));
    button->setTag(kCloseButtonTag);
    button->setOnClick(note("button"));
    open();
    press(Key::Back);
    EXPECT_EQ(heard(), "button");

    wait(1.f);
    // Hiding the parent leaves the button's own visible flag set, so ancestors have to be checked
    // too.
    button->getParent()->setVisible(false);
    press(Key::Back);
    EXPECT_EQ(heard(), "");

    wait(1.f);
    dialog->setKeyEscapeClose(false);
    press(Key::Back);
    EXPECT_EQ(heard(), "leave");
}

TEST_F(DialogTest, OneThatStaysCanBeShownAgainWithItsButtonsAsTheyWere)
{
    QXSprite* panel = box(kInside);
    QXSprite* usable = box({}, panel);
    QXSprite* locked = box({}, panel);
    locked->setEnabled(false);
    panel->setScale(2.f);
    NVModalDialog* kept = add(NVModalDialog::create(panel, false));
    for (int round = 0; round < 2; ++round) {
        kept->show();
        wait(0.5f);
        EXPECT_TRUE(usable->isEnabled());
        EXPECT_FALSE(locked->isEnabled());
        EXPECT_EQ(panel->getOpacity(), kOpaque);
        EXPECT_NEAR(panel->getScale(), 2.f, 0.01);
        kept->close();
        // Closing disables the buttons at once, and the next round expects only the usable one
        // back.
        EXPECT_FALSE(usable->isEnabled());
        wait(1.f);
        EXPECT_FALSE(kept->isShowing());
    }
}

} // namespace
} // namespace mirel
