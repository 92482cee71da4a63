/*
 * Plays the item menus as a user would, both the single ScrollLayer and the ScrollDoubleLayer
 * whose category icons open lists of items. The fixture's open hooks the callbacks, shows the menu
 * and waits until it has arrived; from then on taps and drops are written to heard in the order
 * they come. Tests find items by key, touch or pull them, and compare heard with the selection,
 * the hearts and the saved ownership. The drop callback goes through the menu field, so that field
 * has to point at the menu in use.
 */
#include "CastTest.h"
#include "components/menus/DiyItem.h"
#include "components/menus/LockMark.h"
#include "components/menus/ScrollDoubleLayer.h"
#include "components/menus/ScrollLayer.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "services/GameSaveData.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"
#include "support/RecordingHost.h"

#include <fmt/format.h>

namespace mirel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A spot that menus on either side leave free, used for drops and for touches outside a menu.
constexpr Vec2 kStage{700.f, 400.f};
/// Long enough for a list to have shown that it scrolls.
constexpr float kDemoSeconds = 4.f;

class MenuTest : public CastTest {
protected:
    ScrollLayer* openSingle(std::string_view category, _eDirection side = _eDirection::Right)
    {
        return open(ScrollLayer::create(side, category, scene()));
    }

    ScrollDoubleLayer* openDouble(_eDirection side = _eDirection::Right)
    {
        ScrollDoubleLayer* made = ScrollDoubleLayer::create(side, scene());
        made->initCategoryIcons({"mirel_hat", "mirel_dress", "mirel_shoes"});
        return open(made);
    }

    template <class Menu> Menu* open(Menu* made)
    {
        menu = made;
        menu->onItemClicked = [this](ItemIcon* icon, QXTouchEvent*) { heard.push_back("tap " + icon->getKey()); };
        menu->onDragoutNodeEnded = [this](ItemIcon* icon, QXTouchEvent*) {
            heard.push_back("drop " + icon->getKey());
            // Read before resumeScroll, which takes the dragged node back and lets the paused list
            // scroll again.
            dropPoint = icon->getDragoutNode()->getWorldPosition();
            menu->resumeScroll(icon);
        };
        // show returns the seconds its animation needs; the extra time is a margin so that the
        // first touch meets a menu at rest.
        wait(menu->show() + 0.3f);
        return made;
    }

    void choose(std::string_view name, float seconds = 1.f)
    {
        tapOn(name);
        wait(seconds);
    }

    Vec2 placeOf(std::string_view name) { return findShown(name)->getWorldBoundingBox().center(); }

    // Moves sideways at the item's own height, so that the gesture counts as pulling out and not
    // as scrolling. The finger is still down afterwards: the caller has to slide on or call up.
    void pullOut(std::string_view name)
    {
        const Vec2 start = placeOf(name);
        down(start);
        slide({kStage.x, start.y}, 0.3f);
    }

    void scrollToEnd()
    {
        // The swipes start near the foot of the list and go up by 450, four times, with a pause
        // after each for the list to settle.
        const Vec2 foot = menu->getItemList()->getParent()->toWorld({75.f, 60.f});
        for (int swipe = 0; swipe < 4; ++swipe) {
            drag(foot, foot + Vec2{0.f, 450.f});
            wait(0.5f);
        }
    }

    std::vector<int> selection() const
    {
        std::vector<int> indices;
        for (const ItemIcon* icon : menu->getSelectedIcons())
            indices.push_back(icon->getIndex());
        return indices;
    }

    static GameSaveData& save() { return *GameSaveData::getInstance(); }

    ScrollBaseLayer* menu = nullptr;
    std::vector<std::string> heard;
    Vec2 dropPoint;
};

