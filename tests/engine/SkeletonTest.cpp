/*
 * Plays, poses and draws a small puppet built from JSON and atlas text, and follows the memory its
 * texture pages take. The fixture puts one puppet into the scene before each test, and most tests
 * add others that share its page or get one of their own. Renewing a page by name makes the next
 * puppet built take a separate page, and loading that name afterwards returns the page to paint
 * on. Expected positions are worked out from the puppet's rest pose, in which the hand stands at
 * (100, 20).
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/Mutations.h"
#include "support/PuppetTest.h"

namespace mirel {
namespace {

using testing::ElementsAre;

class SkeletonTest : public PuppetTest {
protected:
    // Gives null when the atlas cannot be parsed, and also for refused skeleton data, whose parse
    // result goes straight to create. The reason left in problem is dropped, so tests can tell
    // only that a file was refused.
    static SkeletonNode* build(std::string_view json, std::string_view atlasText = kAtlas, float scale = 1.f)
    {
        std::string problem;
        const auto atlas = Atlas::parse(atlasText, "toy/");
        return atlas ? SkeletonNode::create(SkeletonData::parse(json, *atlas, scale, problem)) : nullptr;
    }

    TrackEntry* play(std::string_view name, bool loop = false, int track = 0)
    {
        // The animation is dereferenced unchecked, so the name has to exist in the puppet.
        return node->getPlayer().play(track, *node->findAnimation(name), loop);
    }
    TrackEntry* queue(std::string_view name, float delay)
    {
        return node->getPlayer().queue(0, *node->findAnimation(name), false, delay);
    }
    std::string playing() { return node->getCurrent()->getAnimation().name; }
    Vec2 hand() { return node->findBone("hand")->getPosition(); }

    // Built as the fixture is constructed, so its page is already counted when a test first reads
    // the texture total. One test empties this reference to let the node go.
    Ref<SkeletonNode> node = add(build(kSkeleton));
};

TEST_F(SkeletonTest, AnUnseenPageIsKeptOnceAndComesBackUnpaintedWhenShown)
{
    const std::size_t onePage = Texture::totalBytes();
    // The order counts: renew first, then build, so that this puppet takes the new page, and load
    // last, so that the paint goes on that page and not on the fixture's.
    textures().renew("toy/puppet.png");
    SkeletonNode* painted = add(build(kSkeleton));
    textures().load("toy/puppet.png")->update(0, 0, Image(20, 20, kBlue));
    painted->unloadUnseenPages();
    EXPECT_EQ(Texture::totalBytes(), onePage);

    node->setPosition(50.f, 50.f);
    painted->setPosition(250.f, 50.f);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    EXPECT_EQ(pixelAt({250, 50}), kBlue);
    // Both puppets have been drawn by now, so two pages are in memory again, each with its own
    // picture: red for the fixture's puppet, blue for the painted one.
    EXPECT_EQ(Texture::totalBytes(), 2 * onePage);
}

TEST_F(SkeletonTest, APageThatAnotherSkeletonOfTheSceneShowsIsKept)
{
    const std::size_t onePage = Texture::totalBytes();
    Node* holder = add(Node::create());
    SkeletonNode* placeholder = build(kSkeleton);
    holder->addChild(placeholder);
    placeholder->unloadUnseenPages();
    // Both puppets use the same page. Were it dropped because the placeholder asked, the total
    // would fall below one page.
    EXPECT_EQ(Texture::totalBytes(), onePage);

    node->setPosition(50.f, 50.f);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
}

TEST_F(SkeletonTest, APaintedPageStartsFromALivingUntouchedOneRatherThanFromTheFile)
{
    node->setPosition(50.f, 50.f);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    // Were the file read again, the new page would be green all over.
    ASSERT_TRUE(Image(60, 20, kGreen).save(folder() / "assets/toy/puppet.png"));

    textures().renew("toy/puppet.png");
    SkeletonNode* painted = add(build(kSkeleton));
    // This paints the region at x = 40 and leaves the body's texels at x = 0 alone, so the body's
    // colour below still tells where the page was copied from.
    textures().load("toy/puppet.png")->update(40, 0, Image(20, 20, kBlue));
    textures().settleRenewed();
    painted->setPosition(250.f, 50.f);
    EXPECT_EQ(pixelAt({250, 50}), kRed);

    // The copy is the painted one's own.
    textures().load("toy/puppet.png")->update(0, 0, Image(20, 20, kBlue));
    EXPECT_THAT((std::array{pixelAt({50, 50}), pixelAt({250, 50})}), ElementsAre(kRed, kBlue));
}

TEST_F(SkeletonTest, PagesPaintedAlikeAreKeptOnceUntilOneIsPaintedAgain)
{
    const std::size_t onePage = Texture::totalBytes();
    std::vector<Ref<Texture>> pages;
    for (const float x : {50.f, 250.f}) {
        textures().renew("toy/puppet.png");
        add(build(kSkeleton))->setPosition(x, 50.f);
        pages.emplace_back(textures().load("toy/puppet.png"))->update(0, 0, Image(20, 10, kBlue));
        // As a model does once it is dressed: the second takes the pixels of the first rather than read its own.
        textures().settleRenewed();
    }
    // Three puppets exist, two of them painted alike, and yet the total is that of a single page.
    EXPECT_EQ(Texture::totalBytes(), onePage);

    // Painting one of two pages with shared pixels must split them first, or the other puppet
    // would turn green as well. Image rows run downwards while the screen's y runs up, so rows 10
    // to 19 are the lower half of the body, seen at y = 40 and not at y = 60.
    pages.back()->update(0, 10, Image(20, 10, kGreen));
    EXPECT_EQ(Texture::totalBytes(), 2 * onePage);
    EXPECT_THAT((std::array{pixelAt({50, 60}), pixelAt({50, 40}), pixelAt({250, 60}), pixelAt({250, 40})}),
                ElementsAre(kBlue, kRed, kBlue, kGreen));
}

TEST_F(SkeletonTest, APageKeptFreshStartsEachNewSkeletonUnpaintedUntilLetGo)
{
    textures().keepFresh("toy/puppet.png");
    textures().poll();
    const auto paintNew = [this](float x, Rgba colour) {
        textures().renew("toy/puppet.png");
        add(build(kSkeleton))->setPosition(x, 50.f);
        textures().load("toy/puppet.png")->update(0, 0, Image(20, 20, colour));
    };
    paintNew(50.f, kBlue);
    paintNew(150.f, kGreen);
    // This puppet gets a renewed page that nobody paints. It must show red although the two pages
    // renewed before it carry blue and green.
    textures().renew("toy/puppet.png");
    add(build(kSkeleton))->setPosition(250.f, 50.f);
    EXPECT_THAT((std::array{pixelAt({50, 50}), pixelAt({150, 50}), pixelAt({250, 50})}),
                ElementsAre(kBlue, kGreen, kRed));

    textures().letGoFresh("toy/puppet.png");
    // The same holds once the fresh copy is let go: a painted page must not become the start of
    // the next one.
    paintNew(300.f, kBlue);
    textures().renew("toy/puppet.png");
    add(build(kSkeleton))->setPosition(350.f, 50.f);
    EXPECT_THAT((std::array{pixelAt({300, 50}), pixelAt({350, 50})}), ElementsAre(kBlue, kRed));
}

TEST_F(SkeletonTest, DrawnSmallItAveragesItsTexelsAndFollowsRepainting)
{
    Image stripes(20, 20, kBlue);
    for (int y = 0; y < 20; y += 4)
        std::ranges::fill(stripes.getRow(y), kRed);
    // The body's 20 texels fall on 5 pixels, each of which lies between two blue rows.
    node->setScale(0.125f);
    node->setPosition(50.5f, 50.5f);
    // Drawing once before the repaint matters: anything prepared for the small size from the red
    // page has to be replaced when the texels change.
    EXPECT_EQ(pixelAt({50, 50}), kRed);

    textures().load("toy/puppet.png")->update(0, 0, stripes);
    // Four texel rows share a pixel and one of them is red, so the average is 255 / 4, about 64.
    // Taking a single texel would give pure blue and no red at all.
    EXPECT_NEAR(pixelAt({50, 50}).r, 255 / 4, 2);
}

TEST_F(SkeletonTest, PosesFollowTheKeysAndTheirCurves)
{
    EXPECT_AT(hand(), 100, 20);
    // The scale given to the parser multiplies lengths, so the resting height of 20 becomes 40.
    EXPECT_EQ(build(kSkeleton, kAtlas, 2.f)->findBone("hand")->getPosition().y, 40.f);

    // The slide moves the hand by 60 in one second: 0.25 s gives 100 + 15. Without a loop it holds
    // the end at 160, while looped, 2.5 s is half way through the third pass and gives 130. The
    // wave turns an arm of length 20 from 90 to 0 degrees about (100, 0). At 45 degrees both
    // offsets are 14.14, and at its end the scale doubles the reach to 140.
    struct Case {
        const char* animation;
        bool loop;
        float time;
        Vec2 hand;
    };
    // Half way through, the wave's curve is at a half and its stepped scale has not changed yet. At 5/16 of the
    // curve's own length it stands at x = 0.3528, y = 0.2319, which turns the arm to 69.13 degrees.
    for (const Case& expected :
         {Case{"slide", false, 0.25f, {115, 20}}, Case{"slide", false, 3.f, {160, 20}},
          Case{"slide", true, 2.5f, {130, 20}}, Case{"lift", false, 0.f, {100, 50}},
          Case{"wave", false, 0.25f, {114.14f, 14.14f}}, Case{"wave", false, 0.17639f, {107.13f, 18.69f}},
          Case{"wave", false, 0.5f, {140, 0}}}) {
        SCOPED_TRACE(expected.animation);
        play(expected.animation, expected.loop);
        node->update(expected.time);
        EXPECT_AT(hand(), expected.hand.x, expected.hand.y);
    }
}

TEST_F(SkeletonTest, AHigherTrackOverridesWhatItKeysAndHandsItBack)
{
    play("slide");
    // Track numbers need not be close together. The lift keys the hand's whole position, so the
    // slide's x of 115 is hidden too.
    play("lift", false, 700);
    play("blush", false, 3);
    wait(0.25f);
    EXPECT_AT(hand(), 100, 50);
    EXPECT_EQ(node->findSlot("body")->attachment->name, "blue");
    EXPECT_NEAR(node->findSlot("body")->tint.a, 0.5, 1e-3);

    wait(0.25f);
    // By 0.5 s the lift is over and its track is empty. The slide shows again where it has got to
    // meanwhile, 100 + 30, and does not start over.
    EXPECT_AT(hand(), 130, 20);
    EXPECT_EQ(node->getCurrent(700), nullptr);
    EXPECT_EQ(node->findSlot("body")->attachment->name, "red");
    EXPECT_EQ(node->findSlot("body")->tint.a, 1.f);

    node->getPlayer().clearAll();
    // Clearing the tracks freezes the last pose. The hand returns to rest only when another
    // animation is applied, even one that does not key it.
    wait(0.25f);
    EXPECT_AT(hand(), 130, 20);
    play("blush");
    node->update(0.f);
    EXPECT_AT(hand(), 100, 20);
}

TEST_F(SkeletonTest, AMixFadesBetweenPoses)
{
    node->getPlayer().setMix(*node->findAnimation("lift"), *node->findAnimation("hop"), 0.4f);
    play("lift");
    step();
    play("hop");
    wait(0.1f);
    // A quarter of the 0.4 s mix has passed, so the lift's height of 30 still counts for three
    // quarters and the hop's 50 for one: y = 20 + 22.5 + 12.5 = 55.
    EXPECT_AT(hand(), 100, 20 + 0.75 * 30 + 0.25 * 50);
    wait(0.4f);
    EXPECT_AT(hand(), 100, 70);
}

TEST_F(SkeletonTest, ListenersHearEveryPassInOrder)
{
    std::vector<std::string> heard;
    node->setStartListener([&](int) { heard.push_back("start " + playing()); });
    node->setEndListener([&](int) { heard.emplace_back("end"); });
    node->setCompleteListener([&](int track) { heard.push_back(fmt::format("complete {} {}", playing(), track)); });
    // Events that carry a text are recorded by it, the others by their name.
    node->setEventListener([&](int, const AnimationEvent& event) { heard.push_back(event.text.value_or(event.name)); });

    play("slide", true);
    wait(1.1f);
    // With no delay the lift waits for the running pass to finish. The update that crosses that
    // end already enters a third pass, which is why one more "go" is heard before "end".
    queue("lift", 0.f);
    wait(3.f);
    EXPECT_THAT(heard, ElementsAre("start slide", "go", "left", "right", "complete slide 0", "go", "left", "right",
                                   "complete slide 0", "go", "end", "start lift", "complete lift 0"));
}

TEST_F(SkeletonTest, DelaysCountFromTheCall)
{
    play("slide", true);
    wait(5.f);
    // Both delays count from here, not from the track's start 5 s ago nor from each other. The
    // lift comes on frame 30 and the wave on frame 90. Counted from the lift's start, the wave
    // would come on frame 120.
    queue("lift", 0.5f);
    queue("wave", 1.5f);
    step(29);
    EXPECT_EQ(playing(), "slide");
    step();
    EXPECT_EQ(playing(), "lift");
    step(59);
    EXPECT_EQ(playing(), "lift");
    step();
    EXPECT_EQ(playing(), "wave");
}

TEST_F(SkeletonTest, ACompleteListenerMayStartAnotherOrRemoveTheNode)
{
    play("lift");
    queue("slide", 0.f);
    node->setCompleteListener([&](int) {
        // Playing inside the callback must win over the slide that was queued to follow.
        play("wave");
        node->setCompleteListener([&](int) {
            node->getPlayer().clearAll();
            // The fixture's reference is emptied before the node leaves its parent, so the node
            // may be freed at the end of this statement, in the middle of its own callback.
            // Nothing after it may touch the node.
            std::exchange(node, nullptr)->removeFromParent();
        });
    });
    wait(0.6f);
    EXPECT_EQ(playing(), "wave");
    wait(1.f);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(SkeletonTest, PolygonsAndBoundsFollowThePose)
{
    // The polygon has its corners at (100, 0), (100, 200) and (-100, 0), and does not count towards the bounds.
    EXPECT_TRUE(node->isInBoundingPolygon("box", {10, 100}));
    // The slanted edge is y = x + 100. At x = 10 it stands at 110, above the point, and at x = -10
    // at 90, below it.
    EXPECT_FALSE(node->isInBoundingPolygon("box", {-10, 100}));
    EXPECT_FALSE(node->isInBoundingPolygon("body", {0, 0}));
    EXPECT_AT(node->getBoundingBox().origin(), -20, -20);
    EXPECT_AT(node->getBoundingBox().topRight(), 110, 90);

    play("slide");
    node->update(1.f);
    // The slide has carried the polygon 60 to the right, so the edge at x = 10 is now only 50
    // high.
    EXPECT_FALSE(node->isInBoundingPolygon("box", {10, 100}));
    std::vector<Vec2> cape;
    node->getSkeleton().computePoints(*node->findSlot("cape"), cape);
    EXPECT_AT(cape.at(1), 80, 40);
}

TEST_F(SkeletonTest, DrawsEveryKindOfPictureInOneCall)
{
    node->setPosition(100, 100);
    EXPECT_EQ(pixelAt({85, 85}), kRed);
    EXPECT_EQ(pixelAt({200, 130}), kGreen);
    EXPECT_EQ(pixelAt({110, 150}), kBlue);
    // This is (70, 80) from the node, inside the bounding polygon, which must never be drawn.
    EXPECT_EQ(pixelAt({170, 180}), kBackdrop);
    EXPECT_EQ(renderer().getDrawCalls(), 1);

    EXPECT_TRUE(node->setSkin("winter"));
    EXPECT_FALSE(node->setSkin("summer"));
    // The refused skin is noted as missing and leaves the winter one on.
    EXPECT_EQ(pixelAt({85, 85}), kGreen);
    EXPECT_EQ(pixelAt({200, 130}), kGreen);
    EXPECT_THAT(missing::list(), ElementsAre("skin summer"));

    node->setSkin("");
    node->findSlot("body")->tint.a = 0.5f;
    node->setOpacity(128);
    // Slot and node opacity multiply: 255 x 0.5 x 128 / 255 = 64.
    EXPECT_NEAR(pixelAt({85, 85}).r, 64, 1);

    // No update has run since, and yet the old pose must not show.
    play("hop");
    EXPECT_EQ(pixelAt({85, 85}), kBackdrop);
}

TEST_F(SkeletonTest, ATrimmedRegionKeepsItsPlaceAndAnAdditiveSlotAddsLight)
{
    auto* lamp = add(build(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "glow", "bone": "root", "shows": "green", "additive": true}],
        "skins": {"default": {"glow": {"green": {}}}}})",
                           "\npuppet.png\ngreen\n xy: 20, 0\n size: 20, 20\n orig: 100, 100\n offset: 50, 30\n"));
    // The untrimmed picture of 100 x 100 is centred on the bone, from -50 to 50. The kept part
    // begins 50 from its left and 30 from its bottom, hence at (0, -20).
    EXPECT_EQ(lamp->getBoundingBox(), Rect(0, -20, 20, 20));
    lamp->setPosition(0, 20);
    // The lamp's green lies over the red body of the fixture's puppet, and the sum is yellow.
    EXPECT_EQ(pixelAt({10, 10}), (Rgba{255, 255, 0, 255}));
}

TEST_F(SkeletonTest, DamagedFilesAreRefusedOrHarmless)
{
    for (const auto& [sound, damaged] : {std::pair{R"("parent": "arm")", R"("parent": "hand")"},
                                         {R"("bone": "hand")", R"("bone": "foot")"},
                                         {"[[0, 1, 2]]", "[[0, 1, 3]]"},
                                         {"[[0.2, 0.8], ", "["},
                                         {R"("region": "blue")", R"("region": "pink")"},
                                         {R"("blush": {"slots": {"body")", R"("blush": {"slots": {"face")"},
                                         {R"("bones")", R"("stones")"}}) {
        std::string json = kSkeleton;
        // Should a fragment no longer occur in the puppet's JSON, find returns npos and replace
        // throws, so an outdated case cannot pass unnoticed.
        EXPECT_EQ(build(json.replace(json.find(sound), std::strlen(sound), damaged)), nullptr) << damaged;
    }
    for (const char* atlas : {"", "\npuppet.png\nred\n xy: 50, 0\n size: 20, 20\n", "\npuppet.png\nred\n xy: x\n"})
        EXPECT_FALSE(Atlas::parse(atlas, "toy/")) << atlas;

    int survivors = 0;
    const auto exercise = [&](SkeletonNode* mutant) {
        // A refused mutant arrives here as null and is passed over. The rest must get through
        // posing, hit testing and drawing with each of their animations on a track of its own.
        if (!add(mutant))
            return;
        ++survivors;
        mutant->setSkin("winter");
        int track = 0;
        for (const auto& [name, animation] : mutant->getSkeletonData().animations)
            mutant->getPlayer().play(track++, animation, true);
        mutant->update(0.3f);
        mutant->isInBoundingPolygon("box", mutant->getBoundingBox().center());
        step();
        mutant->removeFromParent();
    };
    for (const std::string& json : mutationsOf(kSkeleton, 400))
        exercise(build(json));
    for (const std::string& atlas : mutationsOf(kAtlas, 100))
        exercise(build(kSkeleton, atlas));
    // Guards against mutations so harsh that nearly all are refused and the loop proves nothing.
    EXPECT_GT(survivors, 50);
}

} // namespace
} // namespace mirel
