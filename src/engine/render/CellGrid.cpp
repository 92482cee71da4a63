/*
 * Keeps one flag per cell of the target, set once something solid covers all of that cell's
 * pixels. `reset` starts a pass; `cut` then takes pictures from the top down, claims cells row by
 * row and gathers those that show into strips. A wrong order would let a lower picture hide a
 * higher one.
 */
#include "engine/render/CellGrid.h"

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

/// A pixel belongs to whatever holds its centre, so an edge may fall a little short of a cell's.
bool fillsAllPixels(const Rect& part, const Rect& cell)
{
    // A centre lies half a pixel from the pixel's edge, so the slack must stay below 0.5. Of a
    // cell 32 wide, a part of 31.7 fills it and one of 31.5 does not.
    constexpr float kSlack = 0.4f;
    return part.width >= cell.width - kSlack && part.height >= cell.height - kSlack;
}

/// Adds a strip of cells, as part of the strip below if that is just as wide.
void addStrip(std::vector<Rect>& strips, const Rect& strip)
{
    // Exact comparison works because strips still have whole-cell edges here, and rows arrive from
    // the bottom up.
    const auto below = std::ranges::find_if(strips, [&](const Rect& other) {
        return other.x == strip.x && other.width == strip.width && other.maxY() == strip.y;
    });
    if (below == strips.end())
        strips.push_back(strip);
    else
        below->height += strip.height;
}

} // namespace

void CellGrid::reset(Size target)
{
    target_ = {{}, target};
    // Rounded up, so a target 100 wide has four columns, the last only partly inside.
    columns_ = static_cast<int>(std::ceil(target.width / kCell));
    rows_ = static_cast<int>(std::ceil(target.height / kCell));
    hidden_.assign(static_cast<std::size_t>(columns_) * rows_, false);
}

bool CellGrid::isHidden(const Rect& area) const
{
    // An area that touches no cell counts as hidden.
    const Cells cells = cellsUnder(area);
    for (int row = cells.bottom; row < cells.top; ++row)
        for (int column = cells.left; column < cells.right; ++column)
            if (!hidden_[row * columns_ + column])
                return false;
    return true;
}

std::vector<Rect> CellGrid::cut(const Rect& picture, const KindOf& kindOf)
{
    std::vector<Rect> strips;
    const Cells cells = cellsUnder(picture);
    for (int row = cells.bottom; row < cells.top; ++row) {
        int start = cells.left;
        // Goes one column past the end to close the last strip. With columns 0 to 2 and only 1
        // refused, the strips are column 0 and column 2.
        for (int column = cells.left; column <= cells.right; ++column) {
            if (column < cells.right && claim(column, row, picture, kindOf))
                continue;
            if (column > start)
                addStrip(strips, {start * kCell, row * kCell, (column - start) * kCell, kCell});
            start = column + 1;
        }
    }
    // Trimmed only after joining, which relies on the cell edges.
    for (Rect& strip : strips)
        strip = strip.intersection(picture);
    return strips;
}

CellGrid::Cells CellGrid::cellsUnder(const Rect& area) const
{
    const Rect shown = area.intersection(target_);
    // Rounded outwards: from 40 to 100 gives 1.25 and 3.125, hence columns 1 to 3.
    const Vec2 low = glm::floor(shown.origin() / float{kCell});
    const Vec2 high = glm::ceil(shown.topRight() / float{kCell});
    return {static_cast<int>(low.x), static_cast<int>(low.y), std::min(static_cast<int>(high.x), columns_),
            std::min(static_cast<int>(high.y), rows_)};
}

bool CellGrid::claim(int column, int row, const Rect& picture, const KindOf& kindOf)
{
    // A reference into the bit vector, not a copy: the assignment below changes the grid.
    auto hidden = hidden_[row * columns_ + column];
    if (hidden)
        return false;
    // Cells at the target's edge are cut to it, or a picture could never fill them.
    const Rect cell = Rect(column * kCell, row * kCell, kCell, kCell).intersection(target_);
    const Rect part = cell.intersection(picture);
    const Coverage::Kind kind = kindOf(part);
    hidden = kind == Coverage::Solid && fillsAllPixels(part, cell);
    return kind != Coverage::Clear;
}

} // namespace mirel
