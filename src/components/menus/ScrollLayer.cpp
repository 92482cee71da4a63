/*
 * Makes a menu of one category and loads its items at once, with no choice needed.
 */
#include "components/menus/ScrollLayer.h"

namespace mirel {

ScrollLayer* ScrollLayer::create(_eDirection direction, std::string_view category, Node* parent)
{
    auto* menu = make<ScrollLayer>(MenuType::Single, direction, parent);
    if (menu)
        menu->loadItemsWithCategory(category);
    return menu;
}

} // namespace mirel
