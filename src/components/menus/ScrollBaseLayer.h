#pragma once

#include "components/menus/ItemIcon.h"
#include "components/menus/ItemState.h"
#include "components/menus/VScrollLayer.h"
#include "config/ScrollCategoryConfig.h"
#include "services/Direction.h"
#include "services/GameNumber.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

class NVModalDialog;
class QXLayerJson;
class ScrollBaseLayer;

/// Supplies a menu's entries in place of the tables.
class ScrollBaseLayerDelegate {
public:
    virtual ~ScrollBaseLayerDelegate() = default;
    /// By default the menu's own.
    virtual QXScrollItems createScrollItems(ScrollBaseLayer* menu, std::string_view category);
};

/// The menu at the edge of the screen, from which items are tapped or dragged out. It keeps the selection, marks what
/// is locked and sells what has a price. Make a ScrollLayer or a ScrollDoubleLayer, set its hooks, and show it:
///
///     menu->onItemClicked = [this](ItemIcon* icon, QXTouchEvent*) { wear(icon->getCategory(), icon->getIndex()); };
///     menu->onDragoutNodeEnded = [this](ItemIcon* icon, QXTouchEvent*) {
///         drop(icon->getDragoutNode());
///         menu_->resumeScroll(icon);
///     };
///     menu->show();
class ScrollBaseLayer : public QXLayer {
public:
    enum class MenuType { Single = 1, Double = 2 };
    using ItemCallback = std::function<void(ItemIcon*, QXTouchEvent*)>;
    using ItemFilter = std::function<bool(ItemIcon*, QXTouchEvent*)>;
    using AnswerCallback = std::function<void(const std::string& key, const std::string& answer)>;

    /// Joins `parent`, hidden. False when the layout cannot be loaded.
    virtual bool init(MenuType type, _eDirection direction, Node* parent);

    // What a scene may set

    /// After a tap on a free item or on the cancel item. An item that has just been bought is tapped for the player,
    /// and then the event is null.
    ItemCallback onItemClicked;
    ItemCallback onDragoutNodeCreated;
    ItemCallback onDragoutNodeMoving;
    /// The list stays still until the scene calls `resumeScroll`, now or later.
    ItemCallback onDragoutNodeEnded;
    /// Makes what is dragged out; null leaves it to `createDragoutNode`.
    std::function<Node*(ItemIcon*, QXTouchEvent*)> createDragoutNodeFunc;
    /// These three replace `isItemTouchAble`, `doItemWillMoveTo` and `doItemTouchEnded`.
    ItemFilter onItemTouchAble;
    ItemFilter onItemWillMoveTo;
    ItemCallback onItemTouchEnded;
    /// After the close button, or a touch elsewhere, has sent the menu away.
    Callback onHideByTouchOutside;
    /// Before the shrink button slides the menu out, and back in.
    Callback onShrinkHide;
    Callback onShrinkShow;

    bool hideOnTouchOutside = false;
    bool playClickSound = true;
    /// Between items, from the next load on; negative for the usual.
    float itemSpace = -1.f;
    /// Not held.
    ScrollBaseLayerDelegate* delegate = nullptr;

    // Its parts

    _eDirection getDirection() const { return direction_; }
    /// The body that slides.
    QXLayer* getUiLayer() const { return uiLayer_; }
    VScrollLayer* getItemList() const { return itemList_; }
    /// Null in a single menu.
    QXVScrollLayer* getCategoryList() const { return categoryList_; }
    const std::string& getCurrentCategory() const { return currentCategory_; }
    const QXScrollItems& getCurrentItems() const { return currentItems_; }
    /// The icons of those items.
    std::vector<Ref<ItemIcon>> getIcons() const;

    // Sliding in and out

