/*
 * Drives a skeleton node the way a caller would and checks what comes of it: shared data, tracks,
 * slots, bound nodes, clicks and pixels. The fixture puts one puppet at (100, 100), and a test
 * lets frames pass with step or wait before it reads a pose back. Data loaded by file name sits in
 * a cache singleton that several nodes can share, so a change to the atlas pixels shows in more
 * than one node.
 */
#include "engine/render/TextureCache.h"
#include "engine/skeleton/NamedTextures.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "framework/nodes/QXSkeletonDataCache.h"
#include "support/PuppetTest.h"

namespace mirel {
namespace {

using testing::ElementsAre;

class SkeletonAnimationTest : public PuppetTest {
protected:
    QXSkeletonAnimation* addPuppet(Vec2 position)
    {
        auto* node = add(QXSkeletonAnimation::createWithFile("toy/puppet"));
        node->setPosition(position);
        return node;
    }

    QXSkeletonDataCache& cache = *QXSkeletonDataCache::getInstance();
    QXSkeletonAnimation* puppet = addPuppet({100, 100});
};

TEST_F(SkeletonAnimationTest, TheCacheSharesDataUntilNoNodeShowsIt)
{
    QXSkeletonAnimation* twin = addPuppet({});
    const Weak<QXSkeletonData> data = cache.getSkeletonData("toy/puppet.json");
    // One reference is the cache's and each of the two nodes has one; data is Weak and adds none.
    EXPECT_EQ(data->getReferenceCount(), 3);
    twin->removeFromParent();
    step();
    cache.removeUnusedSkeletonData();
    EXPECT_EQ(cache.getSkeletonData("toy/puppet.json"), data.get());

    // Removal only makes the cache forget the data; the puppet still holds it and draws. The next
    // add therefore gives a second object, which the sweep drops because no node uses it.
    cache.removeSkeletonData("toy/puppet.json");
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    EXPECT_NE(cache.addSkeletonData("toy/puppet.json", "toy/puppet.atlas"), data.get());
    cache.removeUnusedSkeletonData();
    EXPECT_FALSE(cache.getSkeletonData("toy/puppet.json"));

    EXPECT_FALSE(QXSkeletonAnimation::createWithFile("toy/puppet.json", "toy/none.atlas"));
    EXPECT_FALSE(cache.getSkeletonData("toy/puppet.json"));
}

TEST_F(SkeletonAnimationTest, TracksPauseSeekReverseAndKeepTheirNames)
{
    EXPECT_EQ(puppet->getAnimationName(), "");
    TrackEntry* entry = puppet->playAnimation("slide");
    QXSkeletonAnimation::pauseAnimation(entry);
    QXSkeletonAnimation::seekAnimation(entry, 0.5f);
    wait(1.f);
    EXPECT_AT(puppet->getBoneWorldPosition("hand"), 230, 120);
    EXPECT_FALSE(puppet->isSkeletonAniCompleted());

    puppet->playAnimationReverse("slide", true);
    // 1.25 s is a quarter into the second backward lap, so the hand is still about three quarters
    // of its 60 out.
    wait(1.25f);
    EXPECT_NEAR(puppet->getBonePosition("hand").x, 100 + 60 * 0.74, 0.1);
    puppet->playAnimation("lift", true);
    EXPECT_EQ(puppet->getTimeScale(), 1.f);
    wait(0.5f);
    EXPECT_TRUE(puppet->isSkeletonAniCompleted() && puppet->isAnimationLoop());

    puppet->pauseAllAnimation();
    puppet->playAnimation("wave");
    // Pausing everything sets the time scale to 0, and a new play does not lift it. After a stop
    // the last name is still known, but not as playing.
    EXPECT_EQ(puppet->getTimeScale(), 0.f);
    puppet->stopAnimation();
    EXPECT_EQ(puppet->getAnimationName(), "wave");
    EXPECT_EQ(puppet->getPlayingAnimationName(), "");
}

TEST_F(SkeletonAnimationTest, LookupsFindEventsAndNoteOnlyRealMisses)
{
    EXPECT_EQ(puppet->getAnimationEventTime("slide", "step"), 0.25f);
    // Without a filter the first event of that name counts; "right" passes over the one at 0.25.
    // No match gives -1.
    EXPECT_EQ(puppet->getAnimationEventTime("slide", "step", "right"), 0.75f);
    EXPECT_EQ(puppet->getAnimationEventTime("slide", "go", ""), -1.f);
    EXPECT_EQ(puppet->getAnimationEventTime("slide", "step", {}, 0), -1.f);

    puppet->setAnimationMix({"slide", "lift", "wave"}, 0.2f);
    const auto mix = [&](auto from, auto to) {
        return puppet->getPlayer().getMix(*puppet->getAnimation(from), *puppet->getAnimation(to));
    };
    // The mix holds for pairs in both directions, here from the last name back to the first, but
    // not from an animation to itself.
    EXPECT_EQ(mix("wave", "slide"), 0.2f);
    EXPECT_EQ(mix("wave", "wave"), 0.f);

    EXPECT_FALSE(puppet->hasAnimation("fly") || puppet->findBone("wing") || puppet->findSlot("halo"));
    // Asking whether a name exists is silent, while using a missing one is noted, so fly, wing and
    // halo must stay out of the list.
    EXPECT_FALSE(puppet->playAnimation("swim") || puppet->bindNodeToBone(scene(), "fin"));
    EXPECT_EQ(puppet->getSlotOpacity("gill"), 255);
    EXPECT_THAT(missing::list(), ElementsAre("animation swim", "bone fin", "slot gill"));
}

TEST_F(SkeletonAnimationTest, SlotFadesArriveExactlyAndAnyNewOneEndsTheOld)
{
    for (int opacity = 0; opacity <= 255; ++opacity) {
        puppet->setSlotOpacity("body", opacity);
        ASSERT_EQ(puppet->getSlotOpacity("body"), opacity);
    }
    puppet->slotFadeOut("body", 0.5f);
    wait(0.25f);
    EXPECT_EQ(puppet->getSlotOpacity("body"), 127);
    wait(0.25f);
    EXPECT_EQ(puppet->findSlot("body")->tint.a, 0.f);

    // Either new fade ends the fade-in, which alone would be at about 127 when checked. With zero
    // seconds it does nothing more: its 99 is not applied.
    for (const auto& [seconds, opacity] : {std::pair{1.f, 0}, {0.f, 99}}) {
        puppet->slotFadeIn("body", 0.5f);
        puppet->slotFadeTo("body", seconds, opacity);
        wait(0.25f);
        EXPECT_EQ(puppet->getSlotOpacity("body"), 0);
    }
}

TEST_F(SkeletonAnimationTest, BoundNodesFollowAcrossParents)
{
    Node* shelf = add(Node::create());
    shelf->setScale(2.f);
    shelf->setRotation(180.f);
    Node* ring = Node::create();
    Node* patch = add(Node::create());
    const Ref<Node> loose = Node::create();
    shelf->addChild(ring);
    EXPECT_TRUE(puppet->bindNodeToBone(ring, "hand", {0, 4}, true, 5.f, true, 3.f));
    EXPECT_TRUE(puppet->bindNodeToSlotAttachment(patch, "glove", {}, true, true));
    EXPECT_FALSE(puppet->bindNodeToSlotAttachment(patch, "cape"));
    puppet->bindNodeToBone(loose, "hand");
    puppet->bindNodeToBone(Node::create(), "hand");

    // The root's own move counts once.
    puppet->playAnimation("hop");
    step(2);
    // The hand rests at (200, 120), the hop lifts it by 50 and the offset adds 4 without turning
    // with the bone: (200, 174). In the space of the shelf, turned by 180 degrees and scaled by 2,
    // that is (-100, -87).
    EXPECT_AT(ring->getPosition(), -100, -87);
    EXPECT_EQ(ring->getRotation(), -90 + 5 - 180);
    EXPECT_AT(ring->getScaleXY(), 3, 3);
    EXPECT_AT(patch->getPosition(), 200, 180);
    EXPECT_EQ(patch->getRotation(), -180);
    EXPECT_AT(patch->getScaleXY(), 1, 1);
    EXPECT_AT(loose->getPosition(), 0, 0);

    puppet->removeBindNode(patch);
    puppet->playAnimation("slide");
    step(2);
    EXPECT_AT(patch->getPosition(), 200, 180);

    const auto glove = puppet->getSlotInfo("glove");
    // The glove is upside down, so the middle of its own top edge lies lowest: y 120 for a centre
    // at 130. Two frames of the slide have added 2 to x.
    EXPECT_AT(glove.anchor, 0.5, 1);
    EXPECT_AT(glove.position, 202, 120);
    EXPECT_EQ(glove.size, Size(20, 20));
}

TEST_F(SkeletonAnimationTest, AFingerHitsThePoseOrTheGivenSize)
{
    int clicks = 0;
    puppet->setOnClick([&](Node*, QXTouchEvent*) { ++clicks; });
    puppet->setPositionX(200);
    puppet->setScaleX(-1.f);
    // Mirrored, the puppet reaches left from x 200, so a tap on its former side misses.
    tap({300, 150});
    EXPECT_EQ(clicks, 0);
    tap({100, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_AT(puppet->getContentRectInWorld().origin(), 90, 80);

    puppet->setAnchorPoint({0.5f, 0.5f});
    // The given size replaces the pose: 100 x 100 around (200, 100) ends at x 150 on the left, so
    // (100, 150) no longer hits and (240, 60) does.
    puppet->setTouchAbleSize({100, 100});
    tap({100, 150});
    tap({240, 60});
    EXPECT_EQ(clicks, 2);
}

TEST_F(SkeletonAnimationTest, ClonesWorkWhereverTheDataCameFrom)
{
    for (QXSkeletonAnimation* original :
         {puppet, QXSkeletonAnimation::createWithOwnData("toy/puppet.json", "toy/puppet.atlas"),
          QXSkeletonAnimation::createWithFile("toy/puppet.json", *Atlas::load("toy/puppet.atlas"))}) {
        original->setOpacity(77);
        original->playAnimation("slide");
        auto* copy = dynamic_cast<QXSkeletonAnimation*>(original->clone());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->getOpacity(), 77);
        EXPECT_EQ(copy->getPlayingAnimationName(), "");
        EXPECT_AT(copy->getBonePosition("hand"), 100, 20);
    }
    EXPECT_THAT(missing::list(), ElementsAre());
}

TEST_F(SkeletonAnimationTest, ASlotTextureTakesThePlaceOfOneNodesPicture)
{
    addPuppet({300, 100});
    Image flag(4, 8, kGreen);
    std::ranges::fill(flag.getPixels().first(16), kBlue);
    // Weak, while made ends with each pass: after the loop the slot alone keeps the texture alive,
    // and clearing it must free it.
    Weak<Texture> texture;
    for (const bool flipY : {false, true}) {
        const Ref<Texture> made = Texture::create(flag);
        texture = made;
        puppet->setSlotTexture("body", made, flipY);
        EXPECT_EQ(pixelAt({85, 115}), flipY ? kGreen : kBlue);
        EXPECT_EQ(pixelAt({115, 85}), flipY ? kBlue : kGreen);
    }
    EXPECT_EQ(pixelAt({300, 100}), kRed);
    EXPECT_FALSE(namedTextures::find(QXSkeletonAnimation::kSlotTextureKey));

    puppet->clearSlotTexture("body");
    // Clearing leaves the slot empty; the red picture does not come back.
    EXPECT_EQ(pixelAt({100, 100}), kBackdrop);
    EXPECT_FALSE(texture);

    writePicture("hat.png", 3, 3, kGreen);
    puppet->setSlotTexture("cape", "hat.png");
    puppet->setSlotTexture("glove", "no such.png");
    EXPECT_EQ(pixelAt({110, 150}), kGreen);
    EXPECT_EQ(pixelAt({200, 130}), kBackdrop);
}

TEST_F(SkeletonAnimationTest, AttachmentPixelsOfAnySizeStayInTheirRegionAndReachEveryNode)
{
    addPuppet({300, 100});
    writePicture("large.png", 50, 50, kBlue);
    // This rewrites the atlas pixels, so the second puppet turns blue too. A picture larger than
    // its region must not spill into the glove's, which stays green.
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "red", "large.png"));
    EXPECT_EQ(pixelAt({300, 100}), kBlue);
    EXPECT_EQ(pixelAt({200, 130}), kGreen);

    const Image small(10, 10, {255, 255, 255, 128}, false);
    // A smaller picture fills the upper left and the rest of the region is cleared, so no blue
    // remains.
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "", &small));
    EXPECT_EQ(pixelAt({90, 110}), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(pixelAt({110, 110}), kBackdrop);
    EXPECT_EQ(pixelAt({90, 90}), kBackdrop);

    // nullptr clears the region and counts as success, unlike a file that cannot be loaded.
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("cape", "", nullptr));
    EXPECT_EQ(pixelAt({110, 150}), kBackdrop);
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("box", "", &small));
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("body", "red", "no such.png"));
}

} // namespace
} // namespace mirel
