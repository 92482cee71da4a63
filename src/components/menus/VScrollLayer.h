#pragma once

#include "framework/ui/QXScrollLayer.h"

namespace mirel {

/// The list inside an item menu. Its entries slide apart for a newcomer and close up after a leaver.
class VScrollLayer final : public QXVScrollLayer {
public:
    static constexpr int kNoIndex = -1;

    static VScrollLayer* create() { return make<VScrollLayer>(); }

    /// From the top of the window to the first entry.
    float getOriginSpace() const { return originSpace_; }
    void setOriginSpace(float space) { originSpace_ = space; }

    /// Brings every entry to its slot, shown and enabled. The one at `index` starts there.
    void refreshCoordinate(bool animated, int index = kNoIndex);
    /// An index beyond either end is that end. The callback comes when the list has settled.
    void insertItem(int index, QXScrollItem* item, ScrollCallback callback = {});
    /// The entry fades away. Without `removeFromList` its slot stays empty, and there is no callback.
    void removeItem(QXScrollItem* item, bool animated, bool removeFromList, ScrollCallback callback = {});

private:
    void settle(ScrollCallback callback);

    float originSpace_ = 0.f;
};

} // namespace mirel
