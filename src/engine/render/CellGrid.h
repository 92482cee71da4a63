#pragma once

#include "engine/render/Coverage.h"

#include <functional>
#include <vector>

namespace mirel {

/// A target cut into square cells, each of which may be hidden under something solid. Shown the pictures of a pass
/// from the top down, it tells which parts of each are worth drawing. Everything is in pixels.
class CellGrid final {
public:
    /// What a picture holds in a part of it.
    using KindOf = std::function<Coverage::Kind(const Rect& part)>;

    void reset(Size target);

    bool isHidden(const Rect& area) const;
    /// The parts of a picture that are neither hidden nor clear. Its solid cells are hidden from now on.
    std::vector<Rect> cut(const Rect& picture, const KindOf& kindOf);

private:
    static constexpr int kCell = 32;

    struct Cells {
        int left, bottom, right, top;
    };
    Cells cellsUnder(const Rect& area) const;
    /// Whether the picture shows in the cell.
    bool claim(int column, int row, const Rect& picture, const KindOf& kindOf);

    Rect target_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> hidden_;
};

} // namespace mirel
