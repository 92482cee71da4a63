/*
 * Creates an icon and stores its category and index in the node's user fields, where the class's
 * getters read them.
 */
#include "components/menus/ItemIcon.h"

namespace mirel {

ItemIcon* ItemIcon::create(std::string_view file, std::string_view category, int index)
{
    auto* icon = createAs<ItemIcon>(file);
    if (icon) {
        icon->setName(kName);
        icon->setUserString(category);
        icon->setUserTag(static_cast<float>(index));
    }
    return icon;
}

} // namespace mirel
