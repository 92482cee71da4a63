#pragma once

#include "config/ScrollItemsConfig.h"
#include "framework/nodes/QXSprite.h"

#include <string>
#include <string_view>

namespace mirel {

/// The picture of one item in a menu, which is what a finger touches. It lies on a cell that is named by the item's
/// key. Its user string is the category and its user tag the index.
///
/// A menu drops its icons when it shows another category: a step that runs later must hold its icon in a Ref.
class ItemIcon final : public QXSprite {
public:
    static constexpr std::string_view kName = "item_icon";
    /// The cancel or reset item that leads some categories.
    static constexpr int kCancelIndex = 0;

    /// Null when the picture cannot be loaded.
    static ItemIcon* create(std::string_view file, std::string_view category, int index);
    /// The icon on a cell; null when it has none.
    static ItemIcon* on(const Node* cell) { return cell->getChildByName<ItemIcon>(kName); }

    const std::string& getCategory() const { return getUserString(); }
    int getIndex() const { return static_cast<int>(getUserTag()); }
    bool isCancelItem() const { return getIndex() == kCancelIndex; }
    /// "mirel_hat_3".
    std::string getKey() const { return ScrollItemsConfig::keyOf(getCategory(), getIndex()); }
    QXSprite* getCell() const { return dynamic_cast<QXSprite*>(getParent()); }

    /// What the finger has pulled out of the menu, until the menu's `resumeScroll` takes it back.
    Node* getDragoutNode() const { return getUserRef<Node>(); }
    void setDragoutNode(Node* node) { setUserRef(node); }
    /// Decided anew as each touch begins.
    bool isDragoutAllowed() const { return dragoutAllowed_; }
    void setDragoutAllowed(bool allowed) { dragoutAllowed_ = allowed; }

private:
    bool dragoutAllowed_ = false;
};

} // namespace mirel
