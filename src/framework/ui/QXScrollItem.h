#pragma once

#include "framework/nodes/QXBase.h"

#include <string>
#include <vector>

namespace mirel {

class QXScrollItem;
using QXScrollItems = std::vector<Ref<QXScrollItem>>;

/// An entry of a scroll list: a framework node, which it holds, and the room that it takes.
class QXScrollItem : public Object {
public:
    static QXScrollItem* create(QXBase* content, float width, float height)
    {
        return make<QXScrollItem>(content, Size{width, height});
    }
    /// An entry for each picture, as large as the scaled picture.
    static QXScrollItems create(const std::vector<std::string>& files, Vec2 position, float scale = 1.f);
    QXScrollItem(QXBase* content, Size size) : content_(content), node_(content->nodeInstance()), size_(size) {}

    QXBase* getContentBase() const { return content_; }
    Node* getContentNode() const { return node_; }
    Size getSize() const { return size_; }
    void setSize(Size size) { size_ = size; }

private:
    QXBase* content_;
    Ref<Node> node_;
    Size size_;
};

} // namespace mirel
