/*
 * Checks the helpers that read pixels, recolour sprites, flash the scene, save photos and run
 * particles and skeletons. A test builds its nodes in the scene, calls a helper, lets stepped time
 * pass where the effect needs it and then looks at node state, rendered pixels or the calls kept
 * by a RecordingHost. Pictures are written to disk before a helper loads them by name. No nodes
 * pass from one test to the next, since the fixture opens an engine with an empty scene every
 * time.
 */
#include "ServiceTest.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "framework/bridge/Folders.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "services/Utils.h"
#include "support/RecordingHost.h"

namespace mirel {
namespace {

using namespace GameUtils;
using Pictures = ServiceTest;
using testing::ElementsAre;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr std::string_view kPet = "game/skeleton/p007/pet001/pet001";

Node* patch(const Rect& area)
{
    Node* layer = ColorLayer::create(kRed, area.size());
    layer->setPosition(area.origin());
    return layer;
}

TEST_F(Pictures, ANodeIsSampledUprightAndPutBackAsItWas)
{
    Node* node = add(Node::create());
    node->setContentSize({40, 20});
    // The patch fills the lower left quarter, so (5, 5) is opaque and (5, 15) is clear. An image
    // read upside down would swap these two answers.
    node->addChild(patch({0, 0, 20, 10}));
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(300.f, 200.f);

    const Image image = createImageFromNode(node);
    EXPECT_NEAR(getImgBlankspace(image), 0.8f, 0.001f);
    // The last two points lie outside the image and must count as transparent.
    const std::pair<Vec2, bool> points[] = {
        {{5, 5}, false}, {{5, 15}, true}, {{25, 5}, true}, {{-1, 5}, true}, {{5, -3}, true}};
    for (const auto& [point, transparent] : points) {
        EXPECT_EQ(isTransparentPoint(image, point), transparent);
        EXPECT_EQ(JTUtils::isPointTransparentInImage(point, image), transparent);
        EXPECT_EQ(isOpacityPoint(node, point), !transparent);
    }

    node->setScale(2.f);
    // Of the 2 x 2 cells, the painted one gives 0 and the clear ones give -1.
    EXPECT_THAT(initBubble(node, 2, 2, false), ElementsAre(0, -1, -1, -1));
    EXPECT_FALSE(node->isVisible());
    // The anchor is in the middle, so 40 x 20 doubled around (300, 200) starts at (260, 180).
    // Sampling must not disturb this pose.
    EXPECT_EQ(node->getBoundingBox(), Rect(260, 180, 80, 40));
    EXPECT_TRUE(createImageFromNode(Node::create()).isEmpty());
}

TEST_F(Pictures, APaintedRunIsMeasuredFromTheEdgeThatItTouches)
{
    const QXSprite* sprite = box({100.f, 10.f});
    // The sprite covers x from 50 to 150, and the start counts from its left edge. Paint from 0 to
    // 80 overlaps it by 30 at start 0. Paint from 120 on reaches the right edge, so it starts at
    // 70 and its length is negative. Without an overlap the start is the full width, 100, and the
    // length is 0.
    const std::tuple<int, int, int, int> cases[] = {
        {0, 80, 0, 30}, {120, 80, 70, -30}, {70, 20, 20, 20}, {0, 200, 0, 100}, {0, 10, 100, 0}};
    for (const auto& [paintFrom, paintWidth, start, length] : cases) {
        RenderTexture* picture = RenderTexture::create(200, 20);
        picture->paint(patch({paintFrom, 0, paintWidth, 20}));
        const PaintedRun run = getCollideWidth(picture, sprite);
        EXPECT_EQ(std::pair(run.start, run.length), std::pair(start, length));
    }
}

TEST_F(Pictures, ASpriteTurnsGrayAndBackOrIntoASilhouette)
{
    // The white backdrop makes a translucent black measurable: at opacity 128 it shows as about
    // 255 - 128 = 127.
    add(ColorLayer::create(withAlpha(kWhite)));
    writePicture("red.png", 20, 20, kRed);
    QXSprite* sprite = box();
    JTUtils::replaceSpritePic(sprite, "red.png");
    const auto seen = [&] { return pixelAt(sprite->getPosition()); };

    JTUtils::setNodeGrayEffect(sprite, true);
    EXPECT_EQ(seen().r, seen().b);
    JTUtils::setNodeGrayEffect(sprite, false);
    EXPECT_EQ(seen(), kRed);
    changeSpriteToBlack(sprite, 128);
    // A red sprite that was merely faded would keep its red at 255 here.
    EXPECT_NEAR(seen().r, 127, 2);
    EXPECT_NEAR(seen().g, 127, 2);
}

TEST_F(Pictures, AFlashHidesTheChangeAndCleansUp)
{
    std::string heard;
    // Nothing shows yet at 0.9 seconds. By 1.6 the screen is white and the first callback has run,
    // so whatever it changes is covered. The second callback comes before 2.6, and the cover must
    // be gone by then.
    JTUtils::changeScene([&] { heard += "white "; }, [&] { heard += "clear"; }, 1.f);
    wait(0.9f);
    EXPECT_EQ(pixelAt({10.f, 10.f}).rgb(), kBlack);
    wait(0.7f);
    EXPECT_EQ(pixelAt({10.f, 10.f}).rgb(), kWhite);
    EXPECT_EQ(heard, "white ");
    wait(1.f);
    EXPECT_EQ(heard, "white clear");
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(Pictures, TheAlbumHearsOnlyOfAPhotoThatWasSaved)
{
    RecordingHost host;
    RenderTexture* picture = RenderTexture::create(8, 8);
    const std::string path = QXUtils::getTemporaryFolderPath() + "temp_photo.png";
    // A folder under the photo's own path turns that path into a folder, so the file cannot be
    // written there.
    files::makeFolder(path + "/in-the-way");
    EXPECT_FALSE(JTUtils::saveRenderPhotoToAlbum(picture));
    EXPECT_EQ(host.countOf(HostAction::AddToAlbum), 0);

    // The inner folder goes first, so that the outer one is empty when it is removed.
    files::remove(path + "/in-the-way");
    files::remove(path);
    EXPECT_TRUE(JTUtils::saveRenderPhotoToAlbum(picture));
    EXPECT_THAT(host.textsOf(HostAction::AddToAlbum), ElementsAre(path));
}

TEST_F(Pictures, ParticlesAreFoundByShortNamesAndTakeTurns)
{
    QXSprite* parent = box();
    for (const char* name : {"magic", "magic.plist", "particles/magic.plist"}) {
        const ParticleSystem* effect = JTUtils::playParticle(name, parent);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_AT(effect->getWorldPosition(), 500.f, 300.f);
    }
    EXPECT_TRUE(playing().empty());
    // The absent effect gives null but still uses up its turn, so the third call is back at the
    // first name.
    for (const bool found : {true, false, true})
        EXPECT_EQ(JTUtils::orderPlayParticle(parent, {"magic", "absent"}) != nullptr, found);

    Node* kept = add(Node::create());
    JTUtils::playParticle("magic", kept);
    // Hiding keeps the effect: six seconds later it is still a child, while those of the other
    // parent have finished and removed themselves.
    JTUtils::setIsParticlesInNodeVisible(kept, false);
    wait(6.f);
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_EQ(kept->getChildrenCount(), 1);
}

TEST_F(Pictures, ATrailIsMadeOnceAndThenMovedPausedAndRestarted)
{
    // A name that is not in the scene yet is ignored here; onPlayParticle2 is the call that makes
    // the node.
    onPlayParticle(scene(), "particles/magic.plist", {}, "trail");
    EXPECT_EQ(scene()->getChildrenCount(), 0);
    onPlayParticle2(scene(), "magic", {1.f, 1.f}, "trail");
    onPlayParticle2(scene(), "magic", {2.f, 3.f}, "trail");
    ASSERT_EQ(scene()->getChildrenCount(), 1);
    const auto* trail = scene()->getChildByName<ParticleSystem>("trail");
    EXPECT_AT(trail->getPosition(), 2.f, 3.f);

    pauseParticle(scene(), "trail");
    EXPECT_FALSE(trail->isEmitting());
    // This time the trail is found by its name, so the same call sets it emitting again.
    onPlayParticle(scene(), {}, {}, "trail");
    EXPECT_TRUE(trail->isEmitting());
}

TEST_F(Pictures, ASkeletonPlaysAQueueAndCarriesSpritesOnDifferentBones)
{
    QXSkeletonAnimation* pet = add(QXSkeletonAnimation::createWithFile(kPet));
    const float first = pet->getAnimationDuration("aniClick");
    const float all = first + pet->getAnimationDuration("aniSad") + pet->getAnimationDuration("aniHappy");
    // The result is the length of the whole queue, and the true makes the last animation loop.
    EXPECT_FLOAT_EQ(JTUtils::playSkeletonAnimationQueue(pet, true, {"aniClick", "aniSad", "aniHappy", ""}), all);
    wait(first + 0.1f);
    EXPECT_EQ(pet->getPlayingAnimationName(), "aniSad");
    wait(all);
    EXPECT_EQ(pet->getPlayingAnimationName(), "aniHappy");
    EXPECT_TRUE(pet->isAnimationLoop());

    writePicture("dot.png", 4, 4);
    const auto dots = JTUtils::bindSpriteToSkeleton(pet, {"dot.png"}, {"yanl", "yanr"}, 5);
    step();
    ASSERT_EQ(dots.size(), 2U);
    // Comparing distances shows that the dots sit on two different bones, whatever offset both may
    // share.
    EXPECT_NEAR(glm::distance(dots[0]->getPosition(), dots[1]->getPosition()),
                glm::distance(pet->getBonePosition("yanl"), pet->getBonePosition("yanr")), 0.01f);
}

TEST_F(Pictures, ASlotIsHitByItsPolygonAndAMissingOneIsReported)
{
    RecordingHost host;
    QXSkeletonAnimation* pet = add(QXSkeletonAnimation::createWithFile(kPet));
    pet->setPosition(800.f, 0.f);
    step();
    EXPECT_TRUE(JTUtils::isPointInSkeletonBoundbox({800.f, 200.f}, pet, "box1"));
    EXPECT_FALSE(isClickInSkeleton(pet, {800.f, 200.f}, "box1"));

    writePicture("red.png", 8, 8, kRed);
    setSlotTexture(pet, "mask", "red.png");
    EXPECT_EQ(pixelAt({800.f, 540.f}).b, 0);
    EXPECT_TRUE(host.calls.empty());
    // A slot that exists reports nothing; this one must reach the host exactly once.
    setSlotTexture(pet, "absent", "red.png");
    ASSERT_EQ(host.calls.size(), 1U);
    EXPECT_THAT(host.calls[0].text, testing::HasSubstr("slot: [absent] \nnot found!"));
}

} // namespace
} // namespace mirel
