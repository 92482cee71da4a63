/*
 * Loads a small handwritten glTF model into QXSprite3D and checks it by the pixels drawn, the
 * touches that hit and the box that an animation moves. The model is a text that points by byte
 * offsets into a block of numbers, so the two must change together. The fixture writes text, block
 * and picture into one folder, and show() puts a model at (100, 100), from which most expected
 * points are reckoned. The last two tests spoil the model and expect either null or a sprite that
 * can still play and draw.
 */
#include "engine/actions/Actions.h"
#include "framework/nodes/QXSprite3D.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

#include <random>

namespace mirel {
namespace {

using namespace paints;

// Two squares of 40: a red one at the origin, and a blue one a little behind it and 30 to the right. In "slide" the
// red one moves 100 up in a second.
constexpr std::string_view kModel = R"({"asset": {"version": "2.0"},
"scenes": [{"nodes": [0]}],
"nodes": [{"children": [1, 2]}, {"name": "red", "mesh": 0}, {"mesh": 1, "skin": 0, "translation": [30, 0, -1]}],
"skins": [{"joints": [2]}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]},
           {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
              {"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
"textures": [{"source": 0}], "images": [{"uri": "blue.png"}],
"animations": [{"name": "slide", "samplers": [{"input": 2, "output": 3}],
                "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
              {"bufferView": 0, "byteOffset": 80, "componentType": 5121, "count": 6, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "SCALAR"},
              {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 88}],
"buffers": [{"uri": "squares.bin", "byteLength": 88}]})";

// The field order is the file layout that the accessors of kModel name: corners at byte 0, times
// at 48, places at 56 and indices at 80, 88 bytes in all. Six indices are used, and two more fill
// the block up to a multiple of four.
struct Numbers {
    float corners[12] = {-20, -20, 0, 20, -20, 0, 20, 20, 0, -20, 20, 0};
    float times[2] = {0, 1};
    float places[6] = {0, 0, 0, 0, 100, 0};
    std::uint8_t indices[8] = {0, 1, 2, 0, 2, 3};
};

// Copies the bytes as they lie in memory, so T must be a plain type without pointers. The numbers
// come out in the byte order of the machine, and glTF wants little-endian.
template <class T> std::string bytesOf(const T& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Replaces the first match only. The old text has to occur in the model, or replace() throws
// because find() returned npos.
std::string modelWith(std::string_view old, std::string_view replacement)
{
    std::string text(kModel);
    return text.replace(text.find(old), old.size(), replacement);
}

// Packs the same model as a single GLB file. The buffer loses its uri, which is how glTF refers to
// the binary chunk that follows the text.
std::string binaryModel()
{
    std::string text = modelWith(R"("uri": "squares.bin",)", "");
    // Chunks must have a length divisible by four, and the JSON one is padded with spaces: 1001
    // bytes would become 1004.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t value) { return bytesOf(static_cast<std::uint32_t>(value)); };
    const std::string chunks =
        word(text.size()) + "JSON" + text + word(sizeof(Numbers)) + std::string("BIN\0", 4) + bytesOf(Numbers{});
    // The total length counts the 12 bytes of this header as well.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class Sprite3DTest : public EngineTest {
protected:
    Sprite3DTest() : EngineTest({400, 300})
    {
        writeAsset("toys/squares.gltf", kModel);
        writeAsset("toys/squares.bin", bytesOf(Numbers{}));
        writePicture("toys/blue.png", 2, 2, kBlue);
    }

    // Returns null when the model is refused, which the mutation test relies on.
    QXSprite3D* show(std::string_view file = "toys/squares.gltf", Camera* camera = nullptr)
    {
        QXSprite3D* model = add(QXSprite3D::create(file, camera));
        if (model)
            model->setPosition(100, 100);
        return model;
    }
};

TEST_F(Sprite3DTest, DrawsNearMeshesOverFarOnes)
{
    writeAsset("toys/squares.glb", binaryModel());
    for (const std::string_view file : {"toys/squares.gltf", "toys/squares.glb"}) {
        QXSprite3D* model = show(file);
        ASSERT_NE(model, nullptr) << file;
        // Red reaches from -20 to 20 and blue from 10 to 50, so together they are 70 wide.
        EXPECT_EQ(model->getContentSize(), Size(70, 40));
        // Here both squares overlap, at 15 to the right of the origin, and the nearer red one must
        // win although blue comes later in the model.
        EXPECT_EQ(pixelAt({115, 100}), kRed);
        EXPECT_EQ(pixelAt({140, 100}), kBlue);
        EXPECT_NE(pixelAt({100, 125}), kRed);
        model->removeFromParent();
    }
}

TEST_F(Sprite3DTest, ACameraMovesPictureAndTouchesAlike)
{
    Camera* behind = Camera::createPerspective(90.f, 4.f / 3.f, 1.f, 1000.f);
    // At a distance of 150 a view of 90 degrees shows 300 units of height, the height of the
    // screen, so a unit is about a pixel. World (100, 100) lands in the middle at (200, 150), and
    // left and right are swapped. At 185 the squares overlap again, but from behind it is blue
    // that lies in front.
    behind->lookAt({100, 100, -150}, {100, 100, 0});
    QXSprite3D* model = show("toys/squares.gltf", behind);
    EXPECT_EQ(pixelAt({215, 150}), kRed);
    EXPECT_EQ(pixelAt({185, 150}), kBlue);
    EXPECT_TRUE(model->containsTouchLocation({.location = {160, 150}}));
    EXPECT_FALSE(model->containsTouchLocation({.location = {100, 100}}));
}

TEST_F(Sprite3DTest, TapsHitTheVisibleMeshesOrTheCustomBox)
{
    QXSprite3D* model = show();
    // Doubled, the model covers x from 60 to 200, and red alone from 60 to 140. The custom box is
    // in the model's own units, so its 50 to 60 become 200 to 220 on screen.
    model->setScale(2.f);
    int clicks = 0;
    model->setOnClick([&](Node*, QXTouchEvent*) { ++clicks; });
    const auto hits = [&](Vec2 point) {
        tap(point);
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(hits({190, 130}));
    EXPECT_FALSE(hits({210, 130}));

    model->setMeshVisible(1, false);
    EXPECT_FALSE(hits({190, 130}));
    model->setCustomizeTouchAABB({{50, -5, -1}, {60, 5, 1}});
    EXPECT_TRUE(hits({210, 100}));
    EXPECT_FALSE(hits({100, 100}));
    model->cancelCustomizeTouchAABB();
    EXPECT_TRUE(hits({100, 100}));
}

TEST_F(Sprite3DTest, PlaysAStretchOfAnAnimation)
{
    QXSprite3D* model = show();
    model->runAction(delay(100.f));
    // An unknown name returns null and stops nothing, even with true as the last argument. A
    // successful call with true does stop the long delay, as the count of 0 further down shows.
    EXPECT_EQ(model->playAnimation("", "absent", 0.f, 1.f, 1, true), nullptr);
    EXPECT_EQ(model->getRunningActionCount(), 1);

    // Plays 0.5 seconds from 0.25 on, twice. After 0.75 seconds the second pass is at time 0.5,
    // where red is 50 up and its top at 70. At the end it rests at time 0.75, with its top at 95.
    model->playAnimation("", "slide", 0.25f, 0.5f, 2, true);
    wait(0.75f);
    EXPECT_NEAR(model->getTouchAABB().high.y, 70.f, 2.f);
    EXPECT_EQ(pixelAt({100, 150}), kRed);
    wait(0.5f);
    EXPECT_NEAR(model->getTouchAABB().high.y, 95.f, 0.01f);
    EXPECT_EQ(model->getRunningActionCount(), 0);

    // A count of 0 repeats without end: after 5.5 seconds the sixth pass is halfway.
    model->playAnimation(0.f, 1.f, 0, false);
    wait(5.5f);
    EXPECT_NEAR(model->getTouchAABB().high.y, 70.f, 2.f);
}

TEST_F(Sprite3DTest, OutlinesItsBoxAndClonesItsTexture)
{
    writePicture("toys/green.png", 2, 2, kGreen);
    QXSprite3D* model = show();
    model->setPosition(100.5f, 100.5f);
    model->setDebugDrawEnabled(true);
    // Switching it on twice must still give one child, whose 24 vertices are the two ends of a
    // box's 12 edges.
    model->setDebugDrawEnabled(true);
    step(2);
    ASSERT_EQ(model->getChildrenCount(), 1);
    EXPECT_EQ(dynamic_cast<DrawNode3D&>(*model->getChildren()[0]).getVertexCount(), 24);
    EXPECT_EQ(pixelAt({100.5f, 120.5f}), kGreen);
    model->setDebugDrawEnabled(false);
    EXPECT_EQ(model->getChildrenCount(), 0);

    add(QXSprite3D::create("toys/squares.gltf", "toys/green.png")->clone()->nodeInstance())->setPosition(200, 200);
    EXPECT_EQ(pixelAt({240, 200}), kGreen);
}

TEST_F(Sprite3DTest, ADamagedModelIsNull)
{
    const std::string deep = R"("extras": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "scenes")";
    // Each pair breaks one thing, such as a node that is its own child, an index past the last
    // corner, or numbers that run beyond the 88 bytes.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"[1, 2]", "[1, 0]"},
        {"[1, 2]", "[1, 9]"},
        {R"("count": 4)", R"("count": 2)"},
        {R"("count": 4)", R"("count": 4000)"},
        {R"("byteOffset": 56)", R"("byteOffset": 80)"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 8,)"},
        {R"("joints": [2])", R"("joints": [7])"},
        {R"("source": 0)", R"("source": 1)"},
        {R"("uri": "blue.png")", R"("bufferView": 0, "mimeType": "image/png")"},
        {"squares.bin", "absent.bin"},
        {R"("scenes")", deep},
    };
    for (const auto& [old, replacement] : damages) {
        writeAsset("toys/damaged.gltf", modelWith(old, replacement));
        EXPECT_EQ(QXSprite3D::create("toys/damaged.gltf"), nullptr) << replacement.substr(0, 40);
    }
}

TEST_F(Sprite3DTest, MutatedModelsAreRefusedOrDrawn)
{
    // The fixed seed gives the same mutants on each run, so a failure can be repeated.
    std::mt19937 random(7);
    int drawn = 0;
    for (int round = 0; round < 600; ++round) {
        std::string file = round % 2 == 0 ? std::string(kModel) : binaryModel();
        // Changing a digit keeps the text readable, and so reaches the checks behind the parser.
        const std::size_t digit = file.find_first_of("0123456789", random() % file.size());
        if (round % 3 != 0 && digit != std::string::npos)
            file[digit] = static_cast<char>('0' + random() % 10);
        else
            file[random() % file.size()] = static_cast<char>(random());
        writeAsset("toys/mutant", file);

        if (QXSprite3D* model = show("toys/mutant")) {
            model->playAnimation(0.f, 0.1f, 1, true);
            step();
            pixelAt({100, 100});
            model->removeFromParent();
            ++drawn;
        }
    }
    // Both limits matter: they show that neither refusing nor drawing has become the answer to
    // nearly everything.
    EXPECT_GT(drawn, 50);
    EXPECT_LT(drawn, 550);
}

} // namespace
} // namespace mirel
