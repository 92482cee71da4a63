/*
 * Translates SDL events into the engine's touches, keys and text. A held left button is kept as a
 * finger position plus an optional offset to a second finger, so moving the first carries the
 * second along. Real touches go through a separate table that gives each a small number. Both
 * paths convert window positions to design coordinates before they queue anything. The second
 * finger exists only while the first is down, and release ends both.
 */
#include "host/desktop/DesktopInput.h"

#include "engine/platform/Window.h"
#include "engine/scene/View.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace mirel {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kPinchFinger = 1;
// Touch screen fingers are numbered from here up, so they cannot collide with the two that the
// mouse controls.
constexpr int kFirstTouchFinger = 2;

constexpr Vec2 kFirstSpread{120.f, 0.f};
constexpr float kZoomPerNotch = 1.1f;
constexpr float kSmallestSpread = 10.f;
constexpr float kLargestSpread = 1500.f;

bool isModifierHeld()
{
    return (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT)) != 0;
}

/// SDL repeats touches as mouse events and the reverse, and reports a touchpad's fingers too.
bool isEcho(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    // Checking the start is enough: a finger refused here gets no entry in `touches_`, so touch()
    // ignores its later moves and its end.
    case SDL_FINGERDOWN:
        return event.tfinger.touchId == SDL_MOUSE_TOUCHID ||
               SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    default: return false;
    }
}

// Handled on the way down, so that a held key repeats. SDL does not report these keys as text
// input.
void keyDown(SDL_Keycode key)
{
    if (key == SDLK_BACKSPACE)
        events().queueText("\b");
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        events().queueText("\n");
}

// Handled on the way up, so that holding the key does not queue it again and again.
void keyUp(SDL_Keycode key)
{
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        events().queueKey(Key::Back);
    else if (key == SDLK_APPLICATION || key == SDLK_MENU)
        events().queueKey(Key::Menu);
}

Vec2 zoomed(Vec2 spread, int notches)
{
    const float length = glm::length(spread);
    // A spread of no length has no direction to stretch along.
    if (length == 0.f)
        return kFirstSpread;
    // One notch takes 120 to 132, and one back from 120 gives about 109.
    const float wanted = length * std::pow(kZoomPerNotch, static_cast<float>(notches));
    return spread * (std::clamp(wanted, kSmallestSpread, kLargestSpread) / length);
}

} // namespace

void DesktopInput::handle(const SDL_Event& event)
{
    if (isEcho(event))
        return;

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(fromMouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: moveMouse(fromMouse(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            release();
        break;
    case SDL_MOUSEWHEEL: spreadTo(zoomed(spread_.value_or(kFirstSpread), event.wheel.y)); break;
    case SDL_FINGERDOWN: touch(TouchPhase::Began, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERMOTION: touch(TouchPhase::Moved, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_FINGERUP: touch(TouchPhase::Ended, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}); break;
    case SDL_KEYDOWN: keyDown(event.key.keysym.sym); break;
    case SDL_KEYUP: keyUp(event.key.keysym.sym); break;
    case SDL_TEXTINPUT: events().queueText(event.text.text); break;
    default: break;
    }
}

void DesktopInput::forgetFingers()
{
    // No Ended events are queued here, unlike in release(), as the engine has already dropped
    // these fingers.
    finger_.reset();
    spread_.reset();
    touches_.clear();
}

void DesktopInput::press(Vec2 point)
{
    // Ends a finger whose release was not seen, so that two Began events cannot follow each other.
    release();
    // Stored even for a press in the margins, because the next move is measured from here.
    mouse_ = point;
    // The margins of a window of another shape are no part of the game.
    if (!view().getVisibleRect().contains(point))
        return;
    finger_ = point;
    events().queueTouch(TouchPhase::Began, kMouseFinger, point);
}

void DesktopInput::moveMouse(Vec2 point)
{
    // The position is updated even with no finger down. Moving the finger by differences keeps it
    // from jumping after a modifier has held it still while the mouse moved on.
    const Vec2 delta = point - std::exchange(mouse_, point);
    if (!finger_)
        return;
    if (isModifierHeld())
        return spreadTo(spread_.value_or(kFirstSpread) + delta);

    *finger_ += delta;
    events().queueTouch(TouchPhase::Moved, kMouseFinger, *finger_);
    // Queues the second finger's new place too, so the distance between them stays the same.
    if (spread_)
        spreadTo(*spread_);
}

void DesktopInput::release()
{
    // The second finger's place is counted from the first, so both must be queued before either is
    // reset.
    if (spread_)
        events().queueTouch(TouchPhase::Ended, kPinchFinger, *finger_ + *spread_);
    if (finger_)
        events().queueTouch(TouchPhase::Ended, kMouseFinger, *finger_);
    spread_.reset();
    finger_.reset();
}

void DesktopInput::spreadTo(Vec2 spread)
{
    if (!finger_)
        return;
    // Starts at the standard distance and moves from there, so the very first notch already shows
    // as a change, from 120 to 132.
    if (!spread_)
        events().queueTouch(TouchPhase::Began, kPinchFinger, *finger_ + kFirstSpread);
    spread_ = spread;
    events().queueTouch(TouchPhase::Moved, kPinchFinger, *finger_ + spread);
}

void DesktopInput::touch(TouchPhase phase, std::int64_t id, Vec2 fraction)
{
    if (phase == TouchPhase::Began) {
        int finger = kFirstTouchFinger;
        // Takes the lowest free number: with 2 and 3 down, lifting 2 gives 2 to the next finger.
        while (std::ranges::any_of(touches_, [&](const auto& entry) { return entry.second == finger; }))
            ++finger;
        touches_.emplace(id, finger);
    }

    const auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    // SDL reports touches as fractions of the whole window, so the margins on both sides are added
    // to the frame. fromPixels then takes one of them off again.
    const Vec2 windowPixels = window_.getFrameSize().toVec2() + 2.f * window_.getMargin();
    events().queueTouch(phase, found->second, fromPixels(fraction * windowPixels));
    // Erased last, as the event above still needs the number.
    if (phase == TouchPhase::Ended)
        touches_.erase(found);
}

Vec2 DesktopInput::fromMouse(int x, int y) const
{
    // Half a unit moves the point to the middle of the mouse's pixel, before scaling to the
    // window's real pixels.
    return fromPixels((Vec2(x, y) + 0.5f) * window_.getPixelDensity());
}

Vec2 DesktopInput::fromPixels(Vec2 pixels) const
{
    return view().toDesign(pixels - window_.getMargin());
}

} // namespace mirel
