/*
 * Checks how toolbars and the pop-up menu built on the same click callback share keys and touches.
 * bar() makes either kind with a handler that logs the clicked tag, so the expected strings show
 * which buttons answered and in what order. Back key presses are limited in rate, which is why
 * pressBackAfter() takes a wait, and that limit carries over from one toolbar to the next.
 */
#include "../nodes/NodeTest.h"

#include "engine/core/Clock.h"
#include "framework/bridge/Sound.h"
#include "framework/ui/NVPopupMenu.h"
#include "support/RecordingHost.h"

namespace mirel {
namespace {

class ToolbarTest : public NodeTest {
protected:
    /// Writes down the tag of each button clicked.
    template <class Bar> Bar* bar()
    {
        return Bar::create([this](Node* button, QXTouchEvent*) { note(std::to_string(button->getTag()))(); });
    }

    std::string pressBackAfter(float seconds)
    {
        wait(seconds);
        press(Key::Back);
        return heard();
    }
};

TEST_F(ToolbarTest, TheBackKeyGoesToTheTopmostToolbarWithAUseForItAndThenRests)
{
    add(NVToolbar::createBackKey(note("below")));
    NVToolbar* top = add(bar<NVToolbar>());
    // The upper toolbar has no buttons yet, so it lets the key through to the one below.
    EXPECT_EQ(pressBackAfter(0.f), "below");

    top->addButton("box.png", {}, kCloseButtonTag);
    QXButton* home = top->addButton("box.png", {}, kHomeButtonTag);
    // Half a second after the last accepted press is too soon. The refused press does not restart
    // the rest, so 0.4 seconds more are enough.
    EXPECT_EQ(pressBackAfter(0.5f), "");
    EXPECT_EQ(pressBackAfter(0.4f), "3105");
    // Setting the clock back an hour must not leave the key blocked until the time catches up.
    clock::setWallMs(clock::nowMs() - 3'600'000);
    EXPECT_EQ(pressBackAfter(0.f), "3105");

    // The home button is the one that answers, not the close button. While it is hidden the
    // toolbar still keeps the key, so nothing is heard from below either.
    home->setVisible(false);
    EXPECT_EQ(pressBackAfter(1.f), "");
    top->setInvisibleBackKey(true);
    EXPECT_EQ(pressBackAfter(1.f), "3105");
    top->setVisible(false);
    EXPECT_EQ(pressBackAfter(1.f), "below");
    NVToolbar::setBackKeyEnabled(false);
    EXPECT_EQ(pressBackAfter(1.f), "");
}

TEST_F(ToolbarTest, TheMenuKeyAsksTheHostOnceHoweverManyToolbarsHearIt)
{
    const RecordingHost host;
    add(bar<NVToolbar>());
    add(bar<NVToolbar>());
    // Switching off the back key must leave the menu key working.
    NVToolbar::setBackKeyEnabled(false);
    press(Key::Menu);
    EXPECT_EQ(host.countOf(HostAction::LeaveKey), 1);
}

TEST_F(ToolbarTest, TheMusicButtonSwitchesAllSoundAndShowsIt)
{
    writePicture("button/music_def_on.png", 50, 50, kGreen);
    writePicture("off.png", 50, 50, kRed);
    NVToolbar* toolbar = bar<NVToolbar>();
    toolbar->addButton("box.png", {100, 100}, kMusicButtonTag);
    toolbar->setMusicButtonFile("", "off.png");
    add(toolbar);
    EXPECT_EQ(pixelAt({100, 100}), kGreen);

    // The first tap mutes music and effects together and the second restores both; the picture
    // follows, and the click still reaches the callback.
    for (const bool muted : {true, false}) {
        tap({100, 100});
        EXPECT_EQ(QXUtils::getIsBGMusicMute(), muted);
        EXPECT_EQ(QXUtils::getIsEffectMute(), muted);
        EXPECT_EQ(pixelAt({100, 100}), muted ? kRed : kGreen);
    }
    EXPECT_EQ(heard(), "3102 3102");
}

class PopupTest : public ToolbarTest {
protected:
    static constexpr Vec2 kCorner{700.f, 100.f};

    PopupTest()
    {
        writePicture("box_opened.png", 100, 100, kBlue);
        box({100, 500}, scene())->setOnClick(note("game"));
        menu->setMainButton("box.png", kCorner);
        menu->addHorizontalButton("box.png", 1);
        menu->addFixedHorizontalButton("box.png", 2);
        menu->addVerticalButton("box.png", 3);
        // No button has the tag 99, and it must not take up a place in the row.
        menu->setHorizontalButtonTags({1, 99, 2});
        add(menu.get());
    }

    Vec2 positionOf(int tag) { return menu->getButtonByTag(tag)->getPosition(); }

    Ref<NVPopupMenu> menu = bar<NVPopupMenu>();
};

TEST_F(PopupTest, OpensTowardsTheMiddleAndLeavesFixedButtonsOutWhenClosed)
{
    // Places are 110 apart: closed, the fixed button is first at 700 - 110 = 590. Opening puts
    // button 1 there and moves the fixed one to 480.
    EXPECT_AT(positionOf(2), 590, 100);
    tap(kCorner);
    wait(0.3f);
    EXPECT_EQ(pixelAt(kCorner), kBlue);
    EXPECT_AT(positionOf(1), 590, 100);
    EXPECT_AT(positionOf(2), 480, 100);
    tap({700, 210});

    tap(kCorner);
    wait(0.3f);
    EXPECT_EQ(pixelAt(kCorner), withAlpha(kWhite));
    EXPECT_FALSE(menu->getButtonByTag(1)->isVisible());
    // With the menu closed, the same spot that held button 1 now belongs to the fixed button.
    tap({590, 100});
    EXPECT_EQ(heard(), "3101 3 3101 2");
}

TEST_F(PopupTest, ATouchElsewhereClosesItAndStillReachesTheGame)
{
    menu->setAutoCloseMenu(true);
    menu->openMenu();
    // This one touch does two things: it closes the menu and clicks the game behind it. The second
    // tap shows that the game goes on receiving clicks.
    tap({100, 500});
    EXPECT_FALSE(menu->isOpened());
    tap({100, 500});
    EXPECT_EQ(heard(), "3101 game game");
}

TEST_F(PopupTest, ClosingAtOnceStopsTheSlideAndARemovedButtonLeavesItsPlace)
{
    menu->openMenu();
    // Closing without animation has to stop the slide just begun, or the slide could bring the
    // button back during the wait.
    menu->closeMenu(false, true);
    wait(0.3f);
    EXPECT_FALSE(menu->getButtonByTag(1)->isVisible());

    menu->openMenu();
    menu->removeItem(1);
    wait(0.6f);
    EXPECT_EQ(menu->getButtonByTag(1), nullptr);
    menu->openMenu();
    wait(0.3f);
    // If the removed button still counted, the fixed one would open at 480 instead.
    EXPECT_AT(positionOf(2), 590, 100);
}

} // namespace
} // namespace mirel
