/*
 * Checks how sprites, image views and buttons load, swap, clone and animate their pictures. The
 * fixture writes plain pictures that differ in colour and size, so a single pixel at the middle or
 * a content size tells which one is showing. A background load needs frames to arrive, which is
 * why tests step between asking and looking. The button tests build on the same fixture and
 * compare scales at chosen moments of an animation, with the log of NodeTest telling which clicks
 * got through.
 */
#include "NodeTest.h"

#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "framework/bridge/Sound.h"
#include "framework/nodes/QXButton.h"

namespace mirel {
namespace {

constexpr Vec2 kMiddle{200.f, 200.f};

class PictureTest : public NodeTest {
protected:
    PictureTest()
    {
        // This stands in while a background load is under way, and its size of 2 by 2 gives that
        // state away.
        writePicture("base/none.png", 2, 2, {});
        writePicture("red.png", 40, 40, kRed);
        writePicture("red_down.png", 40, 40, kGreen);
        writePicture("blue.png", 60, 60, kBlue);
    }

    template <class T> T* place(T* node)
    {
        node->setPosition(kMiddle);
        return add(node);
    }
    Rgba shown() { return pixelAt(kMiddle); }
};

TEST_F(PictureTest, ALazySpriteLoadsAndUnloadsWithoutLosingItsLook)
{
    QXSprite* sprite = place(QXSprite::spriteWithoutLoad("red.png"));
    // Anchor and flip are set before there is a picture, and loading must not reset them.
    sprite->setAnchorPoint({0.25f, 0.25f});
    sprite->setFlippedX(true);
    EXPECT_FALSE(sprite->isSpriteLoaded());

    sprite->loadSpriteTexture(true);
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    step();
    EXPECT_EQ(shown(), kRed);
    EXPECT_AT(sprite->getAnchorPoint(), 0.25, 0.25);
    EXPECT_TRUE(sprite->isFlippedX());

    sprite->unloadSpriteTexture();
    EXPECT_EQ(shown(), kEmpty);
    sprite->loadSpriteTexture(false);
    EXPECT_EQ(shown(), kRed);
}

TEST_F(PictureTest, APictureThatArrivesLateGivesWayToWhatWasAskedForSince)
{
    QXSprite* sprite = place(QXSprite::spriteWithoutLoad("red.png"));
    // The red picture is still on its way when blue is loaded at once. When red arrives it must be
    // ignored, or the sprite would end up showing an outdated wish.
    sprite->loadSpriteTexture(true);
    sprite->loadSpriteTexture("blue.png");
    step(3);
    EXPECT_EQ(shown(), kBlue);
    EXPECT_EQ(sprite->getContentSize(), Size(60, 60));

    // Out of the cache, the picture has to be loaded anew, so the unload comes before its arrival.
    textures().remove("red.png");
    sprite->loadSpriteTexture("red.png", true);
    sprite->unloadSpriteTexture();
    step(3);
    EXPECT_EQ(shown(), kEmpty);
    EXPECT_FALSE(sprite->isSpriteLoaded());
    // The name outlasts the unload, so no file needs to be given here.
    sprite->loadSpriteTexture(true);
    step(3);
    EXPECT_EQ(shown(), kRed);
}

TEST_F(PictureTest, AMissingFileFailsASpriteButOnlyBlanksAnImageView)
{
    EXPECT_EQ(QXSprite::create("nothing.png"), nullptr);
    EXPECT_EQ(QXSprite::createWithSpriteFrameName("nothing"), nullptr);
    EXPECT_NE(QXButton::create("nothing.png"), nullptr);

    const Weak<QXSprite> sprite = place(QXSprite::create("red.png"));
    // A load that fails at once leaves the old picture in place.
    sprite->loadSpriteTexture("nothing.png");
    EXPECT_EQ(shown(), kRed);
    sprite->loadSpriteTexture("nothing.png", true);
    // The test holds only a weak reference, so a load that kept its own would show as a sprite
    // still alive.
    sprite->removeFromParent();
    step(3);
    EXPECT_FALSE(sprite) << "a failed background load lets go of it";
}

TEST_F(PictureTest, PressingAndDisablingSwapToSisterFiles)
{
    // The vector owns both nodes, since removeFromParent would otherwise be able to destroy one
    // that the loop still uses.
    for (const Ref<QXSprite>& sprite :
         std::vector<Ref<QXSprite>>{QXSprite::create("red.png"), QXButton::create("red.png")}) {
        place(sprite.get())->setClickAble(true);
        sprite->noClickMoveEffect();
        // The suffix goes between name and extension: "red.png" becomes "red_down.png".
        sprite->setSelectedSpriteSuffix("_", "down");
        down(kMiddle);
        EXPECT_EQ(shown(), kGreen);
        up();
        EXPECT_EQ(shown(), kRed);

        sprite->setNormalFileName("red.png");
        sprite->setDisabledFileName("blue.png");
        sprite->setEnabled(false);
        EXPECT_EQ(shown(), kBlue);
        sprite->setEnabled(true);
        EXPECT_EQ(shown(), kRed);
        sprite->removeFromParent();
    }
}

TEST_F(PictureTest, ACloneShowsTheSamePartOfASheet)
{
    spriteFrames().add("corner", {.texture = textures().load("blue.png"), .rect = {10, 10, 20, 30}});
    auto* copy = static_cast<QXSprite*>(QXSprite::createWithSpriteFrameName("corner")->clone());
    // A clone that forgot its frame would show the whole sheet of 60 by 60.
    EXPECT_EQ(copy->getTextureRect(), Rect(10, 10, 20, 30));

    copy->unloadSpriteTexture();
    copy->loadSpriteTexture(true);
    EXPECT_EQ(copy->getContentSize(), Size(20, 30)) << "a frame loads at once, by its name";
}

TEST_F(PictureTest, AnImageViewFillsItsSizeAndCanKeepIt)
{
    QXSpriteImageView* view = place(QXSpriteImageView::create("red.png"));
    view->keepContentSize(true);
    view->setContentSize({200, 80});
    // The picture of 40 by 40 is stretched to 200 by 80, hence 5 and 2.
    EXPECT_AT(view->getScale9Sprite()->getScaleXY(), 5, 2);

    // Neither this size nor the 60 by 60 of the new picture lasts: after the load the view is 200
    // by 80 again. It then reaches 100 to each side of the middle, so 95 is inside and 105
    // outside.
    view->setContentSize({10, 10});
    view->loadSpriteTexture("blue.png");
    view->setScale9Enabled(true);
    EXPECT_EQ(view->getScale9Sprite()->getContentSize(), Size(200, 80));
    EXPECT_EQ(pixelAt(kMiddle + Vec2{95, 35}), kBlue);
    EXPECT_EQ(pixelAt(kMiddle + Vec2{105, 35}), kEmpty);
}

TEST_F(PictureTest, TheCloneOfAnImageViewShowsItsPictureOrCanLoadIt)
{
    const Ref<QXButton> button = QXButton::create("red.png");
    place(button->clone()->nodeInstance());
    EXPECT_EQ(shown(), kRed);

    button->loadSpriteTexture("blue.png");
    // The clone is taken while nothing is loaded, so it must carry over the name of the last
    // picture to be able to load it.
    button->unloadSpriteTexture();
    QXBase* lazy = button->clone();
    place(lazy->nodeInstance());
    lazy->loadSpriteTexture(false);
    EXPECT_EQ(shown(), kBlue);
}

TEST_F(PictureTest, GreyReachesChildrenAndLastsThroughANewPicture)
{
    QXLayer* layer = add(QXLayer::create());
    QXButton* button = QXButton::create("blue.png");
    button->setPosition(kMiddle);
    layer->addChild(button);
    Sprite* plain = Sprite::create("red_down.png");
    layer->addChild(plain);

    layer->setGrayEnabled(true, true);
    button->loadSpriteTexture("red.png");
    // Grey is the weighted brightness of the colour: 0.299 of 255 gives 76 for red, and 0.587
    // gives 150 for green. The second argument carries it to children, even to a plain Sprite.
    EXPECT_EQ(shown(), (Rgba{76, 76, 76, 255}));
    EXPECT_EQ(pixelAt({5, 5}), (Rgba{150, 150, 150, 255}));
    layer->setGrayEnabled(false, true);
    EXPECT_EQ(shown(), kRed);
}

class ButtonTest : public PictureTest {
protected:
    // The button's own scale is 0.5, and the animations multiply it rather than replace it.
    QXButton* button(QXButton::ClickAniType click)
    {
        QXButton* made = QXButton::create("box.png");
        made->setScale(0.5f);
        made->setClickAniType(click);
        made->setNormalAniType(QXButton::NormalAniType::Breathe);
        made->setOnClick(note("click"));
        return place(made);
    }
};

TEST_F(ButtonTest, APopDropsClicksUntilItEndsAndThenBreathesAgain)
{
    QXButton* pop = button(QXButton::ClickAniType::Pop);
    tap(kMiddle);
    wait(0.1f);
    // The pop swells to 1.2 times 0.5. A tap during it is dropped, so only one click is in the
    // log.
    EXPECT_NEAR(pop->getScale(), 0.6f, 0.02);
    tap(kMiddle);
    EXPECT_EQ(heard(), "click");

    wait(1.45f);
    // Breathing is under way again, here at 0.8 times 0.5, and clicks count once more.
    EXPECT_NEAR(pop->getScale(), 0.4f, 0.01);
    tap(kMiddle);
    EXPECT_EQ(heard(), "click");
}

TEST_F(ButtonTest, ASquashFollowsTheFingerOutAndInWithoutMoving)
{
    QXButton* squash = button(QXButton::ClickAniType::Squash);
    down(kMiddle);
    wait(0.2f);
    // Pressed, the button is 1.1 times as wide and 0.8 times as high. It springs back when the
    // finger leaves and squashes again when it returns.
    EXPECT_AT(squash->getScaleXY(), 0.55, 0.4);
    move({400, 200});
    wait(0.7f);
    EXPECT_AT(squash->getScaleXY(), 0.5, 0.5);
    move(kMiddle + 5.f);
    wait(0.2f);
    EXPECT_AT(squash->getScaleXY(), 0.55, 0.4);
    up();
    wait(0.6f);
    EXPECT_TRUE(squash->getActionByTag(QXButton::kIdleTag));
    EXPECT_AT(squash->getPosition(), kMiddle.x, kMiddle.y);
    // The finger had gone too far for a click, although it came back before lifting.
    EXPECT_EQ(heard(), "");
    tap(kMiddle);
    EXPECT_EQ(heard(), "click");
}

TEST_F(ButtonTest, ClicksWithTheSoundThatWasTheDefaultWhenItWasMade)
{
    writeSound("ding.wav", 1.f);
    QXUtils::addEffect("ding.wav");
    // Made before the default is set, this button stays silent. The next one lies on top of it and
    // takes the taps.
    button(QXButton::ClickAniType::Pop);
    QXButton::setDefaultClickSoundName("ding");
    tap(kMiddle);
    EXPECT_TRUE(audio().getLiveIds().empty());

    button(QXButton::ClickAniType::Pop);
    tap(kMiddle);
    tap(kMiddle);
    EXPECT_EQ(audio().getLiveIds().size(), 1u) << "a dropped click is silent";
}

TEST_F(ButtonTest, ATitleIsCentredMadeOnceAndHiddenWhileEmpty)
{
    QXButton* titled = QXButton::create("box.png");
    titled->setTitle("");
    Label* label = titled->getTitleControl();
    EXPECT_FALSE(label->isVisible());
    titled->setTitle("OK");
    // The label exists by now, so this call neither replaces it nor changes its text to "No".
    titled->setTitleSystemFont("No", "any", 30.f, kBlack);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(titled->getTitleControl()->getString(), "OK");
    EXPECT_AT(label->getPosition(), 50, 50);
}

} // namespace
} // namespace mirel
