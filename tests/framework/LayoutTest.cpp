/*
 * Builds the fixture layouts and checks the nodes, the lookup by name and the playback against
 * numbers worked out from the JSON. Tests start with a freshly loaded room and then move time on
 * with step, counted in frames, or wait, counted in seconds of 60 frames. Failed lookups are
 * collected in "missing::list()", which tells a noted miss from a silent one. The later tests turn
 * to the older format, with its own rules for positions and frame times, and to damaged text.
 */
#include "framework/LayoutFixtures.h"
#include "framework/layout/QXLayerJson1x.h"
#include "framework/layout/QXLayerJson2x.h"
#include "support/Mutations.h"

namespace mirel {
namespace {

using testing::ElementsAre;

class LayoutTest : public LayoutFixtures {
protected:
    static std::vector<std::string> namesOf(const QXLayerJson* layout)
    {
        std::vector<std::string> names;
        names.reserve(layout->getSubNodeCount());
        for (int i = 0; i < layout->getSubNodeCount(); ++i)
            names.push_back(layout->getSubKeyByIndex(i));
        return names;
    }

    // Fields are initialised in the order they are declared, so the room must stay first: the
    // three pointers below are looked up in it.
    QXLayerJson* room = add(QXLayerJson::create("room.json"));
    Node* mark = room->getSubNode("mark");
    QXSprite* ball = room->getSubSprite("ball");
    QXLayerJson* clock = room->getSubLayerJson("clock");
};

TEST_F(LayoutTest, BuildsEveryKindWithItsOptions)
{
    EXPECT_THAT(namesOf(room),
                ElementsAre("ball", "panel", "mark", "title", "ok", "ball", "puppet", "list", "row", "clock"));
    // Positions are cut to two decimals towards zero: 12.3456 gives 12.34 and -0.009 gives 0. The
    // scale must still come out as 0.29, although 0.29 * 100 is slightly under 29 in double
    // arithmetic.
    EXPECT_EQ(ball->getPosition(), Vec2(12.34f, 0.f));
    EXPECT_EQ(ball->getScaleXY(), Vec2(0.29f, 1.f));
    // The angles 30.004 and 30.2 are close enough to be taken as one, 30, while the mark's 10 and
    // 10.25 stay apart.
    EXPECT_EQ(ball->getRotationXY(), Vec2(30.f, 30.f));
    // A channel keeps its low eight bits, 300 - 256 = 44, and one that is left out is 255.
    EXPECT_EQ(ball->getColor(), (Rgb{44, 255, 255}));
    // Built children are numbered in tens. The skipped "odd" and "guide" use up no number, so the
    // ball gets 10 and the panel 20.
    EXPECT_EQ(std::tuple(ball->getLocalZOrder(), ball->getTag(), ball->getUserString(), ball->isFlippedX()),
              std::tuple(10, 7, "round", true));
    EXPECT_EQ(ball->getSavedPosition(), ball->getPosition());
    EXPECT_EQ(mark->getRotationXY(), Vec2(10.f, 10.25f));
    EXPECT_FALSE(QXBase::convertToQXBase(mark));

    const QXLayer* panel = room->getSubLayer("panel");
    EXPECT_EQ(panel->getLocalZOrder(), 20);
    EXPECT_TRUE(panel->isClickAble() && panel->isClipAreaEnabled());
    // The panel is 200 by 100 and centred on 300, 250, so its lower edge is at y 200: this point
    // is just inside it and the next one just below.
    EXPECT_EQ(pixelAt({395, 205}), (Rgba{0, 0, 128, 255}));
    EXPECT_EQ(pixelAt({395, 195}), kBackdrop);

    const Label* title = room->getSubLabel("title");
    EXPECT_EQ(std::tuple(title->getString(), title->getFontSize(), title->getHorizontalAlignment(),
                         title->getVerticalAlignment(), title->getColor(), title->getTextColor()),
              std::tuple("Hi", 30.f, HAlign::Right, VAlign::Center, kWhite, Rgba{255, 0, 255, 255}));

    EXPECT_EQ(room->getSubNodeByIndex(5)->getContentSize(), Size(50, 8));
    EXPECT_TRUE(room->getSubSkeleton("puppet")->isAnimationLoop());
    EXPECT_EQ(pixelAt({15, 3}), kGreen);
    EXPECT_EQ(room->getSubScrollLayer("list")->getItemCount(), 1);
    // The list places its own rows: its height of 40 less the picture's 20 gives 20, not the 32 in
    // the file.
    EXPECT_AT(room->getSubSprite("row")->getSavedPosition(), 0, 20);
    EXPECT_THAT(missing::list(), ElementsAre());
}

TEST_F(LayoutTest, AButtonIsWiredByNameAndShowsItsPressedPicture)
{
    int clicks = 0;
    EXPECT_TRUE(room->setSubNodeOnClick(
        "ok", [&](Node*, QXTouchEvent*) { ++clicks; }, QXLayerJson::kKeepEffect));
    EXPECT_FALSE(room->setSubNodeOnClick("title", {}));
    down({110, 210});
    EXPECT_EQ(pixelAt({110, 210}), kGreen);
    up();
    EXPECT_EQ(pixelAt({110, 210}), kRed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, TheRegistryFollowsItsEditsAndNotesOnlyRealMisses)
{
    // These two ask without leaving a note. The getters on the next line do leave one, both for a
    // name that differs in case and for a node of another type.
    EXPECT_FALSE(room->hasSubNode("hand") || room->findSubNode<QXButton>("ball"));
    EXPECT_FALSE(room->getSubNode("Ball") || room->getSubLabel("ok"));
    EXPECT_THAT(missing::list(), ElementsAre("node Ball in room.json", "node ok in room.json"));
    EXPECT_FALSE(room->getSubNodeByIndex(-1) || room->getSubNodeByIndex(room->getSubNodeCount()));

    Node* cube = Node::create();
    // The cube takes over the name, the tag 7 and the position of the sprite it replaces.
    room->replaceSubNode("ball", cube, true);
    EXPECT_EQ(room->getSubKeyByNode(cube), "ball");
    EXPECT_EQ(room->getChildByTag(7), cube);
    EXPECT_AT(cube->getPosition(), 12.34, 0);
    EXPECT_FALSE(ball->getParent());
    // With the first "ball" gone, the name leads to the image view that it had hidden.
    room->removeSubNode("ball");
    EXPECT_TRUE(room->getSubImageView("ball"));

    // This removal bypasses the room, so a frame is run before the registry is asked.
    room->getSubNode("ok")->removeFromParent();
    step();
    EXPECT_FALSE(room->hasSubNode("ok"));

    // A failed load leaves the built nodes in place. The successful one below replaces them all,
    // so the fixture's pointers into the room must not be used after it.
    EXPECT_FALSE(room->initFromJsonFile("nowhere.json"));
    EXPECT_TRUE(room->hasSubNode("panel"));
    EXPECT_TRUE(room->initFromJsonFile("clock.json"));
    EXPECT_THAT(namesOf(room), ElementsAre("hand", "room", "self"));
}

TEST_F(LayoutTest, ALayoutThatNestsItselfIsCutOff)
{
    // The room nests the clock, which nests the room again. Layouts that would close the circle
    // are registered under their names but stay empty.
    EXPECT_EQ(clock->getSubLayerJson("room")->getChildrenCount(), 0);
    EXPECT_EQ(clock->getSubLayerJson("self")->getChildrenCount(), 0);
}

TEST_F(LayoutTest, ANewLayoutShowsFrameZeroOfEveryKindOfTrack)
{
    EXPECT_AT(mark->getPosition(), 5, 0);
    // The first alpha key is at frame 25, and its value of 200 also holds for the frames before
    // it.
    EXPECT_EQ(ball->getOpacity(), 200);
    EXPECT_TRUE(room->getSubNode("panel")->isVisible());

    const Node* hand = clock->getSubNode("hand");
    EXPECT_EQ(std::tuple(hand->getPosition(), hand->getScaleXY(), hand->getAnchorPoint(), hand->getColor(),
                         hand->getLocalZOrder(), hand->isVisible()),
              std::tuple(Vec2{}, Vec2(2, 3), Vec2(1, 0), Rgb{255, 255, 9}, 99, false));
}

TEST_F(LayoutTest, ARangePlaysCallsBackAndLeaves)
{
    // "roll" covers 10 frames at 60 a second. Without a name, as on the next line, the whole
    // duration counts: 90 / 60 = 1.5 s.
    EXPECT_FLOAT_EQ(room->getAnimationDuration("roll"), 10 / 60.f);
    EXPECT_FLOAT_EQ(clock->getAnimationDuration(), 1.5f);

    std::vector<std::string> heard;
    room->playAnimation("roll")->setLastFrameCallFunc([&] {
        heard.emplace_back("rolled");
        // "dim" starts from the last frame of "roll", and its event callback is attached through
        // the last argument, which receives the new timeline.
        room->playAnimation("dim", true, false, nullptr, [&](QXActionTimeline* dim) {
            dim->setFrameEventCallFunc([&](const std::string& event, Node*) { heard.push_back(event); });
        });
    });
    step(4);
    EXPECT_AT(mark->getPosition(), 20, 0);
    step(6);
    // Ten frames have ended "roll" and put "dim" on its first frame, 30. That is halfway between
    // the alpha keys at 25 and 35, where the easing has covered a quarter of the way: 200 - 100 *
    // 0.25 = 175.
    EXPECT_EQ(ball->getOpacity(), 175);
    wait(1.f);
    EXPECT_THAT(heard, ElementsAre("rolled", "swap"));
    EXPECT_EQ(ball->getContentSize(), Size(10, 10));
    EXPECT_EQ(room->getRunningActionCount(), 0);

    // An unknown name still returns a timeline, so callers can chain calls on it, but it ends at
    // once even when asked to loop.
    EXPECT_TRUE(room->playAnimation("fly", true, true));
    step();
    EXPECT_EQ(room->getRunningActionCount(), 0);
    EXPECT_THAT(missing::list(), ElementsAre("animation fly"));
}

TEST_F(LayoutTest, TrimmedAndRelativePlaysTouchOnlyWhatTheRangeKeys)
{
    room->playAnimationOnly("dim");
    // The mark has no key between frames 30 and 40, so it keeps its 5 instead of taking the 50 of
    // its key at frame 20.
    EXPECT_AT(mark->getPosition(), 5, 0);
    EXPECT_EQ(ball->getOpacity(), 175);
    // Here the key at frame 35 is the one that counts, not the value worked out for frame 30, so
    // the opacity is 100 from the start.
    room->playAnimationFramesOnly("dim");
    EXPECT_EQ(ball->getOpacity(), 100);
    EXPECT_EQ(room->getRunningActionCount(), 1);

    Node* guest = add(Node::create());
    guest->setPosition(100, 200);
    // The guest gets the mark's movement from 0 to 50 added to its own place, 100 + 50 = 150. It
    // runs the action itself, so stopping the room's animations does not stop it.
    room->playAnimationRelative(guest, "roll");
    room->stopAllAnimation();
    wait(0.5f);
    EXPECT_AT(guest->getPosition(), 150, 200);
    EXPECT_EQ(guest->getOpacity(), 255);

    room->playAnimation("roll", true, false, nullptr, [](QXActionTimeline* roll) {
        // Index 1 is the key at frame 10. Halfway from 0, 10 to 10, 10 is 5, 10, and the mark's
        // offset of 1, 1 makes it 6, 11; the ball's offset must not reach the mark.
        roll->setKeyframePosition(1, {0, 10});
        roll->setLastKeyframePosition({10, 10});
        roll->setPositionFrameOffset("mark", {1, 1});
        roll->setPositionFrameOffset("ball", {500, 500});
    });
    step(5);
    EXPECT_AT(mark->getPosition(), 6, 11);
}

TEST_F(LayoutTest, AnInnerActionLoopsTheNestedRangeCutToTheOuterTimeline)
{
    const Node* hand = clock->getSubNode("hand");
    room->playAnimation("tick");
    step(15);
    // The hand turns one degree a frame and "turn" starts at frame 10, so 15 frames give 25. The
    // outer key at 40 leaves 20 frames until 60, which cuts the inner range to 10 to 30; after 25
    // frames it has wrapped and stands at 10 + 5 = 15.
    EXPECT_NEAR(hand->getRotation(), 25, 0.01);
    step(10);
    EXPECT_NEAR(hand->getRotation(), 15, 0.01);

    room->playAnimation("tick", true, true);
    wait(3.f);
    // The outer range has come round several times by now, and each round must replace the inner
    // action, not add another.
    EXPECT_EQ(clock->getRunningActionCount(), 1);
}

TEST_F(LayoutTest, TheOldFormatPlacesChildrenAboutTheAnchor)
{
    const QXLayerJson* shop = QXLayerJson::create("old/shop.json");
    EXPECT_THAT(namesOf(shop), ElementsAre("cake", "buy", "price", "puppet", "column", "pages"));
    const QXSprite* cake = shop->getSubSprite("cake");
    EXPECT_AT(cake->getSavedPosition(), 110, 70);
    EXPECT_EQ(std::tuple(cake->getLocalZOrder(), cake->getColor()), std::tuple(4, Rgb{255, 7, 255}));
    EXPECT_FALSE(shop->getSubButton("buy")->getClickEffect());
    EXPECT_EQ(shop->getSubLabel("price")->getFontSize(), 19.f);
    EXPECT_EQ(shop->getSubLabel("price")->getDimensions(), Size());
    EXPECT_EQ(shop->getSubSkeleton("puppet")->getPlayingAnimationName(), "lift");
    EXPECT_FALSE(shop->getSubScrollLayer("column")->isHScrollbox());
    EXPECT_TRUE(shop->getSubScrollLayer("pages")->isHScrollbox() && shop->getSubScrollLayer("pages")->isPageViewMode());

    writePicture("old/sheet.png", 16, 16);
    writeAsset("old/sheet.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
        <key>red.png</key><dict><key>rect</key><array><integer>0</integer><integer>0</integer><integer>5</integer>
        <integer>6</integer></array></dict></dict></dict></plist>)");
    // The added text brings its own opening brace, so the first character of kShop is skipped. The
    // sheet's "red.png", 5 by 6, must win over the loose picture of 20 by 20.
    writeAsset("old/shop.json",
               R"({"textures": ["sheet.plist"], "texturesPng": ["sheet.png"], )" + std::string(kShop + 1));
    EXPECT_EQ(QXLayerJson::create("old/shop.json")->getSubSprite("cake")->getContentSize(), Size(5, 6));
}

TEST_F(LayoutTest, TheOldFormatsAnimationsLoopOnlyWhenTheFileSaysSo)
{
    QXLayerJson1x* shop = add(QXLayerJson1x::create("old/shop.json"));
    const Node* cake = shop->getSubNode("cake");
    EXPECT_FLOAT_EQ(shop->getAnimationDuration("serve"), 2.5f);
    shop->playAllAnimation(true, true);
    wait(0.5f);
    // Half of the first 10 frames has passed: x is midway between 0 and 60, plus the panel's 100,
    // and the opacity is midway between 255 and 55.
    EXPECT_AT(cake->getPosition(), 130, 50);
    EXPECT_EQ(cake->getOpacity(), 155);
    wait(1.25f);
    EXPECT_GT(cake->getPositionX(), 260) << "backs out past its goal";
    // 1.75 s is three and a half rounds of 0.5 s, so the button is halfway to 90.
    EXPECT_NEAR(shop->getSubNode("buy")->getRotation(), 45, 0.1);
    wait(1.f);
    EXPECT_AT(cake->getPosition(), 260, 50);
    EXPECT_FALSE(shop->isAnimationPlaying("serve"));
    EXPECT_TRUE(shop->isAnimationPlaying("spin"));

    shop->playAnimation("serve", false);
    shop->playAnimation("serve", false);
    shop->playAnimation("none");
    // Playing "serve" again replaces the running action, and the unknown name adds nothing.
    EXPECT_EQ(cake->getRunningActionCount(), 1);
    shop->stopAllAnimation();
    EXPECT_FALSE(shop->isAnimationPlaying("serve") || shop->isAnimationPlaying("spin") || shop->hasAnimation("none"));
}

TEST_F(LayoutTest, DamagedFilesAreRefusedOrHarmless)
{
    const auto load = [&](const std::string& text) {
        writeAsset("damaged.json", text);
        return QXLayerJson::create("damaged.json");
    };
    std::string deep;
    for (int i = 0; i < 50000; ++i)
        deep += R"({"ctype": "PanelObjectData", "Children": [)";
    EXPECT_FALSE(load("") || load("{") || load(deep));
    EXPECT_FALSE(load("{}")->playAllAnimation());

    int survivors = 0;
    for (const char* sound : {kRoom, kClock, kShop}) {
        for (const std::string& text : mutationsOf(sound, 150)) {
            PreloadJsonResourceInfo info;
            // Both parsers get each text, whichever format it came from and whether or not a
            // layout can be built from it.
            QXLayerJson1x::parseJsonPreloadRoot(info, Json::parse(text));
            QXLayerJson2x::parseJsonPreloadRoot(info, Json::parse(text));
            if (QXLayerJson* layout = add(load(text))) {
                ++survivors;
                layout->playAllAnimation(true, true);
                layout->playAnimationFramesOnly("tick", false, true);
                step(3);
                layout->removeFromParent();
            }
        }
    }
    // Without this bound the test would also pass if every damaged text were refused and no layout
    // were ever played.
    EXPECT_GT(survivors, 300);
}

} // namespace
} // namespace mirel