    /// Gives the seconds until the menu is in and has shown that it scrolls.
    float show(bool animated = true, float wait = 0.f, bool playSound = true);
    /// Unless `fully`, a strip with the shrink button stays on the screen.
    void hide(bool animated = true, bool fully = true, float wait = 0.f, bool playSound = true,
              bool closeSecondMenu = false);
    /// From the start of `show` to the start of `hide`.
    bool isMenuShown() const { return shown_; }
    virtual void hideSecendMenu() {}
    /// Turns the close button of a menu on the right into one that tucks it away and brings it back.
    void updataCloseBtn();
    /// Tucks the menu away after so long without a touch: once, or with `keep` every time.
    void setAutoHide(float seconds, bool keep);
    void dealAutoHide();
    void cancelAutoHide();
    /// Whether the point lies no further right than the menu's body reaches.
    bool isPointInUiLayer(Vec2 world) const;

    // The finger that shows how to drag an item out. Targets are world points: one for all the items, or one for each
    // in order. A key of two characters or more is shown once in a run.

    void showWithDragTip(std::string_view key, Vec2 target, float wait = 0.f);
    void showWithDragTip(std::string_view key, std::vector<Vec2> targets, float wait = 0.f);
    void startDragTip(std::string_view key, Vec2 target, float wait = 0.f);
    void startDragTip(std::string_view key, std::vector<Vec2> targets, float wait = 0.f);
    /// The last one started, now.
    void showDragTip();
    void stopDragTip();
    /// Whether that key has yet to be shown.
    static bool isDragTip(std::string_view key);

    // Content

    void loadItemsWithCategory(std::string_view category);
    void loadItems(QXScrollItems items);
    QXScrollItems createScrollItems(std::string_view category);
    /// Null when the picture cannot be loaded.
    QXScrollItem* createScrollItem(std::string_view category, std::string_view iconFile, int index,
                                   bool clearBackground = false);

    /// The item stays out of the menu, whenever its category is loaded, until `insertScrollItem`.
    void removeScrollItem(std::string_view category, int index, bool animated = true, bool removeFromList = true);
    /// False when the item is not of the category on show.
    bool insertScrollItem(std::string_view category, int index);
    void addItem(int position, QXScrollItem* item);
    void removeItem(QXScrollItem* item, bool animated = true);
    void setItemsClickAble(bool able);
    void setOnScrollStoped(QXScrollLayer::ScrollCallback callback);

    // Finding items among those on show. What is not there is null, or -1.

    /// Whether some of the sprite lies in the list's window.
    bool isIconVisible(const Node* sprite) const;
    bool isContainIconInScorll(std::string_view itemKey) const;
    ItemIcon* getIconInScrollByModelName(std::string_view name) const;
    int getIconIndexInScroll(std::string_view modelName) const;
    ItemIcon* getItemIconFramCache(int index) const;

    // An item's rows. They are blank when the tables have none.

    static std::string getItemConfigKey(const ItemIcon* icon);
    static ScrollItemsConfig getItemConfig(const ItemIcon* icon);
    static ScrollCategoryConfig getCategoryConfig(const ItemIcon* icon);

    // Selection. It is kept for every category, shown or not; an icon's `isSelected` follows it.

    void setItemIsSelected(std::string_view category, int index, bool selected, std::string_view prefix = {});
    bool getItemIsSelected(std::string_view category, int index) const;
    std::vector<Ref<ItemIcon>> getSelectedIcons() const;
    void refreshItemsSelectState(std::string_view category);
    /// In these too, a second tap takes the selection off.
    void setClickCancelAbleCategories(std::vector<std::string> categories);

    // Locks

    _eItemState getItemState(const ItemIcon* icon) const;
    /// Looks at the stored progress twice a second; on from the start.
    void setIsRefresh(bool on, float wait = 0.f);
    void refreshItems();
    void refreshItem(QXSprite* cell, _eItemState state, std::string_view text, bool createMark);
    /// Unlocks, before the player's eyes, the prizes won elsewhere that are now in view.
    void refreshWaitGetItems();

    // Touching and dragging out

    void clickedItem(ItemIcon* icon, QXTouchEvent* event = nullptr);
    bool isItemTouchAble(ItemIcon* icon, QXTouchEvent* event);
    bool doItemWillMoveTo(ItemIcon* icon, QXTouchEvent* event);
    void doItemTouchEnded(ItemIcon* icon, QXTouchEvent* event);
    /// The item's sprite, skeleton or Model, without a parent; its saved pose is on the icon, in the menu's space. Null
    /// when it cannot be made.
    Node* createDragoutNode(ItemIcon* icon);
    Node* createDragoutNodeInTouch(ItemIcon* icon, QXTouchEvent* event);
    /// Removes the icon's drag-out node and lets the list scroll again.
    void resumeScroll(ItemIcon* icon);

