/*
 * Pairs a scroll list's entry with a dictionary, which is taken by value and moved in, so that
 * whoever gets the entry can read back what was stored with it.
 */
#pragma once

#include "engine/storage/Plist.h"
#include "framework/ui/QXScrollItem.h"

namespace mirel {

/// A list entry that carries values of its owner's.
class DiyItem final : public QXScrollItem {
public:
    static DiyItem* create(QXBase* content, float width, float height, Plist::Dict values)
    {
        return make<DiyItem>(content, Size{width, height}, std::move(values));
    }
    DiyItem(QXBase* content, Size size, Plist::Dict values) : QXScrollItem(content, size), values_(std::move(values)) {}

    const Plist::Dict& getValues() const { return values_; }

private:
    Plist::Dict values_;
};

} // namespace mirel
