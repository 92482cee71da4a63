/*
 * Draws small scenes and compares pixels, and counts draw calls where batching is the point. The
 * helpers build flat patches, sprites and clipped groups; pixelAt(), cornersAround() and screen()
 * then read the result, with y running upwards in the scene and downwards in an Image. Expected
 * colours follow from paint order, blend arithmetic or the four coloured quarters of a test
 * picture, which reveal a flip or turn. Optimised drawing is also held against a plain reference
 * painted node by node.
 */
#include "engine/render/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace mirel {
namespace {

using namespace paints;
using Corners = std::array<Rgba, 4>;

/// Draws its children between two custom commands.
class Bracket final : public Node {
public:
    Bracket(std::function<void()> before, std::function<void()> after)
        : before_(std::move(before)), after_(std::move(after))
    {
    }

    // The order of these three calls is what encloses the children. The functions run when the
    // commands do, and after_ may be empty, as it is in the Blends test.
    void visit(Renderer& renderer, const Affine& parentToTarget) override
    {
        renderer.custom(0.f, before_);
        Node::visit(renderer, parentToTarget);
        renderer.custom(0.f, after_);
    }

private:
    std::function<void()> before_;
    std::function<void()> after_;
};

Node* clipped(Rect area, Node* child)
{
    // The area is captured by value because the command runs after this function has returned.
    // Every push is paired with a pop, or the clip would spill over to later nodes.
    Node* clip = make<Bracket>([area] { renderer().pushScissor(area); }, [] { renderer().popScissor(); });
    clip->addChild(child);
    return clip;
}

ColorLayer* patch(Rgba color, Rect area)
{
    ColorLayer* layer = ColorLayer::create(color, area.size());
    layer->setPosition(area.origin());
    return layer;
}

Sprite* spriteOf(const Image& image, Vec2 position)
{
    Sprite* sprite = Sprite::createWithTexture(Texture::create(image));
    sprite->setPosition(position);
    return sprite;
}

class Drawing : public EngineTest {
protected:
    Drawing() : EngineTest({640, 400}) {}

    /// In reading order.
    Corners cornersAround(Vec2 center, float reach = 5.f)
    {
        // Adding or subtracting a bare number shifts both coordinates, which gives the upper right
        // and the lower left corner.
        return {pixelAt(center + Vec2(-reach, reach)), pixelAt(center + reach), pixelAt(center - reach),
                pixelAt(center + Vec2(reach, -reach))};
    }