TEST_F(MenuTest, TapsSelectByTheRulesOfTheCategory)
{
    // Shoes keep one selected item even when it is tapped twice, a hat comes off on the second
    // tap, and decorations are switched one by one, so 1, 2, 1 leaves 2.
    const struct {
        const char* category;
        std::vector<int> taps;
        std::vector<int> selected;
    } cases[] = {
        {"mirel_shoes", {1, 2}, {2}},  {"mirel_shoes", {2, 2}, {2}},
        {"mirel_hat", {2, 2}, {}},     {"p002_deco", {1, 2}, {1, 2}},
        {"p002_deco", {1, 2, 1}, {2}}, {"pets_dujiao", {1, 0}, {1}}, // the reset item is reported, never selected
    };
    for (const auto& [category, taps, selected] : cases) {
        SCOPED_TRACE(category);
        heard.clear();
        openSingle(category);
        for (const int index : taps)
            choose(ScrollItemsConfig::keyOf(category, index), 0.4f);

        EXPECT_EQ(selection(), selected);
        // Each tap is reported, including one that takes a selection away.
        EXPECT_EQ(heard.size(), taps.size());
        for (const ItemIcon* icon : menu->getIcons())
            EXPECT_EQ(icon->getCell()->getSpriteFileName().ends_with("a_l.png"), icon->isSelected());
        // The next case opens a new menu in the same scene, and names are looked up there, so the
        // old one has to go first.
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, AnItemIsDraggedOutFromEitherSideAndTakenBack)
{
    for (const _eDirection side : {_eDirection::Left, _eDirection::Right}) {
        heard.clear();
        openSingle("mirel_hat", side);
        pullOut("mirel_hat_2");
        slide(kStage, 0.3f);
        // A weak reference, so that the check after the drop can tell whether the node was really
        // destroyed.
        const Weak<Node> dragged = menu->getItemIconFramCache(2)->getDragoutNode();
        ASSERT_TRUE(dragged);
        EXPECT_FLOAT_EQ(dragged->getScale(), 1.2f);
        EXPECT_TRUE(menu->getItemList()->isScrollPaused());
        up();
        wait(0.3f);

        // The dragged item hangs 30 to the left of the finger and 30 above it, so a release at
        // 700, 400 drops it at 670, 430.
        EXPECT_AT(dropPoint, kStage.x - 30, kStage.y + 30);
        EXPECT_FALSE(dragged);
        EXPECT_FALSE(menu->getItemList()->isScrollPaused());
        EXPECT_THAT(selection(), ElementsAre(2));

        // A hat that is worn comes off with a tap, and cannot be dragged.
        pullOut("mirel_hat_2");
        up();
        // The list still holds just the earlier drop, so the second pull was neither a drop nor a
        // tap.
        EXPECT_THAT(heard, ElementsAre("drop mirel_hat_2"));
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, APetIsDraggedOutAlive)
{
    openSingle("p004_pet");
    pullOut("p004_pet_2");

    // What is pulled out is a Model and not a picture. If nothing was pulled out, the cast gives
    // null and the next line stops the test.
    const auto* pet = dynamic_cast<Model*>(menu->getIconInScrollByModelName("unicorn")->getDragoutNode());
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->getModelName(), "unicorn");
    EXPECT_EQ(menu->getIconIndexInScroll("dog"), 7);
    // A model that is not in the list gives -1.
    EXPECT_EQ(menu->getIconIndexInScroll("dragon"), -1);
}

TEST_F(MenuTest, ScrollingChoosesNothingAndWhatIsOutOfViewTakesNoTap)
{
    openSingle("mirel_hair");
    scrollToEnd();
    EXPECT_TRUE(menu->isIconVisible(findShown("mirel_hair_13")));

    // Taps the places where hidden icons would be. Neither a tap nor a purchase dialog may come of
    // it.
    for (const ItemIcon* icon : menu->getIcons())
        if (!menu->isIconVisible(icon))
            choose(icon->getKey(), 0.4f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(findShown("sure"));
}

TEST_F(MenuTest, APricedItemIsRefusedThenBoughtAndOwnedAfterARestart)
{
    save().setGameHeartCnt(7);
    openSingle("mirel_dress");
    // Looks the mark up anew on each call, because it disappears from the item once the item is
    // bought.
    const auto price = [this] { return LockMark::on(*findShown("mirel_dress_3")); };
    ASSERT_TRUE(price());
    EXPECT_EQ(dynamic_cast<Label&>(*price()->getChildren().front()).getString(), "8");

    choose("mirel_dress_3");
    EXPECT_TRUE(findShown("nostartext"));
    // With 7 hearts against a price of 8 the dialog is a refusal, so this button closes it without
    // taking anything.
    choose("sure");
    EXPECT_EQ(save().getGameHeartCnt(), 7);

    // Pulling at it asks as well.
    save().setGameHeartCnt(10);
    pullOut("mirel_dress_3");
    up();
    wait(1.f);
    choose("cancel");
    EXPECT_EQ(save().getGameHeartCnt(), 10);
    EXPECT_THAT(heard, IsEmpty());

    choose("mirel_dress_3");
    choose("sure");
    // 10 hearts less the price of 8.
    EXPECT_EQ(save().getGameHeartCnt(), 2);
    EXPECT_THAT(heard, ElementsAre("tap mirel_dress_3"));
    EXPECT_THAT(selection(), ElementsAre(3));
    EXPECT_FALSE(price());

    // Ownership and hearts now have to come from storage. The design size is set again before a
    // menu is opened on the new engine.
    restartEngine();
    view().setDesignSize({1663, 768});
    openSingle("mirel_dress");
    EXPECT_FALSE(price());
    EXPECT_EQ(save().getGameHeartCnt(), 2);
}

TEST_F(MenuTest, HeartsAreCountedAgainOnYesAndAnItemIsPaidForOnce)
{
    save().setGameHeartCnt(8);
    openSingle("mirel_dress");
    choose("mirel_dress_3");
    // The hearts drop below the price while the question is open, so the answer has to check them
    // again and not rely on the count from when it was asked.
    save().setGameHeartCnt(7);
    choose("sure");
    EXPECT_EQ(save().getGameHeartCnt(), 7);
    EXPECT_FALSE(save().isItemGetted("mirel_dress_3"));

    save().setGameHeartCnt(20);
    const ScrollItemsConfig dress = ScrollBaseLayer::getItemConfig(menu->getItemIconFramCache(3));
    EXPECT_TRUE(buyWithHearts(dress));
    // The second purchase is refused because the item is already owned, so 20 hearts become 12 and
    // not 4.
    EXPECT_FALSE(buyWithHearts(dress));
    EXPECT_EQ(save().getGameHeartCnt(), 12);
}

TEST_F(MenuTest, BeingKilledInTheMiddleOfAPurchaseCostsNothing)
{
    save().setGameHeartCnt(10);
    // Puts the 10 hearts on disk first, so the copy made below differs from it by the unfinished
    // purchase alone.
    settings().flush();

    // The data folder as a killed process would leave it: the hearts are taken, and the item is not yet given.
    const std::filesystem::path data = files::writableFolder();
    const std::filesystem::path remains = folder() / "remains";
    // Runs inside the purchase, when the hearts have changed and the item is not yet given. The
    // event must come once: copying onto files that already exist would throw.
    const Listener killer = events().on(GameSaveData::kHeartsChangedEvent, [&](const std::any&) {
        settings().flush();
        std::filesystem::copy(data, remains);
    });
    ASSERT_TRUE(buyWithHearts(*ConfigDataTemplate<ScrollItemsConfig>::Tem("mirel_dress_3")));

    // Closed before the folder is swapped, so that the settings of the finished purchase are not
    // written over the copy.
    settings().close();
    std::filesystem::remove_all(data);
    std::filesystem::rename(remains, data.parent_path());
    restartEngine();
    // The copy holds fewer hearts and no item, so the restart has to recognise the unfinished
    // purchase and give the hearts back.
    EXPECT_EQ(save().getGameHeartCnt(), 10);
    EXPECT_FALSE(save().isItemGetted("mirel_dress_3"));
}

TEST_F(MenuTest, LevelsAndPrizesExplainThemselvesAndOpenWhenEarned)
{
    save().setRoleLevel(5);
    // Plenty of hearts, to show that an item tied to a level or a prize cannot be bought with
    // them.
    save().setGameHeartCnt(99);
    openSingle("mirel_hat");
    scrollToEnd();
    for (const auto& [item, label] : {std::pair{"mirel_hat_8", "title003"}, {"mirel_hat_9", "dailytext002"}}) {
        choose(item);
        EXPECT_TRUE(findShown(label)) << item;
        choose("sure");
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(save().getGameHeartCnt(), 99);
    EXPECT_TRUE(LockMark::on(*findShown("mirel_hat_8")));

    save().setRoleLevel(6);
    wait(1.f);
    // The mark goes away while the menu stays open, without the category being loaded again.
    EXPECT_FALSE(LockMark::on(*findShown("mirel_hat_8")));
    choose("mirel_hat_8");
    EXPECT_THAT(heard, ElementsAre("tap mirel_hat_8"));
}

TEST_F(MenuTest, AWaitingPrizeIsUnwrappedOnlyOnceItIsInView)
{
    save().setItemWaitGet("mirel_hat_9", true);
    openDouble();
    choose("mirel_hat", kDemoSeconds);
    // The ninth hat lies below the visible part of the list. It shows the wrapped picture and is
    // not owned until scrolling brings it into view.
    const ItemIcon* prize = menu->getItemIconFramCache(9);
    EXPECT_THAT(prize->getSpriteFileName(), testing::EndsWith("bonus_mirel_hat.png"));
    EXPECT_FALSE(save().isItemGetted("mirel_hat_9"));

    scrollToEnd();
    EXPECT_THAT(prize->getSpriteFileName(), testing::EndsWith("hat/009.png"));
    EXPECT_TRUE(save().isItemGetted("mirel_hat_9"));
}

TEST_F(MenuTest, APrizeInViewIsUnwrappedWithoutScrolling)
{
    save().setItemWaitGet("p002_bg_3", true);
    auto* bar = ScrollDoubleLayer::create(_eDirection::Left, scene());
    bar->initCategoryIcons({"p002_bg"});
    open(bar);

    choose("p002_bg", 0.4f);
    // The prize may be given when the bar has finished opening, not at the tap that opens it,
    // since the player could not see it yet.
    EXPECT_FALSE(save().isItemGetted("p002_bg_3")) << "the bar is still unfolding";
    wait(kDemoSeconds);
    EXPECT_TRUE(save().isItemGetted("p002_bg_3"));
}

TEST_F(MenuTest, CategoriesOpenOneAtATimeAndKeepTheirSelection)
{
    RecordingHost host;
    ScrollDoubleLayer* wardrobe = openDouble();
    choose("mirel_hat", 0.3f);
    // Comes 0.3 seconds after the first tap, while the first category is still opening, and is
    // therefore ignored.
    choose("mirel_dress", kDemoSeconds);
    EXPECT_EQ(menu->getCurrentCategory(), "mirel_hat") << "the second tap came too soon";

    choose("mirel_hat_2");
    // Holding the icon keeps its address in use, so a newly loaded icon could not happen to
    // compare equal to it.
    const Ref<ItemIcon> worn = menu->getItemIconFramCache(2);
    choose("mirel_hat");
    EXPECT_EQ(menu->getItemIconFramCache(2), worn.get()) << "an open category is not loaded again";

    // Emptied so that the count below covers the change of category alone.
    host.calls.clear();
    choose("mirel_shoes");
    EXPECT_TRUE(menu->isContainIconInScorll("mirel_shoes_9"));
    EXPECT_EQ(host.calls.size(), 1U) << "the banner is asked to go";
    choose("mirel_hat");
    // The hat chosen earlier is selected again although its list was replaced by the shoes in
    // between.
    EXPECT_THAT(selection(), ElementsAre(2));

    menu->hide(false, false, 0.f, false, true);
    EXPECT_FALSE(ScrollDoubleLayer::isCategoryIconSelected(wardrobe->getCategoryIcons().front()));
}

TEST_F(MenuTest, AnotherCategoryTakesBackWhatIsHeldOrFlyingHome)
{
    ScrollDoubleLayer* wardrobe = openDouble();
    // Replaces the fixture's callback: the item now flies home for 2 seconds and scrolling resumes
    // at the end. The callback holds a reference to the icon, so the icon can go away just if the
    // flight and its callback are dropped.
    menu->onDragoutNodeEnded = [this](ItemIcon* icon, QXTouchEvent*) {
        JTActionHelper::restoreNodeToSavedProperty(icon->getDragoutNode(), 2.f,
                                                   [this, icon = Ref(icon)] { menu->resumeScroll(icon); });
    };
    // The first round changes the category while the finger still holds the item, the second while
    // the item is flying home.
    for (const bool released : {false, true}) {
        choose("mirel_shoes", kDemoSeconds);
        pullOut("mirel_shoes_1");
        const Weak<Node> icon = menu->getItemIconFramCache(1);
        const Weak<Node> dragged = menu->getItemIconFramCache(1)->getDragoutNode();
        ASSERT_TRUE(dragged);
        if (released)
            up();

        wardrobe->showSecendMenu();
        wait(0.5f);
        EXPECT_FALSE(dragged);
        EXPECT_FALSE(icon);
        // The finger lifts after its item is gone. That late release must not keep the new list
        // from taking taps.
        if (!released)
            up();
        wait(kDemoSeconds);
        heard.clear();
        choose("mirel_hat_1");
        EXPECT_THAT(heard, ElementsAre("tap mirel_hat_1"));
    }
}

TEST_F(MenuTest, AnItemWithNothingToDragLeavesTheListFree)
{
    for (int number = 1; number <= 8; ++number)
        writePicture(fmt::format("game/03_minigames/p006/starsIcon/{:03}.png", number), 110, 110);
    // The icon can be shown, but the picture to be dragged cannot be read, so pulling creates
    // nothing and the list must not stay paused.
    writeAsset("game/03_minigames/p006/starsPen/001.png", "no picture");
    openSingle("p006_star");

    pullOut("p006_star_1");
    up();
    wait(0.2f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(menu->getItemList()->isScrollPaused());
    missing::clear();
}

TEST_F(MenuTest, AGapInThePicturesLeavesNoneInTheItems)
{
    menu = ScrollLayer::create(_eDirection::Right, "unknown", scene());
    EXPECT_THAT(menu->getIcons(), IsEmpty());

    // Only these pictures are to be found, and what a menu is made of.
    const std::string shoes = "game/03_minigames/p001/icon/shoes/";
    for (const int number : {1, 2, 4})
        writePicture(fmt::format("{}{:03}.png", shoes, number), 110, 110);
    writePicture("game/menu/rightitemsa.png", 126, 126);
    // Narrows the search to the test's own folder, so that the pictures of the game cannot fill
    // the gap.
    files::setAssetFolder(files::searchPaths().front());

    menu->loadItemsWithCategory("mirel_shoes");
    ASSERT_EQ(menu->getIcons().size(), 3U);
    // Items are numbered by what was found: pictures 1, 2 and 4 give items 1, 2 and 3, and the
    // third shows picture 4.
    EXPECT_EQ(menu->getItemIconFramCache(3)->getSpriteFileName(), shoes + "004.png");
    missing::clear();
}

TEST_F(MenuTest, RemovedItemsStayOutUntilTheyAreInsertedInTheirOldPlace)
{
    openSingle("mirel_shoes");
    const Vec2 second = placeOf("mirel_shoes_2");
    const Vec2 third = placeOf("mirel_shoes_3");

    menu->removeScrollItem("mirel_shoes", 2);
    wait(0.5f);
    EXPECT_AT(placeOf("mirel_shoes_3"), second.x, second.y);
    // Loading the category again does not bring the item back; the removal is remembered.
    menu->loadItemsWithCategory("mirel_shoes");
    wait(0.5f);
    EXPECT_FALSE(findShown("mirel_shoes_2"));
    EXPECT_AT(placeOf("mirel_shoes_3"), second.x, second.y);

    // The open category is the shoes, so inserting a hat is refused.
    EXPECT_FALSE(menu->insertScrollItem("mirel_hat", 2));
    EXPECT_TRUE(menu->insertScrollItem("mirel_shoes", 2));
    wait(0.5f);
    EXPECT_AT(placeOf("mirel_shoes_3"), third.x, third.y);
    tap(second);
    EXPECT_THAT(heard, ElementsAre("tap mirel_shoes_2"));

    // With these flags the gap stays open, so the third item keeps its place, unlike after the
    // first removal.
    menu->removeScrollItem("mirel_shoes", 2, true, false);
    wait(0.5f);
    EXPECT_FALSE(findShown("mirel_shoes_2"));
    EXPECT_AT(placeOf("mirel_shoes_3"), third.x, third.y);
}

TEST_F(MenuTest, AnItemThatIsUsedUpByDraggingStaysGoneUntilItIsPutBack)
{
    // No category of the game is of this kind.
    const_cast<ScrollCategoryConfig*>(ConfigDataTemplate<ScrollCategoryConfig>::Tem("mirel_shoes"))->isRemoveOnDragout =
        true;
    openSingle("mirel_shoes");
    const Vec2 second = placeOf("mirel_shoes_2");
    for (const char* item : {"mirel_shoes_1", "mirel_shoes_2"}) {
        pullOut(item);
        up();
        wait(0.3f);
        EXPECT_FALSE(findShown(item));
    }
    // Dropping such an item does not select it, whereas a dropped hat becomes the selection.
    EXPECT_THAT(selection(), IsEmpty());

    menu->insertScrollItem("mirel_shoes", 2);
    wait(0.6f);
    EXPECT_FALSE(findShown("mirel_shoes_1"));
    // The second item returns to its old place although the first is still out, so the empty first
    // place is kept.
    tap(second);
    EXPECT_THAT(heard, ElementsAre("drop mirel_shoes_1", "drop mirel_shoes_2", "tap mirel_shoes_2"));
}

TEST_F(MenuTest, AnOwnerMaySupplyAddAndRemoveEntries)
{
    struct FirstTwo final : ScrollBaseLayerDelegate {
        QXScrollItems createScrollItems(ScrollBaseLayer* menu, std::string_view category) override
        {
            QXScrollItems items = ScrollBaseLayerDelegate::createScrollItems(menu, category);
            items.resize(2);
            return items;
        }
    } firstTwo;
    // The delegate is set after the hats were loaded and takes effect with the next load, which is
    // cut to two entries.
    openSingle("mirel_hat")->delegate = &firstTwo;
    menu->loadItemsWithCategory("mirel_shoes");
    ASSERT_EQ(menu->getIcons().size(), 2U);
    const Vec2 first = placeOf("mirel_shoes_1");
    const Vec2 second = placeOf("mirel_shoes_2");

    const Ref<QXScrollItem> hat = menu->createScrollItems("mirel_hat").front();
    // Inserting at the front pushes the first shoe to the second place; removing the hat lets it
    // move back.
    menu->addItem(0, hat);
    wait(0.6f);
    EXPECT_AT(placeOf("mirel_shoes_1"), second.x, second.y);
    tap(first);

    menu->removeItem(hat);
    wait(0.6f);
    tap(first);
    EXPECT_THAT(heard, ElementsAre("tap mirel_hat_1", "tap mirel_shoes_1"));

    // An entry need not be an item at all.
    menu->addItem(99, DiyItem::create(QXSprite::create("button/close.png"), 100.f, 100.f, {}));
    wait(1.f);
    // The position 99 lies far past the end and the entry is still added, making three. The count
    // of icons stays at two because a DiyItem is not among them.
    EXPECT_EQ(menu->getItemList()->getItemCount(), 3);
    EXPECT_EQ(menu->getIcons().size(), 2U);
}

TEST_F(MenuTest, TheItemsOfACategoryThatIsFoldingAwayTakeNoTap)
{
    openDouble();
    choose("mirel_shoes", kDemoSeconds);
    tapOn("mirel_hat");
    // Follows at once, while the shoes are still folding away. Their item may still be drawn, but
    // it must not report a tap.
    tapOn("mirel_shoes_1");
    wait(kDemoSeconds);
    choose("mirel_hat_1");
    EXPECT_THAT(heard, ElementsAre("tap mirel_hat_1"));
}

TEST_F(MenuTest, TuckedAwayEveryMenuLeavesOnlyItsButtonOnTheScreen)
{
    const Rect screen = Common::getVisibleRect();
    for (const auto& [side, word] : {std::pair{_eDirection::Left, "left"}, {_eDirection::Right, "right"}}) {
        for (const int type : {1, 2}) {
            SCOPED_TRACE(fmt::format("{} {}", word, type));
            if (type == 1)
                openSingle("mirel_hat", side);
            else
                openDouble(side)->setItemsBar(true, false);
            menu->setAutoHide(1.f, false);
            wait(2.f);

            const Rect button = findShown(fmt::format("{}_shrink_{}", word, type))->getWorldBoundingBox();
            // The part of the button inside the screen is as large as the button itself, so none
            // of it is cut off, while the background must lie wholly outside.
            EXPECT_EQ(screen.intersection(button).size(), button.size());
            EXPECT_FALSE(
                screen.intersects(findShown(fmt::format("{}_items_bg_{}", word, type))->getWorldBoundingBox()));
            menu->removeFromParent();
        }
    }
}

TEST_F(MenuTest, TheShrinkButtonTucksTheMenuAwayAndBringsItBack)
{
    openSingle("mirel_hat")->updataCloseBtn();
    menu->onShrinkHide = [this] { heard.emplace_back("hide"); };
    menu->onShrinkShow = [this] { heard.emplace_back("show"); };
    // Taken while the menu is out, because the same point is tapped again when the menu is tucked
    // away and must hit nothing then.
    const Vec2 hat = placeOf("mirel_hat_1");

    choose("right_shrink_1");
    tap(hat);
    choose("right_shrink_1", kDemoSeconds);
    tap(hat);
    EXPECT_THAT(heard, ElementsAre("hide", "show", "tap mirel_hat_1"));
}

TEST_F(MenuTest, TheCloseButtonOrATouchElsewhereSendsItAway)
{
    addFloor();
    int dismissals = 0;
    openDouble(_eDirection::Left);
    menu->onHideByTouchOutside = [&] { ++dismissals; };
    tap(kStage);
    // A touch outside is ignored until hideOnTouchOutside is set. The close button below counts as
    // a dismissal all the same, which is the 1 expected later.
    EXPECT_EQ(dismissals, 0);
    choose("left_shrink_2");
    EXPECT_FALSE(menu->isVisible());

    menu->hideOnTouchOutside = true;
    wait(menu->show() + 0.1f);
    choose("mirel_hat", kDemoSeconds);
    choose("mirel_hat_1");
    EXPECT_EQ(dismissals, 1);
    tap(kStage);
    // The menu is already leaving, so the second touch adds no dismissal. Touches outside pass
    // through to the floor, which makes three in all with the first one above.
    tap(kStage);
    wait(1.f);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(dismissals, 2);
    EXPECT_EQ(floorTaps, 3);
}

TEST_F(MenuTest, TheDragTipStartsFromTheNearestFreeItemOnceInARun)
{
    openSingle("mirel_hat");
    // Level with the third hat, which would be the nearest; the tip has to pass over it and start
    // from the second.
    const Vec2 target{kStage.x, placeOf("mirel_hat_3").y + 20.f};
    menu->startDragTip("hats", target);
    step(3);
    const Node* finger = findShown(JTTipHelper::kDragFinger);
    ASSERT_TRUE(finger);
    EXPECT_LT(glm::distance(finger->getWorldPosition(), placeOf("mirel_hat_2")), 40.f) << "the third has a price";

    choose("mirel_hat_1");
    // The same tip name again: the finger must stay away, or at least be fully transparent.
    menu->startDragTip("hats", target);
    wait(1.f);
    finger = findShown(JTTipHelper::kDragFinger);
    EXPECT_TRUE(!finger || finger->getOpacity() == 0);
}

TEST_F(MenuTest, TheOfferToPlayShowsThatGameAndLeadsThere)
{
    std::vector<GameNumber> entered;
    for (const char* answer : {"cancel", "sure"}) {
        // The callback is expected for the answer "sure" alone, so the two rounds leave one entry
        // in entered.
        ScrollBaseLayer::showGetFromMinigameDialog(GameNumber::Cake, scene(),
                                                   [&](GameNumber game) { entered.push_back(game); });
        wait(1.f);
        EXPECT_TRUE(findShown("p004_icon"));
        EXPECT_FALSE(findShown("p005_icon"));
        choose(answer);
        EXPECT_FALSE(findShown("sure"));
    }
    // An empty callback is allowed here, as the dialog is closed by a tap near the corner of the
    // screen and not by an answer.
    ScrollBaseLayer::showGetFromMinigameDialog(GameNumber::Spa, scene(), {});
    wait(1.f);
    tap(Common::getVisibleOrigin() + 10.f);
    wait(1.f);
    EXPECT_FALSE(findShown("sure")) << "a tap beside it closes it";
    EXPECT_THAT(entered, ElementsAre(GameNumber::Cake));
}

} // namespace
} // namespace mirel
