/*
 * Writes small particle files, runs them for a known time and checks counts, positions and colours
 * on the screen. make() fills in a default recipe, saves it and loads it back through
 * ParticleSystem::create, so every case built with it also goes through the plist reader. The
 * textures lie beside that file and are named without a folder. The default particle stands still
 * and lives two seconds, so a case changes just the keys it is about.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Plist.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

using namespace paints;
using Array = Plist::Array;

class Particles : public EngineTest {
protected:
    Particles() : EngineTest({400, 400}) { writePicture("particles/dot.png", 8, 8); }

    /// One still white square that lives for two seconds, unless `keys` say otherwise.
    ParticleSystem* make(Plist::Dict keys = {})
    {
        // insert() leaves keys that are already there alone, so the caller's values win over these
        // defaults.
        keys.insert({{"texture", "dot.png"},
                     {"capacity", 100},
                     {"duration", 0},
                     {"burst", 1},
                     {"life", Array{2, 0}},
                     {"startSize", Array{12, 0}},
                     {"endSize", Array{12, 0}}});
        writeAsset("particles/test.plist", Plist(keys).toXml());
        return ParticleSystem::create("particles/test.plist");
    }
};

TEST_F(Particles, EmitAtTheirRateForTheirDurationAndThenLeave)
{
    const Ref<ParticleSystem> system = add(make({{"duration", 1}, {"rate", 30}, {"burst", 5}}));
    system->setAutoRemoveOnFinish(true);
    wait(0.5f);
    // 5 at once plus 30 x 0.5 make 20, and 5 + 30 make 35 once the second is over. The last
    // particle is born near 1 s and lives two, so the system must leave between 2.9 and 3.1 s. The
    // Ref keeps it alive to be asked afterwards.
    EXPECT_NEAR(system->getParticleCount(), 20, 1);
    wait(1.f);
    EXPECT_NEAR(system->getParticleCount(), 35, 1);
    EXPECT_FALSE(system->isEmitting());
    wait(1.4f);
    EXPECT_TRUE(system->getParent());
    wait(0.2f);
    EXPECT_FALSE(system->getParent());
}

TEST_F(Particles, StopRestartAndKeepToTheirCapacity)
{
    // At this rate one frame asks for far more particles than an integer can count, and the
    // capacity of 100 has to hold. Stopped before its first step, the system gives out not even
    // its burst.
    ParticleSystem* system = add(make({{"duration", -1}, {"rate", 1e30}}));
    system->stopSystem();
    wait(0.1f);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->resetSystem();
    wait(5.f);
    EXPECT_EQ(system->getParticleCount(), 100);
    system->stopSystem();
    wait(2.1f);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(Particles, LookAndMoveAsTheirFileSays)
{
    const struct {
        const char* what;
        Plist::Dict keys;
        float emitterTurn;
        Vec2 afterASecond;
        Rgba color;
    } cases[] = {
        {"thrown", {{"angle", Array{90, 0}}, {"speed", Array{100, 0}}, {"x", Array{30, 0}}}, 0, {230, 300}, kPaper},
        {"aimed", {{"speed", Array{100, 0}}}, 90, {200, 100}, kPaper},
        {"falling", {{"gravity", Array{0, -200}}}, 90, {200, 100}, kPaper},
        {"slowed", {{"speed", Array{300, 0}}, {"drag", 3}}, 0, {293, 200}, kPaper},
        {"pushed out", {{"y", Array{10, 0}}, {"radialAcceleration", Array{100, 0}}}, 0, {200, 260}, kPaper},
        {"fading", {{"endColor", Array{1, 1, 1, 0}}}, 0, {200, 200}, {127, 127, 255, 255}},
        {"appearing", {{"fadeIn", 1}}, 0, {200, 200}, {128, 128, 255, 255}},
        {"tinted", {{"palette", Array{Plist(Array{1, 0, 0})}}}, 0, {200, 200}, kRed},
        {"glowing", {{"palette", Array{Plist(Array{1, 0, 0})}}, {"additive", true}}, 0, {200, 200}, {255, 0, 255, 255}},
    };
    add(ColorLayer::create(kBlue));
    for (const auto& c : cases) {
        ParticleSystem* system = add(make(c.keys));
        system->setPosition(200.f, 200.f);
        system->setRotation(c.emitterTurn);
        // Brings the particle to about one second, half its life, so "fading" and "appearing" both
        // show half white over blue. "falling" drops 200 / 2 = 100 points straight down although
        // the emitter is turned, while "aimed" turns with it. "pushed out" gets from 10 to 10 +
        // 100 / 2 = 60. The square is 12 points wide, which absorbs small errors of integration.
        step(61);
        EXPECT_THAT(pixelAt(c.afterASecond), LooksLike(c.color)) << c.what;
        system->removeFromParent();
    }
}

TEST_F(Particles, StayInTheWorldInTheParentOrWithTheEmitter)
{
    using enum ParticleSystem::PositionType;
    for (const auto& [type, expected] : {std::pair{Free, Vec2(50, 50)}, {Relative, {50, 150}}, {Grouped, {150, 150}}}) {
        Node* map = add(Node::create());
        ParticleSystem* system = make();
        map->addChild(system);
        system->setPosition(50.f, 50.f);
        step();
        // The particle was born at (50, 50) before the type is set and both nodes move. Free
        // leaves it there, Relative adds the map's 100 upwards, and Grouped adds the emitter's 100
        // to the right as well.
        system->setPositionType(type);
        map->setPositionY(100.f);
        system->setPositionX(150.f);
        EXPECT_EQ(pixelAt(expected), kPaper) << static_cast<int>(type);
        map->removeFromParent();
    }
}

TEST_F(Particles, EffectsThatShareATextureShowTheirOwnRegionsInOneCall)
{
    Image sheet(8, 16, kRed, false);
    // Skips eight rows of eight pixels, so the upper half stays red.
    std::ranges::fill(sheet.getPixels().subspan(8 * 8), kGreen);
    ASSERT_TRUE(sheet.save((folder() / "assets/particles/sheet.png").string()));
    add(ColorLayer::create(kBlue));

    const struct {
        Plist region;
        Rgba color;
    } cases[] = {
        {Array{0, 0, 8, 8}, kRed}, {Array{0, 8, 8, 8}, kGreen}, {Array{0, 8, 8}, kRed}, {Array{0, 0, 8, 0}, kRed}};
    int drawCalls = 0;
    for (int i = 0; const auto& c : cases) {
        ParticleSystem* system = add(make({{"texture", "sheet.png"}, {"region", c.region}}));
        system->setPosition(40.f + 40.f * static_cast<float>(i), 200.f);
        step();
        // A region that is no rectangle gives the whole texture, whose top is red.
        EXPECT_THAT(pixelAt({40.f + 40.f * static_cast<float>(i), 203.f}), LooksLike(c.color)) << i;
        drawCalls = renderer().getDrawCalls();
        ++i;
    }
    // One call for the blue layer and one for the four systems together, counted in the last
    // round, when they are all in the scene.
    EXPECT_EQ(drawCalls, 2);
}

TEST_F(Particles, BadFilesGiveNullAndAbsurdOnesStayBounded)
{
    writeAsset("cut.plist", "<plist><dict><key>capacity");
    EXPECT_FALSE(ParticleSystem::create("cut.plist") || ParticleSystem::create("absent.plist"));
    EXPECT_FALSE(make({{"texture", "absent.png"}}) || make({{"capacity", -1}}));

    // Both counts must be cut to the maximum, zero columns must not be divided by, and adding the
    // two speeds overflows a float to infinity, which the redraw has to survive.
    ParticleSystem* system = add(
        make({{"capacity", 2'000'000'000}, {"burst", 2'000'000'000}, {"columns", 0}, {"speed", Array{3e38, 3e38}}}));
    step(3);
    engine().redraw();
    EXPECT_EQ(system->getParticleCount(), ParticleRecipe::kMaxCapacity);
}

} // namespace
} // namespace mirel
