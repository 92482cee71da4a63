/*
 * Draws the row of dots and puts the marker where the selected dot is, hiding that dot meanwhile.
 * A dot's tag is its index, which is how a selection finds it among the children. A rebuild shows
 * every dot and hides the marker, so setSelectIndex has to follow it, as it does in setCount and
 * clone.
 */
#include "framework/ui/QXTrackBar.h"

#include "framework/nodes/QXSprite.h"

namespace mirel {

bool QXTrackBar::init()
{
    setAnchorIgnored(false);
    setAnchorPoint({0.5f, 0.5f});
    return QXLayer::init();
}

void QXTrackBar::setSpriteFile(std::string_view indicatorFile, std::string_view markerFile, float scale, float spacing)
{
    style_ = {std::string(indicatorFile), std::string(markerFile), scale, spacing};
    recreateSprites();
}

void QXTrackBar::setCount(int count)
{
    if (count < 1)
        return;
    count_ = count;
    recreateSprites();
    setSelectIndex(1);
}

void QXTrackBar::recreateSprites()
{
    removeAllChildren();
    marker_ = nullptr;
    if (count_ < 1 || style_.indicatorFile.empty() || style_.markerFile.empty())
        return;
    marker_ = addDot(style_.markerFile, 1, kNoTag);
    if (!marker_)
        return;
    marker_->setVisible(false);

    // The marker's scaled box sets the cell for all dots. Five cells 20 wide with a spacing of 5
    // have a pitch of 25 and a total width of 120, as no gap follows the last.
    const Size cell = marker_->getBoundingBox().size();
    const float pitch = cell.width + style_.spacing;
    setContentSize({count_ * pitch - style_.spacing, cell.height});
    for (int i = 0; i < count_; ++i)
        if (Node* dot = addDot(style_.indicatorFile, 0, i))
            dot->setPositionX(i * pitch);
}

Node* QXTrackBar::addDot(const std::string& file, int z, int tag)
{
    QXSprite* dot = QXSprite::create(file);
    if (dot) {
        dot->setScale(style_.scale);
        dot->setAnchorPoint({});
        addChild(dot, z, tag);
    }
    return dot;
}

void QXTrackBar::setSelectIndex(int index)
{
    if (index < 0 || index >= count_)
        return;
    // Showing the old dot before hiding the new one lets the same index be selected twice.
    if (Node* previous = selectedIndex_ >= 0 ? getChildByTag(selectedIndex_) : nullptr)
        previous->setVisible(true);
    selectedIndex_ = index;

    Node* dot = getChildByTag(index);
    if (!dot || !marker_)
        return;
    marker_->setVisible(true);
    marker_->setPosition(dot->getPosition());
    dot->setVisible(false);
}

QXBase* QXTrackBar::clone(bool /*withTouch*/, bool /*cloneOthers*/)
{
    QXTrackBar* copy = create();
    copyProperties(this, copy, true);
    copy->style_ = style_;
    copy->count_ = count_;
    copy->recreateSprites();
    // An index of -1 is ignored here, so a bar without a selection gives a copy without one.
    copy->setSelectIndex(selectedIndex_);
    return copy;
}

} // namespace mirel
