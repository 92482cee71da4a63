/*
 * Turns gestures into queued touches, keys and text, and runs the frames that deliver them. The
 * longer gestures are built from down, move and up, which each queue one event and step one frame,
 * so that no two events of a finger share a frame. Step decides which frames to rasterise and
 * hands each to runFrame, which a subclass can replace.
 */
#include "drive/Hands.h"

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace mirel {
namespace {

// Rasterising is slow without a GPU, so it is done just often enough to keep that path exercised.
constexpr unsigned kFramesBetweenRasterising = 900;
// Software GL keeps the textures of the last frame that it drew, dead or not, until it draws another.
constexpr std::size_t kMostStaleBytes = std::size_t{8} << 20;

int framesIn(float seconds)
{
    // Rounds to the nearest frame, so a time under half a frame gives none.
    return static_cast<int>(std::lround(seconds / Engine::kFrameSeconds));
}

Vec2 whereIs(int finger)
{
    const std::vector<Touch>& touches = events().getActiveTouches();
    const auto touch = std::ranges::find(touches, finger, &Touch::id);
    // A finger that is not down counts as being at the origin, and slide and up then work from
    // there.
    return touch == touches.end() ? Vec2{} : touch->location;
}

} // namespace

void Hands::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        const std::size_t bytes = Texture::totalBytes();
        // Compares the total with the peak since the last rasterised frame. After 50 MiB, a fall
        // to 41 MiB draws at once, since 41 + 8 < 50, while at 43 MiB it waits for the next
        // multiple of 900.
        const bool rasterise =
            ++frames_ % kFramesBetweenRasterising == 0 || bytes + kMostStaleBytes < mostTextureBytes_;
        mostTextureBytes_ = rasterise ? bytes : std::max(mostTextureBytes_, bytes);
        runFrame(rasterise);
    }
}

void Hands::runFrame(bool rasterise)
{
    engine().step(rasterise);
    if (rasterise)
        renderer().finish();
}

void Hands::wait(float seconds)
{
    step(framesIn(seconds));
}

void Hands::down(Vec2 point, int finger)
{
    events().queueTouch(TouchPhase::Began, finger, point);
    step();
}

void Hands::move(Vec2 point, int finger)
{
    events().queueTouch(TouchPhase::Moved, finger, point);
    step();
}

void Hands::slide(Vec2 to, float seconds, int finger)
{
    const Vec2 from = whereIs(finger);
    // At least one move, so that even a slide of zero seconds ends on its goal.
    const int moves = std::max(framesIn(seconds), 1);
    for (int i = 1; i <= moves; ++i)
        move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves)), finger);
}

void Hands::up(int finger)
{
    events().queueTouch(TouchPhase::Ended, finger, whereIs(finger));
    step();
}

void Hands::tap(Vec2 point)
{
    down(point);
    up();
}

void Hands::drag(Vec2 from, Vec2 to, float seconds)
{
    stroke(std::array{from, to}, seconds);
}

void Hands::stroke(std::span<const Vec2> points, float secondsBetween)
{
    down(points.front());
    for (const Vec2 point : points.subspan(1))
        slide(point, secondsBetween);
    up();
}

void Hands::pinch(Vec2 pivot, Vec2 from, Vec2 to, float seconds)
{
    down(pivot, 0);
    down(from, 1);
    slide(to, seconds, 1);
    up(1);
    up(0);
}

void Hands::press(Key key)
{
    events().queueKey(key);
    step();
}

void Hands::type(std::string text)
{
    events().queueText(std::move(text));
    step();
}

void Hands::leaveFor(float seconds)
{
    engine().enterBackground();
    clock::advance(seconds);
    engine().enterForeground();
    step();
}

Rgba Hands::pixelAt(Vec2 point)
{
    engine().redraw();
    const Image screen = renderer().readScreen();
    const Vec2 pixel = glm::floor(point * view().getScale() + view().getViewport().origin());
    // The image counts its rows from the other end: in one 720 high, pixel y 0 is row 719.
    return screen.getPixel(static_cast<int>(pixel.x), screen.getHeight() - 1 - static_cast<int>(pixel.y));
}

bool Hands::saveShot(const std::string& path)
{
    engine().redraw();
    return renderer().readScreen().save(std::filesystem::absolute(path), false);
}

} // namespace mirel