    Image screen()
    {
        // Without a redraw the picture would lack changes made to the scene since the last frame.
        engine().redraw();
        return renderer().readScreen();
    }
};

TEST_F(Drawing, GoesByLocalZThenArrivalAndGlobalZReorders)
{
    Node* parent = add(patch(kRed, {0, 0, 30, 10}));
    parent->addChild(patch(kGreen, {20, 0, 20, 10}), -1);
    Node* first = add(patch(kBlue, {0, 0, 20, 10}));
    add(patch(kYellow, {0, 0, 10, 10}));
    const auto row = [&] { return Corners{pixelAt({5, 5}), pixelAt({15, 5}), pixelAt({25, 5}), pixelAt({35, 5})}; };
    // The later sibling covers the earlier one, and the child at -1 lies under its parent: green
    // shows only from 30 on, where the red ends.
    EXPECT_EQ(row(), (Corners{kYellow, kBlue, kRed, kGreen}));

    // Global z moves a node without its children: the red parent sinks to the bottom while its
    // green child stays at 0 and now covers it from 20 on.
    first->setGlobalZOrder(1.f);
    parent->setGlobalZOrder(-1.f);
    EXPECT_EQ(row(), (Corners{kBlue, kBlue, kGreen, kGreen}));
}

TEST_F(Drawing, NeighboursOfOneTextureShareACallAndWhatCannotBeSeenTakesNone)
{
    writePicture("a.png", 8, 8);
    writePicture("b.png", 8, 8);
    const auto place = [&](const char* file, float x) {
        Sprite* sprite = add(Sprite::create(file));
        sprite->setPosition(x, 50.f);
        return sprite;
    };
    // Three calls are left: both "a" sprites, then "b", then "b" with another blend. The "b"
    // sprites in between are off screen, clear or at no valid position; if one were drawn, it
    // would split the "a" pair. A tint does not split a batch.
    place("a.png", 10.f);
    place("b.png", -50.f);
    place("b.png", 20.f)->setOpacity(0);
    place("b.png", NAN);
    place("a.png", 30.f)->setColor({255, 0, 0});
    place("b.png", 40.f);
    place("b.png", 50.f)->setBlendFunc(kAdditiveBlend);
    for (const bool rasterise : {false, true}) {
        engine().step(rasterise);
        EXPECT_EQ(renderer().getDrawCalls(), 3);
    }

    // An opaque layer over the whole screen hides what was added before it, so only its own call
    // remains.
    add(ColorLayer::create(kBlue));
    engine().step(true);
    EXPECT_EQ(renderer().getDrawCalls(), 1);
}

TEST_F(Drawing, CellsOfAListShareTheirCallsButNothingJumpsWhatItOverlaps)
{
    const Ref<Texture> plate = Texture::create(Image(40, 40, kRed));
    const Ref<Texture> icon = Texture::create(Image(20, 20, kGreen));
    const auto place = [&](Texture* texture, float x) {
        add(Sprite::createWithTexture(texture))->setPosition(x, 50.f);
    };
    // Plates are 40 wide and 50 apart, so an icon overlaps its own plate alone. The later plates
    // may therefore be drawn before the earlier icons, which gives one call for plates and one for
    // icons.
    for (const float x : {50.f, 100.f, 150.f}) {
        place(plate, x);
        place(icon, x);
    }
    EXPECT_EQ(pixelAt({100, 50}), kGreen);
    EXPECT_EQ(renderer().getDrawCalls(), 2);

    // This plate spans 105 to 145 and covers part of the icon that ends at 110. It must stay above
    // it, so it cannot join the first call and costs a third.
    place(plate, 125.f);
    EXPECT_EQ(pixelAt({108, 50}), kRed);
    EXPECT_EQ(renderer().getDrawCalls(), 3);
}

TEST_F(Drawing, Blends)
{
    const struct {
        const char* what;
        bool premultiplied;
        std::optional<Blend> blend;
        BlendEquation equation;
        Rgba expected;
    } cases[] = {
        {"over", true, {}, BlendEquation::Add, {114, 50, 50, 255}},
        {"straight", false, {}, BlendEquation::Add, {114, 50, 50, 255}},
        {"added", true, kAdditiveBlend, BlendEquation::Add, {164, 100, 100, 255}},
        {"erased", true, kEraseBlend, BlendEquation::Add, {50, 50, 50, 255}},
        {"taken away", true, kAdditiveBlend, BlendEquation::ReverseSubtract, {36, 100, 100, 255}},
    };
    writePicture("half.png", 300, 300, {128, 0, 0, 128});
    // The picture's red counts for 128 x 128 / 255 = 64, and half of the grey 100 shows through as
    // 50. So "over" gives 64 + 50 = 114, "added" 100 + 64 = 164, "erased" 50, and "taken away" 100
    // - 64 = 36. Loading it straight or premultiplied must look the same.
    for (const auto& c : cases) {
        scene()->removeAllChildren();
        add(ColorLayer::create({100, 100, 100, 255}));
        Sprite* sprite = Sprite::create();
        ASSERT_TRUE(sprite->initWithFile("half.png", c.premultiplied));
        sprite->setPosition(200.f, 200.f);
        if (c.blend)
            sprite->setBlendFunc(*c.blend);
        add(make<Bracket>([&] { renderer().setBlendEquation(c.equation); }, nullptr))->addChild(sprite);
        EXPECT_THAT(pixelAt({200, 200}), LooksLike(c.expected)) << c.what;
    }
}

TEST_F(Drawing, ClipsNestAndFollowTheView)
{
    view().setDesignSize({400, 200});
    const Rect everywhere(0, 0, 400, 200);
    add(patch(kBlue, everywhere));
    // The areas are in design points, not relative to the node, and they intersect: red is left
    // with 100 to 200 by 100 to 180. Yellow's area shares nothing with the outer one, so it shows
    // nowhere, and green, outside the inner clip, gets 250 to 300 by 20 to 50.
    Node* outer = add(clipped({100, 20, 200, 160}, clipped({50, 100, 150, 100}, patch(kRed, everywhere))));
    outer->addChild(clipped({0, 0, 50, 50}, patch(kYellow, everywhere)));
    outer->addChild(patch(kGreen, {250, 0, 150, 50}));

    // Two pixels to a point, and 80 of them cut off on the left.
    const Image image = screen();
    // Rows of the image run downwards, hence 399 - 2 * y. Points left of x = 40 are off the
    // screen, which is why the probe for yellow is at 45.
    const auto at = [&](int x, int y) { return image.getPixel(2 * x - 80, 399 - 2 * y); };
    EXPECT_EQ((Corners{at(100, 100), at(199, 179), at(299, 20), at(250, 49)}), (Corners{kRed, kRed, kGreen, kGreen}));
    for (const auto& [x, y] : {std::pair{99, 100}, {200, 150}, {150, 180}, {150, 99}, {300, 20}, {260, 19}, {45, 25}})
        EXPECT_EQ(at(x, y), kBlue) << x << ", " << y;
}

// A material turns off every short cut for large pictures, which gives the picture that they must not change.
TEST_F(Drawing, LeavingOutWhatIsClearOrHiddenChangesNoPixel)
{
    // A disc of radius 150 on a clear ground. Alpha reaches 255 about 6.4 pixels inside the rim,
    // so the picture has clear corners, a soft edge and a solid middle.
    Image island(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (const float depth = 130.f - std::abs(glm::distance(Vec2(x, y), Vec2(170, 160)) - 20.f); depth > 0.f)
                island.setPixel(x, y, premultiplied({toChannel(x / 2.f), toChannel(y), 90}, toChannel(depth * 40.f)));
    const std::array<Ref<Texture>, 2> pictures{Texture::create(island), Texture::create(quarters(300, 300))};
    const auto plain = Material::create(
        Program::create("void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor; }"));

    for (int round = 0; round < 12; ++round) {
        scene()->removeAllChildren();
        std::vector<Sprite*> sprites;
        for (int i = 0; i < 8; ++i) {
            // The condition serves as an index: sprites 0, 3 and 6 get the quarters, the others
            // the disc.
            Sprite* sprite = sprites.emplace_back(Sprite::createWithTexture(pictures[i % 3 == 0]));
            sprite->setPosition(glm::floor(Vec2(rng::between(0, 640), rng::between(0, 400))) + 0.25f * rng::below(2));
            sprite->setScale(std::array{1.f, 1.f, -1.f, 2.f}[rng::below(4)], 1.f);
            sprite->setFlippedY(rng::below(2));
            sprite->setOpacity(i == 6 ? 200 : 255);
            // With these factors a clear pixel wipes out what is below it instead of leaving it,
            // so clear parts must not be left out here.
            if (i == 4 && round % 2)
                sprite->setBlendFunc({BlendFactor::Zero, BlendFactor::SrcAlpha});
            add(i == 3 ? clipped({70, 50, 400, 250}, sprite) : sprite);
        }
        // Has to be taken before the materials are set below, since the same sprites are then
        // painted again for the reference.
        const Image quick = screen();
        Ref<RenderTexture> oneByOne = RenderTexture::create(640, 400);
        oneByOne->clear(kNight);
        for (Sprite* sprite : sprites)
            sprite->setMaterial(plain);
        // Goes through the scene's children and not the list of sprites, so that the clipped one
        // is painted together with its clip.
        for (Node* node : scene()->getChildren())
            oneByOne->paint(node);

        const Image slow = oneByOne->readImage();
        // The reference counts by its colour alone, its alpha being replaced first. A distance of
        // up to 3 leaves room for rounding.
        EXPECT_TRUE(std::ranges::equal(quick.getPixels(), slow.getPixels(),
                                       [](Rgba a, Rgba b) { return distanceBetween(a, withAlpha(b.rgb())) <= 3; }))
            << "round " << round;
    }
}

TEST_F(Drawing, SpritesFlipTurnAndShowParts)
{
    Sprite* sprite = add(spriteOf(quarters(40, 20), {100, 100}));
    EXPECT_EQ(cornersAround({100, 100}), (Corners{kRed, kGreen, kBlue, kYellow}));
    sprite->setFlippedX(true);
    EXPECT_EQ(cornersAround({100, 100}), (Corners{kGreen, kRed, kYellow, kBlue}));
    sprite->setFlippedX(false);
    sprite->setRotation(90.f);
    EXPECT_EQ(cornersAround({100, 100}), (Corners{kBlue, kRed, kYellow, kGreen}));
    // Picks the green quarter, as the rect counts from the top of the picture. Turned by 90
    // degrees it is only 10 wide, so the probes reach 3 and stay off its edges.
    sprite->setTextureRect({20, 0, 20, 10});
    EXPECT_EQ(cornersAround({100, 100}, 3.f), (Corners{kGreen, kGreen, kGreen, kGreen}));

    EXPECT_TRUE(sprite->getTexture()->update(20, 0, Image(20, 10, kPaper)));
    // 21 + 20 passes the width of 40. The update is refused as a whole, and the pixel below is
    // still the one from the first update.
    EXPECT_FALSE(sprite->getTexture()->update(21, 0, Image(20, 10, kBlue)));
    EXPECT_EQ(pixelAt({100, 100}), kPaper);
}

TEST_F(Drawing, ASheetsFrameIsSetUprightInsideItsMargins)
{
    using Array = Plist::Array;
    const Plist::Dict frame{
        {"rect", Array{0, 0, 20, 40}}, {"rotated", true}, {"size", Array{100, 100}}, {"offset", Array{10, 20}}};
    writeAsset("sheet.plist", Plist(Plist::Dict{{"frames", Plist::Dict{{"turned", frame}}}}).toXml());
    quarters(40, 20).save(folder() / "assets/sheet.png");
    ASSERT_TRUE(spriteFrames().addSheet("sheet.plist"));

    Sprite* sprite = add(Sprite::createWithSpriteFrame(spriteFrames().get("turned")));
    sprite->setPosition(50.f, 50.f);
    // The frame is 100 points square with its corner at 0, and the part starts 10 from the left
    // and 20 from the bottom. Measuring 20 by 40 upright, it has its middle at (20, 40).
    EXPECT_EQ(cornersAround({20, 40}), (Corners{kGreen, kYellow, kRed, kBlue}));
    // The margins flip along with the picture: the middle goes from 40 to 100 - 40 = 60.
    sprite->setFlippedY(true);
    EXPECT_EQ(cornersAround({20, 60}), (Corners{kRed, kBlue, kGreen, kYellow}));

    // A purge spares a sheet whose texture is in use. Once the sprite lets go, the second purge
    // drops it and no texture memory is left.
    purgeCachedData();
    EXPECT_TRUE(spriteFrames().has("turned"));
    sprite->setTexture(nullptr);
    purgeCachedData();
    EXPECT_FALSE(spriteFrames().has("turned"));
    EXPECT_EQ(Texture::totalBytes(), 0U);
}

TEST_F(Drawing, NineSlicesKeepTheirCorners)
{
    NineSliceSprite* panel = add(NineSliceSprite::create());
    panel->initWithTexture(Texture::create(quarters(40, 40)));
    panel->setAnchorPoint({});
    panel->setContentSize({300, 200});
    panel->setCapInsets({25, 5, 10, 10}); // inside the green quarter
    // The insets leave a lower left corner of 25 by 25, which includes the middle of the picture
    // at (20, 20). Kept at its own size, it shows four colours here; stretched to the panel, it
    // would show only blue.
    EXPECT_EQ(cornersAround({20, 20}), (Corners{kRed, kGreen, kBlue, kYellow}));
    EXPECT_EQ(pixelAt({298, 198}), kGreen);
    panel->setScale9Enabled(false);
    EXPECT_EQ(cornersAround({150, 100}, 10.f), (Corners{kRed, kGreen, kBlue, kYellow}));
}

TEST_F(Drawing, ABarFillsUpwardsWithoutSqueezingItsPicture)
{
    ProgressBar* bar = add(ProgressBar::create(spriteOf(quarters(40, 100), {})));
    bar->setPosition(20.f, 50.f);
    bar->setMidpoint({0.5f, 0.f});
    bar->setBarChangeRate({0.f, 1.f});
    EXPECT_EQ(pixelAt({2, 2}), kNight);
    bar->setPercentage(70.f);
    // 70 percent of 100 points ends between 68 and 72. The colours still change at 50; a squeezed
    // picture would change at 35 and show green at 45.
    EXPECT_EQ((Corners{pixelAt({2, 2}), pixelAt({38, 45}), pixelAt({2, 68}), pixelAt({2, 72})}),
              (Corners{kBlue, kYellow, kRed, kNight}));
}

TEST_F(Drawing, AGradientRunsAlongItsVector)
{
    // Only the direction of the vector counts, not its length of 3. The far colour is clear, so
    // its blue must not tint the middle: half of the red is left and nothing else.
    add(GradientLayer::create(kRed, {0, 0, 255, 0}, {3.f, 0.f}));
    EXPECT_THAT(pixelAt({0.5f, 10}), LooksLike(kRed));
    EXPECT_THAT(pixelAt({320, 390}), LooksLike(Rgba{127, 0, 0, 255}));
    EXPECT_THAT(pixelAt({639.5f, 10}), LooksLike(kNight));
}

TEST_F(Drawing, MaterialsCarryUniformsAndOutlastTheContext)
{
    // Keeps the expected compile error out of the output.
    setLogSink([](auto...) {});
    EXPECT_FALSE(Program::create("not a shader"));
    const auto program = Program::create(R"(
        uniform sampler2D u_mask;
        uniform vec3 u_glow;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord) + vec4(u_glow, 0); })");
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->hasUniform("u_mask"));
    EXPECT_FALSE(program->hasUniform("u_other"));

    // The program is made before the restart and used after it, so it has to be built again for
    // the new context.
    restartEngine();
    const auto material = Material::create(program);
    material->set("u_mask", Texture::create(Image(2, 2, kGreen)));
    material->set("u_glow", glm::vec3(0.f, 0.f, 1.f));
    add(spriteOf(Image(20, 20, kYellow), {50, 50}))->setMaterial(material);
    // Yellow times the green mask leaves green, and the glow adds full blue.
    EXPECT_EQ(pixelAt({50, 50}), (Rgba{0, 255, 255, 255}));
}

