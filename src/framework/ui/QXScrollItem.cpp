/*
 * Turns picture files into scroll entries; a picture that cannot be created is skipped and uses up
 * no tag, so a tag equals its entry's index in the returned list.
 */
#include "framework/ui/QXScrollItem.h"

#include "framework/nodes/QXSprite.h"

namespace mirel {

QXScrollItems QXScrollItem::create(const std::vector<std::string>& files, Vec2 position, float scale)
{
    QXScrollItems items;
    for (const std::string& file : files) {
        QXSprite* sprite = QXSprite::create(file);
        if (!sprite)
            continue;
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition(position);
        sprite->setScale(scale);
        items.emplace_back(make<QXScrollItem>(sprite, sprite->getContentScaleSize()));
    }
    return items;
}

} // namespace mirel
