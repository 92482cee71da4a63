#pragma once

#include "components/menus/ScrollBaseLayer.h"

namespace mirel {

/// An item menu with a column of categories. The bar of items unfolds beside it when one is chosen.
class ScrollDoubleLayer final : public ScrollBaseLayer {
public:
    /// A category's icon has its key for a name and for a user string.
    using CategoryCallback = std::function<void(QXSprite* icon, QXTouchEvent*)>;

    /// Joins `parent`, hidden, with no category open.
    static ScrollDoubleLayer* create(_eDirection direction, Node* parent);

    /// First thing when a category is tapped or pulled.
    CategoryCallback onCategoryTouched;
    /// Replaces `clickedCategory`.
    CategoryCallback onCategoryClicked;

    /// Also forgets what was selected. A spacing of 50 or less counts as none.
    void initCategoryIcons(const std::vector<std::string>& keys, float spacing = 0.f, float firstOffset = 0.f);
    /// Of the keys given, those that do not end in "_cancel".
    int getCategoryCount() const { return categoryCount_; }
    const std::vector<Ref<QXSprite>>& getCategoryIcons() const { return categoryIcons_; }

    /// Opens the category. False when it is open already, or another has only just been opened.
    bool clickedCategory(QXSprite* icon, bool playSound = true);
    /// Opens the first category.
    void showSecendMenu();
    void hideSecendMenu() override;
    void setItemsBar(bool open, bool animated);

    void setCategoryIconIsSelected(QXSprite* icon, bool selected);
    static bool isCategoryIconSelected(const QXSprite* icon);

private:
    QXSprite* createCategoryIcon(const std::string& key);
    void chooseCategory(QXSprite* icon, QXTouchEvent* event);

    std::vector<Ref<QXSprite>> categoryIcons_;
    Ref<QXSprite> selectedCategoryIcon_;
    int categoryCount_ = 0;
};

} // namespace mirel
