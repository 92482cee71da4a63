#pragma once

#include "framework/nodes/QXLayer.h"
#include "services/GameNumber.h"

namespace mirel {

/// For developers: a list of all scenes, to jump to any. With app::DEBUG_APP the for-parents button opens it.
class TestGameMenu final : public QXLayer {
public:
    static void show();

    bool init() override;

private:
    static void onMenuItemClick(Node* sender, GameNumber game);
    void onMenuItemBackClick(Node* sender) const;
};

} // namespace mirel
