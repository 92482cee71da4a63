#pragma once

#include "components/menus/ScrollBaseLayer.h"

namespace mirel {

/// An item menu of one category.
class ScrollLayer final : public ScrollBaseLayer {
public:
    /// Joins `parent`, hidden.
    static ScrollLayer* create(_eDirection direction, std::string_view category, Node* parent);
};

} // namespace mirel