    // Questions

    /// Opens a layout whose sprite "sure" reports `key` and "YES", and whose sprite "cancel" only closes it.
    static NVModalDialog* showDialog(QXLayerJson* layout, std::string_view key, AnswerCallback callback, Node* parent,
                                     Node* menuNode = nullptr);
    /// Offers to play the activity in which a prize can be won.
    static NVModalDialog* showGetFromMinigameDialog(GameNumber game, Node* parent,
                                                    std::function<void(GameNumber)> gotoScene);

protected:
    static constexpr Rgb kPressedColor{166, 166, 166};

    /// A plate for an icon, in the look of the bar that it will lie on.
    static QXSprite* createCell(const QXSprite& bar);
    /// Whether the finger pulls away from the screen's edge.
    bool isDragoutGesture(const QXTouchEvent& event) const;
    QXSprite* getItemsBg() const { return itemsBg_; }
    QXSprite* getCategoryBg() const { return categoryBg_; }
    void setCurrentCategory(std::string_view category) { currentCategory_ = category; }
    void clearSelection() { selectedItems_.clear(); }

private:
    using Keys = std::set<std::string, std::less<>>;
    struct DragTip {
        std::string key;
        Vec2 target;
        /// When there are any, each item has its own.
        std::vector<Vec2> targets;
    };
    struct AutoHide {
        bool on = false;
        bool keep = false;
        float seconds = 0.f;
    };

    bool isOnRight() const { return direction_ == _eDirection::Right; }
    bool takeParts(QXLayerJson& layout);
    void createLists();
    void standAtEdge(Node& parent);
    void listenForClosing();
    void showButtonPicture();
    void onShrinkButton();
    void dismiss();
    float getHiddenOffset(bool fully) const;

    void showWithDragTip(DragTip tip, float wait);
    void startDragTip(DragTip tip, float wait);

    QXScrollItem* findItem(int index) const;
    void resumeBothLists();
    void takeBackDragouts();
    void demonstrateScrolling();
    void revealPrizesAfter(float demoSeconds);
    Vec2 centreOf(const Node& node) const;

    bool isInSelection(const ItemIcon& icon) const;
    bool isCancelAble(const ItemIcon& icon) const;
    void playParticleOn(const Node& cell, std::string_view name);
    void celebrateUnlock(QXSprite& cell, ItemIcon& icon);
    void explainLock(const ItemIcon& icon);
    void offerForHearts(const ScrollItemsConfig& item);

    bool itemTouchAble(ItemIcon* icon, QXTouchEvent* event);
    bool itemWillMoveTo(ItemIcon* icon, QXTouchEvent* event);
    void itemTouchEnd(ItemIcon* icon, QXTouchEvent* event);

    MenuType menuType_ = MenuType::Single;
    _eDirection direction_ = _eDirection::Left;
    Ref<QXLayer> uiLayer_;
    Ref<QXSprite> itemsBg_;
    Ref<QXSprite> categoryBg_;
    Ref<QXSprite> shrinkButton_;
    Ref<VScrollLayer> itemList_;
    Ref<QXVScrollLayer> categoryList_;

    std::string currentCategory_;
    QXScrollItems currentItems_;
    std::vector<std::string> waitGetItems_;
    Keys removedItems_;
    std::vector<std::string> clickCancelAbleCategories_;
    std::map<std::string, _eItemState, std::less<>> itemStates_;
    std::map<std::string, Keys, std::less<>> selectedItems_;
    Ref<ItemIcon> lastClickedIcon_;
    bool loading_ = false;

    bool shown_ = false;
    bool notFullyShown_ = false;
    bool shrinkStyle_ = false;
    AutoHide autoHide_;
    DragTip dragTip_;
    bool dragTipDemoDone_ = false;
};

} // namespace mirel
