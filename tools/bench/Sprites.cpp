/*
 * Compares the engine's cost for 10000 moving sprites with that of a plain GL loop drawing the
 * same picture. One swarm is copied so that both sides follow identical paths, and each side moves
 * its own copy once per frame. Before timing, one frame of each is read back and compared, and a
 * mismatch ends the benchmark. After that the two alternate; the engine's time is reported, with
 * the ratio of the medians beside it.
 */
#include "bench/FreshGame.h"
#include "bench/Stopwatch.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>

namespace mirel {
namespace {

constexpr Size kScreen = FreshGame::kScreen;
// BareLoop numbers 4 vertices per quad in 16 bits, so this can be at most 16384.
constexpr int kCount = 10000;
constexpr int kSide = 32;

/// Points that drift about the screen and bounce off its edges.
class Swarm {
public:
    Swarm()
    {
        for (int i = 0; i < kCount; ++i) {
            positions_.push_back(Vec2(rng::unit(), rng::unit()) * kScreen.toVec2());
            steps_.emplace_back(rng::between(-3.f, 3.f), rng::between(-3.f, 3.f));
        }
    }

    const std::vector<Vec2>& move()
    {
        for (int i = 0; i < kCount; ++i) {
            for (const int axis : {0, 1}) {
                const float next = positions_[i][axis] + steps_[i][axis];
                // The step turns round before it is taken: from x = 1 with a step of -3 the point
                // goes to 4, not to -2.
                if (next < 0.f || next > kScreen.toVec2()[axis])
                    steps_[i][axis] = -steps_[i][axis];
            }
            positions_[i] += steps_[i];
        }
        return positions_;
    }

private:
    std::vector<Vec2> positions_;
    std::vector<Vec2> steps_;
};

Image softDot()
{
    Image dot(kSide, kSide);
    // Alpha is 64 for each pixel left to a radius of 16: about 128 at 14 pixels from the centre
    // and 0 at 16. The argument runs past both ends of a channel, from about 979 in the middle to
    // -379 in the corners.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            dot.setPixel(x, y,
                         premultiplied({255, 150, 200}, toChannel(64.f * (16.f - std::hypot(x - 15.5f, y - 15.5f)))));
    return dot;
}

bool looksAlike(const Image& a, const Image& b)
{
    constexpr int kRounding = 8;
    // Only red is compared. It is 255 in the dot, the highest of its colours, so a difference in
    // coverage shows most there. Images with unequal numbers of pixels do not match.
    return std::ranges::equal(a.getPixels(), b.getPixels(),
                              [](Rgba x, Rgba y) { return std::abs(x.r - y.r) <= kRounding; });
}

/// The least that GL needs to draw the same blended, tinted quads. Its objects go with the context.
class BareLoop {
public:
    // The engine has to be open by now, as the GL calls need its context.
    explicit BareLoop(const Image& picture) : program_(glCreateProgram()), quads_(kCount)
    {
        attach(GL_VERTEX_SHADER, R"(
            attribute vec2 position; attribute vec4 color; attribute vec2 uv;
            varying vec4 tint; varying vec2 texel;
            void main() { gl_Position = vec4(position, 0.0, 1.0); tint = color; texel = uv; })");
        attach(GL_FRAGMENT_SHADER, R"(
            precision highp float; uniform highp sampler2D picture;
            varying vec4 tint; varying vec2 texel;
            void main() { gl_FragColor = texture2D(picture, texel) * tint; })");
        // Locations take effect at the next link, so they are bound before it. draw() relies on
        // these numbers.
        glBindAttribLocation(program_, 0, "position");
        glBindAttribLocation(program_, 1, "color");
        glBindAttribLocation(program_, 2, "uv");
        glLinkProgram(program_);

        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default filter expects mipmaps, and without them the texture would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.getPixels().data());

        // Two triangles share the edge between corners 1 and 2: quad 1 becomes 4, 5, 6 and 6, 5,
        // 7.
        for (int quad = 0; quad < kCount; ++quad)
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices_.push_back(static_cast<GLushort>(4 * quad + corner));
    }

    void draw(const std::vector<Vec2>& centers)
    {
        // The size of a pixel in clip space, which runs from -1 to 1: x = 0 goes to -1, 831.5 to 0
        // and 1663 to 1.
        const Vec2 pixel = 2.f / kScreen.toVec2();
        const Vec2 half = pixel * (kSide / 2.f);
        for (int i = 0; i < kCount; ++i) {
            const Vec2 center = centers[i] * pixel - 1.f;
            quads_[i] =
                makeQuad(Rect::between(center - half, center + half), {0.f, 0.f}, {1.f, 1.f}, withAlpha(kWhite));
        }

        glClear(GL_COLOR_BUFFER_BIT);
        // The state is set again on each call, because the engine draws in the same context in
        // between.
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        // The dot's colours are already multiplied by their alpha, so the source is added whole.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // GL reads the vertices straight from quads_ during glDrawElements(), which holds only
        // while no buffer is bound to GL_ARRAY_BUFFER.
        const Vertex& first = quads_.front().front();
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        for (const GLuint attribute : {0, 1, 2})
            glEnableVertexAttribArray(attribute);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    }

private:
    void attach(GLenum kind, const char* source) const
    {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    GLuint program_;
    GLuint texture_ = 0;
    std::vector<Quad> quads_;
    std::vector<GLushort> indices_;
};

/// Whole frames of the engine, taking turns with the bare loop so that both meet the same machine.
void sprites(benchmark::State& state)
{
    clock::useStepped(0);
    rng::fixSeed(1);
    const TemporaryFolder data;
    std::string problem;
    // Declared before the texture and the scene, so that it is destroyed after them.
    const auto engine = Engine::open({.frameSize = kScreen, .offScreen = true, .dataFolder = data.path()}, problem);
    if (!engine) {
        state.SkipWithError(problem.c_str());
        return;
    }

    const Image dot = softDot();
    const Ref<Texture> texture = Texture::create(dot);
    const Ref<Scene> scene = Scene::create();
    for (int i = 0; i < kCount; ++i)
        scene->addChild(Sprite::createWithTexture(texture));
    director().replaceScene(scene);
    Swarm nodeSwarm;
    Swarm bareSwarm = nodeSwarm;
    BareLoop bareLoop(dot);

    const auto engineFrame = [&] {
        const std::vector<Vec2>& positions = nodeSwarm.move();
        for (int i = 0; i < kCount; ++i)
            scene->getChildren()[i]->setPosition(positions[i]);
        engine->step(true);
    };
    const auto bareFrame = [&] { bareLoop.draw(bareSwarm.move()); };

    engineFrame();
    const Image drawnByEngine = renderer().readScreen();
    bareFrame();
    if (!looksAlike(drawnByEngine, renderer().readScreen())) {
        state.SkipWithError("The engine and the bare loop draw different pictures.");
        return;
    }

    Stopwatch engineTimes;
    Stopwatch bareTimes;
    for ([[maybe_unused]] const auto frame : state) {
        // Only the engine's frame counts as the benchmark's time. Moving the swarm is inside both
        // timings, which pulls the ratio a little towards 1.
        state.SetIterationTime(engineTimes.time(engineFrame));
        bareTimes.time(bareFrame);
    }
    state.counters["ratio"] = engineTimes.median() / bareTimes.median();
    state.counters["drawCalls"] = renderer().getDrawCalls();
}

BENCHMARK(sprites)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mirel