TEST_F(Drawing, ARenderTextureStoresItsBottomRowFirstAndShowsUpright)
{
    EXPECT_FALSE(RenderTexture::create(0, 10) || RenderTexture::create(10, 50000));
    RenderTexture* picture = add(RenderTexture::create(400, 300));
    picture->setPosition(300.f, 200.f);
    EXPECT_EQ(picture->readImage(), Image(400, 300));

    picture->paint(spriteOf(quarters(400, 300), {200, 150}));
    EXPECT_EQ(picture->readImage(), quarters(400, 300));
    EXPECT_EQ(cornersAround({300, 200}), (Corners{kRed, kGreen, kBlue, kYellow}));
    // A sprite takes the texture's first row for the top, so the bottom row stored first turns the
    // picture over. The render texture itself allows for that when it is drawn.
    add(Sprite::createWithTexture(picture->getTexture()))->setPosition(300.f, 200.f);
    EXPECT_EQ(cornersAround({300, 200}), (Corners{kBlue, kYellow, kRed, kGreen}));

    // Read as stored, the copy can be put back by replaceFromImage() without turning its rows.
    const Image undo = picture->readImage(RenderTexture::Rows::AsStored);
    for (const bool queued : {true, false}) {
        picture->setQueueRenderMode(queued);
        picture->begin();
        patch(kRed, {0, 0, 400, 300})->visit(renderer());
        // Comes after the red patch and must win over it, whether commands are queued or run at
        // once.
        picture->clear();
        picture->end();
        EXPECT_EQ(picture->readImage(), Image(400, 300));
        picture->replaceFromImage(undo);
    }
    // Painting keeps what is there: the patch lands at the bottom left, row 295, and the red at
    // the top shows that the copy went back the right way up.
    picture->paint(patch(kPaper, {0, 0, 10, 10}));
    EXPECT_EQ(picture->readImage().getPixel(5, 295), kPaper);
    EXPECT_EQ(picture->readImage().getPixel(5, 5), kRed);
}

