/*
 * Feeds hand-made SDL events to DesktopInput and checks the touches that the engine then reports.
 * The fixture's listener turns each touch into a line of kind, id and position, so one comparison
 * covers what happened, to which finger, where and in which order. SDL counts y from the top and
 * the game from the bottom: in the window of 400 by 200, a mouse at y 20 is heard at 179.
 */
#include "host/desktop/DesktopInput.h"
#include "engine/platform/Window.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::ElementsAre;

class DesktopInputTest : public EngineTest {
protected:
    DesktopInputTest() : EngineTest({400, 200})
    {
        const auto noteAs = [this](const char* what) {
            return [this, what](std::span<const Touch> touches) {
                for (const Touch& touch : touches)
                    heard.push_back(fmt::format("{} {} {},{}", what, touch.id, std::floor(touch.location.x),
                                                std::floor(touch.location.y)));
            };
        };
        touches = events().onTouches(nullptr, {noteAs("down"), noteAs("move"), noteAs("up")});
    }

    // Steps the engine after each event, so that its touches are in the list before the next event
    // arrives.
    void feed(const SDL_Event& event)
    {
        input.handle(event);
        step();
    }
    void button(Uint32 type, int x, int y, Uint32 mouse = 0)
    {
        feed({.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void mouseTo(int x, int y) { feed({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void wheel(int notches) { feed({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}}); }
    void finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        feed({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    }

    DesktopInput input{engine().getWindow()};
    Listener touches;
    std::vector<std::string> heard;
};

TEST_F(DesktopInputTest, TheMouseIsAFingerAndTheWheelOrAModifierASecond)
{
    mouseTo(1, 1);
    // Without a button down, neither moving nor the wheel makes a touch. Later, two notches put a
    // second finger 120 to the right of the mouse and bring it in to 25. With Ctrl held, the mouse
    // moves that finger alone, from 179 down to 149, and the first stays at 20,179 until both
    // lift, the second one first.
    wheel(1);
    button(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouseTo(20, 20);
    wheel(2);
    SDL_SetModState(KMOD_LCTRL);
    mouseTo(20, 50);
    button(SDL_MOUSEBUTTONUP, 20, 50);
    EXPECT_THAT(heard, ElementsAre("down 0 10,179", "move 0 20,179", "down 1 140,179", "move 1 165,179",
                                   "move 1 165,149", "up 1 165,149", "up 0 20,179"));
}

TEST_F(DesktopInputTest, RealTouchesCountOnceEach)
{
    // The id needs more than 32 bits and must still be told apart from finger 0; the two become
    // touches 2 and 3. The mouse press between them is the one SDL derives from a touch, so it is
    // dropped.
    finger(SDL_FINGERDOWN, 1LL << 40, 0.25f, 0.25f);
    button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 1LL << 40, 0.25f, 0.75f);
    EXPECT_THAT(heard, ElementsAre("down 2 100,150", "down 3 200,100", "up 2 100,50"));
}

TEST_F(DesktopInputTest, InAWindowOfAnotherShapeTheMarginsAreNoPartOfTheGame)
{
    engine().getWindow().keepShape({1, 1});
    constexpr Rgba kRed{255, 0, 0, 255};
    add(ColorLayer::create(kRed));
    step();
    // A square in this window is 200 wide and leaves 100 on either side. So 50 falls in the margin
    // and is not heard, while 110 lies 10 inside the game.
    button(SDL_MOUSEBUTTONDOWN, 50, 0);
    button(SDL_MOUSEBUTTONDOWN, 110, 0);
    EXPECT_THAT(heard, ElementsAre("down 0 10,199"));

    engine().redraw();
    // A view of the whole window is needed to read the margins too. Columns 100 to 299 are the
    // game's.
    View wholeWindow;
    wholeWindow.setFrameSize({400, 200});
    renderer().beginFrame(wholeWindow, false);
    renderer().endFrame();
    const Image window = renderer().readScreen();
    for (const auto& [x, isGame] : {std::pair{99, false}, {100, true}, {299, true}, {300, false}})
        EXPECT_EQ(window.getPixel(x, 100) == kRed, isGame) << x;
}

} // namespace
} // namespace mirel
