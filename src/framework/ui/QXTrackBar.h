#pragma once

#include "framework/nodes/QXLayer.h"

namespace mirel {

/// A row of dots, one for each page, with a marker in place of the selected one. Its position is its middle.
class QXTrackBar final : public QXLayer {
public:
    static QXTrackBar* create() { return make<QXTrackBar>(); }
    bool init() override;

    void setSpriteFile(std::string_view indicatorFile, std::string_view markerFile, float scale = 1.f,
                       float spacing = 0.f);
    int getCount() const { return count_; }
    /// Also selects the second dot. Less than one is ignored.
    void setCount(int count);
    /// -1 for none.
    int getSelectedIndex() const { return selectedIndex_; }
    void setSelectIndex(int index);
    /// Without both pictures the row stays empty.
    void recreateSprites();

    QXBase* clone(bool withTouch = false, bool cloneOthers = false) override;

private:
    struct Style {
        std::string indicatorFile;
        std::string markerFile;
        float scale = 1.f;
        float spacing = 0.f;
    };

    Node* addDot(const std::string& file, int z, int tag);

    Style style_;
    int count_ = 0;
    int selectedIndex_ = -1;
    Weak<Node> marker_;
};

} // namespace mirel
