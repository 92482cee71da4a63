/*
 * Exercises small helpers for animation, collision, pets, layer replacement, labels and music.
 * Most tests put 100 by 100 boxes into the scene, start a helper, wait for a chosen moment of its
 * animation and check the node. The fixture writes the box picture first, because each sprite is
 * created from it.
 */
#include "CastTest.h"
#include "components/util/GameActionBgMusicVolumeTo.h"
#include "components/util/Labels.h"
#include "components/util/Movements.h"
#include "components/util/MyUtils.h"
#include "components/util/QXLayerEx.h"
#include "config/MessageTemplate.h"
#include "framework/bridge/Sound.h"
#include "framework/nodes/QXSprite.h"

namespace mirel {
namespace {

class HelpersTest : public CastTest {
protected:
    HelpersTest() { writePicture("box.png", 100, 100); }

    QXSprite* box(Vec2 position = {}, Node* parent = nullptr)
    {
        QXSprite* sprite = QXSprite::create("box.png");
        sprite->setPosition(position);
        // Saved after the position is set, so that the remembered place is the given one and not
        // the origin.
        sprite->saveCurrentProperties();
        (parent ? parent : scene())->addChild(sprite);
        return sprite;
    }
};

TEST_F(HelpersTest, CountdownShowsEachNumberAtFullSizeAndGoes)
{
    bool done = false;
    GameUtils::playBeginNum(scene(), [&] { done = true; });
    // The countdown removes this node when it ends, so the reference must not be read after the
    // loop.
    const auto& number = dynamic_cast<QXSprite&>(*scene()->getChildren().back());
    // Shifts the samples to just before each change: the pictures are read at 1.9, 2.9, 3.9 and
    // 4.9 seconds, and the callback comes between 4.9 and 5.1.
    wait(0.9f);
    for (const char* picture : {"num3.png", "num2.png", "num1.png", "go.png"}) {
        wait(1.f);
        EXPECT_THAT(number.getSpriteFileName(), testing::EndsWith(picture));
        EXPECT_NEAR(number.getScale(), 1.f, 0.1f);
    }
    EXPECT_FALSE(done);
    wait(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(HelpersTest, LoopsStopWhetherWaitingOrRunning)
{
    const std::pair<std::function<void(Node*)>, void (*)(Node*)> loops[] = {
        {[](Node* node) {
             GameUtils::playFingerTip(node, {}, {90, 0}, 1.f, 1.f, true);
         },
         GameUtils::stopFingerTip},
        {[](Node* node) { GameUtils::playToolAnimation(node, 1.f); }, GameUtils::stopToolAnimation},
        {[](Node* node) { GameUtils::spriteFadeInOut(node, 1.f); }, GameUtils::spriteStopFadeInOut},
    };
    for (const auto& [play, stop] : loops) {
        for (const float seconds : {0.5f, 9.4f}) {
            QXSprite* sprite = box();
            play(sprite);
            // Starting a loop twice must leave a single action running; otherwise one stop could
            // leave the other behind.
            play(sprite);
            wait(seconds);
            EXPECT_EQ(sprite->getRunningActionCount(), 1);
            stop(sprite);
            wait(0.6f);
            EXPECT_EQ(sprite->getRunningActionCount(), 0);
            EXPECT_EQ(sprite->getRotation(), 0.f);
        }
    }
}

TEST_F(HelpersTest, ChosenItemStandsOutFromItsHomeHoweverOftenItIsChosen)
{
    const std::array row{box({100, 100}), box({100, 300})};
    // Choosing item 1 sends item 0 home to 100. Choosing it again must keep it at 150, since an
    // offset added to its current place would give 200.
    for (const int chosen : {0, 1, 1}) {
        GameUtils::moveOutSelectItem(chosen, row);
        wait(0.4f);
    }
    EXPECT_AT(row[0]->getPosition(), 100, 100);
    EXPECT_AT(row[1]->getPosition(), 150, 300);
}

TEST_F(HelpersTest, PropWaitsUnseenThenSlidesAndCallsBack)
{
    QXSprite* prop = box();
    prop->setVisible(false);
    bool done = false;
    MyUtils::moveOutItem(
        prop, {500, 100}, {1900, 100}, 0.5f, 0.5f, [&] { done = true; }, MyUtils::MoveSound::None);
    // The first half second is the delay and the second is the slide, so 0.4 falls in the delay,
    // 0.55 just after the start and 1.05 after the end.
    wait(0.4f);
    EXPECT_AT(prop->getPosition(), 500, 100);
    EXPECT_FALSE(prop->isVisible() || isHeard("Common:006"));
    wait(0.15f);
    EXPECT_TRUE(prop->isVisible() && isHeard("Common:006"));
    wait(0.5f);
    EXPECT_AT(prop->getPosition(), 1900, 100);
    EXPECT_TRUE(done);
}

TEST_F(HelpersTest, CollisionsAreMeasuredAcrossParents)
{
    Node* shelf = add(Node::create());
    shelf->setPosition(300.f, 0.f);
    QXSprite* bin = box({100, 100}, shelf);
    QXSprite* litter = box({490, 100});

    // The litter's centre is 490 - 300 = 190 in the shelf's space. Half of its size is 50 by 50,
    // so the rectangle starts at 190 - 25 = 165 and 100 - 25 = 75.
    EXPECT_EQ(MyUtils::getCollideRectInNode(litter, shelf, {0.5f, 0.5f}), Rect(165, 75, 50, 50));
    // In the world the bin ends at 450 and the litter begins at 440, so they overlap by 10.
    // Halving the width moves the litter's edge to 465 and the overlap is gone.
    EXPECT_TRUE(MyUtils::isNodeIntersectOtherNode(litter, bin));
    EXPECT_FALSE(MyUtils::isNodeIntersectOtherNode(litter, bin, {0.5f, 1.f}));
}

TEST_F(HelpersTest, PetsAreMadeByIndex)
{
    Model* pet = MyUtils::CreateApet(nullptr, box(), -1);
    EXPECT_EQ(pet->getModelName(), "elephant");
    // With index 7 the pet passed in comes back unchanged, whereas index 6 yields a dog.
    EXPECT_EQ(MyUtils::CreateApet(pet, box(), 7), pet);
    EXPECT_EQ(MyUtils::CreateApet(pet, box(), 6)->getModelName(), "dog");
}

TEST_F(HelpersTest, ReplacedLayerKeepsItsChildrenInPlaceAndReportsChanges)
{
    Node* outer = add(Node::create());
    outer->setPosition(40.f, 0.f);
    QXLayer* old = QXLayer::create();
    old->setScale(0.5f);
    outer->addChild(old, 3, "board");
    const QXSprite* child = box({100, 100}, old);
    // The parent's offset and the layer's scale of one half both enter this point, so a
    // replacement that lost either would move the child.
    const Vec2 before = child->getWorldPosition();

    QXLayerEx* layer = QXLayerEx::replaceAniEx(old);
    EXPECT_EQ(outer->getChildByName("board"), child->getParent());
    EXPECT_AT(child->getWorldPosition(), before.x, before.y);

    std::string told;
    layer->setOnPositionChanged([&](QXLayerEx*) { told += "moved "; });
    layer->setOnScaleChanged([&](QXLayerEx*) { told += "scaled "; });
    // The calls go through the base type, so the layer has to notice changes made by code that
    // knows it just as a Node. Two position calls and one scale call give a single entry of each
    // kind.
    Node* node = layer;
    node->setPosition(Vec2{1.f, 1.f});
    node->setPosition(2.f, 2.f);
    node->setScale(2.f);
    EXPECT_EQ(told, "moved scaled ");
}

TEST_F(HelpersTest, LabelKeepsItsTextWhenTheMessageIsMissing)
{
    ConfigLanguageSetting::instance()->setCurLanguage(ConfigLanguageSetting::kChinese);
    Label* label = Label::create("", "fonts/fornumber.ttf", 30.f);
    GameUtils::setLabelTxt(label, "usestar:title003");
    // An unknown key keeps the earlier text and is noted in the missing list, which is emptied
    // below because the entry is expected.
    GameUtils::setLabelTxt(label, "no:such");
    EXPECT_EQ(label->getString(), MessageTemplate::require("usestar:title003")->text);
    EXPECT_EQ(label->getFont(), kSystemFont);
    EXPECT_THAT(missing::list(), testing::ElementsAre("message no:such"));
    missing::clear();
}

TEST_F(HelpersTest, MusicFadesFromItsVolumeAtTheStart)
{
    Action* fade = GameActionBgMusicVolumeTo::create(1.f, 1.f);
    // Set after the action was created, so the fade must read its starting volume when it runs.
    // Halfway from 0.2 to 1 is 0.6.
    QXUtils::setBackgroundMusicVolume(0.2f);
    scene()->runAction(fade);
    wait(0.5f);
    EXPECT_NEAR(QXUtils::getBackgroundMusicVolume(), 0.6f, 0.02f);
}

} // namespace
} // namespace mirel