TEST_F(Drawing, RenderTexturesNestInsideAFrameThatIsNotRasterised)
{
    const Ref<RenderTexture> stencil = RenderTexture::create(20, 20);
    const Ref<RenderTexture> result = RenderTexture::create(20, 20);
    // The frame itself is not rasterised, yet render textures filled during it must be. The green
    // patch belongs to the frame and may not end up in the result.
    renderer().beginFrame(view(), false);
    patch(kGreen, {0, 0, 20, 20})->visit(renderer());
    result->begin();
    stencil->paint(patch(kPaper, {0, 0, 10, 20}));
    stencil->setPosition(10.f, 10.f);
    stencil->visit(renderer());
    ColorLayer* paint = patch(kRed, {0, 0, 20, 20});
    // Multiplies the red by the alpha already there and drops the old colour. Only the left half,
    // where the stencil put paper, turns red; the right half becomes clear.
    paint->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    paint->visit(renderer());
    result->end();
    renderer().endFrame();

    EXPECT_EQ(result->readImage().getPixel(5, 5), kRed);
    EXPECT_EQ(result->readImage().getPixel(15, 5), Rgba{});
}

TEST_F(Drawing, ASavedRenderTextureLoadsBackWithoutDarkFringes)
{
    RenderTexture* picture = RenderTexture::create(20, 20);
    picture->paint(patch({255, 255, 255, 60}, {0, 10, 20, 10}));
    ASSERT_TRUE(picture->save("wing.png"));
    EXPECT_FALSE(picture->save("no/such/folder.png"));

    const std::string path = files::writableFolder() + "wing.png";
    EXPECT_EQ(Image::load(path), picture->readImage());
    add(ColorLayer::create(kPaper));
    // Enlarging blends white with clear neighbours. The faint white must vanish on the paper; any
    // colour taken from the clear pixels would show as a dark rim.
    add(Sprite::create(path))->setScale(7.f);
    EXPECT_EQ(screen(), Image(640, 400, kPaper));
}

} // namespace
} // namespace mirel
